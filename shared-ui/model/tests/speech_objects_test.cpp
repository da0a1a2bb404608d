// The speech-output and dictation objects against scripted engines: the
// state machine, word selection, the pause over a synthesiser that cannot
// pause, the scaling of volume and rate, voices and the registry values;
// and, where espeak-ng is installed, real speech into a silent output.
#include "shared-ui/model/speech_objects.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/registry_access.h"
#include "platform/registry/sqlite_registry_store.h"
#include "platform/speech/audio_output.h"
#include "platform/speech/event_queue.h"
#include "shared-ui/model/tests/speech_fakes.h"

namespace vrk {
namespace {

using testing::FakeControl;
using testing::FakeDictationEngine;
using testing::FakeSpeechEngine;
using testing::ScriptedDictation;
using testing::ScriptedSpeech;

// Drives a TGadanie through a scripted engine. The object hands its event handlers to the engine,
// which stores them in script_.events. The helpers below call them directly, so events arrive
// exactly when a test sends them. script_ must stay declared before speech_: the engine keeps a
// reference to it, and members are destroyed in reverse order.
class SpeechObjectTest : public ::testing::Test {
 protected:
  SpeechObjectTest() : speech_(std::make_unique<FakeSpeechEngine>(script_)) {
    speech_.OnStateChange = [this](TGadanie& s) {
      // Paused is asked first, because a paused object still reports Speaking() as true.
      states_.push_back(s.Paused() ? "paused" : s.Speaking() ? "speaking" : "idle");
    };
    speech_.OnError = [this](TGadanie&) { ++errors_; };
  }
  // The number is the one the engine's Speak returned. The fake counts its utterances, so the
  // first is 1 and the second 2. Word and end events carry no number.
  void Start(std::uint64_t utterance) { script_.events.OnStart(utterance); }
  void Word(std::size_t position, std::size_t length) { script_.events.OnWord(position, length); }
  void End() { script_.events.OnEnd(); }

