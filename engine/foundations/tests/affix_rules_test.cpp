/*
 * Checks the functions that test, cut and rewrite the beginnings and endings of words. Affix lists
 * are comma-separated, and rule lists hold "from=to" items. Both are tried in the order written,
 * so several cases differ only in the order of their items. Most tests walk a table of inputs and
 * expected results. Where a function writes into its argument, the string starts with a known
 * text, so that a call that finds nothing can be seen to leave it alone.
 */
#include "engine/foundations/affix_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

// An empty affix matches even an empty text, and an affix longer than the text never does. The
// Polish row shows that ignoring case also works for letters outside ASCII.
TEST(AffixRules, StartsAndEndsWith) {
  struct Case {
    std::string_view text, affix;
    bool caseSensitive, starts, ends;
  } cases[] = {
      {"Haus", "ha", false, true, false}, {"Haus", "ha", true, false, false}, {"Haus", "US", false, false, true},
      {"abc", "", true, true, true},      {"ab", "abc", false, false, false}, {"ŁÓDŹ"_w, "łó"_w, false, true, false},
      {"", "", true, true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StartsWith(c.text, c.affix, c.caseSensitive), c.starts) << c.text << " " << c.affix;
    EXPECT_EQ(EndsWith(c.text, c.affix, c.caseSensitive), c.ends) << c.text << " " << c.affix;
  }
}

TEST(AffixRules, ListedPrefixesAndSuffixes) {
  EXPECT_TRUE(EndsWithAnyOf("walking", "ed,ing", true));
  EXPECT_FALSE(EndsWithAnyOf("walk", "ed,ing", true));
  EXPECT_FALSE(EndsWithAnyOf("walk", "", true));  // an empty list has no items
  EXPECT_TRUE(EndsWithAnyOf("walk", "ed,", true));  // but an empty item always matches
  EXPECT_TRUE(StartsWithAnyOf("Unhappy", "re,un", false));
  EXPECT_FALSE(StartsWithAnyOf("Unhappy", "re,un", true));
  // The first listed item that matches is removed.
  EXPECT_EQ(RemoveListedSuffix("walking", "g,ing", true), "walkin");
  // With "ing" listed first three letters go and "walk" is left, while the list "g,ing" above
  // stops at its first item and takes one letter.
  EXPECT_EQ(RemoveListedSuffix("walking", "ing,g", true), "walk");
  EXPECT_EQ(RemoveListedSuffix("walk", "ing", true), "walk");
  EXPECT_EQ(RemoveListedPrefix("Unhappy", "re,un", false), "happy");
  EXPECT_EQ(RemoveListedPrefix("Unhappy", "re,un", true), "Unhappy");
}

// Counts outside the text are clamped: asking for more than there is gives the whole text,
// dropping more gives an empty one, and a negative count counts as zero.
TEST(AffixRules, LeftAndRightChars) {
  EXPECT_EQ(LeftChars("abcd", 2), "ab");
  EXPECT_EQ(LeftChars("ab", 5), "ab");
  EXPECT_EQ(LeftChars("ab", -1), "");
  EXPECT_EQ(RightChars("abcd", 2), "cd");
  EXPECT_EQ(RightChars("ab", 5), "ab");
  EXPECT_EQ(DropLeftChars("abcd", 1), "bcd");
  EXPECT_EQ(DropLeftChars("ab", 3), "");
  EXPECT_EQ(DropRightChars("abcd", 1), "abc");
  EXPECT_EQ(DropRightChars("ab", 0), "ab");
}

TEST(AffixRules, ReplacePrefixAndSuffix) {
  std::string text = "unhappy";
  EXPECT_TRUE(ReplacePrefix(text, "un", "not "));
  EXPECT_EQ(text, "not happy");
  // Without the last argument the comparison minds case, so "NOT" does not match "not happy" and
  // the text must stay as it was.
  EXPECT_FALSE(ReplacePrefix(text, "NOT", "x"));
  EXPECT_EQ(text, "not happy");
  text = "HOUSES";
  // Case is ignored for the match but the replacement goes in as written: "HOUSES" loses "ES" and
  // gains a small "e", which gives "HOUSe".
  EXPECT_TRUE(ReplaceSuffix(text, "es", "e", false));
  EXPECT_EQ(text, "HOUSe");
  EXPECT_FALSE(ReplaceSuffix(text, "x", "y", false));
  EXPECT_EQ(text, "HOUSe");
}

