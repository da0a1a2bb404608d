// TfrmMain's commands: those passed to the active translation window, the
// toggles, the working mode, the input text formats, the fonts, the format
// bar, the options menu, help, sending the translation, and the table of
// command handlers through which the other parts of the program give their
// actions a command.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <charconv>

#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/context_help.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_fonts.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/system_helpers.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/trans_data_module.h"
#include "shared-ui/translation_options_dialog.h"
#include "translator/main_images.h"
#include "translator/main_window.h"
#include "translator/model/main_window_rules.h"
#include "translator/model/workspace_window.h"

namespace vrk {

namespace {

// The actions that a running translation disables.
constexpr const char* kDisabledWhileRunning[] = {
    "mniNarzedziaSprawdzPisownie", "actTlumaczOdKursora", "actTlumaczDoKursora", "actTlumaczZaznaczenie",
    "actTlumaczPoZdaniu", "actTlumaczPoAkapicie", "actTlumaczBiezaceZdanie", "mniTlumaczSchowekDolacz",
    "mniTlumaczSchowekNowy", "actNowy", "actOtworz", "actZapisz", "actZapiszJako", "actDolaczPlik", "actImport",
    "actEksport", "actTlumaczPlikHTML", "actDrukuj", "mniPlik1", "mniPlik2", "mniPlik3", "mniPlik4", "actSzukaj",
    "actZamien", "mniEdycjaUsunPrzeklad", "actCzcionka", "actWordEksport", "mniNarzedziaUsunZnaki", "actZdania",
};

}  // namespace

// --- The command table --------------------------------------------------------------------

void TfrmMain::SetCommandHandler(std::string_view action, std::function<void()> handler) {
  // An empty function removes the entry instead of being stored, because UpdateWindowActions
  // enables an action by the mere presence of its name here. A stored empty std::function would
  // leave the action enabled and throw when it was run.
  if (handler)
    handlers_.insert_or_assign(std::string(action), std::move(handler));
  else
    handlers_.erase(std::string(action));
  // The full refresh also applies the rules of a running translation again, so a command given
  // during a run does not enable an action that the run keeps disabled.
  UpdateWindowActions();
}

bool TfrmMain::HasCommandHandler(std::string_view action) const { return handlers_.find(action) != handlers_.end(); }

// Runs by name without asking whether the action is enabled: the hot key and the clipboard import
// come in here directly, past the menus. A name without a handler is ignored, and then the idle
// step is not armed either.
void TfrmMain::RunCommand(std::string_view action) {
  auto found = handlers_.find(action);
  if (found == handlers_.end()) return;
  const std::function<void()> handler = found->second;  // the command may replace its handler
  handler();
  ArmIdle();
}

// Works in passes in which a later one overrules an earlier one: handler presence first, then the
// hooks and the options dialog, then the running state. Keep that order; a pass that enables
// actions after the running pass would open them during a run.
void TfrmMain::UpdateWindowActions() {
  // This resets every action, including states set elsewhere from the selection, such as those at
  // the end of UpdateFormatBar; these hold again only once that method has run.
  for (const auto& [name, action] : actions_) action->setEnabled(HasCommandHandler(name));
  // These two have a handler from ConnectWindowCommands even when nobody supplied the step behind
  // it, so the hook itself decides here.
  Action("mniNarzedziaSprawdzPisownie")->setEnabled(static_cast<bool>(hooks_.spellCheck));
  Action("mniNarzedziaUsunZnaki")->setEnabled(static_cast<bool>(hooks_.joinLines));
  const bool options = OptionsAvailable();
  // The items' handlers lead to ShowOptions, which returns at once without a dialog, so handler
  // presence alone would leave dead items enabled. The grammar items must be visible as well.
  for (const OptionsMenuItem& item : OptionsMenuItems()) Action(item.Item)->setEnabled(options);
  for (const GrammarMenuItem& item : GrammarMenuItems())
    Action(item.Item)->setEnabled(options && Action(item.Item)->isVisible());
  btnOpcje->setEnabled(options);
  // This pass only disables, so the method has to be called again after a run to give the actions
  // back. actTlumacz is not in the list and keeps its state during a run.
  if (running_)
    for (const char* name : kDisabledWhileRunning)
      if (QAction* action = Action(name)) action->setEnabled(false);
  // The check marks are copied from the active window's state, never the other way round. Without
  // an active window they stay as they were.
  if (activeWindow_) {
    const TTranslationWindowLayout& layout = activeWindow_->State().Layout;
    Action("actSledzZdania")->setChecked(layout.SentenceTracking);
    Action("actSledzSlowa")->setChecked(layout.WordTracking);
    Action("actZdania")->setChecked(activeWindow_->State().SentenceView);
    // Position 1 or 2 picks its own item, and any other value falls to the third. Only the chosen
    // item is set; nothing here clears the other two.
    const int position = layout.DictionaryPanePosition;
    Action(position == 1   ? "mniNarzedziaSlownikWOknieZLewej"
           : position == 2 ? "mniNarzedziaSlownikWOknieZPrawej"
                           : "mniNarzedziaSlownikWOknieBrak")
        ->setChecked(true);
  }
  // These calls come after the general pass on purpose: it has just set the same actions by
  // handler presence alone, and what the calls decide must have the last word.
  UpdateRecentFiles();
  ApplyToggleCaptions();
  UpdateSpeechActions();
}

void TfrmMain::ConnectCommands() {
  // The action is tied to its name, not to a handler. RunCommand looks the handler up at each
  // trigger, so one replaced later through SetCommandHandler takes effect without a new
  // connection. The actions must exist before this loop runs.
  for (const auto& [name, action] : actions_)
    connect(action, &QAction::triggered, this, [this, command = name] { RunCommand(command); });

  // Writes straight into the table, which saves a refresh of all actions for each entry; the
  // single UpdateWindowActions at the end of the method makes up for it. A name entered twice
  // keeps the later handler.
  auto own = [this](const char* name, std::function<void()> handler) { handlers_[name] = std::move(handler); };
  own("actNowy", [this] { NewTab(); });
  // The defaults are stored first, while the window still exists. Closing the last tab opens a
  // fresh one, so the command does not leave the window without a tab. After a cancelled close the
  // count is not zero and the same tab is simply activated again.
  own("actZamknijZakladke", [this] {
    if (activeWindow_) activeWindow_->StoreDefaults();
    CloseTab(false, false);
    if (TabCount() == 0) NewTab();
    ActivateCurrentTab();
  });
  own("actZamknijWszystkieZakladki", [this] {
    if (activeWindow_) activeWindow_->StoreDefaults();
    // CloseTab takes no index and works on the active tab, so the first tab is brought to the
    // front each time and the next one activated after each close. A negative result means
    // cancelled and ends the loop: with five tabs and a cancel at the third, two are gone and
    // three stay.
    while (TabCount() > 0) {
      pgcTrans->setCurrentIndex(0);
      if (CloseTab(false, false) < 0) break;
      ActivateCurrentTab();
    }
    if (TabCount() == 0) NewTab();
    ActivateCurrentTab();
  });
  own("mniPlikZakoncz", [this] { close(); });
  own("actWyslijTlumaczenie", [this] { SendTranslation(); });
  own("actWorkplaceOpen", [this] {
    if (!activeWindow_) return;
    busy_ = true;
    OpenWorkspace(*activeWindow_);
    busy_ = false;
    ActivateCurrentTab();
  });
  own("actWorkplaceSave", [this] {
    if (!activeWindow_) return;
    busy_ = true;
    SaveWorkspace(*activeWindow_);
    busy_ = false;
  });
  // The temporary string lives until the end of the call, which is long enough because the table
  // makes its own key from the name.
  for (const MainToggle& toggle : MainToggles())
    own(std::string(toggle.Item).c_str(), [this, item = toggle.Item] { Toggle(item); });
  own("actCzcionka", [this] { ChooseFont(0); });
  own("actCzcionkaEdycji", [this] { ChooseFont(1); });
  own("actCzcionkaInterfejsu", [this] { ChooseFont(2); });
  for (const FormatAction& format : InputFormatActions())
    own(std::string(format.Action).c_str(), [this, value = format.Format] { SetInputTextFormat(value); });
  own("mniOpcjeZapiszPref", [this] {
    // The bounds go into the settings before these are saved; in the other order the registry
    // would get the earlier bounds.
    StoreWindowBounds();
    Settings().SaveToRegistry();
  });
  own("actPomoc", [this] { ShowHelp(Settings().HelpFileName, helpContext_, false); });
  own("actSprawdzAktualizacje", [] { Settings().RunUpdater(true); });
  own("actSlownik", [this] { OpenDictionaryViewer(); });
  own("mniTlumaczSchowekDolacz", [this] { TlumaczSchowek(1); });
  own("mniTlumaczSchowekNowy", [this] { TlumaczSchowek(2); });
  // An empty lambda still counts as a command, so the action stays enabled, though triggering it
  // only arms the idle step. Removing this line would disable it.
  own("mniAutokorektaWOknie", [] {});
  for (const OptionsMenuItem& item : OptionsMenuItems())
    own(std::string(item.Item).c_str(), [this, page = item.Page] { ShowOptions(page); });
  for (const GrammarMenuItem& item : GrammarMenuItems())
    own(std::string(item.Item).c_str(), [this, page = item.Page] { ShowOptions(page); });
  ConnectWindowCommands();
  ConnectFileCommands();
  ConnectFormatBar();

  connect(btnTrybPracy, &QToolButton::clicked, this, [this] { WorkingModeButtonClicked(); });
  connect(btnOpcje, &QToolButton::clicked, this, [this] { ShowOptions(0); });
  // The activated signal comes only from a choice by the user, so filling or setting the box in
  // code does not change the pair. The pair is the item's data, not its index. The focus returns
  // to the source pane even when ChangePair refuses, since its result is not looked at.
  connect(cmbLanguagePair, &QComboBox::activated, this, [this](int index) {
    ChangePair(cmbLanguagePair->itemData(index).toInt());
    if (activeWindow_) activeWindow_->FocusPane(kSourcePane);
  });
  hooks_.dictionaryViewer = [this] { return Viewer(); };
  // The translation windows' workspace dialogs are the dialogs module's.
  hooks_.askWorkspaceFile = [this](bool save) -> std::optional<std::string> {
    // A missing dialogs module gives the same answer as a cancelled dialog, so the caller has one
    // case to handle.
    auto* module = findWindow_ ? qobject_cast<TdmTrans*>(findWindow_("TdmTrans")) : nullptr;
    if (!module) return std::nullopt;
    TransFileDialog& dialog = save ? module->dlgWorkplaceSave : module->dlgWorkplaceOpen;
    busy_ = true;
    const bool chosen = dialog.Execute(this);
    busy_ = false;
    if (!chosen) return std::nullopt;
    return dialog.FileName.toStdString();
  };
  // This has to come last, as the handlers above were entered without a refresh.
  UpdateWindowActions();
}

void TfrmMain::ConnectWindowCommands() {
  auto window = [this](const char* name, std::function<void(TfraTranslationWindow&)> command) {
    // The active window is read when the command runs, not when it is connected, so one handler
    // serves whichever tab is in front. With no active window the command does nothing.
    handlers_[name] = [this, command = std::move(command)] {
      if (activeWindow_) command(*activeWindow_);
    };
  };
  window("actSzukaj", [](TfraTranslationWindow& w) { w.ShowFind(); });
  window("actZamien", [](TfraTranslationWindow& w) { w.ShowReplace(); });
  window("actZaznaczZdanie", [](TfraTranslationWindow& w) { w.SelectSentence(); });
  window("actRozszerzZaznaczenie", [](TfraTranslationWindow& w) { w.ExtendBySentence(); });
  for (const CaseCommand& command : CaseCommands())
    window(std::string(command.Action).c_str(),
           [style = command.Style, cycle = command.Cycle](TfraTranslationWindow& w) { w.ChangeCase(style, cycle); });
  for (const FormatAction& format : ConvertFormatActions())
    window(std::string(format.Action).c_str(),
           [value = format.Format](TfraTranslationWindow& w) { w.ConvertSelection(value); });
  window("mniEdycjaUsunPrzeklad", [](TfraTranslationWindow& w) { w.CloseDocument(kTranslationPane, false); });
  window("mniFormatUstawieniaStand", [](TfraTranslationWindow& w) { w.ResetSelectionFormat(); });
  window("mniNarzedziaSprawdzPisownie", [](TfraTranslationWindow& w) { w.SpellCheck(); });
  window("actDodajZdanieDoArchiwum", [](TfraTranslationWindow& w) { w.AddToSentenceMemory(); });
  window("mniNarzedziaUsunZnaki", [this](TfraTranslationWindow& w) {
    // The hook is tested again before the question, because RunCommand does not look at the
    // enabled state and the hook may have been taken away since the last refresh. An answer other
    // than yes leaves the text as it is.
    if (!hooks_.joinLines) return;
    const std::u16string question = GetInterfaceTextW(Settings().JezykInterfejsu, 109, false);
    if (AskQuestion(DialogOwner::MainForm, question, false, false, kAlignCentre, kQuestionYesNo) == kModalYes)
      hooks_.joinLines(w);
  });
  window("actZdania", [this](TfraTranslationWindow& w) {
    // The view stays as it is while the window translates. The refresh runs even then, because a
    // click on a checkable action has already flipped its mark, and the refresh puts it back to
    // the window's real state.
    if (!w.Translating()) w.SetSentenceView(!w.State().SentenceView);
    UpdateWindowActions();
  });
  window("actSledzZdania", [this](TfraTranslationWindow& w) {
    w.SetSentenceTracking(!w.State().Layout.SentenceTracking);
    UpdateWindowActions();
  });
  window("actSledzSlowa", [this](TfraTranslationWindow& w) {
    w.SetWordTracking(!w.State().Layout.WordTracking);
    UpdateWindowActions();
  });
  window("actWidok", [this](TfraTranslationWindow& w) {
    w.SetHorizontalView(!w.State().Layout.HorizontalView);
    ApplyToggleCaptions();
  });
  // The index in this array is the pane position itself, 0 to 2, and must agree with the mapping
  // in UpdateWindowActions: the entry at index 2 sets position 2, for which that method checks the
  // same item.
  const char* positions[] = {"mniNarzedziaSlownikWOknieBrak", "mniNarzedziaSlownikWOknieZLewej",
                             "mniNarzedziaSlownikWOknieZPrawej"};
  for (int position = 0; position < 3; ++position)
    window(positions[position], [position](TfraTranslationWindow& w) { w.SetDictionaryPanePosition(position); });

  // Editing in whichever edit has the focus.
  auto focused = [this](const char* name, std::function<void(QWidget*)> command) {
    // The commands below take lineEdit(w) without a test once textEdit(w) is null. They rely on
    // FocusedEditor returning a QTextEdit, a QLineEdit or null, and null is stopped here.
    handlers_[name] = [this, command = std::move(command)] {
      if (QWidget* edit = FocusedEditor()) command(edit);
    };
  };
  auto textEdit = [](QWidget* w) { return qobject_cast<QTextEdit*>(w); };
  auto lineEdit = [](QWidget* w) { return qobject_cast<QLineEdit*>(w); };
  focused("actCofnij", [=](QWidget* w) { textEdit(w) ? textEdit(w)->undo() : lineEdit(w)->undo(); });
  focused("actWytnij", [=](QWidget* w) { textEdit(w) ? textEdit(w)->cut() : lineEdit(w)->cut(); });
  // The two kinds differ when nothing is selected: a text edit stays unchanged, while del() on a
  // line edit removes the character to the right of the cursor.
  focused("actWyczysc", [=](QWidget* w) {
    if (textEdit(w))
      textEdit(w)->textCursor().removeSelectedText();
    else
      lineEdit(w)->del();
  });
  focused("actZaznaczWszystko", [=](QWidget* w) { textEdit(w) ? textEdit(w)->selectAll() : lineEdit(w)->selectAll(); });
  for (const char* name : {"actKopiuj", "actKopiuj2"})
    focused(name, [=, this](QWidget* w) {
      // Inside the active translation window its own Copy does the work. An edit elsewhere, such
      // as a search field in another window, copies by itself.
      if (activeWindow_ && activeWindow_->isAncestorOf(w))
        activeWindow_->Copy();
      else
        textEdit(w) ? textEdit(w)->copy() : lineEdit(w)->copy();
    });
  for (const char* name : {"actWklej", "actWklej2"})
    focused(name, [=, this](QWidget* w) {
      // The clipboard is normalized before the paste, which reads it. This happens whenever there
      // is an active translation window, even if the focused edit lies outside it.
      if (activeWindow_ && hooks_.normalizeClipboard) hooks_.normalizeClipboard(*activeWindow_);
      if (textEdit(w)) {
        textEdit(w)->paste();
        return;
      }
      // The viewer's search edit takes the clipboard's text without blanks
      // around it.
      if (w->objectName() == QLatin1String("edtSzukajZew")) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        // This rewrites the clipboard itself as plain text, so other programs get the trimmed text
        // too and other formats in it are lost. It also raises the change signal that
        // ClipboardChanged hears while the import is on.
        clipboard->setText(QString::fromStdU16String(WideTrimSpaces(clipboard->text().toStdU16String())));
      }
      lineEdit(w)->paste();
    });
}

