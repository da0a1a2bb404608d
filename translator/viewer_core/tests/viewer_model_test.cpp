#include "translator/viewer_core/viewer_model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "viewer_test_support.h"

namespace vrk {
namespace {

using viewer_testing::EnglishPolishFiles;
using viewer_testing::PolishEnglishFiles;
using viewer_testing::SourceFile;
using viewer_testing::ViewerDictionaries;

constexpr int kEnglishPolish = 1;
constexpr int kPolishEnglish = 2;

// What the model told its window.
class RecordingListener final : public ViewerModelListener {
 public:
  void SetSearchText(const std::u16string& text) override { searchText = Utf16ToUtf8(text); }
  void PageChanged() override { ++pageChanges; }
  void AddToHistory(const std::string& headword) override { history.push_back(EngineToUtf8(headword)); }

  std::string searchText;
  int pageChanges = 0;
  std::vector<std::string> history;
};

// A viewer of a role over built dictionaries, switched to a pair, its list
// `pageSize` rows high.
struct Viewer {
  Viewer(const std::string& name, const std::vector<SourceFile>& files, ViewerRole role, int pair, int pageSize = 5)
      : dictionaries(name, files, role == ViewerRole::StandAlone ? kProgramDictionaryViewer : kProgramTranslator),
        model(role, pane) {
    model.SetListener(&listener);
    EXPECT_TRUE(model.SetPair(pair));
    model.Resize(pageSize);
  }
  // The headword of the selected row, as UTF-8; empty when none is selected.
  std::string SelectedHeadword() const {
    const int row = model.Page.SelectedRow;
    return row >= 0 && row < model.Page.RowCount() ? EngineToUtf8(model.Page.Headwords[static_cast<std::size_t>(row)])
                                                   : "";
  }
  bool Find(const std::string& word, bool nearest = false) { return model.FindHeadword(Utf8ToEngine(word), nearest); }

