/*
 * Puts an editor with the engine's terms (character positions, TFont attributes, twips, BGR
 * colours) over QTextEdit and its QTextDocument. Positions and ranges go through CursorOver, which
 * clamps them, and a paragraph break counts as one character throughout. Formats pass through
 * RichCharFormat: QtCharFormat and RichFormatOf convert between it and Qt, while AttributesOf and
 * FormatOf do so for TFont. Document and SetDocument carry the whole content to and from the model
 * that the RTF reader and writer use. language_ selects the code page for 8-bit text, so it has to
 * be right before such text or a font name is converted.
 */
#include "rich_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextList>
#include <algorithm>
#include <cmath>

#include "engine/foundations/code_pages.h"
#include "qt_fonts.h"

namespace vrk {

namespace {

// The character set of a run, kept with its format.
constexpr int kCharsetProperty = QTextFormat::UserProperty + 1;
// Indents: the model counts twips, the document pixels at 96 per inch.
constexpr double kTwipsPerPixel = 15.0;

// An inch is 1440 twips or 96 pixels, so 720 twips become 48 pixels. The fraction is kept, which
// lets ToTwips round back to the same number: 100 twips are 6.67 pixels and again 100 twips.
double ToPixels(int twips) { return twips / kTwipsPerPixel; }
int ToTwips(double pixels) { return static_cast<int>(std::lround(pixels * kTwipsPerPixel)); }

// Red is in the lowest byte: 0x0000FF is pure red and 0xFF0000 pure blue.
QColor ColorOfBgr(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

// The inverse of ColorOfBgr; the colour's alpha is dropped.
std::uint32_t BgrOf(const QColor& color) {
  return static_cast<std::uint32_t>(color.red()) | static_cast<std::uint32_t>(color.green()) << 8 |
         static_cast<std::uint32_t>(color.blue()) << 16;
}

// Swaps the outer bytes and keeps green: 0x112233 becomes 0x332211.
std::uint32_t BgrOfRgb(std::uint32_t rgb) { return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16; }

// QChar and char16_t are both one UTF-16 unit, so the view can be read as QChars; the QString
// takes its own copy.
QString ToQString(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// Plain text with its breaks as the editor counts them: a CR for each.
std::u16string WithCrBreaks(const QString& raw) {
  // Qt marks a paragraph break with U+2029. Each is replaced by exactly one CR, so an index into
  // the result is also a position in the document.
  std::u16string text = raw.toStdU16String();
  for (char16_t& c : text)
    if (c == u'\u2029') c = u'\r';
  return text;
}

Qt::Alignment QtAlignment(ParagraphAlignment alignment) {
  switch (alignment) {
    case ParagraphAlignment::Center: return Qt::AlignHCenter;
    case ParagraphAlignment::Right: return Qt::AlignRight;
    case ParagraphAlignment::Justify: return Qt::AlignJustify;
    case ParagraphAlignment::Left: break;
  }
  return Qt::AlignLeft;
}

// Tests flags rather than equality, since Qt may combine the horizontal alignment with a vertical
// one; without any of the three the paragraph counts as left.
ParagraphAlignment AlignmentOf(Qt::Alignment alignment) {
  if (alignment & Qt::AlignHCenter) return ParagraphAlignment::Center;
  if (alignment & Qt::AlignRight) return ParagraphAlignment::Right;
  if (alignment & Qt::AlignJustify) return ParagraphAlignment::Justify;
  return ParagraphAlignment::Left;
}

// Writes over the format passed in, so properties without a counterpart in the attributes survive;
// the default argument starts from a clean format.
QTextBlockFormat BlockFormatOf(const ParagraphAttributes& attributes, QTextBlockFormat format = {}) {
  format.setAlignment(QtAlignment(attributes.Alignment));
  format.setTextIndent(ToPixels(attributes.FirstIndent));
  format.setLeftMargin(ToPixels(attributes.LeftIndent));
  format.setRightMargin(ToPixels(attributes.RightIndent));
  return format;
}

ParagraphAttributes AttributesOfBlock(const QTextBlock& block) {
  const QTextBlockFormat format = block.blockFormat();
  ParagraphAttributes attributes;
  attributes.Alignment = AlignmentOf(format.alignment());
  attributes.FirstIndent = ToTwips(format.textIndent());
  attributes.LeftIndent = ToTwips(format.leftMargin());
  attributes.RightIndent = ToTwips(format.rightMargin());
  // Membership in any list counts as a bullet, so a pasted numbered list reads as bulleted too.
  attributes.Bullet = block.textList() != nullptr;
  return attributes;
}

// Bullets are lists of discs that add no indent of their own: the
// paragraphs' indents place them.
QTextListFormat BulletFormat() {
  QTextListFormat format;
  format.setStyle(QTextListFormat::ListDisc);
  format.setIndent(0);
  return format;
}

// Puts the block into a bullet list or takes it out; a bullet joins the list
// of the block before it when that one has a bullet.
void SetBullet(QTextBlock block, bool bullet) {
  QTextList* list = block.textList();
  if (!bullet) {
    if (list) list->remove(block);
    return;
  }
  // A block that is already in a list stays there, whatever the style of that list.
  if (list) return;
  QTextList* previous = block.previous().isValid() ? block.previous().textList() : nullptr;
  if (previous) {
    previous->add(block);
    return;
  }
  QTextCursor(block).createList(BulletFormat());
}

}  // namespace

// Charsets that differ only in their Latin code page share one writing system, and so do the two
// Korean ones. A charset without a case gives Any, which restricts nothing.
QFontDatabase::WritingSystem WritingSystemOfCharset(int charset) {
  switch (charset) {
    case 0:    // ANSI
    case 77:   // Mac
    case 162:  // Turkish
    case 186:  // Baltic
    case 238:  // Central European
      return QFontDatabase::Latin;
    case 2: return QFontDatabase::Symbol;
    case 128: return QFontDatabase::Japanese;
    case 129:
    case 130: return QFontDatabase::Korean;
    case 134: return QFontDatabase::SimplifiedChinese;
    case 136: return QFontDatabase::TraditionalChinese;
    case 161: return QFontDatabase::Greek;
    case 163: return QFontDatabase::Vietnamese;
    case 177: return QFontDatabase::Hebrew;
    case 178: return QFontDatabase::Arabic;
    case 204: return QFontDatabase::Cyrillic;
    case 222: return QFontDatabase::Thai;
    default: return QFontDatabase::Any;
  }
}

// An empty font name leaves the family unset, so the document's default font shows through. The
// charset goes into a user property, as Qt's format has no place for it, and RichFormatOf reads it
// back from there. Sizes are half-points: 23 becomes 11.5 points. The colour here has red in the
// high byte, unlike TFont's.
QTextCharFormat QtCharFormat(const RichCharFormat& format) {
  QTextCharFormat result;
  if (!format.font.empty()) result.setFontFamilies(QStringList{QString::fromStdString(format.font)});
  result.setProperty(kCharsetProperty, format.charset);
  result.setFontPointSize(format.halfPoints / 2.0);
  result.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
  result.setFontItalic(format.italic);
  result.setFontUnderline(format.underline);
  if (format.color) {
    const std::uint32_t rgb = *format.color;
    result.setForeground(QColor(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                                static_cast<int>(rgb & 0xFF)));
  }
  return result;
}

RichCharFormat RichFormatOf(const QTextCharFormat& format, const QFont& defaultFont) {
  RichCharFormat result;
  if (format.hasProperty(QTextFormat::FontFamilies)) {
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty()) result.font = families.front().toStdString();
  }
  if (format.hasProperty(kCharsetProperty)) result.charset = format.intProperty(kCharsetProperty);
  // A run without a size of its own takes the default font's. That is -1 for a font set in pixels,
  // and the result is then 24 half-points, which is 12 points.
  const double points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                       : defaultFont.pointSizeF();
  result.halfPoints = points > 0 ? static_cast<int>(std::lround(points * 2)) : 24;
  // Qt has more weights than the model's one flag; DemiBold and heavier count as bold.
  result.bold = format.fontWeight() >= QFont::DemiBold;
  result.italic = format.fontItalic();
  result.underline = format.fontUnderline();
  // Without a foreground brush the colour stays unset, which lets AttributesOf use the palette's
  // text colour.
  if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush) {
    const QColor color = format.foreground().color();
    result.color = static_cast<std::uint32_t>(color.red()) << 16 | static_cast<std::uint32_t>(color.green()) << 8 |
                   static_cast<std::uint32_t>(color.blue());
  }
  return result;
}

RichEdit::RichEdit(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(true);
  connect(document(), &QTextDocument::contentsChange, this, &RichEdit::ContentsChanged);
}

// --- Text and positions -------------------------------------------------------------

std::u16string RichEdit::Text() const { return WithCrBreaks(document()->toRawText()); }

std::vector<std::u16string> RichEdit::Paragraphs() const {
  std::vector<std::u16string> paragraphs;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
    paragraphs.push_back(block.text().toStdU16String());
  return paragraphs;
}

// Qt also counts the separator that ends the last paragraph; without it an empty document has
// length 0.
int RichEdit::TextLength() const { return document()->characterCount() - 1; }

std::u16string RichEdit::TextRange(int start, int count) const {
  return WithCrBreaks(CursorOver(start, count).selectedText());
}

// An edit through a cursor stays in the undo history, which setPlainText would clear.
void RichEdit::SetText(std::u16string_view text) {
  QTextCursor cursor(document());
  cursor.select(QTextCursor::Document);
  cursor.insertText(ToQString(text));
}

// The end lies before the paragraph's break, as length() includes the separator. In "ab", break,
// "cd", position 4 gives start 3 and end 3 + 3 - 1 = 5.
void RichEdit::ParagraphBounds(int position, int& start, int& end) const {
  const QTextBlock block = document()->findBlock(std::clamp(position, 0, TextLength()));
  start = block.position();
  end = block.position() + block.length() - 1;
}

int RichEdit::ParagraphCount() const { return document()->blockCount(); }

int RichEdit::VisualLineCount() {
  QAbstractTextDocumentLayout* layout = document()->documentLayout();
  layout->blockBoundingRect(document()->lastBlock());  // lays the whole document out
  int lines = 0;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
    lines += block.layout() ? std::max(block.layout()->lineCount(), 1) : 1;
  return lines;
}

// --- Selection ------------------------------------------------------------------------

QTextCursor RichEdit::CursorOver(int start, int length) const {
  // A negative length means up to the end of the text. In a text of 10 characters, start 8 with
  // length 5 gives 8 to 10, and start 12 gives an empty range at 10, so callers need not check
  // their positions.
  const int size = TextLength();
  const int from = std::clamp(start, 0, size);
  const int to = std::clamp(length < 0 ? size : from + length, from, size);
  QTextCursor cursor(document());
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  return cursor;
}

int RichEdit::SelStart() const { return textCursor().selectionStart(); }

int RichEdit::SelLength() const { return textCursor().selectionEnd() - textCursor().selectionStart(); }

// Collapses the selection to a caret, so the start has to be set before the length.
void RichEdit::SetSelStart(int position) { Select(position, 0); }

void RichEdit::SetSelLength(int length) { Select(SelStart(), length); }

// A negative length is made 0 here, because CursorOver would take it as "to the end".
void RichEdit::Select(int start, int length) { setTextCursor(CursorOver(start, std::max(length, 0))); }

std::u16string RichEdit::SelectedText() const { return WithCrBreaks(textCursor().selectedText()); }

// Compares the runs that overlap the range with the first of them, by what RichFormatOf reads.
// Runs that only touch the range are skipped: for 5 to 8, one ending at 5 and one starting at 8 do
// not count. An empty range is consistent.
bool RichEdit::RangeConsistent(int start, int length) const {
  const QTextCursor range = CursorOver(start, length);
  const int from = range.selectionStart();
  const int to = range.selectionEnd();
  const QFont defaultFont = document()->defaultFont();
  bool seen = false;
  RichCharFormat first;
  for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() < to;
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.position() + fragment.length() <= from) continue;
      if (fragment.position() >= to) break;
      const RichCharFormat format = RichFormatOf(fragment.charFormat(), defaultFont);
      if (!seen) {
        first = format;
        seen = true;
      } else if (!(format == first)) {
        return false;
      }
    }
  }
  return true;
}

