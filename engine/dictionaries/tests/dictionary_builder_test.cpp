/*
 * Builds dictionary files from plain fixture texts, opens them again through a list object and
 * checks that no line was lost, misordered or made unfindable. The list must be configured with
 * the same kind, languages and further values as the build request, because the stored lines are
 * decoded and compared by those settings. The later tests stop at the line level, without writing
 * a file, to check the order of equal headwords and the refusal of malformed sources and of kinds
 * that cannot be built.
 */
#include "engine/dictionaries/dictionary_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_layouts.h"
#include "engine/dictionaries/headword_list.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/headword_collation.h"
#include "engine/foundations/language_table.h"
#include "file_test_support.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

using testing_support::ReadFile;

struct Fixture {
  const char* source;
  int kind, first, second;
};

// Every fixture builds into a file whose lines are the source's, sorted by
// the list's collation, coded, and found by binary search.
TEST(DictionaryBuilder, BuildsSortedCodedFilesThatFindEveryHeadword) {
  const Fixture fixtures[] = {
      {"enpl_main.txt", kKindMain, kLangEnglish, kLangPolish},
      {"enpl_main.txt", kKindUser, kLangEnglish, kLangPolish},
      {"enpl_main.txt", kKindData2, kLangPolish, kLangEnglish},
      {"pl_references.txt", kKindReferences, kLangPolish, kLangEnglish},
  };
  const fs::path dir = fs::path(VRK_TEST_TMP) / "builder";
  fs::create_directories(dir);
  for (const auto& f : fixtures) {
    SCOPED_TRACE(std::string(f.source) + " kind " + std::to_string(f.kind));
    const std::string source = std::string(VRK_FIXTURES) + "/" + f.source;
    // The kind is part of the output name, so the main, user and second data builds of the same
    // source do not overwrite one another.
    const std::string output = (dir / ("out" + std::to_string(f.kind))).string();
    // The 23 and true given here are repeated in ConfigureListForKind below; the two calls must
    // change together.
    DictionaryBuildRequest request{f.kind, f.first, f.second, 23, true};
    std::string error;
    ASSERT_TRUE(BuildDictionaryFile(source, output, request, error)) << error;

    std::vector<std::string> plain;
    ASSERT_TRUE(ReadDictionarySource(ReadFile(source), plain, error)) << error;
    TSlownikHaslaLocal list;
    ASSERT_TRUE(ConfigureListForKind(list, f.kind, f.first, f.second, 23, true));
    ASSERT_TRUE(list.LoadFromFile(output, false));
    ASSERT_EQ(list.Count(), static_cast<int>(plain.size()));

    std::vector<std::string> decoded;
    std::string stored;
    for (int i = 0; i < list.Count(); ++i) {
      list.GetStoredLine(i, stored);
      // Coded lines hold no byte up to 32, so a line feed or a space cannot turn up inside a
      // stored line.
      EXPECT_TRUE(std::none_of(stored.begin(), stored.end(), [](char c) { return Byte(c) <= 32; }));
      decoded.push_back(list.DecodeStoredLine(stored));
      if (i > 0) {
        // Neighbours may compare equal, since a source can repeat a headword; only a descending
        // pair fails.
        EXPECT_LE(CompareHeadwordsForSort(list.GetHeadword(i - 1), list.GetHeadword(i), list.CompareAlphabet,
                                          DefaultCompareFlags),
                  0)
            << EngineToUtf8(decoded.back());
      }
    }
    // Both sides are sorted bytewise so that only the content is compared: a dropped, doubled or
    // wrongly decoded line shows up here, while the order was checked above.
    std::vector<std::string> a = plain, b = decoded;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);

    for (const auto& line : plain) {
      const std::string headword = list.CleanHeadword(line);
      int index = -1;
      ASSERT_TRUE(list.Find(headword, index)) << EngineToUtf8(headword);
      EXPECT_EQ(CompareHeadwordsByAlphabet(headword, list.GetHeadword(index), list.CompareAlphabet,
                                           DefaultCompareFlags),
                0);
      // Find must land on the first line of a run of equal headwords. If it returned the second
      // "bank" line, the line before it would compare equal and fail here.
      if (index > 0) {
        EXPECT_NE(CompareHeadwordsByAlphabet(headword, list.GetHeadword(index - 1), list.CompareAlphabet,
                                             DefaultCompareFlags),
                  0)
            << "not the first equal headword: " << EngineToUtf8(headword);
      }
    }
  }
}

TEST(DictionaryBuilder, KeepsTheSourceOrderOfEqualHeadwordsAndCutsAtTheBrace) {
  std::vector<std::string> plain, stored;
  std::string error;
  ASSERT_TRUE(ReadDictionarySource(ReadFile(std::string(VRK_FIXTURES) + "/enpl_main.txt"), plain, error));
  // With the last field false the built lines stay readable text, which is what lets the lookup
  // below search for them literally.
  DictionaryBuildRequest request{kKindMain, kLangEnglish, kLangPolish, 23, false};
  ASSERT_TRUE(BuildDictionaryLines(plain, request, stored, error)) << error;
  auto at = [&](std::string_view line) { return std::find(stored.begin(), stored.end(), line) - stored.begin(); };
  EXPECT_LT(at("bank_#N1 bank"), at("bank_#N1 brzeg"));
  EXPECT_LT(at("bank_#N1 brzeg"), at("bank_#V6 polegać"_w));
  // "set {sth} up" sorts as "set", before "setback".
  EXPECT_LT(at("set {sth} up_#V6 założyć"_w), at("setback_#N1 niepowodzenie"));
  EXPECT_EQ(stored.size(), plain.size());
}

TEST(DictionaryBuilder, RefusesBadSourcesAndKindsNoSetOpens) {
  std::vector<std::string> lines;
  std::string error;
  EXPECT_FALSE(ReadDictionarySource("good_x\nbad\xC3_y\n", lines, error));
  EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
  EXPECT_FALSE(ReadDictionarySource("ok_x\n\xD0\xB6_zh\n", lines, error));  // Cyrillic has no engine byte
  // The byte order mark, the carriage returns and the blank line all disappear, and the last line
  // counts although no line feed ends it.
  ASSERT_TRUE(ReadDictionarySource("\xEF\xBB\xBFok_x\r\n\r\nźle_y", lines, error));
  EXPECT_EQ(lines, (std::vector<std::string>{"ok_x", std::string("źle_y"_w)}));

  std::vector<std::string> stored;
  // The two good lines read above are still in use, so a refusal can only come from the kind.
  for (int kind : {3, 5, 15, 16, 19, 20, -1}) {
    DictionaryBuildRequest request{kind, kLangEnglish, kLangPolish, 23, true};
    EXPECT_FALSE(BuildDictionaryLines(lines, request, stored, error)) << kind;
  }
  DictionaryBuildRequest request{kKindMain, kLangEnglish, kLangPolish, 23, true};
  EXPECT_FALSE(BuildDictionaryFile(std::string(VRK_FIXTURES) + "/missing.txt", "/tmp/x", request, error));
}

}  // namespace
}  // namespace vrk
