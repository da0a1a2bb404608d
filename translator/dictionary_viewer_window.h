// TfrmSlownikZew, the dictionary viewer window, over the Qt-free model of
// translator/viewer_core (viewer_model.h): the model pages the word list,
// looks words up and writes entries; this window lays out the controls,
// forwards input, debounces typing (300 ms) and list movement (400 ms) with
// restartable timers, and shows what the model decided.
//
// One object plays one of two roles, fixed when it is made: the stand-alone
// viewer (program kind 5, the program's main window, with its notification
// area icon, tray menu and application commands) or the translator's inner
// window (kinds 1, 3 and 7: always on top, closed by Esc, which only hides
// it). Where the desktop has no notification area, a small window stands in
// for it (shared-ui/tray_icon.h), so the viewer hidden to the tray is never
// out of reach. The window registers its settings observers once, when
// it is made. GUI thread only. The list and search handlers are in
// dictionary_viewer_list.cpp, the notification area and the window's events
// in dictionary_viewer_tray.cpp, the commands on a shown entry (history,
// pattern search, print, copy, click-through, encyclopedia, notes) in
// dictionary_viewer_commands.cpp.
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shared-ui/startup_objects.h"
#include "translator/viewer_core/viewer_model.h"

class QAction;
class QPrinter;
class QActionGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QScrollBar;
class QSplitter;
class QTimer;
class QToolBar;
class QToolButton;
class QPushButton;

namespace vrk {

class RichEdit;
class TrayIcon;
class RichEditViewerPane;

class TfrmSlownikZew final : public QMainWindow, public ProgramMainWindow, public ViewerModelListener {
  Q_OBJECT

 public:
  // Finds another window of the program by its name (the options dialog,
  // the inflection viewer); null when there is none.
  using WindowFinder = std::function<QObject*(std::string_view name)>;

  // The role follows the program kind at creation (5: stand-alone).
  explicit TfrmSlownikZew(WindowFinder findWindow = {});
  ~TfrmSlownikZew() override;

  // The icon of the notification area (the application's own when it has one).
  static QIcon TrayPicture();

  // Switches the viewer to a pair (pair box, flags, history, LookUpWord).
  void SetPair(int pair);
  // The entry point of other windows and the hot key: switches to the pair,
  // puts the word into the search edit and looks it up.
  void LookUpWord(const std::u16string& word, int pair);
  // Shows a word as typed into the search edit.
  void ShowWordW(const std::u16string& word);
  // The plain-text translations of a word, for the translation window.
  static std::string GetTranslationSummary(std::string_view word, int source, int caseMode, int target);
  void ClearEntry();
  void ResetHeadwordList();
  void ReshowEntry();
  // The global hot key: the selection of the program in front is looked up
  // and the stand-alone viewer shown.
  void HotKeyPressed(int id) override;

  // The notification area (where the desktop has none, the window that
  // stands in for it).
  void HideToTray();
  void RestoreFromTray();
  bool InTray() const;
  // The notification-area icon of the stand-alone viewer; null in the inner window.
  TrayIcon* Tray() const { return tray_.get(); }
  // Ends the stand-alone viewer (Exit, the tray's Close): the viewer's
  // settings saved, the icon removed, the application quit.
  void Exit();
  void CloseWithoutQuestions() override;

  DictionaryViewerModel& Model() { return *model_; }
  // The pane the entries are shown in.
  RichEdit& EntryPane() { return *redSlownik_; }
  ViewerRole Role() const { return role_; }

