// The web-page translator's main block over the Qt application, and its
// driver commands (webpages/model/netvik_startup.h).
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace vrk {

class BrowserWindows;
class StartupTable;
struct NetvikCommandLine;

// The main block, once the QApplication exists: the window (the start of
// shared-ui/model/program_startup.h with program kind 3) or a driver
// command over the Chromium adapter. Runs until the main window closes or a
// quit signal comes (a running translation then stops, the settings are
// saved, exit code 0). The exit code.
int RunNetvik(std::span<const std::string> arguments, const StartupTable& table);

// A driver command over the windows: its output to `out`, messages to
// `errors`; the exit code (1 when the row does not exist or the browser
// does not answer).
int RunNetvikDriver(const NetvikCommandLine& line, BrowserWindows& windows, std::ostream& out, std::ostream& errors);

}  // namespace vrk
