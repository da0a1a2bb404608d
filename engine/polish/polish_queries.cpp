// The shared queries and setters of the Polish passes over words, groups
// and clauses, and the utterance's overrides of the common virtual
// operations. None keeps state; an index outside the utterance gives false
// (-1 for an index result) unless a walk says where it left the list.
#include <string>

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"
#include "engine/polish/polish_word_lists.h"

namespace vrk {
namespace {

using namespace pl_variant;

int Step(bool backwards) { return backwards ? -1 : 1; }

// The negation words the walks pass over, with and without "się".
const std::string& NieWords() {
  // The list is built on the first call and kept, so the walks can hold a reference to it without
  // building it again for every word.
  static const std::string list = AngleListOf({"nie", kNie1, kNie2});
  return list;
}
const std::string& NieSieWords() {
  static const std::string list = AngleListOf({"nie", kNie1, kNie2, "się"_w});
  return list;
}
// "który" and its readings as relative pronouns.
const std::string& RelativeKtory() {
  // A base form may be the bare word or one of its numbered readings, so both are listed; a test
  // for the bare word alone would miss a word that has already been given a reading.
  static const std::string list =
      AngleListOf({"który"_w, kKtory0, kKtory06, kKtory1, kKtory14, kKtory2, kKtory3, kKtory4, kKtory5});
  return list;
}

// The sense markers of reflexive senses with "się" (engine text).
constexpr std::string_view kReflexiveMarkers = "<*R><*r><*‰><*ř>"_w;

// This is a grammar code, used by IsListEnd; the skipping walks ask for the word class Adverb
// instead, which is a different test.
constexpr int kAdverbCode = 168;

}  // namespace

// --- Overrides of the common virtual operations ---

bool TWypowiedzeniePl::IsVerbalForm(int i, bool narrow) const {
  if (!WordCodeIn(i, FiniteVerbCodes)) return false;
  // Codes 50 and 90 are themselves in FiniteVerbCodes, so the narrow test has to take them out
  // again.
  return !narrow || !(WordCodeIs(i, 50) || WordCodeIs(i, 90));
}

// Code 1 is not in FiniteVerbCodes, so no word passes both this test and IsVerbalForm.
bool TWypowiedzeniePl::IsFiniteVerb(int i) const { return WordCodeIs(i, 1); }

// This does not exclude IsIntransitive: a verb with features 52 and 53 and without 68 passes both.
bool TWypowiedzeniePl::IsTransitive(int i) const { return WordHasFeature(i, 52) && !WordHasFeature(i, 68); }

bool TWypowiedzeniePl::IsIntransitive(int i) const { return WordHasFeature(i, 53); }

// The meanings are searched as a whole, so one reflexive sense among several is enough, whether or
// not it is the sense in use.
bool TWypowiedzeniePl::IsReflexive(int i) const {
  if (!IsValidWord(i)) return false;
  const TZnaczenia& meanings = Word(i)->Meanings;
  return meanings.IndexOfReflexiveSense() >= 0 || meanings.IndexOfSenseMarker(kReflexiveMarkers) >= 0;
}

// Elements are tried from the most specific: a case alone, then a preposition with a case, then
// the common rules. For "c4" the group of word i must allow case 4; for "na4" word i must be "na"
// and the group of word i + 1 must allow case 4.
bool TWypowiedzeniePl::MatchesPatternSlot(int i, std::string_view element) const {
  const auto caseOf = [](char digit) { return AddCaseLetters(std::string(1, digit)); };
  if (element.size() == 2 && element[0] == 'c' && element[1] >= '1' && element[1] <= '7')
    return GroupCaseIn(i, caseOf(element[1]), false);
  if (element.size() >= 2 && element.back() >= '1' && element.back() <= '6') {
    const std::string_view preposition = element.substr(0, element.size() - 1);
    // The list decides whether the final digit is a case. A stem that is no preposition goes on to
    // the common operation, while a listed preposition gets its final answer here, even when it is
    // false.
    if (IsInAngleList(preposition, PolishPrepositionList(), false, false))
      // The word's variant digits (its sense, given by then) do not count.
      return WordIs(i, preposition, false, true) && GroupCaseIn(i + 1, caseOf(element.back()), false);
  }
  return TCustomWypowiedzenie::MatchesPatternSlot(i, element);
}

void TWypowiedzeniePl::RelatedSpan(int i, int relation, int& first, int& last) const {
  switch (relation) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 16:
    case 17:
    case 18:
      ClauseBounds(i, first, last);
      return;
    default:
      TCustomWypowiedzenie::RelatedSpan(i, relation, first, last);
  }
}

