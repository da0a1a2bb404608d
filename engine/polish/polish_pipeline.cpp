// The pipeline of the Polish utterance: the pass table, Analyse with its
// gates and stop tests, the final choice of meanings and Complete.
#include <array>

#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/polish/polish_utterance.h"
#include "engine/sentence/utterance_list.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {
namespace {

using U = TWypowiedzeniePl;

// The pass table: one row per step, in the order the steps run. Two passes
// run twice (MarkImpersonalPredicatives at 17 and 62, MarkVerbTransitivity
// at 40 and 46); step 4 is run once for every word to be translated.
constexpr std::array<U::PipelineStep, 90> kPassTable{{
    {1, "ExpandContractedPronouns", &U::ExpandContractedPronouns, nullptr},
    {2, "RelookCapitalisedWords", &U::RelookCapitalisedWords, nullptr},
    {3, "PinNalezyJe", &U::PinNalezyJe, nullptr},
    {4, "ResolveWordMeaning", nullptr, &U::ResolveWordMeaningInOrder},
    {5, "NormaliseSourceWords", &U::NormaliseSourceWords, nullptr},
    {6, "JoinInflectedPhrases", &U::JoinInflectedPhrases, nullptr},
    {7, "RecoverComparatives", &U::RecoverComparatives, nullptr},
    {8, "RecoverAdverbs", &U::RecoverAdverbs, nullptr},
    {9, "RecoverDiminutives", &U::RecoverDiminutives, nullptr},
    {10, "RecoverPluralStems", &U::RecoverPluralStems, nullptr},
    {11, "DeriveNominalFeatures", &U::DeriveNominalFeatures, nullptr},
    {12, "ResolveSalutations", &U::ResolveSalutations, nullptr},
    {13, "ChooseAdjectiveOrNoun", &U::ChooseAdjectiveOrNoun, nullptr},
    {14, "ResolveConditionalParticle", &U::ResolveConditionalParticle, nullptr},
    {15, "SplitMovableEndings", &U::SplitMovableEndings, nullptr},
    {16, "MarkSemanticTags", &U::MarkSemanticTags, nullptr},
    {17, "MarkImpersonalPredicatives", &U::MarkImpersonalPredicatives, nullptr},
    {18, "MarkNominalSie", &U::MarkNominalSie, nullptr},
    {19, "BuildGroups", &U::BuildGroups, nullptr},
    {20, "RefineGroupsByWord", &U::RefineGroupsByWord, nullptr},
    {21, "ResolvePrepositionCase", &U::ResolvePrepositionCase, nullptr},
    {22, "AgreeNumerals", &U::AgreeNumerals, nullptr},
    {23, "MarkGermanMeasurePhrases", &U::MarkGermanMeasurePhrases, nullptr},
    {24, "MarkAgoPhrases", &U::MarkAgoPhrases, nullptr},
    {25, "JoinAdjectiveNounEntries", &U::JoinAdjectiveNounEntries, nullptr},
    {26, "NormalisePriorityInGroups", &U::NormalisePriorityInGroups, nullptr},
    {27, "MarkClauseStarts", &U::MarkClauseStarts, nullptr},
    {28, "MarkAppositionAndPrepositionalKinds", &U::MarkAppositionAndPrepositionalKinds, nullptr},
    {29, "LinkDetachedAdjectives", &U::LinkDetachedAdjectives, nullptr},
    {30, "ApplyPrepositionRemarks", &U::ApplyPrepositionRemarks, nullptr},
    {31, "MarkPronounRoles", &U::MarkPronounRoles, nullptr},
    {32, "LinkCoordinatedGroups", &U::LinkCoordinatedGroups, nullptr},
    {33, "ResolveReflexiveVerbs", &U::ResolveReflexiveVerbs, nullptr},
    {34, "ResolveRussianDolzhen", &U::ResolveRussianDolzhen, nullptr},
    {35, "FillVerbGroups", &U::FillVerbGroups, nullptr},
    {36, "AssignGroupRoles", &U::AssignGroupRoles, nullptr},
    {37, "InheritRussianPastPerson", &U::InheritRussianPastPerson, nullptr},
    {38, "ResolveRussianConditional", &U::ResolveRussianConditional, nullptr},
    {39, "ResolveNalezy", &U::ResolveNalezy, nullptr},
    {40, "MarkVerbTransitivity", &U::MarkVerbTransitivity, nullptr},
    {41, "JoinPassiveParticiples", &U::JoinPassiveParticiples, nullptr},
    {42, "SettleSubjectAndObject", &U::SettleSubjectAndObject, nullptr},
    {43, "ResolveFunctionWords", &U::ResolveFunctionWords, nullptr},
    {44, "MarkNegationScope", &U::MarkNegationScope, nullptr},
    {45, "ResolveCopulaTo", &U::ResolveCopulaTo, nullptr},
    {46, "MarkVerbTransitivity", &U::MarkVerbTransitivity, nullptr},
    {47, "ResolveRussianPossession", &U::ResolveRussianPossession, nullptr},
    {48, "ResolveRussianAgentAndOdinIz", &U::ResolveRussianAgentAndOdinIz, nullptr},
    {49, "ResolvePoliteAddress", &U::ResolvePoliteAddress, nullptr},
    {50, "AgreeAdjectivalGroupsInClauses", &U::AgreeAdjectivalGroupsInClauses, nullptr},
    {51, "AssignSubjectKinds", &U::AssignSubjectKinds, nullptr},
    {52, "MarkPredicatives", &U::MarkPredicatives, nullptr},
    {53, "NarrowSubjectCase", &U::NarrowSubjectCase, nullptr},
    {54, "ChooseNounMeaningsByCase", &U::ChooseNounMeaningsByCase, nullptr},
    {55, "MarkAdjacentAgreeingGroups", &U::MarkAdjacentAgreeingGroups, nullptr},
    {56, "SetGroupSubkinds", &U::SetGroupSubkinds, nullptr},
    {57, "MarkQuestions", &U::MarkQuestions, nullptr},
    {58, "RenderNadoAsMusiec", &U::RenderNadoAsMusiec, nullptr},
    {59, "ReorderForEnglish", &U::ReorderForEnglish, nullptr},
    {60, "AddDummySubject", &U::AddDummySubject, nullptr},
    {61, "ResolveImpersonals", &U::ResolveImpersonals, nullptr},
    {62, "MarkImpersonalPredicatives", &U::MarkImpersonalPredicatives, nullptr},
    {63, "MarkGermanSubordinateClauses", &U::MarkGermanSubordinateClauses, nullptr},
    {64, "ImplyThirdPersonSubjects", &U::ImplyThirdPersonSubjects, nullptr},
    {65, "PlaceGermanAdverb", &U::PlaceGermanAdverb, nullptr},
    {66, "InsertImpliedSubjects", &U::InsertImpliedSubjects, nullptr},
    {67, "MatchCollocations", &U::MatchCollocations, nullptr},
    {68, "ChooseEquivalentsByPair", &U::ChooseEquivalentsByPair, nullptr},
    {69, "InvertModalClauses", &U::InvertModalClauses, nullptr},
    {70, "ResolvePrzez", &U::ResolvePrzez, nullptr},
    {71, "ApplyGovernment", &U::ApplyGovernment, nullptr},
    {72, "PruneThirdPersonPronouns", &U::PruneThirdPersonPronouns, nullptr},
    {73, "ResolveRussianVseGodu", &U::ResolveRussianVseGodu, nullptr},
    {74, "ResolveClockTimesAndYears", &U::ResolveClockTimesAndYears, nullptr},
    {75, "AdjustForEnglishTarget", &U::AdjustForEnglishTarget, nullptr},
    {76, "PlaceEnglishObjectPronouns", &U::PlaceEnglishObjectPronouns, nullptr},
    {77, "PlaceAttributes", &U::PlaceAttributes, nullptr},
    {78, "SetGroupTargetForms", &U::SetGroupTargetForms, nullptr},
    {79, "AgreeKtoryWithAntecedent", &U::AgreeKtoryWithAntecedent, nullptr},
    {80, "ChooseEnglishArticles", &U::ChooseEnglishArticles, nullptr},
    {81, "ChooseGermanArticles", &U::ChooseGermanArticles, nullptr},
    {82, "ChooseItalianArticles", &U::ChooseItalianArticles, nullptr},
    {83, "MarkEnglishProgressive", &U::MarkEnglishProgressive, nullptr},
    {84, "AgreeInvertedObject", &U::AgreeInvertedObject, nullptr},
    {85, "PropagatePersonAndSam", &U::PropagatePersonAndSam, nullptr},
    {86, "PlaceGermanInfinitives", &U::PlaceGermanInfinitives, nullptr},
    {87, "PlaceEnglishSubjectPronouns", &U::PlaceEnglishSubjectPronouns, nullptr},
    {88, "PlaceVerbSecond", &TCustomWypowiedzenie::PlaceVerbSecond, nullptr},
    {89, "FinishSentence", &U::FinishSentence, nullptr},
    {90, "TraceReflexivesAndSubjects", &U::TraceReflexivesAndSubjects, nullptr},
}};

// The post-passes of the targets whose word order differs, in their order.
constexpr std::array<std::pair<std::string_view, U::Pass>, 3> kPostPasses{{
    {"ReorderForGerman", &U::ReorderForGerman},
    {"ReorderForItalian", &U::ReorderForItalian},
    {"ReorderForSpanish", &U::ReorderForSpanish},
}};

}  // namespace

