/*
 * Pins down the contract between Find and Insert: Find reports whether a word is there and sets an
 * index that is useful either way, and Insert at that index keeps the list sorted. It also covers
 * the conversion to and from text with line breaks.
 */
#include "engine/foundations/sorted_string_list.h"

#include <gtest/gtest.h>

namespace vrk {
namespace {

TEST(SortedStringList, FindGivesTheFirstEqualIndexOrTheInsertionPoint) {
  TSortedStringList list(1);
  for (const char* w : {"apple", "banana", "banana", "cherry"}) list.Add(w);
  // "banana" stands at 1 and 2, and the first is reported. "blueberry" is missing and belongs
  // before "cherry", at 3.
  struct Case {
    const char* word;
    bool found;
    int index;
  } cases[] = {
      {"banana", true, 1}, {"blueberry", false, 3}, {"zebra", false, 4}, {"aardvark", false, 0},
      {"apple", true, 0},  {"cherry", true, 3},     {"apricot", false, 1},
  };
  for (const auto& c : cases) {
    int index = -1;
    EXPECT_EQ(list.Find(c.word, index), c.found) << c.word;
    EXPECT_EQ(index, c.index) << c.word;
  }
  TSortedStringList empty(1);
  int index = -1;
  EXPECT_FALSE(empty.Find("x", index));
  EXPECT_EQ(index, 0);
}

TEST(SortedStringList, InsertingAtTheFoundPointKeepsTheOrder) {
  TSortedStringList list(1);
  for (const char* w : {"pear", "fig", "apple", "kiwi", "date", "fig", "apple", "lime", "banana"}) {
    int index = 0;
    // Skipping words that are found also keeps duplicates out: nine words go in, seven remain.
    if (!list.Find(w, index)) list.Insert(index, w);
  }
  EXPECT_EQ(list.Strings(), (std::vector<std::string>{"apple", "banana", "date", "fig", "kiwi", "lime", "pear"}));
  EXPECT_FALSE(list.Insert(9, "x"));
  EXPECT_FALSE(list.Delete(7));
  EXPECT_EQ(list.Get(7), "");
}

TEST(SortedStringList, TextFormSplitsAtEveryLineBreak) {
  TSortedStringList list(0);
  list.SetText("a\r\nthe\nx\ry\r\n");
  EXPECT_EQ(list.Strings(), (std::vector<std::string>{"a", "the", "x", "y"}));
  EXPECT_EQ(list.Text(), "a\r\nthe\r\nx\r\ny\r\n");
  // A lone line break is one empty line, whereas the empty text below has no lines at all.
  list.SetText("\r\n");
  EXPECT_EQ(list.Strings(), std::vector<std::string>{""});
  list.SetText("");
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace vrk
