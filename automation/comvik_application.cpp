/*
 * Handles the two ways the program can run: a one-shot registration, or the server itself.
 * RunRegistrationSwitch gives an exit code, or nothing when the first argument is neither switch.
 * RunComvik stacks windows, controller and service on one another, then stays in the event loop
 * until the service reports idle or a quit signal arrives.
 */
#include "automation/comvik_application.h"

#include <QApplication>
#include <QDBusConnection>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "automation/comvik_service.h"
#include "automation/comvik_windows.h"
#include "automation/service_registration.h"
#include <cctype>
#include "platform/hosts/libreoffice_host.h"
#include "shared-ui/program_services.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "shared-ui/quit_signals.h"

namespace vrk {
namespace {

// Only the argument is lowered, so name must be given in lower case: "/RegServer" matches
// "/regserver", but a name with a capital would never match.
bool IsSwitch(const std::string& argument, std::string_view name) {
  if (argument.size() != name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(argument[i])) != name[i]) return false;
  return true;
}

}  // namespace

std::optional<int> RunRegistrationSwitch(std::span<const std::string> arguments) {
  if (arguments.empty()) return std::nullopt;
  const std::string& argument = arguments.front();
  std::string failure;
  if (IsSwitch(argument, "/regserver")) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // The failure text doubles as a flag: once set, RegisterService is skipped and control falls
    // through to the message and exit code 1.
    if (error) failure = "cannot find the program's own path: " + error.message();
    if (failure.empty() && RegisterService(program, failure)) return 0;
  } else if (IsSwitch(argument, "/unregserver")) {
    if (UnregisterService(failure)) return 0;
  } else {
    return std::nullopt;
  }
  std::cerr << "comvik: " << failure << '\n';
  return 1;
}

std::shared_ptr<BrowserWindows> MakeBrowserWindows() { return nullptr; }

CommHosts MakeComvikHosts() {
  CommHosts hosts;
  hosts.browser = MakeBrowserWindows();
  hosts.office = std::make_shared<LibreOfficeHost>();
  return hosts;
}

int RunComvik(CommHosts hosts) {
  QtProgramServices services;
  // Closing a notice or report box must not end the server.
  QApplication::setQuitOnLastWindowClosed(false);
  int code = 0;
  {
    // Destroyed in reverse order, service, controller, then windows, because the controller refers
    // to the windows and the service to the controller.
    ComvikWindows windows;
    TVarnakCommControl control(windows);
    ComvikService service(control, std::move(hosts), QDBusConnection::sessionBus());
    QString failure;
    if (!service.Register(true, failure)) {
      std::cerr << "comvik: " << failure.toStdString() << '\n';
      code = 1;
    } else {
      QObject::connect(&service, &ComvikService::idle, [] { QCoreApplication::exit(0); });
      // A quit signal stops the running job (its wait ends once the worker
      // has) and ends every event loop.
      QuitSignalWatcher watcher;
      QObject::connect(&watcher, &QuitSignalWatcher::quitRequested, [&control] {
        control.RequestCancel();
        QCoreApplication::exit(0);
      });
      // exit() has no effect before a loop runs, so a signal that came earlier is checked for
      // here.
      if (!QuitSignalReceived()) code = QApplication::exec();
    }
    // No event loop runs the workers' calls any more.
    services.Synchronizer().Shutdown();
  }
  return code;
}

}  // namespace vrk
