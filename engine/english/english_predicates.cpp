// The rule predicates of the English utterance: its overrides of the
// utterance's predicate slots and the tests and walkers the passes share.
//
// Every test is false for an index outside the word list (the list's spare
// word and the no-group object answer negatively), so the walkers may step
// one word off either end; each walk moves by at least one word or one group
// per step and stops at -1 or WordCount at the latest.
#include <initializer_list>
#include <string>

#include "engine/english/english_rule_tables.h"
#include "engine/english/english_utterance.h"
#include "engine/english/english_word_lists.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

// The main-verb marks 36..41 of a compound verb form pair with the
// auxiliary marks 42..47.
constexpr int kFirstMainVerbMark = feature::PERF;  // 36
// Both runs use the same offset: 42 on the auxiliary goes with 36 on the main verb, and 47 goes
// with 41.
constexpr int kFirstAuxiliaryMark = 42;
constexpr int kCompoundMarkCount = 6;
constexpr int kPerfectAuxiliaryMark = 42;
constexpr int kContinuousAuxiliaryMark = 43;
// A clause that shares the subject of the clause before it, or of the one before that.
constexpr int kSharesPreviousSubject = 129;
constexpr int kSharesSubjectTwoBack = 130;

bool CodeIn(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (code == c) return true;
  return false;
}

// The tense codes of infinitives and verbal nouns.
bool IsInfinitiveTense(int tense) { return CodeIn(tense, {9, 11, 98, 99}); }

constexpr WordClassSet kAdverbs = ClassBit(word_class::Adverb);

}  // namespace

// --- Slot overrides ---

bool TWypowiedzenieEn::IsVerbalForm(int i, bool) const { return IsVerbLike(i); }

// Holds for a marked infinitive that has no target verb form yet. MakeConjunctionClause ends this
// state by giving the verb TenseCode 2, which is no infinitive tense, so the verb can then count
// as a predicate candidate.
bool TWypowiedzenieEn::IsFiniteVerb(int i) const {
  if (!IsValidWord(i)) return false;
  const TWypSlowoEn& word = *Word(i);
  return word.InfinitiveMark == 1 && IsInfinitiveTense(word.TenseCode) && word.TargetVerbForm < 1;
}

bool TWypowiedzenieEn::IsOrdinal(int i) const {
  if (!IsValidWord(i)) return false;
  const TWypSlowoEn& word = *Word(i);
  if (word.IsNumeral() &&
      (word.HasFeature(feature::OrdinalNumber) || word.Meanings.FirstSenseCodeOfClass(word.WordClass) == "455"))
    return true;
  return WordIsOneOf(i, "<first><the first><the First><second><last>", false, false) &&
         WordClassIs(i, word_class::Adjective);
}

// Needs a question mark, and a subject right after the clause's first auxiliary: "Have you read
// it?" qualifies, while "You have read it?" does not, because no subject follows "have".
bool TWypowiedzenieEn::IsQuestion(int i) const {
  const int auxiliary = ClauseAuxiliary(i);
  if (auxiliary < 0 || !FinalTextContains("?")) return false;
  const int mainVerb = ClauseMainVerb(i, false);
  return mainVerb >= 0 && auxiliary < mainVerb && InSubjectGroup(auxiliary + 1);
}

bool TWypowiedzenieEn::IsVerbLike(int i) const {
  if (!IsValidWord(i)) return false;
  const TWypSlowoEn& word = *Word(i);
  // An operator with code 0 has no verb code to test, so it counts by its mark, unless it is an
  // infinitive.
  if (word.OperatorMark && word.GrammarCode == 0 && word.InfinitiveMark == 0) return true;
  const bool verbCode = CodeIn(word.GrammarCode, {31, 32, 35, 52}) || (word.GrammarCode == 51 && word.EdRole == 2);
  // Tenses 1 to 6 count in any case, tense 7 only without an infinitive mark. A form with code 51
  // also needs EdRole 2, since the same code may be an adjective in a noun group.
  return verbCode && (InRange(word.TenseCode, 1, 6) || (word.TenseCode == 7 && word.InfinitiveMark == 0));
}

