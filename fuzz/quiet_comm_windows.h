// The job controller's windows for the fuzz targets: they show nothing, and
// the wait polls the thread's end (asking it to stop once cancelled).
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "automation/controller/comm_control.h"
#include "engine/foundations/thread_base.h"

namespace vrk::fuzz {

// Windows that show nothing; the wait joins the thread's end.
class QuietCommWindows final : public CommControlWindows {
 public:
  void CreateDialogs() override {}
  void ShowWaitNotice() override {}
  void ShowProgressNotice(std::function<void()>) override {}
  void HideNotice() override {}
  void SetProgressRange(std::int32_t, std::int32_t, std::int32_t) override {}
  void SetProgressPosition(std::int32_t, std::int32_t, std::int32_t) override {}
  void ProcessMessages() override {}
  void WaitForThread(TBaseThread& thread, const std::function<bool()>& cancelRequested) override {
    while (!thread.Finished()) {
      if (cancelRequested && cancelRequested() && !thread.Terminated()) thread.Terminate();
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  }
  bool ShowOptionsDialog(int&) override { return false; }
  void ShowReport(const std::u16string&) override {}
  void SetApplicationTitle(const std::u16string&) override {}
};

}  // namespace vrk::fuzz
