// TfrmTlumaczReczne: the manual-choice dialog of the interactive working
// modes. A waiting run fills it with the current utterance: the source pane
// above, the translation pane below (read-only, with tracking maps of their
// own, the current word in bold), and on the right the current word with
// its alternatives, an edit for an own translation and the answer buttons.
//
// Per word (working modes 3, 4, 6, 7) the run waits for a chosen
// alternative (Selected, an own translation) or Ignore / Don't translate.
// In correction mode (working mode 2) the run waits for Continue while the
// user corrects the sentence word by word: the word under the mouse becomes
// current and is shown in bold; a press locks it (and selects it in both
// panes), a second press releases the lock.
//
// The dialog answers the thread that filled it and forgets it when the
// run's dialogs are hidden. Its word operations change the utterance while
// the run waits on its hand-shake (see translator_thread.h). GUI thread only.
#pragma once

#include <QDialog>
#include <QPoint>
#include <functional>
#include <optional>
#include <string>

#include "translator/model/tracking_map.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace vrk {

class LetterLineEdit;
class RichEdit;
class TTranslatorThread;
class TCustomWypSlowo;

class TfrmTlumaczReczne final : public QDialog {
  Q_OBJECT

 public:
  TfrmTlumaczReczne();

  // The user-dictionary entry of a word of a pair (TfrmSUDodaj): the
  // translation entered, none when cancelled.
  using AddEntryCall = std::function<std::optional<std::u16string>(int pair, const std::u16string& word)>;
  void SetAddEntry(AddEntryCall call) { addEntry_ = std::move(call); }

  // The run's pair: languages and fonts follow it (nothing for the same pair).
  void SetPair(int pair);
  // Fills both panes with the run's current utterance and shows the
  // current word; shows the dialog in front. `correction`: working mode 2.
  void Fill(TTranslatorThread& thread, bool correction);
  // Hides the dialog and forgets the run.
  void Release();

  bool CorrectionMode() const { return correction_; }
  bool HoverLocked() const { return locked_; }
  int CurrentWordIndex() const { return current_; }
  const TSledzOkno& SourceMap() const { return sourceMap_; }
  const TSledzOkno& TargetMap() const { return targetMap_; }

  // The mouse over a pane at a viewport point (correction mode), and a
  // press there.
  void HoverAt(RichEdit& pane, QPoint point);
  void PressAt(RichEdit& pane, QPoint point);

  RichEdit* redZrodlo = nullptr;
  RichEdit* redTlumaczenie = nullptr;
  QLabel* lblWyraz = nullptr;
  QLabel* lblWyrazTlum = nullptr;
  LetterLineEdit* edtTlum = nullptr;
  QListWidget* lsbOdpowiedniki = nullptr;
  QPushButton* btnWybrane = nullptr;
  QPushButton* btnIgnoruj = nullptr;
  QPushButton* btnDodaj = nullptr;
  QPushButton* btnNieTlumacz = nullptr;
  QPushButton* btnKontynuuj = nullptr;
  QPushButton* btnKoniec = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyTexts();
  void ApplyFonts();
  // The label and the alternatives of the current word.
  void ShowWord();
  void ListAlternatives(TCustomWypSlowo& word);
  void AlternativeClicked(int row);
  void Selected();
  void Ignore();
  void Add();
  void OwnTranslation();
  void DontTranslate();
  // A new alternative 0 with the text (also list item 0, the alternative in
  // engine text of the language), selected and clicked.
  void InsertAlternative(const std::u16string& text, int language);
  // Word `index` of the maps in bold (or not) in both panes.
  void Embolden(int index, bool bold);
  void ClearSelections();
  // Hides the dialog unless the working mode keeps it open.
  void HideUnlessKept();
  TCustomWypSlowo* Word() const;

  AddEntryCall addEntry_;
  TTranslatorThread* thread_ = nullptr;
  int pair_ = 0;
  int sourceLanguage_ = 1;
  int targetLanguage_ = 0;
  bool correction_ = false;
  bool locked_ = false;
  int current_ = -1;
  TSledzOkno sourceMap_;
  TSledzOkno targetMap_;
  int wordStart_ = 0;  // the current word's text in the translation pane
  int wordLength_ = 0;
  QPoint lastMouse_{-1, -1};
};

}  // namespace vrk
