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

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/english/english_words.h"
#include "engine/sentence/utterance_base.h"

namespace vrk {

class TWypowiedzenieEn;
struct TKolokacja;
namespace english_passes {
class ForwardSearch;
}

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
  //
  // Every test is false for an index outside the word list, and every walk
  // stops at -1 or WordCount at the latest. "back" walks towards the start.
  // Clause tests and walks read no further than word i's clause; the few
  // that look at the whole utterance to one side say so.

  // Slot 3: the same as IsVerbLike.
  bool IsVerbalForm(int i, bool narrow) const override;
  // Slot 4: despite its name, word i is an infinitive: inf mark 1, tense code
  // 9, 11, 98 or 99 and no target verb form.
  bool IsFiniteVerb(int i) const override;
  // Slot 12: an ordinal numeral, or "first", "second", "last" ... as an adjective.
  bool IsOrdinal(int i) const override;
  // Slot 19: word i's clause is an inverted question: an auxiliary before
  // the main verb, a subject right after it, and "?" at the end.
  bool IsQuestion(int i) const override;
  // Slot 20: a finite verb form: the operator with code 0, or a verb code in
  // tense 1 to 6 (7 without inf mark).
  bool IsVerbLike(int i) const override;
  // Slot 21: for a "to" word, the infinitive it introduces (past adverbs and
  // auxiliaries of compound forms); -1 when none.
  int FindInfinitiveVerb(int i) const override;
  // Slot 22: a word with output whose code is a predicate verb's.
  bool IsPredicative(int i) const override;
  // Slot 23: the noun group of word i holds modifiers only.
  bool IsListEnd(int i) const override;
  // Slot 24: the subject word of word i's clause (with follow, of the clause
  // before it when this one is marked to share it); -1 when none.
  int FindGroupStart(int i, bool follow) const override;

  // Word i's -ed role is r.
  bool EdRoleIs(int i, int r) const;
  // Word i's -ing role is r.
  bool IngRoleIs(int i, int r) const;
  // Word i is "and", "or", "," or "&".
  bool IsCoordinator(int i) const;
  // A base form (code 31) after a "to" word.
  bool IsToInfinitive(int i) const;
  // A comparative: degree 1 or a base form of the category "comparative$".
  bool IsComparative(int i) const;
  // A superlative: degree 2, the category "superlative$", or an adjective after "the most".
  bool IsSuperlative(int i) const;
  // Code 21, 28, 29 or 53, an adjectival participle, or in a noun group an
  // -ing form that is no gerund or adverbial participle.
  bool IsAdjectival(int i) const;
  // A numeral that is no ordinal.
  bool IsCardinal(int i) const;
  // A noun whose first noun sense code is "04", "14" or "24".
  bool IsCode4Noun(int i) const;
  // A transitive verb (feature 52); strict: and not also intransitive.
  bool IsTransitiveVerb(int i, bool strict) const;
  // An intransitive verb (feature 53); strict: and not also transitive.
  bool IsIntransitiveVerb(int i, bool strict) const;
  // A verb both transitive and intransitive.
  bool IsAmbitransitiveVerb(int i) const;
  // The auxiliary of a compound verb form (one of features 42 to 47).
  bool IsCompoundAuxiliary(int i) const;
  // The main verb of a compound verb form (one of features 36 to 41).
  bool IsCompoundMainVerb(int i) const;
  // Main verb i and auxiliary j belong to the same compound form (marks 36 + k and 42 + k).
  bool CompoundPartsMatch(int i, int j) const;
  // A gerund, an -ing form used as one, or a word rendered as a verbal noun.
  bool IsGerundLike(int i) const;
  // A conjugated verb: an auxiliary or modal of the fixed list, or a verb
  // that is no participle, infinitive or base form after "to".
  bool IsConjugatedVerb(int i) const;
  // The operator, a verb code of a predicate, a compound main verb or a past form.
  bool IsPredicateVerb(int i) const;
  // A predicate verb that is neither a base form after "to" nor an infinitive.
  bool IsPredicateCandidate(int i) const;
  // A word with output that acts as a verb: a predicate verb, a gerund, an
  // adverbial participle, or an adjectival -ing form in a group of kind 27.
  bool IsVerbalWord(int i) const;
  // Auxiliary j fits the form of verb i: a modal or "do" form before a base
  // or present form, a "have" form before a past participle (forms that may
  // be either take both).
  bool AuxiliaryFitsForm(int i, int j) const;
  // A verb of the code or text agrees with a subject of the code (1, 4, 5
  // singular; 15, 17 plural); false for any other subject code.
  static bool VerbFitsSubjectCode(int subjectCode, int verbCode, std::string_view verbText);
  // "there" before a form of "be" (or of "have" and then "be"): "there is", "there has been".
  bool IsThereBe(int i) const;
  // A form of "be" right after "there" or after "there has".
  bool IsBeAfterThere(int i) const;
  // A reflexive pronoun alone in its noun group that produces no output.
  bool IsDroppedReflexive(int i) const;
  // Word i is in a noun group headed by a noun, or with nounsOnly off also a
  // pronoun; with class15 a head of class 15 whose code can be a noun counts.
  bool HeadIsNoun(int i, bool class15, bool nounsOnly) const;
  // Word i is in a noun group whose head is a person (feature 155).
  bool HeadIsMasculinePersonal(int i) const;
  // Word i's group is a subject group.
  bool InSubjectGroup(int i) const;
  // Word i is in a prepositional group after the hidden time preposition "praeptime1".
  bool IsTimePrepositionGroup(int i) const;
  // Word i's group is an object by its form: an object pronoun first, a
  // trailing "all"/"both", a lone reflexive, group flag 1 or 2, or "ago" after it.
  bool IsObjectFormGroup(int i) const;
  // Word i belongs to a list of at least n coordinated noun groups headed by
  // nouns ("x, y and z"; ", etc." after two completes any count).
  bool IsNounGroupList(int i, int n) const;
  // The subject mark of the nearest group at or left of word i that has
  // one; 0 when none (reads to the start of the utterance).
  int LastSubjectMark(int i) const;

