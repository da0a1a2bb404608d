/*
 * Answers whether a word of a text is known and which one-letter edits of an unknown word are
 * worth offering. IsWordInDictionaries strips clitics and punctuation step by step and asks the
 * pair's dictionaries about each form. For corrections, GenerateSpellingCandidates makes the edits
 * and drops those whose letter runs fail ClusterAllowed, a test on static lists that needs no
 * dictionary; KeepKnownCandidates then looks up what is left. Both ways use the same subset of the
 * pair and one mutex, taken anew for each form or candidate. Positions in words are 1-based, so
 * indexing into a std::string subtracts one.
 */
#include "spelling_check.h"

#include <array>
#include <mutex>
#include <unordered_set>

#include "cross_reference_dictionary.h"
#include "dictionary_sets.h"
#include "engine/foundations/affix_rules.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/engine_encoding.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/headword_collation.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "main_format_dictionary.h"
#include "search_options.h"
#include "settings_search_options.h"

namespace vrk {

namespace {

// The letter-cluster lists, derived from the dictionaries' word lists.
constexpr std::string_view kPolishClusters[] = {
#include "spelling_clusters_pol.inc"
};
constexpr std::string_view kEnglishClusters[] = {
#include "spelling_clusters_eng.inc"
};
constexpr std::string_view kFrenchClusters[] = {
#include "spelling_clusters_fra.inc"
};
constexpr std::string_view kGermanClusters[] = {
#include "spelling_clusters_deu.inc"
};
constexpr std::string_view kItalianClusters[] = {
#include "spelling_clusters_ita.inc"
};
constexpr std::string_view kRussianClusters[] = {
#include "spelling_clusters_rus.inc"
};
constexpr std::string_view kPolishInitialClusters[] = {
#include "spelling_clusters_pol_initial.inc"
};
constexpr std::string_view kGermanInitialClusters[] = {
#include "spelling_clusters_deu_initial.inc"
};
constexpr std::string_view kPolishFinalClusters[] = {
#include "spelling_clusters_pol_final.inc"
};
constexpr std::string_view kGermanFinalClusters[] = {
#include "spelling_clusters_deu_final.inc"
};

struct ClusterListEntry {
  int Language;
  ClusterList Kind;
  std::span<const std::string_view> Items;
};

const std::array<ClusterListEntry, 10> kClusterLists = {{
    {kLangPolish, ClusterList::General, kPolishClusters},
    {kLangEnglish, ClusterList::General, kEnglishClusters},
    {kLangFrench, ClusterList::General, kFrenchClusters},
    {kLangGerman, ClusterList::General, kGermanClusters},
    {kLangItalian, ClusterList::General, kItalianClusters},
    {kLangRussian, ClusterList::General, kRussianClusters},
    {kLangPolish, ClusterList::WordInitial, kPolishInitialClusters},
    {kLangGerman, ClusterList::WordInitial, kGermanInitialClusters},
    {kLangPolish, ClusterList::WordFinal, kPolishFinalClusters},
    {kLangGerman, ClusterList::WordFinal, kGermanFinalClusters},
}};

const ClusterListEntry* FindClusterList(int language, ClusterList list) {
  for (const ClusterListEntry& entry : kClusterLists)
    if (entry.Language == language && entry.Kind == list) return &entry;
  return nullptr;
}

// The lists as hash sets, made once.
const std::unordered_set<std::string_view>& ClusterSet(const ClusterListEntry& entry) {
  // The sets hold views into the literal tables, which live as long as the program. They are
  // filled at the first call, and C++ makes other threads wait until that is done.
  static const auto sets = [] {
    std::array<std::unordered_set<std::string_view>, kClusterLists.size()> made;
    for (std::size_t i = 0; i < kClusterLists.size(); ++i)
      made[i].insert(kClusterLists[i].Items.begin(), kClusterLists[i].Items.end());
    return made;
  }();
  // The entry's offset in kClusterLists picks its set, so the argument must refer to an element of
  // that array and not to a copy. FindClusterList returns such a pointer.
  return sets[static_cast<std::size_t>(&entry - kClusterLists.data())];
}

// Must agree with kClusterLists: a language named here without its edge lists would have every run
// of two or more letters at that edge of a word refused.
bool HasEdgeLists(int language) { return language == kLangPolish || language == kLangGerman; }

// A run of two or more letters must be a cluster of the language, and where
// the language has them, of the word-initial or word-final list as well.
bool RunAllowed(std::string_view word, const TLetterRun& run, int language) {
  if (run.Length() < 2) return true;
  const std::string text = LowerCase1250(Copy(word, run.Start, run.Length()));
  if (!IsLetterCluster(text, language, ClusterList::General)) return false;
  if (HasEdgeLists(language)) {
    if (run.Start == 1 && !IsLetterCluster(text, language, ClusterList::WordInitial)) return false;
    if (run.End == Len(word) && !IsLetterCluster(text, language, ClusterList::WordFinal)) return false;
  }
  return true;
}

constexpr std::string_view kEnglishEndings = "'s,n't,'m,'ll,'lt,'d,'re,'lt";
constexpr std::string_view kFrenchElisions = "c',d',j',l',m',n',qu',s',t',qu',jusqu',lorsqu',presqu',puisqu'";
constexpr std::string_view kItalianElisions =
    "m',t',c',s',v',l',gl',d',nell',dell',agl',all',po',ch',cogl',coll',cos',com',dagl',dall',de',degl',dev',"
    "dov',mezz',n',negl',ov',pegl',pell',qual',qualcun',quand',sant',senz',sott',sugl',sull',tant',tragl',"
    "trall',trent',tutt',vent',quattr',buon',quest',co',dov',fa',grand',mezz',novant',onest'";
const CharSet kLeadingMarks("\"'-");
const CharSet kTrailingMarks("!\"')-.:;>?]");

// Look-ups of the word check go one at a time through its subset.
std::mutex& WordCheckLock() {
  static std::mutex lock;
  return lock;
}

// The options of both checks: the settings' look-up for the language with
// every case relaxation and word formation.
TZnajdzOpcje WordCheckOptions(int language, std::string_view word, bool allowLowerFirst) {
  TZnajdzOpcje options;
  InitSearchOptions(language, word, allowLowerFirst, options);
  // These must follow InitSearchOptions, which writes the settings' case passes and turns
  // formation off. It does not write AllowPrefixFormation, so that is set here as well.
  options.LowerFirst = 1;
  options.LowerAll = 1;
  options.AllowFormation = 1;
  options.AllowPrefixFormation = 1;
  return options;
}

bool KnownInSubset(TPodZestawSlownikow& subset, const std::string& word, int language, bool allowLowerFirst) {
  TZnajdzOpcje options = WordCheckOptions(language, word, allowLowerFirst);
  if (subset.User->Find(options)) return true;
  // The options are built afresh for each dictionary because Find may write into them;
  // ConfirmSpellingCandidate reads Query back after a hit.
  options = WordCheckOptions(language, word, allowLowerFirst);
  if (subset.References->Find(options)) return true;
  options = WordCheckOptions(language, word, allowLowerFirst);
  if (subset.Main->Find(options)) return true;
  // The last resort for three languages, reached only when the three plain look-ups have failed.
  // It keeps the case passes that InitSearchOptions chose instead of forcing them on.
  if (language != kLangPolish && language != kLangEnglish && language != kLangGerman) return false;
  TZnajdzOpcje analysis;
  InitSearchOptions(language, word, allowLowerFirst, analysis);
  analysis.AllowFormation = 1;
  return subset.References->AnalyzeUnknownWord(analysis);
}

// The word check's subset of the pair, its dictionaries loaded.
TPodZestawSlownikow* WordCheckSubset(int pair) {
  Settings().LoadPairDictionaries(pair, true, false);
  return DictionarySets().GetSubsetForPair(pair, kSubsetKeyWordCheck);
}

}  // namespace

std::span<const std::string_view> LetterClusterItems(int language, ClusterList list) {
  const ClusterListEntry* entry = FindClusterList(language, list);
  return entry ? entry->Items : std::span<const std::string_view>();
}

bool HasLetterClusterList(int language, ClusterList list) { return FindClusterList(language, list) != nullptr; }

// A missing list gives false just as a missing item does; HasLetterClusterList tells the two cases
// apart.
bool IsLetterCluster(std::string_view run, int language, ClusterList list) {
  const ClusterListEntry* entry = FindClusterList(language, list);
  return entry && ClusterSet(*entry).contains(run);
}

TLetterRun LetterRunAt(std::string_view word, int position, int language) {
  TLetterRun run{position, position};
  const char c = CharAt(word, position);
  if (c == '\0' || !IsLetterOf(c, language)) return run;
  const CharSet& vowels = LangSetOf(language, kSetVowels);
  const CharSet& consonants = LangSetOf(language, kSetConsonants);
  // Vowels are asked first, so a letter in both sets counts as a vowel. A letter in neither stays
  // a run of one.
  const CharSet* sort = vowels.Contains(c) ? &vowels : consonants.Contains(c) ? &consonants : nullptr;
  if (sort == nullptr) return run;
  // Refusing '\0' ends both walks at the edges of the word. In Polish "strach", position 2 grows
  // to 1..3 ("str") and position 6 to 5..6 ("ch").
  const auto same = [&](int p) {
    const char d = CharAt(word, p);
    return d != '\0' && IsLetterOf(d, language) && sort->Contains(d);
  };
  while (same(run.Start - 1)) --run.Start;
  while (same(run.End + 1)) ++run.End;
  return run;
}

// Tests up to three runs. For Polish "kosz" edited at 2, "o" and its left neighbour "k" pass as
// single letters; position 4 then leads to "sz" at 3..4, which must be a general cluster and, as
// it ends the word, a word-final one.
bool ClusterAllowed(std::string_view word, int position, int language) {
  // The position may lie one past the end: deleting the last letter of "kosz" gives "kos" with
  // position 4. That is a run of one and passes, and the left test then checks the run that now
  // ends the word.
  const TLetterRun run = LetterRunAt(word, position, language);
  if (!RunAllowed(word, run, language)) return false;
  // The runs beside the edited one, when the edit is at its edge; a run of
  // one letter beside it is no test.
  if (position == run.Start && run.Start > 1 && !RunAllowed(word, LetterRunAt(word, run.Start - 1, language), language))
    return false;
  // The run that holds the second character after the edited one.
  if (position == run.End && run.End + 2 <= Len(word) &&
      !RunAllowed(word, LetterRunAt(word, run.End + 2, language), language))
    return false;
  return true;
}

void CollectLetterClusters(std::string_view word, int language, std::vector<std::string>& general,
                           std::vector<std::string>& initial, std::vector<std::string>& final) {
  const std::string lower = LowerCase1250(word);
  int pos = 1;
  while (pos <= Len(lower)) {
    const TLetterRun run = LetterRunAt(lower, pos, language);
    if (run.Length() >= 2) {
      std::string text = Copy(lower, run.Start, run.Length());
      if (run.Start == 1) initial.push_back(text);
      if (run.End == Len(lower)) final.push_back(text);
      // Moved last, since the two pushes above still copy the text. "strach" gives "str" and "ch"
      // here, "str" in initial and "ch" in final.
      general.push_back(std::move(text));
    }
    // A run holds at least its own position, so the scan advances even over a character that is no
    // letter.
    pos = run.End + 1;
  }
}

void GenerateSpellingCandidates(std::string_view word, int language, std::vector<std::string>& list) {
  // The word must not view a string held in list: clearing would destroy its text before the edits
  // read it.
  list.clear();
  const int n = Len(word);
  if (n <= 1) return;

  std::string order(AlphabetOrders[static_cast<std::size_t>(LanguageToAlphabet(language))].Order);
  order += "'./";
  const CharSet capitals(order);
  const CharSet smalls(LowerCase1250(order));
  const CharSet none;
  // The letters put in at position 1 and elsewhere, by the word's case style.
  const CharSet* insertFirst = &smalls;
  const CharSet* insertOther = &smalls;
  const CharSet* replaceFirst = &smalls;
  const CharSet* replaceOther = &smalls;
  switch (DetectCaseStyle(word)) {
    case 0:
      insertFirst = insertOther = replaceFirst = replaceOther = &capitals;
      break;
    case 1:
      insertFirst = replaceFirst = &capitals;
      break;
    case 3:
      // In this style nothing is put in ahead of the first character, though that character may be
      // replaced by a capital.
      insertFirst = &none;
      replaceFirst = &capitals;
      break;
    default:
      break;
  }
  const auto allowed = [&](const CharSet& set, int code) {
    const char c = static_cast<char>(code);
    return set.Contains(c) && IsLetterOf(c, language);
  };
  // Screening before storing keeps the later look-ups down: a five-letter word with the same 26
  // letters allowed at each place makes 5 + 4 + 156 + 125 = 290 edits. Repeats stay in the list;
  // "hello" without either "l" gives "helo" twice.
  const auto offer = [&](std::string candidate, int position) {
    if (ClusterAllowed(candidate, position, language)) list.push_back(std::move(candidate));
  };

  for (int i = 1; i <= n; ++i) {
    std::string candidate(word);
    Delete(candidate, i, 1);
    offer(std::move(candidate), i);
  }
  for (int i = 2; i <= n; ++i) {
    std::string candidate(word);
    std::swap(candidate[static_cast<std::size_t>(i - 2)], candidate[static_cast<std::size_t>(i - 1)]);
    offer(std::move(candidate), i);
  }
  // Runs to n + 1 so that the last round appends; substr at the full length of the word is valid
  // and empty.
  for (int i = 1; i <= n + 1; ++i) {
    const CharSet& set = i == 1 ? *insertFirst : *insertOther;
    // The counter is an int because an 8-bit char cannot pass 255 and the loop would not end.
    for (int code = 32; code <= 255; ++code) {
      if (!allowed(set, code)) continue;
      const std::size_t at = static_cast<std::size_t>(i - 1);
      std::string candidate;
      candidate.reserve(word.size() + 1);
      candidate.append(word.substr(0, at)).push_back(static_cast<char>(code));
      candidate.append(word.substr(at));
      offer(std::move(candidate), i);
    }
  }
  for (int i = 1; i <= n; ++i) {
    const CharSet& set = i == 1 ? *replaceFirst : *replaceOther;
    for (int code = 32; code <= 255; ++code) {
      if (!allowed(set, code) || static_cast<char>(code) == CharAt(word, i)) continue;
      std::string candidate(word);
      candidate[static_cast<std::size_t>(i - 1)] = static_cast<char>(code);
      offer(std::move(candidate), i);
    }
  }
}

std::string ShorterFormForCheck(std::string_view word, int language) {
  std::string shorter(word);
  switch (language) {
    case kLangEnglish:
      shorter = RemoveListedSuffix(word, kEnglishEndings, false);
      break;
    case kLangFrench:
      shorter = RemoveListedPrefix(word, kFrenchElisions, false);
      break;
    case kLangItalian:
      shorter = RemoveListedPrefix(word, kItalianElisions, false);
      break;
    default:
      break;
  }
  // One thing is removed per call, so a word shortened by its language's list returns with its
  // marks still on. The empty test also guards front and back below.
  if (shorter != word || word.empty()) return shorter;
  const char first = word.front();
  if (language == kLangSpanish && (Byte(first) == 161 || Byte(first) == 191)) return std::string(word.substr(1));
  if (kLeadingMarks.Contains(first)) return std::string(word.substr(1));
  if (kTrailingMarks.Contains(word.back())) return std::string(word.substr(0, word.size() - 1));
  return shorter;
}

bool IsKnownOrShorterFormKnown(std::string_view word, int language,
                               const std::function<bool(const std::string&)>& known) {
  std::string current(word);
  for (;;) {
    // Asking before stripping lets an entry stored with its own apostrophe or full stop match.
    // English "don't" in double quotes is tried with both quotes, without the first, without
    // either, and then as "do".
    if (known(current)) return true;
    std::string shorter = ShorterFormForCheck(current, language);
    // A word made up of marks alone, such as a single hyphen, ends here.
    if (shorter.empty()) return true;
    if (shorter == current) return false;
    current = std::move(shorter);
  }
}

bool IsWordInDictionaries(std::string_view word, int pair, bool allowLowerFirst) {
  const int language = PairSourceLanguage(pair);
  return IsKnownOrShorterFormKnown(word, language, [&](const std::string& form) {
    TPodZestawSlownikow* subset = WordCheckSubset(pair);
    if (subset == nullptr) return false;
    std::lock_guard guard(WordCheckLock());
    return KnownInSubset(*subset, form, language, allowLowerFirst);
  });
}

bool KeepKnownCandidates(int pair, std::vector<std::string>& list) {
  for (auto it = list.begin(); it != list.end();) {
    // Candidates face a stricter test than the words of a text: no shorter forms and no
    // unknown-word analysis.
    const bool known = !ConfirmSpellingCandidate(*it, pair, true, true, true, true).empty();
    it = known ? it + 1 : list.erase(it);
    // The lock is free again here. A std::mutex is not recursive, so holding it would block a
    // look-up that a message starts on this thread. Such code must not change the list while the
    // iterator is in use.
    ProcessPendingMessages();
  }
  return true;
}

std::string ConfirmSpellingCandidate(std::string_view candidate, int pair, bool allowLowerFirst, bool user,
                                     bool main, bool references) {
  const int language = PairSourceLanguage(pair);
  TPodZestawSlownikow* subset = WordCheckSubset(pair);
  if (subset == nullptr) return {};
  std::lock_guard guard(WordCheckLock());
  // The order matters because the first hit supplies the spelling returned. Unlike in
  // KnownInSubset, the main dictionary comes before the cross-references.
  const std::pair<bool, TTransSlownik*> order[] = {
      {user, subset->User.get()}, {main, subset->Main.get()}, {references, subset->References.get()}};
  for (const auto& [asked, dictionary] : order) {
    if (!asked || dictionary == nullptr) continue;
    TZnajdzOpcje options = WordCheckOptions(language, candidate, allowLowerFirst);
    // The fallback keeps a hit from returning an empty string, which KeepKnownCandidates takes as
    // not found.
    if (dictionary->Find(options)) return options.Query.empty() ? std::string(candidate) : options.Query;
  }
  return {};
}

}  // namespace vrk
