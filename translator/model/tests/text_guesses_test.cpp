/*
 * Tests two guesses made from a pane's text by counting words: its subject domain and the
 * direction of translation. Both read the lines token by token and decide when the count for one
 * list is high enough: ten key words settle a domain, eleven frequent words a language. If no
 * count gets there, the domain is 0 and the direction keeps the source language. With Russian in
 * the pair, the letters of the first line decide instead. The frequent-word lists are tested for
 * themselves too, since the direction counts depend on them.
 */
#include "translator/model/text_guesses.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/foundations/case_mapping.h"
#include "engine/foundations/editor_services.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"

namespace vrk {
namespace {

std::u16string W(std::string_view utf8) { return Utf8ToUtf16(utf8); }

// A line of n copies of a word, separated by blanks.
std::u16string Repeat(std::string_view word, int n) {
  std::string line;
  for (int i = 0; i < n; ++i) line += (i > 0 ? " " : "") + std::string(word);
  return W(line);
}

std::vector<std::string> Lines(std::string_view data) {
  std::vector<std::string> lines;
  while (!data.empty()) {
    // Without a further line feed, find gives npos and substr takes the rest, so a last line
    // counts once with or without its line feed: "a\nb\n" and "a\nb" both give two lines.
    const std::size_t end = data.find('\n');
    lines.emplace_back(data.substr(0, end));
    if (end == std::string_view::npos) break;
    data.remove_prefix(end + 1);
  }
  return lines;
}

TEST(FrequentWords, ListsAreShippedWhole) {
  struct Case {
    int language;
    std::size_t count;
    const char* first;
    const char* last;
  } cases[] = {
      {kLangEnglish, 342, "the", "boy"},
      {kLangPolish, 207, "nie", "razem"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = Lines(FrequentWordsData(c.language));
    ASSERT_EQ(lines.size(), c.count) << "language " << c.language;
    EXPECT_EQ(lines.front(), c.first);
    EXPECT_EQ(lines.back(), c.last);
    EXPECT_EQ(FrequentWords(c.language).size(), c.count) << "a word is listed twice, language " << c.language;
    for (const std::string& word : lines) {
      // Text tokens are compared without changing their case, so a capitalised entry would miss
      // the word in running text, and one with a blank could match no token.
      const std::string engine = Utf8ToEngine(word);
      EXPECT_EQ(LowerCase1250(engine), engine) << word;
      EXPECT_EQ(word.find(' '), std::string::npos) << word;
    }
  }
  EXPECT_TRUE(FrequentWords(kLangPolish).contains(std::string("się"_w)));
  EXPECT_TRUE(FrequentWords(kLangGerman).empty());
}

// A shared word would add to both counts and blur the decision between the two languages.
TEST(FrequentWords, NoWordBelongsToBothLanguages) {
  for (const std::string& word : FrequentWords(kLangEnglish))
    EXPECT_FALSE(FrequentWords(kLangPolish).contains(word)) << word;
}

// The first row reaches ten with five times "computer" and five other key words, whose punctuation
// does not count against them. In the second, nine and two stay apart, as each domain has its own
// count. The limit of 200 tokens is tested at line ends: after 190 words the line goes on, so the
// 20 key words behind them still count.
TEST(SubjectDomain, CountsKeyWordsOfThePaneLanguage) {
  struct Case {
    const char* what;
    std::vector<std::u16string> lines;
    int language;
    int domain;
  } cases[] = {
      {"ten key words of one domain", {Repeat("computer", 5), W("the disk, the software; monitor hardware algorithm.")},
       kLangEnglish, 19},
      {"nine are not enough", {Repeat("computer", 9), W("disease diabetes")}, kLangEnglish, 0},
      {"case counts", {Repeat("Computer", 12)}, kLangEnglish, 0},
      {"another language's list is not read", {Repeat("computer", 12)}, kLangGerman, 0},
      {"the first domain decided wins", {Repeat("disease", 10), Repeat("computer", 20)}, kLangEnglish, 25},
      {"the walk ends after the 200th token", {Repeat("word", 200), Repeat("computer", 20)}, kLangEnglish, 0},
      {"but not before the end of that line", {Repeat("word", 190) + u" " + Repeat("computer", 20)}, kLangEnglish,
       19},
      {"Polish letters", {Repeat("łożysko", 10)}, kLangPolish, 39},
      {"no text", {}, kLangEnglish, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(DetectSubjectDomain(c.lines, c.language), c.domain) << c.what;
}

// In the row spread over lines, ten words and then "dla" make eleven. The row on exact tokens has
// 13, yet none counts: eleven begin with a capital and two carry punctuation, which the subject
// search would have ignored.
TEST(TextDirection, CountsFrequentWordsOfBothLanguages) {
  const std::u16string polish11 = W("nie się że jest jak ale tak już tylko przez dla");
  const std::u16string polish10 = W("nie się że jest jak ale tak już tylko przez");
  const std::u16string english11 = W("the of and in that is for it with as his");
  struct Case {
    const char* what;
    std::vector<std::u16string> lines;
    int source;
    int target;
    int result;
  } cases[] = {
      {"eleven Polish words", {polish11}, kLangEnglish, kLangPolish, kLangPolish},
      {"ten are not enough", {polish10}, kLangEnglish, kLangPolish, kLangEnglish},
      {"spread over lines", {polish10, W("Xyz dla")}, kLangEnglish, kLangPolish, kLangPolish},
      {"English passed ten first", {english11, polish11}, kLangEnglish, kLangPolish, kLangEnglish},
      {"tokens compare exactly", {W("Nie Się Że Jest Jak Ale Tak Już Tylko Przez Dla nie, się.")}, kLangEnglish,
       kLangPolish, kLangEnglish},
      {"the source list is read first", {english11}, kLangPolish, kLangEnglish, kLangEnglish},
      {"Polish source kept", {polish11}, kLangPolish, kLangEnglish, kLangPolish},
      {"a pair without lists keeps the source", {polish11}, kLangGerman, kLangFrench, kLangGerman},
      {"no text", {}, kLangEnglish, kLangPolish, kLangEnglish},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GuessTextDirection(c.lines, c.source, c.target, kTextFormatScript), c.result) << c.what;
}

// A line with neither Cyrillic nor Polish letters decides nothing, so "abc" keeps the source
// language even when the second line is plainly Polish.
TEST(TextDirection, WithRussianTheFirstLineDecidesByItsLetters) {
  struct Case {
    const char* what;
    std::vector<std::u16string> lines;
    int source;
    int target;
    int result;
  } cases[] = {
      {"Cyrillic text", {W("Привет, мир")}, kLangRussian, kLangPolish, kLangRussian},
      {"Cyrillic text, Polish source", {W("Привет, мир")}, kLangPolish, kLangRussian, kLangRussian},
      {"Polish text", {W("Zażółć gęślą jaźń")}, kLangRussian, kLangPolish, kLangPolish},
      {"Polish text, Polish source", {W("Zażółć gęślą jaźń")}, kLangPolish, kLangRussian, kLangPolish},
      {"neither kind of letter", {W("abc def")}, kLangRussian, kLangPolish, kLangRussian},
      {"only the first line counts", {W("abc"), W("Zażółć gęślą jaźń")}, kLangRussian, kLangPolish, kLangRussian},
      {"no text", {}, kLangRussian, kLangPolish, kLangRussian},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GuessTextDirection(c.lines, c.source, c.target, kTextFormatScript), c.result) << c.what;
}

}  // namespace
}  // namespace vrk