int TWypowiedzeniePl::FindInfinitiveVerb(int) const { return -1; }

bool TWypowiedzeniePl::IsPredicative(int i) const { return InVerbGroup(i) && WordCodeIn(i, FiniteVerbCodes); }

bool TWypowiedzeniePl::IsListEnd(int i) const {
  if (!IsValidWord(i)) return false;
  const int end = GroupEnd(i, false);
  int b = GroupStart(i, false);
  while (b <= end && WordCodeIs(b, kAdverbCode)) ++b;
  // A group made of adverbs alone has no word left to test.
  if (b > end) return false;
  const bool adjectival = WordCodeIn(b, AdjectiveCodes) || WordCodeIn(b, ParticipleCodes) ||
                          LemmaIsOneOf(b, KtoryFormList());
  if (!adjectival) return false;
  // The adjectival word has to close the group. With an adverb at 4 and an adjective at 5, a group
  // 4 to 5 passes, but a noun at 6 in the same group makes it fail; "się" or "sobie" at 6 is
  // allowed.
  return IsNounGroupEnd(b) || (IsNounGroupEnd(b + 1) && WordIsOneOf(b + 1, "<się><sobie>"_w, false, false));
}

// The flag has no effect, and the result is the first subject candidate of the clause, not the
// start of word i's own group.
int TWypowiedzeniePl::FindGroupStart(int i, bool) const { return FindSubjectInClause(i, true, true, true, true, true); }

// --- Words ---

bool TWypowiedzeniePl::IsInNominalGroup(int i) const {
  if (!InNounGroup(i) || GroupKindIs(i, 27)) return false;
  // NominalCodes with code 160 added. One such word anywhere in the group is enough.
  static constexpr CharSet kCodes = CodesOf({{91, 99}, {160, 160}, {181, 250}});
  for (int k = GroupStart(i, false); k <= GroupEnd(i, false); ++k)
    if (WordCodeIn(k, kCodes)) return true;
  return false;
}

void TWypowiedzeniePl::SetWordText(int i, std::string_view text) {
  if (IsValidWord(i)) Word(i)->ChangeText(text);
}

// User-dictionary meanings stay as they are, the first other meaning takes the new entry and the
// later ones are deleted: user, A, B becomes user, A with the new entry. The result tells that
// such a meaning existed, not that the headword was found; without an entry that meaning keeps its
// old one.
bool TWypowiedzeniePl::RepointMeanings(int i, std::string_view headword) {
  if (!IsValidWord(i)) return false;
  TWypSlowoPl& word = *Word(i);
  TZnaczenia& meanings = word.Meanings;
  // A word without meanings gets one here, so that the loop has something to repoint.
  if (meanings.Count() == 0) meanings.Add();
  bool repointed = false;
  // The index moves on only when a meaning is kept, because a deletion brings the next meaning to
  // the same index.
  for (int m = 0; m < meanings.Count();) {
    TZnaczenie& meaning = meanings.GetItem(m);
    if (meaning.IsFromUserDictionary()) {
      ++m;
      continue;
    }
    if (repointed) {
      meanings.Delete(m);
      continue;
    }
    repointed = true;
    // The main dictionary comes first, and the supplementary one is asked only when the main one
    // is absent or lacks the headword.
    const std::pair<TTransSlownikGlowny*, std::uint8_t> sources[] = {
        {Dictionaries == nullptr ? nullptr : Dictionaries->Main.get(), kKindMain},
        {Dictionaries == nullptr ? nullptr : Dictionaries->SecondMain.get(), kKindSecondMain}};
    for (const auto& [dictionary, kind] : sources) {
      int line = 0;
      if (dictionary == nullptr || !dictionary->FindWord(headword, line)) continue;
      TTransSlownikSlowo& entry = meaning.MutableEntry();
      entry.Assign(*dictionary->SharedEntry(line));
      // The removal follows the assignment because it has to work on the newly taken entry.
      entry.RemoveMarkedMeanings();
      // The line number has a meaning only within the dictionary that the kind names, so line,
      // headword and kind change together with the entry.
      meaning.Line = line;
      meaning.Headword = std::string(headword);
      meaning.DictionaryKind = kind;
      break;
    }
    ++m;
  }
  // The base form changes in every case, also when no dictionary has the headword or all meanings
  // are the user's.
  word.BaseForm = std::string(headword);
  return repointed;
}

