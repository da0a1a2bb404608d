// Reading text aloud through espeak-ng. The synthesiser is started with its
// default data folder (ESPEAK_DATA_PATH overrides it); when it cannot start,
// has no voices, or the output is unusable (no sound device), the object is
// not available: every call then does nothing and gives its neutral result.
//
// Speaking is asynchronous: Speak returns at once and a worker thread of the
// object synthesises the text into the output. Its events are posted to the
// UI thread through the EventPoster: for every utterance begun one OnStart
// with the utterance's number (see LastUtterance), then OnWord for each word
// as it is reached (its position and length in UTF-16 units of the whole
// text given to Speak), then one OnEnd. A Speak while speaking, and Cancel,
// end the current utterance early (its OnEnd says so); an utterance still
// waiting behind it is dropped without events.
// The handlers run on the UI thread; posted events that run after the
// object is gone do nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio_output.h"
#include "event_queue.h"

namespace vrk::speech {

// A voice of the synthesiser: its identifier ("gmw/en"), name and first language.
struct Voice {
  std::string Identifier;
  std::string Name;
  std::string Language;
  bool operator==(const Voice&) const = default;
};

struct SpeechEvents {
  std::function<void(std::uint64_t utterance)> OnStart;
  std::function<void(std::size_t position, std::size_t length)> OnWord;
  std::function<void(bool cancelled)> OnEnd;
  // The utterance could not be spoken (synthesiser or output failure); OnEnd follows.
  std::function<void(const std::string& message)> OnError;
};

inline constexpr int kMaximumVolume = 100;

class SpeechOutput {
 public:
  // Speech into the output (the sound device when null).
  explicit SpeechOutput(EventPoster poster, std::shared_ptr<AudioOutput> output = nullptr);
  ~SpeechOutput();
  SpeechOutput(const SpeechOutput&) = delete;
  SpeechOutput& operator=(const SpeechOutput&) = delete;

  // Sets the handlers (UI thread).
  void SetEvents(SpeechEvents events);

  bool Available() const { return available_; }

  // The voices, in the synthesiser's order; empty when not available.
  const std::vector<Voice>& Voices() const;
  // The identifier of the current voice; empty when not available.
  std::string CurrentVoice() const;
  // Makes the voice of that identifier current (from the next utterance on);
  // false when no voice has it.
  bool SetVoice(std::string_view identifier);

  // 0..100; 0 when not available.
  int Volume() const;
  void SetVolume(int volume);
  // -10..10 (see WordsPerMinute); 0 when not available.
  int Rate() const;
  void SetRate(int rate);

  // Speaks the text from a UTF-16 position on; false when not available or
  // the position lies past the end.
  bool Speak(std::u16string_view text, std::size_t from = 0);
  // The number of the utterance the last successful Speak queued (they
  // count from 1; 0 before any). Its OnStart carries it, so a listener can
  // tell the events of an utterance it has given up from those of the
  // current one.
  std::uint64_t LastUtterance() const { return lastUtterance_; }
  // Ends the current utterance and drops any queued one.
  void Cancel();

 private:
  struct Worker;
  bool available_ = false;
  std::uint64_t lastUtterance_ = 0;
  std::unique_ptr<Worker> worker_;
};

}  // namespace vrk::speech
