/*
 * Keeps one page of a long list in step with its scroll position and selected row. The setters
 * clamp what they are given, so callers may pass positions and rows out of range. Recount must
 * come before Fill or Select, which rely on its maximum and counts. Keys, resizes and memory
 * changes work out a target and then go through these same steps.
 */
#include "sentence_archive_paging.h"

#include <algorithm>

namespace vrk {

void SentenceArchivePaging::Recount(int count, int pageSize) {
  count_ = std::max(0, count);
  pageSize_ = std::max(0, pageSize);
  maximum_ = std::max(0, count_ - pageSize_);
  position_ = std::clamp(position_, 0, maximum_);
  // On an empty page this gives -1, which is kNoRow.
  if (row_ >= RowsShown()) row_ = RowsShown() - 1;
}

int SentenceArchivePaging::RowsShown() const { return std::max(0, std::min(pageSize_, count_ - position_)); }

void SentenceArchivePaging::Fill(int first, int rowToSelect) {
  position_ = std::clamp(first, 0, maximum_);
  ++fills_;
  row_ = kNoRow;
  Select(rowToSelect);
}

void SentenceArchivePaging::Select(int row) {
  const int shown = RowsShown();
  if (row == kLastRow || row >= shown)
    row_ = shown - 1;
  else
    row_ = row >= 0 ? row : kNoRow;
}

// Works on copies of row and position, so an unhandled key changes nothing. With 100 lines, a page
// of 20 and position 70, PageDown moves to 80, the maximum; the next one selects the last row.
bool SentenceArchivePaging::Key(ArchiveKey key, bool control) {
  int row = row_;
  int position = position_;
  const int lastOfPage = pageSize_ - 1;
  bool handled = false;
  switch (key) {
    case ArchiveKey::PageUp:
      if (row != 0 || position != 0) {
        handled = true;
        if (position > 0)
          position = std::max(0, position - pageSize_);
        else
          row = 0;
      }
      break;
    case ArchiveKey::PageDown:
      if (!(row == lastOfPage && position == maximum_)) {
        handled = true;
        if (position == maximum_)
          row = kLastRow;
        else
          position = std::min(maximum_, position + pageSize_);
      }
      break;
    case ArchiveKey::End:
      if (control) {
        if (!(row == lastOfPage && position == maximum_)) {
          handled = true;
          position = maximum_;
          row = kLastRow;
        }
      } else if (row < lastOfPage) {
        handled = true;
        row = kLastRow;
      }
      break;
    case ArchiveKey::Home:
      if (control) {
        if (row != 0 || position != 0) {
          handled = true;
          position = 0;
          row = 0;
        }
      } else if (row > 0) {
        handled = true;
        row = 0;
      }
      break;
    case ArchiveKey::Down:
    case ArchiveKey::Right:
      if (row == lastOfPage && position < maximum_) {
        handled = true;
        ++position;
      }
      break;
    case ArchiveKey::Up:
    case ArchiveKey::Left:
      if (row == 0 && position > 0) {
        handled = true;
        --position;
      }
      break;
  }
  if (!handled) return false;
  if (position != position_)
    Fill(position, row);  // the scroll bar's move refills the page
  else
    Select(row);
  return true;
}

void SentenceArchivePaging::Resize(int pageSize) {
  const int row = row_;
  const int old = position_;
  Recount(count_, pageSize);
  Fill(position_, kNoRow);
  if (row < 0) {
    Select(0);
    return;
  }
  const int line = row + old;
  if (line < position_)
    Fill(line, 0);
  else if (line < position_ + pageSize_)
    Select(line - position_);
  else
    Fill(line - pageSize_ + 1, pageSize_ - 1);
}

bool SentenceArchivePaging::Changed(int kind, int index, int count) {
  const int row = row_;
  const int old = position_;
  Recount(count, pageSize_);
  if (kind == 0) {
    // The new count and maximum already hold here, though the page is not refilled.
    if (index >= old + pageSize_) return false;
    Fill(position_, row);
    return true;
  }
  if (old + pageSize_ < index) return false;
  // One line fewer: the page moves back by one line when it can.
  Fill(old == 0 ? 0 : old - 1, kNoRow);
  Select(row);
  return true;
}

}  // namespace vrk
