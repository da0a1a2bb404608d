// The list of a pair's user dictionaries in the program's start-up table.
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"
#include "user_dictionaries_window.h"

VRK_TARVIK_WINDOW(TfrmSlownikiUzytkownika) {
  return vrk::MakeStartupObject(std::make_unique<vrk::TfrmSlownikiUzytkownika>(
      [&context](std::string_view name) { return vrk::StartupQObject(context, name); }));
}
