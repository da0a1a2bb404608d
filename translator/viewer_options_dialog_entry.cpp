// The dictionary viewer's options dialog in the program's start-up table.
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"
#include "viewer_options_dialog.h"

VRK_TARVIK_WINDOW(TfrmOpcjeLexIv) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmOpcjeLexIv>()); }
