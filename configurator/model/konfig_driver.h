// The configurator's driver commands, without a window:
//   rurariredeva --list
//       the host lines, one a line: the installed state (1 or 0), a tab,
//       the name as shown
//   rurariredeva [--from DIR] --update NAME=0|1 ...
//       sets those lines' boxes (names compared without regard to case) and
//       runs Update as the button does, printing each message (312 or 313,
//       interface language) on a line; status 1 when any host failed
// `--from DIR` (first) takes the packages and programs from DIR instead of
// the install folder, for the window too. No arguments (but --from) start
// the window; any other argument is wrong.
#pragma once

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace vrk {

class TKonfigModel;

enum class KonfigCommand { Window, List, Update };

struct KonfigCommandLine {
  KonfigCommand Command = KonfigCommand::Window;
  std::string From;                                  // empty: the install folder
  std::vector<std::pair<std::string, bool>> Boxes;  // name, wanted state
  std::string Error;                                 // a wrong command line
};

KonfigCommandLine ParseKonfigCommandLine(const std::vector<std::string>& arguments);

// Prints the lines with their states; status 0.
int RunKonfigList(const TKonfigModel& model, std::ostream& out);
// Sets the named boxes and updates; an unknown name changes nothing and
// gives status 2 (the message on `err`).
int RunKonfigUpdate(TKonfigModel& model, const std::vector<std::pair<std::string, bool>>& boxes, int language,
                    std::ostream& out, std::ostream& err);

}  // namespace vrk
