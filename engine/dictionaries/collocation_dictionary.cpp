/*
 * Prepares the lines of a collocation dictionary and collects the collocations of a headword.
 * SplitCollocationLines gives each ";" part a line of its own, using NormaliseCollocationLine and
 * SplitOffAlternative, and ResolveCategories puts category values in place of "$" tokens. Both
 * rewrite the shared HeadwordList once per load, take Lock for each access to it and then drop the
 * cached entry index. The find methods parse the lines of one headword into FoundCollocations,
 * which relies on those lines standing next to each other.
 */
#include "collocation_dictionary.h"

#include <vector>

#include "category_dictionary.h"
#include "dictionary_kinds.h"
#include "headword_list.h"
#include "search_options.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {

namespace {

// The range is half open: the word at index to is left out, and from equal to to gives an empty
// text.
std::string JoinWords(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) text += (text.empty() ? "" : " ") + words[i];
  return text;
}

// The pieces joined by single blanks, empty pieces left out.
std::string JoinPieces(std::initializer_list<std::string_view> pieces) {
  std::string line;
  for (std::string_view piece : pieces) {
    const std::string p = Trim(piece);
    if (!p.empty()) line += (line.empty() ? "" : " ") + p;
  }
  return line;
}

// The length of a collocation line's prefix: up to and including the first
// blank after the first "_" (the whole line when there is none).
std::size_t PrefixLength(std::string_view line) {
  // A line without "_" has no prefix, so the length is 0. For "dog_ big" the "_" is at 3 and the
  // blank at 4, which gives 5.
  const std::size_t underscore = line.find('_');
  if (underscore == std::string_view::npos) return 0;
  const std::size_t blank = line.find(' ', underscore);
  return blank == std::string_view::npos ? line.size() : blank + 1;
}

// The alternatives split off for "sb", else "sth", else "time$".
bool SplitOffFirstAlternative(std::string& line, std::string& splitOff) {
  // The order decides: the first word that can be split off wins, and the others stay together in
  // splitOff.
  for (std::string_view word : {"sb", "sth", "time$"})
    if (SplitOffAlternative(line, word, splitOff)) return true;
  return false;
}

}  // namespace

