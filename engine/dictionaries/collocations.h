// Collocation lines: a headword, the pattern of elements that must follow it,
// an abbreviation, tags and the translation of the collocation.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// One collocation.
struct TKolokacja {
  std::string Headword;
  std::string Abbreviation;
  std::vector<std::string> Elements;  // the pattern
  std::string Translation;
  std::string TranslationNote;
  std::string Tags;  // an angle-bracket list

  // Reads a collocation line of a dictionary whose separator is `separator`.
  void Parse(std::string_view line, char separator = '_');
  void Assign(const TKolokacja& source) { *this = source; }
};

// A list of collocations, owning its items.
class TKolokacje {
 public:
  // The collocation at an index, or null outside the list.
  TKolokacja* GetItem(int index) const;
  // Appends an empty collocation; returns its index.
  int Add();
  bool Delete(int index);
  int Count() const { return static_cast<int>(Items.size()); }
  void Clear() { Items.clear(); }

  std::vector<std::unique_ptr<TKolokacja>> Items;
};

}  // namespace vrk
