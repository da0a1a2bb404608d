// The fixed tables of the entry layout, copied exactly (count, first and
// last rows), and the element writer giving each kind the look the table
// names.
#include "translator/viewer_core/entry_tables.h"

#include <gtest/gtest.h>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/editor_services.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "translator/viewer_core/viewer_pane.h"

namespace vrk {
namespace {

TEST(EntryTables, ElementKinds) {
  ASSERT_EQ(EntryElementKinds.size(), 16u);
  EXPECT_EQ(EntryElementKinds.front().Use, "headword, prefix, aspirated-h mark");
  EXPECT_EQ(EntryElementKinds.front().Colour, "KolorHaslo");
  EXPECT_EQ(EntryElementKinds.back().Use, "Russian pronunciation line");
  EXPECT_EQ(EntryElementKinds.back().Face, "Times New Roman");
  // Each row's Kind has to equal its index, so a kind number can be used directly as an index into
  // the table. Inserting or reordering rows without renumbering them fails here, even when the
  // count and the end rows still match.
  for (int k = 0; k < kEntryElementKindCount; ++k) EXPECT_EQ(EntryElementKinds[static_cast<std::size_t>(k)].Kind, k);
}

// Every kind written by the element writer takes the face, size, style and
// colour of its row, 2 points smaller in small print (kind 6: size 2), and
// Russian text is never italic.
TEST(EntryTables, TheElementWriterFollowsTheTable) {
  TTransUstawienia& s = Settings();
  // Turns a row's colour name into the value the settings hold now, so the test follows the
  // settings instead of fixed colours. A name other than these five stands for the pane's
  // background, which means that text of such a kind is expected to be written in the colour
  // behind it.
  const auto colour = [&](std::string_view name, std::uint32_t background) -> std::uint32_t {
    if (name == "KolorHaslo") return s.KolorHaslo;
    if (name == "KolorGramInne") return s.KolorGramInne;
    if (name == "KolorOdpowiednik") return s.KolorOdpowiednik;
    if (name == "KolorGramCzescMowy") return s.KolorGramCzescMowy;
    if (name == "KolorGramRodzaj") return s.KolorGramRodzaj;
    return background;
  };
  for (const auto& row : EntryElementKinds) {
    for (bool small : {false, true}) {
      SCOPED_TRACE(std::to_string(row.Kind) + (small ? " small" : ""));
      TextPane pane;
      // The defaults differ from what a row names, so an inherited value can be told from one the
      // table sets: a made-up face, the size 10 on which the steps are counted, and below them an
      // unusual background colour.
      TFont defaults;
      defaults.Name = "Pane Font";
      defaults.Size = 10;
      pane.SetDefaultAttributes(defaults);
      pane.SetBackgroundColor(0x123456);
      pane.WriteElement({"x", row.Kind, kLangPolish, false, false, small, {}});
      const TFont a = pane.SelectionAttributes();
      EXPECT_EQ(a.Name, row.Face == "pane font" ? "Pane Font" : row.Face);
      // The row's step is added to 10, or to 8 in small print: a step of 2 would give 12 and 10.
      // Kind 6 in small print ignores its step and is 2 in size.
      EXPECT_EQ(a.Size, small ? (row.Kind == 6 ? 2 : 8 + row.SizeStep) : 10 + row.SizeStep);
      EXPECT_EQ(a.Style, row.Style);
      EXPECT_EQ(a.Color, colour(row.Colour, 0x123456));
      // A second element of the same kind goes into the same pane, and the attributes are read
      // right after it. Only the italic bit is tested, so a row may keep its other style bits for
      // Russian.
      pane.WriteElement({"x", row.Kind, kLangRussian, false, false, small, {}});
      EXPECT_EQ(pane.SelectionAttributes().Style & kFontItalic, 0);
    }
  }
}

// The outer index chooses a language and the inner one a form, with an empty string where a
// language has no form. Texts with Polish or other special letters are in the engine's encoding
// and are converted before comparing; the plain ASCII ones are compared as they are.
TEST(EntryTables, RectionPlaceholders) {
  ASSERT_EQ(RectionPlaceholders.size(), 5u);
  ASSERT_EQ(RectionPlaceholders.front().size(), 6u);
  EXPECT_EQ(EngineToUtf8(RectionPlaceholders.front().front()), "ktoś/coś");
  EXPECT_EQ(EngineToUtf8(RectionPlaceholders.front().back()), "kimś/czymś");
  EXPECT_EQ(EngineToUtf8(RectionPlaceholders[1][5]), "kom/čëm");
  EXPECT_EQ(RectionPlaceholders.back().front(), "etwas");
  EXPECT_EQ(RectionPlaceholders.back()[3], "etwas");
  EXPECT_EQ(RectionPlaceholders.back().back(), "");
  ASSERT_EQ(OtherRectionPlaceholders.size(), 5u);
  EXPECT_EQ(OtherRectionPlaceholders.front().Placeholder, "jd/etw.");
  EXPECT_EQ(OtherRectionPlaceholders.back().Placeholder, "alguien/alguna cosa");

  // The German rows show how the flags and the preposition work together in case 3: a person gives
  // "jemandem", neither flag gives the combined "jd/etw.", and a thing gives "einer Sache" alone
  // but "etwas" after "mit". English, French and Italian get their placeholder here with a
  // preposition and no positive case number. An empty placeholder means that nothing is to be
  // written.
  struct Case {
    int language, governedCase;
    std::string_view preposition;
    bool person, thing;
    std::string placeholder;
  } cases[] = {
      {kLangPolish, 2, "do", false, false, "kogoś/czegoś"},
      {kLangPolish, 4, "", false, false, "kogoś/coś"},
      {kLangPolish, 0, "", false, false, ""},
      {kLangRussian, 3, "", false, false, "komu/čemu"},
      {kLangGerman, 3, "", true, false, "jemandem"},
      {kLangGerman, 3, "", false, false, "jd/etw."},
      {kLangGerman, 3, "", false, true, "einer Sache"},
      {kLangGerman, 3, "mit", false, true, "etwas"},
      {kLangGerman, 5, "", true, false, ""},
      {kLangEnglish, -1, "to", false, false, "sb/sth"},
      {kLangEnglish, 4, "", false, false, ""},
      {kLangFrench, 0, "de", false, false, "q."},
      {kLangItalian, 0, "a", false, false, "qualcuno/qualche cosa"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EngineToUtf8(RectionPlaceholder(c.language, c.governedCase, c.preposition, c.person, c.thing)),
              c.placeholder)
        << c.language << " " << c.governedCase << " " << c.preposition;
}

TEST(EntryTables, CodeListsAndLetters) {
  // Every code stands in its own angle brackets, so a search for "<91>" cannot match inside
  // "<391>", as a search for a bare 91 would.
  EXPECT_EQ(kEnglishSourceWordCodes, "<91><92><93><94><95><96><391><392><395><V><3V><=><E>");
  EXPECT_EQ(kEnglishHeadwordCodes, "<91><92><93><94><95><96><391><392><395>");
  EXPECT_EQ(kPolishSourceWordCodes, "<781><782><783><784><785><786>");
  ASSERT_EQ(EnglishDerivedFormTexts.size(), 9u);
  EXPECT_EQ(EnglishDerivedFormTexts.front().Code, "91");
  EXPECT_EQ(EnglishDerivedFormTexts.front().Text, 2063);
  EXPECT_EQ(EnglishDerivedFormTexts.back().Code, "E");
  EXPECT_EQ(EnglishDerivedFormTexts.back().Text, 2074);
  ASSERT_EQ(PolishDerivedFormTexts.size(), 3u);
  EXPECT_EQ(PolishDerivedFormTexts.front().Text, 2101);
  EXPECT_EQ(PolishDerivedFormTexts.back().Code, "783");
  // The language chooses the table and the code the row. Code 782 has text 2102 for Polish but
  // none for English, and 0 is the answer for a code without a text.
  EXPECT_EQ(DerivedFormText("96", kLangEnglish), 2073);
  EXPECT_EQ(DerivedFormText("782", kLangPolish), 2102);
  EXPECT_EQ(DerivedFormText("782", kLangEnglish), 0);
  // Whole strings are compared, so the order of the letters counts as well as the set. Of the
  // three lists only the last has "ó".
  EXPECT_EQ(EngineToUtf8(kPolishLettersForEnglishGerman), "ŚŹśźŁĄŻłążĆĘŃćęń");
  EXPECT_EQ(EngineToUtf8(kPolishLettersForSpanish), "ŚŹśźŁĄŻłąĆĘćę");
  EXPECT_EQ(EngineToUtf8(kPolishNoteLetters), "łążęńó");
}

}  // namespace
}  // namespace vrk