// The focused edit goes first, in whatever window it is. When the focus is on something else or
// nowhere, the active window's pane is used, so a command started from a button that took the
// focus still reaches the text.
QWidget* TfrmMain::FocusedEditor() const {
  QWidget* focus = QApplication::focusWidget();
  if (qobject_cast<QTextEdit*>(focus) || qobject_cast<QLineEdit*>(focus)) return focus;
  return activeWindow_ ? activeWindow_->ActiveEditor() : nullptr;
}

// --- Working mode, input format, options --------------------------------------------------

void TfrmMain::WorkingModeButtonClicked() { Settings().SetWorkingMode(ToggledWorkingMode(Settings().TrybPracy)); }

void TfrmMain::ChooseWorkingMode(int index) {
  TTransUstawienia& settings = Settings();
  // The index is a place in the settings' list, not the mode number, which is read from the entry.
  // With three modes, 0 to 2 are accepted and the rest is ignored.
  if (index < 0 || index >= static_cast<int>(settings.WorkingModes.size())) return;
  settings.SetWorkingMode(settings.WorkingModes[static_cast<std::size_t>(index)].Mode);
  WorkingModeChanged();
}

void TfrmMain::SetInputTextFormat(int format) {
  // All marks are cleared first and the one whose data equals the format is set afterwards, so a
  // format that no action carries leaves none checked.
  for (QAction* action : inputFormats_->actions()) action->setChecked(false);
  Settings().SetInputTextFormat(static_cast<std::uint8_t>(format));
  for (QAction* action : inputFormats_->actions())
    if (action->data().toInt() == format) action->setChecked(true);
  btnFormatTekstu->setIcon(MainImage(TextFormatImage(format)));
}

