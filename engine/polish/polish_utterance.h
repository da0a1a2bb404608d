// The utterance of Polish and Russian source text (Russian in the engine's
// Latin transcription): its word list, the six code-class sets its passes
// test grammar codes with, the pipeline that Analyse runs, and the shared
// queries of the passes.
//
// Analyse: the code-class sets are filled, then (unless the working mode is
// 5, 6 or 7) the 90 steps of the pass table run in order, the thread's stop
// request tested after each; then the target preparation, the final choice
// of meanings (GenerateWords), the target post-passes (not in modes 5-7), and
// last the nested utterances. A stop request ends it at once. Complete
// records the sentence subjects, writes the annotation, then completes the
// nested utterances. Every pass is a method without arguments that works on
// the word list in place and stays linear in the utterance's length.
//
// Where the passes live, one file per topic (the steps of the pass table):
//   polish_passes_normalisation.cpp           1, 2, 3, 5
//   polish_passes_context.cpp                 4 (ResolveWordMeaning, once per word)
//   polish_passes_phrases.cpp                 6, 11, 13, 26
//   polish_passes_derivation.cpp              7, 8, 9, 10
//   polish_passes_final.cpp                   12, 89
//   polish_passes_clauses.cpp                 14, 27, 38
//   polish_passes_endings.cpp                 15
//   polish_passes_semantic.cpp                16, 17, 18, 62
//   polish_passes_groups.cpp                  19
//   polish_passes_group_refinements.cpp       20
//   polish_passes_prepositions.cpp            21, 30
//   polish_passes_numerals.cpp                22, 23, 24, 74, 75
//   polish_passes_adjective_chains.cpp        25, 28, 29, 32, 55
//   polish_passes_pronouns.cpp                31, 45, 72, 79
//   polish_passes_reflexives.cpp              33, 34, 39, 44
//   polish_passes_verb_marks.cpp              35, 37, 40, 46, 64, 66 and RecordSentenceSubjects
//   polish_passes_roles.cpp                   36, 42
//   polish_passes_predicatives.cpp            41, 51, 52, 53, 54, 56
//   polish_passes_function_words.cpp          43
//   polish_passes_russian_constructions.cpp   47, 48, 73
//   polish_passes_address.cpp                 49, 50, 57, 90
//   polish_passes_russian_modals.cpp          58
//   polish_passes_english_order.cpp           59
//   polish_passes_placement.cpp               60, 65, 69, 76, 77, 87
//   polish_passes_impersonals.cpp             61, 70, 71
//   polish_passes_german_clauses.cpp          63, 86
//   polish_passes_collocations.cpp            67
//   polish_passes_lexical_choices.cpp         68
//   polish_passes_target_forms.cpp            78, 84, 85
//   polish_passes_articles.cpp                80, 81, 82, 83 and OnWordListChanged
//   polish_passes_target_order.cpp            the post-passes for German, Italian, Spanish
//   step 88 is the common German verb-second step (utterance_base.h).
// The pipeline itself is polish_pipeline.cpp; the shared queries are
// polish_queries.cpp (words, groups, clauses, the virtual overrides) and
// polish_pronoun_queries.cpp (pronouns, agreement, the tables). A pass
// not built yet leaves the words as they are.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/dictionaries/cross_references.h"
#include "engine/foundations/char_set.h"
#include "engine/polish/polish_words.h"
#include "engine/sentence/utterance_base.h"

namespace vrk {

// Grammar codes from..to as a code set.
struct CodeRange {
  int First;
  int Last;
};
constexpr CharSet CodesOf(std::initializer_list<CodeRange> ranges) {
  CharSet codes;
  for (const CodeRange& r : ranges)
    for (int c = r.First; c <= r.Last; ++c) IncludeCode(codes, c);
  return codes;
}

// Single grammar codes as a code set.
constexpr CharSet CodeList(std::initializer_list<int> codes) {
  CharSet set;
  for (int c : codes) IncludeCode(set, c);
  return set;
}

// The utterance of Polish and Russian source text.
class TWypowiedzeniePl : public TCustomWypowiedzenie {
 public:
  // A pass of the pipeline.
  using Pass = void (TWypowiedzeniePl::*)();
  // One step of the pass table: its number (1..90), the pass's name and the
  // pass; step 4 runs its word pass once for every word to be translated.
  struct PipelineStep {
    int Number;
    std::string_view Name;
    Pass Run;
    void (TWypowiedzeniePl::*RunForWord)(int);
  };
  // What the pipeline is about to run: a step of the pass table (1..90), or
  // 0 with the name of another stage (SetFormClassSets, PrepareTargetForms,
  // GenerateWords, SelectMeanings, BuildTranslations, the post-passes,
  // RecordSentenceSubjects, BuildAnnotation); the word for the stages run
  // per word, else -1.
  struct PipelineEvent {
    int Step = 0;
    std::string_view Name;
    int Word = -1;
  };
  using PipelineObserver = std::function<void(const PipelineEvent&)>;

