// The base of the engine's worker threads, and the synchroniser through which
// a worker reaches the UI thread.
//
// Besides running and stopping, a thread has a pause gate and hand-shake
// waits, both on one mutex and condition variable of the thread:
// - Suspend asks the worker to stop where it next makes a synchronised call
//   or checks Terminated; Resume (or Terminate) lets it go on. A thread is
//   never stopped anywhere else, so it never holds a lock while paused.
// - WaitUntil blocks the worker until a condition over its hand-shake
//   fields holds; the UI side changes a field and calls WakeWaits (which
//   HandshakeValue::Set does). Terminate ends every wait at once. The fields
//   are atomics, so no thread ever reads a half-written value.
#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace vrk {

// Runs work on the program's UI thread and waits until it has run. The program
// installs its implementation at start-up; without one the work runs at once
// on the calling thread.
class ThreadSynchronizer {
 public:
  virtual ~ThreadSynchronizer() = default;
  virtual void Synchronize(const std::function<void()>& work) = 0;
};

void InstallThreadSynchronizer(std::shared_ptr<ThreadSynchronizer> synchronizer);
// Runs work through the installed synchroniser. Called by a TBaseThread's
// worker, it first stops there while the thread is suspended.
void SynchronizeWithUi(const std::function<void()>& work);

// A worker thread: made suspended, Start runs Execute on its own thread.
// Others ask it to stop with Terminate; Execute polls Terminated and returns.
// When Execute has returned (or raised; the failure is kept as
// FatalException) the termination handler DoTerminate runs, which by default
// calls the OnTerminate handler through the synchroniser. The owner calls
// WaitFor before destroying a started thread; the destructor asks a running
// thread to stop and waits for it as a last resort.
class TBaseThread {
 public:
  TBaseThread() = default;
  virtual ~TBaseThread();
  TBaseThread(const TBaseThread&) = delete;
  TBaseThread& operator=(const TBaseThread&) = delete;

  // Starts the thread; a second call does nothing.
  void Start();
  // Asks the thread to stop: sets the terminated flag and ends every wait
  // of the pause gate and the hand-shakes.
  void Terminate();
  // The terminated flag. Called by the worker itself, this is a stop check:
  // while the thread is suspended the worker stops here until it is resumed
  // or terminated. Any other thread gets the flag at once.
  bool Terminated() const {
    if (suspended_.load(std::memory_order_relaxed) && Current() == this) PauseWhileSuspended();
    return terminated_;
  }

  // The pause gate (see the file comment). Suspend and Resume may be called
  // from any thread; a suspended worker stays where it is until Resume or
  // Terminate. Resume of a thread that never started starts it.
  void Suspend();
  void Resume();
  bool Suspended() const { return suspended_; }

  // Worker side of a hand-shake: blocks until `ready` holds or the thread is
  // terminated; returns `ready()`. `ready` is evaluated under the thread's
  // wait lock, so it must not block.
  bool WaitUntil(const std::function<bool()>& ready);
  // UI side: wakes the worker's waits after a hand-shake field changed.
  void WakeWaits();

  // The TBaseThread whose Execute runs on the calling thread, or null.
  static TBaseThread* Current();
  // Waits for the thread to end and returns ReturnValue; at once when it never started.
  int WaitFor();
  // True once Execute and the termination handler are over.
  bool Finished() const { return finished_; }
  bool Started() const { return started_; }

  int ReturnValue() const { return returnValue_; }
  // The failure that ended Execute, or null.
  std::exception_ptr FatalException() const { return fatal_; }

  // Called (through the synchroniser) when the thread has finished its work.
  std::function<void(TBaseThread&)> OnTerminate;

 protected:
  // The thread's work; polls Terminated.
  virtual void Execute() = 0;
  // The termination handler.
  virtual void DoTerminate();
  // Runs work on the UI thread (through the installed synchroniser) and waits.
  void Synchronize(const std::function<void()>& work) { SynchronizeWithUi(work); }
  void SetReturnValue(int value) { returnValue_ = value; }

 private:
  void Run();
  // The worker's stop at the pause gate.
  void PauseWhileSuspended() const;

  friend void SynchronizeWithUi(const std::function<void()>& work);

  std::thread thread_;
  std::mutex startMutex_;
  // The pause gate and the hand-shake waits.
  mutable std::mutex waitMutex_;
  mutable std::condition_variable waitChanged_;
  std::atomic<bool> suspended_{false};
  std::atomic<bool> terminated_{false};
  std::atomic<bool> finished_{false};
  std::atomic<bool> started_{false};
  int returnValue_ = 0;
  std::exception_ptr fatal_;
};

// The thread's terminated flag, for code that holds the thread only as a plain
// reference; false for no thread.
bool IsThreadTerminated(const TBaseThread* thread);

// A hand-shake field of a thread: the UI side sets it, which wakes the
// worker waiting in TBaseThread::WaitUntil on a condition over it.
template <class T>
class HandshakeValue {
 public:
  explicit HandshakeValue(TBaseThread& thread, T initial = T{}) : thread_(thread), value_(std::move(initial)) {}
  HandshakeValue(const HandshakeValue&) = delete;
  HandshakeValue& operator=(const HandshakeValue&) = delete;

  T Get() const { return value_.load(); }
  void Set(T value) {
    value_.store(std::move(value));
    thread_.WakeWaits();
  }

 private:
  TBaseThread& thread_;
  std::atomic<T> value_;
};

}  // namespace vrk