TEST(AffixRules, SplitListedSuffix) {
  std::string stem = "untouched";
  std::string ending = "untouched";
  EXPECT_TRUE(SplitListedSuffix("WALKING", "ed,ing", stem, false, ending));
  EXPECT_EQ(stem, "WALK");
  EXPECT_EQ(ending, "ING");  // as the text writes it
  // Both outputs are reset here, since the call above filled them. Otherwise the checks below
  // could not tell an untouched output from an old result.
  stem = ending = "untouched";
  EXPECT_FALSE(SplitListedSuffix("walk", "ed,ing", stem, false, ending));
  EXPECT_EQ(stem, "untouched");
  EXPECT_EQ(ending, "untouched");
}

TEST(AffixRules, EndsWithAfterSetChar) {
  const CharSet vowels("aeiou");
  // The suffix is compared lower-cased, the character before it as it stands.
  EXPECT_TRUE(EndsWithAfterSetChar("TRAY", CharSet("AEIOU"), "y"));
  EXPECT_FALSE(EndsWithAfterSetChar("TRAY", vowels, "y"));
  EXPECT_TRUE(EndsWithAfterSetChar("tray", vowels, "y"));
  EXPECT_FALSE(EndsWithAfterSetChar("try", vowels, "y"));
  EXPECT_FALSE(EndsWithAfterSetChar("ay", vowels, "ay"));  // the suffix is the whole text
  // The item "s" fits the end of "boys" but follows "y", which is not in the set. The search has
  // to go on to "ys", which follows "o".
  EXPECT_TRUE(EndsWithAnyOfAfterSetChar("boys", vowels, "s,ys", true));
  EXPECT_TRUE(EndsWithAnyOfAfterSetChar("toys", vowels, "xs,ys", true));
  EXPECT_FALSE(EndsWithAnyOfAfterSetChar("TOYS", vowels, "xs,ys", true));
}

// List order decides, not the length of the match. For "wunderbar" the rule "erbar=eren" gives
// "wund" + "eren" and "bar=en" gives "wunder" + "en", so both orders end in the same word.
TEST(AffixRules, FirstMatchingRuleWins) {
  struct Case {
    std::string_view text, rules;
    bool suffix, caseSensitive, applies;
    std::string_view result;
  } cases[] = {
      {"essbar", "elbar=elen,erbar=eren,bar=en", true, true, true, "essen"},
      {"wunderbar", "erbar=eren,bar=en", true, true, true, "wunderen"},
      {"wunderbar", "bar=en,erbar=eren", true, true, true, "wunderen"},
      {"haus", "elbar=elen,bar=en", true, true, false, ""},
      {"21ST", "st=,nd=,rd=,th=", true, false, true, "21"},
      {"21ST", "st=,nd=,rd=,th=", true, true, false, ""},
      {"WALKED", "ed=ING", true, false, true, "WALKING"},  // `to` goes in as written
      {"abc", "=x", true, true, true, "abcx"},            // an empty `from` always applies
      {"Unhappy", "un=not ,re=again ", false, false, true, "not happy"},
      {"abc", "a=b,c", false, true, true, "bbc"},
      {"abc", "x=y,ab", false, true, false, ""},  // a trailing text without '=' is no rule
      {"abc", "", false, true, false, ""},
  };
  for (const auto& c : cases) {
    // Set anew for each row, because a call in which no rule applies must leave the output as the
    // caller had it.
    std::string result = "untouched";
    const bool applied = c.suffix ? ApplySuffixRules(c.text, c.rules, result, c.caseSensitive)
                                  : ApplyPrefixRules(c.text, c.rules, result, c.caseSensitive);
    EXPECT_EQ(applied, c.applies) << c.text << " " << c.rules;
    EXPECT_EQ(result, c.applies ? c.result : "untouched") << c.text << " " << c.rules;
  }
}

// A window of the given width moves from the end of the text towards its start, and one
// replacement is made. In "abcb" with width 2 the windows "cb" and "bc" have no rule, then "ab"
// becomes "X", giving "Xcb".
TEST(AffixRules, ReplaceRightmostByRules) {
  struct Case {
    std::string_view text, rules;
    int width;
    bool applies;
    std::string_view result;
  } cases[] = {
      {"abab", "ab=X", 2, true, "abX"},   // the window nearest the end first
      {"abcb", "ab=X", 2, true, "Xcb"},
      {"abc", "zz=X", 2, false, "abc"},
      {"ab", "ab=X", 3, false, "ab"},     // the window does not fit
      {"aXa", "X=Y", 1, true, "aYa"},
      {"AB", "ab=X", 2, false, "AB"},     // byte for byte
  };
  for (const auto& c : cases) {
    // The function edits its argument in place, so it gets a copy of the table's text.
    std::string text(c.text);
    EXPECT_EQ(ReplaceRightmostByRules(c.rules, c.width, text), c.applies) << c.text;
    EXPECT_EQ(text, c.result) << c.text;
  }
}

}  // namespace
}  // namespace vrk
