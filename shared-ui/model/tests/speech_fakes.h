// Scripted speech engines for the tests of the speech objects and of the
// windows over them: they record what they are asked, and the test sends
// their events.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared-ui/model/speech_objects.h"

namespace vrk::testing {

// A synthesiser the test drives: it records what it is asked and the test
// sends its events.
struct ScriptedSpeech {
  bool available = true;
  std::vector<SpeechVoice> voices{{"en", u"English"}, {"pl", u"Polski"}, {"de", u"Deutsch"}};
  std::string voice = "en";
  int volume = 100;
  int rate = 0;
  std::vector<std::pair<std::u16string, std::size_t>> spoken;  // text from the position, the position
  int cancels = 0;
  int voiceChanges = 0;
  int volumeSets = 0;
  int rateSets = 0;
  bool refuse = false;
  SpeechEngineEvents events;
};

class FakeSpeechEngine final : public SpeechEngine {
 public:
  explicit FakeSpeechEngine(ScriptedSpeech& script) : s_(script) {}
  void SetEvents(SpeechEngineEvents events) override { s_.events = std::move(events); }
  bool Available() const override { return s_.available; }
  std::vector<SpeechVoice> Voices() const override { return s_.voices; }
  std::string CurrentVoice() const override { return s_.voice; }
  void SetVoice(std::string_view identifier) override {
    s_.voice = std::string(identifier);
    ++s_.voiceChanges;
  }
  int Volume() const override { return s_.volume; }
  void SetVolume(int volume) override {
    s_.volume = volume;
    ++s_.volumeSets;
  }
  int Rate() const override { return s_.rate; }
  void SetRate(int rate) override {
    s_.rate = rate;
    ++s_.rateSets;
  }
  std::uint64_t Speak(std::u16string_view text, std::size_t from) override {
    if (s_.refuse) return 0;
    s_.spoken.emplace_back(std::u16string(text.substr(from)), from);
    return s_.spoken.size();
  }
  void Cancel() override { ++s_.cancels; }

 private:
  ScriptedSpeech& s_;
};

// A control's selection.
struct FakeControl final : SpeechControl {
  int start = 0;
  int length = 0;
  int SelStart() const override { return start; }
  int SelLength() const override { return length; }
  void SetSelection(int s, int l) override {
    start = s;
    length = l;
  }
  std::pair<int, int> Selection() const { return {start, length}; }
};

struct ScriptedDictation {
  bool available = true;
  bool startable = true;
  int starts = 0;
  int stops = 0;
  std::vector<std::string> pages;  // the settings pages it has
  int pagesShown = 0;
  DictationEngineEvents events;
};

class FakeDictationEngine final : public DictationEngine {
 public:
  explicit FakeDictationEngine(ScriptedDictation& script) : s_(script) {}
  void SetEvents(DictationEngineEvents events) override { s_.events = std::move(events); }
  bool Available() const override { return s_.available; }
  bool Start() override {
    ++s_.starts;
    return s_.startable;
  }
  void Stop() override { ++s_.stops; }
  bool HasSettingsPage(std::string_view name) const override {
    return std::find(s_.pages.begin(), s_.pages.end(), name) != s_.pages.end();
  }
  bool ShowSettingsPage(std::string_view, std::u16string_view) override {
    ++s_.pagesShown;
    return true;
  }

 private:
  ScriptedDictation& s_;
};

}  // namespace vrk::testing