bool RichEdit::SelectionConsistent() const { return RangeConsistent(SelStart(), SelLength()); }

TFont RichEdit::RangeAttributes(int start, int length) const {
  QTextCursor cursor = CursorOver(start, length);
  if (cursor.hasSelection()) {
    // The format of the range's first character.
    cursor.setPosition(cursor.selectionStart());
    // charFormat() describes the character before the cursor, so the cursor must step over the
    // first character to report that one's format.
    cursor.movePosition(QTextCursor::NextCharacter);
  }
  return AttributesOf(cursor.charFormat());
}

TFont RichEdit::AttributesOf(const QTextCharFormat& format) const {
  const RichCharFormat rich = RichFormatOf(format, document()->defaultFont());
  TFont font;
  font.Name = rich.font.empty() ? WideToAnsiText(document()->defaultFont().family().toStdU16String(), language_)
                                : WideToAnsiText(QString::fromStdString(rich.font).toStdU16String(), language_);
  // TFont counts whole points, so half sizes round up: 23 half-points give 12, and so do 24.
  font.Size = (rich.halfPoints + 1) / 2;
  font.Charset = rich.charset;
  font.Style = (rich.bold ? kFontBold : 0) | (rich.italic ? kFontItalic : 0) | (rich.underline ? kFontUnderline : 0) |
               (format.fontStrikeOut() ? kFontStrikeOut : 0);
  // A run without its own colour reports the colour it is drawn in, the palette's text colour.
  font.Color = rich.color ? BgrOfRgb(*rich.color) : BgrOf(palette().text().color());
  return font;
}

