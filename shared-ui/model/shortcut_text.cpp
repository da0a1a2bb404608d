/*
 * Turns the text of a shortcut into a key code and modifier bits. ShortCutFromText strips the
 * modifier prefixes, then asks ShortCutText for the name of one code after another until one
 * matches what is left. HotKeyFromText runs the same parse and remaps the bits.
 */
#include "shortcut_text.h"

#include <array>
#include <string>

#include "engine/foundations/key_maps.h"

namespace vrk {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

struct Modifier {
  std::string_view prefix;
  int bit;
};
constexpr std::array<Modifier, 3> kModifiers{{{"Shift+", kShortcutShift}, {"Ctrl+", kShortcutCtrl}, {"Alt+", kShortcutAlt}}};

}  // namespace

std::optional<KeyWithShift> ShortCutFromText(std::string_view text) {
  int shift = 0;
  // Passes repeat until one strips nothing: "Alt+Shift+A" loses "Alt+" in the first pass and
  // "Shift+" in the second.
  for (bool found = true; found;) {
    found = false;
    for (const Modifier& m : kModifiers)
      if (text.size() > m.prefix.size() && SameText(text.substr(0, m.prefix.size()), m.prefix)) {
        shift |= m.bit;
        text.remove_prefix(m.prefix.size());
        found = true;
      }
  }
  if (text.empty()) return std::nullopt;
  // Every key's name comes from ShortCutText itself, so the two never differ.
  for (int key = 1; key <= 0xFF; ++key)
    if (SameText(ShortCutText(key, 0), text)) return KeyWithShift{key, shift};
  return std::nullopt;
}

std::optional<KeyWithShift> HotKeyFromText(std::string_view text) {
  auto key = ShortCutFromText(text);
  if (!key) return std::nullopt;
  const int bits = key->shiftState;
  // The two bit sets differ, so bits are translated one by one: Shift with Ctrl gives 1 | 4 = 5.
  key->shiftState = ((bits & kShortcutShift) ? 1 : 0) | ((bits & kShortcutAlt) ? 2 : 0) | ((bits & kShortcutCtrl) ? 4 : 0);
  return key;
}

}  // namespace vrk
