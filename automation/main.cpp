// Comvik: the automation server. Started by the session bus for its name
// vrk.Comvik (or by hand); "/regserver" and "/unregserver" write and remove
// the bus's activation file.
#include <QApplication>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "automation/comvik_application.h"
#include "shared-ui/program_services.h"
#include "shared-ui/quit_signals.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (const std::optional<int> code = vrk::RunRegistrationSwitch(arguments)) return *code;
  vrk::InstallQuitSignalHandlers();
  vrk::InitialiseTranslatingModules();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("comvik"));
  try {
    return vrk::RunComvik(vrk::MakeComvikHosts());
  } catch (const std::exception& failure) {
    std::cerr << "comvik: " << failure.what() << '\n';
    return 1;
  }
}
