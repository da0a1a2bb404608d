// The main block of a program that is a window list (the document and the
// web-page translators), without Qt:
//   1. the settings' defaults with the program kind and the arguments;
//   2. the windows and modules of the list, in that order (the first is the
//      main window), each one whose factory is registered;
//   3. the intro window shown, the settings' started flag set;
//   4. the stored settings and the dictionaries (LoadForProgram), then the
//      load observers of every window;
//   5. the intro window hidden;
//   6. the event loop, until the main window closes or a quit signal comes.
// A quit signal that came before step 4 was over ends the program at once,
// writing nothing back.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shared-ui/model/startup_table.h"

namespace vrk {

// The parts of the start that need the window system.
class ProgramStartupHost {
 public:
  virtual ~ProgramStartupHost() = default;
  // An object was made (`main`: the program's main window).
  virtual void Created(std::string_view name, StartupObject& object, bool main) = 0;
  virtual void ShowIntro(StartupObject& intro) = 0;
  virtual void HideIntro(StartupObject& intro) = 0;
  // Whether a quit signal has come since the program started.
  virtual bool QuitSignalled() = 0;
  // Shows the main window, runs the event loop and ends the program as
  // closing the window does; the exit code.
  virtual int RunEventLoop(StartupObject& mainWindow) = 0;
};

// Carries out the main block; the exit code (1 when no main window could be
// made). The objects stay in `context` for the caller to free.
int RunProgramStartup(const StartupTable& table, std::span<const std::string_view> windows, int programKind,
                      std::span<const std::string> settingsArguments, ProgramStartupHost& host,
                      StartupContext& context);

}  // namespace vrk