// Expects i on the "to" itself and returns -1 for any other word. In "to really understand" it
// passes the adverb and returns i + 2.
int TWypowiedzenieEn::FindInfinitiveVerb(int i) const {
  if (!WordIsOneOf(i, kToWords, false, false)) return -1;
  int j = SkipInsertedAdverbs(i + 1, false);
  // Through the auxiliaries of a compound infinitive ("to have been told").
  while ((WordHasFeature(j, kPerfectAuxiliaryMark) || WordHasFeature(j, kContinuousAuxiliaryMark)) &&
         Word(j)->InfinitiveMark == 1) {
    // The result must lie to the right of j; -1, when there is no main verb, ends the loop as
    // well, so it cannot run forever.
    const int mainVerb = CompoundMainVerbOf(j, false);
    if (mainVerb <= j) break;
    j = mainVerb;
  }
  return IsValidWord(j) && IsInfinitiveTense(Word(j)->TenseCode) ? j : -1;
}

// Unlike IsPredicateVerb, this leaves out operators whose code is 0.
bool TWypowiedzenieEn::IsPredicative(int i) const { return !WordCodeIs(i, 0) && IsPredicateVerb(i); }

// True when the whole noun group is adjectives, with no noun at its end. In "a very old, tired" b
// skips "a" and "very", passes "old" and the comma, and reaches the last word "tired"; in "a very
// old man" it reaches "man", which is no adjective.
bool TWypowiedzenieEn::IsListEnd(int i) const {
  if (!InNounGroup(i)) return false;
  const int last = GroupEnd(i, false);
  int b = GroupStart(i, false);
  while (b < last && (WordClassIs(b, word_class::Adverb) || WordClassIs(b, word_class::Determiner))) ++b;
  while (b < last) {
    if (IsAdjectival(b) || (WordIs(b, ",", false, false) && IsAdjectival(b + 1)))
      b += 1;
    else if (WordsAre(b, {",", "and"}) && IsAdjectival(b + 2) && InSameGroup(b, b + 2))
      b += 2;
    else if (WordsAre(b, {",", "and"}) && WordClassIs(b + 2, word_class::Adverb) && IsAdjectival(b + 3) &&
             InSameGroup(b, b + 3))
      b += 3;
    else if (WordIs(b, "-", false, false) && WordHasFeature(b + 1, feature::LastSplitPart) && IsAdjectival(b + 1))
      b += 1;
    else
      break;
  }
  return b == last && (IsAdjectival(b) || WordCodeIs(b, 106) || WordCodeIs(b, 107) || WordIs(b, "such", false, false));
}

// Returns the nearest word at or left of i that lies in a subject group, which is usually the last
// word of that group and not its first. With follow, clauses that share an earlier subject are
// traced back to it; -1 means that none was found.
int TWypowiedzenieEn::FindGroupStart(int i, bool follow) const {
  // Clause by clause to the left, as long as the clause shares the subject
  // of one before it; each step lands left of the clause it leaves.
  while (IsValidWord(i)) {
    const int start = ClauseStart(i);
    for (int k = i; k >= start; --k)
      if (InSubjectGroup(k)) return k;
    if (!follow || start <= 0) return -1;
    // With clauses starting at 0, 4 and 9 and this mark on 9, previousStart is 4 and the search
    // goes on at word 3, the end of the first clause. The clause in between is left out.
    if (WordHasFeature(start, kSharesSubjectTwoBack)) {
      const int previousStart = ClauseStart(start - 1);
      if (previousStart <= 0) return -1;
      i = previousStart - 1;
    } else if (WordHasFeature(start, kSharesPreviousSubject)) {
      i = start - 1;
    } else {
      return -1;
    }
  }
  return -1;
}

// --- Word and group tests ---

bool TWypowiedzenieEn::EdRoleIs(int i, int r) const { return IsValidWord(i) && Word(i)->EdRole == r; }

bool TWypowiedzenieEn::IngRoleIs(int i, int r) const { return IsValidWord(i) && Word(i)->IngRole == r; }

bool TWypowiedzenieEn::IsCoordinator(int i) const { return WordIsOneOf(i, kCoordinators, false, false); }

// The "to" must stand directly before the verb; FindInfinitiveVerb is the test that also allows
// adverbs in between.
bool TWypowiedzenieEn::IsToInfinitive(int i) const {
  return WordCodeIs(i, 31) && WordIsOneOf(i - 1, kToWords, false, false);
}

bool TWypowiedzenieEn::IsComparative(int i) const {
  return IsValidWord(i) && (Word(i)->Degree == 1 || LemmaInCategory(i, "comparative$"));
}

bool TWypowiedzenieEn::IsSuperlative(int i) const {
  return IsValidWord(i) && (Word(i)->Degree == 2 || LemmaInCategory(i, "superlative$") ||
                            (WordCodeIs(i, 21) && WordIs(i - 1, "the most", false, false)));
}

