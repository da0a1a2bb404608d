// The viewer's commands without a window: the ranges a copy leaves out and
// where its selection goes, the pair a click opens, the history, the
// pattern search and the notes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/small_dictionaries.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/settings_object.h"
#include "translator/viewer_core/entry_commands.h"
#include "translator/viewer_core/notes_model.h"
#include "translator/viewer_core/viewer_history.h"
#include "translator/viewer_core/viewer_model.h"
#include "viewer_test_support.h"

namespace vrk {
namespace {

using viewer_testing::EnglishPolishFiles;
using viewer_testing::SourceFile;
using viewer_testing::ViewerDictionaries;

// The viewer's pair numbers, matching what PairOf reads from the tags "[enpl]" and "[plen]" of
// history items. 0 stands for no pair.
constexpr int kEnglishPolish = 1;
constexpr int kPolishEnglish = 2;

// The selection of a copy moves with each hidden run taken out of it.
TEST(ViewerCopy, SelectionAcrossHiddenRuns) {
  // A run is written "start:end" with the end not included, so "5:10" hides five characters and a
  // selection starting at 10 lies outside it. Selections put the length first: {5, 7} covers 7 to
  // 12, loses 7 to 10 to the run, and is left with 2 characters at position 5.
  struct Case {
    const char* what;
    std::vector<std::string> runs;
    PaneSelection selection;  // length, start
    PaneSelection copied;
    // Listed from the last run to the first, so that cutting one run does not move the positions
    // of those still to be cut.
    std::vector<PaneRange> deleted;
  } cases[] = {
      {"before the run", {"5:10"}, {3, 0}, {3, 0}, {{5, 10}}},
      {"ending where the run starts", {"5:10"}, {5, 0}, {5, 0}, {{5, 10}}},
      {"after the run", {"5:10"}, {4, 12}, {4, 7}, {{5, 10}}},
      {"starting at the run's end", {"5:10"}, {2, 10}, {2, 5}, {{5, 10}}},
      {"starting inside the run: from its end", {"5:10"}, {5, 7}, {2, 5}, {{5, 10}}},
      {"ending inside the run", {"5:10"}, {5, 3}, {2, 3}, {{5, 10}}},
      {"around the run", {"5:10"}, {10, 2}, {5, 2}, {{5, 10}}},
      {"wholly inside the run: nothing", {"5:10"}, {2, 6}, {0, 5}, {{5, 10}}},
      {"the whole pane, two runs, the last first", {"2:4", "8:10"}, {12, 0}, {8, 0}, {{8, 10}, {2, 4}}},
      {"empty and unreadable runs are passed over", {"3:3", "x", "4:", "2:4"}, {6, 0}, {4, 0}, {{2, 4}}},
      {"no runs", {}, {7, 1}, {7, 1}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A copy, because RangesToDelete changes the selection it is given and the table is const. The
    // returned ranges still refer to the text before the cut, while the changed selection refers
    // to the text after it.
    PaneSelection selection = c.selection;
    EXPECT_EQ(RangesToDelete(c.runs, selection), c.deleted);
    EXPECT_EQ(selection, c.copied);
  }
}

// The text attributes at a word's start decide where a click opens it.
TEST(ViewerClickThrough, PairByAttributes) {
  // Passed to ClickThroughPair as an argument, so the test depends only on whether the colours are
  // equal.
  constexpr std::uint32_t kEquivalent = 0x00AA00;
  const auto font = [](int size, int style, std::uint32_t colour) {
    TFont f;
    f.Size = size;
    f.Style = style;
    f.Color = colour;
    return f;
  };
  // A pair of 0 means that the click opens nothing. Style decides only once colour and size have
  // passed: with the pane's size at 10, sizes 8 and 10 are accepted and 12 is not.
  struct Case {
    const char* what;
    TFont attributes;
    int pair;
  } cases[] = {
      {"a bold equivalent: the same pair", font(10, kFontBold, kEquivalent), kEnglishPolish},
      {"a plain equivalent: the reverse pair", font(10, 0, kEquivalent), kPolishEnglish},
      {"small print counts", font(8, 0, kEquivalent), kPolishEnglish},
      {"larger than the pane's size: no word", font(12, kFontBold, kEquivalent), 0},
      {"italic: no word", font(10, kFontItalic, kEquivalent), 0},
      {"another colour: no word", font(10, 0, 0x000001), 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ClickThroughPair(c.attributes, 10, kEquivalent, kEnglishPolish), c.pair) << c.what;
}

// The history list: each step and the list, position and back/next after it.
TEST(ViewerHistoryList, Steps) {
  struct Step {
    std::string op;  // a headword, "<n" move to n, "clear"
    // The whole list after the step, oldest first, each headword behind the tag of its pair.
    std::vector<std::string> items;
    // Index of the current item, -1 for an empty list. In this table back is on exactly when the
    // position is above 0, and next exactly when an item follows it.
    int position;
    bool back, next;
  };
  struct Case {
    const char* what;
    int max;
    std::vector<Step> steps;
  } cases[] = {
      {"a, b, c, back to a, then d: a, d",
       3 + 17,
       {{"a", {"[enpl] a"}, 0, false, false},
        {"b", {"[enpl] a", "[enpl] b"}, 1, true, false},
        {"c", {"[enpl] a", "[enpl] b", "[enpl] c"}, 2, true, false},
        {"<0", {"[enpl] a", "[enpl] b", "[enpl] c"}, 0, false, true},
        {"d", {"[enpl] a", "[enpl] d"}, 1, true, false}}},
      {"the same headword twice: one item, at the end",
       20,
       {{"a", {"[enpl] a"}, 0, false, false},
        {"b", {"[enpl] a", "[enpl] b"}, 1, true, false},
        {"a", {"[enpl] b", "[enpl] a"}, 1, true, false}}},
      {"a fourth headword with three at most: the oldest goes",
       3,
       {{"a", {"[enpl] a"}, 0, false, false},
        {"b", {"[enpl] a", "[enpl] b"}, 1, true, false},
        {"c", {"[enpl] a", "[enpl] b", "[enpl] c"}, 2, true, false},
        {"d", {"[enpl] b", "[enpl] c", "[enpl] d"}, 2, true, false}}},
      {"moving outside the list changes nothing; clear empties it",
       20,
       {{"a", {"[enpl] a"}, 0, false, false},
        {"<5", {"[enpl] a"}, 0, false, false},
        {"clear", {}, -1, false, false}}},
  };
  // Each case starts with a fresh history, but its steps build on one another: "d" after "<0"
  // drops "b" and "c" because the position is then 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ViewerHistory h;
    h.Max = c.max;
    for (const auto& s : c.steps) {
      SCOPED_TRACE(s.op);
      // The order of the tests matters: what is neither "clear" nor begins with "<" is added as a
      // headword. For "<5" the number after the sign goes to MoveTo.
      if (s.op == "clear")
        h.Clear();
      else if (s.op.starts_with("<"))
        h.MoveTo(std::stoi(s.op.substr(1)));
      else
        h.Add(kEnglishPolish, s.op);
      EXPECT_EQ(h.Items, s.items);
      EXPECT_EQ(h.Position, s.position);
      EXPECT_EQ(h.BackEnabled, s.back);
      EXPECT_EQ(h.NextEnabled, s.next);
    }
  }
}

// The three menus: every item, those before the current one, those after.
TEST(ViewerHistoryList, Menus) {
  ViewerHistory h;
  // Filled directly instead of through Add, so the position has to be set by MoveTo. The middle
  // item is chosen as current, which leaves one item for each of the back and next menus.
  h.Items = {"[enpl] cat", Utf8ToEngine("[plen] żółw"), "[enpl] go"};
  h.MoveTo(1);
  const ViewerHistory::Menus m = h.BuildMenus(kLangEnglish);
  ASSERT_EQ(m.All.size(), 3u);
  EXPECT_EQ(Utf16ToUtf8(m.All[1].Caption), "[plen] żółw");
  EXPECT_TRUE(m.All[1].Current);
  EXPECT_FALSE(m.All[0].Current);
  ASSERT_EQ(m.Back.size(), 1u);
  // Index is the item's place in the whole history, not in its own menu: the single entry of Next
  // has index 2.
  EXPECT_EQ(m.Back[0].Index, 0);
  ASSERT_EQ(m.Next.size(), 1u);
  EXPECT_EQ(m.Next[0].Index, 2);
  EXPECT_EQ(ViewerHistory::PairOf("[plen] żółw"), kPolishEnglish);
  // A tag that cannot be read gives 0, not a failure.
  EXPECT_EQ(ViewerHistory::PairOf("[xx"), 0);
  EXPECT_EQ(ViewerHistory::HeadwordOf("[enpl] go home"), "go home");
}

// What the model tells its window about the history.
class HistoryListener final : public ViewerModelListener {
 public:
  explicit HistoryListener(DictionaryViewerModel& model) : model_(model) {}
  void SetSearchText(const std::u16string& text) override { searchText = Utf16ToUtf8(text); }
  // Plays the window's part: the model only asks for the switch, and the listener carries it out
  // by calling back into the model. Without the SetPair call the model would stay in the old pair
  // and look the item up there.
  void SwitchPair(int pair) override {
    switched.push_back(pair);
    model_.SetPair(pair);
  }
  std::string searchText;
  std::vector<int> switched;

 private:
  // Held by reference and not owned, so the model has to exist before the listener is built; it is
  // then told of the listener by SetListener.
  DictionaryViewerModel& model_;
};

std::vector<SourceFile> BothPairs() {
  std::vector<SourceFile> files = EnglishPolishFiles();
  files.push_back({"poleng5.sg", kKindMain, kLangPolish, kLangEnglish, {"dom_#0 house", "kot_#0 cat"}});
  return files;
}

// A history item of the other pair switches the viewer to it first; one of
// a pair the edition does not offer is looked up in the current pair.
TEST(ViewerHistoryList, GoingToAnItemOfAnotherPair) {
  ViewerDictionaries dictionaries("history_pairs", BothPairs(), kProgramDictionaryViewer);
  // The settings are shared, and switching a pair writes to them, so they are put back to defaults
  // before the model is made.
  Settings().SetDefaults(kProgramDictionaryViewer, {});
  TextPane pane;
  DictionaryViewerModel model(ViewerRole::StandAlone, pane);
  HistoryListener listener(model);
  model.SetListener(&listener);
  model.SetPair(kEnglishPolish);
  model.Resize(5);
  model.FindHeadword("cat", false);
  model.SetPair(kPolishEnglish);
  model.FindHeadword("kot", false);
  // Each look-up has added one item tagged with the pair current at that moment, leaving the
  // position at 1. The steps below rely on this, hence the ASSERT.
  ASSERT_EQ(model.History.Items, (std::vector<std::string>{"[enpl] cat", "[plen] kot"}));

  model.HistoryBack();
  // Only the step back asks for a switch; the direct SetPair calls above, made with the listener
  // already set, left no trace here.
  EXPECT_EQ(listener.switched, std::vector<int>{kEnglishPolish});
  EXPECT_EQ(model.Pair(), kEnglishPolish);
  EXPECT_EQ(listener.searchText, "cat");
  EXPECT_EQ(EngineToUtf8(model.CurrentHeadword), "cat");
  EXPECT_EQ(model.History.Position, 0);
  EXPECT_EQ(model.History.Items.size(), 2u);  // looking the item up adds nothing
  EXPECT_TRUE(model.History.NextEnabled);

  // Put straight into the list, so the position stays at 0 and the new item has index 2. Its tag
  // names a pair that is not offered: no second switch is asked for, and "cat" is found in the
  // English-Polish pair.
  model.History.Items.push_back("[depl] cat");
  model.GoToHistory(2);
  EXPECT_EQ(listener.switched.size(), 1u);
  EXPECT_EQ(model.Pair(), kEnglishPolish);
  EXPECT_EQ(EngineToUtf8(model.CurrentHeadword), "cat");
}

// The pattern search: wildcards, no hit, and more hits than the list takes.
TEST(ViewerPatternSearch, HitsAndMessages) {
  std::vector<std::string> many;
  // Counting from 10000 keeps every number at five digits, w10000 to w11499, so all 1500 match
  // "w1*" and go past the limit of 1000. With the three "b" words the full list has 1503 entries.
  for (int i = 0; i < 1500; ++i) many.push_back("w" + std::to_string(10000 + i) + "_#1 słowo *3");
  many.insert(many.end(), {"bank_#1 bank *11", "band_#1 zespół *11", "bend_#1 zakręt *11"});
  ViewerDictionaries dictionaries("pattern", {{"engpol5.sg", kKindMain, kLangEnglish, kLangPolish, many}},
                                  kProgramDictionaryViewer);
  TextPane pane;
  DictionaryViewerModel model(ViewerRole::StandAlone, pane);
  model.SetPair(kEnglishPolish);
  model.Resize(10);
  struct Case {
    std::u16string pattern;
    bool wholeWords;
    std::string message;
    int rows;
  } cases[] = {
      {u"b?n?", false, "3 matching entries were found", 3},
      {u"b*d", false, "2 matching entries were found", 2},
      {u"an", true, "No matching entries were found", 0},
      {u"xyz", false, "No matching entries were found", 0},
      {u"w1*", false, "Over 1000 matching entries were found. 1000 first were displayed.", 1000},
      {std::u16string(200000, u'*') + u"q", false, "No matching entries were found", 0},
      {std::u16string(100000, u'a'), false, "No matching entries were found", 0},
  };
  for (const auto& c : cases) {
    // The trace is cut to ten characters because two of the patterns are 100000 characters long or
    // more.
    SCOPED_TRACE(Utf16ToUtf8(c.pattern.substr(0, 10)));
    EXPECT_EQ(Utf16ToUtf8(model.PatternSearchDone(c.pattern, c.wholeWords, false)), c.message);
    EXPECT_EQ(model.SearchResultsShown(), c.rows > 0);
    // The cases share one model, so a search without hits must also bring back the full list after
    // one with hits: "an" follows "b*d" and expects 1503, not 2.
    EXPECT_EQ(model.Page.Total, c.rows > 0 ? c.rows : 1503);
  }
  // The first hit is shown; leaving the results shows the full list again.
  model.PatternSearchDone(u"b*d", false, false);
  EXPECT_EQ(EngineToUtf8(model.CurrentHeadword), "band");
  model.LeaveSearchResults();
  EXPECT_EQ(model.Page.Total, 1503);
  EXPECT_TRUE(model.PatternSearchDone(u"", false, false).empty());
}

// The notes: adding opens an existing note; an empty note stays until
// deleted; deleting the last row selects the new last row.
TEST(ViewerNotes, AddEditDelete) {
  std::vector<SourceFile> files = EnglishPolishFiles();
  // The headword ends at the underscore. The two 0x02 characters stand for one line break and come
  // back as "\r\n"; the escape ends before "miau" because "m" is no hexadecimal digit.
  files.push_back({"engpol5.not", kKindNotes, kLangEnglish, kLangPolish, {"cat_kot\x02\x02miau", "dog_pies"}});
  ViewerDictionaries dictionaries("notes", files, kProgramDictionaryViewer);
  NotesModel notes;
  ASSERT_TRUE(notes.SetPair(kEnglishPolish));
  EXPECT_FALSE(notes.Unreadable());
  EXPECT_EQ(notes.Headwords, (std::vector<std::string>{"cat", "dog"}));
  EXPECT_EQ(notes.Selected, 0);
  EXPECT_EQ(notes.SelectedNote(), "kot\r\nmiau");

  // Returns the row of the note, here the existing row 1, and selects it.
  EXPECT_EQ(notes.AddNote("dog"), 1);
  EXPECT_EQ(notes.SelectedNote(), "pies");
  // A new headword goes to its place in the alphabet, so "bank" lands in row 0 and moves "cat" and
  // "dog" down.
  EXPECT_EQ(notes.AddNote("bank"), 0);
  EXPECT_EQ(notes.Headwords, (std::vector<std::string>{"bank", "cat", "dog"}));
  EXPECT_EQ(notes.SelectedNote(), "");
  // A bare "\n" is turned into "\r\n", the form in which notes are read back.
  notes.ReplaceSelectedNote("brzeg\nrzeki");
  EXPECT_EQ(notes.GetNote("bank"), "brzeg\r\nrzeki");

  notes.Select(2);
  notes.DeleteSelected();
  EXPECT_EQ(notes.Headwords, (std::vector<std::string>{"bank", "cat"}));
  EXPECT_EQ(notes.Selected, 1);
  notes.DeleteAll();
  EXPECT_TRUE(notes.Headwords.empty());
  EXPECT_FALSE(notes.HasSelection());
  // Asking for a headword without a note gives an empty text, the same answer as for an empty
  // note.
  EXPECT_EQ(notes.GetNote("cat"), "");
}

// A notes file that is no text: an empty list, a message, and the file kept
// as it was when the notes are saved.
TEST(ViewerNotes, DamagedFileIsNeverWrittenOver) {
  ViewerDictionaries dictionaries("notes_damaged", EnglishPolishFiles(), kProgramDictionaryViewer);
  const std::string file = dictionaries.Folder() + "engpol5.not";
  std::string damaged(3000, '\0');
  // 131 is odd, so the product runs through all 256 byte values in every 256 steps, zero and
  // control characters included.
  for (std::size_t i = 0; i < damaged.size(); ++i) damaged[i] = static_cast<char>((i * 131) % 256);
  {
    // Binary mode keeps line-end bytes as they are on every platform, and the inner block closes
    // the file before the notes are loaded from it.
    std::ofstream out(file, std::ios::binary);
    out << damaged;
  }
  NotesModel notes;
  ASSERT_TRUE(notes.SetPair(kEnglishPolish));
  EXPECT_TRUE(notes.Headwords.empty());
  EXPECT_TRUE(notes.Unreadable());
  EXPECT_EQ(Utf16ToUtf8(notes.UnreadableMessage()), "An error occured while opening file\n" + file);
  // Adds a note first, so that the save has a change to deal with; the bytes on disk must still be
  // the damaged ones afterwards.
  notes.AddNote("cat");
  DictionarySets().SaveUserFiles(false, true);
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
}

}  // namespace
}  // namespace vrk