void TfrmMain::SetOptionsDialog(std::function<int(int page)> show) {
  optionsDialog_ = std::move(show);
  // Whether the options items are enabled depends on this function. Passing an empty one withdraws
  // it, and the items then depend on whether the program's own dialog is found.
  UpdateWindowActions();
}

TfrmOpcjeTrans* TfrmMain::OptionsDialog() const {
  return findWindow_ ? qobject_cast<TfrmOpcjeTrans*>(findWindow_("TfrmOpcjeTrans")) : nullptr;
}

bool TfrmMain::OptionsAvailable() const { return optionsDialog_ || OptionsDialog(); }

// Page 0 means the page remembered from the last call with a real number: after page 5, page 0
// opens 5 again, and before such a call it opens page 1. The language stays -1 unless a dialog was
// accepted.
void TfrmMain::ShowOptions(int page) {
  if (!OptionsAvailable()) return;
  if (activeWindow_) activeWindow_->ClearHints();
  // The options button opens the page shown last.
  if (page > 0) lastOptionsPage_ = page;
  busy_ = true;
  int language = -1;
  // A dialog given through SetOptionsDialog takes precedence over the program's own one.
  if (optionsDialog_) {
    language = optionsDialog_(lastOptionsPage_);
  } else if (TfrmOpcjeTrans* dialog = OptionsDialog()) {
    if (dialog->ShowPage(lastOptionsPage_)) language = dialog->ChosenInterfaceLanguage();
  }
  busy_ = false;
  // Zero is a valid language, so only negative values mean no choice. The change is made after
  // busy_ has been cleared.
  if (language >= 0) Settings().SetInterfaceLanguage(language);
}

