/*
 * Checks how the case of a word is recognised, named by a number and put on another word. The
 * numbers are 0 for all capitals, 1 for a first capital, 2 for small letters, 3 for a capital on
 * each word and 4 for any other mixture. DetectCaseStyle finds the number and ApplyCaseStyle uses
 * it, so both tables have to agree on these meanings.
 */
#include "engine/foundations/case_styles.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"

namespace vrk {
namespace {

TEST(CaseStyles, StartTests) {
  EXPECT_TRUE(StartsLowerCase("abc"));
  EXPECT_FALSE(StartsLowerCase("Abc"));
  EXPECT_TRUE(StartsUpperCase("Abc"));
  EXPECT_TRUE(StartsLowerCase("1a"));  // a digit satisfies both
  EXPECT_TRUE(StartsUpperCase("1a"));
  EXPECT_FALSE(StartsLowerCase(""));
  EXPECT_FALSE(StartsUpperCase(""));
  EXPECT_TRUE(StartsWithUpperLetter("Łódź"_w, kLangPolish));
  // Unlike StartsUpperCase, this test demands a real letter, so a digit fails.
  EXPECT_FALSE(StartsWithUpperLetter("1a", kLangPolish));
  EXPECT_TRUE(IsAllUpperCase("ŁÓDŹ 1"_w));
  EXPECT_FALSE(IsAllUpperCase("ŁÓDź"_w));
  // Digits and blanks do not spoil an all-capital text, but an empty text does not count as one.
  EXPECT_FALSE(IsAllUpperCase(""));
  EXPECT_EQ(LowerFirstChar("ŁÓDŹ"_w), "łÓDŹ"_w);
  EXPECT_EQ(LowerFirstChar(""), "");
}

// The rest is lowered only when the second character is not small. So "hELLO" becomes "Hello",
// while "heLLO" keeps its capitals and becomes "HeLLO".
TEST(CaseStyles, CapitalizeFirst) {
  struct Case {
    std::string_view text;
    bool lowerRest;
    std::string_view expected;
  } cases[] = {
      {"hELLO", true, "Hello"}, {"heLLO", true, "HeLLO"}, {"x", true, "X"},         {"hELLO", false, "HELLO"},
      {"", true, ""},           {"łÓDŹ"_w, true, "Łódź"_w}, {"1ABC", true, "1abc"},
  };
  for (const auto& c : cases) EXPECT_EQ(CapitalizeFirst(c.text, c.lowerRest), c.expected) << c.text;
}

// A word begins after a blank, a hyphen or the soft hyphen 0xAD. That literal is split in two
// because "c" and "d" would otherwise be read as further hex digits.
TEST(CaseStyles, CapitalizeWords) {
  struct Case {
    std::string_view text;
    bool lowerRest;
    std::string_view expected;
  } cases[] = {
      {"new york", true, "New York"},
      {"NEW YORK", true, "New York"},
      {"nEW yORK", false, "NEW YORK"},
      {"nEW yORK", true, "New York"},
      {"new-york  city", false, "New-York  City"},
      {"ab\xAD" "cd", false, "Ab\xAD" "Cd"},
      {"new YORK", true, "New YORK"},  // the second character is small: nothing lowered
  };
  for (const auto& c : cases) EXPECT_EQ(CapitalizeWords(c.text, c.lowerRest), c.expected) << c.text;
}

// A single capital is style 1, not 0. Text without letters, and empty text, is style 2. "STRAßE"
// still counts as all capitals, because ß has no capital of its own in the byte mapping.
TEST(CaseStyles, DetectCaseStyle) {
  struct Case {
    std::string_view word;
    int expected;
  } cases[] = {
      {"word", 2},      {"WORD", 0},     {"W", 1},        {"Word", 1}, {"Two Words", 3}, {"McDonald", 4},
      {"123", 2},       {"", 2},         {"wORD", 4},     {"ŁÓDŹ"_w, 0}, {"Łódź"_w, 1},  {"Two words", 1},
      {"New-York", 3},  {"STRAßE"_w, 0}, {"two Words", 4},
  };
  for (const auto& c : cases) EXPECT_EQ(DetectCaseStyle(c.word), c.expected) << c.word;
  EXPECT_TRUE(IsCaseStyleIn("Word", {1, 3}));
  EXPECT_FALSE(IsCaseStyleIn("WORD", {1, 3}));
}

// The flag says whether styles 1 and 2 may lower letters: "HeLLo" in style 2 stays as it is
// without it. Style 3 lowers the rest even without the flag. Style 4 and the unknown number 7
// change nothing.
TEST(CaseStyles, ApplyAndCombine) {
  struct Case {
    std::string_view word;
    int style;
    bool flag;
    std::string_view expected;
  } cases[] = {
      {"łódź"_w, 0, false, "ŁÓDŹ"_w}, {"hELLO", 1, true, "Hello"},  {"hELLO", 1, false, "HELLO"},
      {"HeLLo", 2, true, "hello"},    {"HeLLo", 2, false, "HeLLo"}, {"NEW YORK", 3, false, "New York"},
      {"McDonald", 4, true, "McDonald"}, {"abc", 7, true, "abc"},
  };
  for (const auto& c : cases) EXPECT_EQ(ApplyCaseStyle(c.word, c.style, c.flag), c.expected) << c.word << c.style;
  // With all three arguments true the answer is 0, so all capitals take precedence over a capital
  // on each word.
  EXPECT_EQ(CaseStyleOf(true, true, true), 0);
  EXPECT_EQ(CaseStyleOf(true, false, true), 3);
  EXPECT_EQ(CaseStyleOf(true, false, false), 1);
  EXPECT_EQ(CaseStyleOf(false, false, false), 2);
}

}  // namespace
}  // namespace vrk
