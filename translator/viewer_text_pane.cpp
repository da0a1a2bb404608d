/*
 * Adapts a RichEdit to the pane interface through which the viewer's model writes entries, and
 * converts between packed Windows colours and Qt's. Building a pane first registers the substitute
 * faces for the whole program, then makes the edit read-only, so text enters through the program
 * and not the keyboard. The pane holds a reference and no text of its own, so the edit must
 * outlive it.
 */
#include "viewer_text_pane.h"

#include <QFont>
#include <QFontDatabase>

namespace vrk {

// Red is the lowest byte: 0x000080FF gives red 255, green 128, blue 0. The top byte is ignored.
QColor ToQColor(std::uint32_t colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

// The reverse packing; alpha is dropped, so a translucent colour comes back opaque.
std::uint32_t FromQColor(const QColor& colour) {
  return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
         static_cast<std::uint32_t>(colour.blue()) << 16;
}

QString EntrySerifFamily() {
  const QStringList families = QFontDatabase::families();
  // The order is the preference: the first installed family wins.
  for (const char* family : {"DejaVu Serif", "Liberation Serif", "FreeSerif", "Noto Serif"})
    if (families.contains(QLatin1String(family))) return QLatin1String(family);
  // With none of the four installed, the desktop's general font is used.
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

void InstallEntryFontSubstitutes() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  const QStringList families = QFontDatabase::families();
  const QString serif = EntrySerifFamily();
  // A face that is installed is left alone; only a missing one is mapped to the serif.
  for (const char* face : {"STEDT", "Times New Roman"})
    if (!families.contains(QLatin1String(face))) QFont::insertSubstitution(QLatin1String(face), serif);
}

RichEditViewerPane::RichEditViewerPane(RichEdit& edit) : edit_(edit) {
  InstallEntryFontSubstitutes();
  edit_.setReadOnly(true);
  edit_.setUndoRedoEnabled(false);
}

void RichEditViewerPane::Clear() {
  edit_.clear();
  // QTextEdit's clear keeps the current character format when the cursor is already at the start,
  // so it is reset here; otherwise the next entry could begin in the last one's format.
  edit_.setCurrentCharFormat(QTextCharFormat());
}

void RichEditViewerPane::SetParagraphIndents(int firstIndent, int leftIndent) {
  // Points to twips; the rich edit counts the first line from the left indent.
  constexpr int kTwipsPerPoint = 20;
  // The current attributes are read first so that only the indents change.
  ParagraphAttributes attributes = edit_.SelectionParagraph();
  // With firstIndent 10 and leftIndent 5 this gives 300 and the next line -100 twips: the first
  // line starts at 10 points, the following ones at 15.
  attributes.LeftIndent = (firstIndent + leftIndent) * kTwipsPerPoint;
  attributes.FirstIndent = -leftIndent * kTwipsPerPoint;
  edit_.SetSelectionParagraph(attributes);
}

void RichEditViewerPane::SetBackgroundColor(std::uint32_t colour) {
  QPalette palette = edit_.palette();
  palette.setColor(QPalette::Base, ToQColor(colour));
  edit_.setPalette(palette);
}

}  // namespace vrk
