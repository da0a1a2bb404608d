// Speech recognition through pocketsphinx with its English model (acoustic
// model, language model and pronunciation dictionary).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "wav_file.h"

// The decoder's own types.
struct cmd_ln_s;
struct ps_decoder_s;

namespace vrk::speech {

// The folder of the installed English model.
std::string DefaultModelFolder();

// One decoder over the model. Not for use by two threads at once.
class SpeechRecognizer {
 public:
  // The rate of the sound the model takes.
  static constexpr int kSampleRate = 16000;

  // Loads the model of the folder; without it (or when the decoder cannot
  // start) the recogniser is not available and recognises nothing.
  explicit SpeechRecognizer(const std::string& modelFolder = DefaultModelFolder());
  ~SpeechRecognizer();
  SpeechRecognizer(const SpeechRecognizer&) = delete;
  SpeechRecognizer& operator=(const SpeechRecognizer&) = delete;

  bool Available() const { return decoder_ != nullptr; }

  // The words heard in a whole recording (brought to 16 kHz first), lower
  // case and separated by blanks; empty when none (or not available).
  std::string Recognize(const Sound& sound);

  // Recognition of a stream of 16 kHz samples, one utterance at a time.
  void BeginUtterance();
  // Feeds samples; true while the recogniser hears speech in them.
  bool Process(std::span<const std::int16_t> samples);
  // The best guess for the utterance so far.
  std::string Partial();
  // Ends the utterance; its words.
  std::string EndUtterance();

 private:
  ::cmd_ln_s* config_ = nullptr;
  ::ps_decoder_s* decoder_ = nullptr;
  bool inUtterance_ = false;
};

}  // namespace vrk::speech
