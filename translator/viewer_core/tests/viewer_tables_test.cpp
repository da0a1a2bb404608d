/*
 * Pins the constant tables of the viewer, the look-ups that read them and the starting window
 * bounds. Tables are checked by their size and by chosen rows, mainly the first and the last, so
 * that a dropped or misplaced row is noticed; look-ups are tried with values that have a row and
 * with values that have none. Letters are held in the engine's one-byte encoding and turned into
 * UTF-8 for comparing. Several tables are indexed by language number or carry one bit per
 * language, so their order has to follow those numbers.
 */
#include <gtest/gtest.h>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "translator/viewer_core/headword_page.h"
#include "translator/viewer_core/inflection_viewer.h"
#include "translator/viewer_core/letter_bar.h"
#include "translator/viewer_core/viewer_tables.h"

namespace vrk {
namespace {

TEST(ViewerTables, LetterBarAlphabets) {
  // The index is the language number, 0 to 12. The sizes checked below count letters, because each
  // letter is one byte in the engine's encoding.
  ASSERT_EQ(LetterBarAlphabets.size(), 13u);
  EXPECT_EQ(EngineToUtf8(LetterBarAlphabets[0]), "ABCĆDEFGHIJKLŁMNOÓPRSŚTUVWYZŹŻ");
  EXPECT_EQ(EngineToUtf8(LetterBarAlphabets[6]), "ABVGDEŽZIJKLMNOPRSTUFHCČŠŞYĚŰÂ");
  EXPECT_EQ(EngineToUtf8(LetterBarAlphabets[12]), "ABCÇDEFGQHÝIJKLMNOÖPRSŞTUÜVWXYZ");
  for (int language = 1; language <= 5; ++language) EXPECT_EQ(LetterBarAlphabets[static_cast<std::size_t>(language)].size(), 26u);
  // Each letter takes one button, so an alphabet longer than kLetterButtonCount would not fit on
  // the bar.
  for (const auto& alphabet : LetterBarAlphabets) EXPECT_LE(alphabet.size(), static_cast<std::size_t>(kLetterButtonCount));
}

TEST(ViewerTables, LetterImages) {
  ASSERT_EQ(TLiterySlownikImages.size(), 74u);
  // A picture's number is its row number, so a row inserted in the middle means renumbering the
  // rows behind it.
  for (std::size_t i = 0; i < TLiterySlownikImages.size(); ++i) EXPECT_EQ(TLiterySlownikImages[i].Picture, static_cast<int>(i));
  const auto& first = TLiterySlownikImages.front();
  EXPECT_EQ(first.Letter, 'A');
  // 0x1FFF sets bits 0 to 12, one for each of the 13 languages, and the exclusion then takes
  // Russian out. Row 32 holds a second 'A' for Russian alone, so the two rows never compete for
  // one language.
  EXPECT_EQ(first.Languages, 0x1FFF);
  EXPECT_EQ(first.ExcludedLanguages, 1 << kLangRussian);
  EXPECT_EQ(EngineCharToUtf8(TLiterySlownikImages[31].Letter), "Ż");
  EXPECT_EQ(TLiterySlownikImages[32].Letter, 'A');
  EXPECT_EQ(TLiterySlownikImages[32].Languages, 1 << kLangRussian);
  EXPECT_EQ(TLiterySlownikImages[32].ExcludedLanguages, 0);
  EXPECT_EQ(EngineCharToUtf8(TLiterySlownikImages[61].Letter), "Â");
  EXPECT_EQ(EngineCharToUtf8(TLiterySlownikImages[62].Letter), "Ĺ");
  const auto& last = TLiterySlownikImages.back();
  EXPECT_EQ(EngineCharToUtf8(last.Letter), "Ş");
  EXPECT_EQ(last.ExcludedLanguages, 1 << kLangRussian);

  struct Case {
    std::string letter;
    int language;
    int picture;
  } cases[] = {
      {"A", kLangPolish, 0},  {"A", kLangRussian, 32}, {"Ł", kLangPolish, 13}, {"Ž", kLangRussian, 38},
      {"Ž", kLangCzech, 69},  {"Ţ", kLangCzech, -1},    {"A", 13, -1},
  };
  // The same letter can lead to different pictures: Ž gives 38 in Russian and 69 in Czech. A
  // letter with no row for the language, or the language number 13 just past the table, gives -1.
  for (const auto& c : cases)
    EXPECT_EQ(LetterImageIndex(Utf8ToEngine(c.letter)[0], c.language), c.picture) << c.letter << " " << c.language;
}

// The Polish bar has 30 buttons, the English 26; a language outside the
// table none.
TEST(ViewerTables, LetterBarButtons) {
  const auto polish = BuildLetterBar(kLangPolish);
  ASSERT_EQ(polish.size(), 30u);
  // Tags count from 1 while the vector counts from 0, so the last of the 30 buttons has tag 30 at
  // index 29.
  EXPECT_EQ(polish.front().Tag, 1);
  EXPECT_EQ(EngineToUtf8(polish[13].Caption), "Ł");
  EXPECT_EQ(polish[13].Picture, 13);
  EXPECT_EQ(polish.back().Tag, 30);
  EXPECT_EQ(BuildLetterBar(kLangEnglish).size(), 26u);
  EXPECT_EQ(BuildLetterBar(kLangRussian)[0].Picture, 32);
  EXPECT_TRUE(BuildLetterBar(13).empty());
}

TEST(ViewerTables, FlagPictures) {
  ASSERT_EQ(FlagPictures.size(), 7u);
  EXPECT_EQ(FlagPictures.front().Language, 1);
  EXPECT_EQ(FlagPictures.front().Picture, 10);
  EXPECT_EQ(FlagPictures.back().Language, 7);
  EXPECT_EQ(FlagPictures.back().Picture, 20);
  EXPECT_EQ(FlagPicture(kLangFrench), 12);
  EXPECT_EQ(FlagPicture(kLangGerman), 11);
  // Polish has no row, and a missing flag is reported as -1.
  EXPECT_EQ(FlagPicture(kLangPolish), -1);
}

TEST(ViewerTables, ModeActions) {
  ASSERT_EQ(ViewerModeActions.size(), 15u);
  EXPECT_EQ(ViewerModeActions.front().Name, "actSzukaj");
  EXPECT_EQ(ViewerModeActions.back().Name, "actZamknijWew");
  EXPECT_TRUE(ViewerActionShown("actDrukuj", ViewerRole::StandAlone));
  EXPECT_FALSE(ViewerActionShown("actDrukuj", ViewerRole::Inner));
  EXPECT_FALSE(ViewerActionShown("actZamknijWew", ViewerRole::StandAlone));
  EXPECT_TRUE(ViewerActionShown("actZamknijWew", ViewerRole::Inner));
  EXPECT_TRUE(ViewerActionShown("actPokazujBiezaceSlowo", ViewerRole::Inner));
  EXPECT_TRUE(ViewerActionShown("actGadaj", ViewerRole::Inner));
}

// The margin is a share of the screen, taken off on both sides. The stand-alone viewer uses a
// tenth up to width 800 and a fifth from 801: 801 / 5 rounds to 160, leaving 801 - 320 = 481. The
// inner viewer uses a fifth at 799 and a quarter from 800, where 200 on each side leaves 400.
TEST(ViewerTables, InitialBounds) {
  struct Case {
    ViewerRole role;
    int width, height;
    WindowBounds bounds;
  } cases[] = {
      {ViewerRole::StandAlone, 800, 600, {80, 60, 640, 480}},
      {ViewerRole::StandAlone, 801, 600, {160, 120, 481, 360}},
      {ViewerRole::Inner, 799, 600, {160, 120, 479, 360}},
      {ViewerRole::Inner, 800, 600, {200, 150, 400, 300}},
      {ViewerRole::StandAlone, 1920, 1080, {384, 216, 1152, 648}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(InitialViewerBounds(c.role, c.width, c.height), c.bounds)
        << (c.role == ViewerRole::StandAlone ? "stand-alone " : "inner ") << c.width;
}

TEST(ViewerTables, EnglishFormTexts) {
  ASSERT_EQ(EnglishFormTexts.size(), 6u);
  EXPECT_EQ(EnglishFormTexts.front().FormCode, 15);
  EXPECT_EQ(EnglishFormTexts.front().Text, 2063);
  EXPECT_EQ(EnglishFormTexts.back().FormCode, 53);
  EXPECT_EQ(EnglishFormTexts.back().Text, 2068);
  EXPECT_EQ(EnglishFormText(32), 2064);
  // A form code without a row gives 0, so 0 can't be used as a real text number.
  EXPECT_EQ(EnglishFormText(16), 0);
}

TEST(ViewerTables, KeyTable) {
  ASSERT_EQ(ListKeyTable.size(), 8u);
  EXPECT_EQ(ListKeyTable.front().Keys[0], ListKey::PageUp);
  EXPECT_EQ(ListKeyTable.back().Keys[0], ListKey::Left);
  // One row can hold several keys, here Left and Up.
  EXPECT_EQ(ListKeyTable.back().Keys[1], ListKey::Up);
}

TEST(ViewerTables, SpanishExclusionList) {
  ASSERT_EQ(InflectionExclusionLists.size(), 13u);
  const std::string_view spanish = InflectionExclusionLists[kLangSpanish];
  EXPECT_EQ(Utf16ToUtf8(EngineToWide(spanish, kLangSpanish, true)), "<abolir><asir><atañer><balbucir><concernir><placer><reponer>");
  EXPECT_NE(spanish.find('\xF1'), std::string_view::npos);  // ñ is the byte 241
  // Every word opens with '<', so counting that character counts the words.
  int count = 0;
  for (char c : spanish) count += c == '<';
  EXPECT_EQ(count, 7);
  for (std::size_t i = 0; i < InflectionExclusionLists.size(); ++i) {
    if (i == kLangSpanish) continue;
    EXPECT_TRUE(InflectionExclusionLists[i].empty()) << i;
  }
}

}  // namespace
}  // namespace vrk
