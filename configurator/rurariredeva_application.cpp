/*
 * Runs the program either as a command on the console or as a window, depending on the parsed
 * command line. A faulty line ends with code 2 before any path is looked up, and list and update
 * finish without a QApplication being made here.
 */
#include "rurariredeva_application.h"

#include <QApplication>
#include <QPointer>
#include <iostream>
#include <optional>

#include "configurator/konfig_question_box.h"
#include "configurator/main_window_rurariredeva.h"
#include "configurator/model/konfig_driver.h"
#include "configurator/model/konfig_startup.h"
#include "configurator/model/konfig_update.h"
#include "shared-ui/startup_steps.h"

namespace vrk {

int RunKonfigWindow(const KonfigPaths& paths) {
  TfrmMainRurariredeva window(paths);
  window.show();
  // The pointer turns null if the box is destroyed, so the quit handler cannot touch a dead one.
  QPointer<konfig::TfrmPytanie> box(&window.Pytanie());
  // A quit signal closes an open message first; the loops all end.
  const EventLoopEnd end = RunUntilClosedOrQuit([box] {
    if (box && box->isVisible()) box->done(0);
  });
  return end.code;
}

int RunRurariredeva(int argc, char** argv, const std::vector<std::string>& arguments, bool makeApplication) {
  const KonfigCommandLine line = ParseKonfigCommandLine(arguments);
  if (!line.Error.empty()) {
    std::cerr << "rurariredeva: " << line.Error << '\n';
    return 2;
  }
  // A folder given on the command line takes the place of the install folder.
  const KonfigPaths paths = KonfigPathsFromEnvironment(line.From.empty() ? KonfigInstallFolder() : line.From);
  if (line.Command != KonfigCommand::Window) {
    TKonfigModel model(kEditionHostMask, paths);
    return line.Command == KonfigCommand::List
               ? RunKonfigList(model, std::cout)
               : RunKonfigUpdate(model, line.Boxes, KonfigInterfaceLanguage(), std::cout, std::cerr);
  }
  // Declared at function level so that the application outlives the window; it stays empty when
  // makeApplication is false.
  std::optional<QApplication> application;
  if (makeApplication) application.emplace(argc, argv);
  QApplication::setApplicationName(QStringLiteral("rurariredeva"));
  QGuiApplication::setDesktopFileName(QStringLiteral("rurariredeva"));
  return RunKonfigWindow(paths);
}

}  // namespace vrk
