/*
 * Turns four tables of "key=value" text into hash maps on first use and answers look-ups from
 * them. The maps hold views into static text, so a value is copied only when a look-up function
 * fills its output string. Verb and comparison values carry two halves around a backslash and
 * plural values carry one; with firstOnly these are cut at their first comma on the way out.
 */
#include "english_irregular_forms.h"

#include "engine/foundations/case_mapping.h"
#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

constexpr std::string_view kIrregularVerbs[] = {
#include "english_irregular_verbs.inc"
};

constexpr std::string_view kParticipleAdjectives[] = {
#include "english_participle_adjectives.inc"
};

constexpr std::string_view kIrregularPlurals[] = {
#include "english_irregular_plurals.inc"
};

constexpr std::string_view kIrregularComparisons[] = {
#include "english_irregular_comparisons.inc"
};

// The text before the first comma, or all of it.
std::string_view BeforeComma(std::string_view text, bool cut) {
  // Without a comma find gives npos and substr returns the whole text; with cut set, "agoutis,
  // agouties" becomes "agoutis".
  return cut ? text.substr(0, text.find(',')) : text;
}

// A value "first\second" split at its backslash; without one, all is first.
void SplitAtBackslash(std::string_view value, bool firstOnly, std::string& first, std::string& second) {
  std::size_t slash = value.find('\\');
  std::string_view before = value.substr(0, slash);
  // The npos test is needed because npos + 1 wraps to 0, which would make the second half repeat
  // the whole value. "better\best" gives "better" and "best".
  std::string_view after = slash == value.npos ? std::string_view() : value.substr(slash + 1);
  first = BeforeComma(before, firstOnly);
  second = BeforeComma(after, firstOnly);
}

}  // namespace

IrregularFormList::IrregularFormList(std::span<const std::string_view> items) : items_(items) {
  values_.reserve(items.size());
  for (std::string_view item : items) {
    std::size_t eq = item.find('=');
    std::string_view key = item.substr(0, eq);
    // An item without an equals sign becomes a key with an empty value.
    std::string_view value = eq == item.npos ? std::string_view() : item.substr(eq + 1);
    values_.try_emplace(LowerCase1250(key), value);  // keeps the first of equal keys
  }
}

std::optional<std::string_view> IrregularFormList::Find(std::string_view key) const {
  // The key is folded exactly as the constructor folded the stored ones; a different folding on
  // either side would make look-ups miss.
  auto it = values_.find(LowerCase1250(key));
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

const IrregularFormList& IrregularVerbList() {
  // Built on the first call, which C++ runs once even when several threads arrive together.
  static const IrregularFormList list(kIrregularVerbs);
  return list;
}

const IrregularFormList& ParticipleAdjectiveList() {
  static const IrregularFormList list(kParticipleAdjectives);
  return list;
}

const IrregularFormList& IrregularPluralList() {
  static const IrregularFormList list(kIrregularPlurals);
  return list;
}

const IrregularFormList& IrregularComparisonList() {
  static const IrregularFormList list(kIrregularComparisons);
  return list;
}

bool EnglishIrregularVerbForms(std::string_view verb, bool firstOnly, std::string& past, std::string& participle) {
  auto value = IrregularVerbList().Find(verb);
  if (!value) return false;
  SplitAtBackslash(*value, firstOnly, past, participle);
  return true;
}

std::string EnglishParticipleBase(std::string_view adjective) {
  // An unlisted adjective and a listed one with an empty value give the same empty string.
  return std::string(ParticipleAdjectiveList().Find(adjective).value_or(std::string_view()));
}

bool EnglishIrregularPlural(std::string_view noun, bool firstOnly, std::string& plural) {
  auto value = IrregularPluralList().Find(noun);
  if (!value) return false;
  plural = BeforeComma(*value, firstOnly);
  return true;
}

bool EnglishIrregularComparison(std::string_view adjective, bool firstOnly, std::string& comparative,
                                std::string& superlative) {
  auto value = IrregularComparisonList().Find(adjective);
  if (!value) return false;
  SplitAtBackslash(*value, firstOnly, comparative, superlative);
  return true;
}

}  // namespace vrk
