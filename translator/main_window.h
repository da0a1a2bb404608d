// TfrmMain: the translator's main window. Menus and actions, the main tool
// bar, the control bar with the pair, format and speech bars, the tabs of
// translation windows (translation_window.h), the status bar with its four
// panels, the popups, the two timers, and the glue between the settings
// object and everything shown. In program kinds 1, 3 and 7 it is the
// program's main window; in the dictionary-viewer kind it exists hidden and
// is not wired to the settings.
//
// Its tables (captions, toggles, shortcuts, options pages, bounds, the
// working-mode rule) are translator/model/main_window_rules.h. The file
// pair is split by concern: main_window.cpp makes the window and applies the
// settings, main_window_texts.cpp the interface texts,
// main_window_commands.cpp the commands, main_window_tabs.cpp the tabs,
// main_window_events.cpp the application events and closing,
// main_window_clipboard.cpp the hot key, the clipboard and the look-up of a
// text.
//
// Seams for the parts built elsewhere: an action whose window or step is
// not here stays disabled until SetCommandHandler gives it one (the file
// commands, the translate actions, the tools' dialogs); the options dialog
// comes through SetOptionsDialog; a translation run registers its thread
// with SetCurrentTranslatorThread and its stop question with
// SetStopRunningTranslation; the translation windows' steps are
// WindowHooks(). UI thread only.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hosts/office_host.h"
#include "shared-ui/model/speech_objects.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/run_progress.h"
#include "translator/translation_window.h"

class QAction;
class QActionGroup;
class QComboBox;
class QPrinter;
class QFrame;
class QLabel;
class QMenu;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;

namespace vrk {

class TBaseThread;
class TTranslatorThread;
class TranslatorRunDialogs;
class TfrmOpcjeTrans;
class TfrmPytanie;
class TfrmTlumaczPlikHTML;
class TfrmSlownikZew;
class TfrmZamien;
class TdmTrans;
class TfrmZnajdz;
struct BroadcastMessage;

// Whether a file's name ends with ".xml" (any case).
bool IsXmlFileName(std::string_view name);

// The owner-drawn progress panel of the status bar: filled from its left
// edge in the highlight colour over (position - minimum) / (maximum -
// minimum), full when the two are equal.
class ProgressPanel final : public QWidget {
 public:
  explicit ProgressPanel(QWidget* parent = nullptr);
  void SetRange(int minimum, int maximum);
  void SetPosition(int position);
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  int Position() const { return position_; }
  // The filled width in pixels for a width.
  int FilledWidth(int width) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 100;
};

class TfrmMain final : public QMainWindow, public ProgramMainWindow {
  Q_OBJECT

 public:
  // Finds another window or module of the program by its start-up name
  // (the dialogs module, the viewer); null when there is none.
  using WindowFinder = std::function<QObject*(std::string_view name)>;

  explicit TfrmMain(WindowFinder findWindow = {});
  ~TfrmMain() override;

  // --- ProgramMainWindow -----------------------------------------------------------
  void CloseWithoutQuestions() override;
  void HotKeyPressed(int id) override;

  // --- Components by name ------------------------------------------------------------
  QAction* Action(std::string_view name) const;
  QMenu* Menu(std::string_view name) const;
  // The component of a caption-table name: an action, or a menu's action.
  QAction* Component(std::string_view name) const;

  // --- Settings hooks (main_window.cpp) ------------------------------------------------
  void ApplySettings();
  void StoreWindowBounds();
  void ApplyInterfaceTexts();
  void WorkingModeChanged();
  void ToolbarVisibilityChanged();
  // Flips a toggle of the table (MainToggles) and shows its effect.
  void Toggle(std::string_view item);
  // The control bar's top bevel: shown exactly when the format or the
  // speech bar is.
  bool ControlBarBevelShown() const;
  // The idle step: the bars' visibility follows their options.
  void CorrectBars();

  // --- Working mode and formats (main_window_commands.cpp) ------------------------------
  void WorkingModeButtonClicked();
  void ChooseWorkingMode(int index);
  void SetInputTextFormat(int format);
  // A format-bar control by its tag (0 font name ... 10 indent + 20).
  void FormatBarChanged(int tag);
  // The format bar brought up to date from the active pane.
  void UpdateFormatBar();