QTextCharFormat RichEdit::FormatOf(const TFont& font) const {
  QTextCharFormat format;
  format.setFontFamilies(QStringList{QString::fromStdU16String(AnsiToWideText(font.Name, language_, false))});
  // Without a positive size the property stays unset, so merging this format keeps the size the
  // text has.
  if (font.Size > 0) format.setFontPointSize(font.Size);
  format.setProperty(kCharsetProperty, font.Charset);
  format.setFontWeight((font.Style & kFontBold) ? QFont::Bold : QFont::Normal);
  format.setFontItalic((font.Style & kFontItalic) != 0);
  format.setFontUnderline((font.Style & kFontUnderline) != 0);
  format.setFontStrikeOut((font.Style & kFontStrikeOut) != 0);
  format.setForeground(ColorOfBgr(font.Color));
  return format;
}

// With several paragraphs selected, the one that holds the cursor's moving end answers.
ParagraphAttributes RichEdit::SelectionParagraph() const { return AttributesOfBlock(textCursor().block()); }

void RichEdit::SetSelectionParagraph(const ParagraphAttributes& attributes) {
  const QTextCursor cursor = textCursor();
  // Both end paragraphs are changed whole, however little of them is selected; a caret changes its
  // own paragraph.
  const QTextBlock last = document()->findBlock(cursor.selectionEnd());
  QTextCursor edit(document());
  // The edit block belongs to the document, so the changes made through other cursors inside it
  // are undone as one step.
  edit.beginEditBlock();
  for (QTextBlock block = document()->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
    // Starting from the block's own format keeps its list membership, which Qt stores there;
    // SetBullet then changes it only where needed.
    QTextCursor(block).setBlockFormat(BlockFormatOf(attributes, block.blockFormat()));
    SetBullet(block, attributes.Bullet);
    if (block == last) break;
  }
  edit.endEditBlock();
}

