// TVarnakOEControl: the mail add-in's one engine guard. It starts the
// engine on first use (the web-page translator's settings, a dictionary
// subset of its own for every translation), loads the dictionaries of a
// pair and translates a message body as HTML on a worker thread while the
// progress box, with its abort button, keeps the event loop running.
//
// Start, stop and loading hold one mutex for their whole run. Everything
// else runs on the program's main thread; a request that comes from the
// event loop of a running translation finds the guard busy.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

namespace vrk {

class CommControlWindows;

class TVarnakOEControl {
 public:
  explicit TVarnakOEControl(CommControlWindows& windows) : windows_(windows) {}
  TVarnakOEControl(const TVarnakOEControl&) = delete;
  TVarnakOEControl& operator=(const TVarnakOEControl&) = delete;

  // Once: the settings defaults of program kind 3, a dictionary subset per
  // translation, the settings and dictionaries loaded, then started.
  void StartEngine();
  // Empties the dictionary sets; not started any more.
  void StopEngine();
  // The dictionaries of a pair (not forced, not quietly).
  void LoadPairDictionaries(int pair);
  // The abort button of the progress box: while busy, the translation is
  // asked to stop after its current sentence.
  void RequestCancel();
  // The body translated in the pair's direction. Unchanged when the engine
  // cannot start, while another translation runs (check Busy first) or when
  // the engine failed; stopped by the abort button, the body as far as it
  // was translated, the rest as it was.
  std::u16string TranslateHTML(const std::u16string& html, int pair);

  bool Started() const { return started_; }
  bool Busy() const { return busy_; }
  bool CancelRequested() const { return cancel_; }
  CommControlWindows& Windows() { return windows_; }

 private:
  CommControlWindows& windows_;
  std::recursive_mutex lock_;
  bool started_ = false;
  // StartEngine runs (its event loop may bring a second request).
  bool starting_ = false;
  bool busy_ = false;
  std::atomic<bool> cancel_{false};
};

}  // namespace vrk
