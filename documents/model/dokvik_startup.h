// The start of the document translator (Dokvik), without Qt: its start-up
// table, its command line and the order of its main block:
//   1. the settings' defaults with program kind 7 and the arguments;
//   2. the windows and modules of kDokvikWindows, in that order (the first
//      is the main window), each one whose factory is registered;
//   3. the intro window shown, the settings' started flag set;
//   4. the stored settings and the dictionaries (LoadForProgram), then the
//      load observers of every window;
//   5. the intro window hidden;
//   6. the event loop with the files of the command line, until the main
//      window closes or a quit signal comes.
// A quit signal that came before step 4 was over ends the program at once,
// writing nothing back.
//
// A window's source file registers its factory with VRK_DOKVIK_WINDOW.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared-ui/model/program_startup.h"
#include "shared-ui/model/startup_table.h"

namespace vrk {

// The windows and modules of the program, the main window first.
inline constexpr std::array<std::string_view, 10> kDokvikWindows = {
    "TfrmMainPlik", "TfrmOpcjeTrans", "TfrmPytanie", "TfrmInfo",     "TfrmFun",
    "TfrmIntro",    "TfrmDodajProfil", "TdmTrans",   "TfrmKodowanie", "TfrmKonwersjaLista",
};

StartupTable MakeDokvikStartupTable();
// The program's table, which the windows' files register with.
StartupTable& DokvikStartupTable();

// The command line: every argument that names an existing file is a file
// to add to the list (the desktop's "open with"), blanked in the arguments
// handed to the settings; the others stay for the settings (the program
// switch and its pair).
struct DokvikCommandLine {
  std::vector<std::string> settingsArguments;
  std::vector<std::string> files;  // absolute
};
DokvikCommandLine SplitDokvikCommandLine(std::span<const std::string> arguments);

// Carries out the main block (RunProgramStartup with program kind 7); the
// files of the command line are the context's Documents, which the host's
// event loop adds to the list. The exit code. The objects stay in `context`
// for the caller to free.
int RunDokvikStartup(const StartupTable& table, ProgramStartupHost& host, StartupContext& context,
                     std::span<const std::string> arguments);

}  // namespace vrk

#define VRK_DOKVIK_WINDOW(Name) VRK_STARTUP_ENTRY(::vrk::DokvikStartupTable(), Name)
