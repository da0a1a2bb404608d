/*
 * Fixes the order in which the English rule passes run, as a compile-time table of position,
 * method name and member function pointer. EnglishPipeline hands out the whole table and
 * EnglishPassAt finds one entry by its position. Nothing is run here: the caller supplies the
 * utterance on which a Run pointer is called. The lookup relies on each position being its index
 * plus one, which the static assertions enforce at build time.
 */
#include "engine/english/english_pipeline.h"

#include <array>

#include "engine/english/english_utterance.h"

namespace vrk {

namespace {

// The method's name is written once.
#define VRK_PASS(position, name) EnglishPass { position, #name, &TWypowiedzenieEn::name }

// Order is part of the behaviour: MarkVerbTransitivity at 37 gives verbs the features that
// ResolveVerbComplementTypes narrows at 61. Some methods stand at several positions, such as
// SetVerbDefaults at 33 and 54, so a name alone does not identify an entry. A pass inserted in the
// middle means renumbering every entry after it.
constexpr std::array kPipeline{
    VRK_PASS(1, FixArticlesAndDates),
    VRK_PASS(2, ResolveCapitalisedWords),
    VRK_PASS(3, JoinNumberUnitCompounds),
    VRK_PASS(4, SplitFixedPhrases),
    VRK_PASS(5, ResolveContractions),
    VRK_PASS(6, NarrowAmbiguousCodes),
    VRK_PASS(7, ResolveModalsAndFunctionWords),
    VRK_PASS(8, ResolvePrepositionAdverbPairs),
    VRK_PASS(9, SaveAmbiguousCodes),
    VRK_PASS(10, ResolveNounVerbForms),
    VRK_PASS(11, ResolveAfterDeterminers),
    VRK_PASS(12, FixVerbAfterPluralDeterminers),
    VRK_PASS(13, ResolveAdjectivePrepositionPairs),
    VRK_PASS(14, MarkPersonWords),
    VRK_PASS(15, BuildNounGroups),
    VRK_PASS(16, AdjustNounGroups),
    VRK_PASS(17, ResolveAdverbsAndConjunctions),
    VRK_PASS(18, CheckHomographReadings),
    VRK_PASS(19, LateNounVerbCorrections),
    VRK_PASS(20, ChooseIrregularFormMeanings),
    VRK_PASS(21, DetachVerbsFromNounGroups),
    VRK_PASS(22, ResolveWhatBeforeNoun),
    VRK_PASS(23, JoinOneToPrecedingGroup),
    VRK_PASS(24, ResolvePronounForms),
    VRK_PASS(25, MarkInfinitives),
    VRK_PASS(26, AnalyseAuxiliaries),
    VRK_PASS(27, MarkTimeNounsAndWhat),
    VRK_PASS(28, MarkTimeAndAnimalNouns),
    VRK_PASS(29, MarkAgoAndMeasureGroups),
    VRK_PASS(30, MarkWhileIfClauses),
    VRK_PASS(31, MarkSubjectGroups),
    VRK_PASS(32, ApplyFormsOfAddress),
    VRK_PASS(33, SetVerbDefaults),
    VRK_PASS(34, JoinBePhrasalVerbs),
    VRK_PASS(35, JoinPhrasalVerbs),
    VRK_PASS(36, JoinPrepositionalPhrases),
    VRK_PASS(37, MarkVerbTransitivity),
    VRK_PASS(38, ClassifyModifierGroups),
    VRK_PASS(39, MarkDoubleObjects),
    VRK_PASS(40, ClassifyInfinitives),
    VRK_PASS(41, MarkZebyComplements),
    VRK_PASS(42, RenderPretendTo),
    VRK_PASS(43, AnalyseQuestions),
    VRK_PASS(44, NormaliseWordAttributes),
    VRK_PASS(45, MarkMoreMostDeterminers),
    VRK_PASS(46, ResolveFunctionWords),
    VRK_PASS(47, ResolveComparisonWords),
    VRK_PASS(48, JoinTitlesAndNames),
    VRK_PASS(49, ResolveSubordinators),
    VRK_PASS(50, ResolveNounVerbHomographs),
    VRK_PASS(51, MarkNegation),
    VRK_PASS(52, ResolveGetAnyEitherIf),
    VRK_PASS(53, AnalyseDatesAndClockTimes),
    VRK_PASS(54, SetVerbDefaults),
    VRK_PASS(55, MarkDoubleObjects),
    VRK_PASS(56, MarkTimeAndOfPhrases),
    VRK_PASS(57, ResolveVerbComplements),
    VRK_PASS(58, ResolveParticipleClass),
    VRK_PASS(59, AnalyseRelativePronouns),
    VRK_PASS(60, MarkClauseStartsBetweenVerbs),
    VRK_PASS(61, ResolveVerbComplementTypes),
    VRK_PASS(62, MarkRelativeClauses),
    VRK_PASS(63, MarkSubjectGroups),
    VRK_PASS(64, MarkSecondSubjects),
    VRK_PASS(65, MarkNegation),
    VRK_PASS(66, MatchVerbToSubject),
    VRK_PASS(67, ResolveConditionalClauses),
    VRK_PASS(68, CarryTenseToCoordinatedVerbs),
    VRK_PASS(69, MarkDeterminerFeatures),
    VRK_PASS(70, InsertPronounBeforeWhat),
    VRK_PASS(71, ApplyNounRenderings),
    VRK_PASS(72, ApplyModifierRenderings),
    VRK_PASS(73, ApplyVerbIdioms),
    VRK_PASS(74, ApplyPrepositionRenderings),
    VRK_PASS(75, ApplyAdverbRenderings),
    VRK_PASS(76, RenderBelievedAsParenthesis),
    VRK_PASS(77, ApplyReportingPassives),
    VRK_PASS(78, ApplyIdiomList),
    VRK_PASS(79, ApplyEntryNotes),
    VRK_PASS(80, ApplyNounInfinitiveRenderings),
    VRK_PASS(81, AssignGovernedCases),
    VRK_PASS(82, AssignPrepositionalObjectCases),
    VRK_PASS(83, MarkPredicativeComplements),
    VRK_PASS(84, MarkDoubleObjects),
    VRK_PASS(85, ClassifyCoordinatedGroups),
    VRK_PASS(86, AssignGroupCases),
    VRK_PASS(87, RenderQuantities),
    VRK_PASS(88, DropSubjectPronouns),
    VRK_PASS(89, ApplySayThatTense),
    VRK_PASS(90, ApplyTillUntilTense),
    VRK_PASS(91, ApplyIfWhenTense),
    VRK_PASS(92, MoveNegationFromThink),
    VRK_PASS(93, ApplyFinalIdiomList),
    VRK_PASS(94, PlaceGenitiveAttributes),
    VRK_PASS(95, PlaceSaxonGenitiveForGerman),
    VRK_PASS(96, SettleHyphenCompounds),
    VRK_PASS(97, ChooseTargetAspect),
    VRK_PASS(98, ApplyFinalWordRules),
    VRK_PASS(99, ApplyPronounRenderings),
    VRK_PASS(100, TraceUnresolvedConstructions),
    VRK_PASS(101, ChooseEquivalents),
};

#undef VRK_PASS

// The array takes its size from its entries, so a line lost or added by accident would otherwise
// compile; a deliberate change must update this number too.
static_assert(kPipeline.size() == 101);

// Checks that index k holds position k + 1, for instance position 61 at index 60. A duplicate, a
// gap or two swapped numbers makes it false and stops the build.
constexpr bool PositionsInOrder() {
  for (std::size_t k = 0; k < kPipeline.size(); ++k)
    if (kPipeline[k].Position != static_cast<int>(k) + 1) return false;
  return true;
}
static_assert(PositionsInOrder());

}  // namespace

// The span points into static storage, so it and the pointers from EnglishPassAt stay valid for
// the whole run of the program.
std::span<const EnglishPass> EnglishPipeline() { return kPipeline; }

// Positions count from 1, so 1 gives the first entry and 101 the last, while 0 and 102 give null.
const EnglishPass* EnglishPassAt(int position) {
  // The range is tested before the cast, because position 0 would turn into a huge unsigned index.
  if (position < 1 || position > static_cast<int>(kPipeline.size())) return nullptr;
  return &kPipeline[static_cast<std::size_t>(position - 1)];
}

}  // namespace vrk
