// The dictionary viewer's history of shown headwords, without the window:
// items "[" + pair code + "] " + headword (engine text), oldest first, at
// most Max of them, and the position of the current one (-1 when empty).
// The window's back and next commands and its three history menus are built
// from it; the settings keep the items between runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// The history list and its position.
class ViewerHistory {
 public:
  // "[enpl] go" for a headword of a pair.
  static std::string ItemOf(int pair, std::string_view headword);
  // The pair of an item (its characters 2 to 5 as a pair code); 0 when none.
  static int PairOf(std::string_view item);
  // The headword of an item: all but its first 7 characters.
  static std::string HeadwordOf(std::string_view item);

  // A headword shown (ignored while navigating): the items after the
  // current one go, an equal item goes, the item is appended, the oldest
  // go while there are more than Max, and the last becomes the current one.
  void Add(int pair, std::string_view headword);
  // The last item is the current one; back only with two items or more.
  void ResetPosition();
  // Moves to item n (false, nothing changed, outside the list); back and
  // next follow the position.
  bool MoveTo(int n);
  // Empties the list.
  void Clear();
  // Takes the items of the settings (the newest Max kept).
  void Load(const std::vector<std::string>& items, int max);

  // One entry of the history menus: the item's index, its caption (the pair
  // code in the interface language's code page, the headword in its own
  // language's script) and whether it is the current one.
  struct MenuEntry {
    int Index = 0;
    std::u16string Caption;
    bool Current = false;
    bool operator==(const MenuEntry&) const = default;
  };
  // Every item for the history menu; the items before the position for the
  // back drop-down, those after it for the next drop-down.
  struct Menus {
    std::vector<MenuEntry> All;
    std::vector<MenuEntry> Back;
    std::vector<MenuEntry> Next;
  };
  Menus BuildMenus(int interfaceLanguage) const;

  std::vector<std::string> Items;
  int Position = -1;
  int Max = 20;
  bool Navigating = false;
  bool BackEnabled = false;
  bool NextEnabled = false;
};

}  // namespace vrk