  // --- Commands on the shown entry (dictionary_viewer_commands.cpp) -----------
  // Streams the rich text of `source` into the copy pane, takes out the
  // hidden runs (the last first), the selection (`length` characters from
  // `start`) moving with them; then either streams the rest into `target` or
  // puts the selection on the clipboard as rich and plain text. The copy
  // pane is emptied again.
  void CopyEntryText(RichEdit& source, const std::vector<std::string>& ranges, RichEdit* target, int length,
                     int start);
  // Ctrl+H: the whole entry; Ctrl+C: the pane's selection (an edit with the
  // focus copies its own).
  void CopyEntry();
  void EditCopy();
  // Ctrl+P: the entry without its hidden runs and the headword's note, as
  // the print options say, after the print dialog; text 106 without a printer.
  void PrintEntry();
  // The printer the viewer prints on, and the print dialog it asks first
  // (replaceable: true prints).
  QPrinter& Printer() { return *printer_; }
  std::function<bool(QPrinter&)> RunPrintDialog;
  // The word under a point of the pane's viewport decides the cursor and
  // the hint; a click while the hand shows opens it.
  void TrackWordUnderMouse(int x, int y);
  const std::string& WordUnderMouse() const { return wordUnderMouse_; }
  int WordUnderMousePair() const { return wordPair_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // ViewerModelListener.
  void SetSearchText(const std::u16string& text) override;
  void PageChanged() override;
  void HistoryChanged() override;
  void SpeakHeadword(const std::string& headword) override;
  void SwitchPair(int pair) override { SetPair(pair); }
  void SearchResultsShownChanged(bool shown) override;

  // Construction.
  void BuildControls();
  void BuildActions();
  void BuildMenus();
  // Reads a headword aloud (when the speech commands are enabled).
  void SpeakWord(const std::string& headword);
  QAction* NewAction(const char* name, const QKeySequence& shortcut = {});

  // Settings observers.
  void ApplySettings();
  void StoreSettings();
  void ApplyInterfaceTexts();
  void ApplyModeActions();
  void ApplyLetterBarSetting();
  void ApplyStayOnTop();
  void DictionariesChanged();

  // The pair and the languages.
  void UpdateCaption();
  void ApplyLanguageUI();
  void ApplyPairControls();
  void BuildLetterBar();
  void ChangeDirection();

  // The list and the search edit (dictionary_viewer_list.cpp).
  void RefillList();
  void RecountPage();
  void SearchTextEdited();
  void SearchNow();
  void SearchButtonClicked();
  void ListRowChanged(int row);
  void ListClicked(bool atOnce);
  void ShowSelectedEntry();
  void ScrollBarMoved(int value);
  bool ListKeyPressed(int key, Qt::KeyboardModifiers modifiers);
  bool SearchKeyPressed(int key, Qt::KeyboardModifiers modifiers);
  void LetterClicked(int tag);
  std::string SearchEngineText() const;

  // The commands on entries (dictionary_viewer_commands.cpp).
  void BuildCommandActions();
  void BuildCommandControls();
  void BuildCommandMenus();
  void ApplyCommandTexts();
  void ApplyCommandStates();
  void RebuildHistoryMenus();
  void ShowPatternSearch();
  void PatternSearchDone(const std::u16string& pattern, bool wholeWords, bool matchCase);
  void PrinterSetup();
  void BuildEncyclopediaMenus();
  void OpenEncyclopedia(int language);
  void AddNoteForCurrentHeadword();
  void ShowNotes();
  // The pane's mouse and copy keys; true when the event is taken.
  bool PaneEvent(QObject* watched, QEvent* event);
  void CollapsePaneSelection();

  // Commands.
  void ShowOptions();
  void ShowInflectionViewer();
  // The user-dictionary editor for the viewer's pair.
  void AddWord();
  void ChooseFont(int which);
  void ToggleAndStore(QAction* action, bool& setting);
  void ShowWordList(bool visible);

  const ViewerRole role_;
  WindowFinder findWindow_;
  RichEdit* redSlownik_ = nullptr;
  std::unique_ptr<RichEditViewerPane> pane_;
  std::unique_ptr<DictionaryViewerModel> model_;

  QToolBar* tbrMainZew_ = nullptr;
  QToolBar* tbrMainZew2_ = nullptr;
  QToolBar* tbrLitery_ = nullptr;
  QComboBox* cmbLanguagePair_ = nullptr;
  QToolButton* btnSlownikAng_ = nullptr;
  QToolButton* btnSlownikPol_ = nullptr;
  // A tool bar shows and hides its widgets through their actions.
  QAction* pairBoxAction_ = nullptr;
  QAction* flagAngAction_ = nullptr;
  QAction* flagPolAction_ = nullptr;
  QLineEdit* edtSzukajZew_ = nullptr;
  QPushButton* btnSzukajZew_ = nullptr;
  QWidget* pnlListaSlow_ = nullptr;
  QListWidget* lsbSlownik_ = nullptr;
  QScrollBar* scbSlownik_ = nullptr;
  QSplitter* splSlownik_ = nullptr;
  std::array<QToolButton*, 32> letterButtons_{};
  QTimer* EditTimer_ = nullptr;
  QTimer* ListTimer_ = nullptr;
  RichEdit* redSlownikUkryty_ = nullptr;  // the copy pane (never shown)
  RichEdit* redPrint_ = nullptr;          // the print pane (never shown)
  QPushButton* btnPokazWszystkie_ = nullptr;
  QToolButton* btnHistoriaBack_ = nullptr;
  QToolButton* btnHistoriaNext_ = nullptr;
  QToolButton* btnWiki_ = nullptr;
  QMenu* pmnHistoriaBack_ = nullptr;
  QMenu* pmnHistoriaNext_ = nullptr;
  QMenu* pmnWiki_ = nullptr;
  QMenu* mnuWiki_ = nullptr;
  QMenu* mnuEdycja_ = nullptr;
  QMenu* mnuHistoria_ = nullptr;
  QAction* mniHistoriaItemsEnd_ = nullptr;  // the separator before "Wyczyść"
  std::unique_ptr<QPrinter> printer_;
  std::string wordUnderMouse_;  // engine text of the target language
  int wordPair_ = 0;
  QPoint lastMouse_{-1, -1};
  std::unique_ptr<TrayIcon> tray_;  // the stand-alone viewer's
  QMenu* mnuHaslo_ = nullptr;
  QMenu* mnuOpcje_ = nullptr;
  QMenu* mnuPomoc_ = nullptr;
  QMenu* mnuTesty_ = nullptr;      // test builds with test feature 0 only
  QAction* actListaSlow_ = nullptr;
  QMenu* mnuWymowa_ = nullptr;
  QMenu* mnuSlowniki_ = nullptr;
  QMenu* mnuJezykInterfejsu_ = nullptr;
  QMenu* mnuFormatTekstu_ = nullptr;
  std::vector<QAction*> actions_;

  // Actions by their names in the form.
  QAction* actKoniec_ = nullptr;
  QAction* actZamknijWew_ = nullptr;
  QAction* actKonfiguracja_ = nullptr;
  QAction* actDodajSlowo_ = nullptr;
  QAction* actZawszeNaWierzchu_ = nullptr;
  QAction* actSzybkieSzukanie_ = nullptr;
  QAction* actLitery_ = nullptr;
  QAction* actPokazListeHasel_ = nullptr;
  QAction* actWyswietlajNajblizszeHaslo_ = nullptr;
  QAction* actWyswietlajZwroty_ = nullptr;
  QAction* actPokazujBiezaceSlowo_ = nullptr;
  QAction* actWyswietlajSlownikNazwisk_ = nullptr;
  QAction* actWyswietlajSlownikUzytkownika_ = nullptr;
  QAction* actCzcionkaInterfejsu_ = nullptr;
  QAction* actCzcionkaSlownika_ = nullptr;
  QAction* actCzcionkaListySlow_ = nullptr;
  QAction* actWymowaFonetyczna_ = nullptr;
  QAction* actWymowaNaturalna_ = nullptr;
  QAction* actWymowaBrak_ = nullptr;
  QAction* actWymowaOpis_ = nullptr;
  QAction* actPomocSpis_ = nullptr;
  QAction* actPomocOdmieniacz_ = nullptr;
  QAction* actSprawdzAktualizacje_ = nullptr;
  QAction* actZmienKierunekLexIv_ = nullptr;
  QAction* actSzukaj_ = nullptr;
  QAction* actDodajNotatke_ = nullptr;
  QAction* actNotatki_ = nullptr;
  QAction* actDrukuj_ = nullptr;
  QAction* actUstawieniaDrukarki_ = nullptr;
  QAction* actKopiujHaslo_ = nullptr;
  QAction* actEditCopy_ = nullptr;
  QAction* actEditCopy2_ = nullptr;
  QAction* actHistoriaBack_ = nullptr;
  QAction* actHistoriaNext_ = nullptr;
  QAction* actHistoriaWyczysc_ = nullptr;
  QAction* actGadaj_ = nullptr;
  QAction* actGadajSlowo_ = nullptr;
  QAction* mniSlownik1_ = nullptr;
  QAction* mniSlownik2_ = nullptr;
  std::array<QAction*, 8> formatActions_{};

  bool listUsed_ = false;      // the list was clicked or moved last
  bool showAtOnce_ = false;    // a mouse press or a letter: no wait
  bool debounce_ = true;       // off while LookUpWord runs
  bool guard_ = false;         // the list or scroll bar is being refilled
  bool exiting_ = false;
  bool settingsSaved_ = false;
  int interfaceLanguageChosen_ = -1;
};

}  // namespace vrk
