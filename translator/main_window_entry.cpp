// The translator's main window in the program's start-up table.
#include "main_window.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmMain) {
  return vrk::MakeStartupObject(
      std::make_unique<vrk::TfrmMain>([&context](std::string_view name) { return vrk::StartupQObject(context, name); }));
}
