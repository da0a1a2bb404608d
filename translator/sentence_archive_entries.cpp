// The sentence archive window and its add dialog in the program's start-up
// table; the translator's archive commands open them for the active
// window's pair (the add command with the window's two selections).
#include <QPointer>

#include "engine/foundations/settings_object.h"
#include "main_window.h"
#include "sentence_archive_window.h"
#include "shared-ui/startup_objects.h"
#include "translation_window.h"
#include "translator/model/tarvik_startup.h"
#include "user_dicts_widgets.h"

VRK_TARVIK_WINDOW(TfrmArchiwumZdan) {
  auto archive = std::make_unique<vrk::TfrmArchiwumZdan>();
  // Taken before std::move empties the unique_ptr. The command handler keeps this guarded pointer,
  // so a command that comes after the window is destroyed does nothing.
  QPointer<vrk::TfrmArchiwumZdan> window(archive.get());
  vrk::OnMainWindowCommand(context, "actArchiwumZdan", [window](int pair) {
    if (window) window->ShowForDirection(pair);
  });
  return vrk::MakeStartupObject(std::move(archive));
}

VRK_TARVIK_WINDOW(TfrmArchiwumZdanDodaj) {
  auto dialog = std::make_unique<vrk::TfrmArchiwumZdanDodaj>();
  QPointer<vrk::TfrmArchiwumZdanDodaj> add(dialog.get());
  // The archive window has to be in the table already to be given this dialog, which serves its
  // add and edit buttons.
  if (auto* archive = vrk::FindStartupObject<vrk::TfrmArchiwumZdan>(context, "TfrmArchiwumZdan"))
    archive->SetAddDialog(dialog.get());
  if (auto* main = vrk::FindStartupObject<vrk::TfrmMain>(context, vrk::kTranslatorWindow)) {
    main->WindowHooks().addToArchive = [add](vrk::TfraTranslationWindow& w, const std::u16string& source,
                                             const std::u16string& translation) {
      if (add) add->Execute(w.Pair(), source, vrk::TfrmArchiwumZdanDodaj::kAddSentence, translation);
    };
    QPointer<vrk::TfrmMain> owner(main);
    // With an active translation window the command goes through its AddToArchive; without one the
    // dialog opens with both fields empty for the pair kept in the settings. Both objects are
    // tested again at the time of the command, as either may be gone by then.
    main->SetCommandHandler("actArchiwumZdanDodaj", [owner, add] {
      if (!owner || !add) return;
      if (vrk::TfraTranslationWindow* active = owner->ActiveWindow())
        active->AddToArchive();
      else
        add->Execute(vrk::Settings().TranslatorPair, u"", vrk::TfrmArchiwumZdanDodaj::kAddSentence, u"");
    });
  }
  return vrk::MakeStartupObject(std::move(dialog));
}
