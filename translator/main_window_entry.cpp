// The translator's main window in the program's start-up table; the files
// named on the command line open in tabs of their own once it is shown.
#include "main_window.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmMain) {
  auto window =
      std::make_unique<vrk::TfrmMain>([&context](std::string_view name) { return vrk::StartupQObject(context, name); });
  window->SetCommandLineDocuments(context.Documents);
  return vrk::MakeStartupObject(std::move(window));
}
