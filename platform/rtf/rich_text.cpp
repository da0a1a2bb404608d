/*
 * Builds the paragraph and run model from plain text and prints it back as text or as a listing.
 * Text enters a paragraph through Append, which keeps the rule that runs are non-empty and
 * neighbours differ in format. The listings only read the model.
 */
#include "rich_text.h"

#include <cstdio>

#include "engine/foundations/engine_text.h"

namespace vrk {

std::u16string RichParagraph::Text() const {
  std::u16string text;
  for (const RichRun& run : runs) text += run.text;
  return text;
}

void RichParagraph::Append(std::u16string_view text, const RichCharFormat& format) {
  if (text.empty()) return;
  // Text in formats A, A, B gives two runs; a later A starts a third, since only the last run is
  // compared.
  if (runs.empty() || !(runs.back().format == format)) runs.push_back({{}, format});
  runs.back().text += text;
}

// For "a\r\nb\n" the CR ends "a" and the LF after it is stepped over, the last LF ends "b", and
// the loop stops with start at 5, the text's size: two paragraphs. Empty text gives none, while
// "\n" gives one without runs.
RichTextDocument DocumentFromPlainText(std::u16string_view text) {
  RichTextDocument document;
  const RichCharFormat format;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool atEnd = i == text.size();
    if (!atEnd && text[i] != u'\r' && text[i] != u'\n') continue;
    if (atEnd && start == text.size()) break;  // nothing after the last break
    RichParagraph paragraph;
    paragraph.Append(text.substr(start, i - start), format);
    document.paragraphs.push_back(std::move(paragraph));
    if (!atEnd && text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  return document;
}

std::string DocumentTextUtf8(const RichTextDocument& document) {
  std::string out;
  for (const RichParagraph& p : document.paragraphs) out += Utf16ToUtf8(p.Text()) + "\n";
  return out;
}

namespace {

const char* AlignmentName(ParagraphAlignment a) {
  switch (a) {
    case ParagraphAlignment::Left: return "left";
    case ParagraphAlignment::Center: return "center";
    case ParagraphAlignment::Right: return "right";
    case ParagraphAlignment::Justify: return "justify";
  }
  // Reached only by a value outside the enumerators.
  return "left";
}

}  // namespace

std::string DocumentRunsListing(const RichTextDocument& document) {
  std::string out;
  for (const RichParagraph& p : document.paragraphs) {
    out += std::string("paragraph align=") + AlignmentName(p.alignment) + " first=" + std::to_string(p.firstIndent) +
           " left=" + std::to_string(p.leftIndent) + " right=" + std::to_string(p.rightIndent) +
           " bullet=" + (p.bullet ? "yes" : "no") + "\n";
    for (const RichRun& r : p.runs) {
      const RichCharFormat& f = r.format;
      std::string text;
      for (char c : Utf16ToUtf8(r.text)) text += c == '\t' ? std::string("\\t") : std::string(1, c);
      // 21 half points print as "10.5", 24 as "12".
      std::string size = std::to_string(f.halfPoints / 2) + (f.halfPoints % 2 != 0 ? ".5" : "");
      std::string color = "auto";
      if (f.color) {
        // Six digits and the terminating zero fit because the value is masked to 24 bits below.
        char hex[8];
        std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(*f.color & 0xFFFFFF));
        color = hex;
      }
      out += "run {" + text + "} font=" + f.font + " size=" + size + " bold=" + (f.bold ? "1" : "0") +
             " italic=" + (f.italic ? "1" : "0") + " underline=" + (f.underline ? "1" : "0") + " color=" + color +
             "\n";
    }
  }
  return out;
}

}  // namespace vrk
