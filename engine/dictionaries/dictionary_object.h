// The dictionary object: how the engine reads one dictionary file of one
// language pair. It knows the file's kind, separator, languages and line
// coding, and the delimiters and character sets of the entry syntax that the
// entry parser reads (dictionary_entry.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/foundations/char_set.h"
#include "engine/foundations/grammatical_categories.h"

namespace vrk {

// The dictionary object of one file in one subset of a dictionary set.
class TTransSlownik {
 public:
  static constexpr int kCharSetCount = 13;

  // The four delimiters of the entry syntax and the first five character sets
  // are given here; sets 6 to 13 start empty.
  TTransSlownik(int kind, int codecVariant, int language, int secondLanguage, char separator,
                const std::array<char, 4>& entryDelimiters, std::string_view bodyMarker,
                const std::array<CharSet, 5>& firstCharSets);
  virtual ~TTransSlownik() = default;
  TTransSlownik(const TTransSlownik&) = delete;
  TTransSlownik& operator=(const TTransSlownik&) = delete;

  // Sets the headword language and its alphabet (also the comparison alphabet).
  virtual void SetLanguage(int language);
  // Sets the body language and its alphabet.
  void SetSecondLanguage(int language);

  // Character set n (1..13) of the entry syntax.
  const CharSet& CharSetNo(int n) const { return CharSets[static_cast<std::size_t>(n - 1)]; }
  CharSet& CharSetNo(int n) { return CharSets[static_cast<std::size_t>(n - 1)]; }

  // The cleaned headword of a plain line: the text before the separator,
  // cut at the first character of sets 1 and 2, set 10 removed, converted for
  // display where the object says so. Empty for a line without the separator.
  std::string CleanHeadword(std::string_view line) const;

  // What the entry parser asks of its owner beyond the fields: the feature
  // mask an entry is tested against and whether a main dictionary merges the
  // duplicate meanings of every sub-record. Main-format objects override them.
  virtual const FeatureSet& EntryFeatureMask() const;
  virtual bool MergesDuplicateMeanings() const { return false; }

  // The four entry delimiters by role.
  char SubrecordDelimiter() const { return EntryDelimiters[0]; }  // "#"
  char PhraseDelimiter() const { return EntryDelimiters[2]; }     // character 215
  char GovernmentDelimiter() const { return EntryDelimiters[3]; }  // "$"

  std::int32_t FoundIndex = 0;
  std::int32_t CachedEntryIndex = -1;
  std::uint8_t Kind = 0;
  std::uint8_t Language = 0;
  std::uint8_t SecondLanguage = 0;
  std::uint8_t Alphabet = 0;
  std::uint8_t SecondAlphabet = 0;
  std::uint8_t CompareAlphabet = 0;
  bool DisplayConvert = false;
  bool SecondDisplayConvert = false;
  bool LineCoded = false;
  std::int32_t CodecVariant = 0;
  bool Modified = false;
  char Separator = '_';
  std::array<char, 4> EntryDelimiters{};
  std::string BodyMarker;
  std::array<CharSet, kCharSetCount> CharSets{};
  std::string TailMarker;
};

// Languages whose text the engine holds in its own encoding and converts for
// display: French, Italian, Swedish, Portuguese, Turkish.
bool IsDisplayConvertedLanguage(int language);

}  // namespace vrk