// Ties the word list to this utterance: the list gets a reference to it and the callback keeps its
// address, so the object must stay at one place in memory for as long as the list can report
// changes.
TWypowiedzeniePl::TWypowiedzeniePl(TWypowiedzenia* owner)
    : TCustomWypowiedzenie(owner), words_(std::make_unique<TWypSlowaPl>(*this)) {
  words_->OnWordChanged = [this](TCustomWypSlowo& word) { OnWordListChanged(word); };
  // The passes' queries answer by the sets before the first analysis too
  // (the analysis fills them again).
  SetFormClassSets();
}

TWypowiedzeniePl::~TWypowiedzeniePl() = default;

// The span views a constant table with static lifetime, so it stays valid after the call and needs
// no utterance to read it from.
std::span<const TWypowiedzeniePl::PipelineStep> TWypowiedzeniePl::PassTable() { return kPassTable; }

// Chooses the grammar-code sets by source language; anything but Russian gets the Polish ones.
// RunAnalysis calls it again because SourceLanguage may have been set after construction.
void TWypowiedzeniePl::SetFormClassSets() {
  const FormClassSets& sets = SourceLanguage == kLangRussian ? kRussianClassSets : kPolishClassSets;
  AdjectiveCodes = sets.Adjective;
  ParticipleCodes = sets.Participle;
  PassiveParticipleCodes = sets.PassiveParticiple;
  ActiveParticipleCodes = sets.ActiveParticiple;
  NumeralCodes = sets.Numeral;
  NumeralCodesStrict = sets.NumeralStrict;
}