// --- Find -------------------------------------------------------------------------------

int RichEdit::Find(std::u16string_view text, int start, int length, bool wholeWord, bool matchCase) const {
  if (text.empty()) return -1;
  const QTextCursor range = CursorOver(start, length);
  QTextDocument::FindFlags flags;
  if (wholeWord) flags |= QTextDocument::FindWholeWords;
  if (matchCase) flags |= QTextDocument::FindCaseSensitively;
  // Qt searches on to the end of the document, so a hit that ends past the range is refused here.
  // The first hit is also the one that ends first, so no later one could fit. In "hello",
  // searching "lo" in 0 to 5 gives 3, and in 0 to 4 gives -1.
  const QTextCursor found = document()->find(ToQString(text), range.selectionStart(), flags);
  if (found.isNull() || found.selectionEnd() > range.selectionEnd()) return -1;
  return found.selectionStart();
}

// --- Points -------------------------------------------------------------------------------

int RichEdit::CharIndexAtPoint(int x, int y) {
  // The point is relative to the viewport; the scroll offsets turn it into document coordinates.
  const QPointF point(x + horizontalScrollBar()->value(), y + verticalScrollBar()->value());
  QAbstractTextDocumentLayout* layout = document()->documentLayout();
  // A fuzzy hit returns the nearest position even for a point beside the text. The checks below on
  // the block's box, the line's height and its text width turn such points into -1.
  const int hit = layout->hitTest(point, Qt::FuzzyHit);
  if (hit < 0) return -1;
  const QTextBlock block = document()->findBlock(hit);
  const QRectF box = layout->blockBoundingRect(block);
  const QTextLayout* text = block.layout();
  if (!text || !box.contains(point)) return -1;
  const QPointF local = point - box.topLeft();
  for (int i = 0; i < text->lineCount(); ++i) {
    const QTextLine line = text->lineAt(i);
    // The lower edge is exclusive, so a point on the border of two lines belongs to the lower one
    // only.
    if (local.y() < line.y() || local.y() >= line.y() + line.height()) continue;
    if (local.x() > line.x() + line.naturalTextWidth()) return -1;
    // CursorOnCharacter gives the character under the point, not the nearest gap between two. The
    // index counts from the block's start: 7 in a block at position 40 is 47.
    return block.position() + line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
  }
  return -1;
}

