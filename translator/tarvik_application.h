// The translator program's Qt side: what its modules set up before the
// application object exists, and the main block over the Qt application
// (translator/model/tarvik_startup.h has the order).
#pragma once

#include <span>
#include <string>

namespace vrk {

class StartupTable;

// The program's module initialisation: this edition's record, the registry
// store (VRK_REGISTRY_DIR picks a private one), the product-value codec and
// the dictionary sets as the settings' loader. Before the QApplication.
void InitialiseTarvikModules();

// The main block, once the QApplication exists: installs the Qt services
// (application object, synchroniser, message pump, the desktop adapters;
// the hot key goes to the main window), starts the program with
// the arguments Qt left, runs it until its main window closes or a quit
// signal comes, then frees every window, the last made first. The exit code.
int RunTarvik(std::span<const std::string> arguments, const StartupTable& table);

}  // namespace vrk
