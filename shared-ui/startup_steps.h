// The window-system steps of the programs' start-ups (tarvik, dokvik,
// netvik): how a made window is kept, the intro window, and the event loop
// that a quit signal (SIGTERM, SIGINT) ends as closing the main window does.
// GUI thread only.
#pragma once

#include <functional>
#include <string_view>

#include "shared-ui/model/program_startup.h"
#include "shared-ui/model/startup_table.h"

namespace vrk {

class QtApplicationShell;

// A window just made: hidden; closing it ends the program only when it is
// the main window, which the shell then knows as such.
void PrepareStartupWindow(QtApplicationShell& shell, StartupObject& object, bool main);
void ShowIntroWindow(StartupObject& intro);
void HideIntroWindow(StartupObject& intro);

// Runs the event loop until the main window closes or a quit signal comes
// (a quit signal ends every event loop, a modal dialog's too). At the first
// signal `onQuitSignal` runs, then the loop ends with code 0.
struct EventLoopEnd {
  int code = 0;
  bool bySignal = false;
};
EventLoopEnd RunUntilClosedOrQuit(const std::function<void()>& onQuitSignal = {});

// The window-system steps of a program's start over Qt; the program adds
// its event loop.
class QtProgramStartupHost : public ProgramStartupHost {
 public:
  explicit QtProgramStartupHost(QtApplicationShell& shell) : shell_(shell) {}
  void Created(std::string_view name, StartupObject& object, bool main) override;
  void ShowIntro(StartupObject& intro) override { ShowIntroWindow(intro); }
  void HideIntro(StartupObject& intro) override { HideIntroWindow(intro); }
  bool QuitSignalled() override;

 private:
  QtApplicationShell& shell_;
};

}  // namespace vrk