  // --- Walkers (each returns the index where it stopped) ---

  // From i past adverbs and commas that enclose adverbs, in the direction.
  int SkipInsertedAdverbs(int i, bool back) const;
  // From i past a "not", inserted adverbs, and a "not" after them.
  int SkipNotAndAdverbs(int i, bool back) const;
  // From i past adverbs (with adverbs), prepositional phrases and, with
  // prepositionLike, words that act as prepositions before a noun group; a
  // run opened by "," counts only when a "," closes it.
  int SkipAdjuncts(int i, bool back, bool prepositionLike, bool adverbs) const;
  // SkipInsertedAdverbs and SkipAdjuncts, as long as they pass anything.
  int SkipAdjunctRun(int i, bool back) const;
  // SkipAdjunctRun, conjunctions and commas, as long as they pass anything.
  int SkipAdjunctsAndConjunctions(int i, bool back) const;
  // Past prepositional groups (backwards past their prepositions too).
  int SkipPrepositionalGroups(int i, bool back) const;
  // Past bare noun groups.
  int SkipBareNounGroups(int i, bool back) const;
  // Past noun groups and prepositions with their groups.
  int SkipNounPhrases(int i, bool back) const;
  // From word j after operator a, past the subject of an inversion and what
  // may stand around it; j when nothing is passed.
  int SkipInvertedSubject(int a, int j) const;
  // From i (tested even when outside) the first conjugated verb (with
  // conjugated) or verb (class 1).
  int FindVerb(int i, bool conjugated, bool back) const;
  // From i the first conjugated verb; -1 or WordCount when none.
  int FindConjugatedVerb(int i, bool back) const;
  // From i the first verb-like word (slot 20); -1 or WordCount when none.
  int FindVerbLike(int i, bool back) const;
  // From i the first predicate verb.
  int FindPredicateVerb(int i, bool back) const;
  // From i the first predicate candidate.
  int FindPredicateCandidate(int i, bool back) const;
  // From i the first word of the first bare noun group; -1 or WordCount when none.
  int FindBareNounGroup(int i, bool back) const;
  // The verb-like word of word i's clause, the nearest at or before i first; -1.
  int ClauseVerb(int i) const;
  // The predicate verb of word i's clause, the nearest at or before i first; -1.
  int ClausePredicateVerb(int i) const;
  // The first compound auxiliary of word i's clause; -1.
  int ClauseAuxiliary(int i) const;
  // The first word of word i's clause that is in a subject group; -1.
  int FindSubjectInClause(int i) const;
  // The nearest clause start (feature 49) at or before word i; 0 when none.
  int ClauseStartBefore(int i) const;
  // The auxiliary of compound main verb i (with nearest the nearest one,
  // else the first of a chain of compounds); i when none or no main verb.
  int CompoundAuxiliaryOf(int i, bool nearest) const;
  // From i the first compound main verb that is no auxiliary (with matching
  // one whose mark pairs with word i's); -1.
  int CompoundMainVerbOf(int i, bool matching) const;
  // The main verb of a compound form whose auxiliary is i, and with
  // infinitive the infinitive it governs; i when neither.
  int MainVerbOf(int i, bool infinitive) const;
  // MainVerbOf the clause's verb-like word; -1 when the clause has none.
  int ClauseMainVerb(int i, bool infinitive) const;

  // --- Clause and sentence tests ---

  // A conjugated verb at or before word i in its clause.
  bool HasVerbBefore(int i) const;
  // A subject group at or before word i in its clause.
  bool HasSubjectBefore(int i) const;
  // A bare noun group at or anywhere before word i (reads to the start).
  bool HasBareNounGroupBefore(int i) const;
  // A relative word at or anywhere before word i, or a "where" before any
  // conjugated verb of its clause (reads to the start).
  bool HasRelativeClauseWord(int i) const;
  // HasRelativeClauseWord for the words of a walk: it reads each word once,
  // however many words are asked about and in whatever order. WordDeleted
  // keeps it in step with a walk that deletes a word.
  class RelativeWordWalk {
   public:
    bool At(const TWypowiedzenieEn& u, int i);
    void WordDeleted(int i);

   private:
    int walked_ = 0;       // the words before it have been read
    int found_ = -1;       // the first word from which the answer is true
    bool verbInClause_ = false;
  };
  // The utterance ends with "?" and only adverbs, conjunctions and
  // interjections (after an opening "well ," or "hey ,") stand before word i.
  bool IsQuestionStart(int i) const;
  // Verb i follows its subject after an auxiliary that fits it, at the start of a question.
  bool IsInvertedQuestionVerb(int i) const;

