// TfrmTlumaczZdanie: the choice among the whole-sentence variants of an
// utterance (working modes 8 to 12). A waiting run fills the list with the
// variants' texts; Select answers the chosen row, Finish asks the run to
// stop. It answers the thread that filled it and forgets it when the run's
// dialogs are hidden. GUI thread only.
#pragma once

#include <QDialog>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vrk {

class TTranslatorThread;

class TfrmTlumaczZdanie final : public QDialog {
  Q_OBJECT

 public:
  TfrmTlumaczZdanie();

  // The run's pair: the list's font follows its target language.
  void SetPair(int pair);
  // Lists the stored variants of the run's current utterance and shows the
  // dialog; false when there is none to list.
  bool Fill(TTranslatorThread& thread);
  void Release();

  QListWidget* lsbZdania = nullptr;
  QPlainTextEdit* memZdanie = nullptr;
  QPushButton* btnWybierz = nullptr;
  QPushButton* btnKoniec = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyTexts();
  void ApplyFonts();
  void ShowSelected();
  void Select();

  TTranslatorThread* thread_ = nullptr;
  int pair_ = 0;
  int targetLanguage_ = 0;
};

}  // namespace vrk
