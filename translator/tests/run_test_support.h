// What the tests of the main window's translation runs share: the services
// a run needs (questions answered by a script, synchronised calls through
// the Qt event loop, the Qt editor services) and a translate action run
// until its run has ended.
#pragma once

#include <QAction>
#include <QEventLoop>
#include <QTimer>
#include <memory>

#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/application_services.h"
#include "shared-ui/edit_helpers.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "translator/main_window.h"
#include "viewer_test_dictionaries.h"

namespace vrk::testing {

// Installs the run's services with the plain run settings.
inline void InstallRunServices(std::shared_ptr<ScriptedQuestionDialog> questions) {
  InstallQuestionDialog(std::move(questions));
  InstallThreadSynchronizer(std::make_shared<QtThreadSynchronizer>());
  InstallEditorServices(std::make_shared<QtEditorServices>());
  UsePlainRunSettings();
}

inline void RemoveRunServices() {
  InstallEditorServices(nullptr);
  InstallQuestionDialog(nullptr);
  InstallThreadSynchronizer(nullptr);
}

// Triggers an action and waits until its run (when one started) has ended;
// false when it was still running after the time-out.
inline bool TriggerAndWaitForRun(TfrmMain& main, const char* action, int timeoutMs = 30000) {
  QEventLoop loop;
  QObject::connect(&main, &TfrmMain::translationEnded, &loop, &QEventLoop::quit);
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  main.Action(action)->trigger();
  if (main.Running()) loop.exec();
  return !main.Running();
}

}  // namespace vrk::testing