bool TWypowiedzenieEn::IsAdjectival(int i) const {
  if (!IsValidWord(i)) return false;
  const TWypSlowoEn& word = *Word(i);
  const int code = word.GrammarCode;
  if (code == 21 || code == 28 || code == 29 || code == 53) return true;
  if (word.EdRole == 1 || word.IngRole == 1) return true;
  // Codes 41 and 51 are adjectival by position, inside a noun group, unless the word's -ing role
  // says otherwise.
  return InNounGroup(i) && (code == 41 || code == 51) && word.IngRole != 2 && word.IngRole != 3;
}

bool TWypowiedzenieEn::IsCardinal(int i) const {
  if (!IsValidWord(i)) return false;
  const TWypSlowoEn& word = *Word(i);
  return word.IsNumeral() && !word.HasFeature(feature::OrdinalNumber) &&
         word.Meanings.FirstSenseCodeOfClass(word.WordClass) != "455";
}

bool TWypowiedzenieEn::IsCode4Noun(int i) const {
  return WordClassIs(i, word_class::Noun) &&
         IsInAngleList(Word(i)->Meanings.FirstSenseCodeOfClass(word_class::Noun), "<04><14><24>", false, false);
}

// With strict, a verb that is also intransitive is refused; without it, such a verb passes both
// this test and IsIntransitiveVerb.
bool TWypowiedzenieEn::IsTransitiveVerb(int i, bool strict) const {
  return WordHasFeature(i, feature::T) && !(strict && WordHasFeature(i, feature::I));
}

bool TWypowiedzenieEn::IsIntransitiveVerb(int i, bool strict) const {
  return WordHasFeature(i, feature::I) && !(strict && WordHasFeature(i, feature::T));
}

bool TWypowiedzenieEn::IsAmbitransitiveVerb(int i) const {
  return WordHasFeature(i, feature::T) && WordHasFeature(i, feature::I);
}

bool TWypowiedzenieEn::IsCompoundAuxiliary(int i) const {
  for (int k = 0; k < kCompoundMarkCount; ++k)
    if (WordHasFeature(i, kFirstAuxiliaryMark + k)) return true;
  return false;
}

bool TWypowiedzenieEn::IsCompoundMainVerb(int i) const {
  for (int k = 0; k < kCompoundMarkCount; ++k)
    if (WordHasFeature(i, kFirstMainVerbMark + k)) return true;
  return false;
}

// The arguments are not interchangeable: i must carry the main-verb mark and j the auxiliary mark
// with the same offset.
bool TWypowiedzenieEn::CompoundPartsMatch(int i, int j) const {
  for (int k = 0; k < kCompoundMarkCount; ++k)
    if (WordHasFeature(i, kFirstMainVerbMark + k) && WordHasFeature(j, kFirstAuxiliaryMark + k)) return true;
  return false;
}

bool TWypowiedzenieEn::IsGerundLike(int i) const {
  if (!IsValidWord(i)) return false;
  const TWypSlowoEn& word = *Word(i);
  return word.IngRole == 2 || word.TenseCode == 98 || word.TenseCode == 99 || word.TargetVerbForm == 9;
}

// The word list is asked first, so a listed word counts whatever its code, tense or a preceding
// "to".
bool TWypowiedzenieEn::IsConjugatedVerb(int i) const {
  if (!IsValidWord(i)) return false;
  if (WordIsOneOf(i, kConjugatedVerbWords, false, false)) return true;
  const TWypSlowoEn& word = *Word(i);
  return word.WordClass == word_class::Verb && !CodeIn(word.GrammarCode, {41, 53}) && word.EdRole != 1 &&
         !CodeIn(word.TenseCode, {9, 11, 12, 99}) && !IsToInfinitive(i);
}

// Wider than IsVerbLike: the tense is not looked at, and the main verb of a compound form counts
// too, so infinitives pass. IsPredicateCandidate filters those out.
bool TWypowiedzenieEn::IsPredicateVerb(int i) const {
  if (!IsValidWord(i)) return false;
  const TWypSlowoEn& word = *Word(i);
  return word.OperatorMark || CodeIn(word.GrammarCode, {31, 32, 35, 52}) || IsCompoundMainVerb(i) ||
         (word.GrammarCode == 51 && word.EdRole == 2);
}

bool TWypowiedzenieEn::IsPredicateCandidate(int i) const {
  return IsPredicateVerb(i) && !IsToInfinitive(i) && !IsFiniteVerb(i);
}

bool TWypowiedzenieEn::IsVerbalWord(int i) const {
  if (!IsValidWord(i) || WordCodeIs(i, 0)) return false;
  const int ing = Word(i)->IngRole;
  return IsPredicateVerb(i) || ing == 2 || ing == 3 || (ing == 1 && GroupKindIs(i, 27));
}

