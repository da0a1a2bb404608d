/*
 * Finds headwords that are not simply the typed word: the longest phrase at the start of a text,
 * and the base form behind a Polish participle or verbal noun. The phrase search grows a prefix
 * word by word in one dictionary after another until one of them gives a hit. The participle
 * search swaps the word's ending for that of the base form, looks the base up and then edits the
 * references it found in place.
 */
#include "phrase_lookup.h"

#include <string>

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_object.h"
#include "engine/dictionaries/search_options.h"
#include "engine/foundations/affix_rules.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/engine_text.h"

namespace vrk {

// Example: "czytającego" ends in "ącego", so "czytając" is looked up, its references with code 51
// are kept and they get code 56.
const std::array<ParticipleEnding, 34> ParticipleEndings = {{
    {"ący"_w, "ąc"_w, 51, 53},   {"ąca"_w, "ąc"_w, 51, 54},   {"ące"_w, "ąc"_w, 51, 55},
    {"ącego"_w, "ąc"_w, 51, 56}, {"ącej"_w, "ąc"_w, 51, 57},  {"ącemu"_w, "ąc"_w, 51, 58},
    {"ącą"_w, "ąc"_w, 51, 59},   {"ącym"_w, "ąc"_w, 51, 60},  {"ących"_w, "ąc"_w, 51, 61},
    {"ącymi"_w, "ąc"_w, 51, 62}, {"na", "ny", 64, 66},        {"ta", "ty", 64, 66},
    {"ne", "ny", 64, 67},        {"te", "ty", 64, 67},        {"nego", "ny", 64, 68},
    {"tego", "ty", 64, 68},      {"nej", "ny", 64, 69},       {"tej", "ty", 64, 69},
    {"nemu", "ny", 64, 70},      {"temu", "ty", 64, 70},      {"ną"_w, "ny", 64, 71},
    {"tą"_w, "ty", 64, 71},      {"nym", "ny", 64, 72},       {"tym", "ty", 64, 72},
    {"nych", "ny", 64, 73},      {"tych", "ty", 64, 73},      {"nymi", "ny", 64, 74},
    {"tymi", "ty", 64, 74},      {"ie", "ia", 92, 91},        {"iu", "ia", 92, 93},
    {"iem", "ia", 92, 94},       {"iom", "ia", 92, 96},       {"iami", "ia", 92, 97},
    {"iach", "ia", 92, 98},
}};

namespace {

// Runs of blanks become one blank.
std::string WithSingleSpaces(std::string_view text) {
  // A blank is dropped only when the result already ends in one, so a single leading or trailing
  // blank survives.
  std::string result;
  result.reserve(text.size());
  for (char c : text)
    if (c != ' ' || !result.ends_with(' ')) result.push_back(c);
  return result;
}

int LongestPhraseIn(TTransSlownik& dictionary, std::string_view text, std::uint8_t firstLetterOption) {
  const int language = dictionary.Language;
  const std::size_t length = text.size();
  const auto wordChar = [&](std::size_t i) { return IsLetterOrDigit(text[i], language); };
  std::size_t end = text.find(' ');
  if (end == std::string_view::npos) return 0;
  // The first two words.
  while (end < length && !wordChar(end)) ++end;
  while (end < length && wordChar(end)) ++end;

  // Lengths are measured in the original text, not in the single-spaced copy that is looked up:
  // "post  office" with two blanks gives 12, though the key has 11 characters.
  std::size_t best = 0;
  TZnajdzOpcje options;
  InitFindOptions(WithSingleSpaces(text.substr(0, end)), firstLetterOption, options);
  int index = -1;
  // Even without an exact hit the index can point to a nearby entry from which longer prefixes are
  // tried; -1 ends the search.
  if (dictionary.FindOrNearest(options, index)) best = end;
  while (index != -1 && end < length) {
    const char c = text[end];
    // These marks are added alone, so the prefix ending in the mark is tried before the next word
    // joins it: after "post office" come "post office'" and then "post office's".
    if (c == '\'' || c == '-' || c == '.') {
      ++end;
    } else {
      while (end < length && !wordChar(end)) ++end;
      while (end < length && wordChar(end)) ++end;
    }
    InitFindOptions(WithSingleSpaces(text.substr(0, end)), firstLetterOption, options);
    // A miss does not stop the loop, as a longer prefix may still be a headword; the last hit is
    // the longest.
    if (dictionary.FindPrefixFrom(options, index)) best = end;
  }
  return static_cast<int>(best);
}

}  // namespace

int MatchLongestPhrase(TTransSlownikOdwolan* references, TTransSlownik* main, TTransSlownik* user,
                       std::string_view text, std::uint8_t firstLetterOption) {
  // The order outranks the length: a short phrase in the user dictionary wins over a longer one in
  // the main dictionary.
  for (TTransSlownik* dictionary : {user, static_cast<TTransSlownik*>(references), main}) {
    if (dictionary == nullptr) continue;
    if (const int length = LongestPhraseIn(*dictionary, text, firstLetterOption); length > 0) return length;
  }
  return 0;
}

bool FindParticipleReferences(TTransSlownikOdwolan& references, std::string_view word) {
  for (const ParticipleEnding& row : ParticipleEndings) {
    if (!EndsWith(word, row.Ending, false)) continue;
    const std::string base = std::string(word.substr(0, word.size() - row.Ending.size())) + std::string(row.Replacement);
    int index = 0;
    // The first matching ending settles the matter; an unknown base does not lead to another row.
    if (!references.FindReferences(base, index)) return false;
    TOdwolania& found = references.FoundReferences;
    // Runs backwards so that deleting an item does not shift those still to be visited.
    for (int i = found.Count() - 1; i >= 0; --i) {
      TOdwolanie& r = *found.GetItem(i);
      if (r.FormCode != row.Code) {
        found.Delete(i);
        continue;
      }
      r.FormCode = row.NewCode;
      r.Form = std::string(word);
    }
    // When no reference had the wanted code, the list has been emptied by now.
    return found.Count() > 0;
  }
  return false;
}

}  // namespace vrk