  ScriptedSpeech script_;
  TGadanie speech_;
  std::vector<std::string> states_;
  int errors_ = 0;
};

TEST_F(SpeechObjectTest, SpeakingSelectsEachWordAndRestoresTheSelection) {
  FakeControl control;
  control.SetSelection(10, 15);
  ASSERT_TRUE(speech_.Speak(u"Hello big world", &control));
  EXPECT_TRUE(speech_.Speaking());
  Start(1);
  // The start collapses the selection to its beginning. Word positions are then added to that
  // beginning, so the word at 10 is selected at 10 + 10 = 20.
  EXPECT_EQ(control.Selection(), std::make_pair(10, 0));
  Word(0, 5);
  EXPECT_EQ(control.Selection(), std::make_pair(10, 5));
  Word(10, 5);
  EXPECT_EQ(control.Selection(), std::make_pair(20, 5));
  End();
  // The end puts back the selection that was there before speaking, not the last word.
  EXPECT_EQ(control.Selection(), std::make_pair(10, 15));
  EXPECT_FALSE(speech_.Speaking());
  // The start event finds the object speaking already: no second state event.
  EXPECT_EQ(states_, (std::vector<std::string>{"speaking", "idle"}));
}

TEST_F(SpeechObjectTest, WithoutAControlNothingIsSelected) {
  ASSERT_TRUE(speech_.Speak(u"two words", nullptr));
  Start(1);
  Word(4, 5);
  End();
  EXPECT_FALSE(speech_.Speaking());
}

TEST_F(SpeechObjectTest, AnEmptyTextOnlyStops) {
  ASSERT_TRUE(speech_.Speak(u"something", nullptr));
  // An empty text counts as success: it cancels what is being spoken, and the engine gets no
  // second text.
  EXPECT_TRUE(speech_.Speak(u"", nullptr));
  EXPECT_EQ(script_.spoken.size(), 1u);
  EXPECT_EQ(script_.cancels, 1);
  EXPECT_FALSE(speech_.Speaking());
}

TEST_F(SpeechObjectTest, SpeakingAgainIgnoresTheEventsOfTheUtteranceGivenUp) {
  FakeControl first;
  first.SetSelection(3, 0);
  FakeControl second;
  second.SetSelection(40, 2);
  ASSERT_TRUE(speech_.Speak(u"first text", &first));
  Start(1);
  Word(0, 5);
  ASSERT_TRUE(speech_.Speak(u"second", &second));
  // The first control gets its selection back as soon as the new text is accepted, without waiting
  // for an end event.
  EXPECT_EQ(first.Selection(), std::make_pair(3, 0));
  // The first utterance's late events arrive before the second begins.
  Word(6, 4);
  // Word and end events do not say which utterance they belong to. The object must therefore
  // ignore them until the start event with the new number arrives; otherwise this end would finish
  // the second text before it began.
  End();
  EXPECT_TRUE(speech_.Speaking());
  EXPECT_EQ(first.Selection(), std::make_pair(3, 0));
  Start(2);
  Word(0, 6);
  EXPECT_EQ(second.Selection(), std::make_pair(40, 6));
  End();
  EXPECT_EQ(second.Selection(), std::make_pair(40, 2));
  EXPECT_FALSE(speech_.Speaking());
}

TEST_F(SpeechObjectTest, PauseEndsTheUtteranceAndResumeSpeaksOnFromTheLastWord) {
  FakeControl control;
  control.SetSelection(100, 0);
  // With nothing being spoken there is nothing to pause or resume, and both report false.
  EXPECT_FALSE(speech_.Pause());
  EXPECT_FALSE(speech_.Resume());
  ASSERT_TRUE(speech_.Speak(u"alpha beta gamma", &control));
  Start(1);
  Word(6, 4);
  ASSERT_TRUE(speech_.Pause());
  EXPECT_FALSE(speech_.Pause());
  // Pausing cancels the engine's utterance and remembers the position of the last word, here 6.
  EXPECT_EQ(script_.cancels, 1);
  // The object must not take this end for the end of the text, or the pause would turn into idle
  // and the position would be lost.
  End();  // the cancelled utterance's end
  EXPECT_TRUE(speech_.Speaking());
  EXPECT_TRUE(speech_.Paused());
  ASSERT_TRUE(speech_.Resume());
  EXPECT_FALSE(speech_.Resume());
  ASSERT_EQ(script_.spoken.size(), 2u);
  // The engine gets the rest of the text together with its offset in the whole text.
  EXPECT_EQ(script_.spoken[1], std::make_pair(std::u16string(u"beta gamma"), std::size_t{6}));
  Start(2);
  EXPECT_EQ(control.Selection(), std::make_pair(106, 4));  // the resumed start keeps the word
  // Positions still count from the start of the whole text after resuming, so 11 selects at 100 +
  // 11.
  Word(11, 5);
  EXPECT_EQ(control.Selection(), std::make_pair(111, 5));
  End();
  // What comes back is the selection from before the first Speak, not the word that was selected
  // during the pause.
  EXPECT_EQ(control.Selection(), std::make_pair(100, 0));
  EXPECT_EQ(states_, (std::vector<std::string>{"speaking", "paused", "speaking", "idle"}));
}

TEST_F(SpeechObjectTest, StopWhilePausedReturnsToIdleAtOnce) {
  FakeControl control;
  control.SetSelection(5, 3);
  ASSERT_TRUE(speech_.Speak(u"one two", &control));
  Start(1);
  Word(4, 3);
  ASSERT_TRUE(speech_.Pause());
  // The engine's utterance was already cancelled by the pause, so Stop cannot wait for an end
  // event and restores the selection itself. The second Stop finds nothing to end and returns
  // false.
  EXPECT_TRUE(speech_.Stop());
  EXPECT_FALSE(speech_.Speaking());
  EXPECT_FALSE(speech_.Paused());
  EXPECT_EQ(control.Selection(), std::make_pair(5, 3));
  EXPECT_FALSE(speech_.Stop());
}

TEST_F(SpeechObjectTest, ARefusedTextReportsAnErrorAndChangesNothing) {
  // The scripted engine now returns 0 from Speak, which the object takes as a refusal. One error
  // is reported, and no state event, since speaking never began.
  script_.refuse = true;
  EXPECT_FALSE(speech_.Speak(u"text", nullptr));
  EXPECT_EQ(errors_, 1);
  EXPECT_FALSE(speech_.Speaking());
  EXPECT_TRUE(states_.empty());
}

TEST_F(SpeechObjectTest, VolumeAndRateKeepTheirCoarseSteps) {
  struct Case {
    int volume, engineVolume;
  };
  // The object's volume runs from 0 to 10 and the engine's from 0 to 100, so setting multiplies by
  // ten.
  for (const Case c : {Case{7, 70}, Case{0, 0}, Case{10, 100}}) {
    speech_.SetVolume(c.volume);
    EXPECT_EQ(script_.volume, c.engineVolume) << c.volume;
    EXPECT_EQ(speech_.GetVolume(), c.volume) << c.volume;
  }
  // Reading divides by ten and drops the remainder: 55 gives 5.
  script_.volume = 55;
  EXPECT_EQ(speech_.GetVolume(), 5);
  struct RateCase {
    int engineRate, rate;
  };
  // Halved towards zero.
  for (const RateCase c : {RateCase{-3, -1}, RateCase{3, 1}, RateCase{-10, -5}, RateCase{10, 5}, RateCase{-1, 0}}) {
    script_.rate = c.engineRate;
    EXPECT_EQ(speech_.GetRate(), c.rate) << c.engineRate;
  }
  // Setting doubles the rate, so an odd engine rate cannot be reached through the object.
  speech_.SetRate(-3);
  EXPECT_EQ(script_.rate, -6);
}

TEST_F(SpeechObjectTest, VoicesByIndexAndByDescription) {
  EXPECT_EQ(speech_.GetVoiceCount(), 3);
  EXPECT_EQ(speech_.GetVoiceName(1), u"Polski");
  // With three voices 3 is one past the end. Indexes out of range give an empty name instead of
  // failing.
  EXPECT_EQ(speech_.GetVoiceName(3), u"");
  EXPECT_EQ(speech_.GetVoiceName(-1), u"");
  EXPECT_EQ(speech_.GetVoiceIndex(), 0);
  // Index 0 is the current voice, and 3 and -1 do not exist. None of them may reach the engine's
  // SetVoice.
  for (int index : {0, 3, -1}) speech_.SetVoiceIndex(index);
  EXPECT_EQ(script_.voiceChanges, 0);
  speech_.SetVoiceIndex(2);
  EXPECT_EQ(script_.voice, "de");
  EXPECT_EQ(speech_.GetVoiceDescription(), u"Deutsch");
  speech_.SelectVoiceByName(u"polski");  // case counts
  EXPECT_EQ(script_.voice, "de");
  speech_.SelectVoiceByName(u"Polski");
  EXPECT_EQ(script_.voice, "pl");
  // The engine reports an identifier that is not in its voice list, so there is no index and no
  // description for it.
  script_.voice = "gone";
  EXPECT_EQ(speech_.GetVoiceIndex(), -1);
  EXPECT_EQ(speech_.GetVoiceDescription(), u"");
}

TEST(SpeechObjectRegistry, TheThreeValuesGoUnderTheirPolishNames) {
  // The private store must live as long as the test, since everything below reads and writes
  // through it.
  ScopedPrivateRegistry store(VRK_TEST_TMP);
  const std::string key = "Software\\Test\\Tarvik";
  ScriptedSpeech first;
  {
    TGadanie speech(std::make_unique<FakeSpeechEngine>(first));
    speech.SetVoiceIndex(1);
    speech.SetVolume(6);
    speech.SetRate(-2);
    speech.SaveToRegistry(key);
  }
  Registry registry(true);
  ASSERT_TRUE(registry.OpenKeyReadOnly(key));
  // The voice is stored by its description, not by the engine's identifier "pl".
  EXPECT_EQ(registry.ReadString("Głos"_w), "Polski");
  // Volume and rate are stored in the object's own steps: 6 and -2, although the engine holds 60
  // and -4.
  EXPECT_EQ(registry.ReadInteger("Głośność"_w), 6);
  EXPECT_EQ(registry.ReadInteger("Szybkość"_w), -2);

  ScriptedSpeech second;
  TGadanie speech(std::make_unique<FakeSpeechEngine>(second));
  speech.LoadFromRegistry(key);
  // Loading finds the voice by its description and scales the numbers again, so a fresh engine
  // ends up with the values the first one had.
  EXPECT_EQ(second.voice, "pl");
  EXPECT_EQ(second.volume, 60);
  EXPECT_EQ(second.rate, -4);

  // A stored voice that is not installed keeps the current one; a missing
  // key changes nothing.
  second.voices.erase(second.voices.begin() + 1);
  // Index 1 was the Polish voice, so the stored name now matches none. The current voice is set to
  // one that remains, to show that loading leaves it alone.
  second.voice = "de";
  speech.LoadFromRegistry(key);
  EXPECT_EQ(second.voice, "de");
  second.volume = 30;
  speech.LoadFromRegistry("Software\\Test\\Missing");
  EXPECT_EQ(second.volume, 30);

  // A run without speech keeps the stored values (its own are the fixed ones).
  ScriptedSpeech silent;
  silent.available = false;
  TGadanie without(std::make_unique<FakeSpeechEngine>(silent));
  // Without speech GetRate() returns -5 and the voice description is empty. Saving those would
  // overwrite the user's -2 and "Polski", so the save must write nothing.
  without.SaveToRegistry(key);
  Registry again(true);
  ASSERT_TRUE(again.OpenKeyReadOnly(key));
  EXPECT_EQ(again.ReadInteger("Szybkość"_w), -2);
  EXPECT_EQ(again.ReadString("Głos"_w), "Polski");
}

TEST(SpeechObjectWithoutSpeech, EveryOperationIsANoOpWithItsFixedValue) {
  ScriptedSpeech unavailable;
  unavailable.available = false;
  // Speech can be lacking in two ways, with no engine at all or with an engine that reports itself
  // unavailable, and both must behave alike.
  std::vector<std::unique_ptr<SpeechEngine>> engines;
  engines.push_back(nullptr);
  engines.push_back(std::make_unique<FakeSpeechEngine>(unavailable));
  for (auto& engine : engines) {
    // Taken before the move, because the pointer is null afterwards in both cases. It labels the
    // failure messages.
    const bool none = engine == nullptr;
    TGadanie speech(std::move(engine));
    int changes = 0;
    speech.OnStateChange = [&changes](TGadanie&) { ++changes; };
    FakeControl control;
    control.SetSelection(2, 2);
    EXPECT_FALSE(speech.Available()) << none;
    EXPECT_FALSE(speech.Speak(u"text", &control)) << none;
    EXPECT_FALSE(speech.Pause());
    EXPECT_FALSE(speech.Resume());
    EXPECT_FALSE(speech.Stop());
    speech.SetVolume(8);
    speech.SetRate(3);
    speech.SetVoiceIndex(1);
    // The getters return fixed values that do not depend on the setters called just before.
    EXPECT_EQ(speech.GetVolume(), 0);
    EXPECT_EQ(speech.GetRate(), -5);
    EXPECT_EQ(speech.GetVoiceCount(), 0);
    EXPECT_EQ(speech.GetVoiceIndex(), -1);
    EXPECT_EQ(speech.GetVoiceName(0), u"");
    EXPECT_EQ(speech.GetVoiceDescription(), u"");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(control.Selection(), std::make_pair(2, 2));
  }
  // The unavailable engine received neither the text nor the volume: it still holds its initial
  // 100.
  EXPECT_TRUE(unavailable.spoken.empty());
  EXPECT_EQ(unavailable.volume, 100);
}

// ---------------------------------------------------------------------------

TEST(DictationObject, WithoutARecogniserNothingStartsAndNoPageIsSupported) {
  ScriptedDictation unavailable;
  unavailable.available = false;
  // Runs once without an engine and once with one that reports itself unavailable.
  for (bool none : {true, false}) {
    TCzytanie dictation(none ? nullptr : std::make_unique<FakeDictationEngine>(unavailable));
    EXPECT_FALSE(dictation.Available()) << none;
    EXPECT_FALSE(dictation.Start()) << none;
    dictation.Stop();
    for (int kind = 0; kind < kRecogniserPageKinds; ++kind) {
      EXPECT_FALSE(dictation.IsUISupported(kind)) << kind;
      EXPECT_FALSE(dictation.DisplayUI(kind, u"title")) << kind;
    }
  }
  // Start() has to check availability first, so the engine's own Start is not called.
  EXPECT_EQ(unavailable.starts, 0);
}

TEST(DictationObject, EventsArePassedOnClampedAndMapped) {
  ScriptedDictation script;
  TCzytanie dictation(std::make_unique<FakeDictationEngine>(script));
  ASSERT_TRUE(dictation.Start());
  std::vector<int> levels;
  std::vector<int> kinds;
  std::vector<std::pair<std::u16string, bool>> heard;
  // Without handlers nothing is passed on and nothing fails.
  script.events.OnAudioLevel(50);
  dictation.OnAudioLevel = [&](TCzytanie&, int level) { levels.push_back(level); };
  dictation.OnInterference = [&](TCzytanie&, int kind) { kinds.push_back(kind); };
  dictation.OnRecognition = [&](TCzytanie&, const std::u16string& text, bool falseRecognition) {
    heard.emplace_back(text, falseRecognition);
  };
  // Levels are limited to 0 to 100, so 150 arrives as 100 and -5 as 0.
  for (int level : {150, -5, 42}) script.events.OnAudioLevel(level);
  // Codes 0 to 6 pass unchanged, while 7 and -1 lie outside and are reported as 0.
  for (int code : {7, -1, 1, 6, 3}) script.events.OnInterference(code);
  script.events.OnRecognition(u"hello world", false);
  script.events.OnRecognition(u"", true);
  EXPECT_EQ(levels, (std::vector<int>{100, 0, 42}));
  EXPECT_EQ(kinds, (std::vector<int>{0, 0, 1, 6, 3}));
  EXPECT_EQ(heard, (std::vector<std::pair<std::u16string, bool>>{{u"hello world", false}, {u"", true}}));
  // The recogniser without settings pages: none supported, showing one does nothing.
  EXPECT_FALSE(dictation.IsUISupported(0));
  // Showing a known page that the recogniser lacks still returns true. Kind 7 has no page name at
  // all and returns false.
  EXPECT_TRUE(dictation.DisplayUI(0, u"title"));
  EXPECT_FALSE(dictation.DisplayUI(7, u"title"));
}

TEST(DictationObject, SettingsPageNames) {
  // Kinds 0 to 6 have names, which are what the engine is asked for. A kind on either side of that
  // range gives an empty name.
  const std::pair<int, std::string_view> cases[] = {
      {0, "EngineProperties"}, {1, "RecoProfileProperties"}, {2, "AddRemoveWord"}, {3, "UserTraining"},
      {4, "MicTraining"},      {5, "AudioProperties"},       {6, "AudioVolume"},   {7, ""},
      {-1, ""}};
  for (const auto& [kind, name] : cases) EXPECT_EQ(TCzytanie::UITypeName(kind), name) << kind;
}

// ---------------------------------------------------------------------------

// Sound that goes nowhere.
class SilentOutput final : public speech::AudioOutput {
 public:
  // Each call reports success, so the synthesiser runs through its whole text without needing a
  // sound device.
  bool Usable() override { return true; }
  bool Begin(int) override { return true; }
  bool Write(std::span<const std::int16_t>) override { return true; }
  bool End(bool) override { return true; }
  std::string Failure() const override { return {}; }
};

TEST(SpeechObjectEspeak, SpeaksIntoASilentOutputWithWordEventsInOrder) {
  // The engine reports its events through this queue, and they take effect when the loop below
  // runs it. It is declared before the speech object so that it outlives it.
  speech::EventQueue queue;
  TGadanie speech(MakeDesktopSpeechEngine(queue.Poster(), std::make_shared<SilentOutput>()));
  if (!speech.Available()) GTEST_SKIP() << "espeak-ng is not installed: real speech is not tested";
  EXPECT_GT(speech.GetVoiceCount(), 0);
  EXPECT_GE(speech.GetVoiceIndex(), 0);
  FakeControl control;
  control.SetSelection(7, 0);
  std::vector<std::pair<int, int>> selections;
  // Passes the selection on to the fake control and records each change in order, since the
  // control alone would keep only the last one.
  struct Recording final : SpeechControl {
    FakeControl& inner;
    std::vector<std::pair<int, int>>& seen;
    Recording(FakeControl& c, std::vector<std::pair<int, int>>& s) : inner(c), seen(s) {}
    int SelStart() const override { return inner.SelStart(); }
    int SelLength() const override { return inner.SelLength(); }
    void SetSelection(int s, int l) override {
      inner.SetSelection(s, l);
      seen.emplace_back(s, l);
    }
  } recording(control, selections);
  ASSERT_TRUE(speech.Speak(u"one two three", &recording));
  // The time limit turns a missing end event into a failed assertion instead of a test that never
  // finishes.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (speech.Speaking() && std::chrono::steady_clock::now() < deadline)
    queue.WaitAndRun(std::chrono::milliseconds(100));
  ASSERT_FALSE(speech.Speaking());
  // The first entry is the collapse at the start and the last the restored selection. Between them
  // the words at 0, 4 and 8 are selected from 7 on, at 7, 11 and 15.
  EXPECT_EQ(selections,
            (std::vector<std::pair<int, int>>{{7, 0}, {7, 3}, {11, 3}, {15, 5}, {7, 0}}));
}

}  // namespace
}  // namespace vrk