  // Grammar codes of finite verb forms: 2-7, 11, 12, 14-18, 20-33, 35, 36,
  // 38-50, 77, 78, 88-90.
  static constexpr CharSet FiniteVerbCodes =
      CodesOf({{2, 7}, {11, 12}, {14, 18}, {20, 33}, {35, 36}, {38, 50}, {77, 78}, {88, 90}});
  // The finite forms with the infinitive (1) and the adverbial participles (51, 52).
  static constexpr CharSet VerbFormCodes = FiniteVerbCodes | CodesOf({{1, 1}, {51, 52}});
  // Verbal nouns and nouns: 91-99, 181-250.
  static constexpr CharSet NominalCodes = CodesOf({{91, 99}, {181, 250}});

  // The six code-class sets of a source language.
  struct FormClassSets {
    CharSet Adjective, Participle, PassiveParticiple, ActiveParticiple, Numeral, NumeralStrict;
  };
  static constexpr FormClassSets kPolishClassSets{
      CodesOf({{100, 150}}), CodesOf({{53, 62}, {64, 74}}), CodesOf({{64, 74}}), CodesOf({{53, 62}}),
      CodesOf({{151, 159}, {165, 165}}), CodesOf({{151, 159}})};
  static constexpr FormClassSets kRussianClassSets{
      CodesOf({{100, 120}, {171, 172}}), CodesOf({{53, 86}, {121, 150}}), CodesOf({{70, 86}, {134, 150}}),
      CodesOf({{53, 69}, {121, 133}}), CodesOf({{151, 159}}), CodesOf({{151, 159}})};

  // The word list, with the word-change handler; the code-class sets of the
  // source language.
  explicit TWypowiedzeniePl(TWypowiedzenia* owner);
  ~TWypowiedzeniePl() override;

  // --- Virtual operations of the utterance ---

  TWypSlowaPl* GetWords() const override { return words_.get(); }
  // The code is in FiniteVerbCodes; with narrow not 50 or 90.
  bool IsVerbalForm(int i, bool narrow) const override;
  // The code is 1. The name is the common code's; for the Polish engine it
  // asks for the infinitive, which is what its callers rely on.
  bool IsFiniteVerb(int i) const override;
  // Feature 52 and not 68.
  bool IsTransitive(int i) const override;
  // Feature 53.
  bool IsIntransitive(int i) const override;
  // A meaning with a reflexive sense or a sense marked "*R", "*r", "*‰", "*ř".
  bool IsReflexive(int i) const override;
  // "c1".."c7" and a preposition with a case digit ("na4"); other elements
  // as the common operation decides them.
  bool MatchesPatternSlot(int i, std::string_view element) const override;
  // Relations 1, 2, 4, 5, 16, 17 and 18: the clause of i; others as the common one.
  void RelatedSpan(int i, int relation, int& first, int& last) const override;
  // Always -1: Polish has no word that marks an infinitive.
  int FindInfinitiveVerb(int i) const override;
  // In a verb group with a finite verb code.
  bool IsPredicative(int i) const override;
  // The group's first word that is no adverb is adjectival (or a form of
  // "który") and ends a noun group, or is followed by a "się"/"sobie" that does.
  bool IsListEnd(int i) const override;
  // The first subject candidate of i's clause (every subject kind); -1 when none.
  int FindGroupStart(int i, bool flag) const override;
  // The pipeline (RunAnalysis).
  void Analyse(int mode) override;
  // Sentence subjects, annotation, then the nested utterances.
  void Complete() override;

  // --- The pipeline (polish_pipeline.cpp) ---

  // Analyse's work: true when it was stopped, else whether a stop request
  // came while the nested utterances were analysed.
  bool RunAnalysis(int mode);
  // The final choice of meanings and the translations of every word to be
  // translated (nothing in working modes 13, 15 and 16).
  void GenerateWords();
  // Fills the six code-class sets for the source language.
  void SetFormClassSets();
  // The 90 steps, in order.
  static std::span<const PipelineStep> PassTable();

