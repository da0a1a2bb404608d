// The page arithmetic of the sentence archive window over 1,000 lines.
#include "translator/model/sentence_archive_paging.h"

#include <gtest/gtest.h>

namespace vrk {
namespace {

constexpr int kLines = 1000;
constexpr int kPage = 10;
constexpr int kMax = kLines - kPage;

// Recount comes before Fill, because Fill limits the position and the row by the count and page
// size that Recount sets.
SentenceArchivePaging PageAt(int position, int row, int count = kLines, int page = kPage) {
  SentenceArchivePaging paging;
  paging.Recount(count, page);
  paging.Fill(position, row);
  return paging;
}

TEST(SentenceArchivePaging, RecountAndFill) {
  SentenceArchivePaging empty = PageAt(0, 0, 0);
  EXPECT_EQ(empty.Maximum(), 0);
  EXPECT_EQ(empty.RowsShown(), 0);
  // Row 0 was asked for, but without lines no row can be selected.
  EXPECT_EQ(empty.SelectedRow(), SentenceArchivePaging::kNoRow);

  SentenceArchivePaging paging = PageAt(0, 0);
  EXPECT_EQ(paging.Maximum(), kMax);
  EXPECT_EQ(paging.RowsShown(), kPage);
  // Position 5000 is cut to 990 and the last row is 9, so the selected line is 990 + 9 = 999.
  paging.Fill(5000, SentenceArchivePaging::kLastRow);
  EXPECT_EQ(paging.Position(), kMax);
  EXPECT_EQ(paging.SelectedRow(), kPage - 1);
  EXPECT_EQ(paging.SelectedLine(), kLines - 1);
  paging.Fill(3, 99);  // beyond the last row: the last
  EXPECT_EQ(paging.SelectedRow(), kPage - 1);
  // A negative row such as -7 clears the selection instead of being raised to row 0.
  paging.Fill(3, -7);
  EXPECT_EQ(paging.SelectedRow(), SentenceArchivePaging::kNoRow);
  // A short archive: fewer rows than fit.
  SentenceArchivePaging shortList = PageAt(0, SentenceArchivePaging::kLastRow, 4);
  // Four lines less a page of ten would be -6; the maximum stops at 0, and the last row follows
  // the lines present, not the page size.
  EXPECT_EQ(shortList.Maximum(), 0);
  EXPECT_EQ(shortList.SelectedRow(), 3);
}

TEST(SentenceArchivePaging, Keys) {
  struct Case {
    const char* name;
    int position, row;
    ArchiveKey key;
    bool control;
    // False leaves the key to the list itself, so in those cases the position and the row must
    // stay as they were.
    bool handled;
    int newPosition, newRow;
  };
  using K = ArchiveKey;
  // Page keys move the page first and the row only once the page can go no further. From 985, page
  // down stops at 990 with row 3 kept, the next one selects row 9, and a third is not handled.
  // Down and Right scroll only from the last row, Up and Left only from row 0, so the selection
  // stays at the edge while the lines move under it.
  const Case cases[] = {
      {"page up moves the page back", 25, 3, K::PageUp, false, true, 15, 3},
      {"page up not below 0", 4, 3, K::PageUp, false, true, 0, 3},
      {"page up on the first page selects row 0", 0, 3, K::PageUp, false, true, 0, 0},
      {"page up at the top is the list's", 0, 0, K::PageUp, false, false, 0, 0},
      {"page down moves the page on", 25, 3, K::PageDown, false, true, 35, 3},
      {"page down not beyond the maximum", 985, 3, K::PageDown, false, true, kMax, 3},
      {"page down on the last page selects the last row", kMax, 3, K::PageDown, false, true, kMax, 9},
      {"a further page down does nothing", kMax, 9, K::PageDown, false, false, kMax, 9},
      {"ctrl+end: the last line", 25, 3, K::End, true, true, kMax, 9},
      {"ctrl+end at the end", kMax, 9, K::End, true, false, kMax, 9},
      {"end: the page's last row", 25, 3, K::End, false, true, 25, 9},
      {"end on the last row", 25, 9, K::End, false, false, 25, 9},
      {"ctrl+home: the first line", 500, 4, K::Home, true, true, 0, 0},
      {"ctrl+home at the top", 0, 0, K::Home, true, false, 0, 0},
      {"home: the page's first row", 500, 4, K::Home, false, true, 500, 0},
      {"home on row 0", 500, 0, K::Home, false, false, 500, 0},
      {"down on the last row scrolls by one", 25, 9, K::Down, false, true, 26, 9},
      {"right likewise", 25, 9, K::Right, false, true, 26, 9},
      {"down inside the page is the list's", 25, 4, K::Down, false, false, 25, 4},
      {"down on the very last line", kMax, 9, K::Down, false, false, kMax, 9},
      {"up on row 0 scrolls back by one", 25, 0, K::Up, false, true, 24, 0},
      {"left likewise", 25, 0, K::Left, false, true, 24, 0},
      {"up on the first line", 0, 0, K::Up, false, false, 0, 0},
      {"up inside the page is the list's", 25, 5, K::Up, false, false, 25, 5},
  };
  for (const Case& c : cases) {
    SentenceArchivePaging paging = PageAt(c.position, c.row);
    EXPECT_EQ(paging.Key(c.key, c.control), c.handled) << c.name;
    EXPECT_EQ(paging.Position(), c.newPosition) << c.name;
    EXPECT_EQ(paging.SelectedRow(), c.newRow) << c.name;
  }
}

TEST(SentenceArchivePaging, KeysOnAShortArchive) {
  // Four lines in a page of ten: the last row is row 3.
  SentenceArchivePaging paging = PageAt(0, 1, 4);
  // The page cannot move, as the maximum is 0, so the first page down goes straight to the last
  // row.
  EXPECT_TRUE(paging.Key(ArchiveKey::PageDown, false));
  EXPECT_EQ(paging.SelectedRow(), 3);
  EXPECT_TRUE(paging.Key(ArchiveKey::End, true));
  EXPECT_EQ(paging.SelectedRow(), 3);
  // Row 3 is the last line and the page is at its maximum, so there is nothing left to scroll.
  EXPECT_FALSE(paging.Key(ArchiveKey::Down, false));
}

TEST(SentenceArchivePaging, ResizeKeepsTheSelectedLine) {
  struct Case {
    const char* name;
    int position, row, newPage;
    int newPosition, newRow;
  };
  const Case cases[] = {
      {"a larger page keeps the line in place", 100, 7, 20, 100, 7},
      {"a smaller page scrolls to the line", 100, 7, 5, 103, 4},
      {"nothing selected: row 0", 100, SentenceArchivePaging::kNoRow, 20, 100, 0},
      {"a larger page at the end moves the page back", kMax, 9, 20, 980, 19},
  };
  for (const Case& c : cases) {
    SentenceArchivePaging paging = PageAt(c.position, c.row);
    paging.Resize(c.newPage);
    EXPECT_EQ(paging.Position(), c.newPosition) << c.name;
    EXPECT_EQ(paging.SelectedRow(), c.newRow) << c.name;
  }
}

TEST(SentenceArchivePaging, ChangeEvents) {
  struct Case {
    const char* name;
    // Kind 0 is a line added and 1 a line deleted; index is the line concerned and count the
    // number of lines after the change.
    int position, row, kind, index, count;
    bool refilled;
    int newPosition, newRow;
  };
  const Case cases[] = {
      {"added on the page", 100, 4, 0, 105, 1001, true, 100, 4},
      {"added before the page", 100, 4, 0, 3, 1001, true, 100, 4},
      {"added after the page", 100, 4, 0, 110, 1001, false, 100, 4},
      {"deleted far after the page", 100, 4, 1, 111, 999, false, 100, 4},
      {"deleted on the page: back by one line", 100, 4, 1, 104, 999, true, 99, 4},
      {"deleted on the first page", 0, 4, 1, 2, 999, true, 0, 4},
      {"deleted at the end", kMax, 9, 1, 999, 999, true, kMax - 1, 9},
  };
  for (const Case& c : cases) {
    SentenceArchivePaging paging = PageAt(c.position, c.row);
    // Taken after PageAt, whose own Fill may already have been counted, so that only refills made
    // by Changed are seen.
    const int fills = paging.Fills();
    EXPECT_EQ(paging.Changed(c.kind, c.index, c.count), c.refilled) << c.name;
    EXPECT_EQ(paging.Fills() > fills, c.refilled) << c.name;
    EXPECT_EQ(paging.Position(), c.newPosition) << c.name;
    EXPECT_EQ(paging.SelectedRow(), c.newRow) << c.name;
    // The new count is taken over even when the page is not refilled, since the maximum depends on
    // it.
    EXPECT_EQ(paging.Count(), c.count) << c.name;
  }
}

}  // namespace
}  // namespace vrk
