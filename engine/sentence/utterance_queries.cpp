// The queries of an utterance by word position: direct tests of a word's or
// its group's fields, and the walks and searches, each advancing one word
// (or one group) per step.
#include <string>

#include "engine/dictionaries/category_dictionary.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/grammar_labels.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_list.h"

namespace vrk {

namespace {

constexpr int kStep[2] = {1, -1};
// Adding the result moves a position by one word: true picks the second entry and gives -1, false
// gives 1.
int Step(bool backward) { return kStep[backward ? 1 : 0]; }

// Russian texts lose their stress marks before comparison.
std::string Folded(std::string_view text, int language) {
  return language == kLangRussian ? FoldAccents(text, kLangRussian, false, false, false) : std::string(text);
}

// IsInAngleList over the text and the list folded for the language. Only
// Russian folds, so the others are asked as they are, without copying a
// long list on every question.
bool InFoldedAngleList(std::string_view text, std::string_view list, int language) {
  if (language != kLangRussian) return IsInAngleList(text, list, false, false);
  return IsInAngleList(Folded(text, language), Folded(list, language), false, false);
}

bool CodeInSet(int code, const CharSet& set) { return HasCode(set, code); }

}  // namespace

// --- Positions and groups ---

bool TCustomWypowiedzenie::IsValidWord(int i) const { return i >= 0 && i < WordCount(); }

bool TCustomWypowiedzenie::IsInGroup(int i) const { return RealGroupOf(i) != nullptr; }

// Compares the group objects themselves, not their spans. A word without a group therefore answers
// false even when i and j are equal, and a null group for i ends the test before j is read.
bool TCustomWypowiedzenie::InSameGroup(int i, int j) const {
  const TCustomWypGrupa* group = RealGroupOf(i);
  return group != nullptr && IsValidWord(j) && Word(j)->GetGroup() == group;
}

bool TCustomWypowiedzenie::IsValidGroup(int g) const { return g >= 0 && g < GetWords()->GroupCount(); }

// --- Codes and classes ---

bool TCustomWypowiedzenie::WordCodeIn(int i, const CharSet& codes) const {
  // The position is tested first and && stops there, so Word(i) is read only for a valid position.
  // The one-word tests below keep the same order, and with it answer false outside the utterance.
  return IsValidWord(i) && CodeInSet(Word(i)->GrammarCode, codes);
}
bool TCustomWypowiedzenie::WordCodeIs(int i, int code) const { return IsValidWord(i) && Word(i)->GrammarCode == code; }
bool TCustomWypowiedzenie::SavedCodeIn(int i, const CharSet& codes) const {
  return IsValidWord(i) && CodeInSet(Word(i)->SavedGrammarCode, codes);
}
bool TCustomWypowiedzenie::SavedCodeIs(int i, int code) const {
  return IsValidWord(i) && Word(i)->SavedGrammarCode == code;
}
bool TCustomWypowiedzenie::SecondSavedCodeIs(int i, int code) const {
  return IsValidWord(i) && Word(i)->SecondSavedCode == code;
}
bool TCustomWypowiedzenie::WordClassIn(int i, WordClassSet mask) const {
  return IsValidWord(i) && ClassMaskHas(mask, Word(i)->WordClass);
}
bool TCustomWypowiedzenie::WordClassIs(int i, int wordClass) const {
  return IsValidWord(i) && Word(i)->WordClass == wordClass;
}

bool TCustomWypowiedzenie::CodeCanBeClassIn(int i, WordClassSet mask) const {
  if (!IsValidWord(i)) return false;
  const int code = Word(i)->GrammarCode;
  // The range test must come before the cast to one byte. A code such as 300 would otherwise wrap
  // to 44 and be answered with the classes of an unrelated code.
  if (!InRange(code, 0, 255)) return false;
  return (WordClassesOfCode(static_cast<std::uint8_t>(code), SourceLanguage) & mask) != 0;
}

// A class outside 0..31 answers false before ClassBit is asked to build a mask bit for it.
bool TCustomWypowiedzenie::CodeCanBeClass(int i, int wordClass) const {
  return InRange(wordClass, 0, 31) && CodeCanBeClassIn(i, ClassBit(wordClass));
}

// The exclusion list only narrows the code test: a word outside the utterance or with another code
// is false, whatever the list holds. WordCodeIn also checks the position that Word(i) then relies
// on.
bool TCustomWypowiedzenie::CodeInExceptWords(int i, const CharSet& codes, std::string_view list, bool ignoreCase,
                                             bool stripDigits) const {
  return WordCodeIn(i, codes) && !Word(i)->TextIsOneOf(list, ignoreCase, stripDigits);
}

// --- Texts ---

bool TCustomWypowiedzenie::WordIsOneOf(int i, std::string_view list, bool ignoreCase, bool stripDigits) const {
  return IsValidWord(i) && Word(i)->TextIsOneOf(list, ignoreCase, stripDigits);
}

bool TCustomWypowiedzenie::WordIs(int i, std::string_view word, bool ignoreCase, bool stripDigits) const {
  return IsValidWord(i) && Word(i)->TextIs(word, ignoreCase, stripDigits);
}

bool TCustomWypowiedzenie::WordPartIsOneOf(int i, std::string_view list, bool ignoreCase, bool stripDigits) const {
  return IsValidWord(i) && Word(i)->TextHasWordOf(list, ignoreCase, stripDigits);
}

// Compares only the part of the text up to its first blank, so a word holding "take off" is looked
// up as "take". Trimming comes first, because a leading blank would otherwise leave an empty text
// to compare.
bool TCustomWypowiedzenie::WordUnspacedIsOneOf(int i, std::string_view list, bool ignoreCase,
                                               bool stripDigits) const {
  if (!IsValidWord(i)) return false;
  std::string text = Trim(Word(i)->Text);
  const std::size_t blank = text.find(' ');
  if (blank != std::string::npos) text.resize(blank);
  return IsInAngleList(text, list, ignoreCase, stripDigits);
}

// Joins n texts with single blanks, so "as", "well", "as" is asked as "as well as" and the list
// must be spaced the same way. With n of 0 the empty phrase is looked up. Unlike the one-word
// tests, this makes no IsValidWord check on i through i + n - 1.
bool TCustomWypowiedzenie::PhraseIsOneOf(int i, int n, std::string_view list) const {
  std::string phrase;
  for (int k = 0; k < n; ++k) {
    if (k > 0) phrase += ' ';
    phrase += Word(i + k)->Text;
  }
  return InFoldedAngleList(phrase, list, SourceLanguage);
}

bool TCustomWypowiedzenie::WordsAre(int i, std::initializer_list<std::string_view> texts) const {
  // k advances once per text compared, so the texts are matched against consecutive words from i
  // and the first mismatch ends the test. An empty list of texts is true.
  int k = 0;
  for (std::string_view text : texts)
    if (!SameTextIgnoringStress(Word(i + k++)->Text, text, SourceLanguage, true, false)) return false;
  return true;
}

bool TCustomWypowiedzenie::LemmaIsOneOf(int i, std::string_view list) const {
  return IsValidWord(i) && InFoldedAngleList(Word(i)->BaseForm, list, SourceLanguage);
}

bool TCustomWypowiedzenie::LemmaIs(int i, std::string_view word) const {
  return IsValidWord(i) && SameTextIgnoringStress(Word(i)->BaseForm, word, SourceLanguage, true, false);
}

bool TCustomWypowiedzenie::LeadingPunctuationIsOneOf(int i, std::string_view list) const {
  return IsValidWord(i) && IsInAngleList(Word(i)->InnerPrefix, list, false, false);
}

bool TCustomWypowiedzenie::TextInCategory(std::string_view text, std::string_view category) const {
  // Without loaded dictionaries every category question is answered no, so callers need not check
  // for them.
  if (Dictionaries == nullptr || Dictionaries->Categories1 == nullptr) return false;
  return Dictionaries->Categories1->HasValue(text, category);
}

bool TCustomWypowiedzenie::LemmaInCategory(int i, std::string_view category) const {
  // TextInCategory passes its text on as given, so the Russian stress marks have to be removed
  // here, before the lookup.
  return IsValidWord(i) && TextInCategory(Folded(Word(i)->BaseForm, SourceLanguage), category);
}

bool TCustomWypowiedzenie::WordInCategory(int i, std::string_view category) const {
  return IsValidWord(i) && TextInCategory(Folded(Word(i)->Text, SourceLanguage), category);
}

bool TCustomWypowiedzenie::IsUnknownCapitalised(int i) const {
  return IsValidWord(i) && Word(i)->Meanings.Count() == 0 && IsCaseStyleIn(Word(i)->Text, {1, 3});
}

// --- Features and token parts ---

bool TCustomWypowiedzenie::WordHasFeature(int i, int n) const { return IsValidWord(i) && Word(i)->HasFeature(n); }
bool TCustomWypowiedzenie::WordHasAllFeatures(int i, const FeatureSet& set) const {
  return IsValidWord(i) && Word(i)->HasAllFeatures(set);
}
bool TCustomWypowiedzenie::WordHasAnyFeature(int i, const FeatureSet& set) const {
  return IsValidWord(i) && Word(i)->HasAnyFeature(set);
}
bool TCustomWypowiedzenie::IsTokenPart(int i) const { return WordHasFeature(i, feature::SplitPart); }
bool TCustomWypowiedzenie::IsTokenFirstPart(int i) const { return WordHasFeature(i, feature::FirstSplitPart); }
bool TCustomWypowiedzenie::IsTokenLastPart(int i) const { return WordHasFeature(i, feature::LastSplitPart); }

// Walks to the token's last part: with parts 3, 4 and 5 and the last mark on 5, both 3 and 4 give
// 5. It also halts before a word that is no part or that opens another token, so a token without a
// last mark does not run into its neighbour. At the end of the utterance the feature test on i + 1
// is false and stops the walk.
int TCustomWypowiedzenie::LastPartOfToken(int i) const {
  if (!IsTokenPart(i)) return i;
  while (!WordHasFeature(i, feature::LastSplitPart) && IsTokenPart(i + 1) && !IsTokenFirstPart(i + 1)) ++i;
  return i;
}

// The nearest word backwards, i included, that starts a clause or has any of the features decides
// the answer. It is returned only if it has all of them; a partial match gives -1 and the search
// does not go past it.
int TCustomWypowiedzenie::FindFeatureBack(int i, const FeatureSet& set) const {
  for (int k = i; IsValidWord(k); --k) {
    const TCustomWypSlowo& word = *Word(k);
    if (word.HasFeature(feature::ClauseStart) || word.HasAnyFeature(set)) return word.HasAllFeatures(set) ? k : -1;
  }
  return -1;
}

// --- Verb attributes ---

bool TCustomWypowiedzenie::PersonNumberMatches(int i, int n) const {
  if (!IsValidWord(i)) return false;
  // Both numbers are treated as sets of decimal digits, and one shared digit is enough: 13 matches
  // 23 through the 3, while 12 does not match 3. The digit test in the loop keeps a minus sign
  // from counting as a match.
  const std::string own = std::to_string(Word(i)->PersonNumberCode);
  for (char c : std::to_string(n))
    if (c >= '0' && c <= '9' && own.find(c) != std::string::npos) return true;
  return false;
}

bool TCustomWypowiedzenie::PersonNumberIn(int i, const CharSet& set) const {
  return IsValidWord(i) && CodeInSet(Word(i)->PersonNumberCode, set);
}
bool TCustomWypowiedzenie::TenseIs(int i, int tense) const { return IsValidWord(i) && Word(i)->TenseCode == tense; }
bool TCustomWypowiedzenie::TenseEquals(int i, int tense) const { return TenseIs(i, tense); }
bool TCustomWypowiedzenie::TenseIn(int i, const CharSet& set) const {
  return IsValidWord(i) && CodeInSet(Word(i)->TenseCode, set);
}
bool TCustomWypowiedzenie::PersonNumberAndTenseIn(int i, const CharSet& personNumbers, const CharSet& tenses) const {
  return PersonNumberIn(i, personNumbers) && TenseIn(i, tenses);
}
bool TCustomWypowiedzenie::AspectIn(int i, const CharSet& set) const {
  return IsValidWord(i) && CodeInSet(Word(i)->AspectCode, set);
}
bool TCustomWypowiedzenie::VoiceIs(int i, int voice) const { return IsValidWord(i) && Word(i)->VoiceCode == voice; }

// --- The groups of words ---

bool TCustomWypowiedzenie::InVerbGroup(int i) const {
  const TCustomWypGrupa* group = RealGroupOf(i);
  return group != nullptr && group->GroupClass == group_class::Verb;
}

bool TCustomWypowiedzenie::InNounGroup(int i) const {
  const TCustomWypGrupa* group = RealGroupOf(i);
  return group != nullptr && group->GroupClass == group_class::Noun;
}

bool TCustomWypowiedzenie::InBareNounGroup(int i) const {
  // InNounGroup has already established that the group exists, so RealGroupOf(i) can be
  // dereferenced after the &&. The tests built on this one rely on the same order.
  return InNounGroup(i) && !RealGroupOf(i)->IsPrepositionalGroup();
}

bool TCustomWypowiedzenie::InBareNounGroupNotKind50(int i) const {
  return InBareNounGroup(i) && RealGroupOf(i)->Kind != 50;
}

bool TCustomWypowiedzenie::InPrepositionalGroup(int i) const {
  return InNounGroup(i) && RealGroupOf(i)->IsPrepositionalGroup();
}

// True for the preposition itself, with its noun group beginning or continuing at the next word. A
// preposition that ends the utterance has no such word to test.
bool TCustomWypowiedzenie::IsPrepositionWithGroup(int i) const {
  return WordClassIs(i, word_class::Preposition) && InPrepositionalGroup(i + 1);
}

// For a group over words 4 to 6 this gives 4, or 3 with before set. A group at the start of the
// utterance then gives -1, so the result needs a position check. A word without a group is
// returned unchanged and before has no effect on it.
int TCustomWypowiedzenie::GroupStart(int i, bool before) const {
  const TCustomWypGrupa* group = RealGroupOf(i);
  return group == nullptr ? i : group->First - (before ? 1 : 0);
}

// The mirror of GroupStart: with after set, a group over 4 to 6 gives 7, which can equal
// WordCount(). An ungrouped word still gives i, not i + 1, so a caller that wants the next word
// must handle that case itself.
int TCustomWypowiedzenie::GroupEnd(int i, bool after) const {
  const TCustomWypGrupa* group = RealGroupOf(i);
  return group == nullptr ? i : group->Last + (after ? 1 : 0);
}

bool TCustomWypowiedzenie::IsGroupStart(int i) const {
  const TCustomWypGrupa* group = RealGroupOf(i);
  return group != nullptr && group->First == i;
}

bool TCustomWypowiedzenie::IsGroupEnd(int i) const {
  const TCustomWypGrupa* group = RealGroupOf(i);
  return group != nullptr && group->Last == i;
}

bool TCustomWypowiedzenie::IsOneWordGroup(int i) const {
  const TCustomWypGrupa* group = RealGroupOf(i);
  return group != nullptr && group->First == group->Last;
}

bool TCustomWypowiedzenie::IsNounGroupStart(int i) const { return InNounGroup(i) && IsGroupStart(i); }
bool TCustomWypowiedzenie::IsNounGroupEnd(int i) const { return InNounGroup(i) && IsGroupEnd(i); }
bool TCustomWypowiedzenie::IsOneWordNounGroup(int i) const { return InNounGroup(i) && IsOneWordGroup(i); }
bool TCustomWypowiedzenie::IsVerbGroupStart(int i) const { return InVerbGroup(i) && IsGroupStart(i); }
bool TCustomWypowiedzenie::IsVerbGroupEnd(int i) const { return InVerbGroup(i) && IsGroupEnd(i); }

bool TCustomWypowiedzenie::GroupKindIs(int i, int kind) const {
  const TCustomWypGrupa* group = RealGroupOf(i);
  // A group whose kind is above 63 never matches, even when the same number is asked for.
  return group != nullptr && group->Kind <= 63 && group->Kind == kind;
}

bool TCustomWypowiedzenie::GroupKindIn(int i, GroupKindSet kinds) const {
  const TCustomWypGrupa* group = RealGroupOf(i);
  return group != nullptr && (KindBit(group->Kind) & kinds) != 0;
}

bool TCustomWypowiedzenie::GroupSubkindIs(int i, int subKind) const {
  const TCustomWypGrupa* group = RealGroupOf(i);
  return group != nullptr && group->SubKind == subKind;
}

bool TCustomWypowiedzenie::GroupHasFlag(int i, int n) const {
  return GroupHasAnyFlag(i, GroupFlagSet().Include(n));
}

bool TCustomWypowiedzenie::GroupHasAnyFlag(int i, const GroupFlagSet& flags) const {
  const TCustomWypGrupa* group = RealGroupOf(i);
  return group != nullptr && group->HasAnyFlag(flags);
}

bool TCustomWypowiedzenie::GroupIndexHasAnyFlag(int g, const GroupFlagSet& flags) const {
  return IsValidGroup(g) && Group(g)->HasAnyFlag(flags);
}

// CaseNumberCodes is read as a string of one-character codes. If it is "14" and codes is "4", the
// full test succeeds on the shared 4, while firstOnly fails because only the leading 1 counts. A
// group without codes fails either way.
bool TCustomWypowiedzenie::GroupCaseIn(int i, std::string_view codes, bool firstOnly) const {
  if (!InNounGroup(i)) return false;
  const std::string& cases = RealGroupOf(i)->CaseNumberCodes;
  if (firstOnly) return !cases.empty() && codes.find(cases.front()) != std::string_view::npos;
  return !CommonChars(cases, codes).empty();
}

bool TCustomWypowiedzenie::GroupCaseAndGenderIn(int i, std::string_view codes, const CharSet& genders,
                                                bool byMeaning) const {
  if (!GroupCaseIn(i, codes, false)) return false;
  // The group's own gender is tried first. Only with byMeaning are the word's meanings searched,
  // and there one single meaning must fit both the genders and the case codes.
  if (CodeInSet(RealGroupOf(i)->Gender, genders)) return true;
  if (!byMeaning) return false;
  TZnaczenia& meanings = Word(i)->Meanings;
  for (int m = 0; m < meanings.Count(); ++m)
    if (meanings.GetItem(m).GenderCases.IntersectForGenders(genders, codes)) return true;
  return false;
}

bool TCustomWypowiedzenie::GroupCaseWithoutGender(int i, std::string_view codes) const {
  // A negative Gender is what counts as no gender here; 0 is a gender like the others.
  return GroupCaseIn(i, codes, false) && RealGroupOf(i)->Gender < 0;
}

// Tests the group's single numeric Case against a set, where GroupCaseIn compares the characters
// of CaseNumberCodes. A caller may need both, as MatchesPatternSlot does.
bool TCustomWypowiedzenie::GroupCaseNumberIn(int i, const CharSet& set) const {
  return InNounGroup(i) && CodeInSet(RealGroupOf(i)->Case, set);
}

bool TCustomWypowiedzenie::GroupVcIn(int i, const CharSet& set) const {
  return IsValidWord(i) && CodeInSet(GroupOf(i)->VerbCode, set);
}

// Outside a noun group the word stands for itself. Inside one, the first word marked as head wins
// and an unmarked group falls back on its last word, so the result is always usable as a position
// if i was.
int TCustomWypowiedzenie::NounGroupHead(int i) const {
  if (!InNounGroup(i)) return i;
  const TCustomWypGrupa& group = *RealGroupOf(i);
  for (int k = group.First; k <= group.Last; ++k)
    if (WordHasFeature(k, feature::GroupHead)) return k;
  return group.Last;
}

// Follows a link from a group with flag 16 to a later one with flag 17. The first later group with
// either flag decides: flag 17 gives its word k, flag 16 alone means another link has opened and i
// is returned. Groups with neither flag are passed over.
int TCustomWypowiedzenie::LinkedGroupWord(int i) const {
  const TCustomWypGrupa* group = RealGroupOf(i);
  if (group == nullptr || !group->HasFlag(16)) return i;
  for (int k = group->Last + 1; k < WordCount(); ++k) {
    const TCustomWypGrupa* other = RealGroupOf(k);
    if (other == nullptr || !(other->HasFlag(16) || other->HasFlag(17))) continue;
    return other->HasFlag(17) ? k : i;
  }
  return i;
}

// --- Clauses ---

bool TCustomWypowiedzenie::IsClauseStart(int i, WordClassSet mask) const {
  if (!IsValidWord(i)) return false;
  // The first word starts a clause even when it has no mark, and ClauseBounds agrees by stopping
  // at position 0.
  if (i == 0 || Word(i)->HasFeature(feature::ClauseStart)) return true;
  if (mask == 0) return false;
  // With a mask, i also counts as the start if every word between the real clause start and i is
  // of a permitted class. With a clause from 5 and i at 7, words 5 and 6 must both pass.
  for (int k = ClauseStart(i); k < i; ++k)
    if (!WordClassIn(k, mask)) return false;
  return true;
}

bool TCustomWypowiedzenie::IsClauseEnd(int i) const {
  return IsValidWord(i) && (IsLastWord(i) || WordHasFeature(i + 1, feature::ClauseStart));
}

// Clauses are delimited only by the start mark: the span runs back to the nearest marked word, i
// included, and forward to just before the next one. With marks on 0 and 6, word 3 gives 0 to 5
// and word 6 begins its own clause. An invalid position gives -1 for both ends, which the callers
// test through first.
void TCustomWypowiedzenie::ClauseBounds(int i, int& first, int& last) const {
  if (!IsValidWord(i)) {
    first = last = -1;
    return;
  }
  first = i;
  while (!Word(first)->HasFeature(feature::ClauseStart) && first > 0) --first;
  last = i;
  while (last + 1 < WordCount() && !Word(last + 1)->HasFeature(feature::ClauseStart)) ++last;
}

int TCustomWypowiedzenie::ClauseStart(int i) const {
  int first, last;
  ClauseBounds(i, first, last);
  return first;
}

int TCustomWypowiedzenie::ClauseEnd(int i) const {
  int first, last;
  ClauseBounds(i, first, last);
  return last;
}

void TCustomWypowiedzenie::ClauseSpan(int i, int& first, int& last, bool cutAtSubject, bool cutAtVerb) const {
  ClauseBounds(i, first, last);
  if (first < 0) return;
  if (cutAtSubject) {
    const TCustomWypGrupa* own = RealGroupOf(i);
    // A head inside a subject group starts the search after that whole group; otherwise the rest
    // of its own group would cut the span short.
    const int from = own != nullptr && own->IsSubjectGroup() ? own->Last : i;
    for (int k = from + 1; k <= last; ++k) {
      const TCustomWypGrupa* group = GroupOf(k);
      if (group->IsSubjectGroup()) {
        // The cut falls before the next subject group, so that subject is left out. The verb cut
        // below works the other way and keeps the verb as the last word.
        last = k - 1;
        break;
      }
    }
  }
  if (cutAtVerb) {
    // Starts after i, so a head that is a verb does not cut its own span. It runs after the
    // subject cut and can only shorten the span further.
    for (int k = i + 1; k < last; ++k)
      if (IsVerbLike(k)) {
        last = k;
        break;
      }
  }
}

int TCustomWypowiedzenie::FindWordInRange(int from, int to, std::string_view list, bool ignoreCase,
                                          bool stripDigits) const {
  if (to < from) return -1;
  // The range is clipped to the utterance on both sides, so callers may pass ends outside it. The
  // lowest matching position is returned, and -1 means none.
  for (int k = std::max(from, 0); k <= to && k < WordCount(); ++k)
    if (WordIsOneOf(k, list, ignoreCase, stripDigits)) return k;
  return -1;
}

int TCustomWypowiedzenie::FindWordInSentence(std::string_view list, bool ignoreCase, bool stripDigits) const {
  return FindWordInRange(0, WordCount() - 1, list, ignoreCase, stripDigits);
}

int TCustomWypowiedzenie::FindWordInClause(int i, std::string_view list, bool ignoreCase, bool stripDigits) const {
  int first, last;
  ClauseBounds(i, first, last);
  return first < 0 ? -1 : FindWordInRange(first, last, list, ignoreCase, stripDigits);
}

int TCustomWypowiedzenie::FindCaseInClause(int i, std::string_view codes) const {
  int first, last;
  ClauseBounds(i, first, last);
  if (first < 0) return -1;
  for (int k = first; k <= last; ++k)
    if (GroupCaseIn(k, codes, false)) return k;
  return -1;
}

// --- Walks ---

int TCustomWypowiedzenie::SkipClasses(int i, WordClassSet mask, bool backward) const {
  while (WordClassIn(i, mask)) i += Step(backward);
  // The walk ends on the first word that does not fit, or one past either end: -1 going backward,
  // WordCount() going forward. Callers must check the result before reading a word there; the
  // other walks without a clause stop share this rule.
  return i;
}

int TCustomWypowiedzenie::SkipCodes(int i, const CharSet& codes, bool backward) const {
  while (WordCodeIn(i, codes)) i += Step(backward);
  return i;
}

int TCustomWypowiedzenie::SkipWords(int i, std::string_view list, bool backward) const {
  while (IsValidWord(i) && IsInAngleList(Word(i)->Text, list, false, false)) i += Step(backward);
  return i;
}

int TCustomWypowiedzenie::FindClass(int i, WordClassSet mask, bool backward) const {
  while (IsValidWord(i) && !WordClassIn(i, mask)) i += Step(backward);
  return i;
}

int TCustomWypowiedzenie::FindCode(int i, const CharSet& codes, bool backward, bool stopAtClause) const {
  while (IsValidWord(i) && !WordCodeIn(i, codes)) {
    const int next = i + Step(backward);
    // Going forward, the walk stops on the last word of the clause, before the marked one. The
    // returned word then need not have a wanted code, so a caller using stopAtClause must test the
    // code again.
    if (stopAtClause && !backward && WordHasFeature(next, feature::ClauseStart)) return i;
    i = next;
    // Going backward, the marked word still belongs to the clause, so the step is taken first and
    // the walk stops on it, again without testing its code.
    if (stopAtClause && backward && WordHasFeature(i, feature::ClauseStart)) return i;
  }
  return i;
}

int TCustomWypowiedzenie::FindWord(int i, std::string_view list, bool backward, bool ignoreCase,
                                   bool stripDigits) const {
  while (IsValidWord(i) && !WordIsOneOf(i, list, ignoreCase, stripDigits)) i += Step(backward);
  return i;
}

int TCustomWypowiedzenie::FindLemma(int i, std::string_view list, bool backward) const {
  while (IsValidWord(i) && !IsInAngleList(Word(i)->BaseForm, list, false, false)) i += Step(backward);
  return i;
}

int TCustomWypowiedzenie::SkipAdverbs(int i, bool backward) const {
  // The negation list depends only on the language, so it is fetched once before the walk.
  // Negations are passed over like adverbs, whatever their word class.
  const std::string negations = NegationList(SourceLanguage);
  while (IsValidWord(i) &&
         (Word(i)->WordClass == word_class::Adverb || IsInAngleList(Word(i)->Text, negations, false, false)))
    i += Step(backward);
  return i;
}

// --- Group search ---

int TCustomWypowiedzenie::FindGroup(int i, GroupClassSet classes, GroupKindSet kinds, bool backward, bool inClause,
                                    bool skipOwnGroup) const {
  if (!IsValidWord(i)) return -1;
  int low = 0, high = WordCount() - 1;
  // The clause limits the result, not the walk: low and high are only compared with the start of
  // the group that is found.
  if (inClause) ClauseBounds(i, low, high);
  int p = i;
  if (skipOwnGroup) {
    // Starting beyond the own group keeps it from answering for itself. A head in a group over 3
    // to 5 starts at 6 going forward and at 2 going backward; an ungrouped head starts at itself.
    if (const TCustomWypGrupa* own = RealGroupOf(i)) p = backward ? own->First - 1 : own->Last + 1;
  }
  while (IsValidWord(p)) {
    const TCustomWypGrupa* group = RealGroupOf(p);
    if (group == nullptr) {
      p += Step(backward);
      continue;
    }
    // A mask of 0 means no restriction, so passing 0 for both classes and kinds accepts the first
    // group met.
    const bool classFits = classes == 0 || (GroupClassBit(group->GroupClass) & classes) != 0;
    const bool kindFits = kinds == 0 || (KindBit(group->Kind) & kinds) != 0;
    // The first fitting group settles the search. If it starts outside the limits the answer is
    // -1, and no further group is tried. The value returned is the group's first word, not the
    // position where the walk met it.
    if (classFits && kindFits) return InRange(group->First, low, high) ? group->First : -1;
    // Over the whole group (at least one word, whatever its span says).
    p = backward ? std::min(p - 1, group->First - 1) : std::max(p + 1, group->Last + 1);
  }
  return -1;
}

int TCustomWypowiedzenie::FindGroupEitherSide(int i, GroupClassSet classes, GroupKindSet kinds, bool forwardFirst,
                                              bool skipOwnGroup) const {
  // The third flag of FindGroup is backward, hence the negation for the first side. Both searches
  // stay within the clause, and the second side is tried only if the first finds nothing.
  const int found = FindGroup(i, classes, kinds, !forwardFirst, true, skipOwnGroup);
  return found >= 0 ? found : FindGroup(i, classes, kinds, forwardFirst, true, skipOwnGroup);
}

// --- The texts around words ---

bool TCustomWypowiedzenie::TextBeforeContains(int i, std::string_view s) const {
  TCustomWypSlowa& words = *GetWords();
  if (words.BeforeAfter(i).Before.find(s) != std::string::npos) return true;
  // The text between two words may be held as the After of the left one or the Before of the right
  // one, so both are searched. They are searched separately, and a string split across the two is
  // not found.
  return words.BeforeAfter(i - 1).After.find(s) != std::string::npos;
}

bool TCustomWypowiedzenie::TextAfterContains(int i, std::string_view s) const {
  TCustomWypSlowa& words = *GetWords();
  if (words.BeforeAfter(i).After.find(s) != std::string::npos) return true;
  return words.BeforeAfter(i + 1).Before.find(s) != std::string::npos;
}

bool TCustomWypowiedzenie::FinalTextContains(std::string_view s) const {
  TCustomWypSlowa& words = *GetWords();
  if (words.BeforeAfter(WordCount() - 1).After.find(s) != std::string::npos) return true;
  return words.TrailingText.find(s) != std::string::npos;
}

bool TCustomWypowiedzenie::FinalTextHasAny(const CharSet& chars) const {
  TCustomWypSlowa& words = *GetWords();
  // The cast keeps bytes from 128 up from becoming negative where char is signed, so they reach
  // the set as 128 to 255.
  for (char c : words.BeforeAfter(WordCount() - 1).After)
    if (chars.Contains(static_cast<unsigned char>(c))) return true;
  for (char c : words.TrailingText)
    if (chars.Contains(static_cast<unsigned char>(c))) return true;
  return false;
}

// --- Virtual queries with a base behaviour ---

bool TCustomWypowiedzenie::IsNegated(int i) const {
  // Either source is enough: the word's own negation, or that of its group, which then holds for
  // each word in the group.
  return Word(i)->NegationCode > 0 || GroupOf(i)->Negation > 0;
}

bool TCustomWypowiedzenie::IsPassive(int i) const { return Word(i)->VoiceCode > 0; }

bool TCustomWypowiedzenie::IsTransitive(int i) const {
  // Looks for a noun group of kind 11 or 12 in the clause, backward first and then forward. The
  // own group is not skipped, so it can answer too.
  return FindGroupEitherSide(i, GroupClassBit(group_class::Noun), Kinds({11, 12}), false, false) >= 0;
}

// The qualified call is not virtual: it uses the test of this class even where a derived class
// overrides IsTransitive. Such a class has to override both to keep them opposite.
bool TCustomWypowiedzenie::IsIntransitive(int i) const { return !TCustomWypowiedzenie::IsTransitive(i); }

bool TCustomWypowiedzenie::IsReflexive(int i) const { return WordHasFeature(i, 55); }

bool TCustomWypowiedzenie::IsVerbOrAdjective(int i) const {
  if (!IsValidWord(i)) return false;
  const TCustomWypSlowo& word = *Word(i);
  // The word class alone settles an adjective, before the code is looked at. Otherwise the code
  // decides, and it must fit in one byte to be looked up.
  if (word.WordClass == word_class::Adjective) return true;
  if (!InRange(word.GrammarCode, 0, 255)) return false;
  const auto code = static_cast<std::uint8_t>(word.GrammarCode);
  return IsCodeOfGenderClass(code, 1, SourceLanguage) || IsCodeOfGenderClass(code, 2, SourceLanguage);
}

bool TCustomWypowiedzenie::IsOrdinal(int) const { return false; }

// The question mark is sought after the last word, so the answer is the same for every position.
bool TCustomWypowiedzenie::IsQuestion(int) const { return FinalTextContains("?"); }

bool TCustomWypowiedzenie::IsVerbLike(int i) const { return InVerbGroup(i); }

// --- Editing helpers ---

void TCustomWypowiedzenie::MarkGroupHead(int i, bool) {
  const TCustomWypGrupa* group = RealGroupOf(i);
  if (group == nullptr) return;
  // The mark is cleared from the whole group before it is set on i, which leaves the group with
  // one head. NounGroupHead depends on that, since it returns the first marked word. A word
  // without a group is left untouched.
  for (int k = group->First; k <= group->Last; ++k) Word(k)->ExcludeFeature(feature::GroupHead);
  Word(i)->IncludeFeature(feature::GroupHead);
}

void TCustomWypowiedzenie::MarkTargetGender(int i) {
  if (!IsValidWord(i) || TargetLanguage != kLangPolish) return;
  TCustomWypSlowo& word = *Word(i);
  // A word already marked either way keeps its mark, so repeated calls change nothing and earlier
  // decisions stand.
  if (word.HasFeature(feature::Person) || word.HasFeature(feature::Thing)) return;
  const std::string code = word.FirstEquivalentOfClass(false, ClassBit(word_class::Any), false);
  // The gender comes from the code of the first equivalent. Gender 0 marks a person, 1 and 4 mark
  // a thing, and other values leave the word without either mark.
  const int gender = SentenceGender(GenderOfEntryCode(code, kLangPolish, false));
  if (gender == 0)
    word.IncludeFeature(feature::Person);
  else if (gender == 1 || gender == 4)
    word.IncludeFeature(feature::Thing);
}

bool TCustomWypowiedzenie::RelookUpWord(int i, std::string_view lookUpText, int code, std::string_view newText) {
  if (!IsValidWord(i)) return false;
  TCustomWypSlowo& word = *Word(i);
  // The old meanings are dropped before the lookup and are not put back, so after two failed
  // lookups the word has none. Its base form, code and text then stay as they were.
  word.Meanings.Clear();
  bool found = word.LookUpMeanings(lookUpText, false, false);
  if (!found) found = word.LookUpMeanings(lookUpText, true, false);
  if (word.Meanings.Count() > 0) {
    word.BaseForm = word.Meanings.GetItem(0).Headword;
    // A positive code overrides the one in each new meaning as well as in the word, so that they
    // agree. A code above 255 cannot be looked up for its class and is treated as a noun.
    if (code > 0) {
      const auto wordClass = InRange(code, 0, 255) ? WordClassOfCode(static_cast<std::uint8_t>(code), SourceLanguage)
                                                   : word_class::Noun;
      for (int m = 0; m < word.Meanings.Count(); ++m) {
        word.Meanings.GetItem(m).GrammarCode = code;
        word.Meanings.GetItem(m).WordClass = wordClass;
      }
      word.SetGrammarCode(code);
    }
    if (!newText.empty()) word.SetWorkText(newText);
  }
  return found;
}

void TCustomWypowiedzenie::DetectHeading() {
  IsHeading = 0;
  if (WordCount() == 0) return;
  const TCustomWypSlowo& first = *Word(0);
  // The first word must show a capital in one of these ways. The exceptions below for commas,
  // hyphens and prepositions do not apply to it.
  IsHeading = first.SourceCapital != 0 || first.InitialCapital != 0 || first.EveryWordCapitalised != 0 ||
              StartsUpperCase(first.Text);
  // One failing word ends the loop and clears the result. "Notes on Syntax" passes if "on" is
  // classed as a preposition, while another lower-case word in its place would fail. A single
  // capitalised word counts as a heading.
  for (int i = 1; i < WordCount() && IsHeading != 0; ++i) {
    const TCustomWypSlowo& word = *Word(i);
    const bool passes = word.Text == "," || word.Text == "-" || word.InitialCapital != 0 || word.AllCapitals != 0 ||
                        word.EveryWordCapitalised != 0 || StartsUpperCase(word.Text) ||
                        word.WordClass == word_class::Preposition;
    if (!passes) IsHeading = 0;
  }
}

}  // namespace vrk
