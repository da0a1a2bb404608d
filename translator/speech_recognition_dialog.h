// TfrmSpeechRecognitionDialog: dictation into an input pane through the
// program's dictation object (Dictation()), each recognised sentence
// appended with its first letter upper-cased, and the sentences translated
// into an output pane by a translator thread of the window's own (never the
// main window's current run), optionally after every sentence. Each
// translation covers what was dictated since the last complete one; a
// stopped translation leaves that mark, so the next starts at the same
// place. The recogniser's settings pages have one button each, shown only
// for the pages the recogniser supports.
//
// Made at start-up, shown non-modally for a pair; lives until exit. While a
// translation runs the window waits in a loop that processes events, so
// recognised sentences keep arriving (beyond the range being translated).
// GUI thread only.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "shared-ui/model/speech_objects.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace vrk {

class RichEdit;
class TTranslatorThread;

class TfrmSpeechRecognitionDialog final : public QDialog {
  Q_OBJECT

 public:
  TfrmSpeechRecognitionDialog();
  ~TfrmSpeechRecognitionDialog() override;

  // Sets the pair (the panes' fonts and keyboard languages), empties both
  // panes and shows the window.
  void ShowForDirection(int pair);
  // Switches dictation on (2164 "Stop" on the button, or 2181 when it cannot
  // start) or off.
  void SetDictation(bool on);
  // Translates what was dictated since the last complete translation; while
  // a translation runs, asks it to stop instead.
  void Translate();

  int Direction() const { return direction_; }
  bool Dictating() const { return dictating_; }
  bool Busy() const { return busy_; }
  int TranslatedLength() const { return translatedLength_; }

  // Makes the translator thread of a translation (tests give their own).
  std::function<std::unique_ptr<TTranslatorThread>()> makeTranslatorThread;
  // Gives a translation's thread its reports before it starts (the main
  // window shows the progress of every run).
  std::function<void(TTranslatorThread&)> connectReports;

  RichEdit* redInput = nullptr;
  RichEdit* redOutput = nullptr;
  QPushButton* btnStart = nullptr;
  QPushButton* btnUsunOstatnie = nullptr;
  QPushButton* btnCzysc = nullptr;
  QPushButton* btnTlumacz = nullptr;
  QPushButton* btnDoSchowka = nullptr;
  QCheckBox* chbAutoTlumacz = nullptr;
  QLabel* lblInfo = nullptr;
  QLabel* lblVolume = nullptr;
  QProgressBar* prbVolume = nullptr;
  QGroupBox* gbxUI = nullptr;
  // The settings pages' buttons, in kind order (btnEngineProps .. btnAudioVol).
  std::array<QPushButton*, kRecogniserPageKinds> pageButtons{};
  QPushButton* btnClose = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyTexts();
  void HookDictation();
  void ArrangePageButtons();
  void EmptyPanes();
  void Recognised(const std::u16string& text, bool falseRecognition);
  void ShowInterference(int kind);
  void ClearLast();
  void ClearAll();
  void CopyToClipboard();
  void ShowSettingsPage(int kind);
  void CloseWindow();
  QString Text(int number) const;

  int direction_ = 0;
  bool dictating_ = false;
  bool busy_ = false;
  bool stop_ = false;
  int lastPhraseStart_ = 0;
  int translatedLength_ = 0;
  bool closing_ = false;
  bool closeAfterRun_ = false;
};

}  // namespace vrk
