/*
 * Tests text against two compiled lists by hash lookup. Stored items and queried text both pass
 * through LowerCase1250, so they must keep using the same mapping to meet; the spans return the
 * lists as written.
 */
#include "french_aspirated_h.h"

#include <string>
#include <unordered_set>

#include "case_mapping.h"
#include "engine_text.h"

namespace vrk {
namespace {

constexpr std::string_view kWords[] = {
#include "french_aspirated_h_words.inc"
};

constexpr std::string_view kForms[] = {
#include "french_aspirated_h_forms.inc"
};

// The lower-cased items of a list, for whole-item membership tests.
class LowerCaseItemSet {
 public:
  explicit LowerCaseItemSet(std::span<const std::string_view> items) {
    set_.reserve(items.size());
    for (std::string_view item : items) set_.insert(LowerCase1250(item));
  }
  bool Contains(std::string_view text) const { return set_.contains(LowerCase1250(text)); }

 private:
  std::unordered_set<std::string> set_;
};

}  // namespace

std::span<const std::string_view> FrenchAspiratedHWords() { return kWords; }

std::span<const std::string_view> FrenchAspiratedHForms() { return kForms; }

bool IsFrenchAspiratedHWord(std::string_view text) {
  // Built on the first call only; the language makes other first callers wait until it is
  // complete.
  static const LowerCaseItemSet set(kWords);
  return set.Contains(text);
}

bool IsFrenchAspiratedHForm(std::string_view text) {
  static const LowerCaseItemSet set(kForms);
  return set.Contains(text);
}

}  // namespace vrk
