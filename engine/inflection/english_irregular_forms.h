// The English forms that spelling rules cannot produce: four fixed lists of
// key=value items (irregular verbs, participial adjectives, irregular plurals,
// irregular comparisons) and the look-ups the English form generator and the
// dictionary viewer make into them. Keys match without regard to case; the
// first matching item wins. The lists are read-only and safe to share between
// threads.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vrk {

// A fixed list of "key=value" items looked up by key, both sides lower-cased
// with LowerCase1250; of several matching items the first in list order wins.
class IrregularFormList {
 public:
  explicit IrregularFormList(std::span<const std::string_view> items);

  std::size_t Count() const { return items_.size(); }
  // The item at a 0-based index, "key=value".
  std::string_view Item(std::size_t index) const { return items_[index]; }
  // The value of the first item whose key matches, or nothing.
  std::optional<std::string_view> Find(std::string_view key) const;

 private:
  std::span<const std::string_view> items_;
  std::unordered_map<std::string, std::string_view> values_;  // lower-cased key -> first value
};

// verb=past forms\past participles ("abide=abode\abode"); alternatives are
// separated by a comma, with or without a blank.
const IrregularFormList& IrregularVerbList();
// participial adjective=its verb ("abashed=abash").
const IrregularFormList& ParticipleAdjectiveList();
// noun=plural, alternatives separated by ", " ("agouti=agoutis, agouties").
const IrregularFormList& IrregularPluralList();
// adjective=comparatives\superlatives ("good=better\best").
const IrregularFormList& IrregularComparisonList();

// The past forms and past participles of a listed verb; with firstOnly each is
// cut before its first comma. An unlisted verb returns false and leaves the
// outputs untouched.
bool EnglishIrregularVerbForms(std::string_view verb, bool firstOnly, std::string& past, std::string& participle);

// The verb a participial adjective comes from, "" when not listed.
std::string EnglishParticipleBase(std::string_view adjective);

// The plural of a listed noun, cut before its first comma with firstOnly. An
// unlisted noun returns false and leaves the output untouched.
bool EnglishIrregularPlural(std::string_view noun, bool firstOnly, std::string& plural);

// The comparatives and superlatives of a listed adjective, each cut before its
// first comma with firstOnly. An unlisted adjective returns false and leaves the
// outputs untouched.
bool EnglishIrregularComparison(std::string_view adjective, bool firstOnly, std::string& comparative,
                                std::string& superlative);

}  // namespace vrk
