// One utterance (a sentence or sentence-like stretch) of an utterance list:
// what the segmenter learned about it, its words (the engine's word list),
// the three phases every translation runs on it (Analyse, Generate,
// Complete), the target-side preparation both engines run before their
// final choice of meanings, and the fixed vocabulary of queries by word
// position that the rule passes ask (utterance_queries.cpp). The annotation
// and the whole-utterance sentence memory are in utterance_annotation.cpp.
//
// Query conventions: word positions are 0-based; a predicate gives false and
// a navigator -1 (or where its walk left the utterance) for an invalid
// position unless its comment says "no range test". Backward flags walk to
// lower positions. Lists are angle-bracket lists ("<is><was>"); the two
// flags are ignore case and strip trailing digits.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/foundations/char_set.h"
#include "engine/foundations/grammatical_categories.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

class TCustomWypGrupa;
class TCustomWypSlowa;
class TCustomWypSlowo;
class TPodZestawSlownikow;
class TWypowiedzenia;
struct TKolokacja;

// Group-kind sets (bit k for kind k, kinds 0..63).
using GroupKindSet = std::uint64_t;
constexpr GroupKindSet KindBit(int kind) { return InRange(kind, 0, 63) ? GroupKindSet{1} << kind : 0; }
constexpr GroupKindSet Kinds(std::initializer_list<int> kinds) {
  GroupKindSet set = 0;
  for (int k : kinds) set |= KindBit(k);
  return set;
}
// Group-class sets (bit c for group class c).
using GroupClassSet = std::uint8_t;
constexpr GroupClassSet GroupClassBit(int groupClass) {
  return InRange(groupClass, 0, 7) ? static_cast<GroupClassSet>(1U << groupClass) : GroupClassSet{0};
}

// The base of the engines' utterance classes.
class TCustomWypowiedzenie {
 public:
  // A step of the generation's target post-processing.
  using PostStep = void (TCustomWypowiedzenie::*)();

  // Copies the owner, its dictionaries and both languages.
  explicit TCustomWypowiedzenie(TWypowiedzenia* owner);
  virtual ~TCustomWypowiedzenie();
  TCustomWypowiedzenie(const TCustomWypowiedzenie&) = delete;
  TCustomWypowiedzenie& operator=(const TCustomWypowiedzenie&) = delete;

  // --- Virtual operations, in slot order ---

  // 0. The engine's word list.
  virtual TCustomWypSlowa* GetWords() const = 0;
  // 1. The previous utterance of the owner; null without one.
  virtual TCustomWypowiedzenie* GetPrevious() const;
  // 2. Makes word i the head (feature 183) of its group; the base ignores reset.
  virtual void MarkGroupHead(int i, bool reset);
  // 3, 4. The engine's verb tests.
  virtual bool IsVerbalForm(int i, bool narrow) const = 0;
  virtual bool IsFiniteVerb(int i) const = 0;
  // 5. The word's or its group's negation count is positive (no range test).
  virtual bool IsNegated(int i) const;
  // 6. The word's voice code is positive (no range test).
  virtual bool IsPassive(int i) const;
  // 7. An object group (noun group of kind 11 or 12) on either side in the clause.
  virtual bool IsTransitive(int i) const;
  // 8. The negation of the base IsTransitive.
  virtual bool IsIntransitive(int i) const;
  // 9. Feature 55.
  virtual bool IsReflexive(int i) const;
  // 10. An adjective, or a code of the source's gender classes 1 or 2.
  virtual bool IsVerbOrAdjective(int i) const;
  // 11. Walks over adverbs and negation particles.
  virtual int SkipAdverbs(int i, bool backward) const;
  // 12. False in the base.
  virtual bool IsOrdinal(int i) const;
  // 13. The notes of a collocation entry hold for word i (entry_conditions.cpp).
  virtual bool TestEntryConditions(int i, const TKolokacja& entry) const;
  // 14. The relation (0..24) by which the entry's first pattern element is
  // looked for from word i of class headClass; -1 for none. A noun entry of
  // a preposition and "X" loses its "X" here.
  virtual int RelationForElement(int i, int headClass, TKolokacja& entry) const;
  // 15. The relation's own test of candidate j for head i (valency_patterns.cpp).
  virtual bool CandidateFits(int i, int j, std::string_view element, int relation) const;
  // 16. Matches the entry's whole pattern from head i by the relation; on
  // success word i gets the entry's equivalents (and stays its group's head).
  virtual bool FindPatternElement(int i, const TKolokacja& entry, int relation);
  // 17. Word j fits one pattern element.
  virtual bool MatchesPatternSlot(int j, std::string_view element) const;
  // 18. The words a relation gives for word i: first..last, empty when
  // first > last or both are -1.
  virtual void RelatedSpan(int i, int relation, int& first, int& last) const;
  // 19. The final text holds "?".
  virtual bool IsQuestion(int i) const;
  // 20. In a verb group.
  virtual bool IsVerbLike(int i) const;
  // 21 to 24. The engine's clause queries.
  virtual int FindInfinitiveVerb(int i) const = 0;
  virtual bool IsPredicative(int i) const = 0;
  virtual bool IsListEnd(int i) const = 0;
  virtual int FindGroupStart(int i, bool flag) const = 0;
  // 25. The analysis: the engines run their passes, then the base analyses
  // the nested utterances.
  virtual void Analyse(int mode);
  // 26. The common generation: output texts, spacing repair, the target's
  // post-steps, final punctuation, then the nested utterances.
  virtual void Generate();
  // 27. The completion: the engines' own work, then the nested utterances.
  virtual void Complete();

