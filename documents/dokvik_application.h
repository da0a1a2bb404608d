// The document translator's Qt side: what its modules set up before the
// application object exists, and the main block over the Qt application
// (documents/model/dokvik_startup.h has the order).
#pragma once

#include <span>
#include <string>

namespace vrk {

class StartupTable;

// The program's module initialisation: this edition's record, the registry
// store (VRK_REGISTRY_DIR picks a private one), the product-value codec, the
// dictionary sets as the settings' loader, the English and Polish analyses.
// Before the QApplication.
void InitialiseDokvikModules();

// The main block, once the QApplication exists: installs the Qt services,
// starts the program with the arguments Qt left and runs it until its main
// window closes or a quit signal comes (the run in hand then stops, the
// settings and the list are saved, exit code 0), then frees every window,
// the last made first. The exit code.
int RunDokvik(std::span<const std::string> arguments, const StartupTable& table);

}  // namespace vrk
