// The dictionary viewer in the program's start-up table: the main window in
// kind 5, the translator's inner window otherwise.
#include "dictionary_viewer_window.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmSlownikZew) {
  return vrk::MakeStartupObject(std::make_unique<vrk::TfrmSlownikZew>(
      [&context](std::string_view name) { return vrk::StartupQObject(context, name); }));
}
