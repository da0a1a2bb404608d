// The RTF writer: a header with the font and colour tables the document
// uses, then each paragraph as \pard with its attributes, each run in a group
// of its own with its whole format, and \par.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "rich_text.h"
#include "rtf_code_pages.h"

namespace vrk {
namespace {

using rtf_detail::ByteInCodePage;
using rtf_detail::CodePageOfCharset;

constexpr int kDocumentCodePage = 1250;

// A run's font with no name and no character set is the editor's default:
// it is written without \f.
bool IsDefaultFont(const RichCharFormat& f) { return f.font.empty() && f.charset == kRichDefaultCharset; }

void Hex(std::string& out, int byte) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "\\'";
  out += kDigits[(byte >> 4) & 0xF];
  out += kDigits[byte & 0xF];
}

void Number(std::string& out, const char* word, long long value) {
  out += word;
  out += std::to_string(value);
}

// One UTF-16 code unit of text, in the code page its font's text is read in.
void Character(std::string& out, char16_t c, int codePage, bool inFontName) {
  if (c >= 0x20 && c < 0x7F) {
    if (c == u'\\' || c == u'{' || c == u'}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == u';' && inFontName) {
      Hex(out, ';');
    } else {
      out += static_cast<char>(c);
    }
    return;
  }
  if (!inFontName) {
    if (c == u'\t') {
      out += "\\tab ";
      return;
    }
    if (c == kLineSeparator) {
      out += "\\line ";
      return;
    }
  }
  const int byte = c >= 0x80 ? ByteInCodePage(c, codePage) : -1;
  if (byte >= 0) {
    Hex(out, byte);
    return;
  }
  // \uN takes a signed 16-bit number; the fallback after it is '?'.
  Number(out, "\\u", c > 0x7FFF ? static_cast<long long>(c) - 0x10000 : static_cast<long long>(c));
  out += '?';
}

// The code page the reader takes a font's 8-bit text in.
int CodePageOfFont(int charset) {
  const int own = CodePageOfCharset(charset);
  return own != 0 ? own : kDocumentCodePage;
}

void FontName(std::string& out, std::string_view utf8, int codePage) {
  for (char16_t c : Utf8ToUtf16(utf8)) Character(out, c, codePage, true);
}

const char* AlignmentWord(ParagraphAlignment a) {
  switch (a) {
    case ParagraphAlignment::Left: return "\\ql";
    case ParagraphAlignment::Center: return "\\qc";
    case ParagraphAlignment::Right: return "\\qr";
    case ParagraphAlignment::Justify: return "\\qj";
  }
  return "\\ql";
}

}  // namespace

std::string WriteRtf(const RichTextDocument& document) {
  // The fonts and colours the runs use, in order of first use.
  std::vector<std::pair<std::string, int>> fonts;
  std::vector<std::uint32_t> colors;
  bool defaultFontUsed = false;
  for (const RichParagraph& p : document.paragraphs) {
    for (const RichRun& r : p.runs) {
      const RichCharFormat& f = r.format;
      if (IsDefaultFont(f)) {
        defaultFontUsed = true;
      } else if (std::find(fonts.begin(), fonts.end(), std::pair(f.font, f.charset)) == fonts.end()) {
        fonts.emplace_back(f.font, f.charset);
      }
      if (f.color && std::find(colors.begin(), colors.end(), *f.color) == colors.end()) colors.push_back(*f.color);
    }
  }

  std::string out;
  out += "{\\rtf1\\ansi\\ansicpg1250";
  // Without \deff a text without \f is in the reader's own default font.
  if (!defaultFontUsed) out += "\\deff0";
  out += "\\uc1";
  if (!fonts.empty()) {
    out += "{\\fonttbl";
    for (std::size_t i = 0; i < fonts.size(); ++i) {
      Number(out, "{\\f", static_cast<long long>(i));
      if (fonts[i].second != kRichDefaultCharset) Number(out, "\\fcharset", fonts[i].second);
      out += ' ';
      FontName(out, fonts[i].first, CodePageOfFont(fonts[i].second));
      out += ";}";
    }
    out += "}";
  }
  if (!colors.empty()) {
    out += "{\\colortbl;";
    for (std::uint32_t c : colors) {
      Number(out, "\\red", (c >> 16) & 0xFF);
      Number(out, "\\green", (c >> 8) & 0xFF);
      Number(out, "\\blue", c & 0xFF);
      out += ';';
    }
    out += "}";
  }
  out += "\r\n";

  for (const RichParagraph& p : document.paragraphs) {
    out += "\\pard";
    out += AlignmentWord(p.alignment);
    if (p.firstIndent != 0) Number(out, "\\fi", p.firstIndent);
    if (p.leftIndent != 0) Number(out, "\\li", p.leftIndent);
    if (p.rightIndent != 0) Number(out, "\\ri", p.rightIndent);
    if (p.bullet) out += "{\\pntext\\'95\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'95}}";
    for (const RichRun& r : p.runs) {
      const RichCharFormat& f = r.format;
      out += '{';
      if (!IsDefaultFont(f)) {
        const auto at = std::find(fonts.begin(), fonts.end(), std::pair(f.font, f.charset)) - fonts.begin();
        Number(out, "\\f", at);
      }
      Number(out, "\\fs", f.halfPoints);
      if (f.bold) out += "\\b";
      if (f.italic) out += "\\i";
      if (f.underline) out += "\\ul";
      if (f.color) Number(out, "\\cf", std::find(colors.begin(), colors.end(), *f.color) - colors.begin() + 1);
      out += ' ';
      const int codePage = CodePageOfFont(f.charset);
      for (char16_t c : r.text) Character(out, c, codePage, false);
      out += '}';
    }
    out += "\\par\r\n";
  }
  out += "}\r\n";
  return out;
}

}  // namespace vrk
