// How the speech objects reach the UI thread: each event is handed, as a
// piece of work, to a poster that queues it for the UI thread and returns at
// once (a Qt program posts it to its event loop). Programs without an event
// loop (the driver, tests) use EventQueue and run what was posted themselves.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace vrk::speech {

// Queues work for the UI thread; never waits for it to run.
using EventPoster = std::function<void(std::function<void()>)>;

// A queue of posted work, run by whichever thread calls RunPending or
// WaitAndRun (that thread is then the "UI thread" of the speech objects).
class EventQueue {
 public:
  EventQueue();
  // A poster into this queue; it may outlive the queue (what it posts then is dropped).
  EventPoster Poster() const;
  // Runs the work posted so far, in order; how many pieces ran.
  std::size_t RunPending();
  // Waits until work is posted or the time is up, then runs what is
  // pending; false when the time ran out with nothing posted.
  bool WaitAndRun(std::chrono::milliseconds timeout);

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<std::function<void()>> work;
  };
  std::shared_ptr<State> state_;
};

}  // namespace vrk::speech
