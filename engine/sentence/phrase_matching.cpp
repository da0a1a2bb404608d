#include "engine/sentence/phrase_matching.h"

#include <type_traits>

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/dictionaries/sentence_memory.h"
#include "engine/dictionaries/settings_search_options.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "engine/sentence/language_word_lists.h"

namespace vrk {
namespace {

constexpr char kSoftHyphen = '\xAD';
constexpr char kLabelMark = '\xF7';  // separates a headword from its sub-record label

// Characters a continued candidate takes one at a time.
constexpr CharSet kSingleSteps("\n\r!'-./?_\x95\x97\xAD");
// Sentence punctuation that may follow a phrase standing for the whole text.
constexpr CharSet kTrailingPunctuation("!.:;?|\x97\xA6");
// Skipped before the first token of a sentence-memory prefix.
constexpr CharSet kLeadingQuotes(" \"'(<[{\x84\x93");

// From p, past the characters that are neither letters nor digits, then past
// the letters, digits and hyphens of one word.
int ExtendCandidate(std::string_view text, int p, int language) {
  while (p <= Len(text) && !IsLetterOrDigit(CharAt(text, p), language)) ++p;
  while (p <= Len(text)) {
    const char c = CharAt(text, p);
    if (!IsLetterOrDigit(c, language) && c != '-' && c != kSoftHyphen) break;
    ++p;
  }
  return p;
}

// The next end of a candidate being continued.
int ContinueCandidate(std::string_view text, int p, int language) {
  if (kSingleSteps.Contains(CharAt(text, p))) return p + 1;
  return ExtendCandidate(text, p, language);
}

// The search options of a candidate: the language's, with the capital
// relaxations off for German and the accent relaxation off for the Spanish
// phrases that are told apart by their accents.
void PreparePhraseSearch(int language, std::string_view candidate, bool sentenceStart, TZnajdzOpcje& options) {
  InitSearchOptions(language, candidate, sentenceStart, options);
  if (language == kLangGerman) {
    options.LowerFirst = 0;
    options.LowerAll = 0;
  } else if (language == kLangSpanish) {
    static const std::string foldedList =
        FoldAccents(LanguageWordLists(kLangSpanish).AccentExact, kLangSpanish, false, false, false);
    const std::string folded = LowerCase1250(FoldAccents(candidate, kLangSpanish, false, false, false));
    if (IsInAngleList(folded, foldedList, false, false)) options.Flags &= static_cast<std::uint16_t>(~0x0003U);
  }
}

// Whether a hit on headword H counts for candidate C: the dictionary allows
// it, and a differing H is not merely C with a capital first letter or with
// every word capitalised.
bool AcceptPhraseMatch(const TTransSlownik& dictionary, std::string_view candidate, std::string_view headword,
                       const TZnajdzOpcje& options) {
  if (!dictionary.MatchAllowed(candidate, headword, 1, options)) return false;
  if (candidate == headword) return true;
  std::string capitalised(candidate);
  if (!capitalised.empty()) capitalised[0] = UpCaseChar1250(capitalised[0]);
  return headword != capitalised && headword != CapitalizeWords(candidate, false);
}

// The longest counted hit of one stage.
struct StageHit {
  int Length = 0;
  std::string Candidate;  // normalised
  std::string Headword;
};

// A stage that counts no first candidate the dictionary lacks.
struct NoFirstMiss {
  bool operator()(const std::string&) const { return false; }
};
constexpr NoFirstMiss kNoFirstMiss;

// One stage's walk over a dictionary: the first candidate from `start`
// extended by one word is looked up, then continued while some headword still
// begins with it. `counts(options, candidate, index)` decides a hit;
// `firstMiss(candidate)` may count a first candidate the dictionary lacks
// (without it, a first candidate that no headword may begin with ends the
// walk before the look-up).
template <class Counts, class FirstMiss>
StageHit WalkStage(TTransSlownik& dictionary, std::string_view text, int start, int language, bool sentenceStart,
                   Counts counts, FirstMiss firstMiss) {
  StageHit best;
  int p = ExtendCandidate(text, start, language);
  std::string candidate = NormalizePhraseCandidate(Copy(text, 1, p - 1), language);
  if constexpr (std::is_same_v<FirstMiss, NoFirstMiss>)
    if (!dictionary.MayBeginHeadword(candidate)) return best;
  TZnajdzOpcje options;
  PreparePhraseSearch(language, candidate, sentenceStart, options);
  int index = -1;
  bool found = dictionary.FindOrNearest(options, index);
  const auto record = [&](std::string headword) {
    best.Length = p - 1;
    best.Candidate = candidate;
    best.Headword = std::move(headword);
  };
  if (found ? counts(options, candidate, index) : firstMiss(candidate)) record(options.Query);
  while (index >= 0 && p <= Len(text)) {
    p = ContinueCandidate(text, p, language);
    candidate = NormalizePhraseCandidate(Copy(text, 1, p - 1), language);
    PreparePhraseSearch(language, candidate, sentenceStart, options);
    found = dictionary.FindPrefixFrom(options, index);
    if (found && counts(options, candidate, index)) record(options.Query);
  }
  return best;
}

// The entry of a main-format dictionary's headword (plain look-up); null when
// the dictionary lacks it.
const TTransSlownikSlowo* EntryOf(TTransSlownikGlowny* dictionary, std::string_view headword) {
  int line = 0;
  if (dictionary == nullptr || !dictionary->FindWord(headword, line)) return nullptr;
  return &dictionary->GetEntry(line);
}

bool Prioritised(const TTransSlownikSlowo* entry) { return entry != nullptr && !entry->NoPriority; }

// Some sub-record of the entry is a verb.
bool HasVerbSubrecord(const TTransSlownikSlowo& entry, int language) {
  for (const auto& sub : entry.Subrecords.Items)
    if (WordClassOfEntryCode(sub->Code, static_cast<std::uint8_t>(language), false, false, entry.Headword) ==
        word_class::Verb)
      return true;
  return false;
}

// The first sub-record's code is of class 25.
bool FirstSubrecordIsClass25(const TTransSlownikSlowo& entry, int language) {
  const TTransSlownikPodrekord* first = entry.Subrecords.GetItem(0);
  return first != nullptr && WordClassOfEntryCode(first->Code, static_cast<std::uint8_t>(language), false, false,
                                                  entry.Headword) == word_class::Class25;
}

// The headword of a reference without its sub-record label.
std::string ReferencedHeadword(const TOdwolanie& reference) {
  return reference.Headword.substr(0, reference.Headword.find(kLabelMark));
}

}  // namespace

std::string NormalizePhraseCandidate(std::string_view candidate, int language) {
  std::string text;
  text.reserve(candidate.size());
  for (char c : candidate)
    if (c != ' ' || text.empty() || text.back() != ' ') text += c;
  if (language == kLangRussian && IsInAngleList(text, "<iz pod><iz podo><iz za>", true, false))
    text[text.find(' ')] = '-';
  return text;
}

SentenceMemoryMatch MatchSentenceMemory(TPodZestawSlownikow& dictionaries, int language, std::string_view text) {
  SentenceMemoryMatch match;
  TTransSlownikZdan* memory = dictionaries.Sentences.get();
  if (memory == nullptr || memory->Count() == 0) return match;
  // The prefixes are compared with the stored sentences as they stand (the
  // whole-utterance look-up leaves its own level behind).
  const int savedLevel = memory->Level;
  memory->Level = 100;
  int i = 1;
  while (i <= Len(text) && kLeadingQuotes.Contains(CharAt(text, i))) ++i;
  int index = -1;
  for (bool first = true; i <= Len(text) && (first || index >= 0); first = false) {
    while (CharAt(text, i) == ' ') ++i;
    if (IsLetterOrDigit(CharAt(text, i), language)) {
      while (i <= Len(text) && IsLetterOrDigit(CharAt(text, i), language)) ++i;
    } else {
      ++i;
    }
    TZnajdzOpcje options;
    InitFindOptions(Copy(text, 1, i - 1), 0, options);
    const bool hit = first ? memory->FindOrNearest(options, index) : memory->FindPrefixFrom(options, index);
    if (!hit) continue;
    match.Length = i - 1;
    const TTransSlownikZdanTlumaczenie* translation = memory->GetSentence(index).Translations.GetItem(0);
    match.Translation = translation != nullptr ? translation->Form100 : std::string();
  }
  memory->Level = savedLevel;
  return match;
}

int MatchPhrase(TPodZestawSlownikow& dictionaries, int language, std::string_view text, bool sentenceStart) {
  int firstEnd = 0;
  for (int p = 1; p <= Len(text) && firstEnd == 0; ++p)
    if (CharAt(text, p) == ' ' || CharAt(text, p) == '&') firstEnd = p;
  if (firstEnd == 0) return 0;
  const TLanguageWordLists& lists = LanguageWordLists(language);
  // A view: the text is the rest of the paragraph, and copying it for every
  // word would make a long paragraph quadratic.
  std::string_view wholeText = text;
  while (!wholeText.empty() && kTrailingPunctuation.Contains(wholeText.back())) wholeText.remove_suffix(1);
  // Stages 2 to 4 pass over a dictionary where no headword begins with the
  // first word and a blank (most words begin no phrase).
  const std::string_view firstWord =
      CharAt(text, firstEnd) == ' ' ? text.substr(0, static_cast<std::size_t>(firstEnd)) : std::string_view();
  const auto mayBegin = [&](TTransSlownik& dictionary) {
    return firstWord.empty() || dictionary.MayBeginHeadword(firstWord);
  };
  // The checks every accepted phrase of stages 2 to 4 passes.
  const auto listsAllow = [&](const std::string& candidate) {
    if (IsInAngleList(candidate, lists.NotAPhrase, true, false)) return false;
    return !IsInAngleList(candidate, lists.WholeUtterance, false, false) || candidate == wholeText;
  };

  // 1. The user dictionary; its phrase wins outright.
  if (TTransSlownikGlowny* user = dictionaries.User.get()) {
    TTransSlownikGlowny* second = dictionaries.SecondMain.get();
    const auto counts = [&](const TZnajdzOpcje& options, const std::string& candidate, int) {
      return AcceptPhraseMatch(*user, candidate, options.Query, options);
    };
    const auto fromSecond = [&](const std::string& candidate) {
      if (second == nullptr || !IsInAngleList(candidate, lists.SecondDictionary, false, false)) return false;
      TZnajdzOpcje options;
      PreparePhraseSearch(language, candidate, sentenceStart, options);
      return second->Find(options) && AcceptPhraseMatch(*second, candidate, options.Query, options) &&
             !second->GetEntry(options.Index).NoPriority;
    };
    const StageHit hit = WalkStage(*user, text, firstEnd, language, sentenceStart, counts, fromSecond);
    if (hit.Length > 0) return hit.Length;
  }

  TTransSlownikGlowny* main = dictionaries.Main.get();
  TTransSlownikGlowny* second = dictionaries.SecondMain.get();
  TTransSlownikGlowny* names = dictionaries.ProperNames.get();

  // 2. The cross-references: inflected forms of phrases.
  StageHit hit2;
  if (TTransSlownikOdwolan* references = dictionaries.References.get()) {
    references->TargetDictionaries.clear();
    const auto counts = [&](const TZnajdzOpcje& options, const std::string& candidate, int) {
      if (!AcceptPhraseMatch(*references, candidate, options.Query, options)) return false;
      int line = 0;
      references->FindReferences(options.Query, line);
      if (references->FoundReferences.Count() == 0) return false;
      const std::string target = ReferencedHeadword(*references->FoundReferences.GetItem(0));
      return Prioritised(EntryOf(main, target)) || Prioritised(EntryOf(second, target)) ||
             Prioritised(EntryOf(names, target));
    };
    if (mayBegin(*references))
      hit2 = WalkStage(*references, text, firstEnd, language, sentenceStart, counts, kNoFirstMiss);
    if (hit2.Length > 0) {
      bool accepted = listsAllow(hit2.Candidate);
      if (accepted) {
        TZnajdzOpcje options;
        PreparePhraseSearch(language, hit2.Candidate, sentenceStart, options);
        accepted = references->Find(options) && references->FoundReferences.Count() > 0;
      }
      if (accepted) {
        const std::string base = ReferencedHeadword(*references->FoundReferences.GetItem(0));
        if (const TTransSlownikSlowo* entry = EntryOf(main, base)) {
          accepted = entry->Subrecords.Count() > 0 && !entry->NoPriority &&
                     (!FirstSubrecordIsClass25(*entry, language) || base == wholeText) &&
                     (IsInAngleList(base, lists.VerbPhrases, false, false) || !HasVerbSubrecord(*entry, language));
        } else if (const TTransSlownikSlowo* secondEntry = EntryOf(second, base)) {
          accepted = secondEntry->Subrecords.Count() > 0 && !HasVerbSubrecord(*secondEntry, language);
        } else if (const TTransSlownikSlowo* nameEntry = EntryOf(names, base)) {
          accepted = nameEntry->Subrecords.Count() > 0 && !nameEntry->NoPriority &&
                     !HasVerbSubrecord(*nameEntry, language);
        } else {
          accepted = false;
        }
      }
      if (!accepted) hit2 = StageHit{};
    }
  }

  // 3 and 4. The main dictionary and the proper names: only phrases longer
  // than the cross-references' one are tried.
  const int start = hit2.Length > 0 ? hit2.Length + 1 : firstEnd;
  const auto dictionaryStage = [&](TTransSlownikGlowny* dictionary) {
    StageHit hit;
    if (dictionary == nullptr || !mayBegin(*dictionary)) return hit;
    const auto counts = [&](const TZnajdzOpcje& options, const std::string& candidate, int index) {
      return AcceptPhraseMatch(*dictionary, candidate, options.Query, options) &&
             !dictionary->GetEntry(index).NoPriority;
    };
    hit = WalkStage(*dictionary, text, start, language, sentenceStart, counts, kNoFirstMiss);
    if (hit.Length == 0) return hit;
    bool accepted = listsAllow(hit.Candidate);
    if (accepted) {
      TZnajdzOpcje options;
      PreparePhraseSearch(language, hit.Candidate, sentenceStart, options);
      accepted = dictionary->Find(options);
      if (accepted) {
        const TTransSlownikSlowo& entry = dictionary->GetEntry(options.Index);
        accepted = entry.Subrecords.Count() > 0 && !entry.NoPriority &&
                   (!FirstSubrecordIsClass25(entry, language) || hit.Candidate == wholeText) &&
                   !HasVerbSubrecord(entry, language);
      }
    }
    if (!accepted) hit = StageHit{};
    return hit;
  };
  const StageHit hit3 = dictionaryStage(main);
  const StageHit hit4 = dictionaryStage(names);

  const StageHit& chosen = hit4.Length > hit2.Length && hit4.Length > hit3.Length ? hit4
                           : hit3.Length > hit2.Length                            ? hit3
                                                                                  : hit2;
  if (chosen.Length > 0 && language == kLangGerman && IsLowerLetterOf(CharAt(text, 1), language) &&
      IsUpperLetterOf(CharAt(chosen.Headword, 1), language))
    return 0;
  return chosen.Length;
}

bool IsKnownWord(TPodZestawSlownikow& dictionaries, int language, std::string_view word, bool allowLowerFirst) {
  TZnajdzOpcje options;
  const auto found = [&](auto* dictionary) {
    if (dictionary == nullptr) return false;
    InitSearchOptions(language, word, allowLowerFirst, options);
    return dictionary->Find(options);
  };
  if (found(dictionaries.User.get()) || found(dictionaries.ProperNames.get()) || found(dictionaries.Main.get()))
    return true;
  if (dictionaries.References != nullptr) dictionaries.References->TargetDictionaries.clear();
  return found(dictionaries.References.get());
}

}  // namespace vrk
