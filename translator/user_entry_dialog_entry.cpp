// The user-dictionary entry dialog in the program's start-up table.
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"
#include "user_entry_dialog.h"

VRK_TARVIK_WINDOW(TfrmSUDodaj) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmSUDodaj>()); }
