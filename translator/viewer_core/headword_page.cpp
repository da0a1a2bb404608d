/*
 * Keeps one page of a merged headword list and moves it by keys, wheel, resizing or a jump to a
 * position. A key is matched against ListKeyTable, whose effect changes a copy of the list's
 * place; HandleKey then carries the result over to the page. Window moves go through ShowPage,
 * which refills the rows and drops the selection, so a row must be selected after it, not before.
 */
#include "headword_page.h"

#include <algorithm>
#include <charconv>

#include "engine/dictionaries/merged_headword_index.h"

namespace vrk {

namespace {

int LastRow(const ListPlace& p) { return p.PageSize - 1; }

}  // namespace

// PageUp and PageDown move the window first and the selection only at the list's end: from
// position 30 with 20 rows, PageUp goes to 10, then 0, then to row 0. Arrow keys are handled only
// at the page's edge; elsewhere they are left to the list box.
const std::array<ListKeyRow, 8> ListKeyTable = {{
    {{ListKey::PageUp, ListKey::PageUp}, CtrlRule::Either,
     [](const ListPlace& p) { return p.Row > 0 || p.Position > 0; },
     [](ListPlace& p) {
       if (p.Position > 0)
         p.Position = std::max(0, p.Position - p.PageSize);
       else
         p.Row = 0;
     }},
    {{ListKey::PageDown, ListKey::PageDown}, CtrlRule::Either,
     [](const ListPlace& p) { return p.Row != LastRow(p) || p.Position != p.Max; },
     [](ListPlace& p) {
       if (p.Position == p.Max)
         p.Row = LastRow(p);
       else
         p.Position = std::min(p.Max, p.Position + p.PageSize);
     }},
    {{ListKey::End, ListKey::End}, CtrlRule::Held,
     [](const ListPlace& p) { return p.Row != LastRow(p) || p.Position != p.Max; },
     [](ListPlace& p) {
       p.Position = p.Max;
       p.Row = LastRow(p);
     }},
    {{ListKey::End, ListKey::End}, CtrlRule::NotHeld, [](const ListPlace& p) { return p.Row < LastRow(p); },
     [](ListPlace& p) { p.Row = LastRow(p); }},
    {{ListKey::Home, ListKey::Home}, CtrlRule::Held, [](const ListPlace& p) { return p.Row > 0 || p.Position > 0; },
     [](ListPlace& p) {
       p.Position = 0;
       p.Row = 0;
     }},
    {{ListKey::Home, ListKey::Home}, CtrlRule::NotHeld, [](const ListPlace& p) { return p.Row > 0; },
     [](ListPlace& p) { p.Row = 0; }},
    {{ListKey::Right, ListKey::Down}, CtrlRule::Either,
     [](const ListPlace& p) { return p.Row == LastRow(p) && p.Position < p.Max; },
     [](ListPlace& p) { ++p.Position; }},
    {{ListKey::Left, ListKey::Up}, CtrlRule::Either, [](const ListPlace& p) { return p.Row == 0 && p.Position > 0; },
     [](ListPlace& p) { --p.Position; }},
}};

const ListKeyRow* FindListKeyRow(ListKey key, bool ctrl, const ListPlace& place) {
  for (const auto& row : ListKeyTable) {
    if (row.Keys[0] != key && row.Keys[1] != key) continue;
    // End and Home have two rows each with opposite Ctrl rules, so at most one of them fits.
    if ((row.Ctrl == CtrlRule::Held && !ctrl) || (row.Ctrl == CtrlRule::NotHeld && ctrl)) continue;
    if (row.Handled(place)) return &row;
  }
  return nullptr;
}

void HeadwordPage::Reset() {
  Start = 0;
  SelectedRow = -1;
  Total = shown_ != nullptr ? shown_->TotalCount() : 0;
  Map.clear();
  Headwords.clear();
}

void HeadwordPage::ShowPage(int start) {
  // Only the lower bound is enforced here; callers keep the start within Max().
  Start = std::max(0, start);
  if (shown_ == nullptr || Size <= 0) {
    Map.clear();
    Headwords.clear();
  } else {
    shown_->GetMergedPage(Start, Size, Map, Headwords);
  }
  // The rows are new: the list box loses its selection.
  SelectedRow = -1;
}

// Without rows the limit is -1, which means no selection.
void HeadwordPage::Select(int row) { SelectedRow = std::min(row, RowCount() - 1); }

bool HeadwordPage::Resize(int pageSize) {
  const int oldRow = SelectedRow;
  const int oldPosition = Start;
  Total = shown_ != nullptr ? shown_->TotalCount() : 0;
  if (pageSize <= 0) return false;
  Size = pageSize;
  // Max() already uses the new size and total here, so a larger page near the end moves the start
  // back.
  int position = std::min(oldPosition, Max());
  int row = -1;
  if (oldRow >= 0) {
    const int v = oldRow + oldPosition;
    if (v < position) {
      position = v;
      row = 0;
    } else if (v < position + Size) {
      row = v - position;
    } else {
      // Puts the selected headword on the last row. Start 40 and row 15 make v = 55; with a new
      // size of 10 the window 40..49 misses it, so it starts at 46 and row 9 is selected.
      position = v - Size + 1;
      row = Size - 1;
    }
  }
  ShowPage(position);
  Select(row);
  return true;
}

void HeadwordPage::GoToMergedPosition(int position) {
  if (position < 0) return;
  const int start = std::min(Max(), position);
  ShowPage(start);
  // Near the end the window cannot start at the position itself: with Max() 190, position 195
  // shows from 190 and selects row 5.
  Select(position - start);
}

bool HeadwordPage::HandleKey(ListKey key, bool ctrl) {
  ListPlace place{SelectedRow, Start, Size, Max()};
  const ListKeyRow* row = FindListKeyRow(key, ctrl, place);
  if (row == nullptr) return false;
  row->Effect(place);
  // A key that changes only the row needs no refill.
  if (place.Position != Start) ShowPage(place.Position);
  Select(place.Row);
  return true;
}

void HeadwordPage::Wheel(bool down) {
  ShowPage(down ? std::min(Max(), Start + Size) : std::max(0, Start - Size));
}

bool HeadwordPage::RowTarget(int row, int& dictionary, int& line) const {
  if (row < 0 || row >= RowCount()) return false;
  const std::string& ref = Map[static_cast<std::size_t>(row)];
  const auto eq = ref.find('=');
  if (eq == std::string::npos) return false;
  const char* first = ref.data();
  const char* last = ref.data() + ref.size();
  if (std::from_chars(first, first + eq, dictionary).ec != std::errc()) return false;
  return std::from_chars(first + eq + 1, last, line).ec == std::errc();
}

}  // namespace vrk