  // --- Editing ---

  // Word i gets the text (looked up again); with keepCode its code stays.
  void ReplaceWordText(int i, std::string_view text, bool keepCode);
  // A Polish clause conjunction ("że", "żeby") in the form of the subject at
  // word i, and that subject's person; other conjunctions stay as they are.
  struct ConjunctionForm {
    std::string Text;
    int Person = 3;
  };
  ConjunctionForm ClauseConjunction(std::string_view conjunction, int i) const;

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
  // The code set of word i: the codes of its meanings outside the user
  // dictionary of raised and normal priority, else of the lower tiers; empty
  // for an invalid i.
  CharSet CodeSetOf(int i) const;
  // The code set of word i is exactly one of the sets.
  bool CodeSetIsOneOf(int i, std::initializer_list<std::initializer_list<int>> sets) const;
  // The multiword token i falls apart before a noun (or a capitalised adjective).
  bool SplitsAtOnce(int i) const;
  // The multiword token i falls apart by the words around it.
  bool SplitsInContext(int i) const;
  // Splits the multiword token i at its blanks into words of their own; the
  // number of words it became.
  int SplitMultiwordToken(int i);
  // The words that preparing word i's new text appended to the list (the
  // parts of a split) move behind word i; how many moved. countBefore is the
  // word count before the text changed.
  int KeepSplitPartsAfter(int i, int countBefore);
  // The clitic "skrot1" at word i becomes "is", "has" or "us", or it marks
  // the word before as a possessive and is deleted; false when deleted.
  bool ResolveIsHasClitic(int i);
  // Word c takes the possessive of the "'s" after it.
  void MakePossessive(int c);

  // english_passes_modal_homographs.cpp: modal homographs and single-word code choices.
  void ResolveModalsAndFunctionWords();  // position 7
  // Its walks: the month "May" at a sentence start; "this time" as one
  // word; the noun homographs and the code of modals; the single-word
  // rules with the person mark after each word.
  void ResolveMay();
  void JoinThisTime();
  void ResolveModalHomographs();
  void ResolveSingleWordCodes();
  // What the single-word rules need of the words before the one they are
  // at, kept as the walk passes them.
  struct WalkMemory {
    int LastNotAdjective = -1;      // the last word without code 21
    int LastNotModifier = -1;       // the last word without code 21, 28 or 29
    bool BlockingCodeSeen = false;  // a noun, verb or possessive code was passed
    bool OnlyConjunctions = true;   // every word passed is a conjunction
  };
  void ApplySingleWordRule(int k, const WalkMemory& memory);
  // "all" or "both" at k stands for a pronoun after a subject pronoun (and an
  // auxiliary or modal before the verb form after it).
  bool AllBothIsPronoun(int k) const;
  // The time phrase at k is a noun: after a preposition (and an article or
  // possessive), or at the sentence start before a conjugated verb.
  bool TimePhraseIsNoun(int k, const WalkMemory& memory) const;

  // english_passes_preposition_determiner_codes.cpp: the codes of prepositions, adverbs and determiners.
  void ResolvePrepositionAdverbPairs();  // position 8
  void SaveAmbiguousCodes();  // position 9
  void ResolveAfterDeterminers();  // position 11
  void FixVerbAfterPluralDeterminers();  // position 12
  void ResolveAdjectivePrepositionPairs();  // position 13
  // The base form of word verb, a blank and the text of word particle make a
  // headword of the main dictionary.
  bool FormsPhrasalVerb(int verb, int particle) const;
  // Word i begins a scan of the words after it as a singular (1) or plural
  // (2) determiner; 0 when it is none.
  int DeterminerNumber(int i) const;
  // The words after determiner i take the noun or verb readings of their
  // codes until a word ends the noun phrase; steps is what is left of the
  // pass's budget of steps.
  void ScanAfterSingularDeterminer(int i, int& steps);
  void ScanAfterPluralDeterminer(int i, int& steps);
  // Counts a step of a scan at word n: true when the budget is spent and n
  // is a determiner whose own scan takes over.
  bool EndsOverBudget(int n, int& steps) const;

  // english_passes_noun_verb_forms.cpp: the noun or verb reading of ambiguous forms.
  void ResolveNounVerbForms();  // position 10
  // What the neighbours of word a say of its reading. The tests that leave
  // a rule trace on word a are not const.
  // A determiner, adjective, preposition or form of "be" or "have" before
  // it, an auxiliary after it ...: a noun.
  bool NounReadingFits(int a) const;
  // A finite verb right before or after it: a noun.
  bool FiniteVerbBesideFits(int a) const;
  // A determiner, adjective, finite verb or "be"/"have" form before a
  // code-27 word: an adjective.
  bool AdjectiveReadingFits(int a);
  // A participle or -ing form right before it, or a participle after it.
  bool ParticipleNeighbourFits(int a);
  // "this", "one", "another" or a code-124 word right before it.
  bool FollowsThisOneAnother(int a) const;
  // A modal, a form of "do" or an infinitive word before it.
  bool FollowsModalOrTo(int a) const;
  // "to", a subject pronoun, "please", an object after it ...: a verb.
  bool VerbReadingFits(int a);
  // "these", "those", a plural determiner ... before it: a plural noun.
  bool PluralNounReadingFits(int a) const;
  // A third-person subject before it or an object after it: a verb of the
  // third person singular.
  bool ThirdPersonVerbFits(int a);
  // A code-10 form reads as a noun: after "to", "this", a plural
  // determiner, or at a clause start.
  bool NounReadingOfCode10Fits(int a) const;
  // A code-10 form reads as a past tense: after a modal, "to" or a subject
  // pronoun, or before an object.
  bool VerbReadingOfCode10Fits(int a) const;
  // "you", "thou" or "it" before it is its subject, not the object of a verb
  // before them.
  bool VerbAfterPronounFits(int a);
  // The first reading of codes 11, 14 or 57, and 13 or 56 by what stands
  // before word a (after "by" or a form of "be" or "have" a participle).
  void ResolveCode11(int a);
  void ResolveCode14Or57(int a);
  void ResolveCode13Or56(int a);
  // Every word with the provisional-code mark gets its saved code back and
  // loses the mark.
  void RestoreProvisionalCodes();

