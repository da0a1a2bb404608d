// TfraTranslationWindow: the frame on each of the main window's tabs, one
// translation document. It holds the source pane redTop and the translation
// pane redBottom (rich edits), each under a header with the language's flag
// and a caption, a hidden editor for inserted files, the side dictionary
// pane, the sentence-pairs view, and the window's state
// (translator/model/translation_window_state.h): the pane records with
// their tracking maps, the pair, the active pane, the translating flag and
// the layout percentages.
//
// The main window calls the operations below; the frame tells it back
// through two signals, activePaneChanged and stateChanged. Every change of
// a pane moves its tracking map (AdjustForEdit) and redraws the captions
// once per change. The layout values keep their minima on every resize.
// Search, replace and the editing commands are in
// translation_window_editing.cpp, the layout in translation_window_layout.cpp,
// the alternatives popup of a translated word in
// translation_window_alternatives.cpp, the reading aids (hints, side
// dictionary, highlighting, sentence pairs) in translation_window_reading.cpp.
//
// The documents (new, close, open, save, import, export, insert, auto-save
// and the clipboard's normalisation before a paste) are in
// translation_window_documents.cpp, over the document files of
// shared-ui/model/document_files.h.
//
// What other parts of the program give the window (the file dialogs, the
// dictionary viewer the side dictionary looks words up in, line joining,
// spelling, the sentence archive) reaches the frame through
// TranslationWindowHooks, which the main window shares with every frame. UI
// thread only; a translation thread reaches the panes only through
// synchronised calls.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared-ui/rich_edit.h"
#include "translator/model/sentence_pairs.h"
#include "translator/model/text_search.h"
#include "translator/model/translation_window_state.h"
#include "translator/model/workspace_window.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QStackedWidget;
class QKeyEvent;
class QTimer;
class QWheelEvent;

namespace vrk {

class PercentSplitter;
class SearchDialog;
class TdmTrans;
class TfraTranslationWindow;
class TfrmSlownikZew;
class TransFileDialog;
class TfrmZamien;
class TfrmZnajdz;

// The steps that other parts of the translator plug into every translation
// window. An unset hook does nothing (and a question hook answers no).
struct TranslationWindowHooks {
  // The program's common file dialogs (null: none, and no file command works).
  std::function<TdmTrans*()> dialogs;
  // Shows one of them; true when a file was chosen. Unset: its own Execute.
  std::function<bool(TransFileDialog&)> runFileDialog;
  // Prepares the clipboard before a paste into the window.
  std::function<void(TfraTranslationWindow&)> normalizeClipboard;
  // The workspace open (false) and save (true) dialogs.
  std::function<std::optional<std::string>(bool save)> askWorkspaceFile;
  // The dictionary viewer, which looks the side dictionary's words up
  // (null: none).
  std::function<TfrmSlownikZew*()> dictionaryViewer;
  // Joins the single line breaks of the source pane (with its progress window).
  std::function<void(TfraTranslationWindow&)> joinLines;
  // The same before a run over start..end of the source pane; both come back
  // moved by the characters removed before them.
  std::function<void(TfraTranslationWindow&, int& start, int& end)> joinLinesInRange;
  // The spelling dialog over the source pane, for the pair.
  std::function<void(TfraTranslationWindow&)> spellCheck;
  // The sentence archive's entry dialog in new-sentence mode with the pair
  // and the two selections.
  std::function<void(TfraTranslationWindow&, const std::u16string& source, const std::u16string& translation)>
      addToArchive;
};

class TfraTranslationWindow final : public QWidget, public WorkspaceWindow {
  Q_OBJECT

 public:
  // `hooks` and `findDialogs` belong to the main window and outlive the frame.
  explicit TfraTranslationWindow(const TranslationWindowHooks* hooks = nullptr, QWidget* parent = nullptr);
  ~TfraTranslationWindow() override;

  // --- State ---------------------------------------------------------------------
  TTranslationWindowState& State() { return state_; }
  const TTranslationWindowState& State() const { return state_; }
  TPaneRecord& Pane(int pane) { return state_.Panes[pane == kTranslationPane ? 1 : 0]; }
  const TPaneRecord& Pane(int pane) const { return state_.Panes[pane == kTranslationPane ? 1 : 0]; }
  RichEdit* Editor(int pane) const { return pane == kTranslationPane ? redBottom : redTop; }
  RichEdit* ActiveEditor() const { return Editor(state_.ActivePane); }
  bool Translating() const { return state_.Translating; }

