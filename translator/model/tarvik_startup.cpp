/*
 * Turns the command line and a table of window factories into a running program and hands back its
 * exit code. Arguments are split first, the settings then fix the program kind, and the kind
 * decides which main window is made first. The objects gather in the caller's context, where the
 * intro window is later looked up by name.
 */
#include "tarvik_startup.h"

#include <filesystem>
#include <system_error>

#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"

namespace vrk {

std::array<std::string_view, 2> MainWindowOrder(int programKind) {
  if (programKind == kProgramDictionaryViewer) return {kViewerWindow, kTranslatorWindow};
  return {kTranslatorWindow, kViewerWindow};
}

StartupTable MakeTarvikStartupTable() {
  std::vector<std::string> names{std::string(kTranslatorWindow), std::string(kViewerWindow)};
  for (std::string_view name : kTarvikWindows) names.emplace_back(name);
  return StartupTable(std::move(names), {std::string(kSpeechObjectsStep)});
}

StartupTable& TarvikStartupTable() {
  // Built on the first call, so a registration running during another source file's static
  // initialisation already finds its table.
  static StartupTable table = MakeTarvikStartupTable();
  return table;
}

TarvikCommandLine SplitCommandLine(std::span<const std::string> arguments) {
  TarvikCommandLine line;
  for (const std::string& argument : arguments) {
    std::error_code error;
    const std::filesystem::path path(argument);
    // This overload returns false on failure instead of throwing, so a path that cannot be
    // examined is passed on as a settings argument.
    if (argument.empty() || !std::filesystem::exists(path, error)) {
      line.settingsArguments.push_back(argument);
      continue;
    }
    // A folder is blanked too but gives no document: with a.txt a file and docs a folder, "/m
    // a.txt docs" leaves "/m", "", "" and one document.
    line.settingsArguments.emplace_back();
    if (std::filesystem::is_regular_file(path, error)) {
      const std::filesystem::path absolute = std::filesystem::absolute(path, error);
      line.documents.push_back(error ? argument : absolute.lexically_normal().string());
    }
  }
  return line;
}

int RunTarvikStartup(const StartupTable& table, TarvikStartupHost& host, StartupContext& context,
                     std::span<const std::string> arguments) {
  TTransUstawienia& settings = Settings();
  TarvikCommandLine line = SplitCommandLine(arguments);
  settings.SetDefaults(kProgramTranslator, line.settingsArguments);
  context.Documents = std::move(line.documents);

  const std::array<std::string_view, 2> mains = MainWindowOrder(ProgramKind());
  context.MainWindowName = std::string(mains[0]);
  StartupObject* mainWindow = context.Create(table, mains[0]);
  if (!mainWindow) mainWindow = context.Add(mains[0], host.MakeStandIn(mains[0], context));
  if (mainWindow) host.Created(mains[0], *mainWindow, true);
  if (StartupObject* second = context.Create(table, mains[1])) host.Created(mains[1], *second, false);
  for (std::string_view name : kTarvikWindows)
    if (StartupObject* object = context.Create(table, name)) host.Created(name, *object, false);

  StartupObject* intro = context.Find(kTarvikWindows.front());
  if (intro && !settings.StartedHidden) host.ShowIntro(*intro);
  settings.Started = true;
  if (const StartupAction* speech = table.Action(kSpeechObjectsStep)) {
    // Without speech the program runs on; the objects stay absent.
    try {
      (*speech)(context);
    } catch (...) {
    }
  }
  settings.LoadForProgram(true);
  // Runs even when a hidden start skipped ShowIntro, so the host must accept hiding a window never
  // shown.
  if (intro) host.HideIntro(*intro);
  if (!mainWindow) return 1;
  return host.RunEventLoop(*mainWindow, context);
}

}  // namespace vrk
