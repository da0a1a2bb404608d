// The Qt synchroniser of the worker threads: a worker's synchronised call
// runs on the GUI thread while the worker waits for it; called on the GUI
// thread, the work runs at once. Calls from one worker run in the order it
// made them, each after the GUI thread's events queued before it, also
// inside a modal dialog's event loop.
//
// A failure raised by the work on the GUI thread is raised again in the
// worker. After Shutdown (the program's event loop is over) a worker's call
// runs nothing and returns at once, so a window that stops its thread while
// being freed never waits for a call that no event loop would run.
//
// Made on the GUI thread, installed with InstallThreadSynchronizer, and freed
// only after every worker has ended.
#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>

#include "engine/foundations/thread_base.h"

namespace vrk {

class QtThreadSynchronizer final : public QObject, public ThreadSynchronizer {
  Q_OBJECT

 public:
  QtThreadSynchronizer();
  ~QtThreadSynchronizer() override;

  void Synchronize(const std::function<void()>& work) override;
  // Ends every waiting call without running it; later calls run nothing.
  void Shutdown();

 private:
  struct Call;
  std::mutex mutex_;
  std::condition_variable done_;
  std::list<Call*> waiting_;  // guarded by mutex_
  bool shutDown_ = false;     // guarded by mutex_
};

}  // namespace vrk