  // --- Operations of the main window (panes, state, captions) --------------------
  // Switches to a pair: languages, fonts, flags, texts and captions.
  void SetPair(int pair);
  // The three headers shown or hidden by the setting PaskiStanu.
  void ApplyBars();
  // The interface texts of the frame.
  void ApplyTexts();
  void UpdateCaptions();
  void SetActivePane(int pane);
  void SetTranslating(bool on);
  void SetPaused(bool paused);
  void FocusPane(int pane);
  // The given popup menu for both editors.
  void SetContextMenu(QMenu* menu);
  QMenu* ContextMenu() const { return contextMenu_; }
  TFont GetEditorFont() const;
  void SetEditorFont(const TFont& font);
  void ClearHints();
  int GuessDirection(int pane) const;
  int RecognizeSubjectDomain(int pane) const;
  bool IsHardWrapped() const;

  // --- Layout (translation_window_layout.cpp) -------------------------------------
  void SetHorizontalView(bool horizontal);
  void SetDictionaryPanePosition(int position);
  void SetDictionaryPaneActive(bool active);
  void SetWordTracking(bool on);
  void SetSentenceTracking(bool on);
  void SetSentenceView(bool on);
  void LoadLayout(const TPlikTymczasowyItem& item);
  void StoreLayout(TPlikTymczasowyItem& item) const;
  void StoreDefaults() const;
  void ApplyDefaults();

  // --- Documents (translation_window_documents.cpp) ------------------------------------
  // Both panes and records reset, the source named by the next new-document
  // name, captions redrawn, the source pane focused.
  void NewDocument();
  // Closes a pane (0, 1, or -1 for both), asking to save a modified one
  // unless silent: -1 when cancelled, else 0 or 1 (1: a question was
  // answered).
  int CloseDocument(int pane, bool silent);
  // Closes both panes (asking) and opens a document into the source pane:
  // through the open dialog, a named file, or the import dialog and a
  // converter. A failure leaves a new empty document. True when opened.
  bool OpenSource();
  bool OpenSourceFile(const std::string& fileName);
  bool ImportSource();
  // Closes the translation pane (asking) and opens a document into it.
  bool OpenTranslation();
  // Opens a file through the open dialog and appends it to the source pane.
  bool InsertFile();
  // Saves the active pane: under its own file (asking for a name when it has
  // none), or always asking.
  bool Save();
  bool SaveAs();
  // Exports the active pane through a converter.
  bool Export();
  bool CloseTranslation() { return CloseDocument(kTranslationPane, false) != -1; }
  int CloseAll(bool silent) { return CloseDocument(-1, silent); }
  // The auto-save timer's step: modified panes saved to their files, or to
  // their temporary copies.
  void AutoSave();
  // Before a paste: a leading marker of the program's own copies dropped,
  // and a Cyrillic text's missing font replaced.
  void NormalizeClipboard();
  // Pastes into the source pane (at its end when asked); the pasted text's
  // start and length.
  void PasteIntoSource(bool atEnd, int& start, int& length);
  // Opens a file into a pane (0, 1, or 2 for the hidden editor): `fileName`,
  // or the open (import) dialog's choice when empty. False when cancelled or
  // failed (the message is shown).
  bool OpenDocument(int pane, RichEdit& editor, int language, bool import, const std::string& fileName);
  // Saves an editor as a pane's document: through the export dialog and a
  // converter, through the save dialog (no name or `ask`), or under the name.
  bool SaveDocument(int pane, RichEdit& editor, bool exportFlag, bool ask, int kind, const std::string& fileName);
  // The temporary copy of a pane ("top" for the source, "bot" for the
  // translation, the pair's two language codes, this window's serial number
  // from the second window on, ".rtf") in the settings' temporary folder.
  std::string TemporaryPaneFile(bool top) const;
  // The window's serial number: 1 for the first window made, then 2, 3 ...
  int Serial() const { return serial_; }

  // --- Search and editing (translation_window_editing.cpp) -------------------------
  // Points both dialogs' callbacks at this window.
  void HookFindReplace(TfrmZnajdz* find, TfrmZamien* replace);
  void ShowFind();
  void ShowReplace();
  // A dialog's action: 0 find next, 1 replace, 2 replace all, 3 stop.
  void SearchAction(SearchDialog& dialog, int action);
  void ChangeCase(int style, bool cycle);
  void ConvertSelection(int textFormat);
  void SelectSentence();
  void ExtendBySentence();
  void AddToSentenceMemory();
  void AddToArchive();
  void SpellCheck();
  void Print(QPrinter& printer);
  void ResetSelectionFormat();
  void Copy();
  void Paste();

