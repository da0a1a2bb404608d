// The do-not-translate words window in the program's start-up table.
#include "do_not_translate_window.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmSlowaNietlumaczone) {
  return vrk::MakeStartupObject(std::make_unique<vrk::TfrmSlowaNietlumaczone>());
}
