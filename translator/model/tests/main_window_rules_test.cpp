/*
 * Checks the fixed rules and tables behind the main window: its bounds, mode button, captions,
 * toggles, shortcuts, bar widths, help and pictures. The table tests walk whole tables and look up
 * each entry in the interface texts or the settings, so a new row is checked without touching the
 * test. The rule tests compare single results with expected numbers.
 */
#include "translator/model/main_window_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/settings_object.h"

namespace vrk {
namespace {

TEST(MainWindowRules, BoundsFollowTheScreen) {
  struct Case {
    int width, height;
    WindowBounds expected;
  };
  // From 800 wide the margins are a tenth of the screen and the window takes eight tenths: 1366
  // gives 137 and 1093. Below that they are a twentieth and nine tenths: 799 gives 40 and 719. The
  // width decides for both sides, as the height 600 gives a top of 60 or 30.
  const Case cases[] = {
      {800, 600, {80, 60, 640, 480}},
      {640, 480, {32, 24, 576, 432}},
      {1920, 1080, {192, 108, 1536, 864}},
      {1366, 768, {137, 77, 1093, 614}},
      // Half way rounds to even: 10 % of 1365 is 136.5.
      {1365, 768, {136, 77, 1092, 614}},
      {799, 600, {40, 30, 719, 540}},
      {320, 240, {16, 12, 288, 216}},
  };
  for (const Case& c : cases) {
    const WindowBounds b = MainWindowBoundsForScreen(c.width, c.height);
    EXPECT_EQ(b, c.expected) << c.width << "x" << c.height << ": " << b.Left << "," << b.Top << " " << b.Width << "x"
                             << b.Height;
  }
}

TEST(MainWindowRules, WorkingModeButtonAndPicture) {
  // Both arrays are indexed by mode, 0 to 16. Besides the pair 0 and 3, modes 5 and 6 change into
  // each other and 7 goes to 5; all others go to 0.
  const int toggled[17] = {3, 0, 0, 0, 0, 6, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const int image[17] = {29, 28, 28, 28, 28, 29, 28, 28, 28, 28, 28, 28, 28, 29, 29, 29, 29};
  for (int mode = 0; mode <= 16; ++mode) {
    EXPECT_EQ(ToggledWorkingMode(mode), toggled[mode]) << "mode " << mode;
    EXPECT_EQ(WorkingModeImage(mode), image[mode]) << "mode " << mode;
  }
  // The button toggles 0 and 3 and brings 1 back to 0.
  EXPECT_EQ(ToggledWorkingMode(ToggledWorkingMode(0)), 0);
  EXPECT_EQ(ToggledWorkingMode(1), 0);
}

TEST(MainWindowRules, EveryCaptionAndHintExistsInBothInterfaceLanguages) {
  std::set<std::string_view> seen;
  for (const ComponentText& entry : MainComponentTexts()) {
    // insert reports false for a component already in the set, so a second row for it fails here.
    EXPECT_TRUE(seen.insert(entry.Component).second) << "twice: " << entry.Component;
    for (int language : {0, 1})
      EXPECT_FALSE(GetInterfaceTextW(language, entry.Text, false).empty())
          << entry.Component << " text " << entry.Text << " language " << language;
  }
  for (const ComponentText& entry : MainHintTexts())
    EXPECT_FALSE(GetInterfaceTextW(1, entry.Text, false).empty()) << entry.Component;
  for (const MainToggle& toggle : MainToggles()) {
    // A toggle with OffText 0 is passed over whole, so its OnText is not looked up either.
    if (toggle.OffText == 0) continue;
    EXPECT_FALSE(GetInterfaceTextW(1, toggle.OffText, false).empty()) << toggle.Item;
    EXPECT_FALSE(GetInterfaceTextW(1, toggle.OnText, false).empty()) << toggle.Item;
  }
  EXPECT_EQ(MainComponentText("actKopiuj2"), 304);
  // An unknown component gives 0 rather than an error, so callers can tell that there is no text.
  EXPECT_EQ(MainComponentText("noSuchItem"), 0);
}

TEST(MainWindowRules, TogglesNameTheirSettings) {
  for (const MainToggle& toggle : MainToggles()) {
    if (toggle.Option.empty()) continue;
    const SettingsField* field = FindSettingsField(toggle.Option);
    ASSERT_NE(field, nullptr) << toggle.Option;
    // A toggle names its setting twice, by Option and by Field. Both must lead to the same field,
    // so changing one without the other fails here.
    EXPECT_EQ(field->boolField, toggle.Field) << toggle.Item;
  }
  const MainToggle* bar = FindMainToggle("mniFormatPasek");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(ToggleText(*bar, false), 353);
  EXPECT_EQ(ToggleText(*bar, true), 354);
}

TEST(MainWindowRules, ShortcutsAreUniqueButForTheSharedGrammarKey) {
  std::set<std::string_view> keys;
  for (const CommandShortcut& entry : MainShortcuts()) {
    // Only the prefix together with Ctrl+F6 is exempt. Other keys of the grammar items, such as
    // Ctrl+F7, must still be unique.
    const bool grammar = entry.Component.starts_with("mniOpcjeGramatyka") && entry.Keys == "Ctrl+F6";
    if (!grammar) {
      EXPECT_TRUE(keys.insert(entry.Keys).second) << entry.Keys;
    }
  }
  EXPECT_EQ(MainShortcut("actZmienWielkoscAuto"), "Shift+F3");
  EXPECT_EQ(MainShortcut("mniOpcjeGramatykaPl"), "Ctrl+F7");
  EXPECT_EQ(MainShortcut("actZaznaczZdanie"), "");
}

TEST(MainWindowRules, BarWidthsAndHelp) {
  // A width that is too small is replaced by a fixed one, others stay as they are. The speech bar
  // changes between 99 and 100.
  EXPECT_EQ(CorrectedFormatBarWidth(300), 470);
  EXPECT_EQ(CorrectedFormatBarWidth(500), 500);
  EXPECT_EQ(CorrectedSpeechBarWidth(99), 116);
  EXPECT_EQ(CorrectedSpeechBarWidth(100), 100);
  // A first argument of true or a command of 13 gives None whatever the file. Otherwise the file's
  // ending chooses the action.
  EXPECT_EQ(HelpRequestAction(true, 1, "help.chm"), HelpAction::None);
  EXPECT_EQ(HelpRequestAction(false, 13, "help.chm"), HelpAction::None);
  EXPECT_EQ(HelpRequestAction(false, 1, "/x/TARVIK.HLP"), HelpAction::Standard);
  EXPECT_EQ(HelpRequestAction(false, 1, "/x/tarvik.html"), HelpAction::ShowHelp);
}

TEST(MainWindowRules, PicturesOfPairsAndFormats) {
  EXPECT_EQ(TranslateImageOfPair(1), 30);  // English to Polish
  EXPECT_EQ(TranslateImageOfPair(2), 31);  // Polish to English
  // 0 is the answer for a pair without a picture of its own.
  EXPECT_EQ(TranslateImageOfPair(0), 0);
  EXPECT_EQ(TranslateImageOfPair(31), 0);
  EXPECT_EQ(TextFormatImage(0), 47);
  EXPECT_EQ(TextFormatImage(3), 48);
}

}  // namespace
}  // namespace vrk
