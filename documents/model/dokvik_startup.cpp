/*
 * Sorts the command line into files and settings arguments, then passes both with the window table
 * to the general start-up run. The table is shared by the whole process, and windows must be
 * registered in it before the run uses it. The files travel in the context, the other arguments as
 * a parameter.
 */
#include "dokvik_startup.h"

#include <filesystem>
#include <system_error>

#include "engine/foundations/program_environment.h"

namespace vrk {

StartupTable MakeDokvikStartupTable() {
  std::vector<std::string> names;
  for (std::string_view name : kDokvikWindows) names.emplace_back(name);
  return StartupTable(std::move(names));
}

StartupTable& DokvikStartupTable() {
  // Built on the first call, so a registration during static initialisation finds it ready
  // whatever the order of the source files.
  static StartupTable table = MakeDokvikStartupTable();
  return table;
}

DokvikCommandLine SplitDokvikCommandLine(std::span<const std::string> arguments) {
  namespace fs = std::filesystem;
  DokvikCommandLine line;
  for (const std::string& argument : arguments) {
    std::error_code error;
    if (argument.empty() || !fs::is_regular_file(argument, error)) {
      line.settingsArguments.push_back(argument);
      continue;
    }
    // The blank keeps later arguments at their positions: an existing "a.txt" followed by "x"
    // gives "" and "x".
    line.settingsArguments.emplace_back();
    const fs::path absolute = fs::absolute(argument, error);
    line.files.push_back(error ? argument : absolute.lexically_normal().string());
  }
  return line;
}

int RunDokvikStartup(const StartupTable& table, ProgramStartupHost& host, StartupContext& context,
                     std::span<const std::string> arguments) {
  const DokvikCommandLine line = SplitDokvikCommandLine(arguments);
  context.Documents = line.files;
  return RunProgramStartup(table, kDokvikWindows, kProgramDocumentTranslator, line.settingsArguments, host, context);
}

}  // namespace vrk
