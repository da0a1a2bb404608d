// Collocation dictionaries: per headword, the word combinations that take a
// special translation, one collocation per line once prepared. After
// loading, lines holding several collocations (separated by ";") are split
// into one line each, some alternatives ("sb,sth") are split into lines of
// their own, and category names in the patterns are replaced by the
// categories' values, so that the analysis engines match a line directly.
#pragma once

#include <string>
#include <string_view>

#include "collocations.h"
#include "dictionary_object.h"

namespace vrk {

class TTransSlownikKategorii;

// Pattern tokens that name placeholders, never categories.
inline constexpr std::string_view kCollocationPlaceholders =
    "<inf$><infbe$><A$><G$><ing$><ger$><datexth$><be$><time$><year$><moneynumber$><sb$><sth$><infzu$><$1><$2><$3>"
    "<$4><$5><$6><$7><proc$><ordinal$><cipher$>";

// The dictionary object of a collocation file (kinds 7 and 8; the object
// carries kind 7 for both).
class TTransSlownikKolokacji : public TTransSlownik {
 public:
  TTransSlownikKolokacji(int codecVariant, int language, int secondLanguage);

  // The parsed collocation of a line (the last one parsed out of range).
  TKolokacja& CollocationAt(int index);
  // Every collocation of a headword into FoundCollocations; `index` is the
  // first line of the headword.
  bool FindCollocations(std::string_view word, int& index);
  bool FindCollocationsWithOptions(TZnajdzOpcje& options);
  // The preparations after loading, each run once per load of the shared
  // list: one collocation per line, then the categories resolved.
  void SplitCollocationLines();
  void ResolveCategories(TTransSlownikKategorii& categories);

  bool SplitPrepared = false;       // set by nobody; a caller may set it to skip the split
  bool CategoriesResolved = false;  // the same for the resolution
  TKolokacja CurrentCollocation;
  TKolokacje FoundCollocations;
};

// One collocation line normalised: shared leading or trailing words of its
// comma alternatives moved out of them, "|" made ",".
std::string NormaliseCollocationLine(std::string_view line);
// Splits the alternative `word` off a comma group of the line: the line
// keeps the word alone, `splitOff` is the line with the rest of the group;
// false (and `splitOff` empty) when the word is no alternative there.
bool SplitOffAlternative(std::string& line, std::string_view word, std::string& splitOff);

}  // namespace vrk
