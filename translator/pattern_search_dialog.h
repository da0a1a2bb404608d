// TfrmSzukaj, the stand-alone viewer's dialog of the pattern search: a
// pattern ("?" any letter, "*" any run), match case and whole words, and a
// search button that hands them to the viewer (the callback it set). It is
// made once at start-up and shown without being modal, staying on top;
// the two options are stored in the settings whenever either box is
// clicked. GUI thread only.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vrk {

class TfrmSzukaj final : public QDialog {
  Q_OBJECT

 public:
  // Called by Search with the dialog, the pattern, whole words and match case.
  using Callback = std::function<void(TfrmSzukaj& dialog, const std::u16string& pattern, bool wholeWords,
                                      bool matchCase)>;

  TfrmSzukaj();

  void SetCallback(Callback callback) { callback_ = std::move(callback); }
  // Shows the dialog for a pair's source language (the pattern edit's font
  // and language follow a new pair), the boxes as the settings have them.
  void ShowForPair(int pair);
  int Pair() const { return pair_; }

 private:
  void ApplyTexts();
  void PatternChanged();
  void StoreOptions();
  void Search();

  QLabel* lblWyrazenie_ = nullptr;
  QLineEdit* edtSzukaj_ = nullptr;
  QLabel* lblInfo_ = nullptr;
  QCheckBox* chbMatchCase_ = nullptr;
  QCheckBox* chbWholeWord_ = nullptr;
  QPushButton* btnSzukaj_ = nullptr;
  QPushButton* btnZamknij_ = nullptr;
  Callback callback_;
  int pair_ = 0;
};

}  // namespace vrk
