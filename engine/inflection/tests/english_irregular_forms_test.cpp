/*
 * Checks the lists of irregular English forms and the lookups that read them. The list tests fix
 * the size, the two end items and the shape "key=value" of the items; the lookup tests then ask
 * for single words and compare the results. Lookups that can give several alternatives take a flag
 * that cuts the answer to the first one, and they report a miss by returning false. The participle
 * lookup returns its answer directly.
 */
#include "engine/inflection/english_irregular_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

TEST(EnglishIrregularLists, HaveTheirCountsAndEnds) {
  struct Case {
    const char* name;
    const IrregularFormList& list;
    std::size_t count;
    // In the source "\\" is one backslash, so "bad=worse\\worst" holds the key "bad", the
    // comparative "worse" and the superlative "worst".
    std::string_view first, last;
  } cases[] = {
      {"verbs", IrregularVerbList(), 417, "abide=abode\\abode", "whet=whetted\\whetted"},
      {"participles", ParticipleAdjectiveList(), 664, "abashed=abash", "yearning=yearn"},
      {"plurals", IrregularPluralList(), 836, "Bushman=Bushmen", "zymosis=zymoses"},
      {"comparisons", IrregularComparisonList(), 8, "bad=worse\\worst", "well=better\\best"},
  };
  for (const auto& c : cases) {
    // A wrong count ends the test here, because the last item below is read with the expected
    // count as its index.
    ASSERT_EQ(c.list.Count(), c.count) << c.name;
    EXPECT_EQ(c.list.Item(0), c.first) << c.name;
    EXPECT_EQ(c.list.Item(c.count - 1), c.last) << c.name;
  }
}

// Every item is key=value with both parts present; verb and comparison values
// hold exactly one backslash between two non-empty parts.
TEST(EnglishIrregularLists, ItemsAreWellFormed) {
  // ASSERT_NE may stand in this lambda because it returns nothing. A failure there leaves the
  // lambda only, so the lists checked after it still run.
  auto check = [](const IrregularFormList& list, bool twoParts) {
    for (std::size_t i = 0; i < list.Count(); ++i) {
      std::string_view item = list.Item(i);
      std::size_t eq = item.find('=');
      // Must stop here: with no "=" found, eq + 1 would wrap to 0 and the whole item would pass
      // for its value.
      ASSERT_NE(eq, item.npos) << item;
      EXPECT_GT(eq, 0u) << item;
      std::string_view value = item.substr(eq + 1);
      EXPECT_FALSE(value.empty()) << item;
      // A second "=" would make the split between key and value ambiguous.
      EXPECT_EQ(value.find('='), value.npos) << item;
      auto slashes = std::count(value.begin(), value.end(), '\\');
      EXPECT_EQ(slashes, twoParts ? 1 : 0) << item;
      if (twoParts) {
        // With exactly one backslash counted, a value that neither starts nor ends with it has
        // text on both sides.
        EXPECT_TRUE(value.front() != '\\' && value.back() != '\\') << item;
      }
    }
  };
  check(IrregularVerbList(), true);
  check(IrregularComparisonList(), true);
  check(ParticipleAdjectiveList(), false);
  check(IrregularPluralList(), false);
}

TEST(EnglishIrregularVerbForms, FindsListedVerbs) {
  struct Case {
    std::string verb;
    // True asks for the first alternative only. False gives the alternatives joined, with the
    // spacing shown in the row: "awoke, awaked" but "dove,dived".
    bool firstOnly;
    std::string past, participle;
  } cases[] = {
      {"Go", false, "went", "gone"},  // keys ignore case
      {"awake", true, "awoke", "awoken"},
      {"awake", false, "awoke, awaked", "awoken, awoke, awaked"},
      {"be", true, "was", "been"},
      {"dive", true, "dove", "dived"},  // alternatives without a blank
      {"dive", false, "dove,dived", "dived"},
      {"shit", false, "shit,shat,shitted", "shit,shat,shitted"},
      {"re-build", true, "re-built", "re-built"},
      {"lie", true, "lay", "lain"},
      {"OVERCOME", true, "overcame", "overcome"},
  };
  // Results do not copy the letter case of the question: "OVERCOME" gives "overcame".
  for (const auto& c : cases) {
    std::string past, participle;
    ASSERT_TRUE(EnglishIrregularVerbForms(c.verb, c.firstOnly, past, participle)) << c.verb;
    EXPECT_EQ(past, c.past) << c.verb;
    EXPECT_EQ(participle, c.participle) << c.verb;
  }
}