  // english_passes_noun_groups.cpp: the building of noun groups.
  void BuildNounGroups();  // position 15
  // The kind of element word a is in a noun group, by its code: 1 to 6 a
  // word the group takes and goes on after, 9 one it takes and ends with, 0
  // none (also for an index outside the list).
  int NounGroupElementKind(int a) const;

  // english_passes_adverb_conjunction_readings.cpp: adverb, preposition and conjunction readings.
  void ResolveAdverbsAndConjunctions();  // position 17
  // Every word of code 4, 5, 6, 9, 10, 17, 23, 24, 26 or 27 whose first
  // sense is a noun or adjective keeps its code as the saved code and reads
  // as a noun (the provisional-code mark) until RestoreProvisionalCodes.
  void GiveProvisionalNounReadings();

  // english_passes_homograph_checks.cpp: noun and verb homograph checks after grouping.
  void CheckHomographReadings();  // position 18
  // Word a's noun group ends at word i; word i leaves a one-word group or
  // the start of a group of its own first. Nothing when word a is in no
  // noun group or word i is inside a group of its own.
  void ExtendNounGroupTo(int a, int i);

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
  // Word j leaves its noun group: the part from j+1 keeps the group with the
  // kind, and j gets a noun group of its own.
  void SplitOffWord(int j, int kind);

  // english_passes_pronoun_forms.cpp: pronoun forms, forms of address and modifier groups.
  void ResolvePronounForms();  // position 24
  void ApplyFormsOfAddress();  // position 32
  void ClassifyModifierGroups();  // position 38
  // Word a's noun group, when it holds only modifiers, gets the kind or
  // flags of its place; "all" and "both" after a pronoun become all2 and
  // both2 and may form a group of kind 27.
  void ClassifyModifierGroupAt(int a);
  // The target person, gender and number of "you" for a form of address;
  // null for a setting outside the target's table or another target.
  struct AddressForm {
    int Person;
    int Gender;
    int Number;
  };
  static const AddressForm* FormOfAddress(int targetLanguage, int setting, bool plural);
  // The form-of-address setting of the utterance's target; -1 for a target without one.
  int AddressSetting() const;

  // english_passes_auxiliaries.cpp: auxiliary and modal verbs.
  void MarkInfinitives();  // position 25
  void AnalyseAuxiliaries();  // position 26
  void SetVerbDefaults();  // positions 33, 54
  // Sets the operator marks (operator, inverted, not-follows) of every word.
  void MarkOperators();
  // Operator i is followed by a bare noun group and then by a form it takes.
  bool IsOperatorBeforeSubject(int i) const;
  // The analyses of operator i by its kind; each returns the index the walk
  // goes on at (at least i+1).
  int AnalyseModal(int i);
  int AnalyseWillWould(int i);
  int AnalyseHave(int i);
  int AnalyseDo(int i);
  int AnalyseBe(int i);
  // Word j after the form of "be" at i opens "be to" + infinitive.
  bool IsBeToConstruction(int j, int i) const;

  // english_passes_subjects.cpp: subjects, clause starts and subject-verb agreement.
  void MarkWhileIfClauses();  // position 30
  void MarkSubjectGroups();  // positions 31, 63
  // MarkSubjectGroups for the groups that start in words from..last, with
  // from a clause start; the clause tests read those words only.
  void MarkSubjectGroupsIn(int from, int last);
  void MarkClauseStartsBetweenVerbs();  // position 60
  void MarkSecondSubjects();  // position 64
  void MatchVerbToSubject();  // position 66
  // Word a is a form of address ("sir", "my dear friend") standing apart.
  bool IsVocative(int a) const;
  // A subject group g gets its subject mark, number and gender from its head.
  void SetSubjectPerson(int g);
  void SetSubjectPerson(TWypGrupaEn& group);

