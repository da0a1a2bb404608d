// Recognition of speech synthesised by espeak-ng, as a whole recording and as
// dictation from an input, and the paths without the model or the input.
// Skipped where espeak-ng or the English model is not installed.
#include "platform/speech/dictation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/speech/speech_output.h"
#include "platform/speech/speech_recognizer.h"

namespace vrk::speech {
namespace {

// No test here creates this folder, so the recogniser's check for the model files fails on it.
const std::string kNoModel = std::string(VRK_TEST_TMP) + "/no-model";

// The sound espeak-ng makes of a text (American voice).
class Recorder final : public AudioOutput {
 public:
  Sound sound;
  bool Usable() override { return true; }
  bool Begin(int rate) override {
    // Replaces the earlier sound, so the recorder holds the last utterance alone, with the rate
    // needed to resample it.
    sound = {rate, {}};
    return true;
  }
  bool Write(std::span<const std::int16_t> samples) override {
    sound.Samples.insert(sound.Samples.end(), samples.begin(), samples.end());
    return true;
  }
  bool End(bool) override { return true; }
  std::string Failure() const override { return {}; }
};

// Speaks into a Recorder and runs the posted events on this thread until OnEnd arrives. The result
// is empty when speech or the American voice is missing, or when no end comes within the 600
// rounds of waiting, so callers skip in all these cases.
std::optional<Sound> Synthesised(std::u16string_view text) {
  EventQueue queue;
  auto recorder = std::make_shared<Recorder>();
  SpeechOutput speech(queue.Poster(), recorder);
  if (!speech.Available() || !speech.SetVoice("gmw/en-US")) return std::nullopt;
  bool ended = false;
  SpeechEvents events;
  events.OnEnd = [&](bool) { ended = true; };
  speech.SetEvents(events);
  speech.Speak(text);
  for (int i = 0; i < 600 && !ended; ++i) queue.WaitAndRun(std::chrono::milliseconds(100));
  if (!ended) return std::nullopt;
  return recorder->sound;
}

// A recording given out in pieces, as a microphone would; then it ends.
class RecordingInput final : public AudioInput {
 public:
  explicit RecordingInput(std::vector<std::int16_t> samples, bool opens = true)
      : samples_(std::move(samples)), opens_(opens) {}
  // With opens false this plays a device that cannot be opened. Any rate but the recogniser's is
  // refused too, since the samples are handed out without conversion.
  bool Open(int rate) override { return opens_ && rate == SpeechRecognizer::kSampleRate; }
  long Read(std::span<std::int16_t> buffer) override {
    // A negative count tells the reader that the input has ended; an empty recording does so on
    // its first read.
    if (next_ >= samples_.size()) return -1;
    // Pieces of at most 1024 samples do not line up with the 1600-sample blocks in which the
    // levels are counted below, so the reader has to gather them.
    const std::size_t n = std::min({buffer.size(), samples_.size() - next_, std::size_t{1024}});
    std::copy_n(samples_.begin() + static_cast<long>(next_), n, buffer.begin());
    next_ += n;
    return static_cast<long>(n);
  }
  void Close() override {}

