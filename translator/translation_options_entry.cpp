// The translation options dialog (with the speech page), its profile editor
// and the unit-conversion list in the program's start-up table. The options
// dialog finds the profile editor when it first needs it (the editor is
// made after it); the translator's conversion command opens the
// unit-conversion list.
#include <QPointer>

#include "main_window.h"
#include "shared-ui/profile_editor_dialog.h"
#include "shared-ui/speech_options_page.h"
#include "shared-ui/startup_objects.h"
#include "shared-ui/translation_options_dialog.h"
#include "shared-ui/unit_conversion_list_dialog.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmOpcjeTrans) {
  auto dialog = std::make_unique<vrk::TfrmOpcjeTrans>(std::make_unique<vrk::TfraOpcjeGadanieTemplate>(true));
  dialog->ProfileEditor = [&context] { return vrk::FindStartupObject<vrk::TfrmDodajProfil>(context, "TfrmDodajProfil"); };
  return vrk::MakeStartupObject(std::move(dialog));
}

VRK_TARVIK_WINDOW(TfrmDodajProfil) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmDodajProfil>()); }

VRK_TARVIK_WINDOW(TfrmKonwersjaLista) {
  auto dialog = std::make_unique<vrk::TfrmKonwersjaLista>();
  QPointer<vrk::TfrmKonwersjaLista> list(dialog.get());
  if (auto* main = vrk::FindStartupObject<vrk::TfrmMain>(context, vrk::kTranslatorWindow))
    main->SetCommandHandler("actKonwersjaPodczasTlumaczenia", [list] {
      if (list) list->Execute();
    });
  return vrk::MakeStartupObject(std::move(dialog));
}
