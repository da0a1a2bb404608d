// The one-line input box in the program's start-up table.
#include "input_box.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmVRKInputBox) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmVRKInputBox>()); }
