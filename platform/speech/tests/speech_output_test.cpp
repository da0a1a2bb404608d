// Speaking through espeak-ng: the voices and settings, the word events in
// UTF-16 positions of the whole text, speaking from a position, cancelling,
// and the paths without speech. Skipped where espeak-ng is not installed.
#include "platform/speech/speech_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/speech/speech_text.h"

namespace vrk::speech {
namespace {

// Sound kept in memory; it can refuse to start, fail after some samples, or
// take its time like a device that plays what it is given.
class MemoryOutput final : public AudioOutput {
 public:
  bool usable = true;
  // The number of samples an utterance may hold before Write refuses; the default never refuses.
  std::size_t failAfter = SIZE_MAX;
  std::chrono::microseconds delayPerWrite{0};

  bool Usable() override { return usable; }
  bool Begin(int rate) override {
    std::lock_guard lock(mutex_);
    // Each Begin opens a new sound, so Utterance(i) is the i-th one begun. Write appends to the
    // last and therefore needs a Begin before it.
    utterances_.emplace_back();
    rate_ = rate;
    return true;
  }
  bool Write(std::span<const std::int16_t> samples) override {
    // The sleep comes before the lock is taken, so a test reading Utterance or Rate does not wait
    // for a slow write.
    if (delayPerWrite.count() > 0) std::this_thread::sleep_for(delayPerWrite);
    std::lock_guard lock(mutex_);
    auto& sound = utterances_.back();
    // The piece that would pass the limit is refused whole, and nothing of it is kept.
    if (sound.size() + samples.size() > failAfter) return false;
    sound.insert(sound.end(), samples.begin(), samples.end());
    return true;
  }
  bool End(bool) override { return true; }
  std::string Failure() const override { return "the test output failed"; }

  std::vector<std::int16_t> Utterance(std::size_t i) {
    // The result is copied under the lock because the worker thread may still be appending. An
    // index not yet begun gives an empty sound.
    std::lock_guard lock(mutex_);
    return i < utterances_.size() ? utterances_[i] : std::vector<std::int16_t>{};
  }
  int Rate() {
    std::lock_guard lock(mutex_);
    return rate_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::vector<std::int16_t>> utterances_;
  int rate_ = 0;
};

// What the handlers were told, in order.
struct Heard {
  std::vector<std::string> log;  // "start", "word", "end", "end cancelled", "error"
  // Starts with one empty list, so back() is valid before the first utterance begins.
  std::vector<std::vector<TextSpan>> words{1};
  std::vector<std::uint64_t> utterances;  // the number of each utterance begun
  int ends = 0;
  std::string error;

  SpeechEvents Events() {
    SpeechEvents e;
    e.OnStart = [this](std::uint64_t utterance) {
      log.push_back("start");
      utterances.push_back(utterance);
      // The first start uses the list that is already there and later ones add their own. Testing
      // ends as well covers an earlier utterance that ended without a word and left its list
      // empty.
      if (!words.back().empty() || ends > 0) words.emplace_back();
    };
    e.OnWord = [this](std::size_t position, std::size_t length) {
      log.push_back("word");
      words.back().push_back({position, length});
    };
    e.OnEnd = [this](bool cancelled) {
      log.push_back(cancelled ? "end cancelled" : "end");
      ++ends;
    };
    e.OnError = [this](const std::string& message) {
      log.push_back("error");
      error = message;
    };
    return e;
  }
};

class SpeechOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    output_ = std::make_shared<MemoryOutput>();
    speech_ = std::make_unique<SpeechOutput>(queue_.Poster(), output_);
    // A skip in SetUp also keeps the test body from running, so the tests may rely on speech being
    // available.
    if (!speech_->Available()) GTEST_SKIP() << "espeak-ng is not installed: speech output is not tested";
    speech_->SetEvents(heard_.Events());
  }

