// The rule predicates of the English utterance: its overrides of the
// utterance's predicate slots and the tests and walkers the passes share.
// Where the English test is not built yet, a slot gives the base answer, or
// for the slots the base leaves open: no verb, no infinitive, no subject.
#include <string>

#include "engine/english/english_utterance.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

// --- Slot overrides ---

bool TWypowiedzenieEn::IsVerbalForm(int i, bool) const { return IsVerbLike(i); }

bool TWypowiedzenieEn::IsFiniteVerb(int) const { return false; }

bool TWypowiedzenieEn::IsOrdinal(int i) const { return TCustomWypowiedzenie::IsOrdinal(i); }

bool TWypowiedzenieEn::IsQuestion(int i) const { return TCustomWypowiedzenie::IsQuestion(i); }

bool TWypowiedzenieEn::IsVerbLike(int i) const { return TCustomWypowiedzenie::IsVerbLike(i); }

int TWypowiedzenieEn::FindInfinitiveVerb(int) const { return -1; }

bool TWypowiedzenieEn::IsPredicative(int) const { return false; }

int TWypowiedzenieEn::FindGroupStart(int, bool) const { return -1; }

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

// --- Tests and walkers ---

int TWypowiedzenieEn::SkipInsertedAdverbs(int i, bool back) const {
  const WordClassSet adverbs = ClassBit(word_class::Adverb);
  const int step = back ? -1 : 1;
  i = SkipClasses(i, adverbs, back);
  // A comma, adverbs and a closing comma are passed as one insertion, as
  // often as they follow each other.
  while (WordIs(i, ",", false, false)) {
    const int inside = i + step;
    const int closing = SkipClasses(inside, adverbs, back);
    if (closing == inside || !WordIs(closing, ",", false, false)) return i;
    i = SkipClasses(closing + step, adverbs, back);
  }
  return i;
}

bool TWypowiedzenieEn::IsAdjectival(int i) const {
  if (!IsValidWord(i)) return false;
  const TWypSlowoEn& word = *Word(i);
  const int code = word.GrammarCode;
  if (code == 21 || code == 28 || code == 29 || code == 53) return true;
  if (word.EdRole == 1 || word.IngRole == 1) return true;
  return InNounGroup(i) && (code == 41 || code == 51) && word.IngRole != 2 && word.IngRole != 3;
}

bool TWypowiedzenieEn::IsCardinal(int i) const {
  if (!IsValidWord(i)) return false;
  const TWypSlowoEn& word = *Word(i);
  return word.IsNumeral() && !word.HasFeature(feature::OrdinalNumber) &&
         word.Meanings.FirstSenseCodeOfClass(word.WordClass) != "455";
}

}  // namespace vrk
