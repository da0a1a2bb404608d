// The configurator's main block: the driver commands run without a window;
// otherwise, once the QApplication exists, the window runs until it is
// closed or a quit signal (SIGTERM, SIGINT) ends it with status 0.
#pragma once

#include <string>
#include <vector>

namespace vrk {

struct KonfigPaths;

// Runs the program for its arguments (without the program name), after
// InitialiseKonfigModules and InstallQuitSignalHandlers. `makeApplication`
// is false when the caller has made the QApplication already (tests).
int RunRurariredeva(int argc, char** argv, const std::vector<std::string>& arguments, bool makeApplication = true);

// Shows the window over the folders and runs the event loop; the exit code.
int RunKonfigWindow(const KonfigPaths& paths);

}  // namespace vrk
