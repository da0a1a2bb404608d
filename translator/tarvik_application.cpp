#include "tarvik_application.h"

#include <QApplication>
#include <QWidget>
#include <memory>

#include "engine/foundations/application_services.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/application_shell.h"
#include "shared-ui/desktop_adapters.h"
#include "shared-ui/intro_window.h"
#include "shared-ui/program_services.h"
#include "shared-ui/qt_broadcast_channel.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "shared-ui/quit_signals.h"
#include "shared-ui/startup_objects.h"
#include "shared-ui/startup_steps.h"
#include "stand_in_main_window.h"
#include "translator/model/tarvik_startup.h"

namespace vrk {
namespace {

// The start's window-system steps over Qt.
class TarvikQtHost final : public TarvikStartupHost {
 public:
  TarvikQtHost(QtApplicationShell& shell, DesktopAdapters& desktop,
               const std::function<int(StartupObject&)>& instead)
      : shell_(shell), desktop_(desktop), instead_(instead) {}

  // The hot key is connected with the widget as context object, so Qt drops the connection when
  // the window dies and the captured pointer is not used after that. An object without a widget
  // gets only the preparation.
  void Created(std::string_view, StartupObject& object, bool main) override {
    PrepareStartupWindow(shell_, object, main);
    QWidget* widget = StartupWidget(object);
    if (!widget || !main) return;
    // The global hot key is the main window's.
    if (auto* window = dynamic_cast<ProgramMainWindow*>(widget))
      QObject::connect(&desktop_.HotKeys(), &HotKeyEvents::pressed, widget,
                       [window](int id) { window->HotKeyPressed(id); });
  }

  std::unique_ptr<StartupObject> MakeStandIn(std::string_view, StartupContext&) override {
    const int kind = ProgramKind();
    const TTransUstawienia& settings = Settings();
    // The viewer keeps its language pair in a setting of its own, and the title depends on the
    // pair.
    const int pair = kind == kProgramDictionaryViewer ? settings.ViewerPair : settings.TranslatorPair;
    const QString title =
        QString::fromStdU16String(TTransUstawienia::GetProgramTitle(kind, settings.JezykInterfejsu, pair, true, false));
    return MakeStartupObject(std::make_unique<StandInMainWindow>(title));
  }

  void ShowIntro(StartupObject& intro) override { ShowIntroWindow(intro); }
  void HideIntro(StartupObject& intro) override { HideIntroWindow(intro); }

  int RunEventLoop(StartupObject& mainWindow, StartupContext&) override {
    // The replacement runs before the window is shown and skips the quit signal handling as well.
    if (instead_) return instead_(mainWindow);
    QWidget* window = StartupWidget(mainWindow);
    if (window && shell_.ShowMainForm()) window->show();
    // After a quit signal the program closes as its main window does,
    // asking nothing.
    const EventLoopEnd end = RunUntilClosedOrQuit();
    if (!end.bySignal) return end.code;
    // The main window does its own saving when it closes. One that is not a ProgramMainWindow
    // cannot be asked, so the settings are saved here, by program kind.
    if (auto* main = dynamic_cast<ProgramMainWindow*>(window))
      main->CloseWithoutQuestions();
    else if (ProgramKind() == kProgramDictionaryViewer)
      Settings().SaveViewerSettings();
    else
      Settings().Save();
    return 0;
  }

 private:
  QtApplicationShell& shell_;
  DesktopAdapters& desktop_;
  // Held by reference: the caller's function has to outlive the host, as the parameter of
  // RunTarvik does.
  const std::function<int(StartupObject&)>& instead_;
};

}  // namespace

void InitialiseTarvikModules() { InitialiseTranslatingModules(); }

int RunTarvik(std::span<const std::string> arguments, const StartupTable& table) {
  // The empty function tests false in RunEventLoop, so the real loop runs.
  return RunTarvik(arguments, table, {});
}

int RunTarvik(std::span<const std::string> arguments, const StartupTable& table,
              const std::function<int(StartupObject& mainWindow)>& instead) {
  QtProgramServices services;
  // The other running programs' messages ("TransZmianaSU") reach the main
  // window through the channel.
  InstallBroadcastService(std::make_shared<QtBroadcastChannel>());

  int code = 0;
  {
    StartupContext context;
    TarvikQtHost host(services.Shell(), services.Desktop(), instead);
    code = RunTarvikStartup(table, host, context, arguments);
    // No event loop runs the workers' calls any more.
    services.Synchronizer().Shutdown();
    // Done by hand while the host and the services still exist.
    context.DestroyAll();
  }
  InstallBroadcastService(nullptr);
  return code;
}

}  // namespace vrk
