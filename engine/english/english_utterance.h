// One English utterance: its words and groups (TWypSlowaEn), the English
// analysis (a fixed pipeline of rule passes, the target preparation and the
// final choice of meanings), the group operations the passes share, the
// rule predicates and the grammatical annotation.
//
// Analyse (mode) runs, in order: the passes at positions 1 and 2; for an
// empty utterance only the nested utterances then; the passes at 3 and 4
// unless the working mode is 5, 6 or 7 or the mode is 1; the pass at 5
// unless the mode is 1; the passes at 6 to 100 like 3 and 4; the target
// preparation; the final choice (ChooseEquivalents, position 101) for mode
// 0; the nested utterances with the same mode. After every pass and after
// the final choice a stop request of the owner's thread ends the analysis at
// once, nested utterances included. The pipeline table is english_pipeline.h;
// each topic's passes are defined in a file of its own, listed there.
//
// The utterance is used by the thread that owns its utterance list, without
// locks; the settings are read without locks.
#pragma once

#include <memory>
#include <string_view>

#include "engine/english/english_words.h"
#include "engine/sentence/utterance_base.h"

namespace vrk {

class TWypowiedzenieEn;

// Watches the steps of English analyses (tests, the driver's trace).
class EnglishAnalysisObserver {
 public:
  virtual ~EnglishAnalysisObserver() = default;
  // A step is about to run: a pass (position 1 to 100 and its name), the
  // target preparation (position 0, "PrepareTargetForms") or the final
  // choice (101, "ChooseEquivalents", told only once it is past its test of
  // the working mode).
  virtual void StepStarting(TWypowiedzenieEn& utterance, int position, std::string_view name) = 0;
  // The utterance's own steps are over and its nested utterances are next;
  // not told when a stop request ended the analysis.
  virtual void OwnStepsDone(TWypowiedzenieEn&) {}
};

// The utterance class of English source text.
class TWypowiedzenieEn : public TCustomWypowiedzenie {
 public:
  // Makes the word list and installs GroupKindChanged as its group-change
  // callback.
  explicit TWypowiedzenieEn(TWypowiedzenia* owner);
  ~TWypowiedzenieEn() override;

  // --- Words (typed views of the base accessors) ---

  // Slot 0: the word list.
  TWypSlowaEn* GetWords() const override { return words_.get(); }
  // Word i; the list's spare word out of range.
  TWypSlowoEn* Word(int i) const { return words_->GetWord(i); }
  // The group of word i; the no-group object when it has none.
  TWypGrupaEn* GroupOf(int i) const { return static_cast<TWypGrupaEn*>(TCustomWypowiedzenie::GroupOf(i)); }
  // The previous utterance of the owner list; null for the first one.
  TWypowiedzenieEn* Previous() const;

  // --- Analysis and completion (english_utterance.cpp) ---

  // Slot 25: the English analysis (mode 0 full, mode 1 the first two passes
  // and the target preparation).
  void Analyse(int mode) override;
  // The final choice of meanings and the alternative translations of every
  // word whose translate flag is set: meanings first, then the translations
  // of heads, adverbs, numerals and words with feature 204, then the rest.
  // Nothing in working modes 13, 15 and 16.
  void ChooseEquivalents();
  // Slot 27: the nested utterances (unless a stop was asked for), then the
  // annotation.
  void Complete() override;
  // Appends the English annotation (english_annotation.cpp); it hides the
  // base annotation, which the English utterance never writes.
  void BuildAnnotation();

  // Told of every step; not owned. The engine's factory gives every new
  // utterance the observer it was installed with.
  EnglishAnalysisObserver* Observer = nullptr;

  // --- Groups (english_groups.cpp) ---

  // Slot 2: word i becomes the head (feature 183) of its group, and the
  // group takes the head's gender and number; reset clears them first.
  void MarkGroupHead(int i, bool reset) override;
  // The group-change callback: a for the first word of the group whose kind
  // changed.
  void GroupKindChanged(int a);
  // Adverb i leaves the noun group it ends, or joins the noun group after it
  // back to a preposition (over coordinated adverbs).
  void RegroupAdverb(int i);
  // Adjectival word i joins the noun group after it or becomes a group of
  // its own; true when it was already in a noun group.
  bool GroupAdjective(int i);
  // "that" joins the noun group after it as a determiner or becomes a
  // neuter singular pronoun group.
  void GroupThat(int i);
  // A noun of code 1 or 15 outside groups joins the noun group of code 1
  // before it or becomes a group of its own, and heads it.
  void GroupNoun(int i);
  // Takes word i out of its noun group, splitting the group around a middle word.
  void RemoveFromNounGroup(int i);
  // Deletes the one-word noun group of word i; whether it did.
  bool DeleteOneWordNounGroup(int i);
  // Marks the clause start (feature 49) at word i's noun group or the
  // conjunction before it.
  void MarkClauseStart(int i);