bool TWypowiedzenieEn::AuxiliaryFitsForm(int i, int j) const {
  if (!IsValidWord(i)) return false;
  const int code = Word(i)->GrammarCode;
  // Codes 13, 14, 56 and 57 may be a base form or a past participle, so
  // both kinds of auxiliary fit them.
  if (CodeIn(code, {4, 5, 6, 9, 13, 14, 23, 24, 26, 31, 35, 56, 57}) &&
      WordIsOneOf(j, kModalAuxiliaryWords, false, false))
    return true;
  return CodeIn(code, {11, 12, 13, 14, 51, 53, 56, 57}) && WordIsOneOf(j, kHaveAuxiliaryWords, false, false);
}

// Subject codes 1, 4 and 5 want a verb of code 32, and 15 and 17 want 31; 35, 51 and 52 fit both.
// The word lists admit forms whose code does not show agreement, and any other subject code gives
// false.
bool TWypowiedzenieEn::VerbFitsSubjectCode(int subjectCode, int verbCode, std::string_view verbText) {
  if (CodeIn(subjectCode, {1, 4, 5}))
    return CodeIn(verbCode, {32, 35, 51, 52}) || IsInAngleList(verbText, kSingularSubjectVerbWords, false, false);
  if (CodeIn(subjectCode, {15, 17}))
    return CodeIn(verbCode, {31, 35, 51, 52}) || IsInAngleList(verbText, kPluralSubjectVerbWords, false, false);
  return false;
}

// Accepts "there is" and "there has not been": in the second, next is "has", and the step past
// "not" reaches "been".
bool TWypowiedzenieEn::IsThereBe(int i) const {
  if (!WordIs(i, "there", false, false)) return false;
  constexpr std::string_view kBe = "<be><be going to>";
  const int next = SkipInsertedAdverbs(i + 1, false);
  if (LemmaIsOneOf(next, kBe)) return true;
  return LemmaIs(next, "have") && LemmaIsOneOf(SkipNotAndAdverbs(next + 1, false), kBe);
}

bool TWypowiedzenieEn::IsBeAfterThere(int i) const {
  return LemmaIs(i, "be") &&
         (WordIs(i - 1, "there", false, false) || (LemmaIs(i - 1, "have") && WordIs(i - 2, "there", false, false)));
}

bool TWypowiedzenieEn::IsDroppedReflexive(int i) const {
  return IsOneWordNounGroup(i) && WordIsOneOf(i, kReflexivePronouns, false, false) && Word(i)->OutputFlag == 0;
}

// class15 also admits a head whose class is still open but could be a noun; nounsOnly refuses
// pronouns.
bool TWypowiedzenieEn::HeadIsNoun(int i, bool class15, bool nounsOnly) const {
  if (!InNounGroup(i)) return false;
  const int head = NounGroupHead(i);
  if (WordClassIs(head, word_class::Noun) || (!nounsOnly && WordClassIs(head, word_class::Pronoun))) return true;
  return class15 && WordClassIs(head, word_class::FromMeaning) && CodeCanBeClass(head, word_class::Noun);
}

bool TWypowiedzenieEn::HeadIsMasculinePersonal(int i) const {
  return InNounGroup(i) && WordHasFeature(NounGroupHead(i), feature::Person);
}

bool TWypowiedzenieEn::InSubjectGroup(int i) const { return IsInGroup(i) && GroupOf(i)->IsSubjectGroup(); }

bool TWypowiedzenieEn::IsTimePrepositionGroup(int i) const {
  return InPrepositionalGroup(i) && WordIs(GroupStart(i, true), "praeptime1", false, false);
}

bool TWypowiedzenieEn::IsObjectFormGroup(int i) const {
  if (!IsInGroup(i)) return false;
  const int first = GroupStart(i, false);
  return WordIsOneOf(first, kObjectFormWords, false, false) ||
         (WordIsOneOf(first, "<all2><both2>", false, false) && IsNounGroupEnd(first)) ||
         (IsOneWordNounGroup(first) && WordIsOneOf(first, kReflexivePronouns, false, false)) || GroupHasFlag(i, 1) ||
         GroupHasFlag(i, 2) || WordIs(GroupEnd(i, true), "ago", false, false);
}

