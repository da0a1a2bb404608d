/*
 * Turns HTML character references into characters and plain text into HTML, each in a single
 * left-to-right pass. DecodeHtmlEntities finds where a reference ends and hands it over whole to
 * HtmlEntityToWide, which computes a number or searches the name table. What cannot be decoded is
 * copied as it stands, so no input is rejected.
 */
#include "html_entities.h"

namespace vrk {

namespace {

bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsAsciiLetterOrDigit(char16_t c) {
  return IsAsciiDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The cast to unsigned keeps bytes above 127 from turning negative before they are compared with a
// wide character.
bool SameAscii(std::u16string_view wide, std::string_view ascii) {
  if (wide.size() != ascii.size()) return false;
  for (std::size_t i = 0; i < wide.size(); ++i)
    if (wide[i] != static_cast<unsigned char>(ascii[i])) return false;
  return true;
}

}  // namespace

std::u16string HtmlEntityToWide(std::u16string_view entity) {
  if (entity.starts_with(u"&#")) {
    // The number is what is left without "&", "#" and ";"; anything else in it,
    // or nothing at all, leaves the reference as it is.
    unsigned value = 0;
    bool digits = false;
    for (char16_t c : entity) {
      if (c == u'&' || c == u'#' || c == u';') continue;
      if (!IsAsciiDigit(c)) return std::u16string(entity);
      // Masking at each digit gives the same low 16 bits as masking once at the end, and a long
      // number cannot overflow: 65601 becomes 65.
      value = (value * 10 + (c - u'0')) & 0xFFFF;
      digits = true;
    }
    if (!digits) return std::u16string(entity);
    return std::u16string(1, static_cast<char16_t>(value));
  }
  for (const HtmlEntity& e : HtmlEntities)
    if (SameAscii(entity, e.text)) return std::u16string(1, e.code);
  return std::u16string(entity);
}

std::u16string DecodeHtmlEntities(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != u'&') {
      out += text[i++];
      continue;
    }
    std::size_t end = i + 1;
    if (end < text.size() && text[end] == u'#') {
      ++end;
      while (end < text.size() && IsAsciiDigit(text[end])) ++end;
    } else {
      while (end < text.size() && IsAsciiLetterOrDigit(text[end])) ++end;
    }
    if (end < text.size() && text[end] == u';') {
      out += HtmlEntityToWide(text.substr(i, end - i + 1));
      i = end + 1;
    } else {
      // Without a ";" the scanned part is copied and scanning resumes at the character that
      // stopped it, so in "&amp&lt;" the second reference is still decoded.
      out += text.substr(i, end - i);
      i = end;
    }
  }
  return out;
}

std::u16string EscapeHtmlText(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (text[i]) {
      case u'\r':
        // CR LF is taken as one break; a lone CR also gives one.
        if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        out += u"<br>";
        break;
      case u'\n':
        out += u"<br>";
        break;
      case u'&':
        out += u"&amp;";
        break;
      case u'<':
        out += u"&lt;";
        break;
      case u'>':
        out += u"&gt;";
        break;
      default:
        out += text[i];
    }
  }
  return out;
}

}  // namespace vrk
