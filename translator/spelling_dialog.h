// TfrmPisownia2, the modal not-found dialog of the spelling check: showing
// it starts the check of a pane on its thread (translator/model/
// spelling_thread.h), and the thread's end closes it. TfrmPisowniaOpcje,
// the spelling options. RichEditSpellingPane, a rich edit as the pane the
// check reads and changes. GUI thread only.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "translator/model/spelling_thread.h"

class QCheckBox;
class QEventLoop;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vrk {

class LetterLineEdit;
class RichEdit;

// A rich edit as the pane of the spelling check.
class RichEditSpellingPane final : public SpellingPane {
 public:
  explicit RichEditSpellingPane(RichEdit& edit) : edit_(edit) {}

  int TextLength() const override;
  int SelStart() const override;
  int SelLength() const override;
  void Select(int start, int length) override;
  int FindBreak(int start, int count) const override;
  char16_t CharAt(int position) const override;
  std::u16string TextRange(int start, int end) const override;
  void ReplaceSelection(std::u16string_view text) override;

 private:
  RichEdit& edit_;
};

class TfrmPisowniaOpcje final : public QDialog {
  Q_OBJECT

 public:
  TfrmPisowniaOpcje();
  // Shows the six settings; OK stores them in the settings.
  int Execute();

 private:
  void ApplyTexts();

  QGroupBox* grpIgnoruj_ = nullptr;
  QGroupBox* grpProponuj_ = nullptr;
  QCheckBox* chbWielkimi_ = nullptr;
  QCheckBox* chbZCyframi_ = nullptr;
  QCheckBox* chbPowtorzone_ = nullptr;
  QCheckBox* chbZSG_ = nullptr;
  QCheckBox* chbZSO_ = nullptr;
  QCheckBox* chbZSU_ = nullptr;
  QPushButton* btnOK_ = nullptr;
  QPushButton* btnAnuluj_ = nullptr;
};

class TfrmPisownia2 final : public QDialog, public SpellingQuestions {
  Q_OBJECT

 public:
  TfrmPisownia2();
  ~TfrmPisownia2() override;

  // Checks the edit's text for the pair (modal); returns when the check has
  // ended.
  void ShowForEdit(RichEdit& edit, int direction);

  // The add button's entry dialog: the entry's line, -1 when cancelled.
  void SetAddEntry(std::function<int(int pair, std::u16string_view word)> addEntry) { addEntry_ = std::move(addEntry); }
  void SetOptionsDialog(TfrmPisowniaOpcje* options) { options_ = options; }
  void ShowOptions();

  TSprawdzPisownieThread* Thread() const { return thread_.get(); }
  // Whether the dialog waits for the user's answer (its candidates shown).
  bool WaitingForAnswer() const { return waitLoop_ != nullptr; }
  int Direction() const { return direction_; }

  // --- SpellingQuestions ---------------------------------------------------------------
  void ShowWord(std::u16string_view word, int start) override;
  void AddCandidate(std::u16string_view line) override;
  void ProcessMessages() override;
  void WaitForAnswer(const std::function<bool()>& done) override;
  bool AskRest() override;
  void ShowFinished() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void ApplyTexts();
  void ApplyFonts();
  void UpdateButtons();
  void Answer(int kind);
  void AddWord();

  RichEdit* edit_ = nullptr;
  std::unique_ptr<RichEditSpellingPane> pane_;
  std::unique_ptr<TSprawdzPisownieThread> thread_;
  int direction_ = 0;
  int language_ = 0;
  QEventLoop* waitLoop_ = nullptr;
  bool quitting_ = false;  // the program quits during the check: no more questions
  std::function<int(int, std::u16string_view)> addEntry_;
  TfrmPisowniaOpcje* options_ = nullptr;
  QLabel* lblSlowo_ = nullptr;
  LetterLineEdit* edtZmien_ = nullptr;
  QListWidget* lsbZmien_ = nullptr;
  QPushButton* btnIgnoruj_ = nullptr;
  QPushButton* btnIgnorujAll_ = nullptr;
  QPushButton* btnZmien_ = nullptr;
  QPushButton* btnZmienAll_ = nullptr;
  QPushButton* btnDodaj_ = nullptr;
  QPushButton* btnOpcje_ = nullptr;
  QPushButton* btnZamknij_ = nullptr;
};

}  // namespace vrk
