#include "dokvik_startup.h"

#include <filesystem>
#include <system_error>

#include "engine/foundations/program_environment.h"
#include "shared-ui/model/program_startup.h"

namespace vrk {

StartupTable MakeDokvikStartupTable() {
  std::vector<std::string> names;
  for (std::string_view name : kDokvikWindows) names.emplace_back(name);
  return StartupTable(std::move(names));
}

StartupTable& DokvikStartupTable() {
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
    line.settingsArguments.emplace_back();
    const fs::path absolute = fs::absolute(argument, error);
    line.files.push_back(error ? argument : absolute.lexically_normal().string());
  }
  return line;
}

namespace {

// The shared main block with the files of the command line.
class DokvikProgramHost final : public ProgramStartupHost {
 public:
  DokvikProgramHost(DokvikStartupHost& host, const std::vector<std::string>& files) : host_(host), files_(files) {}
  void Created(std::string_view name, StartupObject& object, bool main) override { host_.Created(name, object, main); }
  void ShowIntro(StartupObject& intro) override { host_.ShowIntro(intro); }
  void HideIntro(StartupObject& intro) override { host_.HideIntro(intro); }
  bool QuitSignalled() override { return host_.QuitSignalled(); }
  int RunEventLoop(StartupObject& mainWindow) override { return host_.RunEventLoop(mainWindow, files_); }

 private:
  DokvikStartupHost& host_;
  const std::vector<std::string>& files_;
};

}  // namespace

int RunDokvikStartup(const StartupTable& table, DokvikStartupHost& host, StartupContext& context,
                     std::span<const std::string> arguments) {
  const DokvikCommandLine line = SplitDokvikCommandLine(arguments);
  context.Documents = line.files;
  DokvikProgramHost programHost(host, line.files);
  return RunProgramStartup(table, kDokvikWindows, kProgramDocumentTranslator, line.settingsArguments, programHost,
                           context);
}

}  // namespace vrk
