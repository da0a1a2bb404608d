// The inflection viewer in the program's start-up table.
#include "inflection_viewer_window.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmOdmieniacz) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmOdmieniacz>()); }