// --- Modes and state ------------------------------------------------------------------------

void RichEdit::SetPlainTextMode(bool plain) { setAcceptRichText(!plain); }

bool RichEdit::Modified() const { return document()->isModified(); }

void RichEdit::SetModified(bool modified) { document()->setModified(modified); }

// --- Rich text --------------------------------------------------------------------------------

RichTextDocument RichEdit::Document() const {
  RichTextDocument result;
  // Qt keeps one block even in an empty document; without this check the model would get one empty
  // paragraph.
  if (document()->isEmpty()) return result;
  const QFont defaultFont = document()->defaultFont();
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    RichParagraph paragraph;
    const ParagraphAttributes attributes = AttributesOfBlock(block);
    paragraph.alignment = attributes.Alignment;
    paragraph.firstIndent = attributes.FirstIndent;
    paragraph.leftIndent = attributes.LeftIndent;
    paragraph.rightIndent = attributes.RightIndent;
    paragraph.bullet = attributes.Bullet;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      std::u16string text = fragment.text().toStdU16String();
      // U+FFFC is the placeholder Qt puts in the text for an embedded object such as a picture.
      std::erase(text, u'\uFFFC');  // objects are not text
      paragraph.Append(text, RichFormatOf(fragment.charFormat(), defaultFont));
    }
    result.paragraphs.push_back(std::move(paragraph));
  }
  return result;
}

// Replaces the whole content as one undo step. A model without paragraphs leaves a single empty,
// unformatted one.
void RichEdit::SetDocument(const RichTextDocument& rich) {
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  // One block always remains after the removal, and it can keep its old paragraph format,
  // character format and list. They are reset so that they do not pass into the new first
  // paragraph.
  cursor.setBlockFormat(QTextBlockFormat());
  cursor.setCharFormat(QTextCharFormat());
  SetBullet(cursor.block(), false);
  for (std::size_t i = 0; i < rich.paragraphs.size(); ++i) {
    const RichParagraph& paragraph = rich.paragraphs[i];
    const ParagraphAttributes attributes{paragraph.alignment, paragraph.firstIndent, paragraph.leftIndent,
                                         paragraph.rightIndent, paragraph.bullet};
    // The first paragraph uses the block that is left; inserting one for it too would put an empty
    // line at the top. Three paragraphs thus need two insertions.
    if (i > 0)
      cursor.insertBlock(BlockFormatOf(attributes));
    else
      cursor.setBlockFormat(BlockFormatOf(attributes));
    // Must follow the block's creation, as it looks at the block before: consecutive bullets share
    // one list, and a plain paragraph between them starts a new one.
    SetBullet(cursor.block(), paragraph.bullet);
    for (const RichRun& run : paragraph.runs) cursor.insertText(ToQString(run.text), QtCharFormat(run.format));
  }
  cursor.endEditBlock();
}

std::string RichEdit::SaveRtf() const { return WriteRtf(Document()); }

bool RichEdit::LoadRtf(std::string_view rtf, std::string* message) {
  RtfReadResult read = ReadRtf(rtf);
  // The message is handed over before the status is checked, so the caller has it on failure too.
  // Only input that is not RTF is refused, with the text untouched; any other status loads what
  // was read.
  if (message) *message = read.message;
  if (read.status == RtfReadStatus::NotRtf) return false;
  SetDocument(read.document);
  return true;
}

// Breaks are CR LF here and one CR in Text(), so offsets differ: paragraphs "a" and "b" give 4
// characters here and 3 there. No break follows the last paragraph.
std::u16string RichEdit::PlainTextForSave() const {
  std::u16string text;
  bool first = true;
  for (const std::u16string& paragraph : Paragraphs()) {
    if (!first) text += u"\r\n";
    text += paragraph;
    first = false;
  }
  return text;
}

std::string RichEdit::PlainText8BitForSave(int language) const {
  return WideToAnsiText(PlainTextForSave(), language);
}

