// The spelling dialogs in the program's start-up table. The translation
// windows' spell-check command opens the not-found dialog over the source
// pane; the translator's spelling-options command opens the options.
#include <QPointer>

#include "main_window.h"
#include "shared-ui/startup_objects.h"
#include "spelling_dialog.h"
#include "translation_window.h"
#include "translator/model/tarvik_startup.h"
#include "user_entry_dialog.h"

VRK_TARVIK_WINDOW(TfrmPisownia2) {
  auto dialog = std::make_unique<vrk::TfrmPisownia2>();
  QPointer<vrk::TfrmPisownia2> window(dialog.get());
  QPointer<vrk::TfrmSUDodaj> entry(vrk::FindStartupObject<vrk::TfrmSUDodaj>(context, "TfrmSUDodaj"));
  dialog->SetAddEntry([entry](int pair, std::u16string_view word) { return entry ? entry->AddEntry(pair, word) : -1; });
  if (auto* main = vrk::FindStartupObject<vrk::TfrmMain>(context, vrk::kTranslatorWindow)) {
    main->WindowHooks().spellCheck = [window](vrk::TfraTranslationWindow& w) {
      if (window) window->ShowForEdit(*w.Editor(vrk::kSourcePane), w.Pair());
    };
    // Also brings the spell-check command's state up to date.
    main->SetCommandHandler("actPisowniaOpcje", [window] {
      if (window) window->ShowOptions();
    });
  }
  return vrk::MakeStartupObject(std::move(dialog));
}

VRK_TARVIK_WINDOW(TfrmPisowniaOpcje) {
  auto options = std::make_unique<vrk::TfrmPisowniaOpcje>();
  if (auto* spelling = vrk::FindStartupObject<vrk::TfrmPisownia2>(context, "TfrmPisownia2"))
    spelling->SetOptionsDialog(options.get());
  return vrk::MakeStartupObject(std::move(options));
}