// --- Fonts and the format bar -------------------------------------------------------------

void TfrmMain::ChooseFont(int which) {
  TTransUstawienia& settings = Settings();
  if (which == 0 && !activeWindow_) return;
  // A font name is converted by a language: the active pane's for the pane font, the interface
  // language for the two fonts kept in the settings.
  const int language = which == 0 ? activeWindow_->State().ActiveLanguage : settings.JezykInterfejsu;
  const TFont current = which == 0   ? activeWindow_->GetEditorFont()
                        : which == 1 ? settings.CzcionkaEdycji
                                     : settings.CzcionkaInterfejsu;
  QFontDialog::FontDialogOptions options;
  if (which != 0) options |= QFontDialog::ScalableFonts;
  // The dialog runs its own event loop, so a clipboard change can arrive while it is open; with
  // busy_ set, ClipboardChanged returns without pasting.
  busy_ = true;
  bool chosen = false;
  const QFont font = QFontDialog::getFont(&chosen, ToQFont(current, language), this, QString(), options);
  busy_ = false;
  if (!chosen) return;
  const TFont picked = FromQFont(font, language, current);
  if (which == 0) {
    activeWindow_->SetEditorFont(picked);
  } else if (which == 1) {
    settings.CzcionkaEdycji = picked;
  } else {
    settings.CzcionkaInterfejsu = picked;
    // The interface font is followed by applying the interface language again; the edit font is
    // only stored, and the pane font goes to the window without touching the settings.
    settings.ApplyInterfaceLanguage();
  }
}

