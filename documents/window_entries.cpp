// The windows and modules of the program's start-up table. The main window
// finds the dialogs made after it (options, code page, about box) when it
// first needs them. The options dialog has the speech page without speech.
#include <QString>
#include <optional>

#include "documents/main_window_plik.h"
#include "documents/model/dokvik_startup.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/language_table.h"
#include "shared-ui/about_box.h"
#include "shared-ui/encoding_dialogs.h"
#include "shared-ui/intro_window.h"
#include "shared-ui/profile_editor_dialog.h"
#include "shared-ui/question_box.h"
#include "shared-ui/speech_options_page.h"
#include "shared-ui/startup_objects.h"
#include "shared-ui/trans_data_module.h"
#include "shared-ui/translation_options_dialog.h"
#include "shared-ui/unit_conversion_list_dialog.h"

// The callbacks set here keep a reference to the context and look their window up on each call, so
// the context must outlive the main window, and a lookup can still come back empty.
VRK_DOKVIK_WINDOW(TfrmMainPlik) {
  auto window = std::make_unique<vrk::TfrmMainPlik>();
  window->OptionsDialog = [&context] { return vrk::FindStartupObject<vrk::TfrmOpcjeTrans>(context, "TfrmOpcjeTrans"); };
  // No answer (nullopt) covers two cases: the code-page dialog is not in the context, or its
  // Execute returned false. A caller must tell that apart from an answer whose Change is false.
  window->AskEncoding = [&context]() -> std::optional<vrk::EncodingChoice> {
    auto* dialog = vrk::FindStartupObject<vrk::TfrmKodowanie>(context, "TfrmKodowanie");
    int charset = 0;
    bool change = false;
    if (!dialog || !dialog->Execute(charset, change)) return std::nullopt;
    // The charset counts only together with a change; without one it becomes 0, whatever the
    // dialog left in the variable. In the program's test, entry index 4 comes back as charset 5.
    return vrk::EncodingChoice{change, static_cast<std::uint8_t>(change ? charset : 0), dialog->ApplyToAll()};
  };
  // Without an about box in the context the call does nothing.
  window->ShowAbout = [&context] {
    if (auto* box = vrk::FindStartupObject<vrk::TfrmInfo>(context, "TfrmInfo")) box->exec();
  };
  return vrk::MakeStartupObject(std::move(window));
}

VRK_DOKVIK_WINDOW(TfrmKodowanie) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmKodowanie>()); }

VRK_DOKVIK_WINDOW(TfrmInfo) {
  auto box = std::make_unique<vrk::TfrmInfo>();
  box->FunBox = [&context] { return vrk::FindStartupObject<vrk::TfrmFun>(context, "TfrmFun"); };
  return vrk::MakeStartupObject(std::move(box));
}

VRK_DOKVIK_WINDOW(TfrmFun) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmFun>()); }

VRK_DOKVIK_WINDOW(TfrmOpcjeTrans) {
  auto dialog = std::make_unique<vrk::TfrmOpcjeTrans>(std::make_unique<vrk::TfraOpcjeGadanieTemplate>(false));
  dialog->ProfileEditor = [&context] {
    return vrk::FindStartupObject<vrk::TfrmDodajProfil>(context, "TfrmDodajProfil");
  };
  return vrk::MakeStartupObject(std::move(dialog));
}

VRK_DOKVIK_WINDOW(TfrmPytanie) {
  auto box = std::make_unique<vrk::TfrmPytanie>();
  box->MainForm = [&context] { return vrk::StartupMainWindow(context); };
  // The service gets a plain pointer while the start-up object takes over the box, so the box must
  // live as long as questions can be asked through it. The pointer has to be read before the move
  // below, which leaves box empty.
  vrk::InstallQuestionDialog(std::make_shared<vrk::QuestionBoxService>(box.get()));
  return vrk::MakeStartupObject(std::move(box));
}

VRK_DOKVIK_WINDOW(TfrmIntro) {
  return vrk::MakeStartupObject(std::make_unique<vrk::TfrmIntro>(QString::fromStdString(vrk::ProgramFolder())));
}

VRK_DOKVIK_WINDOW(TfrmDodajProfil) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmDodajProfil>()); }

VRK_DOKVIK_WINDOW(TdmTrans) { return vrk::MakeStartupObject(std::make_unique<vrk::TdmTrans>()); }

VRK_DOKVIK_WINDOW(TfrmKonwersjaLista) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmKonwersjaLista>()); }
