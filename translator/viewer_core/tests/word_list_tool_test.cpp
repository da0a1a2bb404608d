/*
 * Tests the word list tool on small dictionaries built at test time: counting entries, writing
 * their raw lines to a file and rendering them into a text pane. Counting and rendering take a
 * callback that is asked whether to go on, which lets a long run be stopped early. In each
 * dictionary test the ViewerDictionaries object comes first and has to outlive the references
 * taken from the loaded subset, because its destructor clears the dictionary sets.
 */
#include "translator/viewer_core/word_list_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>
#include <string>
#include <vector>

#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/foundations/code_pages.h"
#include "viewer_test_support.h"

namespace vrk {
namespace {

using viewer_testing::EnglishPolishFiles;
using viewer_testing::LoadedSubset;
using viewer_testing::ViewerDictionaries;

TEST(WordListTool, CountsTheMainDictionaryAndStopsWhereAsked) {
  ViewerDictionaries dictionaries("word_list_counts",
                                  {{"engpol5.sg", kKindMain, kLangEnglish, kLangPolish,
                                    {"book_#N1 książka #V6 rezerwować", "cat_#N1 kot, kotek",
                                     "go_#8 iść *8 ×go home_ iść do domu, wracać ×go away_ odejść"}}},
                                  kProgramDictionaryViewer);
  TTransSlownikGlowny& main = *LoadedSubset(kLangEnglish, kLangPolish).Main;
  const DictionaryCounts all = CountEntries(main, [](int) { return true; });
  // book has two sub-records with one meaning each, cat one with two, go one with one: 4
  // sub-records and 5 meanings. The phrases of go are counted apart, "go home" with two meanings
  // and "go away" with one.
  EXPECT_EQ(all.Entries, 3);
  EXPECT_EQ(all.Subrecords, 4);
  EXPECT_EQ(all.Meanings, 5);
  EXPECT_EQ(all.Phrases, 2);
  EXPECT_EQ(all.PhraseMeanings, 3);
  // A stop after the second entry keeps what was counted.
  const DictionaryCounts two = CountEntries(main, [](int index) { return index < 2; });
  // Only book and cat are counted: 2 + 1 sub-records, 2 + 2 meanings and no phrases.
  EXPECT_EQ(two, (DictionaryCounts{2, 3, 4, 0, 0}));
  EXPECT_EQ(CountReport(two).at(1), "Liczba haseł: 2"_w);
}

TEST(WordListTool, DumpsTheLinesWithCrLf) {
  ViewerDictionaries dictionaries("word_list_lines", EnglishPolishFiles(), kProgramDictionaryViewer);
  TTransSlownikGlowny& main = *LoadedSubset(kLangEnglish, kLangPolish).Main;
  const std::string file = dictionaries.Folder() + "lines.txt";
  ASSERT_TRUE(WriteEntryLines(main, file));
  // Binary mode keeps the CR characters, which text mode may swallow on Windows.
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.substr(0, text.find("\r\n") + 2), main.EntryLine(0) + "\r\n");
  // The last line is ended too, so line feeds and entries are equal in number.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), main.Count());
  // A missing folder is not created; the call reports failure.
  EXPECT_FALSE(WriteEntryLines(main, dictionaries.Folder() + "missing/lines.txt"));
}

TEST(WordListTool, TheRenderedDumpBeginsAtTheFirstEntry) {
  ViewerDictionaries dictionaries("word_list_dump", EnglishPolishFiles(), kProgramDictionaryViewer);
  TPodZestawSlownikow& subset = LoadedSubset(kLangEnglish, kLangPolish);
  TextPane pane;
  std::vector<std::pair<int, std::u16string>> parts;
  DumpEntries(*subset.Main, &subset, {kLangEnglish, kLangPolish, kLangEnglish}, pane,
              [&](int part) { parts.emplace_back(part, pane.Text()); }, [](int) { return true; });
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0].first, 1);
  const std::u16string& text = parts[0].second;
  // Position 0 means that nothing, not even an empty line, precedes the first entry.
  EXPECT_EQ(text.find(u"---apple"), 0u) << EngineToUtf8(WideToAnsiText(text, 0));
  EXPECT_NE(text.find(u"---zebra"), std::u16string::npos);

  for (const auto& [file, part, expected] :
       {std::tuple{"/tmp/all.rtf", 2, "/tmp/all2.rtf"}, std::tuple{"x", 1, "1.rtf"}})
    EXPECT_EQ(DumpPartFileName(file, part), expected) << file;
}

}  // namespace
}  // namespace vrk
