// The base of the engine's worker threads, and the synchroniser through which
// a worker reaches the UI thread.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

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
// Runs work through the installed synchroniser.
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
  // Asks the thread to stop (sets the terminated flag).
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }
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

  std::thread thread_;
  std::mutex startMutex_;
  std::atomic<bool> terminated_{false};
  std::atomic<bool> finished_{false};
  std::atomic<bool> started_{false};
  int returnValue_ = 0;
  std::exception_ptr fatal_;
};

// The thread's terminated flag, for code that holds the thread only as a plain
// reference; false for no thread.
bool IsThreadTerminated(const TBaseThread* thread);

}  // namespace vrk