  // Word i of the list (the spare word out of range).
  TWypSlowoPl* Word(int i) const { return words_->Word(i); }

  CharSet AdjectiveCodes;
  CharSet ParticipleCodes;
  CharSet PassiveParticipleCodes;
  CharSet ActiveParticipleCodes;
  CharSet NumeralCodes;
  CharSet NumeralCodesStrict;
  // Told of every stage before it runs (empty in translations).
  PipelineObserver OnPipelineStep;

  // --- Queries and setters of words, groups and clauses (polish_queries.cpp) ---

  // In a noun group of a kind other than 27 that has a word of code 91-99,
  // 160 or 181-250.
  bool IsInNominalGroup(int i) const;
  // A new text for word i (classified and looked up again).
  void SetWordText(int i, std::string_view text);
  // Word i means the entry of another headword of the main (else the
  // supplementary) dictionary, its user-dictionary meanings kept; true when
  // it had a meaning from another dictionary.
  bool RepointMeanings(int i, std::string_view headword);
  // From i while the word is "nie", "nie1", "nie2" or an adverb (and "się";
  // and a word of a prepositional group): the first other index.
  int SkipNieAndAdverbs(int i, bool backwards) const;
  int SkipNieSieAndAdverbs(int i, bool backwards) const;
  int SkipNieAdverbsAndPrepositionalGroups(int i, bool backwards) const;
  // From i over "," words.
  int SkipCommas(int i, bool backwards) const;
  // The nearest word with a code of the set on one side of i, then on the
  // other, within i's clause or the utterance; -1 when none.
  int FindCodeEitherSide(int i, const CharSet& codes, bool forwardFirst, bool inClause) const;
  // From i while the word is in no noun group.
  int SkipToNounGroup(int i, bool backwards) const;
  // From i to a noun group not governed by a preposition: its first word, or
  // where the walk left the list.
  int FindBareNounGroupStart(int i, bool backwards) const;
  // The text is a headword of the user, cross-reference or main dictionary
  // of the pair (a plain look-up, the same for the text of any language).
  bool IsInDictionaries(std::string_view text, int language) const;
  // The code of the first verb sense begins with "9" or "%9".
  bool HasVerbSenseCode9(int i) const;
  // A form of "który" in i's clause is a subject candidate or in a group of kind 11.
  bool ClauseHasRelativeArgument(int i) const;
  // Word i's group kind is in a kind set that is switched on: subject kinds
  // 6, 9, 10, 31; kinds 15 and 34; 35; 36; 32.
  bool IsSubjectCandidate(int i, bool subjectKinds, bool kinds15and34, bool kind35, bool kind36, bool kind32) const;
  // The first subject candidate of i's clause; -1 when none.
  int FindSubjectInClause(int i, bool subjectKinds, bool kinds15and34, bool kind35, bool kind36, bool kind32) const;
  bool HasSubjectInClause(int i, bool subjectKinds, bool kinds15and34, bool kind35, bool kind36, bool kind32) const;
  // A word of i's clause is in a group of kind 11.
  bool ClauseHasObjectGroup(int i) const;
  // In a group of kind 19; a word of i's clause is.
  bool IsInPlaceNameGroup(int i) const;
  bool ClauseHasPlaceNameGroup(int i) const;
  // The first finite verb of i's clause that is written or has voice 1; -1 when none.
  int FindVerbInClause(int i) const;
  // The last noun of i's noun group; -1 when none.
  int LastNounOfGroup(int i) const;
  // The word-order setting of the target (English, German, French, Italian);
  // false for the others.
  bool ReorderSettingForTarget() const;

  // --- Pronouns, agreement and tables (polish_pronoun_queries.cpp) ---

