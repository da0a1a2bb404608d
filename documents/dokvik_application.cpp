#include "dokvik_application.h"

#include <QApplication>
#include <QWidget>

#include "documents/main_window_plik.h"
#include "documents/model/dokvik_startup.h"
#include "shared-ui/application_shell.h"
#include "shared-ui/program_services.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "shared-ui/quit_signals.h"
#include "shared-ui/startup_objects.h"
#include "shared-ui/startup_steps.h"

namespace vrk {
namespace {

class DokvikQtHost final : public QtProgramStartupHost {
 public:
  DokvikQtHost(QtApplicationShell& shell, const StartupContext& context) : QtProgramStartupHost(shell), context_(context) {}

  int RunEventLoop(StartupObject& mainWindow) override {
    auto* window = qobject_cast<TfrmMainPlik*>(StartupWidget(mainWindow));
    if (!window) return 1;
    window->show();
    window->AddFiles(context_.Documents);
    // A quit signal stops the run in hand; the program then closes as its
    // window does, asking nothing.
    const EventLoopEnd end = RunUntilClosedOrQuit([window] { window->StopForQuit(); });
    if (!end.bySignal) return end.code;
    window->CloseWithoutQuestions();
    return 0;
  }

 private:
  const StartupContext& context_;
};

}  // namespace

int RunDokvik(std::span<const std::string> arguments, const StartupTable& table) {
  QtProgramServices services;
  StartupContext context;
  DokvikQtHost host(services.Shell(), context);
  const int code = RunDokvikStartup(table, host, context, arguments);
  // No event loop runs the workers' calls any more.
  services.Synchronizer().Shutdown();
  context.DestroyAll();
  return code;
}

}  // namespace vrk
