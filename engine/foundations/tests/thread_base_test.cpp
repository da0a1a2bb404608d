#include "engine/foundations/thread_base.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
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

// A worker that stops at one chosen point: it reports that it got there,
// waits for the test's go, then makes its stop check or synchronised call
// and reports what that gave.
class GatedThread : public TBaseThread {
 public:
  enum class Point { StopCheck, SynchronisedCall };
  explicit GatedThread(Point point) : point_(point) {}

  std::promise<void> reached;
  std::promise<void> go;
  std::promise<bool> passed;  // the stop check's result; true after the synchronised call
  std::atomic<bool> workRan{false};

 protected:
  void Execute() override {
    reached.set_value();
    go.get_future().wait();
    if (point_ == Point::StopCheck) {
      passed.set_value(Terminated());
    } else {
      Synchronize([this] { workRan = true; });
      passed.set_value(true);
    }
  }

 private:
  Point point_;
};

// How long a test gives a woken worker before it counts as never woken: a
// missing wake-up hangs, so any bound catches it.
constexpr auto kWakeBound = std::chrono::seconds(20);
// How long a paused worker is watched to see that it stays paused.
constexpr auto kStillPaused = std::chrono::milliseconds(50);

TEST(BaseThreadPauseGate, SuspendedWorkerStopsAtItsNextCheckUntilResumeOrTerminate) {
  struct Case {
    GatedThread::Point point;
    bool terminate;  // else resume
  };
  for (const Case c : {Case{GatedThread::Point::StopCheck, false}, Case{GatedThread::Point::StopCheck, true},
                       Case{GatedThread::Point::SynchronisedCall, false},
                       Case{GatedThread::Point::SynchronisedCall, true}}) {
    SCOPED_TRACE(std::string(c.point == GatedThread::Point::StopCheck ? "stop check" : "synchronised call") +
                 (c.terminate ? ", terminate" : ", resume"));
    GatedThread thread(c.point);
    auto passed = thread.passed.get_future();
    thread.Start();
    thread.reached.get_future().wait();
    thread.Suspend();
    EXPECT_TRUE(thread.Suspended());
    thread.go.set_value();
    EXPECT_EQ(passed.wait_for(kStillPaused), std::future_status::timeout);
    EXPECT_FALSE(thread.workRan);
    // Another thread reads the flag without stopping.
    EXPECT_FALSE(thread.Terminated());
    if (c.terminate)
      thread.Terminate();
    else
      thread.Resume();
    ASSERT_EQ(passed.wait_for(kWakeBound), std::future_status::ready);
    if (c.point == GatedThread::Point::StopCheck) {
      EXPECT_EQ(passed.get(), c.terminate);
    } else {
      EXPECT_TRUE(thread.workRan);
    }
    thread.WaitFor();
  }
}

TEST(BaseThreadPauseGate, ResumeStartsAThreadThatNeverStarted) {
  CountingThread thread(5);
  thread.Resume();
  EXPECT_TRUE(thread.Started());
  EXPECT_EQ(thread.WaitFor(), 5);
}

// Waits for a hand-shake field to reach a value.
class HandshakeThread : public TBaseThread {
 public:
  HandshakeValue<int> answer{*this, 0};
  std::promise<void> waiting;
  std::promise<bool> result;

 protected:
  void Execute() override {
    waiting.set_value();
    result.set_value(WaitUntil([this] { return answer.Get() == 3; }));
  }
};

TEST(BaseThreadHandshake, WaitEndsWhenTheFieldIsSetOrTheThreadIsTerminated) {
  for (const bool terminate : {false, true}) {
    SCOPED_TRACE(terminate ? "terminate" : "set");
    HandshakeThread thread;
    auto result = thread.result.get_future();
    thread.Start();
    thread.waiting.get_future().wait();
    thread.answer.Set(2);  // not the awaited value: the worker waits on
    EXPECT_EQ(result.wait_for(kStillPaused), std::future_status::timeout);
    if (terminate)
      thread.Terminate();
    else
      thread.answer.Set(3);
    ASSERT_EQ(result.wait_for(kWakeBound), std::future_status::ready);
    EXPECT_EQ(result.get(), !terminate);
    thread.WaitFor();
  }
}

TEST(BaseThreadHandshake, CurrentNamesTheRunningThreadOnlyOnItsWorker) {
  class SelfThread : public TBaseThread {
   public:
    TBaseThread* seen = nullptr;

   protected:
    void Execute() override { seen = Current(); }
  } thread;
  thread.Start();
  thread.WaitFor();
  EXPECT_EQ(thread.seen, &thread);
  EXPECT_EQ(TBaseThread::Current(), nullptr);
}

}  // namespace
}  // namespace vrk
