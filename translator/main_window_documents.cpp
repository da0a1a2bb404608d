// TfrmMain's documents and files: the file commands passed on to the active
// translation window (each with the busy flag set around it), print and
// printer setup behind the printer check, the recent files, the auto-save
// timer, the temporary documents kept between runs of the program, and the
// files of the command line and of drops, each opened in a new tab.
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPrinter>
#include <QTimer>
#include <QUrl>
#include <filesystem>

#include "engine/foundations/application_services.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/printers.h"
#include "shared-ui/trans_data_module.h"
#include "translator/main_window.h"
#include "translator/model/workspace_window.h"

namespace vrk {

namespace {

constexpr int kTextNoPrinters = 106;  // "There are no installed printers."

// The temporary-document list is loaded and saved under this same key, which depends on the
// program kind.
std::string ProgramKey() { return AppFunctions().GetProgramRegistryKey(ProgramKind()); }

// A recent file's caption: without the current folder when it lies there.
QString RecentCaption(int number, const std::string& name) {
  // With an error code the lookup does not throw; when it fails, the full name is shown.
  std::error_code error;
  std::string folder = std::filesystem::current_path(error).string();
  // The closing slash keeps the match to whole folder names: "/home/a/" does not match
  // "/home/ab/x.txt".
  if (!folder.empty() && folder.back() != '/') folder += '/';
  std::string shown = name;
  // The case is ignored only in the comparison; what is shown keeps the name's own spelling. The
  // name must be longer than the folder, so the caption is never left without a name.
  if (!error && name.size() > folder.size() && LowerCase1250(name.substr(0, folder.size())) == LowerCase1250(folder))
    shown = name.substr(folder.size());
  // The name is filled in last, so a "%1" inside a file name is not taken for a place to fill.
  return QStringLiteral("&%1 %2").arg(number).arg(QString::fromStdString(shown));
}

}  // namespace

// Null when no finder is set or the object found is not a TdmTrans, so callers test the result
// before using it.
TdmTrans* TfrmMain::Dialogs() const {
  return findWindow_ ? qobject_cast<TdmTrans*>(findWindow_("TdmTrans")) : nullptr;
}

// Created at first use and then kept, so what the setup dialog changes on it is still there for a
// later print.
QPrinter& TfrmMain::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>();
  return *printer_;
}

// Does nothing without an active window. The flag is cleared at the end, not put back to its
// earlier value.
void TfrmMain::RunFileCommand(const std::function<void(TfraTranslationWindow&)>& command) {
  if (!activeWindow_) return;
  busy_ = true;
  command(*activeWindow_);
  busy_ = false;
}

bool TfrmMain::PrinterInstalled() {
  if (HasInstalledPrinter()) return true;
  AskQuestion(DialogOwner::MainForm, GetInterfaceTextW(Settings().JezykInterfejsu, kTextNoPrinters, false), false,
              false, kAlignCentre, kQuestionOk);
  return false;
}

void TfrmMain::ConnectFileCommands() {
  auto file = [this](const char* name, std::function<void(TfraTranslationWindow&)> command) {
    // The handler holds only the command; the active window is looked up when the command runs,
    // not here.
    handlers_[name] = [this, command = std::move(command)] { RunFileCommand(command); };
  };
  file("actOtworz", [](TfraTranslationWindow& w) { w.OpenSource(); });
  file("actOtworzTlumaczenie", [](TfraTranslationWindow& w) { w.OpenTranslation(); });
  file("actDolaczPlik", [](TfraTranslationWindow& w) { w.InsertFile(); });
  file("actZapisz", [](TfraTranslationWindow& w) { w.Save(); });
  file("actZapiszJako", [](TfraTranslationWindow& w) { w.SaveAs(); });
  file("actImport", [](TfraTranslationWindow& w) { w.ImportSource(); });
  file("actEksport", [](TfraTranslationWindow& w) { w.Export(); });
  // The dialog and Print get the same printer object, so the choices made in the dialog apply to
  // the print. Nothing is printed unless Execute returns true.
  file("actDrukuj", [this](TfraTranslationWindow& w) {
    if (!PrinterInstalled()) return;
    TdmTrans* dialogs = Dialogs();
    if (dialogs && dialogs->dlgPlikDrukuj.Execute(Printer(), this)) w.Print(Printer());
  });
  // The window is not used, yet setup still needs an active one, because RunFileCommand returns
  // early without it.
  file("actUstawieniaDrukarki", [this](TfraTranslationWindow&) {
    if (!PrinterInstalled()) return;
    if (TdmTrans* dialogs = Dialogs()) dialogs->dlgUstawieniaDrukarki.Execute(Printer(), this);
  });
  for (int i = 0; i < 4; ++i)
    file(("mniPlik" + std::to_string(i + 1)).c_str(), [i](TfraTranslationWindow& w) {
      const std::vector<std::string>& recent = Settings().RecentFiles;
      // The list is read when the command runs, and a position past its end does nothing. The name
      // is copied so that it stays valid if opening the file changes the list.
      if (i < static_cast<int>(recent.size())) w.OpenSourceFile(std::string(recent[static_cast<std::size_t>(i)]));
    });

  hooks_.dialogs = [this] { return Dialogs(); };
  hooks_.runFileDialog = [this](TransFileDialog& dialog) {
    // A dialog can open inside a file command that has already set the flag, so the earlier value
    // is put back instead of false.
    const bool busy = busy_;
    busy_ = true;
    const bool chosen = dialog.Execute(this);
    busy_ = busy;
    return chosen;
  };
  hooks_.normalizeClipboard = [](TfraTranslationWindow& w) { w.NormalizeClipboard(); };
  connect(tmrAutozapis, &QTimer::timeout, this, [this] {
    for (int i = 0; i < TabCount(); ++i) Tab(i)->AutoSave();
  });
  // The settings object holds these callbacks, and they are not Qt connections that end with the
  // window. The guarded pointer turns null when the window is destroyed, and the callbacks then do
  // nothing.
  const QPointer<TfrmMain> self(this);
  TTransUstawienia& settings = Settings();
  settings.OnRecentFilesChanged = [self](TTransUstawienia&) {
    if (self) self->UpdateRecentFiles();
  };
  settings.OnAutoSaveChanged = [self](TTransUstawienia&) {
    if (self) self->ApplyAutoSave();
  };
}