  // --- Alternatives popup (translation_window_alternatives.cpp) ---------------------
  // The context menu's submenu that takes a copy of the alternatives when the
  // translation pane has a selection, and the main window's encyclopedia
  // submenu.
  void SetAlternativeMenus(QMenu* alternativesSubmenu, QMenu* encyclopediaSubmenu);
  // The popup a right click on a pane shows: for the translation pane the
  // alternatives popup once it was built for the word there, else the
  // context menu.
  QMenu* EditorPopup(int pane) const;
  // A right press on the translation pane (viewport point): the popup is
  // built for the word there (the side pane filled too when it is active).
  void TranslationPaneRightPress(const QPoint& point);
  // A left press on the source pane empties the alternatives submenu.
  void SourcePaneLeftPress();
  void BuildAlternatives(const QPoint& point, bool fillSidePane);
  // Replaces the word of the translation pane's hover record by the item's
  // caption, in the case style of the word it replaces.
  void ChooseAlternative(QAction* item);
  // The same after adding the header and the item to the user dictionary:
  // as its first translation, or with the selected profiles' subjects.
  void TranslateAlwaysAs(QAction* item);
  void TranslateInProfileAs(QAction* item);
  // Replaces the number and its unit by the item's value and unit name.
  void ConvertUnitClick(QAction* item);
  void BuildEncyclopediaMenus();
  void RemoveSpellingItems();
  void AddSpellingItems();
  // The bold header's caption (the word's base form), empty when none.
  QString AlternativesHeader() const;

  // --- Reading aids (translation_window_reading.cpp) ---------------------------------
  // The mouse over the source pane: the hint with the word's translations.
  void SourceMouseMoved(const QPoint& point);
  // The mouse over the translation pane while the side pane is active: the
  // side pane shows the alternatives of the word there (unless frozen).
  void TranslationMouseMoved(const QPoint& point);
  // The side dictionary shows the entry of the word at the source pane's
  // caret (or of its selection when asked and not empty).
  void SideDictionaryFollowsCaret(bool useSelection);
  // Looks a word (engine text of the source language) up in the dictionary
  // viewer and, while the side pane is shown, shows the entry there unless
  // the word is the newest of the history (at most 20 words).
  void LookUpSideWord(std::string word);
  // The look-up edit changed: the word is looked up three ticks of the
  // 100 ms timer after the last change.
  void LookUpEditChanged();
  void LookUpTimerTick();
  // A click on the translation pane freezes the side pane on the word under
  // the mouse, or unfreezes it.
  void ToggleFreeze();
  // A click on the frozen side pane's line replaces the translated word.
  void SidePaneClicked();
  void SidePaneMouseMoved(const QPoint& point);
  // The side pane's selection (or its whole entry) to the clipboard as the
  // viewer copies an entry: without its auxiliary-text ranges.
  void CopySidePane();
  // The sentence or word of the other pane that corresponds to the focused
  // pane's caret is selected in both; true when something was highlighted.
  bool HighlightSentence();
  bool HighlightWord();
  // A left press (or double click) anywhere in the program, from the main
  // window's mouse filter.
  void MousePressed(QObject* target, bool doubleClick);
  // The sentence-pairs view's panes filled from the two maps, then padded by
  // their visual lines.
  void FillSentencePanes();
  void AlignSentencePanes();
  // Side look-ups that rendered an entry into the side pane.
  int SideLookUpCount() const { return sideLookUps_; }

  // --- WorkspaceWindow ---------------------------------------------------------------
  TObszarRoboczy Workspace() override;
  int Pair() const override { return state_.Pair; }
  bool OffersPair(int pair) const override;
  void SwitchToPair(int pair) override { SetPair(pair); }
  void MarkPanesUnmodified() override;
  void RedrawPaneCaptions() override { UpdateCaptions(); }
  bool CloseDocuments() override { return CloseDocument(-1, false) != -1; }
  std::optional<std::string> AskWorkspaceToOpen() override;
  std::optional<std::string> AskWorkspaceToSave() override;
  void ShowMessage(int textNumber) override;
  void GetLayout(TPlikTymczasowyItem& item) const override { StoreLayout(item); }
  void ApplyLayout(const TPlikTymczasowyItem& item) override { LoadLayout(item); }