// Does nothing without a listener. Step 0 marks events outside the numbered pass table, such as
// GenerateWords or the post-passes, so a listener tells those apart by name.
void TWypowiedzeniePl::Notify(int step, std::string_view name, int word) const {
  if (OnPipelineStep) OnPipelineStep(PipelineEvent{step, name, word});
}

// An utterance without an owner has nobody to cancel it and runs to the end.
bool TWypowiedzeniePl::Cancelled() const { return Owner != nullptr && Owner->IsCancelled(); }

// Drops the result of RunAnalysis; a caller that needs to know about a cancellation has to call
// that method itself.
void TWypowiedzeniePl::Analyse(int mode) { RunAnalysis(mode); }

// Runs the pass table, prepares the target forms, generates the words, applies the post-passes and
// ends with the base class's Analyse. Returns true if the work was cancelled; a cancellation
// noticed on the way returns at once, so the base Analyse is then skipped. An utterance without
// words goes straight to the base Analyse.
bool TWypowiedzeniePl::RunAnalysis(int mode) {
  if (WordCount() > 0) {
    Notify(0, "SetFormClassSets");
    SetFormClassSets();
    // In the listed modes both the pass table and the post-passes are left out, while
    // PrepareTargetForms and GenerateWords are still called. GenerateWords has a mode test of its
    // own.
    const bool passes = !ModeIn(kNoRulePassModes, Settings().TrybPracy);
    if (passes) {
      // Rows run in table order, and later ones depend on what earlier ones left behind:
      // FillVerbGroups (35) sets persons that InheritRussianPastPerson (37) completes, and the
      // markers of step 64 are turned into words at step 66. Moving a row can therefore change
      // results without any error.
      for (const PipelineStep& step : kPassTable) {
        // A row has either RunForWord or Run; one with neither would call a null member pointer
        // below.
        if (step.RunForWord != nullptr) {
          // The count is read again for each word, so a step that changes the length of the list
          // does not run past its end.
          for (int i = 0; i < WordCount(); ++i) {
            if (Word(i)->TranslateFlag == 0) continue;
            Notify(step.Number, step.Name, i);
            (this->*step.RunForWord)(i);
          }
        } else {
          Notify(step.Number, step.Name);
          (this->*step.Run)();
        }
        // Cancellation is tested once per row, so a per-word step finishes all its words before it
        // can stop.
        if (Cancelled()) return true;
      }
    }
    Notify(0, "PrepareTargetForms");
    PrepareTargetForms();
    Notify(0, "GenerateWords");
    GenerateWords();
    if (Cancelled()) return true;
    if (passes) {
      // All three are called whatever the target language is, since there is no test for it here.
      // They come after GenerateWords and so work on words whose translations are already built.
      for (const auto& [name, pass] : kPostPasses) {
        Notify(0, name);
        (this->*pass)();
      }
    }
  }
  TCustomWypowiedzenie::Analyse(mode);
  // Asked once more, because the post-passes and the base Analyse may have run for a while since
  // the last test.
  return Cancelled();
}

