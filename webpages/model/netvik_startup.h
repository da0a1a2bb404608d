// The start of the web-page translator (Netvik), without Qt: its start-up
// table (the main block is RunProgramStartup of shared-ui/model/
// program_startup.h with program kind 3) and its command line.
//
// A window's source file registers its factory with VRK_NETVIK_WINDOW.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared-ui/model/startup_table.h"

namespace vrk {

// The windows and modules of the program, the main window first.
inline constexpr std::array<std::string_view, 8> kNetvikWindows = {
    "TfrmMainInternet", "TfrmOpcjeTrans",  "TfrmPytanie",       "TfrmInfo",
    "TfrmFun",          "TfrmIntro",       "TfrmDodajProfil",   "TfrmKonwersjaLista",
};

StartupTable MakeNetvikStartupTable();
// The program's table, which the windows' files register with.
StartupTable& NetvikStartupTable();

// The driver commands of the command line (for tests and scripts):
//   --list                     the window list, one "name\taddress" a line
//   --translate ROW [--pair CODE]  translates that row's page and waits
//   --html ROW                 the inner HTML of that page's body
enum class NetvikCommand { kWindow, kList, kTranslate, kHtml };

struct NetvikCommandLine {
  NetvikCommand command = NetvikCommand::kWindow;
  int row = -1;
  std::string pairCode;          // of --pair; empty: the settings' current pair
  // The arguments for the settings: a program switch keeps its pair but
  // never changes the program kind.
  std::vector<std::string> settingsArguments;
  std::string error;             // not empty: the command line is wrong
};
NetvikCommandLine ParseNetvikCommandLine(std::span<const std::string> arguments);

}  // namespace vrk

#define VRK_NETVIK_WINDOW(Name) VRK_STARTUP_ENTRY(::vrk::NetvikStartupTable(), Name)
