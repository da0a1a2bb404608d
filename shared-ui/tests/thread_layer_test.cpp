// The thread layer of the windows: a worker's synchronised calls run on the
// GUI thread in order while the worker waits; the pause gate and Terminate
// wake a waiting worker; the GUI-side wait keeps the event loop going until
// the worker has ended, and honours a cancel.
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/foundations/thread_base.h"
#include "shared-ui/gui_wait.h"
#include "shared-ui/qt_thread_synchronizer.h"

using namespace vrk;

namespace {

// A worker that runs a function as its Execute.
class FunctionThread final : public TBaseThread {
 public:
  explicit FunctionThread(std::function<void(FunctionThread&)> body) : body_(std::move(body)) {}
  using TBaseThread::SetReturnValue;
  using TBaseThread::Synchronize;

 protected:
  void Execute() override { body_(*this); }

 private:
  std::function<void(FunctionThread&)> body_;
};

constexpr int kBound = 20000;  // ms a woken worker gets before it counts as never woken

}  // namespace

class ThreadLayerTest : public QObject {
  Q_OBJECT

  std::shared_ptr<QtThreadSynchronizer> synchronizer_;

 private slots:
  void init() {
    synchronizer_ = std::make_shared<QtThreadSynchronizer>();
    InstallThreadSynchronizer(synchronizer_);
  }
  void cleanup() {
    InstallThreadSynchronizer(nullptr);
    synchronizer_.reset();
  }

  // Many calls from one worker run on the GUI thread in the order made, and
  // each has run when the worker's call returns.
  void workerCallsRunInOrderOnTheGuiThread() {
    constexpr int kCalls = 2000;
    std::vector<int> seen;  // touched on the GUI thread only
    std::atomic<int> ran{0};
    std::atomic<bool> allOnGui{true};
    std::atomic<bool> eachDoneOnReturn{true};
    QThread* gui = QThread::currentThread();
    FunctionThread worker([&](FunctionThread& self) {
      for (int i = 0; i < kCalls; ++i) {
        self.Synchronize([&, i] {
          allOnGui = allOnGui && QThread::currentThread() == gui;
          seen.push_back(i);
          ++ran;
        });
        eachDoneOnReturn = eachDoneOnReturn && ran == i + 1;
      }
    });
    worker.Start();
    WaitForThreadEnd(worker);
    QCOMPARE(int(seen.size()), kCalls);
    for (int i = 0; i < kCalls; ++i) QCOMPARE(seen[static_cast<std::size_t>(i)], i);
    QVERIFY(allOnGui);
    QVERIFY(eachDoneOnReturn);
  }

  void callOnTheGuiThreadRunsAtOnce() {
    bool ran = false;
    synchronizer_->Synchronize([&] { ran = true; });
    QVERIFY(ran);
  }

  // The work's failure is raised again in the worker.
  void failureReachesTheWorker() {
    std::atomic<bool> caught{false};
    FunctionThread worker([&](FunctionThread& self) {
      try {
        self.Synchronize([] { throw std::runtime_error("okno zamknięte"); });
      } catch (const std::runtime_error&) {
        caught = true;
      }
    });
    worker.Start();
    WaitForThreadEnd(worker);
    QVERIFY(caught);
  }

  // A suspended worker stops at its next synchronised call, however long the
  // GUI thread goes on; Resume lets the call run.
  void suspendedWorkerStopsAtItsSynchronisedCall() {
    std::atomic<bool> reached{false};
    std::atomic<bool> workRan{false};
    std::atomic<bool> go{false};
    FunctionThread worker([&](FunctionThread& thread) {
      reached = true;
      thread.WaitUntil([&] { return go.load(); });
      thread.Synchronize([&] { workRan = true; });
    });
    worker.Start();
    QTRY_VERIFY_WITH_TIMEOUT(reached.load(), kBound);
    worker.Suspend();
    go = true;
    worker.WakeWaits();
    QTest::qWait(50);  // events go on; the worker must not get through
    QVERIFY(!workRan);
    QVERIFY(!worker.Finished());
    QTimer::singleShot(0, [&] { worker.Resume(); });
    WaitForThreadEnd(worker);
    QVERIFY(workRan);
  }

  // Terminate ends a hand-shake wait and a pause at once, while the GUI
  // thread waits for the worker.
  void terminateWakesAWaitingWorker_data() {
    QTest::addColumn<bool>("paused");
    QTest::newRow("hand-shake wait") << false;
    QTest::newRow("paused at a stop check") << true;
  }
  void terminateWakesAWaitingWorker() {
    QFETCH(bool, paused);
    std::atomic<bool> reached{false};
    FunctionThread worker([&](FunctionThread& self) {
      reached = true;
      if (paused) {
        while (!self.Terminated()) QThread::yieldCurrentThread();
      } else {
        self.WaitUntil([] { return false; });
      }
      self.SetReturnValue(self.Terminated() ? 1 : 0);
    });
    if (paused) worker.Suspend();
    worker.Start();
    QTRY_VERIFY_WITH_TIMEOUT(reached.load(), kBound);
    QTimer::singleShot(0, [&] { worker.Terminate(); });
    QCOMPARE(WaitForThreadEnd(worker), 1);
  }

  // A cancel asked for during the wait stops the worker.
  void guiWaitHonoursACancel() {
    int polls = 0;
    FunctionThread worker([](FunctionThread& self) {
      int passes = 0;
      while (!self.Terminated()) {
        self.Synchronize([] {});
        ++passes;
      }
      self.SetReturnValue(passes);
    });
    worker.Start();
    const int passes = WaitForThreadEnd(worker, [&] { return ++polls > 3; });
    QVERIFY(worker.Terminated());
    QVERIFY(passes >= 0);
    QVERIFY(polls > 3);
    FunctionThread never([](FunctionThread&) {});
    QCOMPARE(WaitForThreadEnd(never), 0);
  }

  // After Shutdown a worker's call runs nothing and does not wait.
  void shutdownReleasesWorkers() {
    synchronizer_->Shutdown();
    std::atomic<bool> workRan{false};
    FunctionThread worker([&](FunctionThread& self) { self.Synchronize([&] { workRan = true; }); });
    worker.Start();
    worker.WaitFor();  // without processing events: must not hang
    QVERIFY(!workRan);
  }

  void messagePumpProcessesEventsForTheTime() {
    QtMessagePump pump;
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    pump.ProcessMessagesFor(0);
    QVERIFY(fired);
    fired = false;
    QTimer::singleShot(20, [&] { fired = true; });
    pump.ProcessMessagesFor(100);  // returns after its time, having run the timer
    QVERIFY(fired);
  }
};

QTEST_MAIN(ThreadLayerTest)
#include "thread_layer_test.moc"
