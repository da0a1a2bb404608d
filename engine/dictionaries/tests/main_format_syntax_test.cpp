/*
 * Checks the syntax lookup for main-format dictionaries: a language pair starts from default
 * character sets, and a row naming the pair replaces some of them. The user dictionary syntax is
 * read through its own function. Sets are compared as strings.
 */
#include "engine/dictionaries/main_format_syntax.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

// Lists the bytes in ascending order, so expected strings must follow byte order: "()=[]" and not
// "([)]=".
std::string Chars(const CharSet& set) {
  std::string s;
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would not
  // end.
  for (int b = 0; b < 256; ++b)
    if (set.Contains(static_cast<unsigned char>(b))) s += static_cast<char>(b);
  return s;
}

TEST(MainFormatSyntax, TheTableHoldsEveryRow) {
  for (const auto& row : kPairSyntaxRows) EXPECT_FALSE(row.Pairs.empty());
  EXPECT_EQ(kPairSyntaxRows.front().Pairs, "pl-en");
  EXPECT_EQ(kPairSyntaxRows.back().Pairs, "hu-en");
}

TEST(MainFormatSyntax, PairsTakeTheirSetsOverTheStartingValues) {
  struct Case {
    int first, second, set;
    std::string chars;
  } cases[] = {
      {0, 1, 4, "({"},             // "[" is in set 5
      {0, 1, 8, "*@"},
      {0, 1, 9, "#,;|\xA6"},
      {0, 1, 11, "\xB5\xD9\xDB\xDD"},
      {1, 0, 1, "{"},
      {1, 0, 9, "#,;|"},           // 166 is in set 12
      {3, 1, 6, "{"},              // one of the several pairs of a row
      {3, 1, 5, ""},
      {1, 7, 10, "()=[]"},
      {7, 1, 4, "([{"},
      {0, 6, 4, "({"},             // "[" is in set 12
      {2, 3, 6, "{"},
      {5, 1, 6, ""},               // a pair without a row keeps the starting values
      {5, 1, 13, "+"},
      {6, 0, 10, "=[]\x8D\x8F\xA4\xA7\xB1\xB5\xDE\xF7\xFE"},
  };
  // Set numbers in the cases count from one, so set 4 is read from Sets[3].
  for (const auto& c : cases)
    EXPECT_EQ(Chars(MainFormatSyntaxOfPair(c.first, c.second).Sets[static_cast<std::size_t>(c.set - 1)]), c.chars)
        << c.first << "-" << c.second << " set " << c.set;
  EXPECT_EQ(MainFormatSyntaxOfPair(3, 0).TailMarker, "{\xB1\xCA");
  EXPECT_EQ(MainFormatSyntaxOfPair(0, 1).TailMarker, "");
  EXPECT_EQ(MainFormatSyntaxOfPair(0, 1).BodyMarker, "``");
  const EntrySyntax user = UserDictionarySyntax();
  EXPECT_EQ(Chars(user.Sets[3]), "(");
  EXPECT_EQ(Chars(user.Sets[8]), ",;");
  EXPECT_EQ(Chars(user.Sets[12]), "+");
  EXPECT_EQ(user.BodyMarker, "");
}

}  // namespace
}  // namespace vrk
