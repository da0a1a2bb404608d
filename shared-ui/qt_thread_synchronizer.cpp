#include "qt_thread_synchronizer.h"

#include <QThread>
#include <exception>
#include <memory>

namespace vrk {

// One call from a worker; lives on the worker's stack while it waits.
struct QtThreadSynchronizer::Call {
  const std::function<void()>* work = nullptr;
  bool running = false;   // guarded by the synchroniser's mutex
  bool finished = false;  // guarded by the synchroniser's mutex
  std::exception_ptr failure;
};

QtThreadSynchronizer::QtThreadSynchronizer() = default;

QtThreadSynchronizer::~QtThreadSynchronizer() { Shutdown(); }

void QtThreadSynchronizer::Synchronize(const std::function<void()>& work) {
  if (QThread::currentThread() == thread()) {
    work();
    return;
  }
  Call call;
  call.work = &work;
  {
    std::lock_guard lock(mutex_);
    if (shutDown_) return;
    waiting_.push_back(&call);
  }
  // The event carries the call's address only; a call ended by Shutdown is
  // no longer in the waiting list, and its event then does nothing.
  QMetaObject::invokeMethod(
      this,
      [this, target = &call] {
        {
          std::lock_guard lock(mutex_);
          bool known = false;
          for (Call* c : waiting_) known = known || c == target;
          if (!known || shutDown_) return;
          target->running = true;
        }
        std::exception_ptr failure;
        try {
          (*target->work)();
        } catch (...) {
          failure = std::current_exception();
        }
        {
          std::lock_guard lock(mutex_);
          target->failure = failure;
          target->finished = true;
          waiting_.remove(target);
        }
        done_.notify_all();
      },
      Qt::QueuedConnection);
  std::unique_lock lock(mutex_);
  // A call already running finishes even after Shutdown: its work is on
  // this thread's stack.
  done_.wait(lock, [&] { return call.finished || (shutDown_ && !call.running); });
  if (!call.finished) {
    waiting_.remove(&call);
    return;
  }
  lock.unlock();
  if (call.failure) std::rethrow_exception(call.failure);
}

void QtThreadSynchronizer::Shutdown() {
  {
    std::lock_guard lock(mutex_);
    shutDown_ = true;
  }
  done_.notify_all();
}

}  // namespace vrk