void TfrmMain::ConnectFormatBar() {
  connect(cmbCzcionka, &QComboBox::activated, this, [this] { FormatBarChanged(0); });
  connect(cmbCzcionkaRozmiar, &QComboBox::activated, this, [this] { FormatBarChanged(1); });
  for (QAction* action : tbrFormat->actions()) {
    // Actions on the bar without a tag are skipped. An invalid tag would read as 0, which is the
    // number of the font name box.
    const QVariant tag = action->property("tag");
    if (tag.isValid()) connect(action, &QAction::triggered, this, [this, t = tag.toInt()] { FormatBarChanged(t); });
  }
}

void TfrmMain::FormatBarChanged(int tag) {
  // The flag keeps values that UpdateFormatBar puts into the controls from being written back to
  // the text. A run blocks formatting only while it is not paused.
  if (updatingFormatBar_ || !activeWindow_ || activeWindow_->State().RunningUnpaused()) return;
  TfraTranslationWindow& window = *activeWindow_;
  const bool sentences = window.State().SentenceView;
  // In the sentence view the left pane serves as the model and the right one receives the same
  // change in the loop at the end.
  RichEdit* pane = sentences ? window.redZdaniaLeft : window.ActiveEditor();
  const int language = pane->Tag();
  TFont attributes = pane->SelectionAttributes();
  ParagraphAttributes paragraph = pane->SelectionParagraph();
  auto button = [this](int wanted) -> QAction* {
    // The validity test is needed for the same reason as in ConnectFormatBar: a missing tag
    // converts to 0.
    for (QAction* action : tbrFormat->actions())
      if (action->property("tag").toInt() == wanted && action->property("tag").isValid()) return action;
    return nullptr;
  };
  auto style = [&](int bit) {
    // The action has already flipped its mark when it triggers, so isChecked is the state wanted
    // now. Only the one bit changes: switching bold on in italic text leaves it italic.
    attributes.Style = button(tag)->isChecked() ? (attributes.Style | bit) : (attributes.Style & ~bit);
  };
  bool characters = true;
  switch (tag) {
    case 0: attributes.Name = WideToAnsiText(cmbCzcionka->currentText().toStdU16String(), language); break;
    case 1: {
      const std::string text = cmbCzcionkaRozmiar->currentText().trimmed().toStdString();
      int size = 0;
      // The whole text must be a positive whole number. "12" gives 12, while "12pt" and "10.5"
      // stop before the end and are refused, as are an empty text and 0. The return leaves the
      // selection untouched.
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
      // A size that is no number is ignored.
      if (error != std::errc() || end != text.data() + text.size() || size <= 0) return;
      attributes.Size = size;
      break;
    }
    case 2: style(kFontBold); break;
    case 3: style(kFontItalic); break;
    case 4: style(kFontUnderline); break;
    default: characters = false; break;
  }
  // Indents move the paragraph by 20 pixels (15 twips a pixel), never left
  // of the margin.
  constexpr int kIndentStep = 20 * 15;
  switch (tag) {
    case 5: paragraph.Alignment = ParagraphAlignment::Left; break;
    case 6: paragraph.Alignment = ParagraphAlignment::Center; break;
    case 7: paragraph.Alignment = ParagraphAlignment::Right; break;
    case 8: paragraph.Bullet = button(8)->isChecked(); break;
    // The step is 300 twips, so an indent of 450 becomes 150, and one of 200 becomes 0 rather than
    // -100.
    case 9: paragraph.LeftIndent = std::max(0, paragraph.LeftIndent - kIndentStep); break;
    case 10: paragraph.LeftIndent += kIndentStep; break;
    default: break;
  }
  for (RichEdit* target : {pane, sentences ? window.redZdaniaRight : nullptr}) {
    if (!target) continue;
    // Only one half is written: tags 0 to 4 change characters, the others the paragraph. An
    // alignment change over mixed fonts therefore does not even them out.
    if (characters) {
      TFont own = target->SelectionAttributes();
      // The font is merged into the pane's own attributes with that pane's language, and only
      // name, size and style are handed over. All three come from the model pane, whichever of
      // them was changed.
      ApplyFont(own, attributes, target->Tag(), kFontName | kFontSize | kFontStyle);
      target->SetSelectionAttributes(own);
    } else {
      target->SetSelectionParagraph(paragraph);
    }
  }
}

