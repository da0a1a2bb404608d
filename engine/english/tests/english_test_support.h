// What the tests of the English engine share: row-built utterances, small
// fixture dictionaries, a recorder of the analysis steps, a thread that is
// never started (for stop requests), guards of the working mode and of the
// test-build mark, and a setter of the word fields that rows have no mark
// for (SetFields).
//
// A pass test with a fixture dictionary of its own:
//
//   FixtureDictionarySet set("my_pass", {{"engpol5.sg", kKindMain}});   // tests/fixtures/my_pass/engpol5.sg.txt
//   EnglishUtterance u("that/91 house is/32", set.Subset);
//   u->MyPass();
//   EXPECT_EQ(DescribeWords(*u), "...");
#pragma once

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/english/english_utterance.h"
#include "engine/english/testing/english_utterance_rows.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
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

// A row and the words a pass leaves, in the row notation.
struct PassCase {
  const char* Row;
  const char* Expected;
};

// Runs a pass of the English utterance on each row (built without
// dictionaries) and compares the words it leaves, with the features of
// `shown`.
inline void ExpectPassOnRows(void (TWypowiedzenieEn::*pass)(), std::initializer_list<PassCase> cases,
                             const FeatureSet& shown = {}) {
  for (const PassCase& c : cases) {
    EnglishUtterance u(c.Row);
    ((*u).*pass)();
    EXPECT_EQ(DescribeWords(*u, shown), c.Expected) << c.Row;
  }
}

// Fixture dictionary lines written in UTF-8, as the engine text the fixture
// sets take.
inline std::vector<std::string> EngineLines(const std::vector<std::string>& utf8) {
  std::vector<std::string> lines;
  for (const std::string& line : utf8) lines.push_back(Utf8ToEngine(line));
  return lines;
}

// Makes the running edition a test build (the words keep their rule traces)
// and restores the edition record.
class TestBuildGuard {
 public:
  TestBuildGuard() : saved_(AppConst()) {
    TVRKAppConst record = saved_;
    record.TestBuild = true;
    SetAppConst(record);
  }
  ~TestBuildGuard() { SetAppConst(saved_); }
  TestBuildGuard(const TestBuildGuard&) = delete;
  TestBuildGuard& operator=(const TestBuildGuard&) = delete;

 private:
  TVRKAppConst saved_;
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

// Sets word and group fields that the row notation has no mark for,
// written "index.field=value" and separated by blanks:
//
//   SetFields(*u, "2.vt=9 2.inf=1 0.op 3.lemma=be g1.num=2");
//
// Word fields: vt tense code, inf infinitive mark, tvf target verb form, tp
// target person-number code, pn person-number code, deg degree, vox voice
// code, va aspect code, out output flag, tr translate flag, saved saved grammar code, snap
// the code the building of noun groups left, gen gender, tgen target
// gender, tnum target number, case own case, va aspect code, N negation
// code, lemma base form (UTF-8, "_" for a blank), and the marks op (operator), inv (inverted), neg (negated
// inversion), icap (initial capital) and allcap (all capitals), which take
// no value. Group fields of the group of word n, written "gn.": num number,
// mark subject mark, gen gender, case case, tp target person-number.
// A malformed item throws std::invalid_argument.
inline void SetFields(TWypowiedzenieEn& u, std::string_view fields) {
  std::size_t p = 0;
  while (p < fields.size()) {
    while (p < fields.size() && fields[p] == ' ') ++p;
    const std::size_t start = p;
    while (p < fields.size() && fields[p] != ' ') ++p;
    if (p == start) break;
    const std::string item(fields.substr(start, p - start));
    const bool group = item[0] == 'g';
    const std::size_t dot = item.find('.');
    if (dot == std::string::npos) throw std::invalid_argument("no \".\" in the field item \"" + item + "\"");
    const int index = std::stoi(item.substr(group ? 1 : 0, dot - (group ? 1 : 0)));
    const std::size_t equals = item.find('=', dot);
    const std::string name = item.substr(dot + 1, equals == std::string::npos ? std::string::npos : equals - dot - 1);
    const std::string value = equals == std::string::npos ? std::string() : item.substr(equals + 1);
    const auto number = [&] {
      if (value.empty()) throw std::invalid_argument("the field item \"" + item + "\" has no value");
      return std::stoi(value);
    };
    if (group) {
      TWypGrupaEn& g = *u.GroupOf(index);
      if (name == "num") {
        g.Number = number();
      } else if (name == "mark") {
        g.SubjectMark = number();
      } else if (name == "gen") {
        g.Gender = number();
      } else if (name == "case") {
        g.Case = number();
      } else if (name == "tp") {
        g.TargetPersonNumberCode = number();
      } else {
        throw std::invalid_argument("unknown group field in \"" + item + "\"");
      }
      continue;
    }
    TWypSlowoEn& w = *u.Word(index);
    if (name == "vt") {
      w.TenseCode = number();
    } else if (name == "inf") {
      w.InfinitiveMark = number();
    } else if (name == "tvf") {
      w.TargetVerbForm = number();
    } else if (name == "tp") {
      w.TargetPersonNumberCode = number();
    } else if (name == "pn") {
      w.PersonNumberCode = number();
    } else if (name == "deg") {
      w.Degree = number();
    } else if (name == "vox") {
      w.VoiceCode = number();
    } else if (name == "va") {
      w.AspectCode = number();
    } else if (name == "out") {
      w.OutputFlag = static_cast<std::uint8_t>(number());
    } else if (name == "tr") {
      w.TranslateFlag = static_cast<std::uint8_t>(number());
    } else if (name == "saved") {
      w.SavedGrammarCode = number();
    } else if (name == "snap") {
      w.CodeSnapshot = number();
    } else if (name == "gen") {
      w.Gender = number();
    } else if (name == "tgen") {
      w.TargetGender = number();
    } else if (name == "tnum") {
      w.TargetNumber = number();
    } else if (name == "case") {
      w.Case = number();
    } else if (name == "lemma") {
      std::string base = value;
      for (char& c : base)
        if (c == '_') c = ' ';
      w.BaseForm = Utf8ToEngine(base);
    } else if (name == "op") {
      w.OperatorMark = true;
    } else if (name == "inv") {
      w.InvertedMark = true;
    } else if (name == "va") {
      w.AspectCode = number();
    } else if (name == "N") {
      w.NegationCode = number();
    } else if (name == "neg") {
      w.NegatedInversionMark = true;
    } else if (name == "icap") {
      w.InitialCapital = 1;
    } else if (name == "allcap") {
      w.AllCapitals = 1;
    } else {
      throw std::invalid_argument("unknown word field in \"" + item + "\"");
    }
  }
}

}  // namespace vrk::testing_support
