// Dokvik: the document translator. Files named on the command line are
// added to its list.
#include <QApplication>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "documents/dokvik_application.h"
#include "documents/model/dokvik_startup.h"
#include "shared-ui/program_services.h"
#include "shared-ui/quit_signals.h"

int main(int argc, char** argv) {
  vrk::InstallQuitSignalHandlers();
  vrk::InitialiseTranslatingModules();
  // Qt takes the options it knows out of argc and argv here, so the arguments are copied only
  // afterwards.
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("dokvik"));
  QGuiApplication::setDesktopFileName(QStringLiteral("dokvik"));
  // argv[0], the program's own name, is left out.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // A standard exception becomes a message on the error stream and exit code 1.
  try {
    return vrk::RunDokvik(arguments, vrk::DokvikStartupTable());
  } catch (const std::exception& failure) {
    std::cerr << "dokvik: " << failure.what() << '\n';
    return 1;
  }
}
