// Category dictionaries: each line names a category by a key ("animal$")
// followed by "=" and its comma-separated values; a value that ends in "$"
// refers to another category. After loading, the references are expanded in
// place, so that a category's line lists every value directly.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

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

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  // A key's values, split once: the rules ask the same few categories for
  // every word, and a category's line can hold thousands of values.
  struct ValueSet {
    std::string Text;
    std::unordered_set<std::string_view> Items;
    // The answers for values that hold a comma (the text test reads the
    // whole line; the comma word asks it for every comma of a text).
    std::unordered_map<std::string, bool, TextHash, std::equal_to<>> Spanning;
  };
  ValueSet& ValuesOf(std::string_view key);

  std::mutex valueSetsLock_;
  const void* valueSetsList_ = nullptr;
  std::uint64_t valueSetsVersion_ = 0;
  std::unordered_map<std::string, std::unique_ptr<ValueSet>, TextHash, std::equal_to<>> valueSets_;
};

}  // namespace vrk
