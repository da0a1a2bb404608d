// The user-dictionary export and import dialog in the program's start-up table.
#include "shared-ui/startup_objects.h"
#include "shared-ui/trans_data_module.h"
#include "translator/model/tarvik_startup.h"
#include "user_dictionary_export_dialog.h"

VRK_TARVIK_WINDOW(TfrmSUEksportImport) {
  return vrk::MakeStartupObject(
      std::make_unique<vrk::TfrmSUEksportImport>(vrk::FindStartupObject<vrk::TdmTrans>(context, "TdmTrans")));
}
