/*
 * Runs the functions that take a dictionary line apart against tables of inputs and expected
 * results. A line is a headword, a separator and a body; the body may hold groups that open with a
 * code after "#", and words followed by codes of their own. The tests go from cutting the headword
 * or the body out, through removing markup and cleaning codes, to picking one group or word.
 * Tables written in UTF-8 pass through Utf8ToEngine on both the input and the expected side, so
 * results are compared in engine bytes.
 */
#include "engine/dictionaries/dictionary_lines.h"

#include <gtest/gtest.h>

#include "engine/dictionaries/meaning_words.h"
#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

// The mode only matters when the separator is missing: 0 returns the whole line, 1 cuts at the
// first space unless the line begins with one, and 2 returns nothing.
TEST(DictionaryLines, LineHeadword) {
  struct Case {
    std::string_view line;
    int mode;
    std::string_view expected;
  } cases[] = {
      {"abc", 0, "abc"},          {"abc", 1, "abc"},           {"abc", 2, ""},
      {"abc def", 1, "abc"},      {" abc def", 1, " abc def"}, {"abc def", 0, "abc def"},
      {" abc _x y", 2, "abc"},    {"abc_", 1, "abc"},          {"_abc", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LineHeadword(c.line, "_", c.mode), c.expected) << c.line << " mode " << c.mode;
  // Characters of the last set are deleted inside the headword, while the set before it names the
  // opening brackets whose content is cut, along with the spare space.
  EXPECT_EQ(LineHeadword("a-b- c_x", "_", 0, {}, CharSet{'-'}), "ab c");
  EXPECT_EQ(LineHeadword("take (sth) [up] off_x", "_", 0, CharSet{'(', '['}), "take off");
  EXPECT_EQ(LineHeadword("take (sth) [up] off_x", "_", 0, CharSet{'('}), "take [up] off");
}

TEST(DictionaryLines, StripEntryMarkup) {
  struct Case {
    std::string text;
    int alphabet;
    bool deleteBrackets, keepCodes;
    std::string expected;
  } cases[] = {
      {"dom *1 #2 duży", 4, false, false, "dom duży"},
      {"dom *1 #2 duży", 4, false, true, "dom *1 duży"},
      {"a///b", 4, false, false, "ab"},
      {"a//b /-/c", 4, false, false, "ab c"},
      {"house (building) [arch.] <x> {y} home", 1, true, false, "house home"},
      {"house (building) home", 1, false, false, "house (building) home"},
      {"dom +a `b ;c ,d |e", 4, false, false, "dom"},
      {"ob$jekt $1 x", 9, false, false, "ob$jekt x"},
      {"ob$jekt $1 x", 4, false, false, "ob x"},
      {"tail*", 4, false, false, "tail"},
  };
  for (const auto& c : cases) {
    std::string text = Utf8ToEngine(c.text);
    EXPECT_EQ(StripEntryMarkup(text, c.alphabet, c.deleteBrackets, {}, {}, {}, c.keepCodes), Utf8ToEngine(c.expected))
        << c.text;
  }
  // A bracket in the last set is exempt from deletion, so "(a)" goes and "[b]" stays.
  EXPECT_EQ(StripEntryMarkup("house (a) [b] home", 1, true, {}, {}, CharSet{'['}), "house [b] home");
  // Giving a marker set replaces the default markers: with only "@" in it, "#c" is ordinary text
  // and survives.
  EXPECT_EQ(StripEntryMarkup("a-b #c d", 1, false, CharSet{'-'}, CharSet{'@'}), "ab #c d");
}

// Mode 1 falls back to the first space when there is no separator; modes 0 and 2 return nothing
// then. Skipping the first word removes "#N1" but keeps the space after it, and only the first
// separator splits, so "a_b_c" gives "b_c".
TEST(DictionaryLines, TextAfterSeparator) {
  struct Case {
    std::string_view line;
    int mode;
    bool skipFirstWord;
    std::string_view expected;
  } cases[] = {
      {"house_#N1 dom", 0, false, "#N1 dom"},
      {"house_#N1 dom", 0, true, " dom"},
      {"house_#N1", 0, true, ""},
      {"house_", 1, false, ""},
      {"house dom", 1, false, "dom"},
      {"house dom", 0, false, ""},
      {"house dom", 2, false, ""},
      {"house", 1, false, ""},
      {"a_b_c", 0, false, "b_c"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TextAfterSeparator(c.line, "_", c.mode, c.skipFirstWord), c.expected)
        << c.line << " mode " << c.mode << (c.skipFirstWord ? " skip" : "");
}

TEST(DictionaryLines, CleanGrammarCode) {
  // The literals are split after the 86 escape because a hex escape swallows every hex digit that
  // follows, including the 1. With the cut flag the code ends at an inner 86 byte; without it,
  // only trailing separator bytes are dropped.
  struct Case {
    std::string code;
    int alphabet;
    bool cut;
    std::string expected;
  } cases[] = {
      {"V12", 1, false, "12"},
      {"N", 1, false, "N"},
      {"#Nx", 1, false, "x"},
      {"", 1, false, ""},
      {"# 5_1 ", 4, false, "51"},
      {"s>>", 3, false, "s"},
      {"s>>", 4, false, "s>>"},
      {"5\x86" "1\x87", 4, false, "5\x86" "1"},
      {"5\x86" "1\x87", 4, true, "5"},
      {"51\x87\x86", 4, false, "51"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CleanGrammarCode(c.code, c.alphabet, c.cut), c.expected) << c.code << " alphabet " << c.alphabet;
  EXPECT_EQ(CleanGrammarCode("5x1", 4, false, CharSet{'x'}), "51");
}

TEST(DictionaryLines, ReplaceByAlternatives) {
  struct Case {
    std::string text;
    std::string expected;
  } cases[] = {
      {"colour <color> scheme", "color scheme"},
      {"colour scheme", ""},
      {"a <> b", "a  b"},
      {"a < \xB1 > b", "a  b"},
      {"the +grey <gray> cat", "the gray cat"},
      {"+big grey <gray> cat", "+big gray cat"},
      {"the grey <gray> cat <dog>", "the gray dog"},
      {"<x> y", "x y"},
  };
  // A text without angle brackets gives an empty result, not the text itself, so a caller can tell
  // that there was no alternative. An empty pair replaces nothing: the word before it stays, as do
  // the spaces on both sides.
  for (const auto& c : cases) EXPECT_EQ(ReplaceByAlternatives(c.text, {}), c.expected) << c.text;
  EXPECT_EQ(ReplaceByAlternatives("the +grey <gray> cat", CharSet{'+'}), "the gray cat");
  // A marker from the set shows where the replaced stretch begins, so "+big grey" goes as a whole;
  // without the set only "grey" would.
  EXPECT_EQ(ReplaceByAlternatives("+big grey <gray> cat", CharSet{'+'}), "gray cat");
  // A code before the "<" goes with its word, and the alternative keeps its
  // own code; the code of an earlier word stays.
  const CharSet codes{'*'};
  EXPECT_EQ(ReplaceByAlternatives("iść *8 <pójść *9>"_w, codes, codes), "pójść *9"_w);
  EXPECT_EQ(ReplaceByAlternatives("czytać *8 <przeczytać *9> książkę *2"_w, codes, codes), "przeczytać *9 książkę *2"_w);
  EXPECT_EQ(ReplaceByAlternatives("nie *6 robić *8 <zrobić *9>", codes, codes), "nie *6 zrobić *9");
  // The B1 byte at the start of an alternative is not carried into the result.
  EXPECT_EQ(ReplaceByAlternatives("zrobić *9 <\xB1robić *8>", codes, codes), "robić *8");
  // Without code markers the code alone is replaced, as before.
  EXPECT_EQ(ReplaceByAlternatives("iść *8 <pójść *9>"_w, codes), "iść pójść *9"_w);
}

TEST(MeaningWords, SplitsWordsWithTheirCodes) {
  struct Case {
    std::string text;
    std::vector<std::string> items;
  } cases[] = {
      {"dom *1 duży *6", {"dom *1", "duży *6"}},
      {"  dom   *1 duży", {"dom   *1", "duży"}},
      {"a b *x c", {"a", "b *x", "c"}},
      {"*1 dom", {"*1", "dom"}},
      {"", {}},
  };
  // One object serves all the cases, so SetText has to discard the items of the text before; the
  // empty last case would otherwise still show some.
  TCustomSlownikZnaczenieSTL words("*");
  for (const auto& c : cases) {
    std::string text = Utf8ToEngine(c.text);
    words.SetText(text);
    std::vector<std::string> expected;
    for (const auto& item : c.items) expected.push_back(Utf8ToEngine(item));
    EXPECT_EQ(words.Items, expected) << c.text;
  }
  words.SetText("dom *1 duży *6"_w);
  EXPECT_EQ(words.GetText(), "dom *1 duży *6"_w);
  // Code markers match without regard to case: the marker "K" joins "k1" to the word before it.
  TCustomSlownikZnaczenieSTL upper("K");
  upper.SetText("dom k1 las");
  EXPECT_EQ(upper.Items, (std::vector<std::string>{"dom k1", "las"}));
}

}  // namespace
}  // namespace vrk

namespace vrk {
namespace {

// A group runs from its "#" to the next one or to the end of the line. An empty code list takes
// the first group, and the whole flag keeps the code in front of the text. In alphabet 1 only the
// digits of a code count, so 1 fits both V1 and N1 and the earlier group wins. Without a separator
// nothing is found.
TEST(DictionaryLines, FindCodeGroup) {
  const std::string line = "run_#V1 biec, biegać #N1 bieg #A2 x";
  struct Case {
    std::string list;
    bool whole;
    std::string expected;
  } cases[] = {
      {"", false, " biec, biegać "},
      {"", true, "#V1 biec, biegać "},
      {"<1>", false, " biec, biegać "},  // English codes keep their digits
      {"<2>", true, "#A2 x"},
      {"<9>", false, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindCodeGroup(Utf8ToEngine(line), c.list, 1, c.whole), Utf8ToEngine(c.expected)) << c.list;
  EXPECT_EQ(FindCodeGroup("dom_#N1 house #N2 home", "<N2>", 4, false), " home");
  EXPECT_EQ(FindCodeGroup("dom #N1 house", "", 4, true), "");
  EXPECT_EQ(FindCodeGroup("dom_", "", 4, true), "");
}

TEST(DictionaryLines, FindListWordInText) {
  const std::string text = std::string("alpha") + '\x86' + "beta" + '\x87' + "gamma";
  // The order of the text decides, not that of the list: "beta" stands before "gamma" in the text
  // and is returned although the list names it second.
  EXPECT_EQ(FindListWordInText(text, "<gamma><beta>"), "beta");
  EXPECT_EQ(FindListWordInText(text, "<Beta>"), "");
  EXPECT_EQ(FindListWordInText(text, "<alpha>"), "alpha");
  EXPECT_EQ(FindListWordInText("", "<>"), "");
}

}  // namespace
}  // namespace vrk