  // Runs the events until that many utterances have ended.
  void WaitForEnds(int count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (heard_.ends < count && std::chrono::steady_clock::now() < deadline)
      queue_.WaitAndRun(std::chrono::milliseconds(100));
    // More ends than expected fail as well as fewer. The ASSERT leaves just this helper; the
    // calling test goes on after the failure.
    ASSERT_EQ(heard_.ends, count) << "the synthesiser did not finish";
  }
  // Gives up silently after a minute; the caller's later checks then show that no word came.
  void WaitForWord() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::count(heard_.log.begin(), heard_.log.end(), "word") == 0 &&
           std::chrono::steady_clock::now() < deadline)
      queue_.WaitAndRun(std::chrono::milliseconds(100));
  }

  // Waits for one end more than there were before, so it can be used repeatedly in a test. Nothing
  // else may be speaking at the call, or the end of that utterance would be taken for this one's.
  std::vector<TextSpan> SpeakAndWait(std::u16string_view text, std::size_t from = 0) {
    const int before = heard_.ends;
    EXPECT_TRUE(speech_->Speak(text, from));
    WaitForEnds(before + 1);
    return heard_.words.back();
  }

  EventQueue queue_;
  std::shared_ptr<MemoryOutput> output_;
  std::unique_ptr<SpeechOutput> speech_;
  // Filled by the handlers when the test runs the queue, on the test's own thread, so it needs no
  // lock, unlike the output.
  Heard heard_;
};

// The text of each span.
std::vector<std::u16string> Texts(std::u16string_view text, const std::vector<TextSpan>& spans) {
  std::vector<std::u16string> out;
  for (const auto& s : spans) out.emplace_back(text.substr(s.Position, s.Length));
  return out;
}

TEST_F(SpeechOutputTest, ListsVoicesAndChoosesAmongThem) {
  const auto& voices = speech_->Voices();
  auto has = [&](const std::string& id, const std::string& language) {
    return std::any_of(voices.begin(), voices.end(),
                       [&](const Voice& v) { return v.Identifier == id && v.Language == language && !v.Name.empty(); });
  };
  EXPECT_TRUE(has("gmw/en", "en-gb"));
  EXPECT_TRUE(has("zlw/pl", "pl"));
  EXPECT_EQ(speech_->CurrentVoice(), "gmw/en");
  EXPECT_TRUE(speech_->SetVoice("zlw/pl"));
  EXPECT_FALSE(speech_->SetVoice("no/such-voice"));
  // The failed choice before this must leave the earlier voice current.
  EXPECT_EQ(speech_->CurrentVoice(), "zlw/pl");
}

TEST_F(SpeechOutputTest, ReportsPolishWordsInTheirPlaces) {
  ASSERT_TRUE(speech_->SetVoice("zlw/pl"));
  const std::u16string text = u"Zażółć gęślą jaźń";
  // These letters are one UTF-16 unit each but often two bytes in UTF-8: the first word has 6
  // units and 10 bytes, so byte positions would show up here.
  EXPECT_EQ(SpeakAndWait(text), (std::vector<TextSpan>{{0, 6}, {7, 5}, {13, 4}}));
  EXPECT_EQ(heard_.log, (std::vector<std::string>{"start", "word", "word", "word", "end"}));
  EXPECT_EQ(output_->Rate(), 22050);
  // More than half a second of sound at 22050 samples per second.
  EXPECT_GT(output_->Utterance(0).size(), 22050u / 2);
}

TEST_F(SpeechOutputTest, CountsACharacterOutsideTheBmpAsTwoUnits) {
  const std::u16string text = u"hello \U0001F600 world";
  const auto words = SpeakAndWait(text);
  // The synthesiser may read the emoji as several words, so the test fixes just the first and last
  // word and a minimum number.
  ASSERT_GE(words.size(), 3u);
  EXPECT_EQ(words.front(), (TextSpan{0, 5}));
  // "world" is at character 8 counted from 0, but at unit 9 because the emoji before it takes two
  // units.
  EXPECT_EQ(words.back(), (TextSpan{9, 5}));
  for (const auto& word : Texts(text, words))
    EXPECT_TRUE(word == u"hello" || word == u"\U0001F600" || word == u"world") << std::string(word.begin(), word.end());
}

