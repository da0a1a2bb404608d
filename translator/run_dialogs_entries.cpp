// The pause box and the interactive dialogs of a run in the program's
// start-up table. The last of them made hands all four to the main window;
// the manual-choice dialog and the table add user-dictionary entries
// through TfrmSUDodaj, found when first needed (it is made later).
#include <optional>

#include "main_window.h"
#include "manual_choice_dialog.h"
#include "meaning_table_dialog.h"
#include "pause_box.h"
#include "run_dialogs.h"
#include "sentence_choice_dialog.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"
#include "user_entry_dialog.h"

namespace {

// The translation entered for a word in the user-dictionary dialog.
std::function<std::optional<std::u16string>(int, const std::u16string&)> AddEntryThrough(
    const vrk::StartupContext& context) {
  return [&context](int pair, const std::u16string& word) -> std::optional<std::u16string> {
    auto* add = vrk::FindStartupObject<vrk::TfrmSUDodaj>(context, "TfrmSUDodaj");
    if (add == nullptr || add->AddEntry(pair, word) < 0) return std::nullopt;
    return add->Model().Translation;
  };
}

}  // namespace

VRK_TARVIK_WINDOW(TfrmTlumaczReczne) {
  auto dialog = std::make_unique<vrk::TfrmTlumaczReczne>();
  dialog->SetAddEntry(AddEntryThrough(context));
  return vrk::MakeStartupObject(std::move(dialog));
}

VRK_TARVIK_WINDOW(TfrmPoZdaniu) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmPoZdaniu>()); }

VRK_TARVIK_WINDOW(TfrmTlumaczZdanie) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmTlumaczZdanie>()); }

VRK_TARVIK_WINDOW(TfrmTlumaczTabela) {
  auto table = std::make_unique<vrk::TfrmTlumaczTabela>();
  table->SetAddEntry(AddEntryThrough(context));
  if (auto* main = vrk::FindStartupObject<vrk::TfrmMain>(context, vrk::kTranslatorWindow)) {
    auto* dialogs = new vrk::InteractiveRunDialogs(main);
    dialogs->PauseBox = vrk::FindStartupObject<vrk::TfrmPoZdaniu>(context, "TfrmPoZdaniu");
    dialogs->ManualChoice = vrk::FindStartupObject<vrk::TfrmTlumaczReczne>(context, "TfrmTlumaczReczne");
    dialogs->SentenceChoice = vrk::FindStartupObject<vrk::TfrmTlumaczZdanie>(context, "TfrmTlumaczZdanie");
    dialogs->MeaningTable = table.get();
    main->SetRunDialogs(dialogs);
  }
  return vrk::MakeStartupObject(std::move(table));
}