  // --- Phases and target preparation (utterance_base.cpp) ---

  bool HasPrevious() const { return GetPrevious() != nullptr; }
  // Some word (nested utterances included) is translated and has several alternatives.
  bool HasAmbiguousWords() const;
  // Target-side preparation before the final choice of meanings.
  void PrepareTargetForms();
  // Polish target: numbers of thousands marked for their rendering.
  void MarkThousandNumbers();
  // Polish target: noun groups counted with collective numerals.
  void MarkCollectiveNouns();
  // German target: the article and adjective declension of every noun group.
  void GermanDeclensionTypes();
  // "of" before "this"/"these"... after "many" in one group.
  void InsertOfAfterMany();
  // The post-steps of a target language, in order (none for others).
  static std::span<const PostStep> TargetPostSteps(int targetLanguage);

  // --- Target post-steps (target_post_steps.cpp) ---

  void PolishPrepositionVowels();
  void EnglishQuestionInversion();
  void EnglishAuxiliaryBeforeAdverb();
  void EnglishHyphenJoin();
  void EnglishDoubledTo();
  void FrenchContractions();
  void FrenchElision();
  void FrenchAdjectiveLiaison();
  void GermanInfinitives();
  void GermanVerbBracket();
  void GermanCompounds();
  void GermanContractions();
  void ItalianArticles();
  void ItalianClitics();
  void SpanishContractions();
  void SpanishClitics();
  void RussianPrepositionVowels();
  void HungarianArticle();
  void FinalPunctuation();
  void ConvertUnits();
  // German target: the finite verb in second position.
  void PlaceVerbSecond();

  // --- Annotation and whole-utterance sentence memory (utterance_annotation.cpp) ---

  // Looks the utterance up in the sentence memory with numbers and proper
  // names as placeholders; a hit replaces the words by the stored translation.
  void LookUpSentenceMemory();
  // Appends the grammatical annotation: clauses, groups, words and features.
  void BuildAnnotation();
  // Rule trace "[SYNK:...]" on every word with several candidate codes.
  void TraceAmbiguousCodes();

  // --- Word access ---

  int WordCount() const;
  // Word i; the list's spare word out of range.
  TCustomWypSlowo* Word(int i) const;
  // The group of word i (the no-group object when it has none).
  TCustomWypGrupa* GroupOf(int i) const;
  // Group g of the list; the no-group object out of range.
  TCustomWypGrupa* Group(int g) const;
  // The index of word i's group; -1 when it is in none.
  int GroupIndexOf(int i) const;

  // --- Queries: positions and groups (utterance_queries.cpp) ---

  bool IsValidWord(int i) const;
  bool IsFirstWord(int i) const { return i == 0; }            // no range test
  bool IsLastWord(int i) const { return i + 1 >= WordCount(); }  // no range test
  bool IsInGroup(int i) const;
  // Both valid, i in a group and j in the same one.
  bool InSameGroup(int i, int j) const;
  bool IsValidGroup(int g) const;

  // --- Queries: codes and classes ---

  bool WordCodeIn(int i, const CharSet& codes) const;
  bool WordCodeIs(int i, int code) const;
  bool SavedCodeIn(int i, const CharSet& codes) const;
  bool SavedCodeIs(int i, int code) const;
  bool SecondSavedCodeIs(int i, int code) const;
  bool WordClassIn(int i, WordClassSet mask) const;
  bool WordClassIs(int i, int wordClass) const;
  // The code may stand for a class of the mask in the source language.
  bool CodeCanBeClassIn(int i, WordClassSet mask) const;
  bool CodeCanBeClass(int i, int wordClass) const;
  // The code is in the set and the working text is not in the list.
  bool CodeInExceptWords(int i, const CharSet& codes, std::string_view list, bool ignoreCase,
                         bool stripDigits) const;

  // --- Queries: texts ---

