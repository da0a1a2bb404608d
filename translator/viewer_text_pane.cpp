#include "viewer_text_pane.h"

namespace vrk {

QColor ToQColor(std::uint32_t colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

std::uint32_t FromQColor(const QColor& colour) {
  return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
         static_cast<std::uint32_t>(colour.blue()) << 16;
}

RichEditViewerPane::RichEditViewerPane(RichEdit& edit) : edit_(edit) {
  edit_.setReadOnly(true);
  edit_.setUndoRedoEnabled(false);
}

void RichEditViewerPane::Clear() {
  edit_.clear();
  edit_.setCurrentCharFormat(QTextCharFormat());
}

void RichEditViewerPane::SetBackgroundColor(std::uint32_t colour) {
  QPalette palette = edit_.palette();
  palette.setColor(QPalette::Base, ToQColor(colour));
  edit_.setPalette(palette);
}

}  // namespace vrk
