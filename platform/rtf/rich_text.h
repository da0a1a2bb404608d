// Rich text as the programs' editors hold it, and its RTF form.
//
// A RichTextDocument is a list of paragraphs; each paragraph has its
// alignment, indents and bullet and a list of runs, each run a piece of wide
// text in one character format. ReadRtf turns RTF (what rich-edit controls
// and word processors write) into that model; WriteRtf writes the model as
// 7-bit RTF that ReadRtf reads back to an equal model and that word
// processors read. Neither touches a window system; the editors' adapter
// moves the model in and out of its text control.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// Character sets of fonts (the Windows values fonts declare).
inline constexpr int kRichAnsiCharset = 0;
inline constexpr int kRichDefaultCharset = 1;  // none declared: the document's code page

// U+2028, the line break inside a paragraph (RTF's \line).
inline constexpr char16_t kLineSeparator = u'\u2028';

// The character format of a run. The font is its face name in UTF-8 (empty
// for the editor's default font); the character set is the one the font
// declares; the colour is 0xRRGGBB, or none for the automatic colour.
struct RichCharFormat {
  std::string font;
  int charset = kRichDefaultCharset;
  int halfPoints = 24;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::optional<std::uint32_t> color;

  bool operator==(const RichCharFormat&) const = default;
};

// A piece of text in one format.
struct RichRun {
  std::u16string text;
  RichCharFormat format;

  bool operator==(const RichRun&) const = default;
};

enum class ParagraphAlignment { Left, Center, Right, Justify };

// One paragraph: alignment, indents in twips (the first line's relative to
// the left indent) and whether it carries a bullet. Its runs are never empty
// and two neighbouring runs never share a format.
struct RichParagraph {
  ParagraphAlignment alignment = ParagraphAlignment::Left;
  int firstIndent = 0;
  int leftIndent = 0;
  int rightIndent = 0;
  bool bullet = false;
  std::vector<RichRun> runs;

  // The paragraph's text, its runs joined.
  std::u16string Text() const;
  // Appends text in a format, joining it to the last run when that has the
  // same format; empty text adds nothing.
  void Append(std::u16string_view text, const RichCharFormat& format);

  bool operator==(const RichParagraph&) const = default;
};

struct RichTextDocument {
  std::vector<RichParagraph> paragraphs;

  bool operator==(const RichTextDocument&) const = default;
};

// A document of plain text: a paragraph a line, in the default format. CR LF,
// lone CR and LF all end a line; a final line break ends the last line (it
// starts no further paragraph).
RichTextDocument DocumentFromPlainText(std::u16string_view text);

// --- Listings ----------------------------------------------------------------

// The text as UTF-8, each paragraph followed by '\n' (a line break inside a
// paragraph stays U+2028).
std::string DocumentTextUtf8(const RichTextDocument& document);

// The paragraphs and runs, a line each:
//   paragraph align=left|center|right|justify first=N left=N right=N bullet=yes|no
//   run {TEXT} font=NAME size=N bold=0|1 italic=0|1 underline=0|1 color=RRGGBB|auto
// with the size in points ("10.5" for half points) and a tab as "\t".
std::string DocumentRunsListing(const RichTextDocument& document);

// --- Reading -------------------------------------------------------------------

enum class RtfReadStatus {
  Read,     // the whole file was read
  Damaged,  // what could be read is in the document; the message says what was wrong
  NotRtf,   // refused: the data is not RTF
};

struct RtfReadResult {
  RtfReadStatus status = RtfReadStatus::NotRtf;
  RichTextDocument document;
  // Why the data was refused, or what was damaged; empty when read whole.
  std::string message;
};

// The deepest nesting of groups read with their own state; deeper groups are
// read in the state of the group at this depth (and make the file damaged).
inline constexpr int kRtfMaxGroupDepth = 512;

// Reads RTF. Data that does not begin with "{\rtf" (after blanks) is refused.
// A file cut short or with groups left open gives what was read and a
// warning. Runs in time linear in the data's length and never throws but
// std::bad_alloc.
RtfReadResult ReadRtf(std::string_view data);

// --- Writing -------------------------------------------------------------------

// Writes the document as 7-bit RTF under \ansicpg1250: each paragraph ended
// by \par, characters of the run's code page (Windows-1250 unless its font
// declares another character set) as \'xx, every other one as \uN.
std::string WriteRtf(const RichTextDocument& document);

}  // namespace vrk
