// The windows and modules of the program's start-up table. The main window
// finds the options dialog and the about box when it first needs them, and
// lists the windows of the Chromium browsers that run with remote debugging.
#include <QString>

#include "engine/foundations/application_services.h"
#include "engine/foundations/language_table.h"
#include "shared-ui/about_box.h"
#include "shared-ui/intro_window.h"
#include "shared-ui/profile_editor_dialog.h"
#include "shared-ui/question_box.h"
#include "shared-ui/speech_options_page.h"
#include "shared-ui/startup_objects.h"
#include "shared-ui/translation_options_dialog.h"
#include "shared-ui/unit_conversion_list_dialog.h"
#include "webpages/chromium/chromium_browser.h"
#include "webpages/main_window_internet.h"
#include "webpages/model/netvik_startup.h"

// Builds each window on the heap, sets its callbacks where it has any, and hands ownership over
// through MakeStartupObject. Windows reach one another through lambdas that look up the target by
// its type and a name string when called, so no entry needs another window to exist while it runs.
// These lambdas capture context by reference, so it must outlive every window that may still call
// them.
VRK_NETVIK_WINDOW(TfrmMainInternet) {
  auto window = std::make_unique<vrk::TfrmMainInternet>();
  window->MakeBrowserWindows = [] { return vrk::MakeChromiumBrowserWindows(); };
  window->OptionsDialog = [&context] { return vrk::FindStartupObject<vrk::TfrmOpcjeTrans>(context, "TfrmOpcjeTrans"); };
  window->ShowAbout = [&context] {
    // When the lookup gives null, the request ends quietly without showing a box.
    if (auto* box = vrk::FindStartupObject<vrk::TfrmInfo>(context, "TfrmInfo")) box->exec();
  };
  return vrk::MakeStartupObject(std::move(window));
}

VRK_NETVIK_WINDOW(TfrmOpcjeTrans) {
  // The dialog takes ownership of the speech page through its constructor.
  auto dialog = std::make_unique<vrk::TfrmOpcjeTrans>(std::make_unique<vrk::TfraOpcjeGadanieTemplate>(false));
  dialog->ProfileEditor = [&context] {
    return vrk::FindStartupObject<vrk::TfrmDodajProfil>(context, "TfrmDodajProfil");
  };
  return vrk::MakeStartupObject(std::move(dialog));
}

VRK_NETVIK_WINDOW(TfrmPytanie) {
  auto box = std::make_unique<vrk::TfrmPytanie>();
  box->MainForm = [&context] { return vrk::StartupMainWindow(context); };
  // This must come before the move below, because box.get() would return null afterwards. The move
  // transfers only ownership, so the pointer given to the service still refers to the same box.
  vrk::InstallQuestionDialog(std::make_shared<vrk::QuestionBoxService>(box.get()));
  return vrk::MakeStartupObject(std::move(box));
}

VRK_NETVIK_WINDOW(TfrmInfo) {
  auto box = std::make_unique<vrk::TfrmInfo>();
  box->FunBox = [&context] { return vrk::FindStartupObject<vrk::TfrmFun>(context, "TfrmFun"); };
  return vrk::MakeStartupObject(std::move(box));
}

VRK_NETVIK_WINDOW(TfrmFun) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmFun>()); }

VRK_NETVIK_WINDOW(TfrmIntro) {
  // fromStdString decodes the folder as UTF-8, which matters for paths with non-ASCII letters.
  return vrk::MakeStartupObject(std::make_unique<vrk::TfrmIntro>(QString::fromStdString(vrk::ProgramFolder())));
}

VRK_NETVIK_WINDOW(TfrmDodajProfil) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmDodajProfil>()); }

VRK_NETVIK_WINDOW(TfrmKonwersjaLista) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmKonwersjaLista>()); }
