// Netvik: the web-page translator. The driver commands (--list, --translate,
// --html) run without a window, also where there is no display.
#include <QApplication>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "shared-ui/program_services.h"
#include "shared-ui/quit_signals.h"
#include "webpages/model/netvik_startup.h"
#include "webpages/netvik_application.h"

int main(int argc, char** argv) {
  vrk::InstallQuitSignalHandlers();
  vrk::InitialiseTranslatingModules();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // QApplication picks its platform plugin while it is constructed, so the variable must be set
  // before the next statement. Only a driver command gets the offscreen platform, and an existing
  // DISPLAY or QT_QPA_PLATFORM leaves the choice to Qt.
  if (vrk::ParseNetvikCommandLine(arguments).command != vrk::NetvikCommand::kWindow && !std::getenv("DISPLAY") &&
      !std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("netvik"));
  QGuiApplication::setDesktopFileName(QStringLiteral("netvik"));
  try {
    return vrk::RunNetvik(arguments, vrk::NetvikStartupTable());
  } catch (const std::exception& failure) {
    // Whatever start-up or a command throws ends here as a message and exit status 1.
    std::cerr << "netvik: " << failure.what() << '\n';
    return 1;
  }
}
