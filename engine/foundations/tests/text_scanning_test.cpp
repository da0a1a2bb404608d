/*
 * Runs the text scanning functions over tables of inputs with expected results, and prints the
 * input when a row fails. Positions count from 1, so 0 lies before the text and length + 1 just
 * behind it. Several functions take the position by reference and move it, so the loops hand over
 * a local copy and check both the return value and where the position ended. The tests go from
 * character sets and positions to tokens, edits and masks, and end with sentences and words, whose
 * limits depend on a language.
 */
#include "engine/foundations/text_scanning.h"

#include <gtest/gtest.h>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"

namespace vrk {
namespace {

// Holds the space alone, so a tab or line break is an ordinary character wherever this set is
// passed.
const CharSet kBlank{' '};
const CharSet kComma{','};

TEST(TextScanning, Trim) {
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
  EXPECT_EQ(Trim("   "), "");
}

TEST(TextScanning, BlankSeparatedWords) {
  using Words = std::vector<std::string>;
  EXPECT_EQ(BlankSeparatedWords("jeż europejski"), (Words{"jeż", "europejski"}));
  // Runs of blanks and blanks at either end give no empty words, which is why a text of blanks
  // alone yields an empty list.
  EXPECT_EQ(BlankSeparatedWords("  a   b "), (Words{"a", "b"}));
  EXPECT_EQ(BlankSeparatedWords("a\tb"), (Words{"a\tb"}));  // only blanks separate
  EXPECT_EQ(BlankSeparatedWords("   "), Words{});
  EXPECT_EQ(BlankSeparatedWords(""), Words{});
}

// The search tests the starting character itself: from 2 in "a,b" it finds the comma at 2. A
// failed forward search ends at length + 1 and a failed backward one at 0. A start before the text
// fails and stays as it was (0 and -2), while a forward start far behind the end is pulled back,
// from 7 to 4 in "abc".
TEST(TextScanning, FindSetChar) {
  struct Case {
    std::string_view text;
    int pos;
    CharSet set;
    bool backward;
    bool found;
    int after;
  } cases[] = {
      {"abc", 3, CharSet{'x'}, false, false, 4},  {"abc", 1, CharSet{'x'}, true, false, 0},
      {"abc", 0, CharSet{'a'}, false, false, 0},  {"abc", -2, CharSet{'a'}, true, false, -2},
      {"a,b", 1, kComma, false, true, 2},         {"a,b", 3, kComma, true, true, 2},
      {"a,b", 2, kComma, false, true, 2},         {"", 1, kComma, false, false, 1},
      {"abc", 7, CharSet{'a'}, false, false, 4},
  };
  for (const auto& c : cases) {
    int pos = c.pos;
    EXPECT_EQ(FindSetChar(c.text, pos, c.set, c.backward), c.found) << c.text << " from " << c.pos;
    EXPECT_EQ(pos, c.after) << c.text << " from " << c.pos;
  }
}

// The result tells whether a character outside the set was reached, so it is false once the
// position has left the text. In "  ab" the skip from 1 stops at 3 on the "a"; in three blanks it
// runs to 4 forward or to 0 backward. A character that is not in the set leaves the position
// alone.
TEST(TextScanning, SkipSetChars) {
  struct Case {
    std::string_view text;
    int pos;
    bool backward;
    bool inside;
    int after;
  } cases[] = {
      {"  ab", 1, false, true, 3}, {"ab  ", 4, true, true, 2}, {"   ", 1, false, false, 4},
      {"   ", 3, true, false, 0},  {"ab", 1, false, true, 1},  {"ab", 0, false, false, 0},
  };
  for (const auto& c : cases) {
    int pos = c.pos;
    EXPECT_EQ(SkipSetChars(c.text, pos, kBlank, c.backward), c.inside) << c.text << " from " << c.pos;
    EXPECT_EQ(pos, c.after) << c.text << " from " << c.pos;
  }
}

TEST(TextScanning, SetTestsAtPositions) {
  const CharSet digits = CharSet::Range('0', '9');
  EXPECT_TRUE(IsCharInSetAt(digits, "a1", 2));
  EXPECT_FALSE(IsCharInSetAt(digits, "a1", 3));
  EXPECT_FALSE(IsCharInSetAt(digits, "1", 0));
  // The After form looks one place to the right of the given position: 1 in "a1" tests the "1" at
  // 2, and 2 looks behind the end, which is false.
  EXPECT_TRUE(IsCharInSetAfter(digits, "a1", 1));
  EXPECT_FALSE(IsCharInSetAfter(digits, "a1", 2));
  // Here 0 means the last character and negative offsets go left, so -1 in "a1b" tests the "1". An
  // offset that leaves the text gives false.
  EXPECT_TRUE(IsCharInSetFromEnd(digits, "ab1", 0));
  EXPECT_TRUE(IsCharInSetFromEnd(digits, "a1b", -1));
  EXPECT_FALSE(IsCharInSetFromEnd(digits, "1", -1));
  EXPECT_TRUE(HasSetChar("ab3", digits));
  EXPECT_FALSE(HasSetChar("", digits));
  EXPECT_EQ(CharSetOf("abca"), CharSet("abc"));
}

// A piece that would run past the end never matches, as "XY" at 5 in "Mr. X", and neither does an
// empty one or a position outside the text. Ignoring case also folds Polish letters here, unlike
// in MatchesWildcard.
TEST(TextScanning, MatchesAndContains) {
  struct Case {
    std::string_view sub, text;
    int pos;
    bool caseSensitive, matches;
  } cases[] = {
      {"mr.", "Mr. X", 1, false, true},    {"mr.", "Mr. X", 1, true, false}, {"X", "Mr. X", 5, true, true},
      {"XY", "Mr. X", 5, true, false},     {"", "abc", 1, true, false},      {"a", "abc", 0, true, false},
      {"ŁÓDŹ"_w, "łódź"_w, 1, false, true}, {"b", "abc", 4, true, false},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchesAt(c.sub, c.text, c.pos, c.caseSensitive), c.matches) << c.sub;

  EXPECT_TRUE(ContainsSubstring("ŻÓŁ"_w, "żółw"_w, false));
  EXPECT_FALSE(ContainsSubstring("ŻÓŁ"_w, "żółw"_w, true));
  EXPECT_FALSE(ContainsSubstring("", "abc", true));
  EXPECT_TRUE(ContainsAnyString("the Cat sat", {"dog", "cat"}, false));
  EXPECT_FALSE(ContainsAnyString("the Cat sat", {"dog", "cat"}, true));
  // An empty candidate is no match, so a list holding nothing but an empty string finds nothing.
  EXPECT_FALSE(ContainsAnyString("abc", {""}, true));
}

// The first item in list order that matches wins, not the longest: "a,,ab" gives 1 at the start of
// "abc" although "ab" would fit too. Empty items are passed over, so ",ab" gives 2. Length 0
// stands for no match, and AnyListItemAt must agree with that.
TEST(TextScanning, ListItemLengthAt) {
  struct Case {
    std::string_view text, items;
    int pos, length;
  } cases[] = {
      {"Mr. Smith", "mr.,st.", 1, 3}, {"Mr. Smith", "mr.,st.", 2, 0}, {"the St. Paul", "mr.,st.", 5, 3},
      {"abc", "a,,ab", 1, 1},         {"abc", ",ab", 1, 2},           {"abc", "", 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListItemLengthAt(c.text, c.items, c.pos, kComma, false), c.length) << c.text << " / " << c.items;
    EXPECT_EQ(AnyListItemAt(c.text, c.items, c.pos, kComma, false), c.length > 0) << c.text;
  }
  // Without separators the list is one item.
  EXPECT_EQ(ListItemLengthAt("a,b", "a,b", 1, CharSet{}, true), 3);
}

TEST(TextScanning, NextTokenForward) {
  const CharSet delims{',', ' '};
  const std::string_view text = "  ab, cd";
  struct Step {
    std::string token;
    // The token covers start up to but not including stop: "ab" at 3 and 4 gives 3 and 5.
    int start, stop;
  } steps[] = {{"ab", 3, 5}, {"cd", 7, 9}, {"", 9, 9}};
  int start = 1, stop = 0;
  for (const auto& s : steps) {
    EXPECT_EQ(NextToken(text, start, stop, delims, false), s.token);
    EXPECT_EQ(start, s.start) << s.token;
    EXPECT_EQ(stop, s.stop) << s.token;
    // Going on from stop is enough, because the next call skips the delimiters found there: from 5
    // it passes the comma and the blank and finds "cd" at 7. At the end both positions come back
    // as 9, length + 1, with an empty token.
    start = stop;
  }
  // The token is trimmed when blanks are no delimiters.
  start = 1;
  // Stop is 5, the place of the comma, although the trimmed token ends at 3: it marks the end of
  // the raw stretch, not of the returned text.
  EXPECT_EQ(NextToken(" ab ,cd", start, stop, kComma, false), "ab");
  EXPECT_EQ(stop, 5);
}

TEST(TextScanning, NextTokenBackward) {
  const std::string_view text = "ab cd  ";
  struct Step {
    std::string token;
    int start, stop;
  } steps[] = {{"cd", 4, 6}, {"ab", 1, 3}, {"", 1, 1}};
  int start = Len(text), stop = 0;
  for (const auto& s : steps) {
    EXPECT_EQ(NextToken(text, start, stop, kBlank, true), s.token);
    EXPECT_EQ(start, s.start) << s.token;
    EXPECT_EQ(stop, s.stop) << s.token;
    // A backward call leaves start on the first character of the token, so the caller steps one to
    // the left before the next call. After "ab" start becomes 0, and the exhausted search reports
    // 1 and 1.
    start -= 1;
  }
}

TEST(TextScanning, TokensAndStretches) {
  EXPECT_EQ(TokenAt("ab cd", 4, kBlank, false), "cd");
  // A forward token begins at the given position even in the middle of a word; only the backward
  // form below collects the letters to the left.
  EXPECT_EQ(TokenAt("ab cd", 2, kBlank, false), "b");
  EXPECT_EQ(TokenAt("ab cd", 2, kBlank, true), "ab");
  EXPECT_EQ(TokenAt("ab cd", 3, kBlank, true), "ab");
  EXPECT_EQ(FirstToken(",,ab,c", kComma), "ab");
  EXPECT_EQ(FirstToken(",,,", kComma), "");
  EXPECT_EQ(TextBeforeSetChar(" ab : c", CharSet{':'}), "ab");
  // Without a separator the whole text comes back, still trimmed; TextAfterLastSetChar does the
  // same.
  EXPECT_EQ(TextBeforeSetChar(" ab ", CharSet{':'}), "ab");
  EXPECT_EQ(TextAfterLastSetChar("a:b: c ", CharSet{':'}), "c");
  EXPECT_EQ(TextAfterLastSetChar(" abc", CharSet{':'}), "abc");
}

// The position ends on the character that stopped the copy, whether or not it was copied: "bc" and
// "bc;" both leave it at 4. With no such character it ends at length + 1 going forward or 0 going
// backward. A backward copy keeps the reading order, so from 6 it gives "de", not "ed".
TEST(TextScanning, CopyToSetChar) {
  const CharSet semi{';'};
  struct Case {
    std::string_view text;
    int pos;
    bool inclusive, backward;
    std::string copied;
    int end;
  } cases[] = {
      {"abc;def", 2, false, false, "bc", 4}, {"abc;def", 2, true, false, "bc;", 4},
      {"abc", 1, false, false, "abc", 4},    {"abc;def", 4, false, false, "", 4},
      {"abc;def", 6, false, true, "de", 4},  {"abc;def", 6, true, true, ";de", 4},
      {"abc", 2, false, true, "ab", 0},      {"abc", 0, false, false, "", 0},
  };
  for (const auto& c : cases) {
    int pos = c.pos;
    EXPECT_EQ(CopyToSetChar(c.text, semi, pos, c.inclusive, c.backward), c.copied) << c.text << " at " << c.pos;
    EXPECT_EQ(pos, c.end) << c.text << " at " << c.pos;
  }
  EXPECT_EQ(CopyFromToSetChar("key=value", CharSet{'='}, 1, false), "key");
  EXPECT_EQ(CopyFromToSetChar("key=value", CharSet{'='}, 2, true), "ey=");
}

TEST(TextScanning, SmallEdits) {
  struct Case {
    std::string_view text;
    std::string dropped;
  } cases[] = {{"must2", "must"}, {"7", "7"}, {"123", "1"}, {"", ""}, {"a12", "a"}, {"a1b", "a1b"}};
  // The first character is kept even if it is a digit, so "123" becomes "1" and a number never
  // turns into an empty string.
  for (const auto& c : cases) EXPECT_EQ(DropTrailingDigits(c.text), c.dropped) << c.text;

  EXPECT_EQ(CollapseSpaces("  a    b  c "), "a b c");

  std::string s = "abc";
  InsertOrAppend(s, "X", 2);
  EXPECT_EQ(s, "aXbc");
  // A position behind the end appends instead of failing, so 10 in a text of four characters puts
  // the "Y" last.
  InsertOrAppend(s, "Y", 10);
  EXPECT_EQ(s, "aXbcY");

  // The count says how many old characters give way, independent of the length of the insertion: 0
  // makes it a plain insertion, and 9 at position 3 of "abc" takes only the one character left. A
  // position behind the end appends.
  struct Over {
    std::string text;
    std::string_view insertion;
    int pos, count;
    std::string expected;
  } overs[] = {
      {"abcdef", "XY", 2, 2, "aXYdef"}, {"abc", "XY", 5, 2, "abcXY"}, {"abc", "XY", 1, 0, "XYabc"},
      {"abc", "X", 3, 9, "abX"},
  };
  for (auto& o : overs) {
    std::string t = o.text;
    OverwriteAt(t, o.insertion, o.pos, o.count);
    EXPECT_EQ(t, o.expected) << o.text;
    // The wide variant must give the same result, so every row is converted, edited and converted
    // back.
    std::u16string w = Utf8ToUtf16(o.text);
    WideOverwriteAt(w, Utf8ToUtf16(o.insertion), o.pos, o.count);
    EXPECT_EQ(Utf16ToUtf8(w), o.expected) << o.text;
  }
}

TEST(TextScanning, SetEdits) {
  const CharSet dash{'-'};
  EXPECT_EQ(RemoveSetChars("a-b-c", dash), "abc");
  EXPECT_EQ(RemoveSetChars("a-b", CharSet{}), "a-b");
  std::string s = "-a-";
  RemoveSetCharsInPlace(s, dash);
  EXPECT_EQ(s, "a");
  // The inserted text is not scanned again.
  EXPECT_EQ(ReplaceSetChars("a-b", dash, "--"), "a--b");
  EXPECT_EQ(ReplaceSetChars("a-b", dash, ""), "ab");
  s = "a-b,c";
  ReplaceSetCharsInPlace(s, CharSet{'-', ','}, '+');
  EXPECT_EQ(s, "a+b+c");
  const CharSet dot{'.'};
  EXPECT_EQ(TrimLeftSet("..a..", dot), "a..");
  EXPECT_EQ(TrimRightSet("..a..", dot), "..a");
  EXPECT_EQ(TrimSet("..a..", dot), "a");
  EXPECT_EQ(TrimSet("...", dot), "");
}

// Searching again turns four blanks into two and then into one. That would never end where the new
// text contains the old, as with "a" and "ab", so such a pair gets a single pass. The search minds
// case: "Ae" stays while "ae" is replaced.
TEST(TextScanning, ReplaceAll) {
  struct Case {
    std::string_view text, old, replacement;
    std::string expected;
  } cases[] = {
      {"a    b", "  ", " ", "a b"},     // replaced text is searched again
      {"aa", "a", "ab", "abab"},         // old inside new: one pass
      {"abc", "b", "b", "abc"},
      {"abc", "", "x", "abc"},           // nothing to replace
      {"xabcx", "abc", "", "xx"},
      {"aaa", "aa", "a", "a"},
      {"hello", "l", "L", "heLLo"},
      {"", "a", "b", ""},
      {"Ae und ae", "ae", "ä"_w, std::string("Ae und ä"_w)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReplaceAll(c.text, c.old, c.replacement), c.expected) << c.text << " / " << c.old << " / " << c.replacement;
}

TEST(TextScanning, RemoveStringsAndCuts) {
  EXPECT_EQ(RemoveStrings("a-b--c", {"--", "-"}), "abc");
  // The empty string in the list is passed over and the remaining entries still take effect.
  EXPECT_EQ(RemoveStrings("aXbX", {"", "X"}), "ab");
  // One left-to-right pass: what a deletion joins is not deleted again.
  EXPECT_EQ(RemoveStrings("aabb", {"ab"}), "ab");

  // Without word mode everything from the first occurrence on goes. In word mode each occurrence
  // goes up to the next blank, which stays, hence the double blanks in "see  and  now". The blank
  // is looked for behind the match, so " x" removes " xb" although it begins with a blank itself.
  struct Case {
    std::string_view text, sub;
    bool wordMode;
    std::string expected;
  } cases[] = {
      {"abc//def", "//", false, "abc"},
      {"abc", "//", false, "abc"},
      {"see http://x.y and http://z now", "http:", true, "see  and  now"},
      {"abc", "", true, "abc"},
      {"abc", "", false, "abc"},
      {"a xb c xd", " x", true, "a c"},
      {"xxx", "x", true, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CutAtSubstring(c.text, c.sub, c.wordMode), c.expected) << c.text << " / " << c.sub;

  const CharSet hash{'#'};
  EXPECT_EQ(CutAtSetChar("abc#def", hash, false), "abc");
  EXPECT_EQ(CutAtSetChar("abc", hash, false), "abc");
  EXPECT_EQ(CutAtSetChar("a #b c #d e", hash, true), "a  c  e");
  // The blank that starts the cut does not end it as well: the search for the end begins after it,
  // so "b" goes too.
  EXPECT_EQ(CutAtSetChar("a b", kBlank, true), "a");
  EXPECT_EQ(CutAtSetChar("a#b", CharSet{}, true), "a#b");
}

// Brackets of the same kind are counted, so the inner pair in "(a (b) c)" does not end the
// deletion early. An opener that is never closed deletes to the end of the text.
TEST(TextScanning, DeleteBracketed) {
  struct Case {
    std::string text;
    CharSet openers;
    std::string expected;
  } cases[] = {
      {"x (a (b) c) y", CharSet{'('}, "x  y"},
      {"x (a", CharSet{'('}, "x "},
      {"x (a [b) c] y", CharSet{'('}, "x  c] y"},   // '[' is no nesting of '('
      {"a<b>c(d)", CharSet{'<'}, "ac(d)"},
      {"a\"b\"c", CharSet{'"'}, "a\"b\"c"},        // only the four brackets open
      {"(a)(b)c", CharSet{'('}, "c"},
      {"a{b[c]}d", CharSet{'{', '['}, "ad"},
      {"", CharSet{'('}, ""},
  };
  for (auto& c : cases) {
    std::string t = c.text;
    DeleteBracketed(t, c.openers);
    EXPECT_EQ(t, c.expected) << c.text;
  }
}

// There is no nesting here: the first closer ends the deletion, so "(a (b) c)" leaves " c)". A
// stop character met before the closer makes the bracket unclosed; it is then kept, or deleted up
// to the stop character, which stays. An opener with neither closer nor stop character behind it
// is kept under both settings, as "(d" shows.
TEST(TextScanning, DeleteDelimited) {
  const CharSet open{'('}, close{')'}, semi{';'};
  struct Case {
    std::string_view text;
    bool deleteUnclosed;
    std::string expected;
  } cases[] = {
      {"a (b; c)", true, "a ; c)"},
      {"a (b; c)", false, "a (b; c)"},
      {"a (b) c (d", false, "a  c (d"},
      {"a (b) c (d", true, "a  c (d"},
      {"(a (b) c)", false, " c)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DeleteDelimited(c.text, open, close, c.deleteUnclosed, semi), c.expected) << c.text << " " << c.deleteUnclosed;

  // Each opener is paired with its own closer, so the kinds not listed, here [c] and {d}, stay
  // untouched.
  EXPECT_EQ(DeleteBracketedByKind("a (b) [c] {d} <e>", CharSet{'(', '<'}, CharSet{}, false), "a  [c] {d} ");
  EXPECT_EQ(DeleteBracketedByKind("a [b; c] d", CharSet{'['}, semi, true), "a ; c] d");
}

// A single run wildcard may match nothing, so "ab*" fits "ab". Two or more in a row need at least
// one character between them all, not one each: "ab**" fails on "ab", while "a**" fits "abc".
TEST(TextScanning, MatchesWildcard) {
  struct Case {
    std::string_view text, mask;
    bool caseSensitive, matches;
  } cases[] = {
      {"abc", "a*c", true, true},   {"abc", "a?c", true, true},    {"abc", "*", true, true},
      {"abc", "ab", true, false},   {"ab", "ab**", true, false},   {"ab", "ab*", true, true},
      {"ABC", "a*c", false, true},  {"ABC", "a*c", true, false},   {"", "*", true, true},
      {"", "", true, true},         {"", "**", true, false},       {"abc", "a**", true, true},
      {"axbyc", "a*b*c", true, true}, {"axbyd", "a*b*c", true, false}, {"abc", "?", true, false},
      {"abc", "???", true, true},   {"ac", "a*?c", true, false},   {"abbc", "a*?c", true, true},
      // Case folding covers the ASCII letters only.
      {"ą"_w, "Ą"_w, false, false}, {"a*c", "a*c", true, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MatchesWildcard(c.text, c.mask, c.caseSensitive, '?', '*'), c.matches) << c.text << " ~ " << c.mask;
  // Other wildcard characters.
  EXPECT_TRUE(MatchesWildcard("abc", "a%", true, '_', '%'));
  // Many run wildcards over a long text stay fast.
  EXPECT_FALSE(MatchesWildcard(std::string(200, 'a'), "*a*a*a*a*a*a*a*a*a*a*b", true, '?', '*'));
  // A mask of any length: a long run of run wildcards, or more letters than the text has.
  EXPECT_TRUE(MatchesWildcard("ab", "a" + std::string(500000, '*'), true, '?', '*'));
  // Nothing is left of the text after the "a", so the long run fails for want of one character.
  // Handling the mask by one nested call per character would go half a million calls deep here.
  EXPECT_FALSE(MatchesWildcard("a", "a" + std::string(500000, '*'), true, '?', '*'));
  EXPECT_FALSE(MatchesWildcard("abc", std::string(500000, 'a') + "*", false, '?', '*'));
}

// The end is one past the last character, so "Mr. Smith came." gives 1 and 16. A dot ends a
// sentence only before a capital and not after an abbreviation such as "Mr." or "st."; a semicolon
// or line feed ends it at once. Without searchBack the sentence begins at the given position, even
// inside a word. With it the start moves to just behind the previous end, so the blank there
// belongs to the result.
TEST(TextScanning, SentenceAround) {
  struct Case {
    std::string_view text;
    int start;
    bool searchBack;
    std::string sentence;
    int first, end;
  } cases[] = {
      {"Mr. Smith came. He left.", 1, false, "Mr. Smith came.", 1, 16},
      {"It rained. then it stopped.", 1, false, "It rained. then it stopped.", 1, 28},
      {"First one. Second one. Third.", 14, true, " Second one.", 11, 23},
      {"Mr. Smith came.", 8, true, "Mr. Smith came.", 1, 16},
      {"It rained. then it stopped.", 15, true, "It rained. then it stopped.", 1, 28},
      {"a;b", 1, false, "a;", 1, 3},
      {"Is it? Yes", 8, true, " Yes", 7, 11},
      {"line one\nLine two", 3, false, "ne one\n", 3, 10},
      {"line one\nLine two", 12, true, "Line two", 10, 18},
      {"end. St. Paul", 1, false, "end.", 1, 5},
      {"We saw st. Paul.", 1, false, "We saw st. Paul.", 1, 17},
  };
  for (const auto& c : cases) {
    int start = c.start, end = 0;
    EXPECT_EQ(SentenceAround(c.text, kLangEnglish, start, c.searchBack, end), c.sentence) << c.text << " at " << c.start;
    EXPECT_EQ(start, c.first) << c.text << " at " << c.start;
    EXPECT_EQ(end, c.end) << c.text << " at " << c.start;
  }
  int start = 0, end = 0;
  EXPECT_EQ(SentenceAround("abc", kLangEnglish, start, true, end), "");
  // The capital after the dot must be one of the language's: Q is no letter
  // of the Russian transcription.
  start = 1;
  EXPECT_EQ(SentenceAround("Da. Qu.", kLangRussian, start, false, end), "Da. Qu.");
  start = 1;
  EXPECT_EQ(SentenceAround("Da. Qu.", kLangEnglish, start, false, end), "Da.");
}

// A position on an inner hyphen or on the dot of "etc." still gives the whole word, but a leading
// hyphen is left out and the start moves to 2. Outside the text start and length are both -1,
// whereas on a blank the start is the position itself and the length 0. The Polish row expects
// length 6, one per letter, where UTF-8 would need 10 bytes.
TEST(TextScanning, WordAround) {
  struct Case {
    std::string_view text;
    int language, pos;
    std::string word;
    int start, length;
  } cases[] = {
      {"a well-known fact", kLangEnglish, 9, "well-known", 3, 10},
      {"a well-known fact", kLangEnglish, 7, "well-known", 3, 10},
      {"see etc. now", kLangEnglish, 8, "etc.", 5, 4},
      {"see etc. now", kLangEnglish, 6, "etc.", 5, 4},
      {"e.g", kLangEnglish, 1, "e", 1, 1},
      {"abc", kLangEnglish, 0, "", -1, -1},
      {"abc", kLangEnglish, 4, "", -1, -1},
      {"ab cd", kLangEnglish, 3, "", 3, 0},
      {"don't stop", kLangEnglish, 1, "don't", 1, 5},
      {"(word)", kLangEnglish, 3, "word", 2, 4},
      {"-abc", kLangEnglish, 1, "abc", 2, 3},
      {"zażółć gęślą"_w, kLangPolish, 3, std::string("zażółć"_w), 1, 6},
      {"x 12/05 y", kLangEnglish, 4, "12/05", 3, 5},
  };
  for (const auto& c : cases) {
    int start = 0, length = 0;
    EXPECT_EQ(WordAround(c.text, c.language, c.pos, start, length), c.word) << c.text << " at " << c.pos;
    EXPECT_EQ(start, c.start) << c.text << " at " << c.pos;
    EXPECT_EQ(length, c.length) << c.text << " at " << c.pos;
  }
}

}  // namespace
}  // namespace vrk
