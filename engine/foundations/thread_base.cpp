#include "thread_base.h"

#include <utility>

#include "installed_service.h"

namespace vrk {

void InstallThreadSynchronizer(std::shared_ptr<ThreadSynchronizer> synchronizer) {
  service_slot::Install(std::move(synchronizer));
}

void SynchronizeWithUi(const std::function<void()>& work) {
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

void TBaseThread::Run() {
  try {
    Execute();
  } catch (...) {
    fatal_ = std::current_exception();
  }
  try {
    DoTerminate();
  } catch (...) {
    if (!fatal_) fatal_ = std::current_exception();
  }
  finished_ = true;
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