// A line with a comma is cut into prefix, alternatives and a tail from the "=" on, and words
// shared by the alternatives are written once. "take_ big dog,big cat =x" becomes "take_ big
// dog,cat =x", and "take_ big dog,small dog" becomes "take_ big,small dog".
std::string NormaliseCollocationLine(std::string_view line) {
  std::string result(line);
  if (result.find(',') != std::string::npos) {
    const std::size_t prefixLength = PrefixLength(result);
    std::string prefix = result.substr(0, prefixLength);
    const std::size_t equals = result.find('=', prefixLength);
    std::string tail = equals == std::string::npos ? std::string() : result.substr(equals);
    const std::string middle = result.substr(prefixLength, equals == std::string::npos ? std::string::npos
                                                                                      : equals - prefixLength);
    std::vector<std::string> alternatives;
    for (std::size_t from = 0;;) {
      const std::size_t comma = middle.find(',', from);
      alternatives.push_back(Trim(std::string_view(middle).substr(from, comma == std::string::npos ? std::string::npos
                                                                                                  : comma - from)));
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
    const std::vector<std::string> first = BlankSeparatedWords(alternatives.front());
    // Only two candidates are tried, both from the first alternative: all its words but the last,
    // and all but the first. A shorter common part is left alone, and a single word leaves nothing
    // to share.
    if (first.size() > 1) {
      // Words that every alternative begins with move into the prefix;
      // otherwise words that every alternative ends with move into the tail.
      const std::string lead = JoinWords(first, 0, first.size() - 1) + " ";
      // The blank in lead and trail makes the match end at a word boundary, so "big " does not
      // match "bigger dog". As the alternatives are trimmed, each one keeps some text after the
      // cut.
      const std::string trail = " " + JoinWords(first, 1, first.size());
      bool allLead = true;
      bool allTrail = true;
      for (const std::string& a : alternatives) {
        allLead = allLead && a.starts_with(lead);
        allTrail = allTrail && a.ends_with(trail);
      }
      if (allLead) {
        prefix = JoinPieces({prefix, lead});
        for (std::string& a : alternatives) a.erase(0, lead.size());
      } else if (allTrail) {
        tail = JoinPieces({trail, tail});
        for (std::string& a : alternatives) a.erase(a.size() - trail.size());
      }
    }
    std::string joined;
    for (std::size_t i = 0; i < alternatives.size(); ++i) joined += (i == 0 ? "" : ",") + alternatives[i];
    result = JoinPieces({prefix, joined, tail});
  }
  // This comes after the split at commas, so a "|" does not separate alternatives above. It
  // applies to lines without a comma too.
  for (char& c : result)
    if (c == '|') c = ',';
  return result;
}

// Leaves only the word in its comma group and puts the same line with the remaining alternatives
// into splitOff. For "sb", "give_ sb,sth =x" becomes "give_ sb =x" and splitOff "give_ sth =x".
// Without a match the line is unchanged and splitOff is empty. The two strings must be different
// objects.
bool SplitOffAlternative(std::string& line, std::string_view word, std::string& splitOff) {
  splitOff.clear();
  const std::string w(word);
  std::size_t at = std::string::npos;  // where the word starts
  for (const std::string& pattern : {"," + w + " ", "," + w + ",", " " + w + ","}) {
    const std::size_t p = line.find(pattern);
    if (p == std::string::npos) continue;
    at = p + 1;
    break;
  }
  if (at == std::string::npos) return false;
  // The group reaches from the blank before the word to the blank after it, or to the ends of the
  // line. Each pattern has one character before the word, so at is at least 1 here.
  const std::size_t blankBefore = line.rfind(' ', at - 1);
  const std::size_t groupStart = blankBefore == std::string::npos ? 0 : blankBefore + 1;
  const std::size_t blankAfter = line.find(' ', at + w.size());
  const std::size_t groupEnd = blankAfter == std::string::npos ? line.size() : blankAfter;
  std::string group = line.substr(groupStart, groupEnd - groupStart);
  // The word with the comma before it, or after it when it comes first.
  const std::size_t inGroup = at - groupStart;
  std::string rest = group;
  if (inGroup > 0) {
    rest.erase(inGroup - 1, w.size() + 1);
  } else {
    rest.erase(0, w.size() + 1);
  }
  // Built before line is overwritten, because both results take their outer parts from the old
  // line.
  splitOff = line.substr(0, groupStart) + rest + line.substr(groupEnd);
  line = line.substr(0, groupStart) + w + line.substr(groupEnd);
  return true;
}

TTransSlownikKolokacji::TTransSlownikKolokacji(int codecVariant, int language, int secondLanguage)
    : TTransSlownik(kKindCollocations1, codecVariant, language, secondLanguage, '_', {'\0', ';', '\0', '\0'}, "",
                    std::array<CharSet, 5>{}) {}

// The result is the one CurrentCollocation object, which a later call may parse over, so a caller
// that keeps it must copy it, as FindCollocationsWithOptions does with Assign. An index out of
// range returns the object as it stands.
TKolokacja& TTransSlownikKolokacji::CollocationAt(int index) {
  if (!InRange(index, 0, Count() - 1) || index == CachedEntryIndex) return CurrentCollocation;
  std::string line;
  {
    std::lock_guard guard(Lock);
    std::string stored;
    HeadwordList->GetStoredLine(index, stored);
    DecodeLine(stored, line);
  }
  CurrentCollocation.Parse(line, Separator);
  return CurrentCollocation;
}

bool TTransSlownikKolokacji::FindCollocations(std::string_view word, int& index) {
  TZnajdzOpcje options;
  InitFindOptions(word, 0, options);
  const bool found = FindCollocationsWithOptions(options);
  index = options.Index;
  return found;
}

bool TTransSlownikKolokacji::FindCollocationsWithOptions(TZnajdzOpcje& options) {
  // Cleared before the search, so that a failed search leaves no collocations of an earlier word.
  FoundCollocations.Clear();
  if (!Find(options)) return false;
  int first = options.Index;
  const std::string headword = HeadwordAt(first);
  while (first > 0 && HeadwordAt(first - 1) == headword) --first;
  for (int i = first; i < Count() && HeadwordAt(i) == headword; ++i)
    FoundCollocations.GetItem(FoundCollocations.Add())->Assign(CollocationAt(i));
  options.Index = first;
  return true;
}

void TTransSlownikKolokacji::SplitCollocationLines() {
  if (SplitPrepared || HeadwordList == nullptr) return;
  HeadwordList->RunOncePerLoad(kPreparedCollocationSplit, [this] {
    std::string stored;
    std::string line;
    for (int i = 0; i < Count(); ++i) {
      {
        std::lock_guard guard(Lock);
        HeadwordList->GetStoredLine(i, stored);
        DecodeLine(stored, line);
      }
      // The prefix is repeated on every line made from this one: "dog_ big;small" gives "dog_ big"
      // and "dog_ small", side by side under the same headword.
      const std::string prefix = line.substr(0, PrefixLength(line));
      std::string rest = line.substr(prefix.size());
      // Every collocation before a ";" becomes a line of its own before the
      // current line, followed by its split-off alternative.
      std::vector<std::string> output;
      std::string splitOff;
      for (std::size_t semicolon = rest.find(';'); semicolon != std::string::npos; semicolon = rest.find(';')) {
        std::string collocation = NormaliseCollocationLine(JoinPieces({prefix, rest.substr(0, semicolon)}));
        const bool split = SplitOffFirstAlternative(collocation, splitOff);
        output.push_back(std::move(collocation));
        if (split) output.push_back(splitOff);
        std::size_t after = semicolon;
        while (after < rest.size() && rest[after] == ';') ++after;
        rest.erase(0, after);
      }
      std::string last = NormaliseCollocationLine(JoinPieces({prefix, rest}));
      const bool split = SplitOffFirstAlternative(last, splitOff);
      // The inserts below push the original line down by the size of output. With i at 10 and two
      // finished lines, these go to 10 and 11, the last part overwrites the original at 12, and
      // its split-off alternative goes to 13.
      const int lastAt = i + static_cast<int>(output.size());
      {
        // One lock covers all the changes for this line, so that no other holder of Lock meets a
        // half-split line.
        std::lock_guard guard(Lock);
        for (std::size_t k = 0; k < output.size(); ++k) {
          EncodeLine(output[k], stored);
          HeadwordList->Insert(i + static_cast<int>(k), stored);
        }
        EncodeLine(last, stored);
        HeadwordList->PutLine(lastAt, stored);
        if (split) {
          EncodeLine(splitOff, stored);
          HeadwordList->Insert(lastAt + 1, stored);
        }
      }
      // The lines made here are prepared already: the walk goes on behind them.
      i = lastAt + (split ? 1 : 0);
    }
  });
  // Line numbers have shifted, so the cached index could now point at a different line.
  CachedEntryIndex = -1;
}

// Replaces the "$" tokens of each pattern by the category's values. Values are inserted as they
// are, without resolving references inside them, so the categories should be expanded first.
void TTransSlownikKolokacji::ResolveCategories(TTransSlownikKategorii& categories) {
  if (CategoriesResolved || HeadwordList == nullptr) return;
  HeadwordList->RunOncePerLoad(kPreparedCategoryResolution, [this, &categories] {
    std::string stored;
    std::string line;
    for (int i = 0; i < Count(); ++i) {
      {
        std::lock_guard guard(Lock);
        HeadwordList->GetStoredLine(i, stored);
        DecodeLine(stored, line);
      }
      const std::size_t underscore = line.find('_');
      if (underscore == std::string::npos) continue;
      // Only the pattern counts: the tokens before the first "=".
      std::size_t limit = line.find('=', underscore);
      if (limit == std::string::npos) limit = line.size();
      bool changed = false;
      std::size_t dollar = line.find('$', underscore + 1);
      while (dollar != std::string::npos && dollar < limit) {
        // The "_" itself is among the separators, so the search backwards always ends within the
        // line. The token holds at least its "$", which makes front() valid below.
        const std::size_t start = line.find_last_of(" ,|_", dollar - 1) + 1;
        const std::string token = line.substr(start, dollar + 1 - start);
        std::size_t next = dollar + 1;
        if (token.front() != '$' && !IsInAngleList(token, kCollocationPlaceholders, false, false)) {
          std::string values = categories.Values(token);
          if (values.empty()) {
            // An unknown or empty category still leaves a word in its place, so the pattern does
            // not lose a position.
            values = "xxxx";
          } else {
            // Blanks separate the words of a pattern, so those inside a value are replaced to keep
            // a value of several words in one piece.
            for (char& c : values)
              if (c == ' ') c = '\x89';
            values = ReplaceAll(ReplaceAll(values, "{", "<<"), "}", ">>");
          }
          line.replace(start, token.size(), values);
          // The end of the pattern moves with the text: "pet$" replaced by "cat,dog" grows by 3,
          // so a limit of 12 becomes 15. Without this the loop could miss later tokens or run past
          // the "=".
          limit = limit + values.size() - token.size();
          next = start + values.size();
          changed = true;
        }
        dollar = line.find('$', next);
      }
      if (!changed) continue;
      std::lock_guard guard(Lock);
      EncodeLine(line, stored);
      HeadwordList->PutLine(i, stored);
    }
  });
  CachedEntryIndex = -1;
}

}  // namespace vrk
