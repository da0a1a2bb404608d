// Dictionary objects for entry tests: a main-format object of a kind and a
// pair, with the feature mask and the duplicate-merge flag that the
// main-format descendant would give.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_layouts.h"
#include "engine/dictionaries/dictionary_object.h"
#include "engine/dictionaries/headword_list.h"
#include "engine/dictionaries/main_format_syntax.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"

namespace vrk::testing_support {

class EntryDictionary : public TTransSlownik {
 public:
  EntryDictionary(int kind, int firstLanguage, int secondLanguage)
      : TTransSlownik(kind, 1, firstLanguage, secondLanguage, '_', {'#', ';', '\xD7', '$'}, "",
                      std::array<CharSet, 5>{}) {
    ApplyEntrySyntax(*this, kind, firstLanguage, secondLanguage);
  }
  const FeatureSet& EntryFeatureMask() const override { return Mask; }
  bool MergesDuplicateMeanings() const override { return MergeDuplicates; }

  FeatureSet Mask;
  bool MergeDuplicates = false;
};

// The language number of a two-letter code ("pl", "en", ...), -1 if unknown.
inline int LanguageOfPairCode(std::string_view code) {
  static constexpr std::string_view kCodes[] = {"pl", "en", "fr", "de", "it", "es", "ru", "hu"};
  for (int i = 0; i < 8; ++i)
    if (kCodes[i] == code) return i;
  return -1;
}

// Installs this edition's record with another edition number.
inline void UseEdition(int edition) {
  TVRKAppConst record = ThisEditionConst();
  record.Edition = edition;
  SetAppConst(record);
}

// A dictionary object over a list of UTF-8 lines, sorted and line-coded by
// the dictionary builder as a file of the kind would be.
class LookupDictionary {
 public:
  LookupDictionary(int kind, int firstLanguage, int secondLanguage, const std::vector<std::string>& utf8Lines)
      : Object(kind, firstLanguage, secondLanguage) {
    UseEdition(ThisEditionConst().Edition);
    std::vector<std::string> plain;
    for (const auto& line : utf8Lines) plain.push_back(Utf8ToEngine(line));
    DictionaryBuildRequest spec{kind, firstLanguage, secondLanguage, EditionNumber(), true};
    std::vector<std::string> stored;
    std::string error;
    BuildDictionaryLines(plain, spec, stored, error);
    for (const auto& line : stored) List.Add(line);
    Object.LineCoded = true;
    Object.CodecVariant = FileLayoutOfKind(kind)->CodecVariant;
    Object.Separator = FileLayoutOfKind(kind)->Separator.front();
    Object.SetHeadwordList(&List);
  }

  TSlownikHaslaLocal List;
  EntryDictionary Object;
};

}  // namespace vrk::testing_support
