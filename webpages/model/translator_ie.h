// TTranslatorIE: translates the page of a live browser window in place (its
// title, its body unless that is a frameset, and the documents of its frames,
// recursively), each through the engine's HTML thread, and records where every
// translated word came from. Afterwards a double click on a translated word
// offers the source word's alternatives from the dictionaries; choosing one
// puts it in place of the word.
//
// The web-page translator uses all of it; the automation server builds it
// without the look-up (LookUp off): the event sinks are attached and a double
// click marks a look-up as pending, but nothing acts on it.
//
// All document access happens on the calling (main) thread; while an HTML
// thread runs, the caller's messages are processed (WaitWithMessages).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/hosts/browser_host.h"

namespace vrk {

class TTransThreadHTML;
class TTransSlownikSlowo;

// One translated word of the map: the word as the page shows it, its
// neighbours in the translated text ("previous,next"), the source word it
// came from, and its whole rendering when that has several words (else
// empty). Engine text.
struct TranslatedWord {
  std::string Word;
  std::string Context;
  std::string Source;
  std::string Rendering;
};

// The pop-up menu of a look-up, as the window system shows it.
class AlternativesPopup {
 public:
  virtual ~AlternativesPopup() = default;
  // Shows the captions at the mouse position; a chosen one calls `chosen`
  // with its index (after Show has returned).
  virtual void Show(const std::vector<std::u16string>& captions, std::function<void(int)> chosen) = 0;
};

class TTranslatorIE {
 public:
  // Progress events: start, current, end.
  using ProgressEvent = std::function<void(int start, int current, int end)>;

  // `lookUp` off: the automation server's build (see the file comment).
  explicit TTranslatorIE(bool lookUp = true);
  ~TTranslatorIE();
  TTranslatorIE(const TTranslatorIE&) = delete;
  TTranslatorIE& operator=(const TTranslatorIE&) = delete;

  // Translates the live document (and its frames) in the direction; returns
  // when done or stopped.
  void TranslateDocument(const std::shared_ptr<HtmlDocument>& document, int direction);
  // When running and no stop is pending: marks the stop and asks the running
  // HTML thread to end.
  void Stop();
  // Disconnects and frees every attached document event sink.
  void ReleaseEventSinks();
  // From the application's idle event: when not running and a look-up is
  // pending, clears the flag and runs ShowAlternatives.
  void ProcessPendingLookUp();
  // The double-click look-up over the browser's selection.
  void ShowAlternatives();
  // Puts the alternative `index` of the last look-up in place of the word.
  void AlternativeClick(int index);

  // A body whose inner HTML is longer than this (characters) is not taken
  // whole: it goes text run by text run, a batch of runs at a time, each
  // written back in place before the next is read.
  std::size_t WholeBodyLimit = kWholeBodyLimit;
  static constexpr std::size_t kWholeBodyLimit = 1 << 20;
  static constexpr int kRunsPerBatch = 256;

  // The browser whose document is translated; the look-up reads its
  // document's selection.
  std::shared_ptr<Browser> WebBrowser;
  // Makes the pop-up of a look-up; without one, nothing is shown.
  std::function<std::unique_ptr<AlternativesPopup>()> MakePopup;

  std::function<void()> OnStarted;
  std::function<void()> OnFinished;
  ProgressEvent OnProgressRange;
  ProgressEvent OnProgress;

  bool Running() const { return running_; }
  bool LookUpPending() const { return lookUpPending_; }
  int Direction() const { return direction_; }
  // The translated-word map, sorted by word (equal words in the order they came).
  const std::vector<TranslatedWord>& WordMap() const { return map_; }
  // The captions of the last look-up's pop-up (the clicked text first).
  const std::vector<std::u16string>& PopupCaptions() const { return captions_; }
  // The map entry of the clicked word (-1 when none).
  int ClickedEntry() const { return mapIndex_; }
  int AttachedSinks() const { return static_cast<int>(sinks_.size()); }

 private:
  void TranslateTitle(HtmlDocument& document);
  void TranslateFrame(const std::shared_ptr<HtmlDocument>& document, int end, int start, int depth);
  void AttachSink(HtmlDocument& document);
  void TranslateBody(HtmlElement& body);
  void TranslateBodyByRuns(HtmlElement& body);
  void TranslateRuns(HtmlElement& body);
  // Runs the thread while processing messages; adds its word reports to the map.
  void RunThread(TTransThreadHTML& thread);
  void OnThreadProgress(int start, int current, int count);
  void FireProgress(int current);
  void ClosePopup();
  void OnDocumentDblClick();
  // The alternatives of the candidates from the direction's dictionaries.
  void CollectAlternatives(const std::vector<std::string>& candidates);
  void AddEntryMeanings(TTransSlownikSlowo& entry);

  bool lookUp_;
  int direction_ = 0;
  std::vector<TranslatedWord> map_;
  TTransThreadHTML* thread_ = nullptr;
  int progressStart_ = 0;
  int progressEnd_ = 1000;
  int progressCurrent_ = 0;
  bool running_ = false;
  std::atomic<bool> stopRequested_{false};
  bool lookUpPending_ = false;
  std::vector<std::unique_ptr<HostEventConnection>> sinks_;
  std::shared_ptr<HtmlTextRange> range_;
  std::unique_ptr<AlternativesPopup> popup_;
  std::vector<std::u16string> captions_;
  int mapIndex_ = -1;
  std::u16string clickedText_;
  int clickedStyle_ = 2;
};

// The stop characters of the look-up's neighbour scan.
inline constexpr std::u16string_view kLookUpStopCharacters = u"\n\r!-.:;?";

}  // namespace vrk