  // --- Rule predicates (english_predicates.cpp) ---

  // Slots 3, 4, 12, 19 to 24: the English tests.
  bool IsVerbalForm(int i, bool narrow) const override;
  bool IsFiniteVerb(int i) const override;
  bool IsOrdinal(int i) const override;
  bool IsQuestion(int i) const override;
  bool IsVerbLike(int i) const override;
  int FindInfinitiveVerb(int i) const override;
  bool IsPredicative(int i) const override;
  // Slot 23: the noun group of word i holds modifiers only.
  bool IsListEnd(int i) const override;
  // Slot 24: the subject word of word i's clause (with follow, of the clause
  // before it when this one is marked to share it); -1 when none.
  int FindGroupStart(int i, bool follow) const override;
  // From i past adverbs and commas that enclose adverbs, in the direction.
  int SkipInsertedAdverbs(int i, bool back) const;
  // Code 21, 28, 29 or 53, an adjectival participle, or in a noun group an
  // -ing form that is no gerund or adverbial participle.
  bool IsAdjectival(int i) const;
  // A numeral that is no ordinal.
  bool IsCardinal(int i) const;

  // --- Rule passes, by topic: a pass that runs at several positions is one
  // method. ---

  // english_passes_early_lexical.cpp: articles before dates, capitalised words, number and unit compounds, fixed
  // phrases, contractions, the first narrowing of ambiguous codes.
  void FixArticlesAndDates();  // position 1
  void ResolveCapitalisedWords();  // position 2
  void JoinNumberUnitCompounds();  // position 3
  void SplitFixedPhrases();  // position 4
  void ResolveContractions();  // position 5
  void NarrowAmbiguousCodes();  // position 6

  // english_passes_modal_homographs.cpp: modal homographs and single-word code choices.
  void ResolveModalsAndFunctionWords();  // position 7

  // english_passes_preposition_determiner_codes.cpp: the codes of prepositions, adverbs and determiners.
  void ResolvePrepositionAdverbPairs();  // position 8
  void SaveAmbiguousCodes();  // position 9
  void ResolveAfterDeterminers();  // position 11
  void FixVerbAfterPluralDeterminers();  // position 12
  void ResolveAdjectivePrepositionPairs();  // position 13

  // english_passes_noun_verb_forms.cpp: the noun or verb reading of ambiguous forms.
  void ResolveNounVerbForms();  // position 10

  // english_passes_noun_groups.cpp: the building of noun groups.
  void BuildNounGroups();  // position 15

  // english_passes_adverb_conjunction_readings.cpp: adverb, preposition and conjunction readings.
  void ResolveAdverbsAndConjunctions();  // position 17

  // english_passes_homograph_checks.cpp: noun and verb homograph checks after grouping.
  void CheckHomographReadings();  // position 18

  // english_passes_late_corrections.cpp: late noun and verb corrections.
  void LateNounVerbCorrections();  // position 19

  // english_passes_irregular_forms.cpp: irregular-form meanings and the determiner "what".
  void ChooseIrregularFormMeanings();  // position 20
  void DetachVerbsFromNounGroups();  // position 21
  void ResolveWhatBeforeNoun();  // position 22

  // english_passes_person_names.cpp: person words, titles and names.
  void MarkPersonWords();  // position 14
  void JoinTitlesAndNames();  // position 48

  // english_passes_group_adjustments.cpp: noun-group adjustments, time and measure groups.
  void AdjustNounGroups();  // position 16
  void JoinOneToPrecedingGroup();  // position 23
  void MarkTimeNounsAndWhat();  // position 27
  void MarkAgoAndMeasureGroups();  // position 29
  void NormaliseWordAttributes();  // position 44
  void MarkMoreMostDeterminers();  // position 45

  // english_passes_pronoun_forms.cpp: pronoun forms, forms of address and modifier groups.
  void ResolvePronounForms();  // position 24
  void ApplyFormsOfAddress();  // position 32
  void ClassifyModifierGroups();  // position 38

  // english_passes_auxiliaries.cpp: auxiliary and modal verbs.
  void MarkInfinitives();  // position 25
  void AnalyseAuxiliaries();  // position 26
  void SetVerbDefaults();  // positions 33, 54

  // english_passes_subjects.cpp: subjects, clause starts and subject-verb agreement.
  void MarkWhileIfClauses();  // position 30
  void MarkSubjectGroups();  // positions 31, 63
  void MarkClauseStartsBetweenVerbs();  // position 60
  void MarkSecondSubjects();  // position 64
  void MatchVerbToSubject();  // position 66

  // english_passes_phrasal_verbs.cpp: phrasal verbs and prepositional phrases.
  void JoinBePhrasalVerbs();  // position 34
  void JoinPhrasalVerbs();  // position 35
  void JoinPrepositionalPhrases();  // position 36