  // The working text is in the list (Russian: accents folded).
  bool WordIsOneOf(int i, std::string_view list, bool ignoreCase, bool stripDigits) const;
  bool WordIs(int i, std::string_view word, bool ignoreCase, bool stripDigits) const;
  // Some blank-separated part of the working text is in the list.
  bool WordPartIsOneOf(int i, std::string_view list, bool ignoreCase, bool stripDigits) const;
  // The working text, trimmed and cut before its first blank, is in the list.
  bool WordUnspacedIsOneOf(int i, std::string_view list, bool ignoreCase, bool stripDigits) const;
  // The texts of words i..i+n-1 joined by blanks are in the list (no range test).
  bool PhraseIsOneOf(int i, int n, std::string_view list) const;
  // Word i+k's text is texts[k] for every k (no range test).
  bool WordsAre(int i, std::initializer_list<std::string_view> texts) const;
  // The base form is in the list (exact; Russian folded).
  bool LemmaIsOneOf(int i, std::string_view list) const;
  bool LemmaIs(int i, std::string_view word) const;
  // The punctuation split off in front of the word is in the list.
  bool LeadingPunctuationIsOneOf(int i, std::string_view list) const;
  // The base form (working text, any text) is a value of the category in the
  // first category dictionary.
  bool LemmaInCategory(int i, std::string_view category) const;
  bool WordInCategory(int i, std::string_view category) const;
  bool TextInCategory(std::string_view text, std::string_view category) const;
  // No meanings, and written with an initial capital or capitalised words.
  bool IsUnknownCapitalised(int i) const;

  // --- Queries: features and token parts ---

  bool WordHasFeature(int i, int n) const;
  bool WordHasAllFeatures(int i, const FeatureSet& set) const;
  bool WordHasAnyFeature(int i, const FeatureSet& set) const;
  bool IsTokenPart(int i) const;
  bool IsTokenFirstPart(int i) const;
  bool IsTokenLastPart(int i) const;
  // The last word split from the same token as word i (i itself otherwise).
  int LastPartOfToken(int i) const;
  // Leftwards to the first word with feature 49 or a feature of the set:
  // its position when it has every feature of the set, else -1.
  int FindFeatureBack(int i, const FeatureSet& set) const;

  // --- Queries: verb attributes ---

  // The decimal digits of the word's pn code and of n share a digit.
  bool PersonNumberMatches(int i, int n) const;
  bool PersonNumberIn(int i, const CharSet& set) const;
  bool TenseIs(int i, int tense) const;
  bool TenseEquals(int i, int tense) const;
  bool TenseIn(int i, const CharSet& set) const;
  bool PersonNumberAndTenseIn(int i, const CharSet& personNumbers, const CharSet& tenses) const;
  bool AspectIn(int i, const CharSet& set) const;
  bool VoiceIs(int i, int voice) const;

  // --- Queries: the groups of words ---

  bool InVerbGroup(int i) const;
  bool InNounGroup(int i) const;
  // In a noun group that is not prepositional.
  bool InBareNounGroup(int i) const;
  bool InBareNounGroupNotKind50(int i) const;
  bool InPrepositionalGroup(int i) const;
  // A preposition followed by a word of a prepositional group.
  bool IsPrepositionWithGroup(int i) const;
  // The group's first word (the word before it with `before`); i itself
  // when not in a group.
  int GroupStart(int i, bool before) const;
  // The group's last word (the word after it with `after`); i itself when
  // not in a group.
  int GroupEnd(int i, bool after) const;
  bool IsGroupStart(int i) const;
  bool IsGroupEnd(int i) const;
  bool IsOneWordGroup(int i) const;
  bool IsNounGroupStart(int i) const;
  bool IsNounGroupEnd(int i) const;
  bool IsOneWordNounGroup(int i) const;
  bool IsVerbGroupStart(int i) const;
  bool IsVerbGroupEnd(int i) const;
  bool GroupKindIs(int i, int kind) const;
  bool GroupKindIn(int i, GroupKindSet kinds) const;
  bool GroupSubkindIs(int i, int subKind) const;
  bool GroupHasFlag(int i, int n) const;
  bool GroupHasAnyFlag(int i, const GroupFlagSet& flags) const;
  bool GroupIndexHasAnyFlag(int g, const GroupFlagSet& flags) const;
  // In a noun group whose case-code text shares a letter with the codes
  // (only its first letter with firstOnly).
  bool GroupCaseIn(int i, std::string_view codes, bool firstOnly) const;
  // GroupCaseIn, and the group's gender in the set, or with byMeaning a
  // meaning whose gender/case record keeps a gender slot with those cases
  // (the records visited are narrowed).
  bool GroupCaseAndGenderIn(int i, std::string_view codes, const CharSet& genders, bool byMeaning) const;
  bool GroupCaseWithoutGender(int i, std::string_view codes) const;
  bool GroupCaseNumberIn(int i, const CharSet& set) const;
  // The vc value of the word's group (of the no-group object when ungrouped).
  bool GroupVcIn(int i, const CharSet& set) const;
  // The head of word i's noun group: its first word with feature 183, else
  // its last word; i itself otherwise.
  int NounGroupHead(int i) const;
  // For a group with flag 16: the first word of the next group with flag 17
  // unless a group with flag 16 comes first; i otherwise.
  int LinkedGroupWord(int i) const;

