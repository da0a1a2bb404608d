/*
 * Sorts the arguments into one command with its row and pair, and passes those it does not know on
 * to the settings. A missing or bad value ends the parsing at once with error set; of several
 * commands the last one counts. The start-up table is a single shared object.
 */
#include "netvik_startup.h"

#include <charconv>

#include "engine/foundations/program_environment.h"

namespace vrk {
namespace {

bool ReadRow(const std::string& text, int& row) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, row);
  // The number must fill the whole argument: "12" is taken, while "12a" and "-1" are refused.
  return error == std::errc() && at == end && row >= 0;
}

}  // namespace

StartupTable MakeNetvikStartupTable() {
  std::vector<std::string> names;
  for (std::string_view name : kNetvikWindows) names.emplace_back(name);
  return StartupTable(std::move(names));
}

StartupTable& NetvikStartupTable() {
  // Built on the first call, so a file may register during static initialisation in whatever order
  // the files come.
  static StartupTable table = MakeNetvikStartupTable();
  return table;
}

NetvikCommandLine ParseNetvikCommandLine(std::span<const std::string> arguments) {
  NetvikCommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool takesRow = argument == "--translate" || argument == "--html";
    if (argument == "--list") {
      line.command = NetvikCommand::kList;
    } else if (takesRow) {
      line.command = argument == "--html" ? NetvikCommand::kHtml : NetvikCommand::kTranslate;
      if (i + 1 >= arguments.size() || !ReadRow(arguments[i + 1], line.row)) {
        line.error = argument + " needs a row number (0, 1, ...)";
        return line;
      }
      // Skips the row number, which would otherwise be taken as a settings argument.
      ++i;
    } else if (argument == "--pair") {
      if (i + 1 >= arguments.size() || PairFromCode(arguments[i + 1]) == 0) {
        line.error = "--pair needs a pair code such as enpl";
        return line;
      }
      line.pairCode = arguments[++i];
    } else if (i == 0) {
      // A program switch selects the pair; the kind stays the web-page
      // translator's.
      int kind = 0, pair = 0;
      if (ParseProgramSwitch(argument, kind, pair))
        line.settingsArguments.push_back(ProgramSwitch(kProgramWebTranslator, pair));
      else
        line.settingsArguments.push_back(argument);
    } else {
      line.settingsArguments.push_back(argument);
    }
  }
  // Tested after the loop, so --pair may stand before or after --translate.
  if (!line.pairCode.empty() && line.command != NetvikCommand::kTranslate) line.error = "--pair goes with --translate";
  return line;
}

}  // namespace vrk
