/*
 * Does the window side of a start-up: hides each made window, shows and hides the intro, and runs
 * the event loop, telling a signalled end from an ordinary one.
 */
#include "startup_steps.h"

#include <QApplication>
#include <QWidget>

#include "shared-ui/application_shell.h"
#include "shared-ui/intro_window.h"
#include "shared-ui/quit_signals.h"
#include "shared-ui/startup_objects.h"

namespace vrk {

void PrepareStartupWindow(QtApplicationShell& shell, StartupObject& object, bool main) {
  QWidget* widget = StartupWidget(object);
  if (!widget) return;
  widget->hide();
  widget->setAttribute(Qt::WA_QuitOnClose, main);
  if (main) shell.SetMainWindow(widget);
}

void ShowIntroWindow(StartupObject& intro) {
  // TfrmIntro has its own ShowNow(), so it is tried first; another widget gets a plain show(), and
  // an object without a widget is passed over.
  if (auto* window = qobject_cast<TfrmIntro*>(StartupWidget(intro)))
    window->ShowNow();
  else if (QWidget* widget = StartupWidget(intro))
    widget->show();
}

void HideIntroWindow(StartupObject& intro) {
  if (QWidget* widget = StartupWidget(intro)) widget->hide();
}

void QtProgramStartupHost::Created(std::string_view, StartupObject& object, bool main) {
  PrepareStartupWindow(shell_, object, main);
}

bool QtProgramStartupHost::QuitSignalled() { return QuitSignalReceived(); }

EventLoopEnd RunUntilClosedOrQuit(const std::function<void()>& onQuitSignal) {
  QuitSignalWatcher watcher;
  EventLoopEnd end;
  QObject::connect(&watcher, &QuitSignalWatcher::quitRequested, [&end, &onQuitSignal] {
    // A second signal must not run the callback again while the loop is ending.
    if (end.bySignal) return;
    end.bySignal = true;
    if (onQuitSignal) onQuitSignal();
    QCoreApplication::exit(0);
  });
  const int code = QApplication::exec();
  // A signalled end reports 0 even when exec() returned another code.
  end.code = end.bySignal ? 0 : code;
  return end;
}

}  // namespace vrk
