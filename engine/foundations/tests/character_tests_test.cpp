/*
 * Checks the classification of single characters and of whole tokens such as numbers, dates and
 * amounts. Character classes take a language, because the same byte may be a letter in one
 * language and not in another. The tables give the expected answer of several related tests for
 * each input, which shows where the classes overlap and where they part. Positions in a text count
 * from 1.
 */
#include "engine/foundations/character_tests.h"

#include <gtest/gtest.h>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"

namespace vrk {
namespace {

// The sharp s is both an upper and a lower letter in German. In the Russian transcription "$" is a
// small letter and "q" is none. For language 13 not even "a" is a letter.
TEST(CharacterTests, LetterClassesFollowTheLanguage) {
  struct Case {
    std::string_view c;
    int language;
    bool letter, upper, lower;
  } cases[] = {
      {"ł"_w, kLangPolish, true, false, true},   {"Ł"_w, kLangPolish, true, true, false},
      {"ß"_w, kLangGerman, true, true, true},    {"ś"_w, kLangSpanish, false, false, false},
      {"ñ"_w, kLangSpanish, true, false, true},  {"$", kLangRussian, true, false, true},
      {"q", kLangRussian, false, false, false},  {"7", kLangEnglish, false, false, false},
      {"a", 13, false, false, false},
  };
  for (const auto& c : cases) {
    // Each text in the table is one byte long after its conversion, so the first byte is the whole
    // character.
    const char ch = c.c[0];
    EXPECT_EQ(IsLetterOf(ch, c.language), c.letter) << EngineToUtf8(c.c) << " in " << c.language;
    EXPECT_EQ(IsUpperLetterOf(ch, c.language), c.upper) << EngineToUtf8(c.c) << " in " << c.language;
    EXPECT_EQ(IsLowerLetterOf(ch, c.language), c.lower) << EngineToUtf8(c.c) << " in " << c.language;
  }
}

TEST(CharacterTests, PositionVariantsAreFalseOutsideTheText) {
  const std::string_view s = "Ab-1";
  // The text has four characters, so these are the position just before it, the one just after it
  // and a negative one.
  for (int pos : {0, 5, -1}) {
    EXPECT_FALSE(IsLetterAt(s, pos, kLangEnglish)) << pos;
    EXPECT_FALSE(IsUpperLetterAt(s, pos, kLangEnglish)) << pos;
    EXPECT_FALSE(IsVowelAt(s, pos, kLangEnglish)) << pos;
    EXPECT_FALSE(IsDigitAt(s, pos)) << pos;
    EXPECT_FALSE(IsHyphenAt(s, pos)) << pos;
    EXPECT_FALSE(IsLetterOrDigitAt(s, pos, kLangEnglish)) << pos;
    EXPECT_FALSE(IsLetterDigitOrHyphenAt(s, pos, kLangEnglish)) << pos;
  }
  EXPECT_TRUE(IsUpperLetterAt(s, 1, kLangEnglish));
  EXPECT_TRUE(IsVowelAt(s, 1, kLangEnglish));
  EXPECT_FALSE(IsVowelAt(s, 2, kLangEnglish));
  EXPECT_TRUE(IsHyphenAt(s, 3));
  EXPECT_TRUE(IsDigitAt(s, 4));
  EXPECT_TRUE(IsLetterDigitOrHyphenAt(s, 3, kLangEnglish));
  EXPECT_FALSE(IsLetterOrDigitAt(s, 3, kLangEnglish));
}

// The families overlap without containing one another. A comma joins but is no word character, a
// full stop is accepted only by the last column, and the apostrophe belongs to a word of the
// language in English but not in Polish.
TEST(CharacterTests, WordCharacterFamilies) {
  // Columns: hyphen, joiner, letter-digit-or-joiner, word char or mark, word char of language.
  struct Case {
    std::string_view c;
    int language;
    bool hyphen, joiner, letterDigitJoiner, wordOrMark, ofLanguage;
  } cases[] = {
      {"-", kLangEnglish, true, true, true, true, false},
      {"\xAD", kLangEnglish, true, true, true, false, false},
      {",", kLangEnglish, false, true, true, false, false},
      {"&", kLangEnglish, false, true, true, true, false},
      {"'", kLangEnglish, false, false, false, true, true},
      {"'", kLangPolish, false, false, false, true, false},
      {"/", kLangPolish, false, false, false, true, false},
      {"\xB4", kLangPolish, false, false, false, true, false},
      {".", kLangPolish, false, false, false, false, true},
      {"x", kLangPolish, false, false, true, true, true},
      {"5", kLangPolish, false, false, true, true, true},
      {" ", kLangPolish, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    const char ch = c.c[0];
    EXPECT_EQ(IsHyphenChar(ch), c.hyphen) << c.c;
    EXPECT_EQ(IsJoinerChar(ch), c.joiner) << c.c;
    EXPECT_EQ(IsLetterDigitOrJoiner(ch, c.language), c.letterDigitJoiner) << c.c;
    EXPECT_EQ(IsWordCharOrMark(ch, c.language), c.wordOrMark) << c.c;
    EXPECT_EQ(IsWordCharOfLanguage(ch, c.language), c.ofLanguage) << c.c << " in " << c.language;
    // No column is needed for this test, since on each row it has to agree with IsLetterOrDigit.
    EXPECT_EQ(IsWordCoreChar(ch, c.language), IsLetterOrDigit(ch, c.language)) << c.c;
  }
}

// Each capital needs its own dot, so "U.S.A" fails at its end and "U.." at the second dot. With
// needTwo a single pair such as "A." is not enough.
TEST(CharacterTests, DottedCapitals) {
  struct Case {
    std::string_view s;
    bool needTwo, accepted;
  } cases[] = {
      {"U.S.A.", false, true}, {"U.S.A.", true, true}, {"U.S.A", false, false}, {"", false, false},
      {"A.", false, true},     {"A.", true, false},    {"a.", false, false},    {"AB.", false, false},
      {"Ł.Ż."_w, false, true}, {"U..", false, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsDottedCapitals(c.s, kLangPolish, c.needTwo), c.accepted) << EngineToUtf8(c.s) << " " << c.needTwo;
}

// An empty text passes when only digits are allowed, as it holds nothing else. In the wider form
// at least one digit is required, so both the empty text and "-" fail, while blanks, commas, a
// percent sign and hyphens are accepted around digits.
TEST(CharacterTests, NumberText) {
  struct Case {
    std::string_view s;
    bool digitsOnly, accepted;
  } cases[] = {
      {"1 234,5%", false, true}, {"", true, true},     {"-", false, false}, {"", false, false},
      {"12", true, true},        {"1.5", true, false}, {"1a", false, false}, {"\xAD" "3-4", false, true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsNumberText(c.s, c.digitsOnly), c.accepted) << c.s << " " << c.digitsOnly;
}

// A time may be written with a dot, so "12.50" is a time and not an amount, and "1.2." is a time
// too. A date needs three numbers with the same separator, a dot or a slash, so "1.2/3" fails. An
// amount starts with its currency sign, which may stand alone.
TEST(CharacterTests, TokenShapes) {
  struct Case {
    std::string_view s;
    bool roman, clock, date, money;
  } cases[] = {
      {"XIV", true, false, false, false},       {"mcm", true, false, false, false},
      {"XIVa", false, false, false, false},     {"", false, false, false, false},
      {"9:30", false, true, false, false},      {"12.45", false, true, false, false},
      {"123:4", false, false, false, false},    {"9:305", false, false, false, false},
      {"12.05.2004", false, false, true, false}, {"1.2.3", false, false, true, false},
      {"12/05/04", false, false, true, false},  {"1.2.", false, true, false, false},
      {"12-05-04", false, false, false, false}, {"1.2/3", false, false, false, false},
      {"$", false, false, false, true},         {"12 $", false, false, false, false},
      {"\x80" "12,50", false, false, false, true}, {"\xA3" "5", false, false, false, true},
      {"12.50", false, true, false, false},
  };
  // All four tests run on each token, so a shape accepted by one is also shown to be refused by
  // the others where the table says so.
  for (const auto& c : cases) {
    EXPECT_EQ(IsRomanNumeral(c.s), c.roman) << c.s;
    EXPECT_EQ(IsClockTime(c.s), c.clock) << c.s;
    EXPECT_EQ(IsDateText(c.s), c.date) << c.s;
    EXPECT_EQ(IsMoneyAmount(c.s), c.money) << c.s;
  }
}

// Both limits belong to the range. The text must be exactly four digits long, so "19999" is
// refused, and so is "199a".
TEST(CharacterTests, YearBetween) {
  struct Case {
    std::string_view s;
    bool accepted;
  } cases[] = {{"1999", true}, {"199a", false}, {"19999", false}, {"1900", true}, {"2100", true},
               {"2101", false}, {"0999", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(IsYearBetween(c.s, 1900, 2100), c.accepted) << c.s;
}

}  // namespace
}  // namespace vrk
