/*
 * Turns sound into words with one pocketsphinx decoder, for a whole recording in one call or for a
 * stream in pieces. Both ways share one utterance state: BeginUtterance opens it, samples are fed,
 * and EndUtterance closes it and reads the result, with inUtterance_ telling whether one is open.
 * When the model did not load, decoder_ stays null and the calls give their empty results.
 */
#include "speech_recognizer.h"

#include <pocketsphinx.h>

#include <filesystem>

namespace vrk::speech {
namespace {

// The files of the English model in its folder.
constexpr const char* kAcousticModel = "en-us";
constexpr const char* kLanguageModel = "en-us.lm.bin";
constexpr const char* kDictionary = "cmudict-en-us.dict";

}  // namespace

std::string DefaultModelFolder() { return VRK_SPEECH_MODEL_DIR; }

SpeechRecognizer::SpeechRecognizer(const std::string& modelFolder) {
  namespace fs = std::filesystem;
  const fs::path folder(modelFolder);
  std::error_code error;
  const std::string hmm = (folder / kAcousticModel).string();
  const std::string lm = (folder / kLanguageModel).string();
  const std::string dict = (folder / kDictionary).string();
  // The error_code overloads answer false for a path that cannot be read instead of throwing.
  // Returning here leaves both pointers null, which is what Available and the destructor test.
  if (!fs::is_directory(hmm, error) || !fs::is_regular_file(lm, error) || !fs::is_regular_file(dict, error)) return;
  config_ = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-lm", lm.c_str(), "-dict", dict.c_str(),
                        "-logfn", "/dev/null", nullptr);
  if (!config_) return;
  decoder_ = ps_init(config_);
}

SpeechRecognizer::~SpeechRecognizer() {
  if (decoder_) {
    // An open utterance is ended before its decoder is freed, and the configuration goes after the
    // decoder made from it.
    if (inUtterance_) ps_end_utt(decoder_);
    ps_free(decoder_);
  }
  if (config_) cmd_ln_free_r(config_);
}

std::string SpeechRecognizer::Recognize(const Sound& sound) {
  if (!decoder_) return {};
  // Half a second of silence on either side lets the decoder settle before
  // the first word and hear the last one out.
  // The whole recording goes in at once, so the decoder normalises it as one.
  std::vector<std::int16_t> samples(kSampleRate / 2, 0);
  const std::vector<std::int16_t> resampled = Resample(sound.Samples, sound.SampleRate, kSampleRate);
  samples.insert(samples.end(), resampled.begin(), resampled.end());
  samples.insert(samples.end(), kSampleRate / 2, 0);
  BeginUtterance();
  if (inUtterance_) ps_process_raw(decoder_, samples.data(), samples.size(), FALSE, TRUE);
  return EndUtterance();
}

void SpeechRecognizer::BeginUtterance() {
  if (!decoder_) return;
  // The decoder refuses to start an utterance while one is open, so the old one is ended first and
  // its words are dropped.
  if (inUtterance_) ps_end_utt(decoder_);
  inUtterance_ = ps_start_utt(decoder_) == 0;
}

bool SpeechRecognizer::Process(std::span<const std::int16_t> samples) {
  if (!decoder_ || !inUtterance_) return false;
  // The last argument is FALSE, unlike in Recognize, because more samples of the utterance may
  // follow.
  if (!samples.empty()) ps_process_raw(decoder_, samples.data(), samples.size(), FALSE, FALSE);
  return ps_get_in_speech(decoder_) != 0;
}

std::string SpeechRecognizer::Partial() {
  if (!decoder_ || !inUtterance_) return {};
  const char* hypothesis = ps_get_hyp(decoder_, nullptr);
  return hypothesis ? hypothesis : "";
}

std::string SpeechRecognizer::EndUtterance() {
  if (!decoder_ || !inUtterance_) return {};
  ps_end_utt(decoder_);
  inUtterance_ = false;
  // Read after ps_end_utt has finished the search, so the words can differ from the last Partial.
  const char* hypothesis = ps_get_hyp(decoder_, nullptr);
  return hypothesis ? hypothesis : "";
}

}  // namespace vrk::speech
