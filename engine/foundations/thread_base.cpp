/*
 * Runs a worker on its own std::thread and lets other threads pause, resume and stop it. Start
 * launches Run, which calls Execute and then DoTerminate and keeps the first exception raised.
 * Terminate, Resume and WakeWaits notify one condition variable, on which PauseWhileSuspended and
 * WaitUntil block. WaitFor joins under the same mutex that Start takes, so a join cannot overlap
 * the launch.
 */
#include "thread_base.h"

#include <utility>

#include "installed_service.h"

namespace vrk {
namespace {

// The TBaseThread running on this thread.
thread_local TBaseThread* currentThread = nullptr;

}  // namespace

void InstallThreadSynchronizer(std::shared_ptr<ThreadSynchronizer> synchronizer) {
  service_slot::Install(std::move(synchronizer));
}

void SynchronizeWithUi(const std::function<void()>& work) {
  if (const TBaseThread* self = TBaseThread::Current(); self && self->Suspended()) self->PauseWhileSuspended();
  if (auto synchronizer = service_slot::Installed<ThreadSynchronizer>()) {
    synchronizer->Synchronize(work);
  } else {
    work();
  }
}

TBaseThread::~TBaseThread() {
  Terminate();
  if (thread_.joinable() && thread_.get_id() == std::this_thread::get_id()) {
    thread_.detach();  // destroyed by its own termination handler
  } else {
    WaitFor();
  }
}

void TBaseThread::Start() {
  std::lock_guard lock(startMutex_);
  if (started_) return;
  started_ = true;
  thread_ = std::thread([this] { Run(); });
}

TBaseThread* TBaseThread::Current() { return currentThread; }

void TBaseThread::Terminate() {
  {
    // The flag changes under the waiters' mutex; otherwise a waiter could test it, miss the
    // notification and then sleep on.
    std::lock_guard lock(waitMutex_);
    terminated_ = true;
  }
  waitChanged_.notify_all();
}

void TBaseThread::Suspend() {
  std::lock_guard lock(waitMutex_);
  suspended_ = true;
}

void TBaseThread::Resume() {
  {
    std::lock_guard lock(waitMutex_);
    suspended_ = false;
  }
  waitChanged_.notify_all();
  Start();
}

void TBaseThread::PauseWhileSuspended() const {
  std::unique_lock lock(waitMutex_);
  // Termination opens the gate too, so a suspended worker can still be stopped without a Resume.
  waitChanged_.wait(lock, [this] { return !suspended_ || terminated_; });
}

bool TBaseThread::WaitUntil(const std::function<bool()>& ready) {
  std::unique_lock lock(waitMutex_);
  waitChanged_.wait(lock, [&] { return terminated_ || ready(); });
  // Termination may have ended the wait, so the condition is tested again, still under the lock,
  // to tell the two outcomes apart.
  return ready();
}

void TBaseThread::WakeWaits() {
  // Taking the lock orders the change before the waiter's next test of it,
  // so the wake-up cannot fall between its test and its wait.
  { std::lock_guard lock(waitMutex_); }
  waitChanged_.notify_all();
}

void TBaseThread::Run() {
  currentThread = this;
  try {
    Execute();
  } catch (...) {
    fatal_ = std::current_exception();
  }
  try {
    DoTerminate();
  } catch (...) {
    // A failure of Execute takes precedence over a later one from the handler.
    if (!fatal_) fatal_ = std::current_exception();
  }
  finished_ = true;
  currentThread = nullptr;
}

void TBaseThread::DoTerminate() {
  if (OnTerminate) Synchronize([this] { OnTerminate(*this); });
}

int TBaseThread::WaitFor() {
  std::lock_guard lock(startMutex_);
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
  return returnValue_;
}

bool IsThreadTerminated(const TBaseThread* thread) { return thread && thread->Terminated(); }

}  // namespace vrk
