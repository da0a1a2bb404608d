// The pipeline table and the order of the analysis: which steps Analyse runs
// in each working mode and analysis mode, for empty and nested utterances,
// and where a stop request ends it.
#include "engine/english/english_pipeline.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::EnglishUtterance;
using testing_support::IdleThread;
using testing_support::StepRecorder;
using testing_support::WorkingModeGuard;

// The pipeline by position: the pass names of positions 1 to 101.
constexpr std::string_view kTable[] = {
    "FixArticlesAndDates", "ResolveCapitalisedWords", "JoinNumberUnitCompounds", "SplitFixedPhrases",
    "ResolveContractions", "NarrowAmbiguousCodes", "ResolveModalsAndFunctionWords",
    "ResolvePrepositionAdverbPairs", "SaveAmbiguousCodes", "ResolveNounVerbForms", "ResolveAfterDeterminers",
    "FixVerbAfterPluralDeterminers", "ResolveAdjectivePrepositionPairs", "MarkPersonWords", "BuildNounGroups",
    "AdjustNounGroups", "ResolveAdverbsAndConjunctions", "CheckHomographReadings", "LateNounVerbCorrections",
    "ChooseIrregularFormMeanings", "DetachVerbsFromNounGroups", "ResolveWhatBeforeNoun", "JoinOneToPrecedingGroup",
    "ResolvePronounForms", "MarkInfinitives", "AnalyseAuxiliaries", "MarkTimeNounsAndWhat",
    "MarkTimeAndAnimalNouns", "MarkAgoAndMeasureGroups", "MarkWhileIfClauses", "MarkSubjectGroups",
    "ApplyFormsOfAddress", "SetVerbDefaults", "JoinBePhrasalVerbs", "JoinPhrasalVerbs", "JoinPrepositionalPhrases",
    "MarkVerbTransitivity", "ClassifyModifierGroups", "MarkDoubleObjects", "ClassifyInfinitives",
    "MarkZebyComplements", "RenderPretendTo", "AnalyseQuestions", "NormaliseWordAttributes",
    "MarkMoreMostDeterminers", "ResolveFunctionWords", "ResolveComparisonWords", "JoinTitlesAndNames",
    "ResolveSubordinators", "ResolveNounVerbHomographs", "MarkNegation", "ResolveGetAnyEitherIf",
    "AnalyseDatesAndClockTimes", "SetVerbDefaults", "MarkDoubleObjects", "MarkTimeAndOfPhrases",
    "ResolveVerbComplements", "ResolveParticipleClass", "AnalyseRelativePronouns", "MarkClauseStartsBetweenVerbs",
    "ResolveVerbComplementTypes", "MarkRelativeClauses", "MarkSubjectGroups", "MarkSecondSubjects", "MarkNegation",
    "MatchVerbToSubject", "ResolveConditionalClauses", "CarryTenseToCoordinatedVerbs", "MarkDeterminerFeatures",
    "InsertPronounBeforeWhat", "ApplyNounRenderings", "ApplyModifierRenderings", "ApplyVerbIdioms",
    "ApplyPrepositionRenderings", "ApplyAdverbRenderings", "RenderBelievedAsParenthesis", "ApplyReportingPassives",
    "ApplyIdiomList", "ApplyEntryNotes", "ApplyNounInfinitiveRenderings", "AssignGovernedCases",
    "AssignPrepositionalObjectCases", "MarkPredicativeComplements", "MarkDoubleObjects",
    "ClassifyCoordinatedGroups", "AssignGroupCases", "RenderQuantities", "DropSubjectPronouns",
    "ApplySayThatTense", "ApplyTillUntilTense", "ApplyIfWhenTense", "MoveNegationFromThink", "ApplyFinalIdiomList",
    "PlaceGenitiveAttributes", "PlaceSaxonGenitiveForGerman", "SettleHyphenCompounds", "ChooseTargetAspect",
    "ApplyFinalWordRules", "ApplyPronounRenderings", "TraceUnresolvedConstructions", "ChooseEquivalents"
};

TEST(EnglishPipeline, HasOneHundredAndOnePositionsInOrder) {
  const auto pipeline = EnglishPipeline();
  ASSERT_EQ(pipeline.size(), std::size(kTable));
  for (std::size_t p = 0; p < pipeline.size(); ++p) EXPECT_EQ(pipeline[p].Name, kTable[p]) << p + 1;
  EXPECT_EQ(pipeline.back().Run, &TWypowiedzenieEn::ChooseEquivalents);
  for (int p = 1; p <= 101; ++p) EXPECT_EQ(EnglishPassAt(p)->Position, p);
  EXPECT_EQ(EnglishPassAt(0), nullptr);
  EXPECT_EQ(EnglishPassAt(102), nullptr);
}

// A name is one method: the passes that run more than once are these four,
// at these positions, and every other name stands once.
TEST(EnglishPipeline, NamesAndMethodsMatchAndFourPassesRepeat) {
  std::map<std::string, std::set<int>> positions;
  std::map<std::string, void (TWypowiedzenieEn::*)()> method;
  for (const EnglishPass& pass : EnglishPipeline()) {
    const std::string name(pass.Name);
    positions[name].insert(pass.Position);
    const auto [it, added] = method.emplace(name, pass.Run);
    EXPECT_TRUE(added || it->second == pass.Run) << name;
  }
  for (const auto& [name, run] : method) {
    for (const auto& [other, otherRun] : method) {
      if (name != other) {
        EXPECT_NE(run, otherRun) << name << " and " << other;
      }
    }
  }
  std::map<std::string, std::set<int>> repeated;
  for (const auto& [name, at] : positions)
    if (at.size() > 1) repeated[name] = at;
  const std::map<std::string, std::set<int>> expected = {{"MarkSubjectGroups", {31, 63}},
                                                         {"SetVerbDefaults", {33, 54}},
                                                         {"MarkNegation", {51, 65}},
                                                         {"MarkDoubleObjects", {39, 55, 84}}};
  EXPECT_EQ(repeated, expected);
  EXPECT_EQ(positions.size(), 96u);
}