TEST_F(SpeechOutputTest, SpeaksFromAPositionWithPositionsOfTheWholeText) {
  const std::u16string text = u"one two three four";
  // The synthesiser is handed "three four", where "four" is 6 units in; adding the start of 8
  // gives 14.
  EXPECT_EQ(SpeakAndWait(text, 8), (std::vector<TextSpan>{{8, 5}, {14, 4}}));
  // The very end is still a valid start: the utterance has no words but does end.
  EXPECT_EQ(SpeakAndWait(text, text.size()), std::vector<TextSpan>{});
  EXPECT_FALSE(speech_->Speak(text, text.size() + 1));
}

TEST_F(SpeechOutputTest, CancelEndsTheUtteranceAtOnce) {
  // Slows the output so that the sentence is still being spoken when Cancel comes.
  output_->delayPerWrite = std::chrono::milliseconds(20);
  ASSERT_TRUE(speech_->Speak(u"This is a long sentence that would take many seconds to speak out loud, "
                             u"word after word after word, until its very end."));
  WaitForWord();
  speech_->Cancel();
  WaitForEnds(1);
  // Runs whatever is left in the queue, so a word reported after the end would become the last
  // entry of the log and fail the next check.
  queue_.RunPending();
  EXPECT_EQ(heard_.log.back(), "end cancelled");
  // The sentence has 23 words, so fewer than 10 shows that it was cut short.
  EXPECT_LT(heard_.words.back().size(), 10u);
  // The next utterance is spoken whole.
  output_->delayPerWrite = {};
  EXPECT_EQ(Texts(u"two words", SpeakAndWait(u"two words")), (std::vector<std::u16string>{u"two", u"words"}));
  EXPECT_EQ(heard_.log.back(), "end");
}

TEST_F(SpeechOutputTest, SpeakingAgainEndsWhatIsBeingSpokenFirst) {
  output_->delayPerWrite = std::chrono::milliseconds(20);
  ASSERT_TRUE(speech_->Speak(u"A first long sentence, spoken slowly enough to be interrupted by the second one."));
  WaitForWord();
  output_->delayPerWrite = {};
  // Read before the second Speak, which moves the number on.
  const std::uint64_t firstUtterance = speech_->LastUtterance();
  ASSERT_TRUE(speech_->Speak(u"second text"));
  EXPECT_EQ(speech_->LastUtterance(), firstUtterance + 1);
  WaitForEnds(2);
  // Each start names its utterance, so the second's events can be told apart.
  EXPECT_EQ(heard_.utterances, (std::vector<std::uint64_t>{firstUtterance, firstUtterance + 1}));
  const auto first = std::find(heard_.log.begin(), heard_.log.end(), "end cancelled");
  ASSERT_NE(first, heard_.log.end());
  // The second utterance starts directly after the cancelled end of the first, with no late word
  // of the first between them.
  EXPECT_EQ(*(first + 1), "start");
  EXPECT_EQ(heard_.log.back(), "end");
  // The second start opened its own list, so no words of the interrupted sentence are mixed in.
  EXPECT_EQ(heard_.words.back(), (std::vector<TextSpan>{{0, 6}, {7, 4}}));
}

