// Rurariredeva: the add-in configurator. Without arguments it shows its
// window; `--list` and `--update` run without one (rurariredeva_application.h).
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "configurator/model/konfig_startup.h"
#include "configurator/rurariredeva_application.h"
#include "shared-ui/quit_signals.h"

int main(int argc, char** argv) {
  vrk::InstallQuitSignalHandlers();
  try {
    vrk::InitialiseKonfigModules();
    return vrk::RunRurariredeva(argc, argv, std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& failure) {
    std::cerr << "rurariredeva: " << failure.what() << '\n';
    return 1;
  }
}
