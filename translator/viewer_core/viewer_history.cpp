/*
 * Keeps the list of visited headwords, oldest first, with a current position for going back and
 * forward. Each item is one string made of the pair's code in brackets and the headword, and the
 * helpers take it apart by fixed offsets, so building and parsing have to change together. Changes
 * to the list end in ResetPosition, which moves to the newest item and recomputes the button
 * states.
 */
#include "viewer_history.h"

#include <algorithm>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"

namespace vrk {

namespace {

// "[" + four letters + "] " before the headword.
constexpr std::size_t kHeadLength = 7;

}  // namespace

std::string ViewerHistory::ItemOf(int pair, std::string_view headword) {
  return "[" + PairCode(pair) + "] " + std::string(headword);
}

int ViewerHistory::PairOf(std::string_view item) { return item.size() < 5 ? 0 : PairFromCode(item.substr(1, 4)); }

std::string ViewerHistory::HeadwordOf(std::string_view item) {
  return item.size() <= kHeadLength ? std::string() : std::string(item.substr(kHeadLength));
}

void ViewerHistory::Add(int pair, std::string_view headword) {
  // While Navigating is set nothing is recorded, so the items ahead of the position survive.
  if (Navigating) return;
  // Cutting off the forward items comes first, because Position is an index into the list before
  // duplicates are removed. With a, b, c at position 0, adding b gives a, b.
  if (Position >= 0 && Position < static_cast<int>(Items.size()))
    Items.erase(Items.begin() + Position + 1, Items.end());
  const std::string item = ItemOf(pair, headword);
  std::erase(Items, item);
  Items.push_back(item);
  while (static_cast<int>(Items.size()) > std::max(Max, 1)) Items.erase(Items.begin());
  ResetPosition();
}

void ViewerHistory::ResetPosition() {
  Position = static_cast<int>(Items.size()) - 1;
  BackEnabled = Items.size() >= 2;
  NextEnabled = false;
}

bool ViewerHistory::MoveTo(int n) {
  // A refused move leaves the position and both button states as they were.
  if (n < 0 || n >= static_cast<int>(Items.size())) return false;
  Position = n;
  BackEnabled = Position > 0;
  NextEnabled = Position < static_cast<int>(Items.size()) - 1;
  return true;
}

void ViewerHistory::Clear() {
  Items.clear();
  Position = -1;
  ResetPosition();
}

void ViewerHistory::Load(const std::vector<std::string>& items, int max) {
  Max = max;
  const std::size_t keep = std::min(items.size(), static_cast<std::size_t>(std::max(max, 1)));
  // The newest items are at the end, so 12 items with a max of 10 lose the first two.
  Items.assign(items.end() - static_cast<std::ptrdiff_t>(keep), items.end());
  ResetPosition();
}

ViewerHistory::Menus ViewerHistory::BuildMenus(int interfaceLanguage) const {
  Menus menus;
  for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
    const std::string& item = Items[static_cast<std::size_t>(i)];
    const std::string head = item.substr(0, std::min(item.size(), kHeadLength));
    const int language = item.size() >= 3 ? LanguageFromCode(item.substr(1, 2)) : 0;
    // The bracketed head is converted in the interface language, the headword in the pair's first
    // language. The index i refers to the full list in all three menus, so it fits MoveTo.
    MenuEntry entry{i, AnsiToWideText(head, interfaceLanguage, true) + EngineToWide(HeadwordOf(item), language, true),
                    i == Position};
    menus.All.push_back(entry);
    if (i < Position) menus.Back.push_back(entry);
    if (i > Position) menus.Next.push_back(entry);
  }
  return menus;
}

}  // namespace vrk
