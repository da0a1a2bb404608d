/*
 * Builds the key maps once, on first use, from two included record lists, and names key
 * combinations as text. BuildMaps fills the map headers, then appends each row to its map,
 * converting the UTF-8 letters to single bytes of the language's code page. Maps 0..12 are indexed
 * by language and 13 is the Russian variant, which has its own accessor. ShortCutText works apart
 * from the maps and keeps no state.
 */
#include "key_maps.h"

#include <vector>

#include "char_set.h"
#include "code_pages.h"
#include "engine_text.h"

namespace vrk {

namespace {

struct MapRecord {
  int map;
  std::string_view name;
  bool hasMap;
  bool conversion;
  int charset;
};

// The included rows fill these fields by position, small letter before capital, the reverse of
// TMapKeyRow. An empty alternative column means that the row has none.
struct RowRecord {
  int map;
  std::string_view shortcut;  // UTF-8, as the other columns
  std::string_view lower;
  std::string_view upper;
  std::string_view altLower;
  std::string_view altUpper;
};

constexpr MapRecord kMaps[] = {
#include "key_map_records.inc"
};

constexpr RowRecord kRows[] = {
#include "key_map_rows.inc"
};

constexpr int kRussianVariant = 13;

// The one letter of a UTF-8 text in the code page of the map's language.
char Letter(std::string_view utf8, int language) {
  // Only the first UTF-16 unit is converted; an empty column gives a zero character.
  const std::u16string wide = Utf8ToUtf16(utf8);
  return wide.empty() ? '\0' : WideCharToAnsi(wide[0], language);
}

std::array<TMapKeysInfo, 14> BuildMaps() {
  std::array<TMapKeysInfo, 14> maps{};
  for (const auto& record : kMaps) {
    TMapKeysInfo& info = maps[static_cast<std::size_t>(record.map)];
    info.HasMap = record.hasMap;
    info.SimilarLettersConversion = record.conversion;
    info.Charset = static_cast<std::uint8_t>(record.charset);
    info.Name = std::string(record.name);
  }
  for (const auto& row : kRows) {
    TMapKeysInfo& info = maps[static_cast<std::size_t>(row.map)];
    // The variant has map number 13 but is no language of its own, so its letters are converted as
    // language 6, Russian.
    const int language = row.map == kRussianVariant ? 6 : row.map;
    // Rows keep the order of the included list within their map, and a map has room for
    // kMaxKeyMapRows of them.
    TMapKeyRow& out = info.Rows[static_cast<std::size_t>(info.RowCount++)];
    out.Shortcut = std::string(row.shortcut);
    out.Lower = Letter(row.lower, language);
    out.Upper = Letter(row.upper, language);
    // Without an alternative pair of its own a row repeats its letters.
    out.AltLower = row.altLower.empty() ? out.Lower : Letter(row.altLower, language);
    out.AltUpper = row.altUpper.empty() ? out.Upper : Letter(row.altUpper, language);
  }
  return maps;
}

const std::array<TMapKeysInfo, 14>& Maps() {
  static const auto maps = BuildMaps();
  return maps;
}

}  // namespace

const TMapKeysInfo& LanguageKeyMap(int language) {
  // Number 13 also gets the empty map here, although Maps() has an entry for it.
  static const TMapKeysInfo empty{};
  return InRange(language, 0, 12) ? Maps()[static_cast<std::size_t>(language)] : empty;
}

const TMapKeysInfo& RussianVariantKeyMap() { return Maps()[kRussianVariant]; }

std::string ShortCutText(int virtualKey, int shiftState) {
  std::string name;
  const int key = virtualKey & 0xFF;
  // The virtual key codes of letters and digits equal their ASCII codes, so the code itself is the
  // name.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    name = std::string(1, static_cast<char>(key));
  } else if (key >= 0x70 && key <= 0x7B) {
    // 0x70 gives F1 and 0x7B gives F12 (123 - 112 + 1).
    name = "F" + std::to_string(key - 0x70 + 1);
  } else {
    switch (key) {
      case 0x08: name = "BkSp"; break;
      case 0x09: name = "Tab"; break;
      case 0x0D: name = "Enter"; break;
      case 0x1B: name = "Esc"; break;
      case 0x20: name = "Space"; break;
      case 0x21: name = "PgUp"; break;
      case 0x22: name = "PgDn"; break;
      case 0x23: name = "End"; break;
      case 0x24: name = "Home"; break;
      case 0x25: name = "Left"; break;
      case 0x26: name = "Up"; break;
      case 0x27: name = "Right"; break;
      case 0x28: name = "Down"; break;
      case 0x2D: name = "Ins"; break;
      case 0x2E: name = "Del"; break;
      // The punctuation keys, named by their characters on the US layout.
      case 0xBA: name = ";"; break;
      case 0xBB: name = "="; break;
      case 0xBC: name = ","; break;
      case 0xBD: name = "-"; break;
      case 0xBE: name = "."; break;
      case 0xBF: name = "/"; break;
      case 0xC0: name = "`"; break;
      case 0xDB: name = "["; break;
      case 0xDC: name = "\\"; break;
      case 0xDD: name = "]"; break;
      case 0xDE: name = "'"; break;
      // Leaving before the prefixes are added means that a nameless key never yields a bare
      // "Ctrl+".
      default: return {};
    }
  }
  std::string text;
  if (shiftState & kShortcutShift) text += "Shift+";
  if (shiftState & kShortcutCtrl) text += "Ctrl+";
  if (shiftState & kShortcutAlt) text += "Alt+";
  return text + name;
}

}  // namespace vrk
