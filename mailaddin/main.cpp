// Mailvik: the mail add-in and the browser's text exchange as a
// native-messaging host. Started by Thunderbird or Firefox with its
// messages on standard input and output (the browser's own arguments are
// not read); "--manifest firefox|thunderbird|chromium" prints that
// browser's manifest of the host.
#include <unistd.h>

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "automation/comvik_windows.h"
#include "automation/controller/comm_control.h"
#include "automation/controller/varnak_comm_lumo.h"
#include "engine/foundations/language_table.h"
#include "mailaddin/addin/native_messages.h"
#include "mailaddin/addin/oe_control.h"
#include "mailaddin/addin/varnak_mailvik_class.h"
#include "mailaddin/host_manifest.h"
#include "mailaddin/mailvik_host.h"
#include "shared-ui/program_services.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "shared-ui/quit_signals.h"

namespace {

int PrintManifest(const std::vector<std::string>& arguments) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::optional<std::string> manifest =
      arguments.size() == 2 && !error ? vrk::NativeHostManifest(arguments[1], program.string()) : std::nullopt;
  if (!manifest) {
    std::cerr << "mailvik: --manifest takes one of firefox, thunderbird, chromium\n";
    return 2;
  }
  std::cout << *manifest;
  std::cout.flush();
  return std::cout ? 0 : 1;
}

// Serves the requests of standard input until it ends or a quit signal
// comes. `output` is the messages' own descriptor.
int RunMailvik(int output) {
  vrk::QtProgramServices services;
  QApplication::setQuitOnLastWindowClosed(false);
  int code = 0;
  {
    vrk::ComvikWindows windows;
    vrk::TVarnakOEControl control(windows);
    vrk::TVarnakMailvikClass addin(control, vrk::ProgramFolder());
    auto client = std::make_shared<vrk::NativeMailClient>();
    addin.InitToolbar(client);
    vrk::TVarnakCommControl exchangeControl(windows);
    vrk::TVarnakCommLumo exchange(exchangeControl);
    vrk::MailvikRequests requests(control, *client, exchangeControl, exchange);
    vrk::MailvikHost host(requests, STDIN_FILENO, output);
    vrk::QuitSignalWatcher watcher;
    QObject::connect(&watcher, &vrk::QuitSignalWatcher::quitRequested, &host, &vrk::MailvikHost::Quit);
    if (!vrk::QuitSignalReceived()) code = QApplication::exec();
    addin.Shutdown();
    // No event loop runs the workers' calls any more.
    services.Synchronizer().Shutdown();
  }
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (!arguments.empty() && arguments[0] == "--manifest") return PrintManifest(arguments);
  vrk::InstallQuitSignalHandlers();
  // A reader that has gone away is a failed write, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  // The messages get standard output to themselves: whatever else would be
  // printed there goes to standard error.
  const int output = ::dup(STDOUT_FILENO);
  if (output < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
    std::perror("mailvik");
    return 1;
  }
  vrk::InitialiseTranslatingModules();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("mailvik"));
  try {
    return RunMailvik(output);
  } catch (const std::exception& failure) {
    std::cerr << "mailvik: " << failure.what() << '\n';
    return 1;
  }
}
