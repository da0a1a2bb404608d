// Category dictionaries: each line names a category by a key ("animal$")
// followed by "=" and its comma-separated values; a value that ends in "$"
// refers to another category. After loading, the references are expanded in
// place, so that a category's line lists every value directly.
#pragma once

#include <string>
#include <string_view>

#include "dictionary_object.h"

namespace vrk {

// Preparation steps of the shared lists, run once per load (bits).
inline constexpr unsigned kPreparedCategoryExpansion = 1;
inline constexpr unsigned kPreparedCollocationSplit = 2;
inline constexpr unsigned kPreparedCategoryResolution = 4;

// The dictionary object of a category file (kind 6).
class TTransSlownikKategorii : public TTransSlownik {
 public:
  TTransSlownikKategorii(int codecVariant, int language, int secondLanguage);

  // The values of a category key: its line's text after the first "=";
  // empty when the key is no headword.
  void GetValues(std::string_view key, std::string& values);
  std::string Values(std::string_view key) {
    std::string values;
    GetValues(key, values);
    return values;
  }
  // Whether the value is one of the key's values (exact comparison).
  bool HasValue(std::string_view value, std::string_view key);
  // Replaces every reference to another category by that category's values,
  // references inside them included, each at most once per line. Runs once
  // per load of the shared list.
  void ExpandCategories();

  bool CategoriesPrepared = false;  // set by nobody; a caller may set it to skip the expansion
};

}  // namespace vrk
