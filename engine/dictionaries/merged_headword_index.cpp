/*
 * Weaves the lines of the shown secondary dictionaries into the main dictionary's list without
 * storing a merged list. A secondary line carries the number of the main line it stands before, so
 * paging and position conversion come down to counting such lines. GetMergedPage keeps its place
 * in the MergeCursor of the dictionaries it reads and sets it anew on each call, so pages can be
 * read in any order. The dictionaries are borrowed and must outlive their stay in the list.
 */
#include "merged_headword_index.h"

#include "dictionary_kinds.h"
#include "main_format_dictionary.h"

namespace vrk {

TTransSlownikGlowny* TSlownikiWyswietlane::GetItem(int index) {
  CurrentDictionary = InRange(index, 0, Count() - 1) ? Items[static_cast<std::size_t>(index)] : nullptr;
  return CurrentDictionary;
}

int TSlownikiWyswietlane::MainIndex() const {
  for (int i = 0; i < Count(); ++i)
    if (Items[static_cast<std::size_t>(i)]->Kind == kKindMain) return i;
  // Falls back to the first dictionary. With an empty list 0 is no valid index, so callers that
  // use it as one check for that first.
  return 0;
}

bool TSlownikiWyswietlane::IsShownSecondary(int index) const {
  return index != MainIndex() && Items[static_cast<std::size_t>(index)]->ShownInMerge;
}

int TSlownikiWyswietlane::TotalCount() const {
  // Main entries that fail the mask are counted too, so the pages can hold fewer lines than this
  // total.
  int total = 0;
  for (const TTransSlownikGlowny* d : Items)
    if (d->ShownInMerge) total += d->Count();
  return total;
}

void TSlownikiWyswietlane::GetMergedPage(int start, int count, std::vector<std::string>& references,
                                         std::vector<std::string>& headwords) {
  references.clear();
  headwords.clear();
  if (Items.empty()) return;
  const int mainIndex = MainIndex();
  TTransSlownikGlowny& main = *Items[static_cast<std::size_t>(mainIndex)];
  // The main position of the next line of a secondary dictionary; -1 when
  // it has none left.
  auto nextPosition = [&](int k) {
    TTransSlownikGlowny& d = *Items[static_cast<std::size_t>(k)];
    return d.MergeCursor < d.Count() ? d.MergePositionAt(d.MergeCursor) : -1;
  };

  // Positioning: the secondary lines before the start are passed over, the
  // one with the smallest main position first.
  for (int k = 0; k < Count(); ++k)
    if (IsShownSecondary(k)) Items[static_cast<std::size_t>(k)]->MergeCursor = 0;
  int c = start;
  for (;;) {
    int best = -1;
    int bestPosition = 0;
    for (int k = 0; k < Count(); ++k) {
      if (!IsShownSecondary(k)) continue;
      const int p = nextPosition(k);
      if (p >= 0 && p < c && (best < 0 || p < bestPosition)) {
        best = k;
        bestPosition = p;
      }
    }
    if (best < 0) break;
    ++Items[static_cast<std::size_t>(best)]->MergeCursor;
    --c;
  }
  main.MergeCursor = c;

  const int total = TotalCount();
  int produced = 0;
  while (produced < count && start + produced < total) {
    const int d = main.MergeCursor;
    // A secondary line at position d goes first and leaves the main cursor alone, so all secondary
    // lines at d precede main line d, and those at main.Count() still follow the last main line.
    int secondary = -1;
    for (int k = 0; k < Count() && secondary < 0; ++k)
      if (IsShownSecondary(k) && nextPosition(k) == d) secondary = k;
    if (secondary >= 0) {
      TTransSlownikGlowny& s = *Items[static_cast<std::size_t>(secondary)];
      headwords.push_back(s.GetEntry(s.MergeCursor).Headword);
      references.push_back(std::to_string(secondary) + "=" + std::to_string(s.MergeCursor));
      ++s.MergeCursor;
      ++produced;
    } else if (InRange(d, 0, main.Count() - 1)) {
      const TTransSlownikSlowo& entry = main.GetEntry(d);
      if (entry.PassesMask) {
        headwords.push_back(entry.Headword);
        references.push_back(std::to_string(mainIndex) + "=" + std::to_string(d));
        ++produced;
      }
      // A masked line moves the cursor but does not count towards the page.
      main.MergeCursor = d + 1;
    } else {
      break;  // no line left
    }
  }
}

int TSlownikiWyswietlane::MergedPositionOf(int mainPosition, bool strict) const {
  int merged = mainPosition;
  for (int k = 0; k < Count(); ++k) {
    if (!IsShownSecondary(k)) continue;
    TTransSlownikGlowny& d = *Items[static_cast<std::size_t>(k)];
    for (int n = 0; n < d.Count(); ++n) {
      const int p = d.MergePositionAt(n);
      // Stopping here relies on ascending positions. With positions 0 and 2 and mainPosition 2,
      // the strict count gives 3 and the other 4.
      if (strict ? p >= mainPosition : p > mainPosition) break;
      ++merged;
    }
  }
  return merged;
}

int TSlownikiWyswietlane::MergedIndexOf(int dictionaryIndex, int lineIndex) const {
  if (!InRange(dictionaryIndex, 0, Count() - 1)) return 0;
  const bool ofMain = dictionaryIndex == MainIndex();
  const int a = ofMain ? lineIndex : Items[static_cast<std::size_t>(dictionaryIndex)]->MergePositionAt(lineIndex);
  int merged = a;
  for (int k = 0; k < Count(); ++k) {
    if (!IsShownSecondary(k)) continue;
    TTransSlownikGlowny& d = *Items[static_cast<std::size_t>(k)];
    // The lines placed before main line a; those placed at it stand before
    // the main line, and before the lines of the dictionaries after theirs.
    const bool atPositionFirst = ofMain || k < dictionaryIndex;
    const int end = k == dictionaryIndex ? lineIndex : d.Count();
    for (int n = 0; n < end; ++n) {
      const int p = d.MergePositionAt(n);
      if (p < a || (p == a && (atPositionFirst || k == dictionaryIndex))) ++merged;
    }
  }
  return merged;
}

bool TSlownikiWyswietlane::SearchResultsShown() const {
  for (const TTransSlownikGlowny* d : Items)
    if (d->SearchShown) return true;
  return false;
}

void TSlownikiWyswietlane::ShowSearchResults(bool show) {
  if (SearchResultsShown() == show) return;
  // Hidden dictionaries switch as well. All lists change before any position is recomputed, since
  // positions refer to lines of the main list.
  for (TTransSlownikGlowny* d : Items) d->ShowSearchResults(show);
  // The other dictionaries' lines changed: their positions are recomputed.
  for (int k = 0; k < Count(); ++k)
    if (k != MainIndex()) Items[static_cast<std::size_t>(k)]->RebuildMergePositions();
}

int TSlownikiWyswietlane::SearchTextW(std::u16string_view pattern, bool wholeWords, bool caseSensitive) {
  int hits = 0;
  for (TTransSlownikGlowny* d : Items)
    if (d->ShownInMerge) hits += d->SearchTextW(pattern, wholeWords, caseSensitive);
  return hits;
}

int TSlownikiWyswietlane::IndexOfKind(int kind) const {
  for (int i = 0; i < Count(); ++i)
    if (Items[static_cast<std::size_t>(i)]->Kind == kind) return i;
  return -1;
}

bool TSlownikiWyswietlane::IsKindShown(int kind) const {
  for (const TTransSlownikGlowny* d : Items)
    if (d->Kind == kind && d->ShownInMerge) return true;
  return false;
}

void TSlownikiWyswietlane::SetKindShown(int kind, bool show) {
  for (TTransSlownikGlowny* d : Items)
    if (d->Kind == kind) d->ShownInMerge = show;
}

}  // namespace vrk