// A full analysis runs the passes of the table by position and name (the
// target preparation between the last pass and the final choice): what runs
// is the table the pipeline holds.
TEST(EnglishAnalyse, RunsThePassesOfTheTable) {
  struct NameRecorder : EnglishAnalysisObserver {
    void StepStarting(TWypowiedzenieEn&, int position, std::string_view name) override {
      Steps.push_back(std::to_string(position) + ":" + std::string(name));
    }
    std::vector<std::string> Steps;
  };
  std::vector<std::string> expected;
  for (int p = 1; p <= 100; ++p) expected.push_back(std::to_string(p) + ":" + std::string(kTable[p - 1]));
  expected.push_back("0:PrepareTargetForms");
  expected.push_back("101:" + std::string(kTable[100]));
  WorkingModeGuard guard(0);
  NameRecorder recorder;
  EnglishUtterance u("{the/80 house/1}6 stands/32");
  u->Observer = &recorder;
  u->Analyse(0);
  EXPECT_EQ(recorder.Steps, expected);
}

TEST(EnglishAnalyse, RunsTheStepsOfTheModes) {
  struct Case {
    int working;         // TrybPracy
    int mode;            // the analysis mode
    const char* row;
    const char* nested;  // the nested utterance of word 1, or null
    int stopAt;          // the step at which a stop is asked for, -1 none
    const char* steps;
    bool ownStepsDone;   // the outer utterance's own steps ended
  };
  const Case cases[] = {
      {0, 0, "the/80 house/1", nullptr, -1, "u0[1-100 P 101]", true},
      {5, 0, "the/80 house/1", nullptr, -1, "u0[1 2 5 P 101]", true},
      {6, 0, "the/80 house/1", nullptr, -1, "u0[1 2 5 P 101]", true},
      {7, 0, "the/80 house/1", nullptr, -1, "u0[1 2 5 P 101]", true},
      {13, 0, "the/80 house/1", nullptr, -1, "u0[1-100 P]", true},
      {15, 0, "the/80 house/1", nullptr, -1, "u0[1-100 P]", true},
      {16, 0, "the/80 house/1", nullptr, -1, "u0[1-100 P]", true},
      // A mode above 31 is outside the set of modes without passes.
      {37, 0, "the/80 house/1", nullptr, -1, "u0[1-100 P 101]", true},
      {0, 1, "the/80 house/1", nullptr, -1, "u0[1 2 P]", true},
      {5, 1, "the/80 house/1", nullptr, -1, "u0[1 2 P]", true},
      // Any other mode runs every pass but makes no final choice.
      {0, 2, "the/80 house/1", nullptr, -1, "u0[1-100 P]", true},
      {0, 0, "", nullptr, -1, "u0[1 2]", true},
      {13, 1, "", nullptr, -1, "u0[1 2]", true},
      {0, 0, "the/80 house/1", "a/80 garden/1", -1, "u0[1-100 P 101] u1[1-100 P 101]", true},
      {0, 1, "the/80 house/1", "a/80 garden/1", -1, "u0[1 2 P] u1[1 2 P]", true},
      {5, 0, "the/80 house/1", "a/80 garden/1", -1, "u0[1 2 5 P 101] u1[1 2 5 P 101]", true},
      // A stop ends the analysis after the step that is running.
      {0, 0, "the/80 house/1", "a/80 garden/1", 40, "u0[1-40]", false},
      {0, 0, "the/80 house/1", "a/80 garden/1", 1, "u0[1]", false},
      {0, 0, "the/80 house/1", "a/80 garden/1", 100, "u0[1-100]", false},
      {5, 0, "the/80 house/1", nullptr, 5, "u0[1 2 5]", false},
      {0, 0, "", nullptr, 2, "u0[1 2]", false},
      // The target preparation has no stop test of its own: the final
      // choice starts and stops after choosing the meanings.
      {0, 0, "the/80 house/1", "a/80 garden/1", 0, "u0[1-100 P 101]", false},
      {0, 0, "the/80 house/1", "a/80 garden/1", 101, "u0[1-100 P 101]", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " working mode " + std::to_string(c.working) + " mode " +
                 std::to_string(c.mode) + " stop at " + std::to_string(c.stopAt));
    WorkingModeGuard guard(c.working);
    IdleThread thread;
    StepRecorder recorder;
    recorder.StopAt = c.stopAt;
    recorder.StopThread = &thread;
    EnglishUtterance u(c.row);
    u.List().OwnerThread = &thread;
    u->Observer = &recorder;
    if (c.nested != nullptr) {
      EnglishUtterance nested(c.nested, u->Word(1)->EnsureSubUtterances());
      nested->Observer = &recorder;
    }
    u->Analyse(c.mode);
    EXPECT_EQ(recorder.Text(), c.steps);
    EXPECT_EQ(!recorder.Done.empty() && recorder.Done.front() == 0, c.ownStepsDone);
  }
}

// The utterances of one list know the one before them.
TEST(EnglishAnalyse, PreviousIsTheUtteranceBefore) {
  EnglishUtterance first("the/80 house/1");
  EnglishUtterance second("it/82 stands/32", first.List());
  EXPECT_EQ(first->Previous(), nullptr);
  EXPECT_EQ(second->Previous(), &*first);
}

}  // namespace
}  // namespace vrk
