// Dictation: what the microphone hears, recognised utterance by utterance.
// A worker thread of the object reads the microphone and feeds the
// recogniser; its events are posted to the UI thread through the
// EventPoster. Without the model the object is not available, and without a
// microphone it cannot start; every call then does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "event_queue.h"
#include "speech_recognizer.h"

namespace vrk::speech {

// Where dictated sound comes from.
class AudioInput {
 public:
  virtual ~AudioInput() = default;
  // Starts recording mono 16-bit sound at the rate; false when it cannot.
  virtual bool Open(int sampleRate) = 0;
  // Takes what has been recorded: how many samples, 0 when nothing is there
  // yet, -1 when the input has ended or failed.
  virtual long Read(std::span<std::int16_t> buffer) = 0;
  virtual void Close() = 0;
};

// The default microphone (through sphinxbase's audio library).
std::unique_ptr<AudioInput> Microphone();

// Kinds of interference.
inline constexpr int kInterferenceNone = 0;
inline constexpr int kInterferenceNoSignal = 2;
inline constexpr int kInterferenceTooLoud = 3;

struct DictationEvents {
  // The loudness of the input, 0..100, about ten times a second.
  std::function<void(int level)> OnAudioLevel;
  // The best guess for the utterance being spoken, when it changes.
  std::function<void(const std::u16string& text)> OnHypothesis;
  // A change of the input's trouble (kInterference...).
  std::function<void(int kind)> OnInterference;
  // An utterance has ended: its words, or, when nothing was made of the
  // speech heard, an empty text with the false-recognition flag.
  std::function<void(const std::u16string& text, bool falseRecognition)> OnRecognition;
};

class Dictation {
 public:
  using InputFactory = std::function<std::unique_ptr<AudioInput>()>;

  // Dictation through the model of the folder, from the microphone unless
  // another input is given.
  explicit Dictation(EventPoster poster, const std::string& modelFolder = DefaultModelFolder(),
                     InputFactory input = {});
  ~Dictation();
  Dictation(const Dictation&) = delete;
  Dictation& operator=(const Dictation&) = delete;

  // Sets the handlers (UI thread).
  void SetEvents(DictationEvents events);

  bool Available() const;
  // Starts listening; true when listening (also when it already was), false
  // without the model or when the input cannot be opened.
  bool Start();
  // Stops listening; an utterance being spoken is recognised first.
  void Stop();
  // Whether the worker is listening (it stops by itself when the input ends).
  bool Active() const;

 private:
  struct Worker;
  std::unique_ptr<Worker> worker_;
};

// The loudness level of a block of samples, 0..100 (-60 dB below full scale and
// less give 0, full scale 100).
int LoudnessLevel(std::span<const std::int16_t> samples);

}  // namespace vrk::speech
