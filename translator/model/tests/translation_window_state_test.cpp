/*
 * Checks the state behind a translation window and the helpers around it. Setters such as SetPair
 * and SetActivePane keep dependent fields in step, while plain fields such as Translating take
 * effect when UpdateSelectionFlags is called again. The other tests cover captions, pane sizes,
 * saving and restoring the layout, spotting text with hard line breaks, and naming template files.
 */
#include "translator/model/translation_window_state.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/settings_object.h"

namespace vrk {
namespace {

std::string Utf8(const std::u16string& text) { return Utf16ToUtf8(text); }

TEST(TranslationWindowState, InitialValues) {
  const TTranslationWindowState state;
  EXPECT_EQ(state.ActivePane, kSourcePane);
  EXPECT_FALSE(state.Translating);
  EXPECT_TRUE(state.Loading);
  EXPECT_FALSE(state.SentenceView);
  EXPECT_TRUE(state.Layout.HorizontalView);
  EXPECT_EQ(state.Layout.DictionaryPanePosition, 0);
  EXPECT_EQ(state.Layout.BottomHeightPercent, 50);
  EXPECT_EQ(state.Layout.TopWidthPercent, 50);
  EXPECT_EQ(state.Layout.ReservedPercent, 30);
  EXPECT_EQ(state.Layout.SentenceLeftPercent, 50);
  EXPECT_EQ(state.Layout.DictionaryWidthPercent, 20);
  EXPECT_TRUE(state.Layout.WordTracking);
  EXPECT_FALSE(state.Layout.SentenceTracking);
  // -1 stands for no tracked sentence, since 0 is a valid index.
  for (const TPaneRecord& pane : state.Panes) {
    EXPECT_EQ(pane.TrackedSentence, -1);
    EXPECT_EQ(pane.FileKind, kRichTextFileKind);
    EXPECT_EQ(pane.Hover, TPaneHover{});
  }
}

TEST(TranslationWindowState, PairAndActivePaneGiveTheLanguages) {
  TTranslationWindowState state;
  state.SetPair(1);  // English to Polish
  EXPECT_EQ(state.Panes[kSourcePane].Language, 1);
  EXPECT_EQ(state.Panes[kTranslationPane].Language, 0);
  EXPECT_EQ(state.ActiveLanguage, 1);
  EXPECT_EQ(state.OtherLanguage, 0);
  state.SetActivePane(kTranslationPane);
  EXPECT_EQ(state.ActiveLanguage, 0);
  EXPECT_EQ(state.OtherLanguage, 1);
  // The languages are worked out again for the pane that stays active: the translation side of
  // pair 2 has language 1, so ActiveLanguage goes from 0 to 1.
  state.SetPair(2);  // the active pane stays the translation pane
  EXPECT_EQ(state.ActiveLanguage, 1);
}

TEST(TranslationWindowState, WordAndSentenceTrackingExcludeEachOther) {
  TTranslationWindowState state;
  state.SetSentenceTracking(true);
  EXPECT_FALSE(state.Layout.WordTracking);
  state.SetWordTracking(true);
  EXPECT_FALSE(state.Layout.SentenceTracking);
  // Switching one kind off does not bring the other back; both may be off.
  state.SetWordTracking(false);
  EXPECT_FALSE(state.Layout.WordTracking);
  EXPECT_FALSE(state.Layout.SentenceTracking);
}

TEST(TranslationWindowState, SelectionFlagsOnlyWhileNoRunGoes) {
  TTranslationWindowState state;
  state.UpdateSelectionFlags(true, true);
  EXPECT_TRUE(state.CanCopy);
  EXPECT_TRUE(state.SourceIsActive);
  EXPECT_FALSE(state.CanGoToNext);
  // CanGoToNext follows sentence tracking and highlighting, not the two arguments: it turns true
  // below although both are false.
  state.SetSentenceTracking(true);
  state.Highlighting = true;
  state.UpdateSelectionFlags(false, false);
  EXPECT_FALSE(state.CanCopy);
  EXPECT_TRUE(state.CanGoToNext);
  // A running translation overrides everything else: all three flags fall at the next update, even
  // with both arguments true.
  state.Translating = true;
  state.UpdateSelectionFlags(true, true);
  EXPECT_FALSE(state.CanCopy || state.SourceIsActive || state.CanGoToNext);
}

TEST(TranslationWindowState, Captions) {
  // The caption shows the language in capitals and the file name without its folders; the last
  // argument adds the star.
  EXPECT_EQ(Utf8(PaneCaption(u"angielski", "/home/ola/list.rtf", false)), "ANGIELSKI  [list.rtf]");
  EXPECT_EQ(Utf8(PaneCaption(u"polski", "Dokument1.rtf", true)), "POLSKI  [Dokument1.rtf *]");
  EXPECT_EQ(Utf8(TabCaption("/a.b/list.txt", u"Ang>Pol")), "list.txt [ANG>POL]");
}

TEST(TranslationWindowState, ExtentsKeepTheirMinimum) {
  struct Case {
    int area, percent, minimum, expected;
  };
  // The percentage is rounded, so half of 401 gives 201, and then kept within limits. 10% of 200
  // is 20 and rises to the minimum of 30. 95% of 400 is 380 but falls to 370, which leaves 30 for
  // the other pane. An area of 20 is below the minimum and is given whole. In an area of 50 two
  // minimums do not fit, so 90% stays at 45.
  const Case cases[] = {
      {400, 50, 30, 200}, {400, 10, 30, 40}, {200, 10, 30, 30}, {1000, 10, 30, 100},
      {20, 50, 30, 20},   {0, 50, 30, 0},    {401, 50, 30, 201}, {400, 95, 30, 370}, {50, 90, 30, 45},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PaneExtent(c.area, c.percent, c.minimum), c.expected) << c.area << " " << c.percent << "%";
  // The way back from a size to a percentage: 133 of 400 is 33.25 and gives 33. An area of 0
  // cannot be divided by, so the last argument comes back.
  EXPECT_EQ(PercentOfArea(40, 400, 50), 10);
  EXPECT_EQ(PercentOfArea(133, 400, 50), 33);
  EXPECT_EQ(PercentOfArea(10, 0, 50), 50);
}

TEST(TranslationWindowState, LayoutRoundTripsThroughATemporaryDocument) {
  // Every value asserted in InitialValues is changed here, so a field that is not stored or not
  // loaded would show in the comparison.
  TTranslationWindowLayout layout;
  layout.HorizontalView = false;
  layout.BottomHeightPercent = 10;
  layout.TopWidthPercent = 70;
  layout.ReservedPercent = 31;
  layout.SentenceLeftPercent = 40;
  layout.SentenceLeftWidth = 123;
  layout.DictionaryPanePosition = 2;
  layout.DictionaryWidthPercent = 25;
  layout.WordTracking = false;
  layout.SentenceTracking = true;
  TPlikTymczasowyItem item;
  StoreLayout(layout, item);
  TTranslationWindowLayout back;
  LoadLayout(item, back);
  EXPECT_EQ(back, layout);
  // Damaged stored values fall back to the defaults.
  item.MainRatio = 500;
  item.SlownikWOknie = 9;
  // The target still holds 10 and 2 from the first load, so 50 and 0 below prove that the defaults
  // are written, not merely left in place.
  LoadLayout(item, back);
  EXPECT_EQ(back.BottomHeightPercent, 50);
  EXPECT_EQ(back.DictionaryPanePosition, 0);
}

TEST(TranslationWindowState, DefaultsOfANewWindow) {
  TTranslationWindowLayout layout;
  layout.SentenceTracking = true;
  layout.WordTracking = false;
  layout.HorizontalView = false;
  layout.DictionaryPanePosition = 1;
  TTranslationWindowDefaults defaults;
  StoreDefaults(layout, defaults);
  // A fresh state has word tracking on and sentence tracking off, so the checks below can only
  // pass if both were carried over.
  TTranslationWindowState state;
  ApplyDefaults(defaults, state);
  EXPECT_TRUE(state.Layout.SentenceTracking);
  EXPECT_FALSE(state.Layout.WordTracking);
  EXPECT_FALSE(state.Layout.HorizontalView);
  EXPECT_EQ(state.Layout.DictionaryPanePosition, 1);
}

TEST(TranslationWindowState, HardWrappedText) {
  const std::u16string shortLine(60, u'a');
  const std::u16string longLine(80, u'a');
  // Ends every line with a break, the last one too, so the number of parts is the number of
  // breaks.
  auto lines = [](std::initializer_list<std::u16string> parts) {
    std::u16string text;
    for (const auto& part : parts) text += part + u"\r";
    return text;
  };
  struct Case {
    const char* name;
    std::u16string text;
    bool expected;
  };
  // Text counts as hard wrapped from three breaks on, as long as no line looked at reaches 80
  // characters; 79 still passes.
  const Case cases[] = {
      {"three short lines", lines({shortLine, shortLine, shortLine}), true},
      {"two short lines", lines({shortLine, shortLine}), false},
      {"a line of 80", lines({shortLine, longLine, shortLine, shortLine}), false},
      {"a line of 79", lines({shortLine, std::u16string(79, u'a'), shortLine}), true},
      {"no breaks", shortLine, false},
      // Only the first 30 breaks are looked at: a long line after them counts not.
      {"long line after 30 breaks",
       [&] {
         std::u16string text;
         for (int i = 0; i < 30; ++i) text += shortLine + u"\r";
         return text + longLine + u"\r";
       }(),
       true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsHardWrapped(c.text, false), c.expected) << c.name;
  // The same three lines give true above; true as the second argument turns the answer to false.
  EXPECT_FALSE(IsHardWrapped(lines({shortLine, shortLine, shortLine}), true));
}

TEST(WindowTemplateFileName, WindowsAfterTheFirstAddTheirSerialNumber) {
  // Serial numbers 0 and 1 keep the plain name. Higher ones go before the extension, or at the end
  // when there is none.
  const std::pair<int, const char*> cases[] = {{0, "topenpl.rtf"}, {1, "topenpl.rtf"}, {2, "topenpl2.rtf"},
                                               {12, "topenpl12.rtf"}};
  for (const auto& [serial, expected] : cases) EXPECT_EQ(WindowTemplateFileName("topenpl.rtf", serial), expected);
  EXPECT_EQ(WindowTemplateFileName("bot", 3), "bot3");
}

}  // namespace
}  // namespace vrk
