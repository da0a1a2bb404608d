// The look-up of a dictionary object: exact binary search, the relaxed
// passes from the insertion point, the acceptance test, the German umlaut
// retry, and the prefix searches of the viewer.
#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary_object.h"
#include "headword_list.h"
#include "search_options.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {

namespace {

constexpr std::string_view kTailMark = "\xF7";  // character 247 starts a query's tail

bool AnyPassByte(const TZnajdzOpcje& o) { return o.AllowLowerFirst != 0 || o.LowerFirst != 0 || o.LowerAll != 0; }

// The series-2 relaxations chosen by the low four bits of the flags.
CompareFlags SeriesTwoBits(std::uint16_t flags) {
  return MakeCompareFlags(false, false, (flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0, (flags & 8) != 0);
}

// The first `limit` significant characters of an ASCII text as the
// comparison's loop reads them (in capitals): false when a character outside
// ASCII comes before them (its place is not known here).
bool SignificantStart(std::string_view text, const CharSet& letters, std::size_t limit, std::string& key) {
  key.clear();
  for (std::size_t k = 0; k < text.size() && key.size() < limit; ++k) {
    const char c = text[k];
    if (static_cast<unsigned char>(c) >= 0x80) return false;
    const char capital = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    if ((k == 0 && c == '-') || !letters.Contains(capital)) continue;
    key += capital;
  }
  return true;
}

}  // namespace

int TTransSlownik::Compare(std::string_view query, std::string_view headword, CompareFlags flags) const {
  return CompareHeadwordsByAlphabet(query, headword, CompareAlphabet, flags);
}

bool TTransSlownik::FindWord(std::string_view word, int& index) {
  std::lock_guard guard(Lock);
  TCustomSlownikHasla* list = HeadwordList;
  const std::uint64_t version = list == nullptr ? 0 : list->LinesVersion();
  const std::uint32_t settings =
      list == nullptr ? 0
                      : static_cast<std::uint32_t>(Language) | static_cast<std::uint32_t>(CompareAlphabet) << 8 |
                            static_cast<std::uint32_t>(list->CompareAlphabet & 0xFF) << 16 |
                            static_cast<std::uint32_t>(DisplayConvert) << 24;
  FoundWord& last = (*foundWords_)[std::hash<std::string_view>{}(word) % kFoundWords];
  if (list != nullptr && last.List == list && last.Version == version && last.Settings == settings &&
      last.Word == word) {
    FoundIndex = last.Index;
    index = last.Index;
    return last.Found;
  }
  TZnajdzOpcje options;
  InitFindOptionsEx(word, 0, 0, 0, 0, 0, 0, options);
  const bool found = Find(options);
  index = options.Index;
  // (An empty list or word leaves FoundIndex as it was: not kept.)
  if (list != nullptr && Count() > 0 && !word.empty())
    last = {std::string(word), list, version, settings, found, index};
  return found;
}

bool TTransSlownik::Find(TZnajdzOpcje& options) {
  // The found index is the object's: look-ups of two threads through one
  // subset take turns.
  std::lock_guard guard(Lock);
  options.Index = 0;
  if (Count() == 0 || options.Query.empty()) return false;
  const std::string given = options.Query;
  std::string head;
  std::string tail;
  SplitAtFirst(given, kTailMark, head, false, false, tail);
  const std::uint8_t lowerFirst = options.LowerFirst;
  const std::uint8_t lowerAll = options.LowerAll;

  bool found = FindHead(head, given, options);
  if (!found && Language == 3 && (options.Flags & 8) != 0) {
    const std::string restored = RestoreGermanUmlauts(head);
    if (restored != head) {
      const std::int32_t before = FoundIndex;
      // The retry runs with the pass bytes as the caller gave them.
      options.LowerFirst = lowerFirst;
      options.LowerAll = lowerAll;
      found = FindHead(restored, given, options);
      if (!found) {
        options.Query = given;
        options.LowerFirst = options.LowerAll = 0;
        FoundIndex = before;
      }
    }
  }
  if (found) options.Tail = tail;
  options.Index = FoundIndex;
  return found;
}

bool TTransSlownik::FindHead(const std::string& head, const std::string& given, TZnajdzOpcje& options) {
  int index = 0;
  bool found = HeadwordList->Find(head, index);
  FoundIndex = index;
  if (found) {
    options.Query = HeadwordAt(FoundIndex);
    // Russian: of the lines equal after stress folding, the one spelt as the
    // query letter for letter.
    if (CompareAlphabet == 9 && options.Query != head &&
        FoldAccents(options.Query, 6, false, false, false) == FoldAccents(head, 6, false, false, false)) {
      std::string headword;
      for (int i = FoundIndex + 1; i < Count(); ++i) {
        GetHeadwordAt(i, headword);
        if (Compare(head, headword, DefaultCompareFlags) != 0) break;
        if (headword == head) {
          options.Query = headword;
          FoundIndex = i;
          break;
        }
      }
    }
  } else {
    found = RelaxedPasses(head, options);
  }
  if (found && !MatchAllowed(head, options.Query, 1, options)) {
    options.Query = given;
    options.LowerFirst = options.LowerAll = 0;
    found = false;
  }
  return found;
}

bool TTransSlownik::RelaxedPasses(const std::string& head, TZnajdzOpcje& options) {
  struct Pass {
    bool runs;
    CompareFlags bits;
    int number;
  };
  const bool seriesTwo = (options.Flags & 0x0F) != 0;
  const CompareFlags two = SeriesTwoBits(options.Flags);
  const Pass passes[] = {
      {AnyPassByte(options), cmpLowerFirstChar, 2},
      {options.LowerAll != 0, cmpLowerFirstText, 3},
      {seriesTwo, two, 1},
      {seriesTwo && AnyPassByte(options), static_cast<CompareFlags>(cmpLowerFirstChar | two), 2},
      {seriesTwo && options.LowerAll != 0, static_cast<CompareFlags>(cmpLowerFirstText | two), 3},
  };
  const int count = Count();
  // A query that sorts after the last line starts from the last line, so
  // that the last headword can be found relaxed too.
  int n = FoundIndex < count ? FoundIndex : count - 1;
  int a = 1;
  // The passes walk the same few lines: each is decoded once (the first
  // few dozen are kept; a reference is read before the next call).
  constexpr std::size_t kKeptLines = 64;
  std::vector<std::pair<int, std::string>> headwords;
  std::string scratch;
  auto headwordAt = [&](int line) -> const std::string& {
    for (auto at = headwords.rbegin(); at != headwords.rend(); ++at)
      if (at->first == line) return at->second;
    if (headwords.size() >= kKeptLines) {
      GetHeadwordAt(line, scratch);
      return scratch;
    }
    if (headwords.empty()) headwords.reserve(8);
    headwords.emplace_back(line, std::string());
    GetHeadwordAt(line, headwords.back().second);
    return headwords.back().second;
  };
  auto compareAt = [&](int line, CompareFlags flags) { return Compare(head, headwordAt(line), flags); };
  for (const Pass& pass : passes) {
    if (!pass.runs) continue;
    const CompareFlags flags = DefaultCompareFlags | pass.bits;
    if (InRange(n, 0, count - 1)) a = compareAt(n, flags);
    while (n > 0 && a < 0) {
      a = compareAt(n - 1, flags);
      if (a <= 0) --n;
    }
    if (a == 0)
      while (n > 0 && compareAt(n - 1, flags) == 0) --n;
    while (n + 1 < count && a > 0) {
      a = compareAt(n + 1, flags);
      if (a >= 0) ++n;
    }
    if (a == 0) {
      FoundIndex = n;
      options.Query = headwordAt(n);
      options.LowerFirst = pass.number == 2 && options.AllowLowerFirst == 0 ? 1 : 0;
      options.LowerAll = pass.number == 3 ? 1 : 0;
      return true;
    }
  }
  return false;
}

bool TTransSlownik::MatchAllowed(std::string_view query, std::string_view headword, int stage,
                                 const TZnajdzOpcje& options) const {
  std::string q(query);
  std::string h(headword);
  if (Language == 6) {
    q = FoldAccents(q, 6, false, false, false);
    h = FoldAccents(h, 6, stage == 2, false, false);
  } else if (Language == 2) {
    q = ExpandFrenchLigatures(q, 2);
    h = ExpandFrenchLigatures(h, 2);
  }
  bool accepted = q == h;
  if (!accepted && (options.AllowLowerFirst != 0 || options.LowerFirst != 0)) accepted = LowerFirstChar(q) == h;
  if (!accepted && options.LowerAll != 0) {
    accepted = LowerCase1250(q) == h ||
               (IsCaseStyleIn(q, {0}) && (CapitalizeFirst(q, true) == h || CapitalizeWords(q, true) == h));
  }
  if (accepted || stage != 1) return accepted;
  if (Language == 6) return MatchAllowed(query, headword, 2, options);
  if (InRange(Language, 2, 5) && (options.Flags & 0x0F) != 0) {
    const std::string foldedQuery = FoldAccents(query, Language, false, false, false);
    const std::string foldedHeadword = FoldAccents(headword, Language, false, false, false);
    if (foldedQuery != query || foldedHeadword != headword) return MatchAllowed(foldedQuery, foldedHeadword, 2, options);
  }
  return false;
}

bool TTransSlownik::FindOrNearest(TZnajdzOpcje& options, int& index) {
  index = -1;
  if (Count() == 0) return false;
  const bool found = Find(options);
  index = options.Index;
  if (found) return true;
  if (index > 0) --index;
  FindPrefixFrom(options, index);
  return false;
}

bool TTransSlownik::FindPrefixFrom(TZnajdzOpcje& options, int& index) {
  CompareFlags bits = SeriesTwoBits(options.Flags);
  if (options.AllowLowerFirst != 0 || options.LowerFirst != 0) bits |= cmpLowerFirstChar;
  if (options.LowerAll != 0) bits |= cmpLowerFirstText;
  const CompareFlags flags = DefaultCompareFlags | bits;
  const int count = Count();
  if (!InRange(index, 0, count - 1)) {
    index = -1;
    return false;
  }
  const std::string& query = options.Query;
  std::string headword = HeadwordAt(index);
  int c = Compare(query, headword, flags);
  while (c > 0) {
    if (++index >= count) {
      index = -1;
      return false;
    }
    GetHeadwordAt(index, headword);
    c = Compare(query, headword, flags);
  }
  if (c == 0) {
    options.Query = headword;
    return true;
  }
  auto isPrefix = [&](std::string_view text) {
    return Compare(text, Copy(headword, 1, Len(text)), flags) == 0;
  };
  if (!isPrefix(query)) {
    // A letter of the alphabet is one whose capital is in its letter set.
    const CharSet& letters = AlphabetLetters(Alphabet);
    auto isLetter = [&](char ch) { return letters.Contains(UpCaseChar1250(ch)); };
    std::size_t first = 0;
    std::size_t last = query.size();
    while (first < last && !isLetter(query[first])) ++first;
    while (last > first && !isLetter(query[last - 1])) --last;
    const std::string stripped = query.substr(first, last - first);
    if (stripped == query || !isPrefix(stripped)) index = -1;
  }
  return false;
}

bool TTransSlownik::MayBeginHeadword(std::string_view text) {
  TCustomSlownikHasla* list = HeadwordList;
  if (list == nullptr || (list->CompareAlphabet != 1 && list->CompareAlphabet != 11)) return true;
  const CharSet& letters = AlphabetLetters(list->CompareAlphabet);
  std::string key;
  if (!SignificantStart(text, letters, text.size(), key) || key.size() < 2) return true;

  PhraseStarts& starts = *phraseStarts_;
  const std::uint64_t version = list->LinesVersion();
  {
    std::lock_guard guard(starts.Lock);
    if (starts.List != list || starts.Version != version || starts.Known.size() >= 16384) {
      starts.Known.clear();
      starts.List = list;
      starts.Version = version;
    } else if (const auto found = starts.Known.find(key); found != starts.Known.end()) {
      return found->second;
    }
  }
  // The lines sort by their significant letters first, so the headwords
  // that begin with the key stand together, and the query's insertion point
  // is within them or right behind them. Two lines on each side are read.
  int index = 0;
  list->Find(text, index);
  const int count = Count();
  bool may = false;
  std::string headword;
  std::string start;
  for (int i = std::max(index - 2, 0); i <= std::min(index + 2, count - 1) && !may; ++i) {
    GetHeadwordAt(i, headword);
    may = !SignificantStart(headword, letters, key.size(), start) || start == key;
  }
  std::lock_guard guard(starts.Lock);
  if (starts.List == list && starts.Version == version) starts.Known.emplace(std::move(key), may);
  return may;
}

int TTransSlownik::IndexOfLetter(std::string_view letter) {
  if (Count() == 0) return -1;
  if (UpperCase1250(letter) == "A") return 0;
  int index = 0;
  FindWord(letter, index);
  return index;
}

}  // namespace vrk
