#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/thread_base.h"
#include "engine/polish/polish_engine.h"
#include "engine/polish/testing/polish_utterance_builder.h"
#include "engine/sentence/utterance_list.h"
#include "polish_lookup_support.h"

namespace vrk {
namespace {

using testing_support::ModeGuard;
using testing_support::PolishUtterance;
using Events = std::vector<std::string>;

// A thread that is never started, only asked to stop.
class IdleThread : public TBaseThread {
 protected:
  void Execute() override {}
};

// Every stage of one or more utterances, as "label step:Name@word" (the
// step and word left out when there are none).
struct Recorder {
  Events events;
  // A stage at which the thread is asked to stop.
  std::string stopAt;
  TBaseThread* thread = nullptr;

  void Watch(TWypowiedzeniePl& u, const std::string& label) {
    u.OnPipelineStep = [this, label](const TWypowiedzeniePl::PipelineEvent& e) {
      std::string text = label + " ";
      if (e.Step > 0) text += std::to_string(e.Step) + ":";
      text += std::string(e.Name);
      if (e.Word >= 0) text += "@" + std::to_string(e.Word);
      events.push_back(text);
      if (text == stopAt && thread != nullptr) thread->Terminate();
    };
  }
  // The events of one label that are table steps, without the label.
  Events Steps(const std::string& label) const {
    Events steps;
    for (const std::string& e : events)
      if (e.starts_with(label + " ") && e.find(':') != std::string::npos) steps.push_back(e.substr(label.size() + 1));
    return steps;
  }
  bool Has(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
};

// The pass table as the pipeline runs it: 90 steps, step 4 once per word.
constexpr const char* kExpectedPasses[] = {
    "ExpandContractedPronouns", "RelookCapitalisedWords", "PinNalezyJe", "ResolveWordMeaning",
    "NormaliseSourceWords", "JoinInflectedPhrases", "RecoverComparatives", "RecoverAdverbs", "RecoverDiminutives",
    "RecoverPluralStems", "DeriveNominalFeatures", "ResolveSalutations", "ChooseAdjectiveOrNoun",
    "ResolveConditionalParticle", "SplitMovableEndings", "MarkSemanticTags", "MarkImpersonalPredicatives",
    "MarkNominalSie", "BuildGroups", "RefineGroupsByWord", "ResolvePrepositionCase", "AgreeNumerals",
    "MarkGermanMeasurePhrases", "MarkAgoPhrases", "JoinAdjectiveNounEntries", "NormalisePriorityInGroups",
    "MarkClauseStarts", "MarkAppositionAndPrepositionalKinds", "LinkDetachedAdjectives", "ApplyPrepositionRemarks",
    "MarkPronounRoles", "LinkCoordinatedGroups", "ResolveReflexiveVerbs", "ResolveRussianDolzhen", "FillVerbGroups",
    "AssignGroupRoles", "InheritRussianPastPerson", "ResolveRussianConditional", "ResolveNalezy",
    "MarkVerbTransitivity", "JoinPassiveParticiples", "SettleSubjectAndObject", "ResolveFunctionWords",
    "MarkNegationScope", "ResolveCopulaTo", "MarkVerbTransitivity", "ResolveRussianPossession",
    "ResolveRussianAgentAndOdinIz", "ResolvePoliteAddress", "AgreeAdjectivalGroupsInClauses", "AssignSubjectKinds",
    "MarkPredicatives", "NarrowSubjectCase", "ChooseNounMeaningsByCase", "MarkAdjacentAgreeingGroups",
    "SetGroupSubkinds", "MarkQuestions", "RenderNadoAsMusiec", "ReorderForEnglish", "AddDummySubject",
    "ResolveImpersonals", "MarkImpersonalPredicatives", "MarkGermanSubordinateClauses", "ImplyThirdPersonSubjects",
    "PlaceGermanAdverb", "InsertImpliedSubjects", "MatchCollocations", "ChooseEquivalentsByPair",
    "InvertModalClauses", "ResolvePrzez", "ApplyGovernment", "PruneThirdPersonPronouns", "ResolveRussianVseGodu",
    "ResolveClockTimesAndYears", "AdjustForEnglishTarget", "PlaceEnglishObjectPronouns", "PlaceAttributes",
    "SetGroupTargetForms", "AgreeKtoryWithAntecedent", "ChooseEnglishArticles", "ChooseGermanArticles",
    "ChooseItalianArticles", "MarkEnglishProgressive", "AgreeInvertedObject", "PropagatePersonAndSam",
    "PlaceGermanInfinitives", "PlaceEnglishSubjectPronouns", "PlaceVerbSecond", "FinishSentence",
    "TraceReflexivesAndSubjects"};

// The steps a run shows for an utterance whose words to translate are `words`.
Events ExpectedSteps(const std::vector<int>& words, int lastStep = 90) {
  Events steps;
  for (int n = 1; n <= lastStep; ++n) {
    const std::string step = std::to_string(n) + ":" + kExpectedPasses[n - 1];
    if (n != 4) {
      steps.push_back(step);
      continue;
    }
    for (int w : words) steps.push_back(step + "@" + std::to_string(w));
  }
  return steps;
}

TEST(PolishPipeline, TheTableHoldsTheNinetyStepsInOrder) {
  const auto table = TWypowiedzeniePl::PassTable();
  ASSERT_EQ(table.size(), 90u);
  for (std::size_t k = 0; k < table.size(); ++k) {
    EXPECT_EQ(table[k].Number, static_cast<int>(k) + 1);
    EXPECT_EQ(table[k].Name, kExpectedPasses[k]) << "step " << k + 1;
    // Every step runs a pass; step 4 runs its pass per word.
    EXPECT_EQ(table[k].Run == nullptr, k == 3) << "step " << k + 1;
    EXPECT_EQ(table[k].RunForWord != nullptr, k == 3) << "step " << k + 1;
  }
  // The two passes that run twice are the same method both times.
  EXPECT_EQ(table[16].Run, table[61].Run);
  EXPECT_EQ(table[39].Run, table[45].Run);
  EXPECT_EQ(table[87].Run, static_cast<TWypowiedzeniePl::Pass>(&TCustomWypowiedzenie::PlaceVerbSecond));
}

// A whole run: the code-class sets, the 90 steps with step 4 once for each
// word to be translated, the target preparation, the final choice (heads
// first), the post-passes; then Complete.
TEST(PolishPipeline, ARunGoesThroughEveryStageInOrder) {
  ModeGuard mode(0);
  // Words with a meaning each, which the meaning choice keeps with their marks.
  PolishUtterance u("[N6 dobry:100|dobry:100 pies:183#183|pies:183] | [V szczeka:4&tr=0] głośno:168|głośno:168");
  Recorder r;
  r.Watch(*u, "u");
  EXPECT_FALSE(u->RunAnalysis(0));
  Events expected{"u SetFormClassSets"};
  for (const std::string& step : ExpectedSteps({0, 1, 3})) expected.push_back("u " + step);
  for (const char* stage :
       {"PrepareTargetForms", "GenerateWords", "SelectMeanings@0", "SelectMeanings@1", "SelectMeanings@3",
        "BuildTranslations@1", "BuildTranslations@0", "BuildTranslations@3", "ReorderForGerman", "ReorderForItalian",
        "ReorderForSpanish"})
    expected.push_back(std::string("u ") + stage);
  EXPECT_EQ(r.events, expected);

  r.events.clear();
  u->Complete();
  EXPECT_EQ(r.events, (Events{"u RecordSentenceSubjects", "u BuildAnnotation"}));
  EXPECT_EQ(u->Annotation.substr(0, 6), "  ||  ");
}

// The working modes: 5, 6 and 7 skip the rule passes and the post-passes but
// keep the final choice; 13, 15 and 16 run the passes but no final choice.
TEST(PolishPipeline, WorkingModesGateThePassesAndTheFinalChoice) {
  struct Case {
    int mode;
    bool passes;
    bool finalChoice;
  };
  const Case cases[] = {{0, true, true},   {4, true, true},    {5, false, true},  {6, false, true},
                        {7, false, true},  {8, true, true},    {13, true, false}, {14, true, true},
                        {15, true, false}, {16, true, false}};
  for (const Case& c : cases) {
    ModeGuard mode(c.mode);
    PolishUtterance u("to wiele tych");
    u.Word(1).ReadyRendering = "many";
    u.Word(2).ReadyRendering = "these";
    u.Word(0).OutputFlag = 0;
    u.Word(0).SourceCapital = 1;
    Recorder r;
    r.Watch(*u, "u");
    EXPECT_FALSE(u->RunAnalysis(0)) << c.mode;
    EXPECT_EQ(r.Steps("u").size(), c.passes ? 92u : 0u) << c.mode;
    EXPECT_EQ(r.Has("u ReorderForGerman"), c.passes) << c.mode;
    EXPECT_EQ(r.Has("u SelectMeanings@1"), c.finalChoice) << c.mode;
    EXPECT_EQ(r.Has("u BuildTranslations@1"), c.finalChoice) << c.mode;
    // The target preparation and GenerateWords itself run in every mode.
    EXPECT_TRUE(r.Has("u PrepareTargetForms")) << c.mode;
    EXPECT_TRUE(r.Has("u GenerateWords")) << c.mode;
    // The final choice carries the sentence capital to the first written word.
    EXPECT_EQ(u.Word(1).SourceCapital != 0, c.finalChoice) << c.mode;
  }
}

// A stop request: the step in progress ends, then nothing more runs, not
// even the nested utterances, and the analysis reports it.
TEST(PolishPipeline, AStopRequestEndsTheRunAfterTheStepInProgress) {
  ModeGuard mode(0);
  struct Case {
    std::string stopAt;
    Events lastEvents;  // the last events of the outer utterance
  };
  const Case cases[] = {
      {"u 30:ApplyPrepositionRemarks", {"u 29:LinkDetachedAdjectives", "u 30:ApplyPrepositionRemarks"}},
      // The word loop of step 4 is tested once, after the last word.
      {"u 4:ResolveWordMeaning@0", {"u 4:ResolveWordMeaning@0", "u 4:ResolveWordMeaning@1"}},
      {"u 90:TraceReflexivesAndSubjects", {"u 89:FinishSentence", "u 90:TraceReflexivesAndSubjects"}},
      {"u SelectMeanings@0", {"u SelectMeanings@0", "u SelectMeanings@1"}},
      {"u BuildTranslations@1", {"u BuildTranslations@1"}},
  };
  for (const Case& c : cases) {
    IdleThread thread;
    PolishUtterance u("ma psa:183#183");
    u.List().OwnerThread = &thread;
    TWypowiedzeniePl& nested = u.Nest(0, "kot");
    Recorder r;
    r.thread = &thread;
    r.stopAt = c.stopAt;
    r.Watch(*u, "u");
    r.Watch(nested, "n");
    EXPECT_TRUE(u->RunAnalysis(0)) << c.stopAt;
    ASSERT_GE(r.events.size(), c.lastEvents.size()) << c.stopAt;
    EXPECT_EQ(Events(r.events.end() - static_cast<long>(c.lastEvents.size()), r.events.end()), c.lastEvents)
        << c.stopAt;
    EXPECT_FALSE(r.Has("n SetFormClassSets")) << c.stopAt;
  }
}

TEST(PolishPipeline, AnEmptyUtteranceRunsNoStage) {
  ModeGuard mode(0);
  PolishUtterance u("");
  Recorder r;
  r.Watch(*u, "u");
  EXPECT_FALSE(u->RunAnalysis(0));
  EXPECT_TRUE(r.events.empty());
  u->Complete();
  EXPECT_EQ(r.events, (Events{"u RecordSentenceSubjects", "u BuildAnnotation"}));
}

// Bracketed parts are analysed after the whole outer run and completed
// after the outer completion, in word order.
TEST(PolishPipeline, NestedUtterancesFollowTheOuterPipeline) {
  ModeGuard mode(0);
  PolishUtterance u("dom stoi");
  TWypowiedzeniePl& first = u.Nest(0, "duży");
  TWypowiedzeniePl& second = u.Nest(1, "tam");
  Recorder r;
  r.Watch(*u, "u");
  r.Watch(first, "a");
  r.Watch(second, "b");
  u->Analyse(0);
  const auto at = [&r](const std::string& e) { return std::find(r.events.begin(), r.events.end(), e) - r.events.begin(); };
  EXPECT_LT(at("u ReorderForSpanish"), at("a SetFormClassSets"));
  EXPECT_LT(at("a ReorderForSpanish"), at("b SetFormClassSets"));
  EXPECT_EQ(r.Steps("a"), ExpectedSteps({0}));
  EXPECT_EQ(r.Steps("b"), ExpectedSteps({0}));

  r.events.clear();
  u->Complete();
  EXPECT_EQ(r.events, (Events{"u RecordSentenceSubjects", "u BuildAnnotation", "a RecordSentenceSubjects",
                              "a BuildAnnotation", "b RecordSentenceSubjects", "b BuildAnnotation"}));
}

// The six code-class sets, cell by cell: each set holds exactly its ranges.
TEST(PolishPipeline, CodeClassSetsFollowTheSourceLanguage) {
  using Ranges = std::vector<CodeRange>;
  struct Cell {
    const char* set;
    int language;
    Ranges ranges;
  };
  const Cell cells[] = {
      {"Adjective", kLangPolish, {{100, 150}}},
      {"Participle", kLangPolish, {{53, 62}, {64, 74}}},
      {"PassiveParticiple", kLangPolish, {{64, 74}}},
      {"ActiveParticiple", kLangPolish, {{53, 62}}},
      {"Numeral", kLangPolish, {{151, 159}, {165, 165}}},
      {"NumeralStrict", kLangPolish, {{151, 159}}},
      {"Adjective", kLangRussian, {{100, 120}, {171, 172}}},
      {"Participle", kLangRussian, {{53, 86}, {121, 150}}},
      {"PassiveParticiple", kLangRussian, {{70, 86}, {134, 150}}},
      {"ActiveParticiple", kLangRussian, {{53, 69}, {121, 133}}},
      {"Numeral", kLangRussian, {{151, 159}}},
      {"NumeralStrict", kLangRussian, {{151, 159}}},
  };
  for (const Cell& c : cells) {
    PolishUtterance u("słowo", {.Source = c.language});
    u->AdjectiveCodes = u->ParticipleCodes = u->PassiveParticipleCodes = CharSet();
    u->RunAnalysis(0);  // fills the sets again
    const std::string name = c.set;
    const CharSet& set = name == "Adjective"           ? u->AdjectiveCodes
                         : name == "Participle"        ? u->ParticipleCodes
                         : name == "PassiveParticiple" ? u->PassiveParticipleCodes
                         : name == "ActiveParticiple"  ? u->ActiveParticipleCodes
                         : name == "Numeral"           ? u->NumeralCodes
                                                       : u->NumeralCodesStrict;
    int count = 0;
    for (const CodeRange& r : c.ranges) {
      count += r.Last - r.First + 1;
      for (int code = r.First; code <= r.Last; ++code) EXPECT_TRUE(HasCode(set, code)) << name << " " << code;
    }
    EXPECT_EQ(set.Count(), count) << name << " " << c.language;
  }
  // A Russian code 80 is a participle; 165 is no Russian numeral.
  PolishUtterance russian("slovo", {.Source = kLangRussian});
  EXPECT_TRUE(HasCode(russian->ParticipleCodes, 80));
  EXPECT_FALSE(HasCode(russian->NumeralCodes, 165));
}

TEST(PolishPipeline, TheEngineServesPolishAndRussianSource) {
  InstallPolishEngine();
  for (int source : {kLangPolish, kLangRussian}) {
    TWypowiedzenia list(nullptr, static_cast<std::uint8_t>(source), kLangEnglish, nullptr);
    ASSERT_EQ(list.AddUtterance(), 0) << source;
    auto* u = dynamic_cast<TWypowiedzeniePl*>(list.GetItem(0));
    ASSERT_NE(u, nullptr) << source;
    EXPECT_EQ(u->GetWords()->Owner, u);
  }
}

}  // namespace
}  // namespace vrk