  // Genders agree in the Russian grouping: 255 with any, 0 with 1, 2 with 3,
  // 4 with 4. The Russian passes' test; never use it for Polish agreement.
  static bool GendersAgree(int g1, int g2);
  // A verb form whose first equivalent has several words, the last a
  // preposition of the target (English, French).
  bool EquivalentEndsWithPreposition(int i) const;
  // A finite verb right before i (over adverbs) or else right after it (over
  // "nie" words and adverbs).
  bool IsBesideFiniteVerb(int i) const;
  // The gender an implied-subject marker gives with the verb at `verb`;
  // -1 when it gives none.
  int ImpliedSubjectGender(std::string_view marker, int verb) const;
  // The same with the verb's grammar code.
  static int ImpliedSubjectGenderOfCode(std::string_view marker, int verbCode);
  // 2 for "my0", "wy0", "oni0"; 1 for every other marker.
  static int ImpliedSubjectNumber(std::string_view marker);
  // A verb form or active participle whose base form is in the category of
  // verbs governing the case (2, 3 or 5).
  bool VerbGovernsCase(int i, int caseNumber) const;
  // The two words before i read "nie ma", "nie było" or "nie byłoby".
  bool FollowsNieMa(int i) const;
  // The person 1..6 of a personal pronoun (nominative forms only, or also
  // the oblique ones); 0 for any other word.
  int PronounPerson(int i, bool nominativeOnly) const;
  // Narrows the cross-references of the text (filtered by the selection of
  // form codes) to those whose target is a noun of one of the genders;
  // `found` gets those genders. True when references remain.
  bool FilterReferencesByGender(int i, std::string_view text, const CharSet& genders, const CharSet& selection,
                                CharSet& found);
  // The first collocability record of the preposition and the form: its
  // base forms and case codes; false (both empty) when none.
  static bool FindCollocability(std::string_view preposition, std::string_view form, std::string& baseForms,
                                std::string& caseCodes);
  // The target verb form of a conditional or purpose clause at i.
  void SetTargetMood(int i, bool afterConjunction);
  // Words a and b can share a gender under the case letters of their groups.
  bool ShareGender(int a, int b) const;

  // --- The passes, by the file that holds them ---

