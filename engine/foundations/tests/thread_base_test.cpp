#include "engine/foundations/thread_base.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace vrk {
namespace {

// Counts passes until asked to stop (or until `limit` passes).
class CountingThread : public TBaseThread {
 public:
  explicit CountingThread(int limit) : limit_(limit) {}
  std::atomic<int> passes{0};

 protected:
  void Execute() override {
    while (!Terminated() && passes < limit_) {
      ++passes;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    SetReturnValue(passes);
  }

 private:
  int limit_;
};

class FailingThread : public TBaseThread {
 protected:
  void Execute() override { throw std::runtime_error("broken"); }
};

// Records which thread the work ran on.
class RecordingSynchronizer : public ThreadSynchronizer {
 public:
  int calls = 0;
  void Synchronize(const std::function<void()>& work) override {
    ++calls;
    work();
  }
};

TEST(BaseThread, RunsOnlyWhenStartedAndStopsWhenAsked) {
  CountingThread thread(1000000);
  EXPECT_FALSE(thread.Started());
  EXPECT_EQ(thread.WaitFor(), 0);  // never started: returns at once
  bool handled = false;
  thread.OnTerminate = [&](TBaseThread& t) { handled = &t == &thread; };
  thread.Start();
  thread.Start();  // a second start does nothing
  while (thread.passes < 3) std::this_thread::yield();
  EXPECT_FALSE(IsThreadTerminated(&thread));
  thread.Terminate();
  EXPECT_TRUE(IsThreadTerminated(&thread));
  int passes = thread.WaitFor();
  EXPECT_GE(passes, 3);
  EXPECT_TRUE(thread.Finished());
  EXPECT_TRUE(handled);
  EXPECT_EQ(thread.FatalException(), nullptr);
  EXPECT_FALSE(IsThreadTerminated(nullptr));
}

TEST(BaseThread, KeepsTheFailureAndCallsTheHandlerThroughTheSynchronizer) {
  auto synchronizer = std::make_shared<RecordingSynchronizer>();
  InstallThreadSynchronizer(synchronizer);
  FailingThread thread;
  bool handled = false;
  thread.OnTerminate = [&](TBaseThread&) { handled = true; };
  thread.Start();
  thread.WaitFor();
  InstallThreadSynchronizer(nullptr);
  EXPECT_TRUE(handled);
  EXPECT_EQ(synchronizer->calls, 1);
  ASSERT_NE(thread.FatalException(), nullptr);
  EXPECT_THROW(std::rethrow_exception(thread.FatalException()), std::runtime_error);
}

}  // namespace
}  // namespace vrk
