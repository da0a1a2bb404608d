// The word lists of the source languages that the sentence model and the
// analysis engines read: the phrase matcher's lists (phrases never joined,
// Spanish phrases matched with their accents, verb phrases allowed, phrases
// that count only as a whole utterance, phrases also looked up in the second
// main-format dictionary), the English phrasal-verb exclusions and the most
// frequent words. Each list is an angle-bracket list ("<a><b>"); languages
// without a list have an empty one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vrk {

// Which list of a language an item belongs to.
enum class WordListKind : std::uint8_t {
  NotAPhrase,             // never counts as a phrase
  AccentExact,            // matched without accent relaxation
  VerbPhrases,            // base forms joined although their entry has a verb sub-record
  WholeUtterance,         // a phrase only when it is the whole rest of the text
  SecondDictionary,       // also looked up in the second main-format dictionary
  PhrasalVerbExclusions,  // never joined into one verb by the English engine
  FrequentWords,          // the most frequent words (simplified working modes)
};

// The lists of one language.
struct TLanguageWordLists {
  std::string NotAPhrase;
  std::string AccentExact;
  std::string VerbPhrases;
  std::string WholeUtterance;
  std::string SecondDictionary;
  std::string PhrasalVerbExclusions;
  std::string FrequentWords;

  // The list of a kind.
  const std::string& List(WordListKind kind) const;
};

// The record of a language number; an empty record for a number outside
// the language table.
const TLanguageWordLists& LanguageWordLists(int language);

// One item of the lists as stored: language, list, item text.
struct TLanguageWordListItem {
  int Language;
  WordListKind Kind;
  std::string_view Item;
};

// Every item of every list, in list order.
std::span<const TLanguageWordListItem> LanguageWordListItems();

}  // namespace vrk