  // --- Queries: clauses (a clause starts at word 0 and at feature 49) ---

  // A clause start, or with a mask every word from the clause start to i-1
  // is of a class of the mask.
  bool IsClauseStart(int i, WordClassSet mask) const;
  bool IsClauseEnd(int i) const;
  // The clause of word i; -1, -1 for an invalid i.
  void ClauseBounds(int i, int& first, int& last) const;
  int ClauseStart(int i) const;
  int ClauseEnd(int i) const;
  // ClauseBounds, cut before the next subject group and/or at the next
  // verb-like word after i.
  void ClauseSpan(int i, int& first, int& last, bool cutAtSubject, bool cutAtVerb) const;
  int FindWordInRange(int from, int to, std::string_view list, bool ignoreCase, bool stripDigits) const;
  int FindWordInSentence(std::string_view list, bool ignoreCase, bool stripDigits) const;
  int FindWordInClause(int i, std::string_view list, bool ignoreCase, bool stripDigits) const;
  // The first word of i's clause whose noun group's case shares a letter with the codes.
  int FindCaseInClause(int i, std::string_view codes) const;

  // --- Queries: walks (they stop at -1 or WordCount at the latest) ---

  int SkipClasses(int i, WordClassSet mask, bool backward) const;
  int SkipCodes(int i, const CharSet& codes, bool backward) const;
  int SkipWords(int i, std::string_view list, bool backward) const;
  int FindClass(int i, WordClassSet mask, bool backward) const;
  // With stopAtClause a forward walk stops before a clause start and a
  // backward walk returns the clause start it reaches, untested.
  int FindCode(int i, const CharSet& codes, bool backward, bool stopAtClause) const;
  int FindWord(int i, std::string_view list, bool backward, bool ignoreCase, bool stripDigits) const;
  int FindLemma(int i, std::string_view list, bool backward) const;

  // --- Queries: group search ---

  // The first word of the first group from i (beyond i's own group with
  // skipOwnGroup) whose class and kind are in the sets (an empty set takes
  // any), when it lies in the range (i's clause or the utterance); else -1.
  int FindGroup(int i, GroupClassSet classes, GroupKindSet kinds, bool backward, bool inClause,
                bool skipOwnGroup) const;
  // FindGroup in the clause, one way (backwards unless forwardFirst) and then the other.
  int FindGroupEitherSide(int i, GroupClassSet classes, GroupKindSet kinds, bool forwardFirst,
                          bool skipOwnGroup) const;

  // --- Queries: the texts around words ---

  // s is in the text before word i or after word i-1.
  bool TextBeforeContains(int i, std::string_view s) const;
  // s is in the text after word i or before word i+1.
  bool TextAfterContains(int i, std::string_view s) const;
  // s is in the text after the last word or in the list's trailing text.
  bool FinalTextContains(std::string_view s) const;
  bool FinalTextHasAny(const CharSet& chars) const;

  // --- Editing helpers ---

  // Polish target: feature 155 or 156 by the gender of the first equivalent.
  void MarkTargetGender(int i);
  // Looks word i up again under a text and adopts what it finds (see
  // utterance_queries.cpp); whether the look-up found anything.
  bool RelookUpWord(int i, std::string_view lookUpText, int code, std::string_view newText);
  // Whether the utterance reads as a heading (capitalised words throughout).
  void DetectHeading();

  // --- Fields ---

  TWypowiedzenia* Owner;               // may be null
  TPodZestawSlownikow* Dictionaries;   // not owned
  std::uint8_t SourceLanguage;
  std::uint8_t TargetLanguage;
  std::int32_t SourceStart = 0;        // document offsets: start, just behind the end
  std::int32_t SourceEnd = 0;
  std::uint8_t FollowsQuoteIntro = 0;
  std::uint8_t EndsWithQuoteIntro = 0;
  std::uint8_t StartsWithDoubleDash = 0;
  std::string Annotation;
  std::uint8_t IsHeading = 0;
  std::uint8_t FromSentenceMemory = 0;
  std::string SourceText;
  std::string MemorySource;
  std::string MemoryTranslation;

 private:
  // Runs a phase on the nested utterances of every word.
  template <class Phase>
  void ForEachNested(Phase phase) const;
  // Word i's group when it is a real group, else null.
  TCustomWypGrupa* RealGroupOf(int i) const;
};

}  // namespace vrk
