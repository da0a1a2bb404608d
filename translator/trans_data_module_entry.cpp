// The common dialogs' module in the program's start-up table.
#include "shared-ui/startup_objects.h"
#include "shared-ui/trans_data_module.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TdmTrans) { return vrk::MakeStartupObject(std::make_unique<vrk::TdmTrans>()); }