// True when i lies in a chain of at least n noun groups: for "cats, dogs and birds" with n = 3,
// the walk goes back from "birds" to "cats" and counts three. Going back, one coordinator may
// stand between groups; counting forward, a run of them is passed.
bool TWypowiedzenieEn::IsNounGroupList(int i, int n) const {
  const auto listed = [this](int k) { return HeadIsNoun(k, true, true); };
  int j = i;
  while (IsCoordinator(j)) --j;
  // Back to the first group of the chain: groups joined by one coordinator.
  while (listed(j)) {
    const int before = GroupStart(j, true);
    if (!IsCoordinator(before) || !listed(before - 1)) break;
    j = before - 1;
  }
  int count = 0;
  while (count < n) {
    if (!listed(j)) {
      // ", etc." after at least two groups stands for the rest of the list.
      if (count >= 2 && WordIsOneOf(j, "<etc><etc.>", false, false)) count = n;
      break;
    }
    ++count;
    j = GroupEnd(j, true);
    if (!IsCoordinator(j)) break;
    while (IsCoordinator(j)) ++j;
  }
  return count >= n;
}

// Goes left beyond clause limits, whole groups at a time, to the nearest group with a mark. Zero
// means no group had one.
int TWypowiedzenieEn::LastSubjectMark(int i) const {
  while (IsValidWord(i)) {
    if (IsInGroup(i)) {
      if (GroupOf(i)->SubjectMark != 0) return GroupOf(i)->SubjectMark;
      i = GroupStart(i, true);
    } else {
      --i;
    }
  }
  return 0;
}

// --- Walkers ---

int TWypowiedzenieEn::SkipInsertedAdverbs(int i, bool back) const {
  const int step = back ? -1 : 1;
  i = SkipClasses(i, kAdverbs, back);
  // A comma, adverbs and a closing comma are passed as one insertion, as
  // often as they follow each other.
  while (WordIs(i, ",", false, false)) {
    // In "he , however , left" with i on the first comma, closing is the second one and the result
    // is "left". Without a closing comma the walk stays on the opening one.
    const int inside = i + step;
    const int closing = SkipClasses(inside, kAdverbs, back);
    if (closing == inside || !WordIs(closing, ",", false, false)) return i;
    i = SkipClasses(closing + step, kAdverbs, back);
  }
  return i;
}

// Passes at most one "not", before the adverbs or after them, so both "not really" and "really
// not" are skipped.
int TWypowiedzenieEn::SkipNotAndAdverbs(int i, bool back) const {
  const bool notFirst = WordIs(i, "not", false, false);
  if (notFirst) i = StepIf(i, true, back);
  i = SkipInsertedAdverbs(i, back);
  if (!notFirst && WordIs(i, "not", false, false)) i = StepIf(i, true, back);
  return i;
}

// Skips prepositional phrases and, if asked, adverbs and words that may be read as prepositions.
// In ", in the end , he" it moves past both commas to "he"; if the second comma is missing, it
// returns the start, as if nothing had been skipped.
int TWypowiedzenieEn::SkipAdjuncts(int i, bool back, bool prepositionLike, bool adverbs) const {
  const int step = back ? -1 : 1;
  const int start = i;
  const bool comma = WordIs(i, ",", false, false);
  if (comma) i += step;
  const int from = i;
  while (true) {
    if (adverbs && WordClassIs(i, word_class::Adverb)) {
      i = SkipClasses(i, kAdverbs, back);
    } else if (InPrepositionalGroup(i)) {
      i = SkipPrepositionalGroups(i, back);
    } else if (IsPrepositionWithGroup(i)) {
      i += step;
    } else if (prepositionLike && WordClassIs(i, word_class::FromMeaning) && Word(i)->FirstSenseClass() == 5 &&
               InNounGroup(i + 1)) {
      i = back ? i - 1 : GroupEnd(i + 1, true);
    } else {
      break;
    }
  }
  if (!comma) return i;
  // An inserted phrase counts only with its closing comma.
  return i != from && WordIs(i, ",", false, false) ? i + step : start;
}

int TWypowiedzenieEn::SkipAdjunctRun(int i, bool back) const {
  while (true) {
    const int next = SkipAdjuncts(SkipInsertedAdverbs(i, back), back, false, true);
    if (next == i) return i;
    i = next;
  }
}

// Commas are skipped here one by one, so an unclosed comma that stops SkipAdjuncts does not stop
// this walk. It ends when a full round moves nothing.
int TWypowiedzenieEn::SkipAdjunctsAndConjunctions(int i, bool back) const {
  while (true) {
    int next = SkipAdjunctRun(i, back);
    next = SkipClasses(next, ClassBit(word_class::Conjunction), back);
    next = SkipWords(next, "<,>", back);
    if (next == i) return i;
    i = next;
  }
}

