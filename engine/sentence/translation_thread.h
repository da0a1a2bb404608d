// The translation threads: every translation runs on a worker thread derived
// from these classes.
//
//   TCustomTransThread       what every translation thread holds: direction,
//                            languages, the run's utterance list, the current
//                            utterance and word, input and output, test markers
//   TCustomTransThread2      the life of a run as a fixed order of virtual
//                            steps, with an error kind, a finished flag and
//                            two progress events
//   TCustomTransThreadPlain  the translation of one plain text: segmentation,
//                            the three phases of every utterance, the result
//                            written word by word with a report per word
//
// The HTML thread is in html_translation.h. A front end makes a thread, sets
// its direction, input and events, starts it and reads the result (and
// ErrorKind) once Finished is set. Progress events and word reports reach the
// UI thread through the synchroniser of thread_base.h while UseSynchronize is
// on; a stop request (Terminate) is honoured after the current utterance,
// word, tag or line.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/foundations/thread_base.h"

namespace vrk {

class TCustomWypSlowo;
class TCustomWypowiedzenie;
class TWypowiedzenia;
struct TPrzedPo;

// A word as a translation writes it, in three pieces: what stands before
// the word (its spacing, the words placed before it and its inner prefix),
// the word itself and what follows it.
struct WrittenWord {
  std::u16string Before;
  std::u16string Word;
  std::u16string After;
  std::u16string Text() const { return Before + Word + After; }
};
WrittenWord WrittenWordPieces(const TCustomWypSlowo& word, const TPrzedPo& spacing);

// What every translation thread holds.
class TCustomTransThread : public TBaseThread {
 public:
  // Direction := the pair; the two languages from the pair.
  void SetDirection(std::uint8_t pair);

  std::uint8_t Direction = 0;                   // language pair 1..30
  std::uint8_t SourceLanguage = 0;
  std::uint8_t TargetLanguage = 0;
  std::unique_ptr<TWypowiedzenia> Utterances;   // the run's utterance list
  TCustomWypowiedzenie* CurrentUtterance = nullptr;  // in analysis and generation
  TCustomWypowiedzenie* OutputUtterance = nullptr;   // being written (a nested one while its parts are)
  TCustomWypSlowo* CurrentWord = nullptr;       // being written
  std::int32_t CurrentWordIndex = 0;            // its index in OutputUtterance
  std::string InputText;                        // engine text
  std::string OutputText;                       // engine text
  std::u16string InputWideText;                 // the input, position for position
  bool TestMarking = false;                     // write WordMarker before every word
  std::string BeginMarker;                      // the translated span of working mode 14
  std::string EndMarker;
  std::string UntranslatedMarker;
  bool EnterEndsMarkedSpan = false;
  bool ReinitializeTest = false;
  std::string WordMarker;
  std::string SymbolPrefixMarker;
  std::string OtherSymbolMarker;

 protected:
  TCustomTransThread();
  ~TCustomTransThread() override;
};

// A run as a template of steps. Execute runs Starting, makes the utterance
// list, then Prepare, BeforeInput, TranslateInput and AfterInput; whatever
// happened, Closing, the list freed and Closed; a failure sets ErrorKind and
// runs Failed; Finished is set last.
class TCustomTransThread2 : public TCustomTransThread {
 public:
  // A progress event: the thread, ProgressMin, ProgressMax, ProgressPosition.
  using ProgressEvent = std::function<void(TCustomTransThread2& sender, std::int32_t min, std::int32_t max,
                                           std::int32_t position)>;

  // ErrorKind values of this class; descendants add kinds of their own.
  static constexpr std::int32_t kErrorNone = 0;
  static constexpr std::int32_t kErrorOutOfMemory = 1;
  static constexpr std::int32_t kErrorOther = 2;

  ProgressEvent OnProgress;
  ProgressEvent OnLineProgress;
  std::int32_t ProgressMin = 0;
  std::int32_t ProgressMax = 0;
  std::int32_t ProgressPosition = 0;
  // Set as the very last action of Execute, in every case. (This hides the
  // base thread's Finished(), which also covers the termination handler.)
  std::atomic<bool> Finished{false};
  // The work steps are over; the closing steps run.
  std::atomic<bool> Finishing{false};
  std::atomic<std::int32_t> ErrorKind{kErrorNone};
  // Report every word written (TCustomTransThreadPlain::ReportWord).
  bool ReportWords = true;
  // Run reports and progress events on the UI thread.
  bool UseSynchronize = true;

 protected:
  void Execute() final;

  // The steps, in order. Starting runs before the utterance list exists;
  // Closed and Failed after it is freed.
  virtual void Starting() = 0;
  virtual void Prepare() = 0;
  virtual void BeforeInput() = 0;
  virtual void TranslateInput() = 0;
  virtual void AfterInput() = 0;
  virtual void Closing() = 0;
  virtual void Closed() = 0;
  virtual void Failed() = 0;

  // Utterances := a new list of the thread's languages, owned by the run.
  void CreateUtterances();
  void FreeUtterances();
  // Call the event when it is assigned, with the three progress values.
  void FireProgress();
  void FireLineProgress();
  // Runs work on the UI thread when UseSynchronize is on, else at once.
  void CallSynchronized(const std::function<void()>& work);
};

// The translation of one plain text.
class TCustomTransThreadPlain : public TCustomTransThread2 {
 public:
  std::u16string OutputWideText;  // the translation

 protected:
  // Translates InputText / InputWideText into OutputWideText and OutputText.
  void TranslateText();
  // Appends the output of one utterance (and of its nested parts).
  void EmitUtterance(TCustomWypowiedzenie& utterance);
  // Reports CurrentWord, just written.
  virtual void ReportWord() = 0;
  // The last TranslateText was cut short by a stop request.
  bool TextStopped() const { return stoppedEarly_; }

 private:
  // OutputText := OutputWideText in engine text (converting what is new).
  void RefreshOutputText();

  std::size_t convertedLength_ = 0;  // of OutputWideText, already in OutputText
  bool stoppedEarly_ = false;
};

}  // namespace vrk
