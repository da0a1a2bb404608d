/*
 * Takes a window-list program from default settings to its event loop: the startup context makes
 * the objects, the settings load their stored data, and the host does what needs the window
 * system.
 */
#include "program_startup.h"

#include "engine/foundations/settings_object.h"

namespace vrk {

int RunProgramStartup(const StartupTable& table, std::span<const std::string_view> windows, int programKind,
                      std::span<const std::string> settingsArguments, ProgramStartupHost& host,
                      StartupContext& context) {
  TTransUstawienia& settings = Settings();
  settings.SetDefaults(programKind, settingsArguments);
  if (windows.empty()) return 1;
  context.MainWindowName = std::string(windows.front());
  StartupObject* mainWindow = nullptr;
  for (std::string_view name : windows) {
    StartupObject* object = context.Create(table, name);
    // A name that yields no object is passed over; only a missing main window ends the start.
    if (!object) continue;
    const bool main = name == windows.front();
    if (main) mainWindow = object;
    host.Created(name, *object, main);
  }
  // Checked before LoadForProgram, so a start without a main window loads no stored settings.
  if (!mainWindow) return 1;
  StartupObject* intro = context.Find("TfrmIntro");
  if (intro) host.ShowIntro(*intro);
  settings.Started = true;
  settings.LoadForProgram(true);
  if (intro) host.HideIntro(*intro);
  // Settings that were never wholly loaded must not be written back.
  if (host.QuitSignalled()) return 0;
  return host.RunEventLoop(*mainWindow);
}

}  // namespace vrk
