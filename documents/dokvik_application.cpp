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

class DokvikQtHost final : public DokvikStartupHost {
 public:
  explicit DokvikQtHost(QtApplicationShell& shell) : shell_(shell) {}

  void Created(std::string_view, StartupObject& object, bool main) override {
    PrepareStartupWindow(shell_, object, main);
  }
  void ShowIntro(StartupObject& intro) override { ShowIntroWindow(intro); }
  void HideIntro(StartupObject& intro) override { HideIntroWindow(intro); }
  bool QuitSignalled() override { return QuitSignalReceived(); }

  int RunEventLoop(StartupObject& mainWindow, const std::vector<std::string>& files) override {
    auto* window = qobject_cast<TfrmMainPlik*>(StartupWidget(mainWindow));
    if (!window) return 1;
    window->show();
    window->AddFiles(files);
    // A quit signal stops the run in hand; the program then closes as its
    // window does, asking nothing.
    const EventLoopEnd end = RunUntilClosedOrQuit([window] { window->StopForQuit(); });
    if (!end.bySignal) return end.code;
    window->CloseWithoutQuestions();
    return 0;
  }

 private:
  QtApplicationShell& shell_;
};

}  // namespace

int RunDokvik(std::span<const std::string> arguments, const StartupTable& table) {
  QtProgramServices services;
  StartupContext context;
  DokvikQtHost host(services.Shell());
  const int code = RunDokvikStartup(table, host, context, arguments);
  // No event loop runs the workers' calls any more.
  services.Synchronizer().Shutdown();
  context.DestroyAll();
  return code;
}

}  // namespace vrk