// Works in two stages over the words to be translated: first every word gets its meanings
// selected, then the translations are built from them. Mixing the stages would let a translation
// be built while a neighbour's meaning is still open.
void TWypowiedzeniePl::GenerateWords() {
  if (ModeIn(kNoFinalChoiceModes, Settings().TrybPracy)) return;
  words_->CarryInitialCapital();
  for (int i = 0; i < WordCount(); ++i) {
    if (Word(i)->TranslateFlag == 0) continue;
    Notify(0, "SelectMeanings", i);
    Word(i)->SelectMeanings();
  }
  // Stops between the stages, which leaves meanings chosen but no translations built.
  if (Cancelled()) return;
  // Heads first: the translations of the other words of a group follow theirs.
  for (const bool heads : {true, false}) {
    for (int i = 0; i < WordCount(); ++i) {
      TWypSlowoPl& word = *Word(i);
      // Each word to be translated is built in exactly one of the two rounds. For an adjective at
      // 2 with its group head at 3, the head is built in the first round and the adjective in the
      // second, when the form it has to follow exists.
      if (word.TranslateFlag == 0 || word.HasFeature(feature::GroupHead) != heads) continue;
      Notify(0, "BuildTranslations", i);
      word.BuildTranslations();
    }
    if (Cancelled()) return;
  }
}

// Expects the analysis to be done, since it reads the finished groups, including those of inserted
// pronouns. The subjects are recorded before the first cancellation test, so the following
// sentences can refer to them even if the annotation is given up. After a cancellation the base
// Complete is not called.
void TWypowiedzeniePl::Complete() {
  Notify(0, "RecordSentenceSubjects");
  RecordSentenceSubjects();
  if (Cancelled()) return;
  Notify(0, "BuildAnnotation");
  BuildAnnotation();
  if (Cancelled()) return;
  TCustomWypowiedzenie::Complete();
}

}  // namespace vrk