  // english_passes_phrasal_verbs.cpp: phrasal verbs and prepositional phrases.
  void JoinBePhrasalVerbs();  // position 34
  void JoinPhrasalVerbs();  // position 35
  void JoinPrepositionalPhrases();  // position 36
  // Verb i and the particles after it (across its object, past "not" and
  // adverbs, or as "be"/"have" + particle) become one word when the
  // cross-reference dictionary leads the phrase to a main-dictionary entry;
  // whether it joined.
  bool JoinPhrasalVerb(int i, bool acrossObject, bool skipAdverbs, bool beHave);
  // The text word a stands for in a looked-up phrasal verb: with
  // possessiveAsOnes a possessive determiner reads "one's".
  std::string PhrasalVerbPartText(int a, bool possessiveAsOnes) const;
  // Word b may continue the phrasal verb of verb a (a refusal after a
  // participle leaves a trace on a).
  bool CanExtendPhrasalVerb(int a, int b);
  // "be" + an adjective whose fixed preposition is word after: no phrase.
  bool HasFixedAdjectiveRendering(std::string_view phrase, int after) const;
  // Preposition i and the prepositional group after it become one word when
  // the main dictionary holds them as a fixed phrase.
  void JoinPrepositionalPhraseAt(int i);

  // english_passes_verb_complements.cpp: verb complements, infinitive clauses and noun/verb homographs.
  void MarkVerbTransitivity();  // position 37
  void MarkZebyComplements();  // position 41
  void RenderPretendTo();  // position 42
  void ResolveNounVerbHomographs();  // position 50
  void ResolveVerbComplementTypes();  // position 61
  // Verb a + object d + "to" + infinitive c become a clause opened by the
  // conjunction ("żeby", "żebyC" with a dative object, "żebyP" with a
  // prepositional one); tense code b 13 asks for the target's clause form.
  void MakeConjunctionClause(std::string_view conjunction, int a, int b, int c, int d);
  // Verb i (with the linking mark) is used with an adjective after it.
  bool IsLinkingUse(int i) const;
  // Verb i has an object, with b the word after it past "not" and adverbs.
  bool HasObjectAfter(int i, int b) const;

  // english_passes_questions_relatives.cpp: questions, relative clauses and negation.
  void AnalyseQuestions();  // position 43
  // A question that starts with the question word a: its group's kind,
  // subject mark, flags and case.
  void AnalyseQuestionWord(int a);
  // Question word a alone in its group before the operator c, d the word
  // after it: the group's kind by the operator; false when none fits.
  bool QuestionWordBeforeOperator(int a, int c, int d);
  void MarkNegation();  // positions 51, 65
  // The negation of a negative word i ("never", "nobody", "no longer" ...):
  // the verb after it or the one before it; with nobodyWord also the verb
  // after its group.
  void NegateAroundNegativeWord(int i, bool nobodyWord);
  void AnalyseRelativePronouns();  // position 59
  // The relative word i ends its noun group; the rest starts again after it
  // (kind 0) and the subjects of that clause are marked again.
  void CutGroupAfterRelative(int i);
  // The number and gender of the relative word i alone in its group, by its
  // antecedent n (-1 none) and the verb after it.
  void SetRelativeNumberAndGender(int i, int n);
  // The kind of the relative word i's group, subject or object; a stranded
  // preposition moves before it. The relative's index after that.
  int ClassifyRelativeGroup(int i, english_passes::ForwardSearch& nextCodedVerb);
  // The relative "whose1" at i: a genitive attribute of the group after
  // it, and that group's kind in the relative clause.
  void ClassifyWhoseGroups(int i);
  // Whether "who"/"which" at i in a question relates to the noun before it.
  bool RelativeInQuestion(int i) const;
  // An -ed form right after the subject relative i and before a further
  // verb: the relative clause's past verb.
  void ReadPastVerbAfterRelative(int i);
  void MarkRelativeClauses();  // position 62

  // english_passes_dates_quantities.cpp: dates, clock times, "of" phrases and quantities.
  void AnalyseDatesAndClockTimes();  // position 53
  void MarkTimeAndOfPhrases();  // position 56
  void RenderQuantities();  // position 87
  // The first sense code of word i's own class ("55" a cardinal, "455" an
  // ordinal); empty when it has none.
  std::string FirstSenseCodeOfOwnClass(int i) const;
  // A number token (feature 22) or a word whose first sense is a cardinal's.
  bool IsNumberWord(int i) const;
  // Forces the Polish or the German equivalents on word i for those
  // targets (an empty text forces none); whether it forced any.
  bool ForceForTarget(int i, std::string_view polish, std::string_view german);

  // english_passes_coordination.cpp: coordinated verbs and coordinated noun groups.
  void CarryTenseToCoordinatedVerbs();  // position 68
  void ClassifyCoordinatedGroups();  // position 85

  // english_passes_function_words.cpp: function words and quantifiers.
  void MarkTimeAndAnimalNouns();  // position 28
  void ResolveFunctionWords();  // position 46
  void MarkDeterminerFeatures();  // position 69
  // The readings of "like", "left", "little" or "a little", and "one" or
  // "ones" at word a; ResolveFunctionWords calls them with what its walk
  // knows of the words before a (the nearest verb, verb-like word and noun).
  void ResolveLike(int a);
  void ResolveLeft(int a);
  void ResolveLittle(int a);
  void ResolveOne(int a);
  // Article a becomes the preposition "a2" over the noun group after it
  // ("three times a day").
  void MakePrepositionA2(int a);
  // What the walk of ResolveFunctionWords knows of the words before the
  // word it is at, so that the word helpers need not search back: the
  // nearest verb, verb-like word and noun (-1 for none), whether a word of
  // a code of kThatOpeningCodes stands before it, and the gender of the
  // group of the last noun of the previous utterance (looked for once).
  struct WordsBefore {
    int Verb = -1;
    int VerbLike = -1;
    int Noun = -1;
    bool ContentCode = false;
    bool PreviousNounSought = false;
    bool PreviousNounFound = false;
    int PreviousNounGender = -1;
    // The nearest "which", "when", "where" or "whither", the nearest word
    // of code 41; the relative words.
    int WhWord = -1;
    int IngCode = -1;
    RelativeWordWalk Relatives;
  };
  // The same for word a by searching back from it (for direct calls).
  WordsBefore ScanWordsBefore(int a) const;
  void ResolveLike(int a, const WordsBefore& before);
  void ResolveLeft(int a, const WordsBefore& before);
  void ResolveOne(int a, WordsBefore& before);
  std::string ResolveThat(int a, bool query, const WordsBefore& before);

