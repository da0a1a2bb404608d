#include "category_dictionary.h"

#include <algorithm>
#include <vector>

#include "dictionary_kinds.h"
#include "headword_list.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {

TTransSlownikKategorii::TTransSlownikKategorii(int codecVariant, int language, int secondLanguage)
    : TTransSlownik(kKindCategories, codecVariant, language, secondLanguage, '=', {'\0', ',', '\0', '\0'}, "",
                    std::array<CharSet, 5>{}) {}

void TTransSlownikKategorii::GetValues(std::string_view key, std::string& values) {
  values.clear();
  int index = 0;
  if (FindWord(key, index)) GetEntryTextAt(index, values);
}

bool TTransSlownikKategorii::HasValue(std::string_view value, std::string_view key) {
  const std::string values = Values(key);
  return !values.empty() && IsInCommaList(value, values);
}

void TTransSlownikKategorii::ExpandCategories() {
  if (CategoriesPrepared || HeadwordList == nullptr) return;
  HeadwordList->RunOncePerLoad(kPreparedCategoryExpansion, [this] {
    std::string stored;
    std::string line;
    for (int i = 0; i < Count(); ++i) {
      {
        std::lock_guard guard(Lock);
        HeadwordList->GetStoredLine(i, stored);
        DecodeLine(stored, line);
      }
      const std::size_t equals = line.find('=');
      if (equals == std::string::npos) continue;
      // Each reference is expanded once per line, so categories that refer
      // to each other stop after one round.
      std::vector<std::string> seen;
      bool changed = false;
      std::size_t dollar = line.find('$', equals + 1);
      while (dollar != std::string::npos) {
        const std::size_t start = line.find_last_of(",=", dollar - 1) + 1;
        const std::string token = Trim(std::string_view(line).substr(start, dollar + 1 - start));
        std::size_t next = dollar + 1;
        if (token != "$" && std::find(seen.begin(), seen.end(), token) == seen.end()) {
          seen.push_back(token);
          int index = 0;
          if (FindWord(token, index)) {
            std::string values;
            GetEntryTextAt(index, values);
            line.replace(start, dollar + 1 - start, values);
            next = start;  // references inside the values are expanded too
            changed = true;
          }
        }
        dollar = line.find('$', next);
      }
      if (!changed) continue;
      std::lock_guard guard(Lock);
      EncodeLine(line, stored);
      HeadwordList->PutLine(i, stored);
    }
  });
  CachedEntryIndex = -1;
}

}  // namespace vrk
