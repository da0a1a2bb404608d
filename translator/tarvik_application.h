// The translator program's Qt side: what its modules set up before the
// application object exists, and the main block over the Qt application
// (translator/model/tarvik_startup.h has the order).
#pragma once

#include <functional>
#include <span>
#include <string>

namespace vrk {

class StartupTable;

// The program's module initialisation: this edition's record, the registry
// store (VRK_REGISTRY_DIR picks a private one), the product-value codec and
// the dictionary sets as the settings' loader, the English and Polish
// analyses. Before the QApplication.
void InitialiseTarvikModules();

// The main block, once the QApplication exists: installs the Qt services
// (application object, synchroniser, message pump, the desktop adapters;
// the hot key goes to the main window), starts the program with
// the arguments Qt left, runs it until its main window closes or a quit
// signal comes, then frees every window, the last made first. The exit code.
int RunTarvik(std::span<const std::string> arguments, const StartupTable& table);

// The program's main window as the start made it.
class StartupObject;
// The same start, with `instead` run in place of the event loop over the
// main window (its result is the exit code): the window is not shown, so no
// temporary documents come back. For test tools.
int RunTarvik(std::span<const std::string> arguments, const StartupTable& table,
              const std::function<int(StartupObject& mainWindow)>& instead);

}  // namespace vrk