  // english_passes_comparison_words.cpp: comparison words.
  void ResolveComparisonWords();  // position 47

  // english_passes_ing_forms.cpp: -ing forms and participle classes.
  void ResolveParticipleClass();  // position 58
  // The adjective that becomes the last word of a noun group recoded as its head noun.
  void RecodeAdjectiveAsNounHead(int a);
  // The role of -ing form p (gerund, participle) settled and applied; the
  // walk of ResolveFunctionWords passes what it knows of the words before p.
  void ResolveIngForm(int p, const WordsBefore* before = nullptr);
  // The noun group after -ing word a becomes the object of the gerund or
  // participle.
  void SetGroupKindAfterIng(int a);

  // english_passes_ed_forms.cpp: -ed forms.
  void ResolveSubordinators();  // position 49
  // The role of -ed form p: its score, 100 when settled as a past tense, 10
  // as a past tense by the final default, 0 adjectival; with query the role
  // is not applied.
  // The walk of ResolveFunctionWords passes what it knows of the words
  // before p; direct calls search back from p.
  int ResolveEdForm(int p, bool query, WordsBefore* before = nullptr);
  // A partner of -ed form p across "and", "or", "," or "&" gives its role:
  // a past form (52) the past tense, a participle (53) the adjectival role,
  // another -ed form its own role; with a role found the trace is
  // "[ED_AOP]" and (unless querying) p takes the partner's voice.
  void CoordinatedParticipleRole(int p, int& role, std::string& trace, bool query);
  // "and" before p after an adjectival word that follows "be" or "become".
  bool FollowsCoordinatedCopula(int p) const;
  // "there" at a clause start before one of the there-verbs.
  bool FollowsThereAtClauseStart(int p) const;
  // A reporting verb before a subject pronoun with no conjugated verb after.
  bool IsReportingInversion(int p) const;
  // Word p leaves the noun group it starts for a one-word group of its own.
  void SplitOffGroupStart(int p);

  // english_that_readings.cpp: the readings of "that" (no pass of its own).
  // The variant ("that1" ... "that7") word a reads as; its current text when
  // it is no "that". With query the variant is not applied.
  std::string ResolveThat(int a, bool query);

  // english_passes_get_any_either_if.cpp: "get", "any", "either", "neither", "if", nationality words and "what" after
  // a preposition.
  void ResolveGetAnyEitherIf();  // position 52
  // The reading of get/got at word i: "have got" as possession (havegot0),
  // get + an adjective as becoming (get1).
  void ResolveHaveGot(int i);
  // "neither" at word i opens "neither ... nor"; a verb after "nor" that
  // pairs with a verb after it is negated.
  bool NeitherIsCorrelative(int i);
  // The nationality or language word i by the words around it, with the
  // head of its clause's subject and the clause's main verb (-1 none).
  void ResolveNationalityWord(int i, int subjectHead, int mainVerb);
  void InsertPronounBeforeWhat();  // position 70

  // english_passes_contact_relatives.cpp: contact relative clauses and verb complements.
  void ResolveVerbComplements();  // position 57
  // The noun group at word i is followed by a relative clause without a
  // relative word: a second noun group, its subject, and a verb that lacks
  // its object or its prepositional complement. May add a trace to word i.
  bool IsContactRelativeClause(int i);
  // The same, where the clause of word i opens with no conjunction or with
  // "when", "where", "and", "or", "," or "&".
  bool IsBoundedContactRelative(int i);
  bool OpensBoundedClause(int i) const;
  // The noun groups at b and c after verb a are an indirect and a direct
  // object rather than an object and a contact relative clause.
  bool HasTwoObjects(int a, int b, int c);
  // Word j is in a bare noun group and is not "who", "what" or "whom".
  bool IsBareNonQuestionGroup(int j) const;
  // Word i is a "to" that introduces an infinitive.
  bool IsInfinitiveMarker(int i) const;
  // Nothing but adverbs, a predicate verb or the end follows word x, or it is
  // a coordinator: a preposition before it is left at the clause end.
  bool IsStranded(int x) const;
  // A verb that counts for a relative clause: not code 0 or 41, not 53
  // without feature 36, not a base form after a "to" word.
  bool IsCountedVerb(int k) const;
  // Some counted verb stands before word a (during the passes that test
  // many words, each word is read once).
  bool HasCountedVerbBefore(int a) const;
  // The relative word (or "CONJ1") goes into the contact relative clause
  // after word i's group, and the clause's groups take their kinds and
  // cases; true when the clause was taken (then no other rule applies).
  bool InsertContactRelative(int i);
  // The first of the verb-complement rules that applies at word i (help,
  // fail, chance, let, succeed in, bare infinitives, be allowed to, reported
  // clauses, wish, find/make it, "what"); whether one applied.
  bool ResolveLexicalComplement(int i);
  // Inserts a word the pass itself will not visit.
  void InsertPassWord(int at, std::string_view text);

