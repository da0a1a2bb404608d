// The viewer's notes dialog in the program's start-up table.
#include "notes_dialog.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmNotatki) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmNotatki>()); }
