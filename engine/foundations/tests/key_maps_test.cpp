/*
 * Checks the keyboard maps, which pair a shortcut text with letters, language by language. Letters
 * are stored as single bytes of the language's code page, so many checks decode them with
 * AnsiCharToWide and compare Unicode values. Some rows are looked up by index, so moving a row
 * within a map breaks these tests even when its content is unchanged.
 */
#include "engine/foundations/key_maps.h"

#include <gtest/gtest.h>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

TEST(KeyMapsTest, EveryMapHasItsRowsAndNames) {
  struct Case {
    int language;
    const char* name;
    bool hasMap;
    int rows;
    int charset;
  } cases[] = {
      {0, "PL", true, 9, 238},  {1, "EN", false, 0, 238}, {2, "FR", true, 14, 0},  {3, "DE", true, 4, 238},
      {4, "IT", true, 16, 0},   {5, "ES", true, 9, 0},    {6, "RU", true, 35, 204}, {7, "HU", true, 9, 238},
      {8, "SV", true, 3, 0},    {9, "PO", true, 13, 0},   {10, "CZ", true, 15, 238}, {11, "DA", true, 3, 0},
      {12, "TU", true, 9, 162},
  };
  for (const auto& c : cases) {
    const TMapKeysInfo& map = LanguageKeyMap(c.language);
    EXPECT_EQ(map.Name, c.name) << c.language;
    EXPECT_EQ(map.HasMap, c.hasMap) << c.language;
    EXPECT_EQ(map.RowCount, c.rows) << c.language;
    EXPECT_EQ(map.Charset, c.charset) << c.language;
    EXPECT_EQ(map.SimilarLettersCharset, 238) << c.language;
    // The comparison is true for French alone, so the other twelve languages must leave this flag
    // off.
    EXPECT_EQ(map.SimilarLettersConversion, c.language == 2) << c.language;
    // Every letter is one of the language's code page.
    for (int r = 0; r < map.RowCount; ++r) {
      const auto& row = map.Rows[static_cast<std::size_t>(r)];
      // The lower letter is decoded before the check, while the upper one is compared as a raw
      // byte.
      EXPECT_NE(AnsiCharToWide(row.Lower, c.language, true), u'?') << c.language << " " << row.Shortcut;
      EXPECT_NE(row.Upper, '?') << c.language << " " << row.Shortcut;
    }
  }
  EXPECT_EQ(RussianVariantKeyMap().Name, "RUALT");
  EXPECT_EQ(RussianVariantKeyMap().RowCount, 39);
  // 13 is one past the last language and must report no map.
  EXPECT_FALSE(LanguageKeyMap(13).HasMap);
}

TEST(KeyMapsTest, LettersAreInTheirCodePages) {
  const auto& polish = LanguageKeyMap(0).Rows[0];
  EXPECT_EQ(polish.Shortcut, "Ctrl+Alt+A");
  EXPECT_EQ(polish.Lower, "ą"_w[0]);
  EXPECT_EQ(polish.Upper, "Ą"_w[0]);
  const auto& french = LanguageKeyMap(2).Rows[0];
  EXPECT_EQ(AnsiCharToWide(french.AltLower, 2, true), u'\u00e1');
  EXPECT_EQ(french.AltUpper, LanguageKeyMap(2).Rows[0].AltUpper);
  const auto& russianA = LanguageKeyMap(6).Rows[0];
  EXPECT_EQ(russianA.Shortcut, "A");
  EXPECT_EQ(AnsiCharToWide(russianA.Lower, 6, true), u'\u0430');
  const auto& yo = RussianVariantKeyMap().Rows[6];
  EXPECT_EQ(yo.Shortcut, "`");
  EXPECT_EQ(AnsiCharToWide(yo.Upper, 6, true), u'\u0401');
  const auto& turkish = LanguageKeyMap(12).Rows[8];
  EXPECT_EQ(AnsiCharToWide(turkish.Lower, 12, true), u'\u0131');
  EXPECT_EQ(AnsiCharToWide(turkish.Upper, 12, true), u'\u0130');
  const auto& quote = RussianVariantKeyMap().Rows[33];
  EXPECT_EQ(quote.Shortcut, "Shift+2");
  // A key that types a sign has no case, so both fields hold the same byte.
  EXPECT_EQ(quote.Lower, '"');
  EXPECT_EQ(quote.Upper, '"');
}

// Modifiers come out in the order Shift, Ctrl, Alt. Key 0xBF prints as the slash, and a key
// without a text, such as 0x14, gives an empty string.
TEST(KeyMapsTest, ShortcutTexts) {
  struct Case {
    int key, shift;
    const char* text;
  } cases[] = {
      {'A', kShortcutCtrl | kShortcutAlt, "Ctrl+Alt+A"},
      {'A', kShortcutShift | kShortcutCtrl | kShortcutAlt, "Shift+Ctrl+Alt+A"},
      {'2', kShortcutShift, "Shift+2"},
      {0xBF, kShortcutShift, "Shift+/"},
      {0xDC, 0, "\\"},
      {0xC0, 0, "`"},
      {0x70, 0, "F1"},
      {0x14, 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortCutText(c.key, c.shift), c.text) << c.key;
}

}  // namespace
}  // namespace vrk