// Backwards, the step of 2 passes the preposition as well: in "sat in the garden" the group starts
// at 2, so the walk lands on 0, "sat". Forwards, it lands on the word after the group.
int TWypowiedzenieEn::SkipPrepositionalGroups(int i, bool back) const {
  while (InPrepositionalGroup(i)) i = back ? GroupStart(i, false) - 2 : GroupEnd(i, true);
  return i;
}

int TWypowiedzenieEn::SkipBareNounGroups(int i, bool back) const {
  while (InBareNounGroup(i)) i = back ? GroupStart(i, true) : GroupEnd(i, true);
  return i;
}

int TWypowiedzenieEn::SkipNounPhrases(int i, bool back) const {
  while (true) {
    if (IsPrepositionWithGroup(i)) {
      i = StepIf(i, true, back);
    } else if (InPrepositionalGroup(i)) {
      i = SkipPrepositionalGroups(i, back);
    } else if (InBareNounGroup(i)) {
      i = SkipBareNounGroups(i, back);
    } else {
      return i;
    }
  }
}

// Moves j to where the verb may follow. If a is inverted, the subject is passed with its "of"
// phrase: after "has" in "has the owner of the house", j ends behind "house". Inserted phrases
// between commas and words such as "both2" are passed in either case.
int TWypowiedzenieEn::SkipInvertedSubject(int a, int j) const {
  const bool inverted = IsValidWord(a) && Word(a)->InvertedMark;
  if (inverted) {
    if (WordIs(j, "that", false, false)) ++j;
    if (InBareNounGroup(j)) {
      j = GroupEnd(j, true);
      if (WordIs(j, "of", false, false) && InNounGroup(j + 1)) j = GroupEnd(j + 1, true);
    }
  }
  if (WordIs(j, ",", false, false) && InPrepositionalGroup(j + 2) && WordIs(GroupEnd(j + 2, true), ",", false, false))
    j = GroupEnd(j + 2, true) + 1;
  else if (WordIs(j, ",", false, false) && WordsAre(j + 1, {"though", ","}))
    j += 3;
  while (WordIsOneOf(j, "<all2><both2><in no way>", false, false)) ++j;
  if (inverted) {
    while (!WordIsOneOf(j, "<about><as><out>", false, false)) {
      if (WordClassIs(j, word_class::Adverb)) {
        ++j;
      } else if (IsCoordinator(j) && InBareNounGroup(j + 1)) {
        j = GroupEnd(j + 1, true);
      } else {
        break;
      }
    }
  }
  return j;
}

// The start word is tested too. If nothing is found, the result is an index outside the list, so
// callers must check it before use.
int TWypowiedzenieEn::FindVerb(int i, bool conjugated, bool back) const {
  do {
    if (conjugated ? IsConjugatedVerb(i) : WordClassIs(i, word_class::Verb)) return i;
    i = StepIf(i, true, back);
  } while (IsValidWord(i));
  return i;
}

int TWypowiedzenieEn::FindConjugatedVerb(int i, bool back) const {
  for (; IsValidWord(i); i = StepIf(i, true, back))
    if (IsConjugatedVerb(i)) return i;
  return back ? -1 : WordCount();
}

int TWypowiedzenieEn::FindVerbLike(int i, bool back) const {
  for (; IsValidWord(i); i = StepIf(i, true, back))
    if (IsVerbLike(i)) return i;
  return back ? -1 : WordCount();
}

int TWypowiedzenieEn::FindPredicateVerb(int i, bool back) const {
  while (IsValidWord(i) && !IsPredicateVerb(i)) i = StepIf(i, true, back);
  return i;
}

int TWypowiedzenieEn::FindPredicateCandidate(int i, bool back) const {
  while (IsValidWord(i) && !IsPredicateCandidate(i)) i = StepIf(i, true, back);
  return i;
}

// Returns the first word of the group, which lies left of i when the search starts inside a group,
// even going forwards.
int TWypowiedzenieEn::FindBareNounGroup(int i, bool back) const {
  for (; IsValidWord(i); i = StepIf(i, true, back))
    if (InBareNounGroup(i)) return GroupStart(i, false);
  return back ? -1 : WordCount();
}

// The left side is searched completely before the right, so with i at 5 and matches at 2 and 6 the
// result is 2.
int TWypowiedzenieEn::NearestInClause(int i, WordTest test) const {
  if (!IsValidWord(i)) return -1;
  int first = -1, last = -1;
  ClauseBounds(i, first, last);
  for (int k = i; k >= first; --k)
    if ((this->*test)(k)) return k;
  for (int k = i + 1; k <= last; ++k)
    if ((this->*test)(k)) return k;
  return -1;
}

