/*
 * Checks the verb data and its small helpers: the rule lists for present and past tense, the
 * mapping between slot numbers and names, and the reading of aspect and variant digits from a
 * code. The lists are pulled in through a macro as compile-time tables, and CountEntries compares
 * each text with the count declared beside it.
 */
#include <gtest/gtest.h>

#include <span>
#include <string_view>

#include "engine/foundations/engine_text.h"
#include "engine/inflection/polish_verb_forms.h"

namespace vrk {
namespace {

struct ListEntry {
  std::string_view name;
  std::string_view text;
  int entries;
};

// Must be defined before the two includes, whose VERB_LIST lines it turns into initializers. The
// trailing comma separates them.
#define VERB_LIST(name, entries, text) {#name, text, entries},
constexpr ListEntry kPresentLists[] = {
#include "engine/inflection/polish_present_tense_rules.inc"
};
constexpr ListEntry kPastLists[] = {
#include "engine/inflection/polish_past_tense_rules.inc"
};
#undef VERB_LIST

// The entries of a list: angle-list words, or comma-separated items.
int CountEntries(std::string_view text, bool& wellFormed) {
  wellFormed = true;
  int count = 0;
  if (!text.empty() && text[0] == '<') {
    std::size_t at = 0;
    while (at < text.size()) {
      std::size_t close = text.find('>', at);
      // "<a><b>" counts as 2. "<a<b>" is rejected, because a second '<' appears before the closing
      // bracket.
      if (text[at] != '<' || close == text.npos || text.substr(at + 1, close - at - 1).find('<') != text.npos) {
        wellFormed = false;
        return count;
      }
      ++count;
      at = close + 1;
    }
    return count;
  }
  // One '=' anywhere makes the whole text a rule list, so "a=b,c" counts 2 but is malformed: "c"
  // has no '='.
  bool rules = text.find('=') != text.npos;
  std::size_t from = 0;
  while (true) {
    std::size_t comma = text.find(',', from);
    std::string_view item = text.substr(from, comma == text.npos ? text.npos : comma - from);
    // Counted before the check, so an empty text yields 1 and is malformed.
    ++count;
    // A rule has exactly one '=' and a non-empty left side; an ending none.
    std::size_t eq = item.find('=');
    if (rules ? (eq == 0 || eq == item.npos || item.find('=', eq + 1) != item.npos) : (item.empty() || eq != item.npos))
      wellFormed = false;
    if (comma == text.npos) break;
    from = comma + 1;
  }
  return count;
}

TEST(PolishVerbLists, EveryListHasItsEntries) {
  for (std::span<const ListEntry> lists : {std::span<const ListEntry>(kPresentLists), std::span<const ListEntry>(kPastLists)}) {
    for (const ListEntry& list : lists) {
      bool wellFormed = false;
      EXPECT_EQ(CountEntries(list.text, wellFormed), list.entries) << list.name;
      EXPECT_TRUE(wellFormed) << list.name;
    }
  }
  EXPECT_EQ(std::size(kPresentLists), 86u);
  EXPECT_EQ(std::size(kPastLists), 66u);
}

// Changing a list together with its declared count would pass the test above; the totals still
// notice it.
TEST(PolishVerbLists, ListTotals) {
  auto total = [](const auto& lists) {
    int sum = 0;
    for (const ListEntry& list : lists) sum += list.entries;
    return sum;
  };
  EXPECT_EQ(total(kPresentLists), 659);
  EXPECT_EQ(total(kPastLists), 510);
}

TEST(PolishVerbSlots, NamesAndNumbers) {
  EXPECT_EQ(kVerbSlotCount, 85);
  struct Case {
    int slot;
    std::string_view name;
  };
  const Case cases[] = {{verb_slot::inf, "inf"}, {verb_slot::p1, "p1"}, {verb_slot::p3n, "p3n"},
                        {verb_slot::i6f, "i6f"}, {verb_slot::pt1m, "pt1m"}, {verb_slot::f3n, "f3n"},
                        {verb_slot::iv1, "iv1"}, {verb_slot::cn6f, "cn6f"}, {verb_slot::ppd, "ppd"},
                        {verb_slot::rzeczodsl, "rzeczodsl"}, {verb_slot::alny, "alny"}};
  for (const Case& c : cases) {
    EXPECT_EQ(VerbSlotName(c.slot), c.name) << c.slot;
    EXPECT_EQ(VerbSlotByName(c.name), c.slot) << c.name;
  }
  EXPECT_EQ(verb_slot::i6f, 27);
  EXPECT_EQ(verb_slot::alny, 85);
  // Number 0 stands for "no slot": it has no name, and an unknown name maps back to it.
  EXPECT_EQ(VerbSlotName(0), "");
  EXPECT_EQ(VerbSlotName(86), "");
  EXPECT_EQ(VerbSlotByName("p7"), 0);
}

TEST(PolishVerbCode, AspectAndVariantDigits) {
  struct Case {
    std::string_view code;
    bool perfective, digit1, digit2;
  };
  const Case cases[] = {{"8", false, false, false}, {"9", true, false, false}, {"81", false, true, false},
                        {"92", true, false, true},  {"812", false, true, true}, {"1", false, false, false},
                        {"", false, false, false},  {"89", false, false, false}};
  for (const Case& c : cases) {
    // The aspect comes from the first character alone, so "89" is not perfective. In "812" both
    // variant digits are found, while a lone "1" sets neither.
    VerbCodeFacts facts = ReadVerbCode(c.code);
    EXPECT_EQ(facts.perfective, c.perfective) << c.code;
    EXPECT_EQ(facts.digit1, c.digit1) << c.code;
    EXPECT_EQ(facts.digit2, c.digit2) << c.code;
  }
}

}  // namespace
}  // namespace vrk
