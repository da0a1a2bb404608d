/*
 * Converts engine text to UTF-8 first and then escapes it byte by byte, so a character stored as
 * the bytes C4 85 comes out as %C4%85.
 */
#include "url_encoding.h"

#include "code_pages.h"
#include "engine_text.h"

namespace vrk {

std::string UrlEncodeUtf8(std::string_view text, int language) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  static constexpr std::string_view kEscaped = " #%*+<>[]";
  std::string out;
  for (char c : WindowsToUtf8(text, language)) {
    unsigned char b = Byte(c);
    if (b < 32 || b >= 128 || kEscaped.find(c) != std::string_view::npos) {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 15];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace vrk
