/*
 * Checks how the headwords of a main and a user dictionary are merged into one sorted list and
 * read page by page. Each user line carries a position among the main lines, and the shown list
 * uses these positions to interleave the two. The tests cover both ends of the list, hidden
 * dictionaries, filtered entries, search results and an empty list.
 */
#include "engine/dictionaries/merged_headword_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/dictionaries/main_format_syntax.h"
#include "engine/foundations/grammatical_categories.h"
#include "kind_test_support.h"

namespace vrk {
namespace {

using testing_support::KindDictionary;
constexpr int kPolish = 0, kEnglish = 1;

// A dictionary of the main format built from literal lines; the kind chooses the codec variant, so
// one class serves as both main and user dictionary.
class Main : public KindDictionary<TTransSlownikGlowny> {
 public:
  Main(int kind, const std::vector<std::string>& lines)
      : KindDictionary(kind, kEnglish, kPolish, lines, kind, FileLayoutOfKind(kind)->CodecVariant, kEnglish, kPolish, '_',
                       std::array<char, 4>{'#', ';', '\xD7', '$'}, "", std::array<CharSet, 5>{}) {
    // The constructor passes an empty marker and empty character sets, so the syntax of the
    // English-Polish pair has to be filled in here.
    ApplyEntrySyntax(Object, kind, kEnglish, kPolish);
  }
};

// The main and the user dictionary of a viewer, in the order a subset
// fills its shown list.
struct Viewer {
  Viewer(const std::vector<std::string>& mainLines, const std::vector<std::string>& userLines)
      : main(kKindMain, mainLines), user(kKindUser, userLines) {
    // Merge positions refer to lines of the main dictionary, so the pointer is set before they are
    // rebuilt.
    user.Object.MainDictionary = &main.Object;
    user.Object.RebuildMergePositions();
    // The order of adding gives the number before "=" in a reference: 0 for main, 1 for user.
    shown.Add(&main.Object);
    shown.Add(&user.Object);
  }
  // A page as "headword@reference" items.
  std::vector<std::string> Page(int start, int count) {
    std::vector<std::string> references, headwords, page;
    shown.GetMergedPage(start, count, references, headwords);
    EXPECT_EQ(references.size(), headwords.size());
    for (std::size_t i = 0; i < headwords.size(); ++i) page.push_back(headwords[i] + "@" + references[i]);
    return page;
  }
  // Members are destroyed in reverse order, so the shown list goes before the dictionaries it
  // points to, and the user dictionary before its main one.
  Main main;
  Main user;
  TSlownikiWyswietlane shown;
};

using Page = std::vector<std::string>;

TEST(MergedHeadwordIndex, PagesInterleaveTheDictionaries) {
  Viewer v({"apple_#1 a", "cherry_#1 c"}, {"banana_#1 b"});
  EXPECT_EQ(v.shown.TotalCount(), 3);
  EXPECT_EQ(v.Page(0, 3), (Page{"apple@0=0", "banana@1=0", "cherry@0=1"}));
  EXPECT_EQ(v.Page(1, 5), (Page{"banana@1=0", "cherry@0=1"}));
  EXPECT_EQ(v.Page(2, 1), (Page{"cherry@0=1"}));
  // A start equal to the total count gives an empty page.
  EXPECT_EQ(v.Page(3, 1), Page{});
}

TEST(MergedHeadwordIndex, LinesBeforeAndAfterTheMainLines) {
  Viewer v({"apple_#1 a", "cherry_#1 c"}, {"aardvark_#1 x", "banana_#1 b", "zebra_#1 z", "zoo_#1 z"});
  EXPECT_EQ(v.user.Object.MergePositionAt(2), 2);  // after every main line: the main count
  const Page all = {"aardvark@1=0", "apple@0=0", "banana@1=1", "cherry@0=1", "zebra@1=2", "zoo@1=3"};
  EXPECT_EQ(v.Page(0, 10), all);
  // Every start must give the same line as the full page, including starts that fall within a run
  // of user lines.
  for (int start = 0; start < 6; ++start)
    EXPECT_EQ(v.Page(start, 1), Page{all[static_cast<std::size_t>(start)]}) << start;
  // Merged positions of the lines, and of main positions.
  const std::pair<int, int> lines[] = {{1, 0}, {0, 0}, {1, 1}, {0, 1}, {1, 2}, {1, 3}};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(v.shown.MergedIndexOf(lines[i].first, lines[i].second), i) << lines[i].first << "=" << lines[i].second;
  EXPECT_EQ(v.shown.MergedPositionOf(1, false), 3);
  EXPECT_EQ(v.shown.MergedPositionOf(1, true), 2);
  EXPECT_EQ(v.shown.MergedPositionOf(0, true), 0);
  EXPECT_EQ(v.shown.MergedPositionOf(2, false), 6);
}

TEST(MergedHeadwordIndex, HiddenDictionariesTakeNoPart) {
  Viewer v({"apple_#1 a", "cherry_#1 c"}, {"banana_#1 b"});
  EXPECT_TRUE(v.shown.IsKindShown(kKindUser));
  v.shown.SetKindShown(kKindUser, false);
  EXPECT_FALSE(v.shown.IsKindShown(kKindUser));
  // A kind that was not added to the list also counts as not shown.
  EXPECT_FALSE(v.shown.IsKindShown(kKindProperNames));
  EXPECT_EQ(v.shown.TotalCount(), 2);
  EXPECT_EQ(v.Page(0, 5), (Page{"apple@0=0", "cherry@0=1"}));
  EXPECT_EQ(v.shown.MergedIndexOf(0, 1), 1);
  // Hiding keeps the dictionary in the list, so its index and pointer can still be found.
  EXPECT_EQ(v.shown.IndexOfKind(kKindUser), 1);
  EXPECT_EQ(v.shown.IndexOfKind(kKindNotes), -1);
  EXPECT_EQ(v.shown.GetItem(1), &v.user.Object);
  // GetItem also sets CurrentDictionary, and an index out of range resets it to null.
  EXPECT_EQ(v.shown.CurrentDictionary, &v.user.Object);
  EXPECT_EQ(v.shown.GetItem(2), nullptr);
  EXPECT_EQ(v.shown.CurrentDictionary, nullptr);
}

TEST(MergedHeadwordIndex, FilteredMainEntriesAreSkipped) {
  std::vector<std::string> mainLines;
  // Twelve lines, w10 to w21; only w13 carries the mark that the filter below leaves out.
  for (int i = 0; i < 12; ++i) mainLines.push_back("w" + std::to_string(10 + i) + (i == 3 ? "_{nw} #1 x" : "_#1 x"));
  Viewer v(mainLines, {});
  v.main.Object.FeatureFilter.Include(feature::ProperName);
  const Page first = v.Page(0, 10);
  ASSERT_EQ(first.size(), 10u);
  EXPECT_EQ(first[2], "w12@0=2");
  EXPECT_EQ(first[3], "w14@0=4");  // w13 skipped without counting
  EXPECT_EQ(first[9], "w20@0=10");
  // Positions count the filtered line; at the end the page holds fewer lines.
  EXPECT_EQ(v.Page(10, 10), (Page{"w20@0=10", "w21@0=11"}));
}

TEST(MergedHeadwordIndex, SearchResultsOfEveryDictionary) {
  Viewer v({"apple_#1 a", "banana split_#1 b", "cherry_#1 c"}, {"banana_#1 b", "cherry pie_#1 c"});
  // The result sums the matches of both dictionaries: "banana split" in main and "banana" in user.
  EXPECT_EQ(v.shown.SearchTextW(u"an", false, false), 2);
  EXPECT_FALSE(v.shown.SearchResultsShown());
  v.shown.ShowSearchResults(true);
  EXPECT_TRUE(v.shown.SearchResultsShown());
  EXPECT_EQ(v.shown.TotalCount(), 2);
  // The user dictionary's positions now refer to the main results.
  EXPECT_EQ(v.Page(0, 5), (Page{"banana@1=0", "banana split@0=0"}));
  v.shown.ShowSearchResults(false);
  EXPECT_EQ(v.Page(0, 5), (Page{"apple@0=0", "banana@1=0", "banana split@0=1", "cherry@0=2", "cherry pie@1=1"}));
}

TEST(MergedHeadwordIndex, EmptyList) {
  TSlownikiWyswietlane shown;
  // The vectors start filled to show that a page request clears them even when there is nothing to
  // list.
  std::vector<std::string> references = {"x"}, headwords = {"y"};
  shown.GetMergedPage(0, 5, references, headwords);
  EXPECT_TRUE(references.empty());
  EXPECT_TRUE(headwords.empty());
  EXPECT_EQ(shown.TotalCount(), 0);
  EXPECT_FALSE(shown.SearchResultsShown());
}

}  // namespace
}  // namespace vrk