int TWypowiedzenieEn::FirstInClause(int i, WordTest test) const {
  if (!IsValidWord(i)) return -1;
  int first = -1, last = -1;
  ClauseBounds(i, first, last);
  for (int k = first; k <= last; ++k)
    if ((this->*test)(k)) return k;
  return -1;
}

bool TWypowiedzenieEn::AtOrBeforeInClause(int i, WordTest test) const {
  if (!IsValidWord(i)) return false;
  for (int k = i, start = ClauseStart(i); k >= start; --k)
    if ((this->*test)(k)) return true;
  return false;
}

int TWypowiedzenieEn::ClauseVerb(int i) const { return NearestInClause(i, &TWypowiedzenieEn::IsVerbLike); }

int TWypowiedzenieEn::ClausePredicateVerb(int i) const {
  return NearestInClause(i, &TWypowiedzenieEn::IsPredicateVerb);
}

int TWypowiedzenieEn::ClauseAuxiliary(int i) const { return FirstInClause(i, &TWypowiedzenieEn::IsCompoundAuxiliary); }

int TWypowiedzenieEn::FindSubjectInClause(int i) const { return FirstInClause(i, &TWypowiedzenieEn::InSubjectGroup); }

// With no clause mark on the way, the utterance's first word counts as the start, so the result is
// 0 and not -1.
int TWypowiedzenieEn::ClauseStartBefore(int i) const {
  while (IsValidWord(i) && !WordHasFeature(i, feature::ClauseStart)) --i;
  return IsValidWord(i) ? i : 0;
}

// Returns i itself when it is no compound main verb or has no auxiliary to its left. For "going"
// in "have been going", nearest gives "been"; without it the chain leads on to "have".
int TWypowiedzenieEn::CompoundAuxiliaryOf(int i, bool nearest) const {
  if (!IsCompoundMainVerb(i)) return i;
  int result = i;
  int mainVerb = i;
  while (true) {
    int k = mainVerb - 1;
    while (IsValidWord(k) && !CompoundPartsMatch(mainVerb, k)) --k;
    if (!IsValidWord(k)) return result;
    result = k;
    // Without nearest, an auxiliary that is itself the main verb of another
    // compound ("have been going") leads on to that compound's auxiliary.
    if (nearest || !IsCompoundMainVerb(k)) return result;
    mainVerb = k;
  }
}

// Words that are also auxiliaries are passed over, so from "have" in "have been told" the search
// goes beyond "been" to "told". It does not stop at clause limits; -1 means none was found.
int TWypowiedzenieEn::CompoundMainVerbOf(int i, bool matching) const {
  for (int k = i; IsValidWord(k); ++k)
    if (IsCompoundMainVerb(k) && !IsCompoundAuxiliary(k) && (!matching || CompoundPartsMatch(k, i))) return k;
  return -1;
}

// The two steps build on each other: in "has wanted to go", "has" leads to "wanted", and with
// infinitive set, "wanted" leads to "go".
int TWypowiedzenieEn::MainVerbOf(int i, bool infinitive) const {
  if (i < 0) return i;
  if (IsCompoundAuxiliary(i)) {
    const int mainVerb = CompoundMainVerbOf(i, false);
    if (mainVerb >= 0) i = mainVerb;
  }
  if (infinitive) {
    const int verb = FindInfinitiveVerb(i + 1);
    if (verb >= 0) i = verb;
  }
  return i;
}

int TWypowiedzenieEn::ClauseMainVerb(int i, bool infinitive) const {
  const int verb = ClauseVerb(i);
  return verb < 0 ? -1 : MainVerbOf(verb, infinitive);
}

// --- Clause and sentence tests ---

bool TWypowiedzenieEn::HasVerbBefore(int i) const { return AtOrBeforeInClause(i, &TWypowiedzenieEn::IsConjugatedVerb); }

// The word i itself counts, and the search stops at the start of its clause.
bool TWypowiedzenieEn::HasSubjectBefore(int i) const {
  return AtOrBeforeInClause(i, &TWypowiedzenieEn::InSubjectGroup);
}

bool TWypowiedzenieEn::HasBareNounGroupBefore(int i) const {
  // Group by group: a word of a group that is no bare noun group leads to
  // the word before that group.
  while (IsValidWord(i)) {
    if (InBareNounGroup(i)) return true;
    i = IsInGroup(i) ? GroupStart(i, true) : i - 1;
  }
  return false;
}

// Walks from the first word on every call; a loop over the words should keep one RelativeWordWalk
// instead, as ResolveNounVerbHomographs does.
bool TWypowiedzenieEn::HasRelativeClauseWord(int i) const { return RelativeWordWalk().At(*this, i); }