// Word i itself is tested first, so a word that is neither negation nor adverb returns i
// unchanged. The walk may run off the list and return -1 or the word count, so callers must be
// ready for an index that is no word.
int TWypowiedzeniePl::SkipNieAndAdverbs(int i, bool backwards) const {
  while (WordIsOneOf(i, NieWords(), false, false) || WordClassIs(i, word_class::Adverb)) i += Step(backwards);
  return i;
}

int TWypowiedzeniePl::SkipNieSieAndAdverbs(int i, bool backwards) const {
  while (WordIsOneOf(i, NieSieWords(), false, false) || WordClassIs(i, word_class::Adverb)) i += Step(backwards);
  return i;
}

int TWypowiedzeniePl::SkipNieAdverbsAndPrepositionalGroups(int i, bool backwards) const {
  while (WordIsOneOf(i, NieWords(), false, false) || WordClassIs(i, word_class::Adverb) || InPrepositionalGroup(i))
    i += Step(backwards);
  return i;
}

int TWypowiedzeniePl::SkipCommas(int i, bool backwards) const {
  while (WordIs(i, ",", false, false)) i += Step(backwards);
  return i;
}

// Word i itself is not tested. The preferred side wins even when the other has a nearer hit: from
// 5 with forwardFirst, a match at 9 is returned before one at 4.
int TWypowiedzeniePl::FindCodeEitherSide(int i, const CharSet& codes, bool forwardFirst, bool inClause) const {
  if (!IsValidWord(i)) return -1;
  int low = 0, high = WordCount() - 1;
  if (inClause) ClauseBounds(i, low, high);
  // A hit outside the bounds counts as none, so each walk ends at them.
  const auto walk = [&](bool backwards) {
    for (int k = i + Step(backwards); k >= low && k <= high; k += Step(backwards))
      if (WordCodeIn(k, codes)) return k;
    return -1;
  };
  // The parameter of the walk means backwards, hence the negation for the first side and the plain
  // flag for the second.
  const int found = walk(!forwardFirst);
  return found >= 0 ? found : walk(forwardFirst);
}

// The range test is what ends the loop at the edge of the list, since an index outside is in no
// noun group either.
int TWypowiedzeniePl::SkipToNounGroup(int i, bool backwards) const {
  while (IsValidWord(i) && !InNounGroup(i)) i += Step(backwards);
  return i;
}

int TWypowiedzeniePl::FindBareNounGroupStart(int i, bool backwards) const {
  while (IsValidWord(i) && !InBareNounGroup(i)) i += Step(backwards);
  // When i is already inside a bare noun group, the result is that group's first word, which may
  // lie before i even on a forward walk.
  return IsValidWord(i) ? GroupStart(i, false) : i;
}

bool TWypowiedzeniePl::IsInDictionaries(std::string_view text, int) const {
  // A plain look-up: the same for the text of every language.
  if (Dictionaries == nullptr) return false;
  const auto found = [text](auto* dictionary) {
    if (dictionary == nullptr) return false;
    TZnajdzOpcje options;
    InitFindOptions(text, 0, options);
    return dictionary->Find(options);
  };
  if (found(Dictionaries->User.get())) return true;
  // This empties a list held by the shared dictionary object and does not restore it, although the
  // method is const. It is not reached when the user dictionary has the text.
  if (Dictionaries->References != nullptr) Dictionaries->References->TargetDictionaries.clear();
  return found(Dictionaries->References.get()) || found(Dictionaries->Main.get());
}

bool TWypowiedzeniePl::HasVerbSenseCode9(int i) const {
  if (!IsValidWord(i)) return false;
  const std::string code = Word(i)->Meanings.FirstSenseCodeOfClass(word_class::Verb);
  // A prefix test, so longer codes that begin this way count as well.
  return code.starts_with("9") || code.starts_with("%9");
}

// --- Groups and clauses ---