  // english_passes_conditional_clauses.cpp: conditional, temporal and purpose clauses.
  void ResolveConditionalClauses();  // position 67

  // english_passes_collocations.cpp: collocation entries and valency patterns.
  void ApplyEntryNotes();  // position 79
  // The notes of a collocation entry for word i read as a verb, an
  // adjective or a noun.
  bool VerbNotesHold(int i, const TKolokacja& entry) const;
  bool AdjectiveNotesHold(int i, const TKolokacja& entry) const;
  bool NounNotesHold(int i, const TKolokacja& entry) const;
  // The word class the entry expects of word i by its class marker and
  // notes; -1 when a note fails or the marker is unknown.
  int ExpectedEntryClass(int i, const TKolokacja& entry) const;
  // The relation (-1, 0..24) by which the entry's first pattern element is
  // looked for from word i of class c; a noun entry of a preposition and
  // "X" loses its "X" here.
  int EntryRelation(int i, int c, TKolokacja& entry) const;
  // The relation's own test of candidate j for head i, first the entry's
  // first element.
  bool EntryCandidateFits(int i, int j, std::string_view first, int r) const;
  // The entry's pattern from head i by relation r: on a match the
  // conjunction marker is applied, word i takes the entry's equivalents and
  // the result is true.
  bool MatchValencyPattern(int i, const TKolokacja& entry, int r);

  // english_passes_noun_verb_renderings.cpp: renderings of nouns, modifiers and verb idioms.
  void ApplyNounRenderings();  // position 71
  void ApplyModifierRenderings();  // position 72
  void ApplyVerbIdioms();  // position 73
  // Its idioms of "care" and of "be" at predicate verb i (d the head of
  // its subject group, -1 without one).
  void ApplyCareIdiom(int i);
  void ApplyBeIdiom(int i, int d);

  // english_passes_preposition_adverb_renderings.cpp: renderings of prepositions, adverbs and reporting passives.
  void ApplyPrepositionRenderings();  // position 74
  void ApplyAdverbRenderings();  // position 75
  void RenderBelievedAsParenthesis();  // position 76
  void ApplyReportingPassives();  // position 77
  // The rules of position 74 for preposition i: "for" with a time
  // expression, the other prepositions by their construction (mainVerb the
  // main verb of its clause, -1), "side" after a possessive, and the second
  // collocation dictionary; the first three tell whether they settled the
  // rendering.
  bool RenderPrepositionFor(int i, int mainVerb);
  bool RenderPrepositionByConstruction(int i, int mainVerb);
  bool RenderSidePreposition(int i);
  void RenderPrepositionByCollocation(int i);
  // Polish: the form of "be" before adverb i ("on", "over") takes it into
  // one verb, looked up as "be on" or "be over"; whether it did. Never in
  // an utterance with a relative word.
  bool JoinBeWithAdverb(int i, int mainVerb, bool relativeWord);
  // The reporting passive with passive main verb c in the clause from clauseStart.
  void ApplyReportingPassive(int c, int clauseStart);
  // The first word from s on that is written; WordCount when none.
  int FirstWrittenFrom(int s) const;
  // The main verb of each word's clause (ClauseMainVerb), for the whole
  // utterance in one walk; -1 where the clause has no verb-like word.
  std::vector<int> ClauseMainVerbs() const;

  // english_passes_idiom_list.cpp: the idiom list and noun + infinitive renderings.
  void ApplyIdiomList();  // position 78
  void ApplyNounInfinitiveRenderings();  // position 80
  // The branches of "as" and of the words not written with an initial
  // capital inside the sentence.
  void ApplyAsIdiom(int i);
  void ApplyLowerCaseIdiom(int i);
  // Word i has the initial-capital or the all-capitals mark.
  bool HasCapitalMark(int i) const;
  // The word after a comma that follows word i (the comma a word of its own
  // or in the spacing); -1 when no comma follows.
  int WordAfterComma(int i) const;
  // A comma stands right before word i (a word of its own or in the spacing).
  bool CommaBefore(int i) const;
  // Polish: the to-infinitive b without a target verb form becomes a verbal
  // noun in the genitive, with "do " before it on request; whether it did.
  bool RenderVerbalNounAt(int b, bool withDo);

  // english_passes_governed_cases.cpp: governed cases.
  void AssignGovernedCases();  // position 81
  void AssignPrepositionalObjectCases();  // position 82 (no effect)
  // Word i's noun group (or word i outside one) takes case c; a preposition
  // p goes before the group (group flag 38) or the word.
  void SetGovernedCase(int i, int c, std::string_view p);
  // The government of governor a for preposition b's text gives complement
  // c its case; b is written as the target preposition, or hidden when the
  // government has none. Whether a government was found.
  bool AssignCaseThroughPreposition(int a, int b, int c);
  // The direct government of governor a gives complement b its case.
  bool AssignCaseFromGovernor(int a, int b);
  // Verb v gives the group of word a its case: a subject by the "S" item,
  // the dative of a person after "tell", "show", "promise", the objects of
  // "call", a direct or two-object government, the genitive after a
  // gerund. True when an object case was set.
  bool AssignCaseFromVerb(int v, int a);
  // Word i's group has neither a case nor a target case above 0.
  bool GroupCaseUnset(int i) const;
  // The word after word i's group; i+1 for a word in none.
  int AfterGroup(int i) const;
  // For every word, the first word of its clause in a subject group
  // (FindSubjectInClause), all in one walk; -1 where there is none.
  std::vector<int> ClauseSubjects() const;
  // The government of word governor's first usable sense for the source
  // preposition, which becomes the target preposition.
  bool GovernmentOf(int governor, std::string& preposition, int& caseNumber);