  // polish_passes_normalisation.cpp: source normalisation.
  void ExpandContractedPronouns();
  void RelookCapitalisedWords();
  void PinNalezyJe();
  // NormalisePolishWords or NormaliseRussianWords by the source language.
  void NormaliseSourceWords();
  void NormalisePolishWords();
  void NormaliseRussianWords();
  // polish_passes_context.cpp: meaning choice by context.
  // Word i adopts one of its meanings by its neighbours in the clause: a
  // number keeps its own, a word of one meaning (or none) adopts it, a word
  // of several has them chosen by ChooseMeaningInContext. Passes call it
  // again after changing a word.
  void ResolveWordMeaning(int i);
  void ChooseMeaningInContext(int i);
  // Step 4: ResolveWordMeaning of the words in their order, the clause spans
  // read from an index that follows the words as they are settled (a call
  // that does not come after the previous one begins a new run).
  void ResolveWordMeaningInOrder(int i);
  // The case letters, for a gender slot selector (TRodzajCasus), of the
  // first meaning of word i whose code is in NumeralCodes, AdjectiveCodes or
  // ParticipleCodes; empty when there is none.
  std::string CasesOfModifierMeaning(int i, int selector) const;
  // polish_passes_phrases.cpp: inflected phrases and nominal features.
  void JoinInflectedPhrases();
  // Joins the words after word a that complete a dictionary phrase whose
  // headword begins with a's base form (with `clitic` over a pronoun after
  // the verb, with `pluralBase` from the nominative plural of a noun); true
  // when words were joined.
  bool JoinPhraseAt(int a, bool clitic, bool pluralBase);
  void DeriveNominalFeatures();
  void ChooseAdjectiveOrNoun();
  void NormalisePriorityInGroups();
  // polish_passes_derivation.cpp: lemma recovery by derivation.
  void RecoverComparatives();
  void RecoverAdverbs();
  void RecoverDiminutives();
  void RecoverPluralStems();
  // The references of a candidate base form (as word i is looked up) whose
  // form code is in the code set and whose headword is a noun of the main
  // dictionary of one of the genders; `found` gets those genders and
  // `references` the references left. False when none is left or the gender
  // set is empty.
  bool ProbeNounBase(int i, std::string_view candidate, const CharSet& codes, const CharSet& genders, CharSet& found,
                     TOdwolania& references);
  // Word i gets a meaning of the main dictionary for every reference whose
  // headword has an entry there, in the form code (resolved, its features
  // derived, the first adopted with the code).
  void TakeBaseMeanings(int i, const TOdwolania& references, int formCode);
  // polish_passes_final.cpp: salutations and the final sentence steps.
  void ResolveSalutations();
  void FinishSentence();
  // polish_passes_clauses.cpp: clause starts and the conditional particle.
  void ResolveConditionalParticle();
  void MarkClauseStarts();
  void ResolveRussianConditional();
  // Recodes the past form of verb v into the conditional form of the
  // particle ("bym", "byś", "by", "byśmy", "byście", lower case); true when
  // v's grammar code changed (its features are then derived again).
  bool RecodeConditionalVerb(int v, std::string_view particle);
  // polish_passes_endings.cpp: movable person endings.
  void SplitMovableEndings();
  // polish_passes_semantic.cpp: semantic marks and impersonal predicatives.
  void MarkSemanticTags();
  void MarkImpersonalPredicatives();
  void MarkNominalSie();
  // polish_passes_groups.cpp: noun and verb group building.
  void BuildGroups();
  // One noun group from the ungrouped word s; the index of the last word
  // handled (the group's last word).
  int BuildNounGroup(int s);
  // One verb group from word i (with the future auxiliary of a compound
  // future); the group's last word.
  int BuildVerbGroup(int i);
  // The verb form v takes the future code of the auxiliary a; true when it
  // was recoded.
  bool ApplyFutureAuxiliary(int v, int a);
  // The union of the gender/case records of word a's noun meanings (class 0
  // or 4, or code 91-99) into `record`, and its case letters; a word without
  // meanings gives its own record.
  void NounCasesOfWord(int a, TRodzajCasus& record, std::string& codes) const;
  // The cases each noun meaning of word a shares with the record: their
  // letters, and the first agreeing meaning (-1 when none agrees).
  void AgreeingNounCases(int a, const TRodzajCasus& record, std::string& codes, int& first) const;
  // The noun cases of word a narrowed by word b's gender/case record.
  void IntersectNounCases(int a, int b, std::string& codes, TRodzajCasus& record) const;
  // The noun cases of word a and word b's record share a case.
  bool NounAgreesWith(int a, int b) const;
  // polish_passes_group_refinements.cpp: refinements triggered by single words.
  // RefinePolishGroupsByWord or RefineRussianGroupsByWord by the source language.
  void RefineGroupsByWord();
  void RefinePolishGroupsByWord();
  void RefineRussianGroupsByWord();
  // The readings of one word by its neighbours (a its index).
  void ResolvePossessivePronoun(int a);
  void ResolvePrawie(int a);
  void ResolvePanie(int a);
  void ResolveKolo(int a);
  void ResolveOkolo(int a);
  // "nas/was/ich wielu" groups; prepositional phrases of one token or two words.
  void ResolveWieluAfterPronoun();
  void JoinPrepositionalPhrases();
  // polish_passes_prepositions.cpp: prepositions, case narrowing, dates and names.
  void ResolvePrepositionCase();
  void ApplyPrepositionRemarks();
  // Word i, a one-word noun group before a genitive, as a preposition.
  void ResolveNominalPrepositions(int i);
  // The sense of the preposition before word a, the first word of a noun
  // group, by the group's case codes (which it may narrow).
  void ResolvePolishPreposition(int a);
  void ResolveRussianPreposition(int a);
  // The case codes of the noun group that begins at word a, by what stands
  // before it (NarrowPolishGroupCase or NarrowRussianGroupCase by the source).
  void NarrowGroupCase(int a);
  void NarrowPolishGroupCase(int a);
  void NarrowRussianGroupCase(int a);
  // The text (capitalised on request) becomes word i's ready rendering, as
  // the source and target languages want an untranslated name.
  void SetNameRendering(int i, std::string_view text, bool capitalise);
  // Feature 219 on a preposition before a group whose last noun is a time word.
  void MarkTemporalPreposition(int i);
  // polish_passes_numerals.cpp: numerals, quantities, clock times and years.
  void AgreeNumerals();
  void MarkGermanMeasurePhrases();
  void MarkAgoPhrases();
  void ResolveClockTimesAndYears();
  void AdjustForEnglishTarget();
  // polish_passes_adjective_chains.cpp: adjective-noun phrases and chains of noun groups.
  void JoinAdjectiveNounEntries();
  void MarkAppositionAndPrepositionalKinds();
  void LinkDetachedAdjectives();
  void LinkCoordinatedGroups();
  void MarkAdjacentAgreeingGroups();
  // polish_passes_pronouns.cpp: copula and demonstratives, pronoun forms, relative agreement.
  void MarkPronounRoles();
  void ResolveCopulaTo();
  void PruneThirdPersonPronouns();
  void AgreeKtoryWithAntecedent();
  // polish_passes_reflexives.cpp: reflexive verbs, negation scope, modal predicatives.
  void ResolveReflexiveVerbs();
  void ResolveRussianDolzhen();
  void ResolveNalezy();
  void MarkNegationScope();
  // polish_passes_verb_marks.cpp: verb marks and implied subjects.
  // Features 52 and 53 and the transitivity code of verb v afresh from the
  // marks of its entries: "VT" (code 5) or "TV" (4) both features, "V" (2)
  // feature 53, none (1) feature 52.
  void SetVerbTransitivity(int v);
  void FillVerbGroups();
  void InheritRussianPastPerson();
  void MarkVerbTransitivity();
  void ImplyThirdPersonSubjects();
  void InsertImpliedSubjects();
  // Where the target wants the subject pronoun of verb v: the index the new
  // word takes.
  int ImpliedSubjectPosition(int v);
  // The marker as a pronoun word of its own noun group (kind 6) for verb v.
  void InsertImpliedSubject(int v, const std::string& marker);
  void RecordSentenceSubjects();
  // polish_passes_roles.cpp: group roles, subject search, adjectival agreement.
  void AssignGroupRoles();
  void SettleSubjectAndObject();
  // The subject of finite verb v in its clause (FindPolishSubject or
  // FindRussianSubject by the source language): the agreeing groups get kind
  // 6 (35 for one that does not agree in number, 34 for an apposition right
  // before the verb); a Russian past form takes its subject pronoun's person.
  void AgreeSubjectPerson(int v);
  void FindPolishSubject(int v);
  void FindRussianSubject(int v);
  // The noun groups of i's clause made of an adjective or relative pronoun
  // alone take the gender and number their last word's gender/case record
  // gives; each changed group and the group after it narrow their cases.
  void AgreeAdjectivalGroups(int i);
  // The verb right before i's group, else the clause's finite verb right
  // after it (for the genitive, a group of subkind 1 has none), governs the
  // case (2, 3 or 5).
  bool VerbGovernsGroupCase(int i, int caseNumber) const;
  // polish_passes_predicatives.cpp: passive participles, predicatives, noun-case senses.
  void JoinPassiveParticiples();
  // Outside prepositional groups: a noun group with a predicative head code
  // (94, 97, 224-226, 247), or an adjective phrase in the nominative or the
  // instrumental, after a copula of its clause (or "być" after a modal, or
  // an infinitive copula after "móc").
  bool IsPredicativeNominal(int i) const;
  // Word j's code is one of the participle codes, or it is an adjective with
  // a later meaning of such a code marked as its first one: that meaning's
  // index (0 for the word's own code), -1 when none. AdoptParticiple chooses it.
  int ParticipleMeaning(int j, const CharSet& codes) const;
  bool ParticipleFits(int j, const CharSet& codes) const;
  bool AdoptParticiple(int j, const CharSet& codes);
  void AssignSubjectKinds();
  void MarkPredicatives();
  void NarrowSubjectCase();
  void ChooseNounMeaningsByCase();
  // The noun meaning of group head i that its group's cases allow; the
  // word's gender (and its group's) from its first meaning.
  void ChooseNounMeaningByCase(int i);
  void SetGroupSubkinds();
  // polish_passes_function_words.cpp: function words.
  void ResolveFunctionWords();

