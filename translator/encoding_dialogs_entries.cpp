// The HTML file dialog and the output-encoding question in the program's
// start-up table.
#include "shared-ui/encoding_dialogs.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmKodowanie) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmKodowanie>()); }

VRK_TARVIK_WINDOW(TfrmTlumaczPlikHTML) {
  return vrk::MakeStartupObject(std::make_unique<vrk::TfrmTlumaczPlikHTML>());
}
