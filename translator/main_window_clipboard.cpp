// TfrmMain's ways in for text from outside: the global hot key (the
// selection of the program in front looked up or translated), the
// dictionary look-up of a text shared by the hot key and the dictionary
// command, the translation of the clipboard, and the automatic import of
// every new clipboard content. Dropped files are in
// main_window_documents.cpp.
//
// The automatic import watches the clipboard's changes while it is on (the
// clipboard-viewer chain of the system it stands in for): a change pastes
// into the active source pane, unless the program is the active one, a run
// goes or the window is busy with a file command or a modal dialog; then the
// change is only let pass.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/editor_services.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/system_helpers.h"
#include "shared-ui/desktop_adapters.h"
#include "shared-ui/translation_options_dialog.h"
#include "translator/dictionary_viewer_window.h"
#include "translator/main_window.h"
#include "translator/viewer_options_dialog.h"
#include "translator/viewer_core/phrase_lookup.h"
#include "translator/viewer_core/viewer_model.h"

namespace vrk {

namespace {

constexpr int kTextClipboardEmpty = 136;  // "The clipboard is empty!"

}  // namespace

TfrmSlownikZew* TfrmMain::Viewer() const {
  return findWindow_ ? qobject_cast<TfrmSlownikZew*>(findWindow_("TfrmSlownikZew")) : nullptr;
}

// --- The hot key ------------------------------------------------------------------------------------

bool TfrmMain::HotKeyEditTakes() const {
  if (!QApplication::activeWindow()) return false;
  if (TfrmOpcjeTrans* options = OptionsDialog(); options && options->ShowHotKey()) return true;
  if (auto* viewerOptions = findWindow_ ? qobject_cast<TfrmOpcjeLexIv*>(findWindow_("TfrmOpcjeLexIv")) : nullptr) {
    auto* edit = viewerOptions->findChild<QLineEdit*>(QStringLiteral("edtHotKey"));
    if (viewerOptions->isVisible() && edit && edit->hasFocus()) {
      viewerOptions->ShowHotKey();
      return true;
    }
  }
  return false;
}

void TfrmMain::HotKeyPressed(int id) {
  // While a hot-key edit has the focus the key is shown there, and nothing
  // else happens.
  if (HotKeyEditTakes()) return;
  emit hotKeyPressed(id);
  TTransUstawienia& settings = Settings();
  if (!settings.HotKeyWlaczony) return;
  ReleaseAltKey();
  const std::u16string text = WideTrimSpaces(CopySelectionFromActiveWindow());
  const bool viewerKind = ProgramKind() == kProgramDictionaryViewer;
  if (text.empty() && !settings.HotKeyZawszeOtwierajOkno) return;
  if (!viewerKind && !settings.HotKeySlownik && !(settings.HotKeyTlumacz && !running_)) return;
  if (settings.HotKeyAktywujOkno || text.empty()) BringToFront(this);
  if (viewerKind || settings.HotKeySlownik) {
    TfrmSlownikZew* viewer = Viewer();
    if (viewer == nullptr) return;
    BringToFront(viewer);
    LookUpText(text, viewer->Model().SourceLanguage(), settings.GetInputTextFormat());
    return;
  }
  if (text.empty() || activeWindow_ == nullptr) return;
  RichEdit* source = activeWindow_->Editor(kSourcePane);
  if (settings.HotKeyTlumaczWyczysc) {
    busy_ = true;
    const bool closed = activeWindow_->CloseAll(false) != -1;
    busy_ = false;
    if (!closed) return;
  } else {
    source->SetSelStart(source->TextLength());
  }
  source->ReplaceSelectionW(text);
  if (settings.HotKeyTlumaczOdRazu) RunCommand("actTlumacz");
}

// --- Looking a text up --------------------------------------------------------------------------------

void TfrmMain::LookUpText(const std::u16string& text, int language, int inputFormat) {
  TfrmSlownikZew* viewer = Viewer();
  if (viewer == nullptr) return;
  std::string engine = ConvertTextFormat(WideToTextForLanguage(text, language), language, inputFormat, kTextFormatEngine);
  int pair = viewer->Model().Pair();
  if (ProgramKind() != kProgramDictionaryViewer && activeWindow_) {
    const TTranslationWindowState& state = activeWindow_->State();
    pair = LanguagesToPair(state.ActiveLanguage, state.OtherLanguage);
  }
  if (engine.find(' ') != std::string::npos) {
    // A phrase of the dictionaries at the text's start is looked up whole,
    // else only the first word.
    int source = 0, target = 0;
    PairToLanguages(static_cast<std::uint8_t>(pair), source, target);
    Settings().LoadDictionaries(source, target, true, false);
    int length = 0;
    if (TPodZestawSlownikow* subset = DictionarySets().GetSubset(source, target, kSubsetKeyInnerViewer))
      length = MatchLongestPhrase(subset->References.get(), subset->Main.get(), subset->User.get(), engine, 0);
    engine.resize(length > 0 ? static_cast<std::size_t>(length) : engine.find(' '));
  }
  viewer->LookUpWord(EngineToWide(ConvertTextFormat(engine, language, kTextFormatEngine, inputFormat), language, false),
                     pair);
}

void TfrmMain::OpenDictionaryViewer() {
  TfrmSlownikZew* viewer = Viewer();
  if (!viewer) return;
  BringToFront(viewer);
  if (!activeWindow_) return;
  const std::u16string text = WideTrimSpaces(activeWindow_->ActiveEditor()->SelectedText());
  if (text.empty()) return;
  LookUpText(text, activeWindow_->State().ActiveLanguage, Settings().GetInputTextFormat());
}

// --- The clipboard --------------------------------------------------------------------------------------

void TfrmMain::TlumaczSchowek(int mode) {
  const QString clipboard = QGuiApplication::clipboard()->text();
  if (clipboard.isEmpty()) {
    AskQuestion(DialogOwner::MainForm, GetInterfaceTextW(Settings().JezykInterfejsu, kTextClipboardEmpty, false),
                false, false, kAlignCentre, kQuestionOk);
    return;
  }
  if (!StopRunningTranslation()) return;
  WaitForRunEnd();
  if (mode == 2 || activeWindow_ == nullptr) NewTab();
  int start = 0, length = 0;
  activeWindow_->PasteIntoSource(true, start, length);
  StartTranslation(start, start + length, 0, false, true);
}

void TfrmMain::WatchClipboard(bool on) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  disconnect(clipboard, &QClipboard::dataChanged, this, nullptr);
  if (on) connect(clipboard, &QClipboard::dataChanged, this, [this] { ClipboardChanged(); });
}

bool TfrmMain::ApplicationActive() const {
  if (applicationIsActive) return applicationIsActive();
  return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void TfrmMain::ClipboardChanged() {
  if (ApplicationActive() || running_ || busy_ || QApplication::activeModalWidget() || activeWindow_ == nullptr)
    return;
  RichEdit* source = activeWindow_->Editor(kSourcePane);
  source->SetSelStart(source->SelStart());
  activeWindow_->NormalizeClipboard();
  source->paste();
  if (Settings().TlumaczPoImporcie) {
    BringToFront(this);
    RunCommand("actTlumacz");
  }
}

}  // namespace vrk
