// The special-letter key maps: for each language the key combinations that
// type its letters on a local keyboard (Ctrl+Alt+A for "ą" in Polish), plus a
// variant of the Russian map that reproduces the Russian keyboard layout, and
// each language's font character sets. The shortcut texts are those of the
// class library ("Ctrl+Alt+A", "Shift+2", a bare "A").
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vrk {

// One row of a key map: the shortcut and its letters in the language's code page.
struct TMapKeyRow {
  std::string Shortcut;
  char Upper = 0;
  char Lower = 0;
  char AltUpper = 0;
  char AltLower = 0;
};

inline constexpr int kMaxKeyMapRows = 40;

// The key map and character sets of one language.
struct TMapKeysInfo {
  bool HasMap = false;
  bool SimilarLettersConversion = false;  // converted for display while similar letters are shown
  std::uint8_t Charset = 0;
  std::uint8_t SimilarLettersCharset = 238;  // the charset while similar letters are shown
  std::string Name;                          // also the stem of its registry values
  std::int32_t RowCount = 0;
  std::array<TMapKeyRow, kMaxKeyMapRows> Rows;
};

// The map of a language 0..12; any other number gives an empty map.
const TMapKeysInfo& LanguageKeyMap(int language);
// The Russian keyboard variant ("RUALT").
const TMapKeysInfo& RussianVariantKeyMap();

// Shift-state bits of a shortcut.
inline constexpr int kShortcutShift = 1;
inline constexpr int kShortcutCtrl = 2;
inline constexpr int kShortcutAlt = 4;

// The class library's text of a key combination: "Shift+", "Ctrl+", "Alt+" in
// that order, then the key's name; empty for a key without a name.
std::string ShortCutText(int virtualKey, int shiftState);

}  // namespace vrk
