/*
 * Translates between UTF-8, UTF-16 and the single-byte engine text. Conversion to engine bytes
 * looks code points up in a reverse table built on first use; conversion back reads the
 * Windows-1250 table directly. Bad input doesn't stop the converting loops: they substitute
 * something and go on, and only Utf8ToEngineStrict and IsValidUtf8 report it.
 */
#include "engine_text.h"

#include <vector>

namespace vrk {

namespace {

// Code point -> engine byte for every code point up to the highest one the two
// tables use; -1 where there is none.
const std::vector<short>& ReverseTable() {
  static const std::vector<short> table = [] {
    std::vector<short> t(0x10000, -1);
    // The order sets the priority: Windows-1250 overwrites Windows-1252, so a letter in both gets
    // its 1250 byte, and ASCII is written last. Counting down leaves the lowest byte for a code
    // point listed twice. Letters found only in Windows-1252 don't survive the way back: è is
    // stored as 0xE8, which EngineToUtf8 reads as č.
    for (int b = 0xFF; b >= 0x80; --b) t[codepage_data::kCP1252[static_cast<std::size_t>(b)]] = static_cast<short>(b);
    for (int b = 0xFF; b >= 0x80; --b) t[codepage_data::kCP1250[static_cast<std::size_t>(b)]] = static_cast<short>(b);
    for (int b = 0; b < 0x80; ++b) t[static_cast<std::size_t>(b)] = static_cast<short>(b);
    return t;
  }();
  return table;
}

// Converts; returns false when something had to be substituted.
bool Convert(std::string_view utf8, std::string& out) {
  const auto& rev = ReverseTable();
  bool exact = true;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    long cp = engine_text_detail::DecodeUtf8(utf8.data(), utf8.size(), i);
    if (cp < 0) {
      // DecodeUtf8 leaves i in place on failure, so the raw byte is copied and skipped here;
      // without the step the loop would never end.
      out += utf8[i++];
      exact = false;
      continue;
    }
    short b = cp < 0x10000 ? rev[static_cast<std::size_t>(cp)] : short{-1};
    if (b < 0) {
      out += '?';
      exact = false;
    } else {
      out += static_cast<char>(static_cast<unsigned char>(b));
    }
  }
  return exact;
}

}  // namespace

std::string Utf8ToEngine(std::string_view utf8) {
  std::string out;
  Convert(utf8, out);
  return out;
}

// A question mark in the input is exact and accepted; only a substituted one gives nullopt. Empty
// input gives an empty string.
std::optional<std::string> Utf8ToEngineStrict(std::string_view utf8) {
  std::string out;
  if (!Convert(utf8, out)) return std::nullopt;
  return out;
}

std::string EngineToUtf8(std::string_view engine) {
  std::string out;
  out.reserve(engine.size() + engine.size() / 4);
  for (char c : engine) AppendUtf8(out, codepage_data::kCP1250[Byte(c)]);
  return out;
}

// Code points aren't checked, so callers must pass no surrogates and nothing above 0x10FFFF. For
// example, 0x105 becomes 0xC4 0x85.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsValidUtf8(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();)
    if (engine_text_detail::DecodeUtf8(utf8.data(), utf8.size(), i) < 0) return false;
  return true;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    long cp = engine_text_detail::DecodeUtf8(utf8.data(), utf8.size(), i);
    if (cp < 0) {
      ++i;
      cp = 0xFFFD;
    }
    if (cp >= 0x10000) {
      // 0x1F600 leaves 0xF600, which splits into 0xD83D and 0xDE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view wide) {
  std::string out;
  out.reserve(wide.size());
  for (std::size_t i = 0; i < wide.size(); ++i) {
    char32_t c = wide[i];
    // Only a high half directly followed by a low half is joined, and the extra step skips the low
    // one. A lone half becomes U+FFFD, since UTF-8 can't hold surrogates.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::string EngineCharToUtf8(char c) { return EngineToUtf8(std::string_view(&c, 1)); }

}  // namespace vrk
