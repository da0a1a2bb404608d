// What the automation server's tests share: the engine over a small
// English-Polish dictionary (the document translator's test dictionary),
// and windows that record what the controller shows and let a test act at
// a progress step.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "automation/controller/comm_control.h"
#include "documents/tests/dokvik_test_support.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/thread_base.h"

namespace vrk::testing {

inline std::u16string W(const std::string& utf8) { return Utf8ToUtf16(utf8); }
inline std::string U(const std::u16string& wide) { return Utf16ToUtf8(wide); }

// Windows that log "wait", "progress", "hide", "range a..b", "options",
// "report TEXT", "title" and call OnPosition at every per-item progress
// event (on the worker thread: no synchroniser is installed).
class RecordingWindows final : public CommControlWindows {
 public:
  void CreateDialogs() override { ++dialogsMade; }
  void ShowWaitNotice() override { Log("wait"); }
  void ShowProgressNotice(std::function<void()> onAbort) override {
    abort = std::move(onAbort);
    Log("progress");
  }
  void HideNotice() override {
    abort = nullptr;
    Log("hide");
  }
  void SetProgressRange(std::int32_t start, std::int32_t count, std::int32_t) override {
    Log("range " + std::to_string(start) + ".." + std::to_string(count));
  }
  void SetProgressPosition(std::int32_t, std::int32_t, std::int32_t current) override {
    if (OnPosition) OnPosition(current);
  }
  void ProcessMessages() override {}
  void WaitForThread(TBaseThread& thread, const std::function<bool()>& cancelRequested) override {
    waiting_ = &thread;
    cancelRequested_ = cancelRequested;
    while (!thread.Finished()) {
      if (cancelRequested && cancelRequested() && !thread.Terminated()) thread.Terminate();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    waiting_ = nullptr;
  }
  bool ShowOptionsDialog(int& chosenLanguage) override {
    Log("options");
    chosenLanguage = -1;
    return false;
  }
  void ShowReport(const std::u16string& text) override { Log("report " + U(text)); }
  void SetApplicationTitle(const std::u16string&) override { Log("title"); }

  // The abort button of the progress notice. Pressed from a progress
  // event, the thread is asked to stop at once, as the event loop of a
  // program would before the worker's next synchronised call.
  void PressAbort() {
    if (abort) abort();
    if (waiting_ && cancelRequested_ && cancelRequested_()) waiting_->Terminate();
  }
  std::vector<std::string> TakeLog() {
    std::vector<std::string> taken;
    taken.swap(log);
    return taken;
  }

  std::function<void(int)> OnPosition;
  std::function<void()> abort;
  std::vector<std::string> log;
  int dialogsMade = 0;

 private:
  TBaseThread* waiting_ = nullptr;
  std::function<bool()> cancelRequested_;
  void Log(std::string entry) { log.push_back(std::move(entry)); }
};

}  // namespace vrk::testing