  // --- Function words, negation, reflexives and pronouns: the resolvers
  // and helpers of ResolveFunctionWords, ResolveReflexiveVerbs,
  // MarkNegationScope, MarkPronounRoles, ResolveCopulaTo,
  // PruneThirdPersonPronouns and AgreeKtoryWithAntecedent ---

  // The reading of one function word at i. The walk tells some of them what
  // stood before i: a verb form (V), or a verb form or noun (V, 91-99, 181-250).
  void ResolveNegation(int i);
  void ResolveTak(int i);
  void ResolveJe(int i);
  void ResolveNiech(int i);
  void ResolveByly(int i);
  void ResolveCzy(int i, bool verbFormBefore);
  void ResolveKtory(int i, bool verbOrNounBefore);
  void ResolveJaki(int i, bool verbOrNounBefore);
  void ResolveWolno(int i);
  // The target rendering of a negation reading at i ("nie1" ... "nie6").
  void RenderNegation(int i);
  // The walk's later rules for word i: "bardzo", "niech", purpose
  // conjunctions, the comma before a relative, "jak", "raz", "chcieć"; then
  // (unless i took a numbered reading) "dość", "ten sam", "im ... tym",
  // "temu", numerals for Russian and the Russian comparatives. The second
  // gives the index the walk goes on from.
  void ResolveFurtherFunctionWord(int i, bool finiteBefore);
  int ResolveRemainingFunctionWord(int i);
  void ResolveRussianComparative(int i);
  std::string_view JakReading(int i, bool finiteBefore) const;
  // Word i takes a numbered reading as its new text (looked up again; the
  // text stays when the dictionaries lack the reading).
  void SetVariantText(int i, std::string_view text);
  // Word i looked up again under a variant text, keeping its grammar code
  // (its features derived again for it), and its own text with keepText
  // (the forms of "który" and "jaki", which the relative agreement reads);
  // without an entry it only takes the text.
  void RelookUpVariant(int i, std::string_view text, bool keepText = false);
  // The same with the given grammar code (0: the entry's own).
  void RelookUpAs(int i, std::string_view text, int code, bool keepText = false);
  // Word i is the whole utterance, or follows an opener alone, or stands
  // first (or after an opener) before a comma, or between two commas.
  bool StandsAlone(int i) const;
  // The readings of "to" and of "ci" (written with a capital, or not) at i.
  void ResolveTo(int i);
  void ResolveCapitalCi(int i);
  void ResolveCi(int i);
  // "ci" followed by ", którzy" or "z2 was".
  bool CiBeforeWhoOrWithYou(int i) const;
  // Word i looked up again as a reading of "ci" with the code, its features
  // derived again and its pronoun role cleared; as the plural subject "ci1"
  // (its group plural nominative, kind 6); as the dative "ci2" (group
  // codes "3", kind 16).
  void TakeCiReading(int i, std::string_view reading, int code);
  void TakeCiSubject(int i);
  void TakeCiDative(int i);
  // polish_passes_russian_constructions.cpp: Russian possession, agent and quantity constructions.
  void ResolveRussianPossession();
  void ResolveRussianAgentAndOdinIz();
  void ResolveRussianVseGodu();
  // polish_passes_address.cpp: polite address, questions and clause checks.
  void ResolvePoliteAddress();
  void AgreeAdjectivalGroupsInClauses();
  void MarkQuestions();
  void TraceReflexivesAndSubjects();
  // polish_passes_russian_modals.cpp: Russian modal and copula passes.
  void RenderNadoAsMusiec();
  // polish_passes_english_order.cpp: English clause word order.
  void ReorderForEnglish();
  // The queries of the word-order passes. A verb whose first equivalent
  // (without "to ") is "be"/"have" or begins with "be "/"have ", or with
  // feature 81 (English target only); the same for "have" alone.
  bool IsBeOrHaveVerb(int v);
  bool IsHaveVerb(int v);
  // The word before v's group (adverbs skipped; with allowPronoun over a
  // one-word dative pronoun group, with viaAttachedGroup over a group of
  // subkind 1) is in o's noun group.
  bool ObjectBeforeVerb(int v, int o, bool allowPronoun, bool viaAttachedGroup) const;
  // The two noun groups right before (after) v's group, adverbs next to it
  // skipped, are s's and o's in either order.
  bool TwoGroupsBeforeVerb(int v, int s, int o) const;
  bool TwoGroupsAfterVerb(int v, int s, int o) const;
  // The clause is the whole utterance, or a conjunction other than "i"/"a" follows it.
  bool ClauseClosesSentence(int first, int last) const;
  // Every other bare noun group of the clause with case letters is dative or
  // instrumental (or, with attachedAllowed, of subkind 1 right after o's
  // group); false without o, or with singleWords when s's or o's group is
  // longer than one word.
  bool OtherGroupsAllowReorder(int first, int last, int s, int o, bool attachedAllowed, bool singleWords) const;
  // The word before o's group is an infinitive or an active participle.
  bool ObjectAfterInfinitive(int o) const;
  // Only adverbs and prepositional groups (with their prepositions) stand
  // between the clause start and v's group.
  bool VerbLeadsClause(int first, int v) const;
  // Past leading "i", "oraz", "lub", "albo", ",": "że", "kiedy" or a
  // conjunction right before v's group.
  bool VerbFollowsConjunction(int first, int v) const;
  // Subject s may stand before the intransitive verb it follows.
  bool SubjectMayFollowVerb(int s) const;
  // The index after v's group, one further over an infinitive there.
  int AfterVerbGroup(int v) const;
  // polish_passes_placement.cpp: verb-first clauses, pronoun and attribute placement.
  void AddDummySubject();
  void PlaceGermanAdverb();
  void InvertModalClauses();
  void PlaceEnglishObjectPronouns();
  void PlaceAttributes();
  void PlaceEnglishSubjectPronouns();
  // The word-order and target-form passes (PlaceAttributes, the post-passes
  // of polish_passes_target_order.cpp): word i moves before the word at j
  // and stays in its group, whose span grows to it; the text before the
  // utterance's first word stays in front of it.
  void MoveWordKeepingGroup(int i, int j);
  // The selected case letter of word i's group (SetGroupTargetForms); 0
  // when it is in no group or none was chosen.
  char SelectedCaseOf(int i) const;
  // polish_passes_impersonals.cpp: impersonal constructions, existence and government.
  void ResolveImpersonals();
  void ResolvePrzez();
  void ApplyGovernment();
  // polish_passes_german_clauses.cpp: German infinitives and subordinate clauses.
  void MarkGermanSubordinateClauses();
  void PlaceGermanInfinitives();
  // polish_passes_collocations.cpp: the collocation matcher.
  void MatchCollocations();
  // polish_passes_lexical_choices.cpp: lexical choices by language pair.
  void ChooseEquivalentsByPair();
  // polish_passes_target_forms.cpp: target case, number and prepositions of noun groups.
  void SetGroupTargetForms();
  void AgreeInvertedObject();
  void PropagatePersonAndSam();
  // polish_passes_articles.cpp: articles and English verb marks; the word
  // list's change handler (English target only).
  void ChooseEnglishArticles();
  void ChooseGermanArticles();
  void ChooseItalianArticles();
  void MarkEnglishProgressive();
  void OnWordListChanged(TCustomWypSlowo& word);
  // polish_passes_target_order.cpp: word-order post-passes of other targets.
  void ReorderForGerman();
  void ReorderForItalian();
  void ReorderForSpanish();

