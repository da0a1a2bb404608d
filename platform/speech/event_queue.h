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
#include <utility>

namespace vrk::speech {

// Queues work for the UI thread; never waits for it to run.
using EventPoster = std::function<void(std::function<void()>)>;

// The event handlers of an object whose worker posts its events: the posted
// work calls them on the UI thread, and does nothing once the object has
// retired them. Set and Retire are called on the UI thread too.
template <class Events>
class PostedHandlers {
 public:
  explicit PostedHandlers(EventPoster poster) : poster_(std::move(poster)), state_(std::make_shared<State>()) {}
  void Set(Events events) { state_->events = std::move(events); }
  void Retire() { state_->alive = false; }
  // Posts a call of the handlers (from any thread).
  template <class Call>
  void Post(Call call) const {
    if (!poster_) return;
    poster_([state = state_, call = std::move(call)] {
      if (state->alive) call(state->events);
    });
  }

 private:
  struct State {
    Events events;
    bool alive = true;
  };
  EventPoster poster_;
  std::shared_ptr<State> state_;
};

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
