// TfrmVRKInputBox: asks for one line of text (the user-dictionary editor
// renames a headword with it). Modal; the edit's font and keyboard mapping
// follow the pair's source language. GUI thread only.
#pragma once

#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;

namespace vrk {

class TfrmVRKInputBox final : public QDialog {
  Q_OBJECT

 public:
  TfrmVRKInputBox();

  // Shows `text`, all selected; `text` receives the edit's content whichever
  // button closed the dialog. True only for OK.
  bool Ask(int pair, std::u16string& text);

 private:
  void ApplyTexts();

  QLineEdit* edtText_ = nullptr;
  QPushButton* btnOK_ = nullptr;
  QPushButton* btnAnuluj_ = nullptr;
};

}  // namespace vrk
