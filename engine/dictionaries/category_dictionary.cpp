/*
 * Answers whether a value belongs to a category, and rewrites the category lines so that they list
 * their values directly. ExpandCategories changes the shared HeadwordList line by line and belongs
 * before the membership questions, since HasValue compares plain text and does not follow a "$"
 * reference. HasValue goes through ValuesOf, which splits a line once and keeps the result until
 * the list or its version changes.
 */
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

TTransSlownikKategorii::ValueSet& TTransSlownikKategorii::ValuesOf(std::string_view key) {
  // Called with valueSetsLock_ held. The sets are dropped whenever the lines
  // change (a load, an edit, the expansion) or the object views other lines.
  const std::uint64_t version = HeadwordList == nullptr ? 0 : HeadwordList->LinesVersion();
  // Both the list and its version are compared, because two lists can carry the same version
  // number.
  if (valueSetsList_ != HeadwordList || valueSetsVersion_ != version) {
    valueSets_.clear();
    valueSetsList_ = HeadwordList;
    valueSetsVersion_ = version;
  }
  if (auto found = valueSets_.find(key); found != valueSets_.end()) return *found->second;
  // Items holds views into Text, so Text must not change once it is split. The set lives on the
  // heap so that growth of the map does not move it.
  auto set = std::make_unique<ValueSet>();
  GetValues(key, set->Text);
  std::string_view rest = set->Text;
  // Items are taken as they stand, blanks included: "cat, dog" gives "cat" and " dog".
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    set->Items.insert(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  return *valueSets_.emplace(std::string(key), std::move(set)).first->second;
}

bool TTransSlownikKategorii::HasValue(std::string_view value, std::string_view key) {
  // Held to the end, because another call could clear the sets while values still refers to one of
  // them.
  std::lock_guard guard(valueSetsLock_);
  ValueSet& values = ValuesOf(key);
  if (values.Text.empty() || value.empty()) return false;
  // A value holding a comma spans items: the plain text test decides it.
  if (value.find(',') != std::string_view::npos) {
    if (const auto found = values.Spanning.find(value); found != values.Spanning.end()) return found->second;
    const bool has = IsInCommaList(value, values.Text);
    // The limit bounds the memory; once 256 answers are kept, further values are tested against
    // the text each time.
    if (values.Spanning.size() < 256) values.Spanning.emplace(std::string(value), has);
    return has;
  }
  return values.Items.contains(value);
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
        // A reference starts behind the nearest "," or "=". With pet$ listing cat,dog, the line
        // "animal$=pet$,cow" has its "$" at 11 and start at 8, and becomes "animal$=cat,dog,cow".
        const std::size_t start = line.find_last_of(",=", dollar - 1) + 1;
        const std::string token = Trim(std::string_view(line).substr(start, dollar + 1 - start));
        std::size_t next = dollar + 1;
        // A bare "$", a repeated reference or an unknown category stays in the text, and the
        // search moves on behind its "$".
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
  // The entry cached in this object may date from before the expansion, so it is given up.
  CachedEntryIndex = -1;
}

}  // namespace vrk