void TfrmMain::UpdateFormatBar() {
  if (!activeWindow_) return;
  updatingFormatBar_ = true;
  RichEdit* pane = activeWindow_->ActiveEditor();
  const TFont attributes = pane->SelectionAttributes();
  const ParagraphAttributes paragraph = pane->SelectionParagraph();
  // The name is decoded with the pane's language, the reverse of the conversion in
  // FormatBarChanged.
  cmbCzcionka->setCurrentText(QString::fromStdU16String(AnsiToWideText(attributes.Name, pane->Tag(), false)));
  cmbCzcionkaRozmiar->setCurrentText(QString::number(attributes.Size));
  for (QAction* action : tbrFormat->actions()) {
    if (!action->property("tag").isValid()) continue;
    // The two indent buttons, 9 and 10, have no state to show and fall to the default.
    switch (action->property("tag").toInt()) {
      case 2: action->setChecked((attributes.Style & kFontBold) != 0); break;
      case 3: action->setChecked((attributes.Style & kFontItalic) != 0); break;
      case 4: action->setChecked((attributes.Style & kFontUnderline) != 0); break;
      case 5: action->setChecked(paragraph.Alignment == ParagraphAlignment::Left); break;
      case 6: action->setChecked(paragraph.Alignment == ParagraphAlignment::Center); break;
      case 7: action->setChecked(paragraph.Alignment == ParagraphAlignment::Right); break;
      case 8: action->setChecked(paragraph.Bullet); break;
      default: break;
    }
  }
  updatingFormatBar_ = false;
  // What the window reports about its selection.
  const TTranslationWindowState& state = activeWindow_->State();
  // The handler is asked first so that an action without a command is not enabled by a mere
  // selection. This narrows what UpdateWindowActions set, so a later refresh there needs this step
  // again.
  if (HasCommandHandler("actTlumaczZaznaczenie")) Action("actTlumaczZaznaczenie")->setEnabled(state.CanCopy && !running_);
  if (HasCommandHandler("actTlumaczBiezaceZdanie"))
    Action("actTlumaczBiezaceZdanie")->setEnabled(state.SourceIsActive && !running_);
  Action("actPonowniePrzetlumacz")->setVisible(state.CanGoToNext);
}

// --- Help, mail --------------------------------------------------------------------

void TfrmMain::SendTranslation() {
  if (!activeWindow_) return;
  // The text sent is the plain text of redBottom. A box appears only when composing fails; success
  // shows nothing.
  if (!ComposeMail(activeWindow_->redBottom->PlainTextForSave()))
    AskQuestion(DialogOwner::MainForm, GetInterfaceTextW(Settings().JezykInterfejsu, 135, false), false, false,
                kAlignCentre, kQuestionOk);
}

}  // namespace vrk
