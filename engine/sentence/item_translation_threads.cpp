/*
 * Walks a sequence of items on a worker thread and supplies that walk for a list of wide or 8-bit
 * lines. The base loop passes every access to the items and both progress events through
 * CallSynchronized, and calls TranslateText directly between fetch and store. A fetched line fills
 * both input fields, and the result goes back from OutputWideText at the same index.
 */
#include "engine/sentence/item_translation_threads.h"

#include "engine/foundations/code_pages.h"

namespace vrk {

// --- TCustomTransThreadLines -------------------------------------------------

void TCustomTransThreadLines::TranslateInput() {
  CallSynchronized([this] { PrepareItems(); });
  CallSynchronized([this] { FireProgress(); });
  // The walk runs over 0 .. count-1 or over 1 .. count.
  const std::int32_t shift = ZeroBased ? 1 : 0;
  // PrepareItems must have run by now, since it sets ZeroBased. Three items run as 0, 1, 2 with
  // shift 1 and as 1, 2, 3 with shift 0.
  CurrentItem = 1 - shift;
  while (ItemCount - shift >= CurrentItem && !Terminated()) {
    CallSynchronized([this] { FetchItem(); });
    if (Terminated()) return;
    TranslateText();
    if (Terminated()) return;
    CallSynchronized([this] { StoreItem(); });
    if (Terminated()) return;
    // Counts finished items rather than indexes: the first item gives 1 in both numberings, so the
    // last one reaches ItemCount.
    ProgressPosition = CurrentItem + shift;
    CallSynchronized([this] { FireLineProgress(); });
    ++CurrentItem;
  }
}

// --- TTransThreadStringList --------------------------------------------------

void TTransThreadStringList::PrepareItems() {
  ZeroBased = true;
  ItemCount = 0;
  // A list pointer that is held but null fails the second test, so it leaves the count at 0 just
  // as an unset variant does.
  if (WideLineList* const* wide = std::get_if<WideLineList*>(&Lines); wide != nullptr && *wide != nullptr)
    ItemCount = (*wide)->Count();
  else if (AnsiLineList* const* ansi = std::get_if<AnsiLineList*>(&Lines); ansi != nullptr && *ansi != nullptr)
    ItemCount = (*ansi)->Count();
  ProgressMin = 0;
  ProgressMax = ItemCount;
  ProgressPosition = 0;
}

void TTransThreadStringList::FetchItem() {
  InputWideText.clear();
  InputText.clear();
  if (WideLineList* const* wide = std::get_if<WideLineList*>(&Lines); wide != nullptr && *wide != nullptr) {
    InputWideText = (*wide)->Line(CurrentItem);
    InputText = WideToAnsiText(InputWideText, SourceLanguage);
  } else if (AnsiLineList* const* ansi = std::get_if<AnsiLineList*>(&Lines); ansi != nullptr && *ansi != nullptr) {
    InputText = (*ansi)->Line(CurrentItem);
    InputWideText = AnsiToWideText(InputText, SourceLanguage, true);
  }
}

void TTransThreadStringList::StoreItem() {
  if (WideLineList* const* wide = std::get_if<WideLineList*>(&Lines); wide != nullptr && *wide != nullptr)
    (*wide)->SetLine(CurrentItem, OutputWideText);
  else if (AnsiLineList* const* ansi = std::get_if<AnsiLineList*>(&Lines); ansi != nullptr && *ansi != nullptr)
    (*ansi)->SetLine(CurrentItem, WideToAnsiText(OutputWideText, TargetLanguage));
}

}  // namespace vrk