 private:
  std::vector<std::int16_t> samples_;
  std::size_t next_ = 0;
  bool opens_;
};

TEST(SpeechRecognizer, IsNotAvailableWithoutItsModel) {
  SpeechRecognizer recognizer(kNoModel);
  EXPECT_FALSE(recognizer.Available());
  // One second of sound that is not silent: the empty answer comes from the missing decoder.
  EXPECT_EQ(recognizer.Recognize(Sound{16000, std::vector<std::int16_t>(16000, 100)}), "");
  EventQueue queue;
  // This input would open at the right rate, so the refusal to start must come from the missing
  // model.
  Dictation dictation(queue.Poster(), kNoModel, [] { return std::make_unique<RecordingInput>(std::vector<std::int16_t>{}); });
  EXPECT_FALSE(dictation.Available());
  EXPECT_FALSE(dictation.Start());
  EXPECT_FALSE(dictation.Active());
}

TEST(SpeechRecognizer, RecognisesASynthesisedRecording) {
  SpeechRecognizer recognizer;
  if (!recognizer.Available()) GTEST_SKIP() << "the English recognition model is not installed";
  const auto sound = Synthesised(u"two three four");
  if (!sound) GTEST_SKIP() << "espeak-ng is not installed";
  // This rate differs from the recogniser's 16000, so the next line also exercises the resampling
  // in Recognize.
  EXPECT_EQ(sound->SampleRate, 22050);
  EXPECT_EQ(recognizer.Recognize(*sound), "two three four");
}

TEST(Dictation, ReportsWhatTheInputSaid) {
  const auto sound = Synthesised(u"two three four");
  if (!sound) GTEST_SKIP() << "espeak-ng is not installed";
  // A second of digital silence, the words, then a pause that ends the utterance.
  std::vector<std::int16_t> samples(SpeechRecognizer::kSampleRate + SpeechRecognizer::kSampleRate / 10, 0);
  // RecordingInput does not convert, so the words must be at the recogniser's rate before they are
  // joined to the silence.
  const auto words = Resample(sound->Samples, sound->SampleRate, SpeechRecognizer::kSampleRate);
  samples.insert(samples.end(), words.begin(), words.end());
  // The pause holds the value 3, not 0: the interference expected at the end has no second
  // no-signal report after the words.
  samples.insert(samples.end(), SpeechRecognizer::kSampleRate, 3);

  EventQueue queue;
  // The input gets a copy of the samples, so their number can still be used below to work out the
  // expected levels.
  Dictation dictation(queue.Poster(), DefaultModelFolder(),
                      [&] { return std::make_unique<RecordingInput>(samples); });
  if (!dictation.Available()) GTEST_SKIP() << "the English recognition model is not installed";
  std::vector<int> levels, interference;
  std::vector<std::pair<std::u16string, bool>> recognised;
  DictationEvents events;
  events.OnAudioLevel = [&](int level) { levels.push_back(level); };
  events.OnInterference = [&](int kind) { interference.push_back(kind); };
  events.OnRecognition = [&](const std::u16string& text, bool falseRecognition) {
    recognised.emplace_back(text, falseRecognition);
  };
  dictation.SetEvents(events);
  ASSERT_TRUE(dictation.Start());
  // Starting again while active also answers true, and must not run the input twice: the single
  // recognition and the number of levels below would no longer hold.
  EXPECT_TRUE(dictation.Start());
  for (int i = 0; i < 600 && dictation.Active(); ++i) queue.WaitAndRun(std::chrono::milliseconds(100));
  // Checked before Stop is called, so that it is the end of the input that ended the dictation.
  ASSERT_FALSE(dictation.Active()) << "the input's end did not stop the dictation";
  // Stop after the dictation has ended by itself must change nothing. The queue is then emptied so
  // that late events are counted as well.
  dictation.Stop();
  queue.RunPending();

  ASSERT_EQ(recognised.size(), 1u);
  EXPECT_EQ(recognised[0].first, u"two three four");
  EXPECT_FALSE(recognised[0].second);
  // One level for each full tenth of a second, 1600 samples. The division drops a shorter rest:
  // 40000 samples and 41000 samples both give 25.
  EXPECT_EQ(levels.size(), samples.size() / (SpeechRecognizer::kSampleRate / 10));
  // The recording opens with 1.1 seconds of zeros, so the first block has level 0.
  EXPECT_EQ(levels.front(), 0);
  EXPECT_GT(*std::max_element(levels.begin(), levels.end()), 50);
  // The silence was no signal, until the words came.
  EXPECT_EQ(interference, (std::vector<int>{kInterferenceNoSignal, kInterferenceNone}));
}

TEST(Dictation, DoesNotStartWithoutItsInput) {
  EventQueue queue;
  Dictation dictation(queue.Poster(), DefaultModelFolder(),
                      [] { return std::make_unique<RecordingInput>(std::vector<std::int16_t>{}, false); });
  if (!dictation.Available()) GTEST_SKIP() << "the English recognition model is not installed";
  EXPECT_FALSE(dictation.Start());
  EXPECT_FALSE(dictation.Active());
  // Stop must also be accepted when nothing was ever started.
  dictation.Stop();
}

TEST(LoudnessLevel, RunsFromSixtyDecibelsBelowFullScaleToFullScale) {
  // No samples and all-zero samples have no finite decibel value, so both are pinned to the bottom
  // of the scale.
  EXPECT_EQ(LoudnessLevel({}), 0);
  EXPECT_EQ(LoudnessLevel(std::vector<std::int16_t>(100, 0)), 0);
  // 32 / 32768 is 1 / 1024, or about -60.2 dB, just under the lower end of the scale.
  EXPECT_EQ(LoudnessLevel(std::vector<std::int16_t>(100, 32)), 0);  // -60 dB
  // With each sample at one of the two extremes, the peak and the average power are both at full
  // scale.
  std::vector<std::int16_t> square(100);
  for (std::size_t i = 0; i < square.size(); ++i) square[i] = i % 2 ? 32767 : -32768;
  EXPECT_EQ(LoudnessLevel(square), 100);
  // 1036 / 32768 is about 0.0316, which is -30 dB and so the middle of the scale.
  EXPECT_EQ(LoudnessLevel(std::vector<std::int16_t>(100, 1036)), 50);  // -30 dB
}

}  // namespace
}  // namespace vrk::speech
