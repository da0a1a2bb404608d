// The dictionary archive window in the program's start-up table.
#include "dictionary_archive_dialog.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmSlownikiArchiwizacja) {
  return vrk::MakeStartupObject(std::make_unique<vrk::TfrmSlownikiArchiwizacja>());
}
