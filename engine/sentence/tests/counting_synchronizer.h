// A synchroniser for thread tests: runs every call at once on the calling
// thread and counts the calls.
#pragma once

#include <atomic>
#include <functional>

#include "engine/foundations/thread_base.h"

namespace vrk::testing_support {

class CountingSynchronizer : public ThreadSynchronizer {
 public:
  void Synchronize(const std::function<void()>& work) override {
    ++Calls;
    work();
  }
  std::atomic<int> Calls{0};
};

}  // namespace vrk::testing_support
