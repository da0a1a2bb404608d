// Shortcut texts read back into keys: the inverse of ShortCutText
// (engine/foundations/key_maps.h) and of the settings' HotKeyText, for the
// edits that show a shortcut as text and store it as a key.
#pragma once

#include <optional>
#include <string_view>

namespace vrk {

// A virtual key with its modifier bits.
struct KeyWithShift {
  int virtualKey = 0;
  int shiftState = 0;
  bool operator==(const KeyWithShift&) const = default;
};

// "Shift+Ctrl+Alt+A" back into the key and the shortcut bits (kShortcutShift,
// kShortcutCtrl, kShortcutAlt). The modifiers may come in any order and
// case; the key's name is one that ShortCutText gives. Nothing for an empty
// text, a modifier without a key, or a name no key has.
std::optional<KeyWithShift> ShortCutFromText(std::string_view text);

// The same text read with the shift-state bits of the hot key (1 Shift,
// 2 Alt, 4 Control): the inverse of TTransUstawienia::HotKeyText.
std::optional<KeyWithShift> HotKeyFromText(std::string_view text);

}  // namespace vrk
