#include "viewer_text_pane.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/language_table.h"

namespace vrk {

namespace {

// The language whose code page a character set stands for.
int LanguageOfCharset(int charset) {
  switch (charset) {
    case kEastEuropeCharset: return kLangPolish;
    case kRussianCharset: return kLangRussian;
    case kTurkishCharset: return kLangTurkish;
    default: return kLangEnglish;
  }
}

}  // namespace

QColor ToQColor(std::uint32_t colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

std::uint32_t FromQColor(const QColor& colour) {
  return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
         static_cast<std::uint32_t>(colour.blue()) << 16;
}

ViewerTextPane::ViewerTextPane(QTextEdit& edit) : edit_(edit) {
  edit_.setReadOnly(true);
  edit_.setUndoRedoEnabled(false);
  attributes_ = DefaultAttributes();
  SetSelectionAttributes(attributes_);
}

void ViewerTextPane::BeginUpdate() {
  if (updateDepth_++ == 0) edit_.setUpdatesEnabled(false);
}

void ViewerTextPane::EndUpdate() {
  if (updateDepth_ > 0 && --updateDepth_ == 0) edit_.setUpdatesEnabled(true);
}

void ViewerTextPane::Insert(const QString& text) {
  QTextCursor cursor = edit_.textCursor();
  cursor.insertText(text, format_);
  edit_.setTextCursor(cursor);
}

void ViewerTextPane::AddLine(std::string_view line) {
  ReplaceSelection(line);
  Insert(QStringLiteral("\n"));
}

void ViewerTextPane::ReplaceSelection(std::string_view text) {
  Insert(QString::fromStdU16String(AnsiToWideText(text, LanguageOfCharset(attributes_.Charset), true)));
}

void ViewerTextPane::ReplaceSelectionW(std::u16string_view text) {
  Insert(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

TFont ViewerTextPane::DefaultAttributes() const {
  const QFont font = edit_.document()->defaultFont();
  TFont t;
  t.Name = font.family().toStdString();
  t.Size = font.pointSize() > 0 ? font.pointSize() : 10;
  t.Style = (font.bold() ? kFontBold : 0) | (font.italic() ? kFontItalic : 0) |
            (font.underline() ? kFontUnderline : 0) | (font.strikeOut() ? kFontStrikeOut : 0);
  t.Color = FromQColor(edit_.palette().color(QPalette::Text));
  return t;
}

void ViewerTextPane::SetDefaultAttributes(const TFont& attributes) {
  QFont font(QString::fromStdString(attributes.Name), attributes.Size);
  font.setBold((attributes.Style & kFontBold) != 0);
  font.setItalic((attributes.Style & kFontItalic) != 0);
  edit_.document()->setDefaultFont(font);
}

void ViewerTextPane::SetSelectionAttributes(const TFont& attributes) {
  attributes_ = attributes;
  QFont font(QString::fromStdString(attributes.Name), attributes.Size > 0 ? attributes.Size : 1);
  font.setBold((attributes.Style & kFontBold) != 0);
  font.setItalic((attributes.Style & kFontItalic) != 0);
  font.setUnderline((attributes.Style & kFontUnderline) != 0);
  font.setStrikeOut((attributes.Style & kFontStrikeOut) != 0);
  const QTextCharFormat::VerticalAlignment alignment = format_.verticalAlignment();
  format_ = QTextCharFormat();
  format_.setFont(font);
  format_.setForeground(ToQColor(attributes.Color));
  format_.setVerticalAlignment(alignment);
}

void ViewerTextPane::SetSelectionOffset(int twips) {
  format_.setVerticalAlignment(twips > 0   ? QTextCharFormat::AlignSuperScript
                               : twips < 0 ? QTextCharFormat::AlignSubScript
                                           : QTextCharFormat::AlignNormal);
}

std::uint32_t ViewerTextPane::BackgroundColor() const { return FromQColor(edit_.palette().color(QPalette::Base)); }

void ViewerTextPane::SetBackgroundColor(std::uint32_t colour) {
  QPalette palette = edit_.palette();
  palette.setColor(QPalette::Base, ToQColor(colour));
  edit_.setPalette(palette);
}

ScreenRect ViewerTextPane::ClientRectOnScreen() const {
  const QWidget* viewport = edit_.viewport();
  const QPoint topLeft = viewport->mapToGlobal(QPoint(0, 0));
  return {topLeft.x(), topLeft.y(), topLeft.x() + viewport->width() - 1, topLeft.y() + viewport->height() - 1};
}

void ViewerTextPane::Clear() {
  edit_.clear();
  format_ = QTextCharFormat();
  SetSelectionAttributes(attributes_);
}

void ViewerTextPane::CaretToStart() {
  QTextCursor cursor = edit_.textCursor();
  cursor.movePosition(QTextCursor::Start);
  edit_.setTextCursor(cursor);
}

void ViewerTextPane::CaretToEnd() {
  QTextCursor cursor = edit_.textCursor();
  cursor.movePosition(QTextCursor::End);
  edit_.setTextCursor(cursor);
}

int ViewerTextPane::Length() const { return static_cast<int>(edit_.document()->characterCount()) - 1; }

}  // namespace vrk
