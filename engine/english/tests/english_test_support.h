// What the tests of the English engine share: row-built utterances, small
// fixture dictionaries, a recorder of the analysis steps, a thread that is
// never started (for stop requests) and a guard of the working mode.
//
// A pass test with a fixture dictionary of its own:
//
//   FixtureDictionarySet set("my_pass", {{"engpol5.sg", kKindMain}});   // tests/fixtures/my_pass/engpol5.sg.txt
//   EnglishUtterance u("that/91 house is/32", set.Subset);
//   u->MyPass();
//   EXPECT_EQ(DescribeWords(*u), "...");
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/english/english_utterance.h"
#include "engine/english/testing/english_utterance_rows.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/thread_base.h"
#include "engine/sentence/tests/dictionary_fixture_support.h"

namespace vrk::testing_support {

// A thread that is never started: its terminated flag is a stop request.
class IdleThread : public TBaseThread {
 protected:
  void Execute() override {}
};

// Restores the working mode.
class WorkingModeGuard {
 public:
  explicit WorkingModeGuard(int mode) : saved_(Settings().TrybPracy) {
    Settings().TrybPracy = static_cast<std::uint8_t>(mode);
  }
  ~WorkingModeGuard() { Settings().TrybPracy = saved_; }
  WorkingModeGuard(const WorkingModeGuard&) = delete;
  WorkingModeGuard& operator=(const WorkingModeGuard&) = delete;

 private:
  std::uint8_t saved_;
};

// Records the steps of analyses, by utterance in the order they first
// appear: "u0[1-100 P 101] u1[1 2]", P for the target preparation, runs of
// consecutive positions as "a-b". A stop can be asked for at a position.
class StepRecorder : public EnglishAnalysisObserver {
 public:
  void StepStarting(TWypowiedzenieEn& utterance, int position, std::string_view) override {
    Steps.emplace_back(Label(utterance), position);
    if (position == StopAt && StopThread != nullptr) StopThread->Terminate();
  }
  void OwnStepsDone(TWypowiedzenieEn& utterance) override { Done.push_back(Label(utterance)); }

  std::string Text() const {
    std::string text;
    std::size_t k = 0;
    while (k < Steps.size()) {
      const int label = Steps[k].first;
      std::string steps;
      while (k < Steps.size() && Steps[k].first == label) {
        // A run of three or more consecutive pass positions is written a-b.
        std::size_t end = k;
        while (end + 1 < Steps.size() && Steps[end + 1].first == label && Steps[k].second > 0 &&
               Steps[end + 1].second == Steps[end].second + 1)
          ++end;
        if (!steps.empty()) steps += ' ';
        const auto name = [](int position) { return position == 0 ? std::string("P") : std::to_string(position); };
        if (end >= k + 2) {
          steps += name(Steps[k].second) + "-" + name(Steps[end].second);
        } else {
          steps += name(Steps[k].second);
          end = k;
        }
        k = end + 1;
      }
      if (!text.empty()) text += ' ';
      text += "u" + std::to_string(label) + "[" + steps + "]";
    }
    return text;
  }

  std::vector<std::pair<int, int>> Steps;  // utterance label, position
  std::vector<int> Done;                   // utterances whose own steps ended
  int StopAt = -1;
  TBaseThread* StopThread = nullptr;

 private:
  int Label(const TWypowiedzenieEn& utterance) {
    const auto [it, added] = labels_.emplace(&utterance, static_cast<int>(labels_.size()));
    return it->second;
  }
  std::map<const TWypowiedzenieEn*, int> labels_;
};

}  // namespace vrk::testing_support