void TfrmMain::UpdateRecentFiles() {
  const std::vector<std::string>& recent = Settings().RecentFiles;
  for (int i = 0; i < 4; ++i) {
    QAction* item = Action("mniPlik" + std::to_string(i + 1));
    // An empty entry hides its own item without moving the later ones up.
    const bool named = i < static_cast<int>(recent.size()) && !recent[static_cast<std::size_t>(i)].empty();
    if (named) item->setText(RecentCaption(i + 1, recent[static_cast<std::size_t>(i)]));
    item->setVisible(named);
    item->setEnabled(named && !running_);
  }
}

void TfrmMain::ApplyAutoSave() {
  const TTransUstawienia& settings = Settings();
  // Minutes become milliseconds: 5 gives 300000. Zero or less counts as one minute, since a timer
  // with a zero interval would fire continuously.
  tmrAutozapis->setInterval(std::max(1, settings.AutozapisTimeMin) * 60000);
  if (ProgramKind() == kProgramTranslator && settings.Autozapis)
    tmrAutozapis->start();
  else
    tmrAutozapis->stop();
}

// --- Temporary documents -----------------------------------------------------------------------

void TfrmMain::RestoreTemporaryDocuments() {
  TTransUstawienia& settings = Settings();
  CloseAllTabs(false, false);
  settings.TempDocuments.LoadFromRegistry(ProgramKey());
  // Read before any tab is reopened, to be compared with the pair of each restored document.
  const int current = settings.TranslatorPair;
  bool currentSeen = false;
  const int restored = ReopenTemporaryDocuments(true, current, currentSeen);
  // The stored list goes too, so that a run that ends without its close
  // does not bring back tabs whose files are gone.
  if (restored > 0) SaveTemporaryDocumentList();
  // When no restored document has the current pair, an extra tab is opened for it and its
  // dictionaries are loaded. With nothing restored no tab is added here; showEvent then supplies
  // one.
  if (restored > 0 && !currentSeen) {
    TfraTranslationWindow* window = NewTab();
    window->SetPair(current);
    UpdatePairDisplay();
    settings.LoadDictionaries(PairSourceLanguage(current), PairTargetLanguage(current), false, true);
  }
  ActivateCurrentTab();
}

// Opens a tab for each listed document, then empties the list. Returns the number reopened, and
// sets pairSeen if one of them has the given pair; it never resets it to false.
int TfrmMain::ReopenTemporaryDocuments(bool loadDictionaries, int pair, bool& pairSeen) {
  TTransUstawienia& settings = Settings();
  int reopened = 0;
  for (int i = 0; i < settings.TempDocuments.Count(); ++i) {
    const TPlikTymczasowyItem item = *settings.TempDocuments.GetItem(i);
    TfraTranslationWindow* window = NewTab();
    RestoreFromTemporaryItem(*window, item);
    UpdatePairDisplay();
    if (loadDictionaries)
      settings.LoadDictionaries(PairSourceLanguage(window->Pair()), PairTargetLanguage(window->Pair()), false, true);
    // Must follow the restore, which needs the item's stored document; the tab holds it from here
    // on.
    settings.DeleteTempDocumentFile(item.TempFileName);
    ++reopened;
    pairSeen = pairSeen || window->Pair() == pair;
  }
  // The entries now name deleted files, so none may stay in the list.
  settings.TempDocuments.Clear();
  return reopened;
}

void TfrmMain::SaveTemporaryDocumentList() { Settings().TempDocuments.SaveToRegistry(ProgramKey()); }

void TfrmMain::ReopenDocumentsOfACancelledClose() {
  // Dictionaries are not loaded again on this path, and the pair result is ignored, so the 0
  // passed as pair has no effect.
  bool seen = false;
  if (ReopenTemporaryDocuments(false, 0, seen) > 0) ActivateCurrentTab();
}

// --- Files of the command line and of drops --------------------------------------------------

void TfrmMain::OpenFilesInNewTabs(const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    TfraTranslationWindow* window = NewTab();
    // Set for each file separately, since these opens do not go through RunFileCommand.
    busy_ = true;
    window->OpenSourceFile(file);
    busy_ = false;
  }
  // Done once, after the last file, not for each tab.
  if (!files.empty()) ActivateCurrentTab();
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
  // One local file among the dragged items is enough to accept; dropEvent leaves out the others.
  if (event->mimeData()->hasUrls()) {
    for (const QUrl& url : event->mimeData()->urls())
      if (url.isLocalFile()) {
        event->acceptProposedAction();
        return;
      }
  }
  QMainWindow::dragEnterEvent(event);
}

void TfrmMain::dropEvent(QDropEvent* event) {
  std::vector<std::string> files;
  // A drop of one web link and two local files opens two tabs.
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
  if (files.empty()) {
    QMainWindow::dropEvent(event);
    return;
  }
  event->acceptProposedAction();
  OpenFilesInNewTabs(files);
}

}  // namespace vrk
