// The document translator's main block over the Qt application
// (documents/model/dokvik_startup.h has the order).
#pragma once

#include <span>
#include <string>

namespace vrk {

class StartupTable;

// The main block, once the QApplication exists: installs the Qt services,
// starts the program with the arguments Qt left and runs it until its main
// window closes or a quit signal comes (the run in hand then stops, the
// settings and the list are saved, exit code 0), then frees every window,
// the last made first. The exit code.
int RunDokvik(std::span<const std::string> arguments, const StartupTable& table);

}  // namespace vrk
