// How the dictionary sets open a file of each kind: the separator between
// headword and body, the line-codec variant, which language of the pair the
// headwords are in, and the headword cleaning of the main-format dictionaries
// of each pair. The dictionary builder and the file tools configure their
// lists with these values, so a built file is sorted exactly as the look-up
// compares.
#pragma once

#include <optional>
#include <string_view>

#include "engine/foundations/char_set.h"
#include "headword_list.h"

namespace vrk {

// The layout of the files of one kind.
struct DictionaryFileLayout {
  std::string_view Separator;
  int CodecVariant;
  bool HeadwordsInSecondLanguage;  // the data list of the pair's second language
  bool RussianOnly;                // the Russian data list: language 6, plain byte order
  bool MainFormat;                 // main dictionary, second main dictionary, proper names
};

// The layout of a kind that a dictionary set opens; nothing for the kinds no
// set opens (3, 5, 15, 16, 19) and for numbers outside 0..19.
std::optional<DictionaryFileLayout> FileLayoutOfKind(int kind);

// The headword cut set and delete set of the main-format dictionaries of a
// pair (first and second language).
struct HeadwordCleaningSets {
  CharSet CutSet;
  CharSet DeleteSet;
};
HeadwordCleaningSets MainFormatHeadwordCleaning(int firstLanguage, int secondLanguage);

// Identifies and configures a list as a dictionary set does for the file of a
// kind of the pair (firstLanguage, secondLanguage); false for a kind that no
// set opens.
bool ConfigureListForKind(TCustomSlownikHasla& list, int kind, int firstLanguage, int secondLanguage,
                          int editionNumber, bool lineCoded);

}  // namespace vrk
