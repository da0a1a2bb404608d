// The dictionary viewer's entry pane over a QTextEdit: the engine's edit
// control (ViewerPane) that the viewer's model writes into. Text goes in at
// the caret with the attributes last set; 8-bit text is read in the code
// page of the current character set, as a rich edit reads it. Read-only for
// the user. This thin adapter serves the viewer until the program's shared
// rich-edit adapter takes its place. GUI thread only.
#pragma once

#include <QTextCharFormat>
#include <QTextEdit>

#include "translator/viewer_core/viewer_pane.h"

namespace vrk {

// Windows colours 0x00BBGGRR and Qt's.
QColor ToQColor(std::uint32_t colour);
std::uint32_t FromQColor(const QColor& colour);

class ViewerTextPane final : public ViewerPane {
 public:
  explicit ViewerTextPane(QTextEdit& edit);

  void BeginUpdate() override;
  void EndUpdate() override;
  void AddLine(std::string_view line) override;
  void ReplaceSelection(std::string_view text) override;
  void ReplaceSelectionW(std::u16string_view text) override;
  ControlKind Kind() const override { return ControlKind::UnicodeRichEdit; }
  bool ReadOnly() const override { return edit_.isReadOnly(); }
  void SetReadOnly(bool readOnly) override { edit_.setReadOnly(readOnly); }
  TFont Font() const override { return DefaultAttributes(); }
  void SetFont(const TFont& font) override { SetDefaultAttributes(font); }
  TFont DefaultAttributes() const override;
  void SetDefaultAttributes(const TFont& attributes) override;
  TFont SelectionAttributes() const override { return attributes_; }
  void SetSelectionAttributes(const TFont& attributes) override;
  void SetSelectionOffset(int twips) override;
  std::uint32_t BackgroundColor() const override;
  ScreenRect ClientRectOnScreen() const override;

  void Clear() override;
  void CaretToStart() override;
  void CaretToEnd() override;
  int Length() const override;
  void SetBackgroundColor(std::uint32_t colour) override;

 private:
  void Insert(const QString& text);

  QTextEdit& edit_;
  TFont attributes_;
  QTextCharFormat format_;
  int updateDepth_ = 0;
};

}  // namespace vrk