  // english_passes_objects_group_cases.cpp: objects, predicative complements and group cases.
  void MarkDoubleObjects();  // positions 39, 55, 84
  void MarkPredicativeComplements();  // position 83
  void AssignGroupCases();  // position 86
  // The predicate noun of word i's group takes the instrumental (Polish
  // target) rather than the nominative; the clause verb may get feature 222.
  bool PredicateNounIsInstrumental(int i);
  // The object of a negated verb: the genitive for Polish, else the accusative.
  void NegatedObjectCase(TWypGrupaEn& group);

  // english_passes_infinitives_tenses.cpp: infinitives, subject pronouns and clause tenses.
  void ClassifyInfinitives();  // position 40
  void DropSubjectPronouns();  // position 88
  void ApplySayThatTense();  // position 89
  void ApplyTillUntilTense();  // position 90
  void ApplyIfWhenTense();  // position 91
  void MoveNegationFromThink();  // position 92

  // english_passes_final_idioms_genitives.cpp: final idioms, genitive attributes and the German genitive.
  void ApplyFinalIdiomList();  // position 93
  // Its main walk of small idioms and word-order moves, the there-be rule of
  // "there" at i, and the walks of word attributes after them.
  void ApplyFinalIdiomWalk();
  void ApplyThereBe(int i);
  void ApplyFinalWordAttributes();
  void PlaceGenitiveAttributes();  // position 94
  void PlaceSaxonGenitiveForGerman();  // position 95
  // Word k starts a first name + surname or a title + name pair.
  bool StartsNamePair(int k) const;
  // Word k is a noun or a gerund.
  bool IsNounOrGerund(int k) const;

  // english_passes_final_target_rules.cpp: final passes: hyphen compounds, aspect, target rules and forms of address.
  void SettleHyphenCompounds();  // position 96
  void ChooseTargetAspect();  // position 97
  void ApplyFinalWordRules();  // position 98
  void ApplyPronounRenderings();  // position 99
  void TraceUnresolvedConstructions();  // position 100
  // The target-language steps of position 98, each only for its target.
  void ApplyPolishFinalRules();
  void ApplyGermanFinalRules();
  void ApplyHungarianFinalRules();
  // The target gender of the antecedent of each "they" that heads its group
  // or stands in none (-1 where none is found), one walk for all of them.
  std::vector<int> TheyAntecedentGenders();

 private:
  // A test of one word (a rule predicate).
  using WordTest = bool (TWypowiedzenieEn::*)(int) const;
  // The nearest word of word i's clause that passes, at or before i first,
  // then after it; -1 when none (or for an invalid i).
  int NearestInClause(int i, WordTest test) const;
  // The first word of word i's clause that passes; -1.
  int FirstInClause(int i, WordTest test) const;
  // Word i or a word before it in its clause passes.
  bool AtOrBeforeInClause(int i, WordTest test) const;
  // ClassifyModifierGroupAt with the modifier-only tests of word a's group
  // and of the group before the coordinator in front of it already made.
  void ClassifyModifierGroupAt(int a, bool listEnd, bool listEndBeforeCoordinator);
  // The joins of "be" with the word r after it ("is going to", "is about",
  // "is to"): the operator takes the joined text and reading, the joined
  // words leave; the index after the operator.
  int JoinBePhrase(int i, int r, std::string_view joined, std::string_view lookUp, int deleted);

  // The clause starts, conjugated verbs and subject words at each word, made
  // once per pass (english_clause_index.h).
  class ClauseIndex;

  // Tells the observer of a step.
  void StepStarting(int position, std::string_view name);
  // The owner's thread has been asked to stop.
  bool Cancelled() const;

  // What a pass that tests many words for contact relative clauses keeps
  // between the tests: a counted verb seen, the words known to hold none
  // (0 up to ClearUpTo), the last "when" or "if" visited, and the words it
  // inserted.
  struct ComplementPassState {
    int KnownVerb = -1;
    int ClearUpTo = -1;
    int LastWhenIf = -1;
    std::unordered_set<const TCustomWypSlowo*> Inserted;
  };
  ComplementPassState* complementPass_ = nullptr;
  // Makes the state of one pass current for as long as the pass runs.
  class ComplementPassScope {
   public:
    explicit ComplementPassScope(TWypowiedzenieEn& u) : u_(u) { u_.complementPass_ = &State; }
    ~ComplementPassScope() { u_.complementPass_ = nullptr; }
    ComplementPassScope(const ComplementPassScope&) = delete;
    ComplementPassScope& operator=(const ComplementPassScope&) = delete;
    ComplementPassState State;

   private:
    TWypowiedzenieEn& u_;
  };

  std::unique_ptr<TWypSlowaEn> words_;
};

}  // namespace vrk
