// The viewer's pattern-search dialog in the program's start-up table.
#include "pattern_search_dialog.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmSzukaj) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmSzukaj>()); }