// --- EditControl ----------------------------------------------------------------------------------

void RichEdit::BeginUpdate() {
  // Calls nest: only the outermost pair switches painting off and on, and an EndUpdate without its
  // BeginUpdate is ignored.
  if (updateDepth_++ == 0) setUpdatesEnabled(false);
}

void RichEdit::EndUpdate() {
  if (updateDepth_ > 0 && --updateDepth_ == 0) setUpdatesEnabled(true);
}

void RichEdit::AddLine(std::string_view line) {
  QTextCursor cursor = textCursor();
  cursor.movePosition(QTextCursor::End);
  // In an empty document the line goes into the existing block, so the text does not begin with a
  // blank line.
  if (!document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(QString::fromStdU16String(EngineToWide(line, language_, true)));
  setTextCursor(cursor);
}

void RichEdit::ReplaceSelection(std::string_view text) { ReplaceSelectionW(EngineToWide(text, language_, true)); }

void RichEdit::ReplaceSelectionW(std::u16string_view text) {
  // textCursor() returns a copy, so it has to be set back for the caret to follow the new text.
  // Inserting removes the selected text first; with nothing selected it only inserts.
  QTextCursor cursor = textCursor();
  cursor.insertText(ToQString(text));
  setTextCursor(cursor);
}

void RichEdit::SendCharacter(unsigned char code) {
  const char16_t c = AnsiCharToWide(static_cast<char>(code), language_, true);
  ReplaceSelectionW(std::u16string_view(&c, 1));
}

TFont RichEdit::Font() const { return font_; }

// The TFont is kept as given, since its colour goes into the palette rather than the QFont.
// SetDefaultAttributes writes the same palette entry, so the later of the two calls decides the
// text colour.
void RichEdit::SetFont(const TFont& font) {
  font_ = font;
  setFont(ToQFont(font, language_));
  QPalette colours = palette();
  colours.setColor(QPalette::Text, ColorOfBgr(font.Color));
  setPalette(colours);
}

TFont RichEdit::DefaultAttributes() const { return defaultAttributes_; }

void RichEdit::SetDefaultAttributes(const TFont& attributes) {
  defaultAttributes_ = attributes;
  // The default font reaches the text that has no font properties of its own, and RichFormatOf
  // takes missing sizes from it.
  document()->setDefaultFont(ToQFont(attributes, language_));
  QPalette colours = palette();
  colours.setColor(QPalette::Text, ColorOfBgr(attributes.Color));
  setPalette(colours);
}

TFont RichEdit::SelectionAttributes() const {
  // At a caret: the attributes the next text takes, those set there included.
  if (SelLength() == 0) return AttributesOf(currentCharFormat());
  return RangeAttributes(SelStart(), SelLength());
}

// Merging changes only the properties FormatOf sets, so others, such as a superscript, stay. At a
// caret it applies to the text typed next.
void RichEdit::SetSelectionAttributes(const TFont& attributes) { mergeCurrentCharFormat(FormatOf(attributes)); }

// Only the sign counts: 60 and 120 twips give the same superscript, and 0 returns to the baseline.
void RichEdit::SetSelectionOffset(int twips) {
  QTextCharFormat format;
  format.setVerticalAlignment(twips > 0   ? QTextCharFormat::AlignSuperScript
                              : twips < 0 ? QTextCharFormat::AlignSubScript
                                          : QTextCharFormat::AlignNormal);
  mergeCurrentCharFormat(format);
}

std::uint32_t RichEdit::BackgroundColor() const { return BgrOf(palette().base().color()); }

ScreenRect RichEdit::ClientRectOnScreen() const {
  const QPoint origin = viewport()->mapToGlobal(QPoint(0, 0));
  // Right and bottom are the last pixels inside: an origin of 100 and a width of 300 give 399.
  return {origin.x(), origin.y(), origin.x() + viewport()->width() - 1, origin.y() + viewport()->height() - 1};
}

// Pasted text takes its breaks as the editor counts them; in plain-text mode
// and for plain text it comes in the current format.
void RichEdit::insertFromMimeData(const QMimeData* source) {
  if (!source) return;
  // Rich content keeps its formats through Qt's own insertion. Anything else comes in as text, and
  // a source without text inserts nothing.
  if (acceptRichText() && source->hasHtml()) {
    QTextEdit::insertFromMimeData(source);
    return;
  }
  if (source->hasText()) ReplaceSelectionW(source->text().toStdU16String());
}

}  // namespace vrk