  // --- The collocation matcher (MatchCollocations) and the Russian copula
  // passes MarkPredicatives ends with (polish_passes_collocations.cpp,
  // polish_passes_russian_modals.cpp) ---

  // The entry's condition keywords hold for word i.
  bool TestCollocationConditions(int i, const TKolokacja& entry) const;
  // The pattern kind (0..18) by which the entry's first element is looked
  // for from word i of the word class; -1 for none. A noun entry of a
  // preposition and "X" loses its "X" here (the caller's copy).
  int MatchCollocationPattern(int i, int wordClass, TKolokacja& entry) const;
  // Word j (never i) may fill the first element for word i under the kind.
  bool CollocationSlotCandidate(int i, int j, int kind, std::string_view element) const;
  // The common matcher's candidate test: CollocationSlotCandidate.
  bool CandidateFits(int i, int j, std::string_view element, int relation) const override;
  // The whole pattern matches: word i takes the entry's target text.
  bool ApplyCollocation(int i, const TKolokacja& entry, int kind);
  // Polish source, Russian target: "musieć" as "nado" with the dative, the
  // zero copula of the present.
  void RenderRussianModalAndCopula();
  // Russian source, Polish target: the copula of verbless clauses.
  void InsertPolishCopula();
  // The Polish present of "być" for subject word j ("jestem" ... "są"); empty
  // for "vy" under a form-of-address setting outside 0..6.
  std::string PolishBeForm(int j) const;
  // The person-number Russian "vy" takes by the form-of-address setting
  // (RuPlZaimekVy): 0-1 the second plural, 2-3 the third singular, above
  // that the third plural.
  static int RussianVyPerson();

 private:
  // Tells the observer of a stage.
  void Notify(int step, std::string_view name, int word = -1) const;
  // The owning list's thread was asked to stop.
  bool Cancelled() const;

  std::unique_ptr<TWypSlowaPl> words_;

  // The clause index of the meaning choice while step 4 runs
  // (polish_passes_context.cpp).
  class ClauseIndex;
  std::shared_ptr<ClauseIndex> clauseIndex_;
  bool clauseIndexActive_ = false;
  int clauseIndexLast_ = -1;
};

}  // namespace vrk
