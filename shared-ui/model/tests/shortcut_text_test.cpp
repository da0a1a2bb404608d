/*
 * Checks that key combinations survive being written as text and read back, in both the shortcut
 * and the hot-key notation. The first test goes through all key codes and modifier masks, the
 * second through hand-written texts, good and malformed.
 */
#include "shared-ui/model/shortcut_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/foundations/key_maps.h"
#include "engine/foundations/settings_object.h"

namespace vrk {
namespace {

TEST(ShortcutText, EveryTextOfAKeyReadsBackAsThatKey) {
  int named = 0;
  for (int key = 0; key <= 0xFF; ++key)
    for (int shift = 0; shift < 8; ++shift) {
      const std::string text = ShortCutText(key, shift);
      // A key without a name gives an empty text and has nothing to read back.
      if (text.empty()) continue;
      // Counts a key once, in its form without modifiers, so that the total below catches a lost
      // or added name.
      named += shift == 0;
      EXPECT_EQ(ShortCutFromText(text), (KeyWithShift{key, shift})) << text;
      EXPECT_EQ(HotKeyFromText(TTransUstawienia::HotKeyText(key, shift)), (KeyWithShift{key, shift})) << text;
    }
  EXPECT_EQ(named, 26 + 10 + 12 + 15 + 11);  // letters, digits, F1-F12, named keys, punctuation
}

TEST(ShortcutText, ReadsWhatAUserMightHaveStored) {
  struct Case {
    const char* text;
    std::optional<KeyWithShift> key;
  } cases[] = {
      {"ctrl+alt+a", KeyWithShift{'A', kShortcutCtrl | kShortcutAlt}},
      {"Alt+Shift+F5", KeyWithShift{0x74, kShortcutAlt | kShortcutShift}},
      {"Ctrl+\\", KeyWithShift{0xDC, kShortcutCtrl}},
      {"Shift+=", KeyWithShift{0xBB, kShortcutShift}},
      {"PgDn", KeyWithShift{0x22, 0}},
      {"", std::nullopt},
      {"Ctrl+", std::nullopt},
      {"Ctrl+Alt", std::nullopt},
      {"Ctrl+Foo", std::nullopt},
      {"Ctrl+AB", std::nullopt},
      {"Ctrl T", std::nullopt},
      {"Meta+T", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortCutFromText(c.text), c.key) << '"' << c.text << '"';
  EXPECT_EQ(HotKeyFromText("Ctrl+T"), (KeyWithShift{'T', 4}));
  EXPECT_EQ(HotKeyFromText("Shift+Alt+1"), (KeyWithShift{'1', 1 | 2}));
  EXPECT_EQ(HotKeyFromText("nothing"), std::nullopt);
}

}  // namespace
}  // namespace vrk
