/*
 * Carries work from any thread to the one that runs the queue. Posters and queue share one State
 * by shared pointer, so a poster stays valid after the queue is gone.
 */
#include "event_queue.h"

#include <utility>

namespace vrk::speech {

EventQueue::EventQueue() : state_(std::make_shared<State>()) {}

EventPoster EventQueue::Poster() const {
  return [state = state_](std::function<void()> work) {
    {
      std::lock_guard lock(state->mutex);
      state->work.push_back(std::move(work));
    }
    state->posted.notify_all();
  };
}

std::size_t EventQueue::RunPending() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(state_->mutex);
    // The batch is taken under the lock and run outside it, so work may post more without a
    // deadlock; what it posts waits for the next run.
    batch.swap(state_->work);
  }
  for (auto& work : batch)
    if (work) work();
  return batch.size();
}

bool EventQueue::WaitAndRun(std::chrono::milliseconds timeout) {
  {
    std::unique_lock lock(state_->mutex);
    if (!state_->posted.wait_for(lock, timeout, [&] { return !state_->work.empty(); })) return false;
  }
  RunPending();
  return true;
}

}  // namespace vrk::speech
