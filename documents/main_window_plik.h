// TfrmMainPlik: the document translator's main window. It lists the queued
// files (FileList, documents/model/file_list.h) with their outputs,
// directions and states, and translates them one at a time into their
// output files:
//   - text and rich-text files are loaded into the hidden rich edit redIn
//     and translated paragraph by paragraph in place by the string-list
//     thread, whose item steps run here through synchronised calls;
//   - HTML and XML files go whole through the HTML thread, with the output
//     encoding chosen when they were added.
// An output ending in ".rtf" or ".doc" is written as rich text, any other
// as text. A run is stopped by the stop command (after a question) or by a
// quit signal; the file in hand is then left unwritten.
//
// main_window_plik.cpp builds the window, its texts and list commands;
// main_window_plik_run.cpp runs the translation and the closing. GUI
// thread only; the worker reaches the editor only through the synchroniser.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "documents/model/document_run.h"
#include "shared-ui/main_window_parts.h"
#include "shared-ui/startup_objects.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QProgressBar;
class QToolBar;
class QToolButton;
class QTreeWidget;

namespace vrk {

class RichEdit;
class TCustomTransThread2;
class TfrmOpcjeTrans;
class TransFileDialog;

// The document translator's main window: the file list and its runs.
class TfrmMainPlik final : public QMainWindow, public ProgramMainWindow {
  Q_OBJECT

 public:
  explicit TfrmMainPlik(QWidget* parent = nullptr);
  ~TfrmMainPlik() override;

  // The commands of ProcessListItems.
  static constexpr int kDeleteSelected = 1;
  static constexpr int kDeleteTranslated = 2;
  static constexpr int kRename = 3;
  static constexpr int kSetDirection = 4;
  // The runs of TranslateFiles.
  static constexpr int kTranslateCurrent = 1;
  static constexpr int kTranslateSelected = 2;
  static constexpr int kTranslateAll = 3;

  // Adds files to the list (the open dialog, dropped files, the command
  // line): see AddFiles of document_run.h; then the list is shown again and
  // a Word file among them is warned about once.
  void AddFiles(const std::vector<std::string>& names);
  void ProcessListItems(int mode);
  // Translates the files of a run (only when no run is going); returns
  // when the run is over.
  void TranslateFiles(int mode);
  // Asks whether to stop the run in hand, the translation held meanwhile;
  // true when there is none or the answer is Yes (the stop is then asked of
  // the thread).
  bool AskStop();
  void RefreshList();
  void RefreshListItem(int index);
  // The direction menu's command: the direction of new files, also given
  // to the selected entries.
  void ChooseDirection(std::uint8_t pair);
  void UpdateActions();

  // A quit signal came: a run in hand stops at once, unasked.
  void StopForQuit();
  void CloseWithoutQuestions() override;

  bool Translating() const { return translating_; }
  std::uint8_t NewFileDirection() const { return newDirection_; }
  QAction* Action(const std::string& name) const;
  QMenu* Menu(const std::string& name) const;
  QString StatusText() const;

  // The output encoding of HTML/XML files being added (the code-page dialog
  // of the program); none: the files keep their encoding.
  EncodingQuestion AskEncoding;
  // The files chosen in the open dialog (empty: cancelled).
  std::function<std::vector<std::string>()> ChooseFilesToOpen;
  // Shows the save dialog of the rename command; true when a name was chosen.
  std::function<bool(TransFileDialog&)> RunSaveDialog;
  // The program's options dialog and about box (absent: nothing happens).
  std::function<TfrmOpcjeTrans*()> OptionsDialog;
  std::function<void()> ShowAbout;

  // The controls, named as in the form.
  QTreeWidget* lsvMain = nullptr;
  RichEdit* redIn = nullptr;
  QProgressBar* prbPostep = nullptr;
  QToolBar* tbrMainPlik = nullptr;
  QToolButton* btnTlumacz = nullptr;

 signals:
  // A run of TranslateFiles is over.
  void translationEnded();

 protected:
  // The list view's resizes (its columns keep their shares).
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildControls();
  void BuildActions();
  void OnSettingsLoaded();
  void OnSettingsSaving();
  void ApplyTexts();
  void RebuildDirectionMenu();
  void RebuildInterfaceLanguageMenu();
  void ResizeColumns();
  void OpenFiles();
  void RunOptionsDialog();
  void TranslateButton();
  std::vector<int> SelectedRows() const;
  void SetStatus(const QString& text);

  // One file of a run: loaded, translated and written; false when it was
  // stopped. `failure` gets the message of a file that could not be read or
  // written (the entry then stays untranslated).
  bool TranslateEntry(TPlik& entry, QString& failure);
  bool RunThread(TCustomTransThread2& thread);

  ActionTable actions_;
  std::map<std::string, QMenu*> menus_;
  QActionGroup* directions_ = nullptr;
  QActionGroup* interfaceLanguages_ = nullptr;
  QLabel* status_ = nullptr;

  std::uint8_t newDirection_ = 0;   // the direction of files added from now on
  bool translating_ = false;
  bool stopRequested_ = false;
  bool settingsLoaded_ = false;
  bool closeAfterRun_ = false;      // a close was asked for during the run
  bool closed_ = false;
  TCustomTransThread2* runningThread_ = nullptr;
};

}  // namespace vrk