// Remembers the first relative word and how far it has read, so repeated calls continue where the
// last one stopped. Calls may skip words or go back, since the answer only compares found_ with i.
bool TWypowiedzenieEn::RelativeWordWalk::At(const TWypowiedzenieEn& u, int i) {
  if (!u.IsValidWord(i)) return false;
  // A "where" counts when no conjugated verb stands before it in its clause.
  for (; found_ < 0 && walked_ <= i; ++walked_) {
    const int k = walked_;
    if (k == 0 || u.WordHasFeature(k, feature::ClauseStart)) verbInClause_ = false;
    verbInClause_ = verbInClause_ || u.IsConjugatedVerb(k);
    if (u.WordIsOneOf(k, kRelativeWords, false, false) || (u.WordIs(k, "where", false, false) && !verbInClause_))
      found_ = k;
  }
  return found_ >= 0 && found_ <= i;
}

void TWypowiedzenieEn::RelativeWordWalk::WordDeleted(int i) {
  if (i == found_) {
    *this = RelativeWordWalk();
    return;
  }
  // Both indices move with the words: with found_ 5 and walked_ 6, deleting word 2 leaves 4 and 5.
  // Deleting the found word itself starts the walk again, as a later one may take its place.
  if (i < found_) --found_;
  if (i < walked_) --walked_;
}

// Only adverbs, conjunctions and interjections may stand before i, after an optional "well ," or
// "hey ,". The first word of a question always qualifies.
bool TWypowiedzenieEn::IsQuestionStart(int i) const {
  if (!IsValidWord(i) || !FinalTextContains("?")) return false;
  const int start = PhraseIsOneOf(0, 2, "<well ,><hey ,>") ? 2 : 0;
  constexpr WordClassSet kOpeners =
      ClassBit(word_class::Adverb) | ClassBit(word_class::Conjunction) | ClassBit(word_class::Interjection);
  for (int k = start; k < i; ++k)
    if (!WordClassIn(k, kOpeners)) return false;
  return true;
}

bool TWypowiedzenieEn::IsInvertedQuestionVerb(int i) const {
  if (!IsValidWord(i)) return false;
  // For "bark" in "Did the old dog bark?" the group before it starts at 1, so j is 0, "Did". A
  // "not" in front of the group is stepped over.
  int j = InBareNounGroup(i - 1) ? GroupStart(i - 1, true) : i - 1;
  if (WordIs(j, "not", false, false)) --j;
  return AuxiliaryFitsForm(i, j) && IsQuestionStart(j);
}

// --- Editing ---

void TWypowiedzenieEn::ReplaceWordText(int i, std::string_view text, bool keepCode) {
  if (!IsValidWord(i)) return;
  TWypSlowoEn& word = *Word(i);
  // Read before the text changes, so that keepCode can put the old code back afterwards.
  const int code = word.GrammarCode;
  word.ChangeText(text);
  if (keepCode) word.SetGrammarCode(code);
}

TWypowiedzenieEn::ConjunctionForm TWypowiedzenieEn::ClauseConjunction(std::string_view conjunction, int i) const {
  ConjunctionForm form;
  int index = 3;
  if (WordIsOneOf(i, "<you><you1><you2><thou><thee>", false, false)) {
    form.Person = 2;
    // The forms of address give "you" its target person; without them (a
    // target they do not apply to) the second person stands.
    const int person = Word(i)->TargetPersonNumberCode;
    // For "you", Person stays 2 while the text follows the form of address: a target person of 5
    // picks the fifth form.
    index = InRange(person, 1, 6) ? person : 2;
  } else {
    if (WordIsOneOf(i, "<I><me>", false, false)) {
      form.Person = 1;
    } else if (WordIsOneOf(i, "<we><us>", false, false)) {
      form.Person = 4;
    } else if (IsInGroup(i) && GroupOf(i)->Number == 2) {
      form.Person = 6;
    }
    index = form.Person;
  }
  // Persons 1 to 6 map to slots 0 to 5, so a plural group, person 6, takes the last form.
  const auto slot = static_cast<std::size_t>(index - 1);
  if (IsInAngleList(conjunction, "<żeby><żebyC><żebyP>"_w, false, false)) {
    form.Text = ZebyConjunctionForms[slot];
  } else if (conjunction == "że"_w) {
    form.Text = ZeConjunctionForms[slot];
  } else {
    // Other conjunctions do not vary with the person and are used as given.
    form.Text = conjunction;
  }
  return form;
}

}  // namespace vrk
