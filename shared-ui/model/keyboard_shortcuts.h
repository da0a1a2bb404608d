// The keyboard page's working copy of the special-letter shortcuts: for each
// of the 13 languages whether its shortcuts are on, its two lists of shortcut
// texts (one line per special letter of the language's key map, the second
// list for the Russian keyboard variant; an empty line is no shortcut) and
// the chosen variant (1, or 2 for the Russian keyboard). The page edits the
// copy; OK stores it into the settings, Cancel drops it. No Qt here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/foundations/settings_object.h"

namespace vrk {

// One row of the page's grid: the letter (two blanks before it) and its
// shortcut, or text 810 "(not assigned)".
struct ShortcutRow {
  std::u16string letter;
  std::u16string shortcut;
  bool operator==(const ShortcutRow&) const = default;
};

// What a key pressed in the grid did.
enum class ShortcutKeyResult {
  kNotTaken,   // not a shortcut key: the grid handles it (arrows, page keys)
  kCleared,    // Delete: the row has no shortcut now
  kAssigned,   // the row has the new shortcut
  kDuplicate,  // another row of the same list has it: text 117, the row keeps its old one
};

inline constexpr int kTextNotAssigned = 810;
inline constexpr int kTextShortcutExists = 117;
inline constexpr int kVirtualKeyDelete = 46;

class KeyboardShortcutsCopy {
 public:
  void Load(const TTransUstawienia& settings);
  // The flags, lists and variants back into the settings.
  void Store(TTransUstawienia& settings) const;

  bool Enabled(int language) const;
  void SetEnabled(int language, bool enabled);
  // 1, or 2 for Russian on the Russian keyboard variant.
  int Variant(int language) const;
  // Russian takes 1 or 2 (anything else reads as 1); other languages always 1.
  void SetVariant(int language, int variant);
  const std::vector<std::string>& List(int language, int variant) const;

  // Whether the language has special letters (a key map) to give shortcuts.
  static bool HasLetters(int language);
  // The grid rows of the language's current variant: one per line of its
  // list. `similarLetters` shows each letter's similar-letters substitute (as
  // the East European code page draws it); texts in the interface language.
  std::vector<ShortcutRow> Rows(int language, bool similarLetters, int interfaceLanguage) const;

  // A key pressed on a row (`shiftState`: 1 Shift, 2 Alt, 4 Control).
  // Delete empties the row; a key above 30 that is not one of 33..40 becomes
  // the row's shortcut with the shift state without Shift, unless another
  // row of the same list has that shortcut.
  ShortcutKeyResult KeyDown(int language, int row, int virtualKey, int shiftState);

 private:
  struct Language {
    bool enabled = false;
    std::array<std::vector<std::string>, 2> lists;
    int variant = 1;
  };
  static bool Valid(int language) { return language >= 0 && language < 13; }
  std::vector<std::string>& CurrentList(int language);

  std::array<Language, 13> languages_{};
};

// The text of a shortcut as a key press in the grid makes it: the key with
// Control and Alt of the shift state, never Shift.
std::string GridShortcutText(int virtualKey, int shiftState);

}  // namespace vrk