  ViewerDictionaries dictionaries;
  TextPane pane;
  DictionaryViewerModel model;
  RecordingListener listener;
};

// Each stage of the look-up, in its order: which stages found something,
// the row the list selected and what the pane shows.
TEST(ViewerLookUp, StagesInOrder) {
  struct Case {
    const char* what;
    ViewerRole role;
    int pair;
    std::string word;
    bool nearest;
    bool hideUser;
    bool hideNames;
    bool result;
    std::vector<int> stages;
    std::string row;
    std::vector<std::string> pane;
  } cases[] = {
      {"the user dictionary before the main one", ViewerRole::StandAlone, kEnglishPolish, "bank", false, false, false,
       true, {1}, "bank", {"bank  [user dictionary]", "noun ", "", "1. mój bank", ""}},
      {"a hidden user dictionary is searched too", ViewerRole::StandAlone, kEnglishPolish, "gizmo", false, true, false,
       true, {1}, "go", {"gizmo  [user dictionary]", "noun ", "", "1. gadżet", ""}},
      {"the main dictionary", ViewerRole::StandAlone, kEnglishPolish, "cat", false, false, false, true, {2}, "cat",
       {"cat", "noun ", "", "1. kot", ""}},
      {"a proper name", ViewerRole::StandAlone, kEnglishPolish, "Smith", false, false, false, true, {2}, "Smith",
       {"Smith", "noun ", "", "1. Smith", ""}},
      {"a hidden proper name goes on to the nearest headword", ViewerRole::StandAlone, kEnglishPolish, "Smith", false,
       false, true, false, {5}, "", {}},
      {"the stand-alone viewer reads no references: the nearest headword", ViewerRole::StandAlone, kEnglishPolish,
       "went", true, false, false, false, {5}, "zebra", {"zebra", "noun ", "", "1. zebra", ""}},
      {"an inflected form in the inner window", ViewerRole::Inner, kEnglishPolish, "went", false, false, false, true,
       {3}, "go",
       {"went", "past simple form", "of: go  ps went  pp gone", "verb ", "", "1. iść, jechać", "", ""}},
      {"an entry and the references of the same word", ViewerRole::Inner, kEnglishPolish, "saw", false, false, false,
       true, {2, 3}, "saw",
       {"saw  ps sawed  pp sawed, sawn", "noun ", "", "1. piła", "", "past simple form", "of: see  ps saw  pp seen",
        "verb ", "", "1. widzieć", "", ""}},
      {"English: no word formation; the nearest headword", ViewerRole::StandAlone, kEnglishPolish, "bx", false, false,
       false, false, {5}, "", {}},
      {"the nearest headword shown", ViewerRole::StandAlone, kEnglishPolish, "bx", true, false, false, false, {5},
       "bank", {"bank  [user dictionary]", "noun ", "", "1. mój bank", ""}},
      {"nor word formation", ViewerRole::StandAlone, kPolishEnglish, "czytałby", false, false, false, false, {5}, "",
       {}},
      {"Polish word formation, inner window", ViewerRole::Inner, kPolishEnglish, "czytałby", false, false, false,
       true, {4}, "czytać", {"czytałby", "of: czytać", "verb ", "", "1. read", "", ""}},
      {"a Polish inflected form", ViewerRole::Inner, kPolishEnglish, "domy", false, false, false, true, {3}, "dom",
       {"domy", "of: dom", "noun m ", "", "1. house, home", "", ""}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Viewer v("stages" + std::to_string(n++), c.pair == kEnglishPolish ? EnglishPolishFiles() : PolishEnglishFiles(),
             c.role, c.pair);
    if (c.hideUser) v.model.SetUserDictionaryShown(false);
    if (c.hideNames) v.model.SetProperNamesShown(false);
    EXPECT_EQ(v.Find(c.word, c.nearest), c.result);
    EXPECT_EQ(v.model.LastLookUp.Stages, c.stages);
    EXPECT_EQ(v.SelectedHeadword(), c.row);
    EXPECT_EQ(v.pane.Lines(), c.pane);
    EXPECT_EQ(v.pane.Caret(), 0);
    EXPECT_EQ(v.pane.UpdateDepth(), 0);
  }
}

// The references found are kept as found; the inner window adds the word
// to the history when no entry of its own was shown.
TEST(ViewerLookUp, ReferencesAndHistory) {
  Viewer v("references", EnglishPolishFiles(), ViewerRole::Inner, kEnglishPolish);
  ASSERT_TRUE(v.Find("went"));
  ASSERT_EQ(v.model.LastLookUp.References.Count(), 1);
  EXPECT_EQ(EngineToUtf8(v.model.LastLookUp.References.GetItem(0)->Headword), "go");
  EXPECT_EQ(v.model.LastLookUp.References.GetItem(0)->FormCode, 52);
  EXPECT_EQ(v.listener.history, std::vector<std::string>{"went"});
  EXPECT_EQ(EngineToUtf8(v.model.CurrentHeadword), "went");

  // An entry shown through the list goes to the history and into the edit.
  v.model.ShowPage(0);
  v.model.ShowEntry(0, true, true);
  EXPECT_EQ(v.listener.searchText, "apple");
  EXPECT_EQ(v.listener.history.back(), "apple");
}

// A missing dictionary gives an empty list, a message and empty look-ups,
// never a crash.
TEST(ViewerLookUp, MissingDictionaries) {
  Viewer v("missing", {}, ViewerRole::StandAlone, kEnglishPolish);
  EXPECT_EQ(Utf16ToUtf8(v.model.DictionaryProblem()),
            "File '" + v.dictionaries.Folder() + "engpol5.sg' doesn't exists");
  EXPECT_EQ(v.model.Page.Total, 0);
  EXPECT_TRUE(v.model.RowTexts.empty());
  EXPECT_FALSE(v.Find("bank", true));
  EXPECT_TRUE(v.pane.Lines().empty());
  v.model.ShowEntry(0, true, true);
  EXPECT_TRUE(v.pane.Lines().empty());
}

// A main dictionary that is no text: whatever its lines give, the list and
// the look-ups never fail.
TEST(ViewerLookUp, DamagedDictionary) {
  ViewerDictionaries dictionaries("damaged", {}, kProgramDictionaryViewer);
  {
    std::ofstream out(dictionaries.Folder() + "engpol5.sg", std::ios::binary);
    for (int i = 0; i < 4000; ++i) out << static_cast<char>((i * 7919) % 256);
  }
  TextPane pane;
  DictionaryViewerModel model(ViewerRole::StandAlone, pane);
  model.SetPair(kEnglishPolish);
  model.Resize(10);
  EXPECT_TRUE(model.DictionaryProblem().empty());
  for (int row = 0; row < model.Page.RowCount(); ++row) model.ShowEntry(row, true, true);
  model.FindHeadword("bank", true);
  model.HandleListKey(ListKey::End, true);
  EXPECT_EQ(pane.UpdateDepth(), 0);
  EXPECT_FALSE(model.Rendering);
}

// The rows of the list mark the user dictionary's entries.
TEST(ViewerList, RowTexts) {
  Viewer v("rows", EnglishPolishFiles(), ViewerRole::StandAlone, kEnglishPolish, 4);
  ASSERT_EQ(v.model.RowTexts.size(), 4u);
  std::vector<std::string> rows;
  for (const auto& r : v.model.RowTexts) rows.push_back(Utf16ToUtf8(r));
  EXPECT_EQ(rows, (std::vector<std::string>{"apple", "bank  [user dict.]", "bank", "book"}));
  v.model.SetUserDictionaryShown(false);
  EXPECT_EQ(Utf16ToUtf8(v.model.RowTexts[1]), "bank");
}

// A letter button places the list at the letter's first headword, also
// near the end of the list where the page cannot start there.
TEST(ViewerList, LetterJump) {
  Viewer v("letters", EnglishPolishFiles(), ViewerRole::StandAlone, kEnglishPolish, 3);
  v.model.JumpToLetter('D');
  EXPECT_EQ(v.SelectedHeadword(), "dog");
  EXPECT_EQ(v.model.Page.SelectedRow, 0);
  v.model.JumpToLetter('Z');
  EXPECT_EQ(v.SelectedHeadword(), "zebra");
  EXPECT_EQ(v.model.Page.Start, v.model.Page.Max());
}

// A pair switch empties the search edit and shows page 0; the same pair
// again does nothing.
TEST(ViewerList, PairSwitch) {
  Viewer v("switch", EnglishPolishFiles(), ViewerRole::StandAlone, kEnglishPolish);
  v.model.ShowEntry(1, true, true);
  EXPECT_EQ(v.listener.searchText, "bank");
  EXPECT_FALSE(v.model.SetPair(kEnglishPolish));
  EXPECT_TRUE(v.model.SetPair(kPolishEnglish));
  EXPECT_EQ(v.listener.searchText, "");
  EXPECT_EQ(v.model.SourceLanguage(), kLangPolish);
  EXPECT_EQ(v.model.Page.Start, 0);
  EXPECT_EQ(v.model.Page.SelectedRow, -1);
  EXPECT_TRUE(v.pane.Lines().empty());
  EXPECT_EQ(Settings().ViewerPair, kPolishEnglish);
}

// A headword list of 20 lines, w00 .. w19.
std::vector<SourceFile> TwentyHeadwords() {
  std::vector<std::string> lines;
  for (int i = 0; i < 20; ++i) lines.push_back("w" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "_#N1 x");
  return {{"engpol5.sg", kKindMain, kLangEnglish, kLangPolish, lines}};
}

// The keys of the list by the key table, on 20 lines with 5 rows a page.
TEST(ViewerList, Keys) {
  struct Case {
    int start, row;
    ListKey key;
    bool ctrl;
    bool handled;
    int newStart;
    std::string headword;
  } cases[] = {
      {0, 0, ListKey::PageDown, false, true, 5, "w05"},   {15, 2, ListKey::PageDown, false, true, 15, "w19"},
      {15, 4, ListKey::PageDown, false, false, 15, "w19"}, {3, 1, ListKey::End, true, true, 15, "w19"},
      {3, 1, ListKey::End, false, true, 3, "w07"},         {3, 4, ListKey::End, false, false, 3, "w07"},
      {3, 2, ListKey::Home, true, true, 0, "w00"},         {3, 2, ListKey::Home, false, true, 3, "w03"},
      {3, 0, ListKey::Home, false, false, 3, "w03"},       {3, 4, ListKey::Down, false, true, 4, "w08"},
      {3, 4, ListKey::Right, false, true, 4, "w08"},       {3, 2, ListKey::Down, false, false, 3, "w05"},
      {15, 4, ListKey::Down, false, false, 15, "w19"},     {3, 0, ListKey::Up, false, true, 2, "w02"},
      {3, 2, ListKey::PageUp, false, true, 0, "w02"},      {0, 2, ListKey::PageUp, false, true, 0, "w00"},
      {0, 0, ListKey::PageUp, false, false, 0, "w00"},     {0, 0, ListKey::Left, false, false, 0, "w00"},
  };
  Viewer v("keys", TwentyHeadwords(), ViewerRole::StandAlone, kEnglishPolish, 5);
  ASSERT_EQ(v.model.Page.Max(), 15);
  for (const auto& c : cases) {
    v.model.ShowPage(c.start);
    v.model.Page.SelectedRow = c.row;
    EXPECT_EQ(v.model.HandleListKey(c.key, c.ctrl), c.handled) << c.start << "/" << c.row << " key " << int(c.key);
    EXPECT_EQ(v.model.Page.Start, c.newStart) << c.start << "/" << c.row << " key " << int(c.key);
    EXPECT_EQ(v.SelectedHeadword(), c.headword) << c.start << "/" << c.row << " key " << int(c.key);
  }
}

// After a resize the selected headword stays in view; a page size of 0
// leaves the list as it was.
TEST(ViewerList, PagingAfterAResize) {
  Viewer v("resize", TwentyHeadwords(), ViewerRole::StandAlone, kEnglishPolish, 5);
  v.model.ShowPage(10);
  v.model.Page.SelectedRow = 3;  // w13
  struct Step {
    int pageSize;
    bool resized;
    int start, row;
  } steps[] = {
      {3, true, 11, 2},   // below the smaller page: the page ends at it
      {8, true, 11, 2},   // inside the larger page
      {0, false, 11, 2},  // no row fits: nothing changes
      {12, true, 8, 5},   // Max is now 8
      {30, true, 0, 13},  // every line fits
  };
  for (const auto& s : steps) {
    EXPECT_EQ(v.model.Resize(s.pageSize), s.resized) << s.pageSize;
    EXPECT_EQ(v.model.Page.Start, s.start) << s.pageSize;
    EXPECT_EQ(v.model.Page.SelectedRow, s.row) << s.pageSize;
    EXPECT_EQ(v.SelectedHeadword(), "w13") << s.pageSize;
  }
  EXPECT_EQ(v.model.Page.RowCount(), 20);
  EXPECT_EQ(v.model.Page.LargeChange(), 30);

  // Nothing selected: the position is kept within the new Max.
  v.model.Resize(5);
  v.model.ShowPage(15);
  EXPECT_TRUE(v.model.Resize(10));
  EXPECT_EQ(v.model.Page.Start, 10);
  EXPECT_EQ(v.model.Page.SelectedRow, -1);
}

// A paste is looked up as its first line.
TEST(ViewerSearchEdit, FirstLineOfAPaste) {
  EXPECT_EQ(DictionaryViewerModel::SearchTextOf(u"bank\r\nhouse"), u"bank");
  EXPECT_EQ(DictionaryViewerModel::SearchTextOf(u"bank\nhouse"), u"bank");
  EXPECT_EQ(DictionaryViewerModel::SearchTextOf(u"bank"), u"bank");
  EXPECT_EQ(DictionaryViewerModel::SearchTextOf(u"\nbank"), u"");
}

}  // namespace
}  // namespace vrk