  // --- Tabs (main_window_tabs.cpp) ---------------------------------------------------------
  TfraTranslationWindow* ActiveWindow() const { return activeWindow_; }
  int TabCount() const;
  TfraTranslationWindow* Tab(int index) const;
  TfraTranslationWindow* NewTab();
  void ActivateCurrentTab();
  // Closes the active tab: -1 when cancelled, else the window's close result.
  int CloseTab(bool storeTemporary, bool noAsk);
  // Closes every tab from the first; the last non-zero result (0 when none).
  int CloseAllTabs(bool storeTemporary, bool noAsk);
  // Switches the active window to a pair; whether it changed.
  bool ChangePair(int pair);
  void UpdatePairDisplay();
  // Another tab may become the active one: no run is going, or it is paused.
  bool TabSwitchAllowed() const { return !running_ || paused_; }
  // The speech actions follow the active pane, the speech object's state
  // and the running state (main_window_speech.cpp).
  void UpdateSpeechActions();
  // Ends what is read aloud (before a run and at the close).
  void StopSpeech();
  // Translates an HTML or XML file chosen in the dialog into a new file,
  // showing its progress in the box (main_window_html.cpp).
  void TranslateHtmlFile(TfrmTlumaczPlikHTML& dialog, TfrmPytanie& box);
  // Opens a translated file afterwards (the shell's default when unset).
  std::function<void(const std::string& file)> openOutput;
  // Makes the export objects of the word processor (the office's by default).
  WordBasicFactory makeWordBasic;

  // --- Documents and files (main_window_documents.cpp) ------------------------------------
  // The documents of the last run: every tab stored at the close comes back
  // with its texts, pair and layout, and its temporary file is deleted
  // (when "ZapisujPlikiTymczasowe" is on; the first show calls it).
  void RestoreTemporaryDocuments();
  // Writes the list of the documents stored at the close under the
  // program's key.
  void SaveTemporaryDocumentList();
  // Opens each file in a new tab, in order (the command line, dropped files).
  void OpenFilesInNewTabs(const std::vector<std::string>& files);
  // The files of the command line, opened when the window is first shown.
  void SetCommandLineDocuments(std::vector<std::string> files) { commandLineDocuments_ = std::move(files); }
  // The recent-file items from the settings' list.
  void UpdateRecentFiles();
  // The auto-save timer from the settings.
  void ApplyAutoSave();
  // The printer of print and printer setup.
  QPrinter& Printer();
  bool Busy() const { return busy_; }

  // --- Text from outside (main_window_clipboard.cpp) ----------------------------------
  // Looks a text of a language (in the input text format) up in the
  // dictionary viewer: a text of several words by the longest dictionary
  // phrase at its start, else by its first word.
  void LookUpText(const std::u16string& text, int language, int inputFormat);
  // Translates the clipboard: appended to the active window's source and
  // translation (mode 1) or in a new tab (2); text 136 when it is empty.
  void TlumaczSchowek(int mode);
  // The automatic import's step on a change of the clipboard.
  void ClipboardChanged();
  // Whether the program is the active one (the import then lets the change
  // pass); the application's state unless set.
  std::function<bool()> applicationIsActive;

  // --- Translation runs ---------------------------------------------------------------
  bool Running() const { return running_; }
  bool Paused() const { return paused_; }
  // The run's thread while it goes (null once it has ended). Setting it
  // marks the run as going; clearing it marks it over.
  TBaseThread* CurrentTranslatorThread() const { return currentThread_; }
  void SetCurrentTranslatorThread(TBaseThread* thread);
  void SetPaused(bool paused);
  // Whether no run goes or the user agreed to stop it (then it is stopping).
  bool StopRunningTranslation();
  void SetStopRunningTranslation(std::function<bool()> question) { stopQuestion_ = std::move(question); }
  // Processes events until the stopped run has ended, so that it never
  // reaches a window being destroyed.
  void WaitForRunEnd();
  // The status bar's progress.
  void SetProgressMin(int value);
  void SetProgressMax(int value);
  void SetProgressPosition(int value);
  ProgressPanel* ProgressBarPanel() const { return progress_; }
  // The caption: "[%d%%] title" while running, else the title.
  void UpdateCaption();
  // Starts a run over the active window's source pane (main_window_runs.cpp):
  // start -1 is the text's start, end -1 its end; pause mode 0 none, 1 after
  // each sentence, 2 after each paragraph.
  void StartTranslation(int start, int end, int pauseMode, bool retranslate, bool keepTranslation);
  // Whether the pair may change: no run goes in the active window, or the
  // user agreed to stop it.
  bool StopTranslationForPairChange();
  // Sends a run's progress, pause and error reports here (every starter's
  // runs report to the main window).
  void ConnectRunReports(TTranslatorThread& run);
  // The pause box and the interactive dialogs of the runs (none: no pauses).
  void SetRunDialogs(TranslatorRunDialogs* dialogs) { runDialogs_ = dialogs; }
  // The run's clock: one second more (the timer's step).
  void TranslationClockTick();
  const RunClock& Clock() const { return clock_; }
  // The error kind of the last run that ended (0: none).
  int LastRunError() const { return lastRunError_; }
  // The run's thread is made by this when set (tests inject failures).
  std::function<std::unique_ptr<TTranslatorThread>()> makeTranslatorThread;

