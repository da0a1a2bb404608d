// The dictionary archive window in the program's start-up table; the
// translator's two archive commands run it in their modes.
#include <QPointer>

#include "dictionary_archive_dialog.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"
#include "user_dicts_widgets.h"

VRK_TARVIK_WINDOW(TfrmSlownikiArchiwizacja) {
  auto archive = std::make_unique<vrk::TfrmSlownikiArchiwizacja>();
  QPointer<vrk::TfrmSlownikiArchiwizacja> window(archive.get());
  vrk::OnMainWindowCommand(context, "actSlownikiArchiwizacjaZapis", [window](int) {
    if (window) window->Execute(vrk::TfrmSlownikiArchiwizacja::kSave);
  });
  vrk::OnMainWindowCommand(context, "actSlownikiArchiwizacjaOdczyt", [window](int) {
    if (window) window->Execute(vrk::TfrmSlownikiArchiwizacja::kRestore);
  });
  return vrk::MakeStartupObject(std::move(archive));
}