bool TWypowiedzeniePl::ClauseHasRelativeArgument(int i) const {
  int first, last;
  ClauseBounds(i, first, last);
  // A negative first index means that there is no clause to search; the other clause queries test
  // for it in the same way before their loops.
  if (first < 0) return false;
  for (int k = first; k <= last; ++k)
    if (LemmaIsOneOf(k, RelativeKtory()) && (IsSubjectCandidate(k, true, true, true, true, true) || GroupKindIs(k, 11)))
      return true;
  return false;
}

// The switches add up to one kind set: subjectKinds with kind35 gives 6, 9, 10, 31 and 35. With
// every switch off the set is empty and no word passes. The kind belongs to the group, so all
// words of a group get the same answer.
bool TWypowiedzeniePl::IsSubjectCandidate(int i, bool subjectKinds, bool kinds15and34, bool kind35, bool kind36,
                                          bool kind32) const {
  GroupKindSet kinds = 0;
  if (subjectKinds) kinds |= Kinds({6, 9, 10, 31});
  if (kinds15and34) kinds |= Kinds({15, 34});
  if (kind35) kinds |= KindBit(35);
  if (kind36) kinds |= KindBit(36);
  if (kind32) kinds |= KindBit(32);
  return GroupKindIn(i, kinds);
}

int TWypowiedzeniePl::FindSubjectInClause(int i, bool subjectKinds, bool kinds15and34, bool kind35, bool kind36,
                                          bool kind32) const {
  int first, last;
  ClauseBounds(i, first, last);
  if (first < 0) return -1;
  // The scan runs from the left, so the result is the first qualifying word of the clause, which
  // need not be the head of its group.
  for (int k = first; k <= last; ++k)
    if (IsSubjectCandidate(k, subjectKinds, kinds15and34, kind35, kind36, kind32)) return k;
  return -1;
}

bool TWypowiedzeniePl::HasSubjectInClause(int i, bool subjectKinds, bool kinds15and34, bool kind35, bool kind36,
                                          bool kind32) const {
  return FindSubjectInClause(i, subjectKinds, kinds15and34, kind35, kind36, kind32) != -1;
}

bool TWypowiedzeniePl::ClauseHasObjectGroup(int i) const {
  int first, last;
  ClauseBounds(i, first, last);
  if (first < 0) return false;
  for (int k = first; k <= last; ++k)
    if (GroupKindIs(k, 11)) return true;
  return false;
}

bool TWypowiedzeniePl::IsInPlaceNameGroup(int i) const { return GroupKindIs(i, 19); }

bool TWypowiedzeniePl::ClauseHasPlaceNameGroup(int i) const {
  int first, last;
  ClauseBounds(i, first, last);
  if (first < 0) return false;
  for (int k = first; k <= last; ++k)
    if (IsInPlaceNameGroup(k)) return true;
  return false;
}

int TWypowiedzeniePl::FindVerbInClause(int i) const {
  int first, last;
  ClauseBounds(i, first, last);
  if (first < 0) return -1;
  // A finite verb that is not written and has a voice other than 1 is passed over, so a later verb
  // of the clause can be the result.
  for (int k = first; k <= last; ++k)
    if (WordCodeIn(k, FiniteVerbCodes) && (Word(k)->OutputFlag != 0 || Word(k)->VoiceCode == 1)) return k;
  return -1;
}

int TWypowiedzeniePl::LastNounOfGroup(int i) const {
  if (!InNounGroup(i)) return -1;
  // Searched from the end, so of two nouns in the group the later one is returned. The word class
  // is tested, not the grammar code, and a group such as a lone pronoun gives -1.
  for (int k = GroupEnd(i, false); k >= GroupStart(i, false); --k)
    if (WordClassIs(k, word_class::Noun)) return k;
  return -1;
}

bool TWypowiedzeniePl::ReorderSettingForTarget() const {
  const TTransUstawienia& settings = Settings();
  switch (TargetLanguage) {
    case kLangEnglish: return settings.PlZmieniajSzykPlEn;
    case kLangGerman: return settings.PlZmieniajSzykPlDe;
    case kLangFrench: return settings.PlZmieniajSzykPlFr;
    case kLangItalian: return settings.PlZmieniajSzykPlIt;
    default: return false;
  }
}

}  // namespace vrk
