/*
 * Runs the string toolkit's text helpers over small tables of inputs and expected results: numbers
 * in figures and words, list labels, case codes, character sets, bracketed and comma lists, and
 * splitting. Most tests loop over a local array of cases and print the input of a failing one, so
 * adding a row is enough to cover a new case. No state passes from one test to another. Letters
 * outside ASCII enter either through the _w suffix or as raw byte escapes, because the helpers
 * work on one-byte text.
 */
#include "engine/foundations/string_toolkit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"

namespace vrk {
namespace {

// Counting the records per language makes a lost or doubled row visible. Since whole maps are
// compared, a row with an unexpected language fails too: the ordinals have no English entry, so
// even one English row there would break the test.
TEST(NumberWords, TablesHoldEveryRecord) {
  std::map<int, int> cardinals;
  for (const auto& r : CardinalWords) {
    EXPECT_FALSE(r.Word.empty());
    ++cardinals[r.Language];
  }
  EXPECT_EQ(cardinals, (std::map<int, int>{{kLangPolish, 41}, {kLangEnglish, 32}, {kLangGerman, 32}, {kLangSpanish, 44}}));
  std::map<int, int> ordinals;
  for (const auto& r : OrdinalWords) {
    EXPECT_FALSE(r.Ordinal.empty());
    EXPECT_FALSE(r.Cardinal.empty());
    ++ordinals[r.Language];
  }
  EXPECT_EQ(ordinals, (std::map<int, int>{{kLangPolish, 41}, {kLangGerman, 12}, {kLangSpanish, 32}}));
}

// The last argument, -1, is what comes back when nothing converts. The language decides the
// separators: Polish reads 1.234,5 and English 1,234.5, both as 1234.5. Words build a running
// total: "two hundred thirty" is 2 * 100 + 30 = 230, while "one thousand two hundred" goes 1,
// 1000, 1002 and then 100200. The literals after \x80 and \xA3 are split in two because a hex
// escape would otherwise swallow the digit that follows.
TEST(TextToNumber, ReadsFiguresAndWords) {
  struct Case {
    std::string_view text;
    int language;
    double expected;
  } cases[] = {
      {"1.234,5", kLangPolish, 1234.5},
      {"1,234.5", kLangEnglish, 1234.5},
      {" 50% ", kLangEnglish, 50},
      {"21st", kLangEnglish, 21},
      {"21ST", kLangEnglish, 21},
      {"2nd", kLangEnglish, 2},
      {"1er", kLangFrench, 1},
      {"2\xE8me", kLangFrench, 2},  // è of Windows-1252 text
      {"$12", kLangEnglish, 12},
      {"\x80" "3.5", kLangEnglish, 3.5},
      {"\xA3" "7", kLangEnglish, 7},
      {"1e3", kLangEnglish, 1000},
      {"12abc", kLangEnglish, -1},  // does not convert
      {"$", kLangEnglish, -1},
      {"", kLangEnglish, -1},
      {"two hundred thirty", kLangEnglish, 230},
      {"twenty one", kLangEnglish, 21},
      {"twenty-one", kLangEnglish, 21},
      {"one thousand two hundred", kLangEnglish, 100200},  // each word of 100 or more multiplies
      {"fourth", kLangEnglish, 4},                         // "th" goes, "four" stays
      {"thousand", kLangEnglish, 1000},                    // not cut to "thousa"
      {"fourty", kLangEnglish, 40},
      {"Two hundred", kLangEnglish, 100},  // case-sensitive: "Two" is skipped, then r <= 0 takes 100
      {"dwieście pięćdziesiąt"_w, kLangPolish, 250},
      {"zwölf"_w, kLangGerman, 12},
      {"veintidós"_w, kLangSpanish, 22},
      {"one two", kLangPolish, -1},  // another language's words are skipped
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextToNumber(c.text, c.language, -1), c.expected) << c.text;
}

// Sums the value of each word, so "dwudziesty pierwszy" is 20 + 1 = 21. One word unknown to the
// language turns the whole result into -1, even after a match, whereas empty or blank text has
// nothing to fail on and sums to 0.
TEST(OrdinalWordsToNumber, SumsOrdinalWords) {
  struct Case {
    std::string_view text;
    int language;
    std::int64_t expected;
  } cases[] = {
      {"dwudziesty pierwszy", kLangPolish, 21},
      {"dwudziesty foo", kLangPolish, -1},
      {"", kLangPolish, 0},
      {"   ", kLangPolish, 0},
      {"tysięczny"_w, kLangPolish, 1000},
      {"vigésimo segundo"_w, kLangSpanish, 22},
      {"nono", kLangSpanish, 9},
      {"zwölfte"_w, kLangGerman, 12},
      {"pierwszy", kLangGerman, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(OrdinalWordsToNumber(c.text, c.language), c.expected) << c.text;
}

// A label is a body followed by exactly one '.' or ')'. The body must be of one kind, so "1a."
// fails for mixing digits and a letter, and "iv." fails because Roman numerals count only in
// capitals and two small letters are not one letter. A letter outside ASCII is refused as well.
TEST(IsEnumerationLabel, DigitsOrOneLetterOrRomanCapitals) {
  struct Case {
    std::string_view text;
    bool expected;
  } cases[] = {
      {"1.", true},   {"12)", true},  {"a)", true},  {"B.", true},   {"IV.", true}, {"XLII)", true},
      {"iv.", false}, {"ab)", false}, {"1a.", false}, {"1..", false}, {"", false},   {".", false},
      {"1", false},   {"AB.", false}, {"ł)"_w, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsEnumerationLabel(c.text), c.expected) << c.text;
}

// The given codes stay in front and the extra ones are appended, so German "1" becomes "15" and
// "3" becomes "37". Codes that call for no addition come back unchanged, such as "62" in German,
// or "1A", which already has its letter.
TEST(CaseCodes, ExpandForTheLanguage) {
  struct Case {
    std::string_view codes;
    int language;
    std::string_view expected;
  } cases[] = {
      {"1234567", kLangPolish, "1234567ABCDEF"},
      {"7", kLangPolish, "7A"},
      {"27", kLangRussian, "27BA"},
      {"1A", kLangPolish, "1A"},
      {"1", kLangGerman, "15"},
      {"62", kLangGerman, "62"},
      {"84", kLangGerman, "84"},
      {"3", kLangGerman, "37"},
      {"123", kLangEnglish, "123"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandCaseCodes(c.codes, c.language), c.expected) << c.codes;
}

// CommonChars keeps the order of its first argument and lists a repeated character once.
// AddMissingChars appends in the order of the second argument when the flag is false, giving
// "acb", and sorts the whole result when it is true, giving "abcde".
TEST(CharacterStrings, CommonAndMissingChars) {
  EXPECT_EQ(CommonChars("abcab", "bxa"), "ab");
  EXPECT_TRUE(HaveCommonChar("abc", "xc"));
  EXPECT_FALSE(HaveCommonChar("abc", ""));
  EXPECT_EQ(AddMissingChars("ac", "bca", false), "acb");
  EXPECT_EQ(AddMissingChars("bd", "eac", true), "abcde");
  EXPECT_EQ(AddMissingChars("a\xB3", "\xB9", true), "a\xB3\xB9");  // byte order, not signed char order
  EXPECT_EQ(CharIfInSet('x', CharSet("xy")), 'x');
  EXPECT_EQ(CharIfInSet('z', CharSet("xy")), -1);
  // The complement of an empty set holds all 256 byte values, so only a range check can refuse
  // 300; cut down to a byte it would be 44, a member. The -1 below is refused in the same way.
  EXPECT_EQ(CharIfInSet(300, ~CharSet()), -1);
  EXPECT_FALSE(IsCharInSet(-1, ~CharSet()));
}

// An item matches only as a whole between its brackets, which is why the empty word is found in
// "<a><>" and not in "<a><an>". Ignoring case folds both the word and the list, Polish letters
// included. Stripping digits turns "must2" into "must" before the search.
TEST(AngleList, Membership) {
  struct Case {
    std::string_view word;
    std::string_view list;
    bool ignoreCase, stripDigits, expected;
  } cases[] = {
      {"The", "<a><an><the>", false, false, false},
      {"The", "<a><an><the>", true, false, true},
      {"the", "<a><an><The>", true, false, true},
      {"must2", "<must><can>", false, true, true},
      {"must2", "<must><can>", false, false, false},
      {"", "<a><an>", false, false, false},
      {"", "<a><>", false, false, true},
      {"in front of", "<in front of><ahead of>", false, false, true},
      {"ŁÓDŹ"_w, "<łódź>"_w, true, false, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsInAngleList(c.word, c.list, c.ignoreCase, c.stripDigits), c.expected) << c.word << " " << c.list;
  EXPECT_TRUE(AnyWordInAngleList("so The end", "<the>", CharSet(" "), true, false));
  EXPECT_FALSE(AnyWordInAngleList("so The end", "<the>", CharSet(" "), false, false));
  // Empty text yields no words at all, so even a list holding the empty item has nothing to match.
  // IsInAngleList, by contrast, takes an empty word as a word.
  EXPECT_FALSE(AnyWordInAngleList("", "<>", CharSet(" "), false, false));
}

// A one-item question answers as the one-item list would, in every mode,
// and for words and items holding the brackets themselves.
TEST(AngleList, OneItemAsItsList) {
  struct Case {
    std::string_view word, item;
  } cases[] = {
      {"The", "the"}, {"the", "The"}, {"must2", "must"}, {"must2", "must2"}, {"22", "2"},
      {"", ""},       {"a", ""},      {"ŁÓDŹ"_w, "łódź"_w}, {"a><b", "b"}, {"b", "a><b"},
      {"<a>", "a"},   {"a", "<a>"},   {"the", "th"},
  };
  for (const auto& c : cases)
    for (const bool ignoreCase : {false, true})
      for (const bool stripDigits : {false, true}) {
        // The list built from the item serves as the reference, so each pair is checked in all
        // four modes without spelling out an expected value.
        std::string list;
        AppendAngleItem(list, c.item);
        EXPECT_EQ(IsAngleItem(c.word, c.item, ignoreCase, stripDigits),
                  IsInAngleList(c.word, list, ignoreCase, stripDigits))
            << c.word << " " << c.item << " " << ignoreCase << stripDigits;
      }
  // The loop above proves only that two functions agree, which they would also do if both were
  // wrong alike. These lines fix a few absolute answers.
  EXPECT_TRUE(IsAngleItem("The", "the", true, false));
  EXPECT_FALSE(IsAngleItem("The", "the", false, false));
  EXPECT_TRUE(IsAngleItem("must2", "must", false, true));
}

// Items match whole and case-sensitively: "st" is not found in "mr,str". An empty item is never
// found, not even between two adjacent commas.
TEST(CommaList, MembershipAndValues) {
  struct Case {
    std::string_view item;
    std::string_view list;
    bool expected;
  } cases[] = {
      {"st", "mr,st", true}, {"st", "st,mr", true}, {"st", "mr,st,dr", true}, {"st", "mr,str", false},
      {"st", "st", true},    {"", "mr,,st", false}, {"", "", false},          {"St", "st", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsInCommaList(c.item, c.list), c.expected) << c.item << " " << c.list;

  // The first pair with the name wins, so b gives "2" and not "3". A name with nothing after '='
  // still counts as found and empties the value.
  std::string value = "untouched";
  EXPECT_TRUE(CommaListValue("b", "a=1,b=2,b=3", value));
  EXPECT_EQ(value, "2");
  EXPECT_TRUE(CommaListValue("c", "a=1,c=", value));
  EXPECT_EQ(value, "");
  // Filled again because the previous lookup left it empty; a failed lookup must leave the
  // caller's string as it was.
  value = "untouched";
  EXPECT_FALSE(CommaListValue("B", "a=1,b=2", value));
  EXPECT_FALSE(CommaListValue("a", "ab=1", value));
  EXPECT_EQ(value, "untouched");
}

// Positions count from 1, which leaves 0 free to mean that there is no consonant. The letter y
// counts as a vowel, so "koy" gives 1, and a Polish letter takes one position, so "koń" gives 3.
TEST(Characters, LastCharAndLastConsonant) {
  EXPECT_EQ(LastChar("abc"), 'c');
  EXPECT_EQ(LastChar(""), '\0');
  struct Case {
    std::string_view word;
    int expected;
  } cases[] = {{"kota", 3}, {"ania", 2}, {"aeiou", 0}, {"", 0}, {"koń"_w, 3}, {"MIŁY"_w, 3}, {"koy", 1}, {"wąż"_w, 3}};
  for (const auto& c : cases) EXPECT_EQ(LastConsonantPos(c.word), c.expected) << c.word;
}

// The split needs a space before the asterisk. That space is dropped, and the last argument
// decides whether the asterisk goes too. Without the space, "dom*1" stays whole as the lemma and
// the code left from the previous call is cleared.
TEST(Splitting, AtAsterisk) {
  std::string lemma;
  std::string code;
  SplitAtAsterisk("wielu *53", lemma, code, false);
  EXPECT_EQ(lemma, "wielu");
  EXPECT_EQ(code, "*53");
  SplitAtAsterisk("wielu *53", lemma, code, true);
  EXPECT_EQ(code, "53");
  SplitAtAsterisk("dom*1", lemma, code, false);
  EXPECT_EQ(lemma, "dom*1");
  EXPECT_EQ(code, "");
}

// By default the separator stays at the front of the tail, so a leading separator has to be passed
// over: splitting " b c" at its first blank would give an empty head and the same text again as
// the tail. When the separator is dropped this cannot happen, and " b" splits into an empty head
// and "b".
TEST(Splitting, AtFirstSeparator) {
  struct Case {
    std::string_view text, separator;
    bool drop, withSeparator;
    std::string_view head, tail;
  } cases[] = {
      {"a b c", " ", false, false, "a", " b c"},
      {" b c", " ", false, false, " b", " c"},  // a leading separator is passed over
      {" b", " ", false, false, " b", ""},
      {"a b c", " ", true, false, "a", "b c"},
      {"a b c", " ", false, true, "a ", "b c"},
      {"a b c", " ", true, true, "a", "b c"},  // dropSeparator wins
      {" b", " ", true, false, "", "b"},
      {"abc", ",", false, false, "abc", ""},
      {"a::b::c", "::", true, false, "a", "b::c"},
      {"abc", "", false, false, "abc", ""},
  };
  for (const auto& c : cases) {
    std::string head;
    std::string tail;
    SplitAtFirst(c.text, c.separator, head, c.drop, c.withSeparator, tail);
    EXPECT_EQ(head, c.head) << "[" << c.text << "] " << c.drop << c.withSeparator;
    EXPECT_EQ(tail, c.tail) << "[" << c.text << "] " << c.drop << c.withSeparator;
  }
}

TEST(Splitting, ToStrings) {
  struct Case {
    std::string_view text, separator;
    bool drop, withSeparator;
    std::vector<std::string> expected;
  } cases[] = {
      {"a b c", " ", false, false, {"a", " b", " c"}},
      {"a,,b,", ",", true, false, {"a", "b"}},
      {"a,b", ",", false, true, {"a,", "b"}},
      {"", ",", true, false, {}},
      {",,", ",", false, false, {",", ","}},
  };
  for (const auto& c : cases) {
    // The old entry shows that the call replaces the contents of the list and does not append to
    // them. With separators dropped, empty pieces disappear as well, so "a,,b," gives just a and
    // b.
    std::vector<std::string> list{"old"};
    SplitToStrings(c.text, c.separator, list, c.drop, c.withSeparator);
    EXPECT_EQ(list, c.expected) << "[" << c.text << "]";
  }
}

// Anything that is not an opening bracket, a closing one included, is answered with a space.
TEST(Splitting, ClosingBracket) {
  EXPECT_EQ(ClosingBracketOf('('), ')');
  EXPECT_EQ(ClosingBracketOf('<'), '>');
  EXPECT_EQ(ClosingBracketOf('['), ']');
  EXPECT_EQ(ClosingBracketOf('{'), '}');
  EXPECT_EQ(ClosingBracketOf(')'), ' ');
}

}  // namespace
}  // namespace vrk
