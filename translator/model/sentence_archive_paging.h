// The page of the sentence archive window: the memory may hold many
// thousands of lines, so the sentence list shows one page of them and a
// scroll bar of its own moves the page. This is the page's arithmetic
// without Qt: the first line shown (the scroll position), the selected row,
// the page's keys, a resize and the memory's change events.
#pragma once

namespace vrk {

// The keys the sentence list handles itself.
enum class ArchiveKey { PageUp, PageDown, End, Home, Down, Right, Up, Left };

class SentenceArchivePaging {
 public:
  // A row to select: the last row shown; nothing.
  static constexpr int kLastRow = -2;
  static constexpr int kNoRow = -1;

  // The line count and the rows that fit; the scroll maximum follows and
  // the position stays within it.
  void Recount(int count, int pageSize);
  // Shows the page from `first` (within 0..maximum) and selects a row: -2
  // or a row beyond the last shown selects the last one, a row shown is
  // selected, anything else selects nothing.
  void Fill(int first, int rowToSelect);
  // Selects a row of the page by the same rule.
  void Select(int row);

  // A key in the sentence list with the Ctrl key or without; true when it
  // was handled here (the list box must not handle it again).
  bool Key(ArchiveKey key, bool control);
  // The sentence panel was resized to a page of `pageSize` rows; the line
  // selected before stays selected where it can be.
  void Resize(int pageSize);
  // The memory changed: a line added or changed (kind 0) or deleted (kind 1)
  // at `index`; the memory now holds `count` lines. True when the page was
  // refilled.
  bool Changed(int kind, int index, int count);

  int Count() const { return count_; }
  int PageSize() const { return pageSize_; }
  int Position() const { return position_; }
  int Maximum() const { return maximum_; }
  int SelectedRow() const { return row_; }
  // The rows the page shows: min(pageSize, count - position).
  int RowsShown() const;
  // The memory's line of the selected row; -1 when none is selected.
  int SelectedLine() const { return row_ < 0 ? -1 : position_ + row_; }
  // How many times the page was filled (a test's view of the redraws).
  int Fills() const { return fills_; }

 private:
  int count_ = 0;
  int pageSize_ = 0;
  int position_ = 0;
  int maximum_ = 0;
  int row_ = kNoRow;
  int fills_ = 0;
};

}  // namespace vrk
