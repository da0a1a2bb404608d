// The viewer's word list: one page of the merged headword index of the
// displayed dictionaries (merged_headword_index.h), never the whole index.
//
// The page is a window [Start, Start + Size) on the merged list; the scroll
// bar's Max is Total - Size (not below 0) and its LargeChange the page size.
// The page map holds one "d=l" row per list row (d the dictionary's number in
// the displayed list, l its line). The keys of the list move the window and
// the selection by the table ListKeyTable. UI thread only; the page is
// rebuilt, never patched.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vrk {

class TSlownikiWyswietlane;

// The keys the list handles itself.
enum class ListKey { PageUp, PageDown, End, Home, Right, Down, Left, Up };

// Whether a row of the key table needs Ctrl held, not held, or either.
enum class CtrlRule { Either, Held, NotHeld };

// The list's place while a key is handled: selected row r, position s,
// page size P and Max M. "The last row" is P - 1 here; the list clamps it to
// the last row the page has.
struct ListPlace {
  int Row = 0;
  int Position = 0;
  int PageSize = 0;
  int Max = 0;
};

// One row of the key table: its keys, its Ctrl rule, when it is handled and
// what it does.
struct ListKeyRow {
  std::array<ListKey, 2> Keys;  // the second equals the first for a one-key row
  CtrlRule Ctrl;
  bool (*Handled)(const ListPlace& place);
  void (*Effect)(ListPlace& place);
};
extern const std::array<ListKeyRow, 8> ListKeyTable;
// The row of the table that handles a key in a place; null when the key is
// left to the list box.
const ListKeyRow* FindListKeyRow(ListKey key, bool ctrl, const ListPlace& place);

// The word list of the viewer.
class HeadwordPage {
 public:
  // The displayed dictionaries the page reads (not owned; null: an empty list).
  void SetList(TSlownikiWyswietlane* shown) { shown_ = shown; }
  TSlownikiWyswietlane* List() const { return shown_; }

  // Start 0, nothing selected, the total recounted; the page is emptied.
  void Reset();
  // Fills the page map and headwords with the rows start .. start + Size - 1
  // (fewer at the end of the list); Start := start; no row is selected.
  void ShowPage(int start);
  // A new page size (the list's client height over its item height): the
  // total is recounted and, for a size above 0, the window re-placed so
  // that the selected row's headword stays in view. False when the size is
  // 0 or less (the page is left as it was).
  bool Resize(int pageSize);
  // Scrolls so that a merged position is in view and selects its row;
  // nothing for a negative position.
  void GoToMergedPosition(int position);
  // Handles a key of the list by the key table: true when handled (the
  // window then swallows the key and the list click follows).
  bool HandleKey(ListKey key, bool ctrl);
  // One page down or up (a wheel notch), within 0 .. Max.
  void Wheel(bool down);

  int Max() const { return Total > Size ? Total - Size : 0; }
  int LargeChange() const { return Size; }
  // The rows the page holds.
  int RowCount() const { return static_cast<int>(Map.size()); }
  // The dictionary number and line of a row; false outside the page.
  bool RowTarget(int row, int& dictionary, int& line) const;

  int Start = 0;         // merged position of the first row, the scroll position
  int Size = 0;          // rows that fit the list
  int Total = 0;         // lines of the displayed dictionaries
  int SelectedRow = -1;  // -1: none
  std::vector<std::string> Map;        // "d=l" per row
  std::vector<std::string> Headwords;  // engine text per row

 private:
  // Selects a row, clamped to the rows of the page (-1 without rows).
  void Select(int row);

  TSlownikiWyswietlane* shown_ = nullptr;
};

}  // namespace vrk
