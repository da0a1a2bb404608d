/*
 * Puts single tokens into a word list and checks what became of them: the words they are split
 * into, their features and grammar code, the ready rendering and the texts kept before and after
 * each word. Classification runs while a token is added, so entries of list.Known, which stand for
 * words the look-up finds, must be set first. The table tests build a new list for each row,
 * because the neighbouring words and the first place in a list affect the result. Add takes a
 * token with optional spacing; AddWord also takes the wide text and source positions, for tests
 * that follow offsets. The detectors for Roman numerals, ellipses and initials are also called
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "word_test_support.h"

namespace vrk {
namespace {

using testing_support::TestWord;
using testing_support::TestWordList;

// The rows show how the value, the ending and the language pair decide the result. "1999" gets 30,
// 34, 122 and code 1, while "1750" gets only 22 and 25 and code 80. German "3mal" becomes "3-razy"
// for Polish but "3 times" for English. An English ending need not fit its number: "1th" becomes
// "1." just as "21st" becomes "21.".
TEST(TokenClassification, Numbers) {
  struct Case {
    int source, target;
    std::string token;
    std::string ready;  // UTF-8
    // Leaves out feature::ClauseStart, which the loop adds to the expected set for each row.
    std::vector<int> features;
    int code;
  } cases[] = {
      {kLangEnglish, kLangPolish, "1999", "1999", {22, 25, 30, 34, 122}, 1},
      {kLangEnglish, kLangPolish, "1750", "1750", {22, 25}, 80},
      {kLangEnglish, kLangPolish, "12.05.2004", "12.05.2004", {22, 30, 122}, 1},
      {kLangEnglish, kLangPolish, "9:30", "9:30", {22, 31, 122}, 1},
      {kLangEnglish, kLangPolish, "3km", "3km", {22, 28}, 80},
      {kLangEnglish, kLangPolish, "5kg", "5kg", {22, 28}, 80},
      {kLangEnglish, kLangPolish, "15%", "15%", {22, 29}, 80},
      {kLangEnglish, kLangPolish, "$20", "$20", {22, 27, 122}, 1},
      {kLangEnglish, kLangPolish, "12.", "12.", {22, 23, 24}, 80},
      {kLangEnglish, kLangPolish, "5-", "5-", {22, 26}, 1},
      {kLangEnglish, kLangPolish, "10-12", "10-12", {22}, 1},
      {kLangEnglish, kLangPolish, "21st", "21.", {22, 23}, 80},
      {kLangEnglish, kLangPolish, "1th", "1.", {22, 23}, 80},
      {kLangGerman, kLangPolish, "3fach", "3-krotny *5", {22}, 50},
      {kLangGerman, kLangPolish, "3fache", "3-krotny *5", {22}, 51},
      {kLangGerman, kLangPolish, "4-fachen", "4-krotny *5", {22}, 52},
      {kLangGerman, kLangPolish, "2malige", "2-razowy *5", {22}, 51},
      {kLangGerman, kLangPolish, "3mal", "3-razy", {22}, 250},
      {kLangGerman, kLangEnglish, "3mal", "3 times", {22}, 250},
      {kLangGerman, kLangPolish, "20te", "20-ty *5", {22}, 51},
      {kLangGerman, kLangEnglish, "20ten", "20th", {22}, 52},
      {kLangGerman, kLangPolish, "1920er", "1920-te *548", {22}, 90},
      {kLangGerman, kLangEnglish, "1920er", "1920s", {22}, 90},
      {kLangFrench, kLangPolish, "1er", "1.", {22, 23}, 41},
      {kLangFrench, kLangPolish, "1ère", "1.", {22, 23}, 41},
      {kLangFrench, kLangPolish, "3e", "3.", {22, 23}, 41},
      {kLangFrench, kLangPolish, "12ème", "12.", {22, 23}, 41},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    TestWordList list(c.source, c.target);
    TestWord& word = list.Add(c.token);
    FeatureSet expected{feature::ClauseStart};  // the first word of its list
    for (int f : c.features) expected.Include(f);
    EXPECT_EQ(EngineToUtf8(word.ReadyRendering), c.ready);
    // Compares whole sets, so an unexpected extra feature fails the row as surely as a missing
    // one.
    EXPECT_EQ(word.Features, expected);
    EXPECT_EQ(word.GrammarCode, c.code);
    EXPECT_EQ(word.RenderingDone, 1);
    EXPECT_EQ(word.LookUpCalls, 0);  // a number is never looked up
    // "10-12", "5-" and "4-fachen" contain a hyphen, yet must stay one word: number recognition
    // has to win over the hyphen split tested further down.
    EXPECT_EQ(list.WordCount(), 1);
  }
}

// Near misses of the forms above: German "3er" is refused although "1920er" is accepted, and
// French "3ex" although "3e" is an ordinal. The empty rendering shows that a refused token is left
// without a half-made result.
TEST(TokenClassification, TokensThatAreNoNumbers) {
  struct Case {
    int source;
    std::string token;
  } cases[] = {
      {kLangEnglish, "2x"}, {kLangEnglish, "a1"}, {kLangFrench, "3ex"},
      {kLangGerman, "3er"}, {kLangEnglish, "$x"}, {kLangEnglish, "12ab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    TestWordList list(c.source, kLangPolish);
    TestWord& word = list.Add(c.token);
    EXPECT_FALSE(word.HasFeature(feature::Number));
    EXPECT_TRUE(word.ReadyRendering.empty());
  }
}

TEST(TokenClassification, NumericValueIsComputedOnceAndForgotten) {
  TestWordList list(kLangEnglish, kLangPolish);
  TestWord& word = list.Add("1999");
  EXPECT_EQ(word.IntegerValue(), 1999);
  // A value set by hand wins over the text, which is still "1999". The pair 2.5 and 3.5 pins down
  // the rounding: halves to even gives 2 and 4, rounding up would give 3 and 4, and cutting off
  // would give 2 and 3.
  word.SetNumericValue(2.5);
  EXPECT_EQ(word.IntegerValue(), 2);  // halves to even
  word.SetNumericValue(3.5);
  EXPECT_EQ(word.IntegerValue(), 4);
  EXPECT_DOUBLE_EQ(word.NumericValue(), 3.5);
  word.ChangeText("abc");
  // Checked before NumericValue is called, so that the flag shows the effect of ChangeText alone.
  // The new text "abc" has no number, for which -1 is returned.
  EXPECT_EQ(word.ValueKnown, 0);
  EXPECT_EQ(word.NumericValue(), -1);
}

// Strict mode wants capitals and, for English, refuses the single letters "I" and "V" while
// accepting "X"; French accepts "I" and also drops the endings of "XIVe", "Ier" and "XIIème".
// Without strict, "iv" passes but the mixed "Iv" does not, nor does "XIIème" with its ending.
// "DID" consists of numeral letters in an impossible order and fails in both modes.
TEST(TokenClassification, RomanNumerals) {
  struct Case {
    int source;
    std::string text;
    bool strict, roman;
    std::string ready;
  } cases[] = {
      {kLangEnglish, "IV", true, true, "IV"},   {kLangEnglish, "X", true, true, "X"},
      {kLangEnglish, "DID", true, false, ""},   {kLangEnglish, "DID", false, false, ""},
      {kLangEnglish, "I", true, false, ""},     {kLangEnglish, "V", true, false, ""},
      {kLangEnglish, "iv", true, false, ""},    {kLangEnglish, "iv", false, true, "iv"},
      {kLangEnglish, "Iv", false, false, ""},   {kLangEnglish, "MIX", true, true, "MIX"},
      {kLangEnglish, "MAX", true, false, ""},   {kLangFrench, "XIVe", true, true, "XIV"},
      {kLangFrench, "I", true, true, "I"},      {kLangFrench, "Ier", true, true, "I"},
      {kLangFrench, "XIIème", true, true, "XII"}, {kLangFrench, "XIIème", false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + (c.strict ? " strict" : ""));
    TestWordList list(c.source, kLangPolish);
    // The neutral token "w" only supplies a word object. Its working text is then replaced, so
    // that the numeral is judged by the direct call with the strictness of the row and not while
    // it is being added.
    TestWord& word = list.Add("w");
    word.SetWorkText(Utf8ToEngine(c.text));
    EXPECT_EQ(word.DetectRomanNumeral(c.strict), c.roman);
    EXPECT_EQ(EngineToUtf8(word.ReadyRendering), c.ready);
    if (c.roman) {
      EXPECT_TRUE(word.HasFeature(22) && word.HasFeature(23));
      EXPECT_EQ(word.GrammarCode, c.source == kLangFrench ? 61 : 80);
    }
  }
  // The classification tries Roman numerals after the look-up.
  TestWordList list(kLangEnglish, kLangPolish);
  EXPECT_EQ(list.Add("XIV").ReadyRendering, "XIV");
  // "MIX" passes the strict test in the table, but a token found by the look-up never gets that
  // far, so its rendering stays empty.
  list.Known["MIX"] = {};
  EXPECT_TRUE(list.Add("MIX").ReadyRendering.empty());
}

// An at sign or an inner dot makes these tokens addresses, but a leading at sign rules them out,
// even with a dot as in "@a.b". The grammar code follows the source language: 1 for English, 182
// for Polish, 12 for German.
TEST(TokenClassification, Addresses) {
  struct Case {
    int source;
    std::string token;
    bool address;
    // Compared for addresses only; the 0 in the refused rows is a filler.
    int code;
  } cases[] = {
      {kLangEnglish, "www.example", true, 1},     {kLangEnglish, "me@host.org", true, 1},
      {kLangEnglish, "file.pdf", true, 1},        {kLangPolish, "http://a", true, 182},
      {kLangGerman, "x@y.de", true, 12},          {kLangEnglish, "@home", false, 0},
      {kLangEnglish, "a.b@c", true, 1},           {kLangEnglish, "@a.b", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    TestWordList list(c.source, kLangPolish);
    TestWord& word = list.Add(c.token);
    EXPECT_EQ(word.HasFeature(feature::KeptVerbatim), c.address);
    if (c.address) {
      EXPECT_EQ(word.GrammarCode, c.code);
      EXPECT_EQ(word.LookUpCalls, 0);
    }
  }
}

TEST(TokenClassification, QuotationMarksMoveIntoTheSpacing) {
  TestWordList list(kLangPolish, kLangEnglish);
  // Entered without quotation marks. The single meaning found below therefore proves that the
  // marks are removed before the look-up.
  list.Known["Tak"] = {};
  const std::string token = Utf8ToEngine("„Tak”");
  // The cast relies on TestWordList creating TestWord objects. The token covers positions 10 to
  // 15, marks included; with one mark taken off each end the word must report 11 to 14, the three
  // letters of "Tak".
  TestWord& word = *static_cast<TestWord*>(list.AddWord(token, "", " ", Utf8ToUtf16("„Tak”"), true, 10, 15, {}));
  EXPECT_EQ(word.Text, "Tak");
  EXPECT_EQ(word.BaseForm, "Tak");
  EXPECT_EQ(word.Meanings.Count(), 1);
  // The marks are kept as the single bytes of the engine text, and the closing one goes in front
  // of the blank already stored after the word.
  EXPECT_EQ(list.BeforeAfter(0).Before, "\x84");
  EXPECT_EQ(list.BeforeAfter(0).After, "\x94 ");
  EXPECT_EQ(word.SourceStart, 11);
  EXPECT_EQ(word.SourceEnd, 14);
  EXPECT_EQ(word.WideText, u"Tak");
}

// The dot belongs directly behind the word, so it is put in front of the closing mark and blank
// that were passed as following text. The word shrinks with it: its end moves from 4 to 3 and the
// wide text loses its dot too.
TEST(TokenClassification, FinalDotGoesBeforeTheSpacing) {
  TestWordList list(kLangEnglish, kLangPolish);
  TestWord& word = list.Add("abc.", "", "\x94 ");
  EXPECT_EQ(word.Text, "abc");
  EXPECT_EQ(list.BeforeAfter(0).After, ".\x94 ");
  EXPECT_EQ(word.SourceEnd, 3);
  EXPECT_EQ(word.WideText, u"abc");
  // A quotation mark before the dot moves out after it; the wide text follows.
  TestWord& quoted = list.Add("„def”.", "", " ");
  EXPECT_EQ(quoted.Text, "def");
  // Closing mark, dot, blank: the order of the source is kept although two characters were taken
  // off the same end.
  EXPECT_EQ(list.BeforeAfter(1).After, "\x94. ");
  EXPECT_EQ(quoted.WideText, u"def");
  // "." and ".." keep their dots.
  word.ChangeText("..");
  EXPECT_EQ(word.Text, "..");
}

// What the look-up knows decides between joining and splitting: "e-mail" becomes "email" and
// "ice-cream" becomes "ice cream" when those are known, while "abc-def" falls into three words. A
// hyphen split off becomes a word of its own, but a slash or apostrophe between two parts goes
// into the text after the first. German words with a final hyphen stay whole, with or without a
// known stem.
TEST(TokenClassification, Splits) {
  struct Case {
    int source;
    std::string token;
    std::vector<std::string> known;
    // One text and one following text for each resulting word, in list order, so both vectors of a
    // row have the same length.
    std::vector<std::string> texts;
    std::vector<std::string> afters;
  } cases[] = {
      {kLangEnglish, "abc-def", {}, {"abc", "-", "def"}, {"", "", " "}},
      {kLangEnglish, "e-mail", {"email"}, {"email"}, {" "}},
      {kLangEnglish, "ice-cream", {"ice cream"}, {"ice cream"}, {" "}},
      {kLangEnglish, "-abc", {}, {"-", "abc"}, {"", " "}},
      {kLangEnglish, "abc-", {}, {"abc", "-"}, {"", " "}},
      {kLangGerman, "Arbeits-", {"Arbeit"}, {"Arbeits-"}, {" "}},
      {kLangGerman, "Zeits-", {}, {"Zeits-"}, {" "}},
      {kLangEnglish, "and/or", {}, {"and", "or"}, {"/", " "}},
      {kLangEnglish, "/abc", {}, {"abc"}, {" "}},
      {kLangEnglish, "and/", {}, {"and"}, {"/ "}},
      {kLangEnglish, "'tis", {}, {"tis"}, {" "}},
      {kLangEnglish, "goin'", {"goin"}, {"goin"}, {"' "}},
      {kLangEnglish, "walkin'", {}, {"walkin"}, {"' "}},
      {kLangFrench, "l'homme", {}, {"l", "homme"}, {"'", " "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    TestWordList list(c.source, kLangPolish);
    for (const auto& k : c.known) list.Known[Utf8ToEngine(k)] = {};
    // The returned reference is ignored because one token may have become several words; the
    // results are read from the list.
    list.Add(c.token);
    EXPECT_EQ(list.Texts(), c.texts);
    std::vector<std::string> afters;
    for (int i = 0; i < list.WordCount(); ++i) afters.push_back(list.BeforeAfter(i).After);
    EXPECT_EQ(afters, c.afters);
  }
}

// The source range is divided along with the text: "abc" ends at 103, the hyphen takes one
// position, and "def" runs from 104 to 107. The hyphen counts as a split part too, but the first
// and last marks belong to the outer words.
TEST(TokenClassification, HyphenPartsAreMarked) {
  TestWordList list(kLangEnglish, kLangPolish);
  list.AddWord("abc-def", "", " ", u"abc-def", true, 100, 107, {});
  ASSERT_EQ(list.WordCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(list.Word(i).HasFeature(feature::SplitPart)) << i;
  EXPECT_TRUE(list.Word(0).HasFeature(feature::FirstSplitPart));
  EXPECT_FALSE(list.Word(1).HasFeature(feature::FirstSplitPart));
  EXPECT_TRUE(list.Word(2).HasFeature(feature::LastSplitPart));
  EXPECT_FALSE(list.Word(0).HasFeature(feature::LastSplitPart));
  EXPECT_EQ(list.Word(0).SourceEnd, 103);
  EXPECT_EQ(list.Word(2).SourceStart, 104);
  EXPECT_EQ(list.Word(2).SourceEnd, 107);
}

// A separator that moves into the spacing belongs to neither word's range: "and" ends at 3 and
// "or" starts at 4, leaving out the slash at 3. In the same way "homme" starts at 2, and "tis" at
// 1 with its apostrophe kept in the text before it.
TEST(TokenClassification, SlashAndApostropheParts) {
  TestWordList list(kLangEnglish, kLangPolish);
  list.AddWord("and/or", "", " ", u"and/or", false, 0, 6, {});
  ASSERT_EQ(list.WordCount(), 2);
  EXPECT_TRUE(list.Word(0).HasFeature(feature::SplitPart));
  EXPECT_TRUE(list.Word(1).HasFeature(feature::SplitPart));
  EXPECT_EQ(list.Word(0).SourceEnd, 3);
  EXPECT_EQ(list.Word(1).SourceStart, 4);

  TestWordList french(kLangFrench, kLangPolish);
  french.AddWord("l'homme", "", " ", u"l'homme", true, 0, 7, {});
  ASSERT_EQ(french.WordCount(), 2);
  EXPECT_EQ(french.BeforeAfter(1).Before, " ");
  EXPECT_EQ(french.Word(1).SourceStart, 2);
  EXPECT_EQ(french.Word(1).SourceEnd, 7);
  EXPECT_EQ(french.Word(1).SourceCapital, 1);

  TestWordList archaic(kLangEnglish, kLangPolish);
  archaic.AddWord("'tis", "", " ", u"'tis", false, 0, 4, {});
  EXPECT_EQ(archaic.BeforeAfter(0).Before, "'");
  EXPECT_EQ(archaic.Word(0).SourceStart, 1);
}

// Adding the token leaves "wait..what" in one piece; only the explicit call divides it, and the
// blank after the token goes to the last part.
TEST(TokenClassification, Ellipsis) {
  TestWordList list(kLangEnglish, kLangPolish);
  TestWord& word = list.Add("wait..what");
  ASSERT_EQ(list.WordCount(), 1);
  EXPECT_TRUE(word.SplitAtEllipsis());
  EXPECT_EQ(list.Texts(), (std::vector<std::string>{"wait", "..", "what"}));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(list.Word(i).HasFeature(feature::SplitPart)) << i;
  EXPECT_EQ(list.BeforeAfter(2).After, " ");
  EXPECT_EQ(list.Word(2).WideText, u"what");

  // The split needs exactly two dots with text on both sides. Three dots, or two at either end,
  // are refused and must leave the list unchanged.
  for (const char* token : {"wait...what", "wait..", "..what"}) {
    TestWordList other(kLangEnglish, kLangPolish);
    EXPECT_FALSE(other.Add(token).SplitAtEllipsis()) << token;
    EXPECT_EQ(other.WordCount(), 1) << token;
  }
}

TEST(TokenClassification, Initials) {
  TestWordList list(kLangEnglish, kLangPolish);
  // The feature is set by hand, so the test does not depend on a dictionary of names. Feature 166
  // of the initial depends on the word before it: it is given here, but not after "the" below.
  list.Add("John").IncludeFeature(feature::FirstName);
  TestWord& initial = list.Add("x");
  initial.SetWorkText("A.");
  EXPECT_TRUE(initial.DetectInitial());
  EXPECT_EQ(initial.ReadyRendering, "A.");
  EXPECT_TRUE(initial.HasFeature(178) && initial.HasFeature(166) && initial.HasFeature(177));
  EXPECT_EQ(initial.GrammarCode, 1);

  TestWordList lower(kLangEnglish, kLangPolish);
  lower.Add("the");
  TestWord& second = lower.Add("x");
  second.SetWorkText("B.");
  EXPECT_TRUE(second.DetectInitial());
  EXPECT_FALSE(second.HasFeature(166));
  // The word already carries the marks of the successful "B.", so only the return value is checked
  // for the refused texts: a small letter, then two letters before the dot.
  second.SetWorkText("b.");
  EXPECT_FALSE(second.DetectInitial());
  second.SetWorkText("AB.");
  EXPECT_FALSE(second.DetectInitial());
}

}  // namespace
}  // namespace vrk
