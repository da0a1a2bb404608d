#include "dokvik_startup.h"

#include <filesystem>
#include <system_error>

#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"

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

int RunDokvikStartup(const StartupTable& table, DokvikStartupHost& host, StartupContext& context,
                     std::span<const std::string> arguments) {
  TTransUstawienia& settings = Settings();
  DokvikCommandLine line = SplitDokvikCommandLine(arguments);
  settings.SetDefaults(kProgramDocumentTranslator, line.settingsArguments);
  context.Documents = line.files;
  context.MainWindowName = std::string(kDokvikWindows.front());
  StartupObject* mainWindow = nullptr;
  for (std::string_view name : kDokvikWindows) {
    StartupObject* object = context.Create(table, name);
    if (!object) continue;
    const bool main = name == kDokvikWindows.front();
    if (main) mainWindow = object;
    host.Created(name, *object, main);
  }
  if (!mainWindow) return 1;
  StartupObject* intro = context.Find("TfrmIntro");
  if (intro) host.ShowIntro(*intro);
  settings.Started = true;
  settings.LoadForProgram(true);
  if (intro) host.HideIntro(*intro);
  // Settings that were never wholly loaded must not be written back.
  if (host.QuitSignalled()) return 0;
  return host.RunEventLoop(*mainWindow, line.files);
}

}  // namespace vrk
