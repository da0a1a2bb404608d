// The user-dictionary editor in the program's start-up table.
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"
#include "user_dictionary_editor.h"

VRK_TARVIK_WINDOW(TfrmSU) {
  return vrk::MakeStartupObject(std::make_unique<vrk::TfrmSU>(
      [&context](std::string_view name) { return vrk::StartupQObject(context, name); }));
}
