#include "dokvik_application.h"

#include <QApplication>
#include <QWidget>

#include "documents/main_window_plik.h"
#include "documents/model/dokvik_startup.h"
#include "shared-ui/application_shell.h"
#include "shared-ui/intro_window.h"
#include "shared-ui/program_services.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "shared-ui/quit_signals.h"
#include "shared-ui/startup_objects.h"

namespace vrk {
namespace {

class DokvikQtHost final : public DokvikStartupHost {
 public:
  explicit DokvikQtHost(QtApplicationShell& shell) : shell_(shell) {}

  void Created(std::string_view, StartupObject& object, bool main) override {
    QWidget* widget = StartupWidget(object);
    if (!widget) return;
    widget->hide();
    // Closing the main window ends the program; closing any other does not.
    widget->setAttribute(Qt::WA_QuitOnClose, main);
    if (main) shell_.SetMainWindow(widget);
  }

  void ShowIntro(StartupObject& intro) override {
    if (auto* window = qobject_cast<TfrmIntro*>(StartupWidget(intro))) window->ShowNow();
  }

  void HideIntro(StartupObject& intro) override {
    if (QWidget* widget = StartupWidget(intro)) widget->hide();
  }

  bool QuitSignalled() override { return QuitSignalReceived(); }

  int RunEventLoop(StartupObject& mainWindow, const std::vector<std::string>& files) override {
    auto* window = qobject_cast<TfrmMainPlik*>(StartupWidget(mainWindow));
    if (!window) return 1;
    window->show();
    // A quit signal ends every event loop (a modal dialog's too) and stops
    // the run in hand; the program then closes as its window does, asking
    // nothing.
    QuitSignalWatcher watcher;
    bool bySignal = false;
    QObject::connect(&watcher, &QuitSignalWatcher::quitRequested, [&bySignal, window] {
      if (bySignal) return;
      bySignal = true;
      window->StopForQuit();
      QCoreApplication::exit(0);
    });
    window->AddFiles(files);
    const int code = QApplication::exec();
    if (!bySignal) return code;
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