  // --- Seams ------------------------------------------------------------------------
  // Gives an action its command (and enables it).
  void SetCommandHandler(std::string_view action, std::function<void()> handler);
  bool HasCommandHandler(std::string_view action) const;
  // The options dialog opened at a page (0: its current page); the
  // interface language chosen in it, or -1 when it was cancelled.
  void SetOptionsDialog(std::function<int(int page)> show);
  // Without one set, the program's TfrmOpcjeTrans is used.
  void ShowOptions(int page);
  TranslationWindowHooks& WindowHooks() { return hooks_; }
  // The Find and Replace dialogs (made after this window).
  void AttachFindDialogs(TfrmZnajdz* find, TfrmZamien* replace);
  // The "TransZmianaSU" broadcast and the other registered messages.
  void ApplicationMessage(const BroadcastMessage& message);

  // --- Controls ---------------------------------------------------------------------
  QToolBar* tbrMain = nullptr;
  QWidget* cbrMain = nullptr;
  QFrame* cbrMainBevel = nullptr;
  QToolBar* tbrLanguagePair = nullptr;
  QToolBar* tbrFormat = nullptr;
  QToolBar* tbrGadaj = nullptr;
  QToolButton* btnTlumacz = nullptr;
  QToolButton* btnTrybPracy = nullptr;
  QToolButton* btnFormatTekstu = nullptr;
  QToolButton* btnOpcje = nullptr;
  QComboBox* cmbLanguagePair = nullptr;
  QComboBox* cmbCzcionka = nullptr;
  QComboBox* cmbCzcionkaRozmiar = nullptr;
  QTabWidget* pgcTrans = nullptr;
  QLabel* stbElapsed = nullptr;
  QLabel* stbRemaining = nullptr;
  QWidget* stbSpacer = nullptr;
  QTimer* tmrTlumaczenie = nullptr;
  QTimer* tmrAutozapis = nullptr;

 signals:
  // The global hot key was pressed (the hot-key handling connects here).
  void hotKeyPressed(int id);
  // A run has ended and its thread is gone.
  void translationEnded();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Construction (main_window.cpp).
  void BuildActions();
  void BuildMenus();
  void BuildBars();
  void BuildStatusBar();
  QAction* NewAction(std::string_view name, int image = -1);
  QMenu* NewMenu(std::string_view name, QWidget* parent);
  void PlaceAtScreenBounds();
  // What the edition offers: the Russian text formats and conversions, the
  // workspace commands.
  void ApplyEditionFeatures();
  void ArmIdle();
  void Idle();

  // Texts (main_window_texts.cpp).
  void ApplyToggleCaptions();
  void RebuildPairControls();
  void RebuildInterfaceLanguageMenu();
  void RebuildWorkingModeMenu();
  void ApplyHelpMenu();

  // Commands (main_window_commands.cpp).
  void ConnectCommands();
  void ConnectWindowCommands();
  void ConnectFormatBar();
  void RunCommand(std::string_view action);
  void ChooseFont(int which);
  void SendTranslation();
  void OpenDictionaryViewer();
  // Text from outside (main_window_clipboard.cpp).
  TfrmSlownikZew* Viewer() const;
  bool HotKeyEditTakes() const;
  void WatchClipboard(bool on);
  bool ApplicationActive() const;
  void UpdateWindowActions();
  QWidget* FocusedEditor() const;
  TfrmOpcjeTrans* OptionsDialog() const;
  bool OptionsAvailable() const;