TEST_F(SpeechOutputTest, VolumeAndRateReachTheSynthesiser) {
  // Both settings are given out of range first, and must read back as the nearest limit: 100 for
  // 150 and -10 for -20.
  speech_->SetVolume(150);
  EXPECT_EQ(speech_->Volume(), kMaximumVolume);
  speech_->SetRate(-20);
  EXPECT_EQ(speech_->Rate(), kMinimumRate);
  SpeakAndWait(u"testing the settings");
  speech_->SetVolume(20);
  speech_->SetRate(kMaximumRate);
  SpeakAndWait(u"testing the settings");
  auto peak = [](const std::vector<std::int16_t>& s) {
    int top = 0;
    // Widened to int first, where -32768 has a positive counterpart.
    for (auto v : s) top = std::max(top, std::abs(int(v)));
    return top;
  };
  const auto slowLoud = output_->Utterance(0), fastQuiet = output_->Utterance(1);
  // The rates are 80 and 450 words a minute, a ratio above 5, and the volumes 100 and 20. Asking
  // for a factor of 2 leaves room for pauses and for scales that are not linear.
  EXPECT_LT(fastQuiet.size() * 2, slowLoud.size());
  EXPECT_LT(peak(fastQuiet) * 2, peak(slowLoud));
}

TEST_F(SpeechOutputTest, AFailingOutputIsReportedAndTheUtteranceEnds) {
  // About 45 milliseconds of sound at 22050 samples per second, so the output fails early in the
  // utterance.
  output_->failAfter = 1000;
  SpeakAndWait(u"this cannot be played");
  // A failure counts as a plain end, not a cancelled one. As the end is the last entry, the error
  // looked for next must have come before it.
  EXPECT_EQ(heard_.log.back(), "end");
  ASSERT_NE(std::find(heard_.log.begin(), heard_.log.end(), "error"), heard_.log.end());
  EXPECT_EQ(heard_.error, "the test output failed");
}

TEST_F(SpeechOutputTest, EventsLeftBehindByTheObjectDoNothing) {
  ASSERT_TRUE(speech_->Speak(u"gone before its words are heard"));
  // The queue has not run since Speak, so events already posted are still waiting when the object
  // goes. Running them afterwards must not reach the handlers.
  speech_.reset();
  queue_.RunPending();
  EXPECT_TRUE(heard_.log.empty());
}

// Stands outside the fixture, which skips when speech is not available. The unusable output brings
// that state about whether or not espeak-ng is installed.
TEST(SpeechOutputWithoutSound, IsNotAvailableAndDoesNothing) {
  EventQueue queue;
  auto output = std::make_shared<MemoryOutput>();
  output->usable = false;
  SpeechOutput speech(queue.Poster(), output);
  EXPECT_FALSE(speech.Available());
  EXPECT_FALSE(speech.Speak(u"nothing"));
  EXPECT_TRUE(speech.Voices().empty());
  EXPECT_EQ(speech.CurrentVoice(), "");
  EXPECT_FALSE(speech.SetVoice("gmw/en"));
  speech.SetVolume(50);
  speech.SetRate(5);
  EXPECT_EQ(speech.Volume(), 0);
  EXPECT_EQ(speech.Rate(), 0);
  speech.Cancel();
  // No event was posted by any of the calls above, not even by Speak or Cancel.
  EXPECT_EQ(queue.RunPending(), 0u);
}

TEST(WavFileOutput, HoldsTheLastUtterance) {
  EventQueue queue;
  // Does nothing when the folder is already there.
  std::filesystem::create_directories(VRK_TEST_TMP);
  const std::string path = std::string(VRK_TEST_TMP) + "/spoken.wav";
  SpeechOutput speech(queue.Poster(), std::make_shared<WavFileOutput>(path));
  if (!speech.Available()) GTEST_SKIP() << "espeak-ng is not installed";
  bool ended = false;
  SpeechEvents events;
  events.OnEnd = [&](bool) { ended = true; };
  speech.SetEvents(events);
  ASSERT_TRUE(speech.Speak(u"written to a file"));
  for (int i = 0; i < 600 && !ended; ++i) queue.WaitAndRun(std::chrono::milliseconds(100));
  // Stops the test here if no end came, so that the file is read after the utterance is over.
  ASSERT_TRUE(ended);
  const Sound sound = ReadWavFile(path);
  EXPECT_EQ(sound.SampleRate, 22050);
  EXPECT_GT(sound.Samples.size(), 22050u / 2);
}

}  // namespace
}  // namespace vrk::speech