  // --- Controls ----------------------------------------------------------------------
  RichEdit* redTop = nullptr;
  RichEdit* redBottom = nullptr;
  RichEdit* redUkryty = nullptr;
  QWidget* pnlTop = nullptr;
  QWidget* pnlBottom = nullptr;
  QWidget* pnlTopHeader = nullptr;
  QWidget* pnlBottomHeader = nullptr;
  QLabel* imgTop = nullptr;
  QLabel* imgBottom = nullptr;
  QLabel* lblTop = nullptr;
  QLabel* lblBottom = nullptr;
  PercentSplitter* splPanes = nullptr;
  PercentSplitter* splSlownik = nullptr;
  PercentSplitter* splZdania = nullptr;
  QStackedWidget* pnlMain = nullptr;
  QWidget* pnlTransSlownik = nullptr;
  QWidget* pnlTransSlownikHeader = nullptr;
  QLabel* lblTransSlownik = nullptr;
  QLineEdit* edtSlownik = nullptr;
  RichEdit* redTransSlownik = nullptr;
  QWidget* pnlZdania = nullptr;
  QLabel* lblZdaniaLeft = nullptr;
  QLabel* lblZdaniaRight = nullptr;
  RichEdit* redZdaniaLeft = nullptr;
  RichEdit* redZdaniaRight = nullptr;
  QPushButton* btnZdaniaZamknij = nullptr;
  QTimer* tmrSlownik = nullptr;
  QMenu* pmnZnaczenia = nullptr;
  QAction* pmiPrzerwa = nullptr;
  QMenu* pmiTlumaczZawsze = nullptr;
  QMenu* pmiTlumaczProfil = nullptr;
  QAction* pmiKonwersjaBreak = nullptr;
  QMenu* pmiKonwersja = nullptr;
  QMenu* pmiWiki = nullptr;

 signals:
  void activePaneChanged(vrk::TfraTranslationWindow* window);
  void stateChanged(vrk::TfraTranslationWindow* window);
  // The caption of the tab the frame sits on.
  void tabCaptionChanged(vrk::TfraTranslationWindow* window, const QString& caption);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  class GuardedPane;

  void BuildPanes();
  void BuildSidePanes();
  void ResetEditor(int pane);
  void ResetHiddenEditor();
  TdmTrans* Dialogs() const;
  bool RunDialog(TransFileDialog& dialog);
  // Shows a text in the question dialog with an OK button.
  void ShowText(const std::u16string& text);
  void PaneChanged(int pane, int position, int removed, int added);
  void UpdateSelectionState();
  // The layout values applied to the splitters (translation_window_layout.cpp).
  void ApplyLayoutNow();
  void PlaceDictionaryPane();
  // The alternatives popup (translation_window_alternatives.cpp).
  void BuildAlternativesPopup();
  bool HasBuiltAlternatives() const;
  void CopyAlternativesInto(QMenu& submenu);
  void ClearAlternativesSubmenu();
  void StoreAlternative(QAction* item, bool first);
  void ReplaceTranslatedRange(int start, int length, const std::u16string& text);
  void PrepareUnitConversion(const TSledzZdanie& sentence, const TSledzSlowo& word);

  // The reading aids (translation_window_reading.cpp).
  TfrmSlownikZew* Viewer() const;
  bool SideDictionaryWanted() const;
  void SelectSourceWordOf(int position);
  // PageUp and PageDown of a sentence pane go to the other one too; true
  // when the key is swallowed.
  bool SentencePaneKey(RichEdit* pane, QKeyEvent* key);

  // The number and unit a conversion replaces (translation pane positions).
  struct UnitConversionState {
    bool Ok = false;
    int NumberStart = 0, NumberLength = 0, UnitStart = 0, UnitLength = 0;
  };

  const TranslationWindowHooks* hooks_;
  TTranslationWindowState state_;
  TextSearch search_;
  QPointer<TfrmZnajdz> find_;
  QPointer<TfrmZamien> replace_;
  QMenu* contextMenu_ = nullptr;
  QPointer<QMenu> alternativesSubmenu_;
  QPointer<QMenu> encyclopediaSubmenu_;
  QMenu* translationPopup_ = nullptr;
  std::vector<QPointer<QMenu>> submenuCopies_;  // made in the alternatives submenu
  UnitConversionState conversion_;
  std::vector<std::string> sidePaneRanges_;  // the auxiliary-text ranges of the side pane's entry
  int sideLookUps_ = 0;
  QString sideLine_;  // the frozen side pane's line under the mouse
  int sideLineStart_ = -1;
  int sideLineLength_ = 0;
  std::vector<SentencePair> sentencePairs_;
  bool echoingPage_ = false;
  std::unique_ptr<GuardedPane> sourcePane_;
  std::unique_ptr<GuardedPane> translationPane_;
  int serial_ = 0;
};

}  // namespace vrk
