// Tarvik: the English-Polish translator, also the stand-alone dictionary
// viewer ("/lexiv" followed by a pair code as the first argument).
#include <QApplication>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "shared-ui/quit_signals.h"
#include "tarvik_application.h"
#include "translator/model/tarvik_startup.h"

int main(int argc, char** argv) {
  vrk::InstallQuitSignalHandlers();
  vrk::InitialiseTarvikModules();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tarvik"));
  QGuiApplication::setDesktopFileName(QStringLiteral("tarvik"));
  // What Qt leaves of the command line.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  try {
    return vrk::RunTarvik(arguments, vrk::TarvikStartupTable());
  } catch (const std::exception& failure) {
    std::cerr << "tarvik: " << failure.what() << '\n';
    return 1;
  }
}