  // english_passes_verb_complements.cpp: verb complements, infinitive clauses and noun/verb homographs.
  void MarkVerbTransitivity();  // position 37
  void MarkZebyComplements();  // position 41
  void RenderPretendTo();  // position 42
  void ResolveNounVerbHomographs();  // position 50
  void ResolveVerbComplementTypes();  // position 61

  // english_passes_questions_relatives.cpp: questions, relative clauses and negation.
  void AnalyseQuestions();  // position 43
  void MarkNegation();  // positions 51, 65
  void AnalyseRelativePronouns();  // position 59
  void MarkRelativeClauses();  // position 62

  // english_passes_dates_quantities.cpp: dates, clock times, "of" phrases and quantities.
  void AnalyseDatesAndClockTimes();  // position 53
  void MarkTimeAndOfPhrases();  // position 56
  void RenderQuantities();  // position 87

  // english_passes_coordination.cpp: coordinated verbs and coordinated noun groups.
  void CarryTenseToCoordinatedVerbs();  // position 68
  void ClassifyCoordinatedGroups();  // position 85

  // english_passes_function_words.cpp: function words and quantifiers.
  void MarkTimeAndAnimalNouns();  // position 28
  void ResolveFunctionWords();  // position 46
  void MarkDeterminerFeatures();  // position 69

  // english_passes_comparison_words.cpp: comparison words.
  void ResolveComparisonWords();  // position 47

  // english_passes_ing_forms.cpp: -ing forms and participle classes.
  void ResolveParticipleClass();  // position 58
  // The adjective that becomes the last word of a noun group recoded as its head noun.
  void RecodeAdjectiveAsNounHead(int a);

  // english_passes_ed_forms.cpp: -ed forms.
  void ResolveSubordinators();  // position 49

  // english_that_readings.cpp: the readings of "that" (no pass of its own).

  // english_passes_get_any_either_if.cpp: "get", "any", "either", "neither", "if", nationality words and "what" after
  // a preposition.
  void ResolveGetAnyEitherIf();  // position 52
  void InsertPronounBeforeWhat();  // position 70

  // english_passes_contact_relatives.cpp: contact relative clauses and verb complements.
  void ResolveVerbComplements();  // position 57

  // english_passes_conditional_clauses.cpp: conditional, temporal and purpose clauses.
  void ResolveConditionalClauses();  // position 67

  // english_passes_collocations.cpp: collocation entries and valency patterns.
  void ApplyEntryNotes();  // position 79

  // english_passes_noun_verb_renderings.cpp: renderings of nouns, modifiers and verb idioms.
  void ApplyNounRenderings();  // position 71
  void ApplyModifierRenderings();  // position 72
  void ApplyVerbIdioms();  // position 73

  // english_passes_preposition_adverb_renderings.cpp: renderings of prepositions, adverbs and reporting passives.
  void ApplyPrepositionRenderings();  // position 74
  void ApplyAdverbRenderings();  // position 75
  void RenderBelievedAsParenthesis();  // position 76
  void ApplyReportingPassives();  // position 77

  // english_passes_idiom_list.cpp: the idiom list and noun + infinitive renderings.
  void ApplyIdiomList();  // position 78
  void ApplyNounInfinitiveRenderings();  // position 80

  // english_passes_governed_cases.cpp: governed cases.
  void AssignGovernedCases();  // position 81
  void AssignPrepositionalObjectCases();  // position 82

  // english_passes_objects_group_cases.cpp: objects, predicative complements and group cases.
  void MarkDoubleObjects();  // positions 39, 55, 84
  void MarkPredicativeComplements();  // position 83
  void AssignGroupCases();  // position 86

  // english_passes_infinitives_tenses.cpp: infinitives, subject pronouns and clause tenses.
  void ClassifyInfinitives();  // position 40
  void DropSubjectPronouns();  // position 88
  void ApplySayThatTense();  // position 89
  void ApplyTillUntilTense();  // position 90
  void ApplyIfWhenTense();  // position 91
  void MoveNegationFromThink();  // position 92

  // english_passes_final_idioms_genitives.cpp: final idioms, genitive attributes and the German genitive.
  void ApplyFinalIdiomList();  // position 93
  void PlaceGenitiveAttributes();  // position 94
  void PlaceSaxonGenitiveForGerman();  // position 95

  // english_passes_final_target_rules.cpp: final passes: hyphen compounds, aspect, target rules and forms of address.
  void SettleHyphenCompounds();  // position 96
  void ChooseTargetAspect();  // position 97
  void ApplyFinalWordRules();  // position 98
  void ApplyPronounRenderings();  // position 99
  void TraceUnresolvedConstructions();  // position 100

 private:
  // Tells the observer of a step.
  void StepStarting(int position, std::string_view name);
  // The owner's thread has been asked to stop.
  bool Cancelled() const;

  std::unique_ptr<TWypSlowaEn> words_;
};

}  // namespace vrk
