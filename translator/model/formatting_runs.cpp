#include "formatting_runs.h"

namespace vrk {

namespace {

// The length of the longest consistent stretch of 1..rest characters from
// the position. A stretch of one character is always consistent, and every
// shorter stretch of a consistent one is, so a halving search finds it.
int ConsistentLength(FormattedSpanSource& edit, int position, int rest) {
  auto consistent = [&](int length) {
    edit.Select(position, length);
    return edit.SelectionConsistent();
  };
  int good = rest;
  int bad = 0;  // the shortest length known to be inconsistent; 0 for none yet
  while (good > 1 && !consistent(good)) {
    bad = good;
    good /= 2;
  }
  if (bad == 0) return good;
  // Grow back: good is consistent, bad is not.
  while (bad - good > 1) {
    const int middle = good + (bad - good) / 2;
    if (consistent(middle))
      good = middle;
    else
      bad = middle;
  }
  return good;
}

}  // namespace

void TFormatTekstu::Capture(FormattedSpanSource& edit, int start, int length) {
  Clear();
  if (length <= 0) return;
  edit.BeginUpdate();
  const int end = start + length;
  int position = start;
  int last = start;
  while (position < end) {
    const int run = ConsistentLength(edit, position, end - position);
    edit.Select(position, run);
    starts_.push_back(position);
    fonts_.push_back(edit.SelectionAttributes());
    last = position;
    position += run > 0 ? run : 1;
  }
  edit.Select(last, 0);
  edit.EndUpdate();
}

int TFormatTekstu::RunAt(int position) const {
  int found = -1;
  for (std::size_t i = 0; i < starts_.size() && starts_[i] <= position; ++i) found = static_cast<int>(i);
  return found;
}

const TFont* TFormatTekstu::Run(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return &fonts_[static_cast<std::size_t>(index)];
}

int TFormatTekstu::RunStart(int index) const {
  if (index < 0 || index >= Count()) return -1;
  return starts_[static_cast<std::size_t>(index)];
}

void TFormatTekstu::Clear() {
  starts_.clear();
  fonts_.clear();
}

}  // namespace vrk
