/*
 * Holds an editable copy of the special-letter shortcuts, apart from the settings. Load fills it,
 * Rows turns one language's current list into grid text, KeyDown and the setters change it, and
 * Store writes it back; until then the settings do not change. A language is an index into the
 * array, and the public methods check it first, answering a bad one with a neutral value or no
 * change. Variants count from 1, the lists from 0.
 */
#include "shared-ui/model/keyboard_shortcuts.h"

#include "engine/foundations/case_mapping.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/key_maps.h"
#include "engine/foundations/language_table.h"

namespace vrk {

namespace {

// List returns a reference, so its empty answer has to be an object that outlives the call.
const std::vector<std::string> kNoList;

// The key map of a language's variant.
const TMapKeysInfo& MapOf(int language, int variant) {
  return language == kLangRussian && variant == 2 ? RussianVariantKeyMap() : LanguageKeyMap(language);
}

bool SameShortcut(std::string_view a, std::string_view b) { return LowerCase1250(a) == LowerCase1250(b); }

}  // namespace

void KeyboardShortcutsCopy::Load(const TTransUstawienia& settings) {
  // The variant is taken over as it stands; SetVariant's limits apply only to changes made through
  // it.
  for (std::size_t i = 0; i < languages_.size(); ++i) {
    languages_[i].enabled = settings.KeyMapEnabled[i];
    languages_[i].lists = settings.KeyMapLists[i];
    languages_[i].variant = settings.KeyMapTab[i];
  }
}

void KeyboardShortcutsCopy::Store(TTransUstawienia& settings) const {
  // All the languages are written, edited or not, so a change made to these settings since Load is
  // overwritten.
  for (std::size_t i = 0; i < languages_.size(); ++i) {
    settings.KeyMapEnabled[i] = languages_[i].enabled;
    settings.KeyMapLists[i] = languages_[i].lists;
    settings.KeyMapTab[i] = languages_[i].variant;
  }
}

bool KeyboardShortcutsCopy::Enabled(int language) const {
  // The range test must come first, since a negative number cast to size_t would become a huge
  // index.
  return Valid(language) && languages_[static_cast<std::size_t>(language)].enabled;
}

void KeyboardShortcutsCopy::SetEnabled(int language, bool enabled) {
  if (Valid(language)) languages_[static_cast<std::size_t>(language)].enabled = enabled;
}

int KeyboardShortcutsCopy::Variant(int language) const {
  return Valid(language) ? languages_[static_cast<std::size_t>(language)].variant : 1;
}

void KeyboardShortcutsCopy::SetVariant(int language, int variant) {
  if (!Valid(language)) return;
  languages_[static_cast<std::size_t>(language)].variant =
      language == kLangRussian && (variant == 1 || variant == 2) ? variant : 1;
}

const std::vector<std::string>& KeyboardShortcutsCopy::List(int language, int variant) const {
  if (!Valid(language) || (variant != 1 && variant != 2)) return kNoList;
  return languages_[static_cast<std::size_t>(language)].lists[static_cast<std::size_t>(variant - 1)];
}

std::vector<std::string>& KeyboardShortcutsCopy::CurrentList(int language) {
  // The caller must have checked the language: there is no range test here. Any variant but 2
  // means the first list.
  Language& entry = languages_[static_cast<std::size_t>(language)];
  return entry.lists[entry.variant == 2 ? 1 : 0];
}

bool KeyboardShortcutsCopy::HasLetters(int language) { return LanguageKeyMap(language).HasMap; }

std::vector<ShortcutRow> KeyboardShortcutsCopy::Rows(int language, bool similarLetters, int interfaceLanguage) const {
  std::vector<ShortcutRow> rows;
  if (!Valid(language) || !HasLetters(language)) return rows;
  const int variant = Variant(language);
  const TMapKeysInfo& map = MapOf(language, variant);
  const std::u16string notAssigned = GetInterfaceTextW(interfaceLanguage, kTextNotAssigned, false);
  const std::vector<std::string>& list = List(language, variant);
  for (std::size_t i = 0; i < list.size(); ++i) {
    ShortcutRow row;
    row.letter = u"  ";
    // The list decides how many rows there are. A line beyond the key map's rows still gets a row,
    // with only the two blanks for its letter.
    if (i < static_cast<std::size_t>(map.RowCount)) {
      const TMapKeyRow& keys = map.Rows[i];
      // The substitute is a byte of the language's code page that the East
      // European code page draws like the letter.
      row.letter += similarLetters ? AnsiCharToWide(keys.AltLower, kLangPolish, false)
                                   : AnsiCharToWide(keys.Lower, language, false);
    }
    row.shortcut = list[i].empty() ? notAssigned : AnsiToWideText(list[i], language, false);
    rows.push_back(std::move(row));
  }
  return rows;
}

ShortcutKeyResult KeyboardShortcutsCopy::KeyDown(int language, int row, int virtualKey, int shiftState) {
  if (!Valid(language) || !HasLetters(language)) return ShortcutKeyResult::kNotTaken;
  std::vector<std::string>& list = CurrentList(language);
  if (row < 0 || row >= static_cast<int>(list.size())) return ShortcutKeyResult::kNotTaken;
  // Delete is tested before the general rule because its code, 46, lies outside 33..40 and would
  // otherwise become a shortcut itself. The shift state does not matter here.
  if (virtualKey == kVirtualKeyDelete) {
    list[static_cast<std::size_t>(row)].clear();
    return ShortcutKeyResult::kCleared;
  }
  // Codes 31 and 32 pass, as does anything from 41 up.
  if (virtualKey <= 30 || (virtualKey >= 33 && virtualKey <= 40)) return ShortcutKeyResult::kNotTaken;
  const std::string text = GridShortcutText(virtualKey, shiftState);
  if (text.empty()) return ShortcutKeyResult::kNotTaken;
  // The row itself is skipped, so pressing its present shortcut again counts as assigned. Case
  // does not matter in the comparison, and on a duplicate the list is left unchanged.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (static_cast<int>(i) != row && SameShortcut(list[i], text)) return ShortcutKeyResult::kDuplicate;
  list[static_cast<std::size_t>(row)] = text;
  return ShortcutKeyResult::kAssigned;
}

std::string GridShortcutText(int virtualKey, int shiftState) {
  // Shift's bit, 1, is dropped: state 5 (Control and Shift) gives the same text as state 4.
  const int state = ((shiftState & 4) ? kShortcutCtrl : 0) | ((shiftState & 2) ? kShortcutAlt : 0);
  return ShortCutText(virtualKey, state);
}

}  // namespace vrk