  // Documents and files (main_window_documents.cpp).
  void ConnectFileCommands();
  TdmTrans* Dialogs() const;
  // Runs a command of the active window with the busy flag set.
  void RunFileCommand(const std::function<void(TfraTranslationWindow&)>& command);
  // Print and printer setup need a printer; without one text 106.
  bool PrinterInstalled();
  // Opens a tab for each document of the temporary-document list, restored
  // from its file, which is then deleted (errors ignored); the list is
  // emptied. The dictionaries of each tab's pair are loaded when asked;
  // `pairSeen` is set when one of the tabs has `pair`. The number of tabs.
  int ReopenTemporaryDocuments(bool loadDictionaries, int pair, bool& pairSeen);
  // A close that was cancelled after it had stored (and closed) some tabs
  // opens them again.
  void ReopenDocumentsOfACancelledClose();

  // Runs (main_window_runs.cpp).
  void ConnectTranslateCommands();
  void SetRunning(bool on);
  // The run's termination handler, on the UI thread.
  void TlumaczTerminate();
  // Asks with the "do not show again" box; `ticked` tells whether it was ticked.
  int AskWithCheckBox(int textNumber, int kind, bool& ticked);
  // Test builds: working mode 14 asks its markers in the character tester
  // first; false when it was cancelled (no run).
  bool AskRunMarkers();
  // The test switches, markers and counters of a run (test builds only; a
  // release build's runs keep them all off).
  void SetTestSwitches(TTranslatorThread& run);

  // Speech and Word export (main_window_speech.cpp).
  void ConnectSpeechCommands();
  // The speech control over a pane (one kept for the pane read last).
  SpeechControl* SpeechControlOf(RichEdit* pane);
  void WordExport();

  // Events (main_window_events.cpp).
  bool CloseQuery();
  void Help();
  void ConnectBroadcasts();
  void CorrectBarWidths();

  // The tab bar's presses, wheel turns and keys that would switch the tab
  // while a run goes unpaused are eaten; a right press activates the tab
  // under it. True when the event is taken.
  bool FilterTabSwitch(QObject* watched, QEvent* event);

  // The frame's signals.
  void WindowStateChanged(TfraTranslationWindow* window);
  void WindowActivePaneChanged(TfraTranslationWindow* window);

  WindowFinder findWindow_;
  TranslationWindowHooks hooks_;
  QPointer<TfrmZnajdz> find_;
  QPointer<TfrmZamien> replace_;
  std::map<std::string, QAction*, std::less<>> actions_;
  std::map<std::string, QMenu*, std::less<>> menus_;
  std::map<std::string, std::function<void()>, std::less<>> handlers_;
  std::function<int(int page)> optionsDialog_;
  std::function<bool()> stopQuestion_;
  QActionGroup* workingModes_ = nullptr;
  QActionGroup* inputFormats_ = nullptr;
  QActionGroup* interfaceLanguages_ = nullptr;
  QActionGroup* directions_ = nullptr;
  QActionGroup* sidePanePositions_ = nullptr;
  ProgressPanel* progress_ = nullptr;
  QTimer* idle_ = nullptr;
  TfraTranslationWindow* activeWindow_ = nullptr;
  TBaseThread* currentThread_ = nullptr;
  std::unique_ptr<TTranslatorThread> runThread_;
  QPointer<TfraTranslationWindow> runWindow_;
  QPointer<QWidget> runPage_;
  TranslatorRunDialogs* runDialogs_ = nullptr;
  RunClock clock_;
  std::shared_ptr<WordBasic> wordBasic_;
  std::unique_ptr<SpeechControl> speechControl_;
  const RichEdit* speechPane_ = nullptr;
  int lastRunError_ = 0;
  std::unique_ptr<QPrinter> printer_;
  std::vector<std::string> commandLineDocuments_;
  int rememberedPair_ = 0;
  int helpContext_ = 1000;
  int lastOptionsPage_ = 1;
  bool wired_ = false;       // the settings observers are registered (kinds 1, 3 and 7)
  bool busy_ = false;        // around file commands and modal dialogs
  bool idleOnce_ = false;    // the first idle has run
  bool closing_ = false;
  bool running_ = false;
  bool paused_ = false;
  bool cancelRequest_ = false;
  bool updatingFormatBar_ = false;
  bool shownOnce_ = false;
  qulonglong lastMousePress_ = 0;  // the time stamp of the press handed on last
};

}  // namespace vrk
