// The dictionary viewer's entry pane over the programs' rich edit
// (shared-ui/rich_edit.h): the model writes the entry's elements into the
// rich edit itself and empties it, places its caret and reads its length
// through this pane. Read-only for the user. GUI thread only.
//
// The faces the entry's elements ask for that a Linux desktop lacks (the
// phonetic font, whose characters are written as IPA, and "Times New Roman")
// are given an installed serif that has those characters.
#pragma once

#include <QColor>

#include "shared-ui/rich_edit.h"
#include "translator/viewer_core/viewer_pane.h"

namespace vrk {

// Windows colours 0x00BBGGRR and Qt's.
QColor ToQColor(std::uint32_t colour);
std::uint32_t FromQColor(const QColor& colour);

// The serif that stands in for the entry's missing faces; installed once.
QString EntrySerifFamily();
void InstallEntryFontSubstitutes();

class RichEditViewerPane final : public ViewerPane {
 public:
  explicit RichEditViewerPane(RichEdit& edit);

  EditControl& Control() override { return edit_; }
  void Clear() override;
  void CaretToStart() override { edit_.SetSelStart(0); }
  void CaretToEnd() override { edit_.SetSelStart(edit_.TextLength()); }
  int Length() const override { return edit_.TextLength(); }
  void SetBackgroundColor(std::uint32_t colour) override;
  int CaretPosition() const override { return edit_.SelStart(); }
  void SetParagraphIndents(int firstIndent, int leftIndent) override;

 private:
  RichEdit& edit_;
};

}  // namespace vrk
