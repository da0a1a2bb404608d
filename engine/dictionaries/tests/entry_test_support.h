// Dictionary objects for entry tests: a main-format object of a kind and a
// pair, with the feature mask and the duplicate-merge flag that the
// main-format descendant would give.
#pragma once

#include <array>
#include <string_view>

#include "engine/dictionaries/dictionary_object.h"
#include "engine/dictionaries/main_format_syntax.h"
#include "engine/foundations/edition_record.h"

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

}  // namespace vrk::testing_support