TEST(EnglishIrregularLookups, UnlistedKeysLeaveOutputsUntouched) {
  // Near misses: "go " shows that blanks are not trimmed, "abide=abode" is the start of a list
  // item and must not match as raw text, and "goes" is an inflected form, not a key.
  for (std::string word : {"walk", "", "go ", "abide=abode", "goes"}) {
    // Two different texts, so a cleared, overwritten or swapped output would show in the checks
    // below.
    std::string a = "x", b = "y";
    EXPECT_FALSE(EnglishIrregularVerbForms(word, false, a, b)) << word;
    EXPECT_FALSE(EnglishIrregularComparison(word, false, a, b)) << word;
    EXPECT_FALSE(EnglishIrregularPlural(word, false, a)) << word;
    EXPECT_EQ(a, "x");
    EXPECT_EQ(b, "y");
    EXPECT_EQ(EnglishParticipleBase(word), "") << word;
  }
}

TEST(EnglishIrregularPlural, FindsListedNouns) {
  struct Case {
    std::string noun;
    bool firstOnly;
    // Accented letters are given as single bytes, \xE2 and \xE9. The letters after them, t and m,
    // are not hexadecimal digits, so the escapes end where they should.
    std::string plural;
  } cases[] = {
      {"fish", true, "fish"},
      {"fish", false, "fish, fishes"},
      {"potato", true, "potatoes"},
      {"child", true, "children"},
      {"mother-in-law", true, "mothers-in-law"},
      {"German", true, "Germans"},
      {"stadium", true, "stadiums"},  // alternatives without a blank
      {"stadium", false, "stadiums,stadia"},
      {std::string("chateau"), false, std::string("ch\xE2teaux, chateaux")},
      {std::string("aide-m\xE9moire"), true, std::string("aides-m\xE9moire")},
      {"lingua franca", true, "linguas francas"},
      // Two keys differ only in case: the first item wins for both.
      {"magus", true, "Magi"},
  };
  for (const auto& c : cases) {
    std::string plural;
    ASSERT_TRUE(EnglishIrregularPlural(c.noun, c.firstOnly, plural)) << c.noun;
    EXPECT_EQ(plural, c.plural) << c.noun;
  }
}

TEST(EnglishParticipleBase, GivesTheVerb) {
  struct Case {
    std::string adjective, verb;
  } cases[] = {
      {"won", "win"}, {"abiding", "abide"}, {"adding", "add"}, {"allied", "ally"}, {"Married", "marry"},
      {"stopping", "stop"}, {"dry-cleaning", "dry-clean"},
  };
  // "Married" finds "marry", so letter case is ignored here as well.
  for (const auto& c : cases) EXPECT_EQ(EnglishParticipleBase(c.adjective), c.verb) << c.adjective;
}

TEST(EnglishIrregularComparison, FindsListedAdjectives) {
  struct Case {
    std::string adjective;
    bool firstOnly;
    // Both outputs are cut by the same flag: "far" gives "farther" and "farthest" with it, and
    // both pairs of alternatives without it.
    std::string comparative, superlative;
  } cases[] = {
      {"good", true, "better", "best"},
      {"far", true, "farther", "farthest"},
      {"far", false, "farther, further", "farthest, furthest"},
      {"Old", false, "older, elder", "oldest, eldest"},
      {"little", true, "littler", "littlest"},
  };
  for (const auto& c : cases) {
    std::string comparative, superlative;
    ASSERT_TRUE(EnglishIrregularComparison(c.adjective, c.firstOnly, comparative, superlative)) << c.adjective;
    EXPECT_EQ(comparative, c.comparative) << c.adjective;
    EXPECT_EQ(superlative, c.superlative) << c.adjective;
  }
}

}  // namespace
}  // namespace vrk
