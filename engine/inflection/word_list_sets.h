// Fast membership tests of the fixed angle lists "<a><b><c>" of the
// inflection modules: each list becomes a hash set of its items on first use
// (thread-safe), so a test no longer scans the list text. The answers equal
// those of IsInAngleList without digit stripping.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/foundations/case_mapping.h"

namespace vrk {

// The items of one angle list, as written and lower-cased.
class AngleListSet {
 public:
  explicit AngleListSet(std::string_view list) {
    std::size_t from = 0;
    while ((from = list.find('<', from)) != std::string_view::npos) {
      const std::size_t end = list.find('>', from + 1);
      if (end == std::string_view::npos) break;
      const std::string_view item = list.substr(from + 1, end - from - 1);
      exact_.emplace(item);
      lowered_.insert(LowerCase1250(item));
      from = end + 1;
    }
  }
  bool Contains(std::string_view word) const { return exact_.contains(std::string(word)); }
  bool ContainsIgnoringCase(std::string_view word) const { return lowered_.contains(LowerCase1250(word)); }

 private:
  std::unordered_set<std::string> exact_;
  std::unordered_set<std::string> lowered_;
};

// The set of a list constant, built once.
template <const std::string_view& List>
const AngleListSet& ListSet() {
  static const AngleListSet set(List);
  return set;
}

// The word is an item of the list, compared exactly / ignoring case.
template <const std::string_view& List>
bool In(std::string_view word) {
  return ListSet<List>().Contains(word);
}
template <const std::string_view& List>
bool InAny(std::string_view word) {
  return ListSet<List>().ContainsIgnoringCase(word);
}

}  // namespace vrk
