/*
 * Checks the way from a word to its table of inflected forms. The model is first given a
 * direction, then finds a word's code in the main dictionary and turns word and code into rows of
 * forms; a free function does the last step without a model. The last test changes the global
 * edition record, which decides the language whose forms are shown.
 */
#include "translator/viewer_core/inflection_viewer.h"

#include <gtest/gtest.h>

#include "engine/foundations/engine_text.h"
#include "viewer_test_support.h"

namespace vrk {
namespace {

using viewer_testing::SourceFile;
using viewer_testing::ViewerDictionaries;

// Direction numbers as SetDirection takes them. In those used here an odd number leads into
// Polish, and the even one after it leads back.
constexpr int kEnglishPolish = 1;
constexpr int kPolishGerman = 4;
constexpr int kItalianPolish = 7;
constexpr int kSpanishPolish = 9;

std::vector<SourceFile> Files() {
  return {
      {"engpol5.sg", kKindMain, kLangEnglish, kLangPolish, {"go_#V6 iść", "house_#N1 dom"}},
      {"itapol5.sg", kKindMain, kLangItalian, kLangPolish,
       {"lavare_#7 myć #71 myć się", "porre_#7 kłaść", "parlare_#7 mówić"}},
      {"esppol5.sg", kKindMain, kLangSpanish, kLangPolish, {"asir_#7 chwytać", "hablar_#7 mówić"}},
      {"polang5.sg", kKindMain, kLangPolish, kLangEnglish, {"dom_#0 house"}},
  };
}

// The code of a word: excluded words and words not found get none; the
// Italian reflexive infinitives are read from their base.
TEST(InflectionViewer, WordCodes) {
  ViewerDictionaries dictionaries("inflection", Files(), kProgramDictionaryViewer);
  // "go" is coded V6 and gives only the number. "lavarsi" is found through "lavare" and takes its
  // reflexive code 71, not the 7 before it. No code comes for "asir" and "porsi", though "asir"
  // and "porre" are in the fixture, nor for "mangiarsi", whose base is not.
  struct Case {
    int pair;
    std::string word;
    std::string code;
  } cases[] = {
      {kEnglishPolish, "go", "6"},      {kEnglishPolish, "gone", ""},     {kEnglishPolish, "", ""},
      {kSpanishPolish, "asir", ""},      {kSpanishPolish, "hablar", "7"},  {kItalianPolish, "lavarsi", "71"},
      {kItalianPolish, "porsi", ""},     {kItalianPolish, "parlare", "7"}, {kItalianPolish, "mangiarsi", ""},
  };
  for (const auto& c : cases) {
    InflectionViewerModel model;
    model.SetDirection(c.pair);
    EXPECT_EQ(EngineToUtf8(model.FindWordCode(Utf8ToEngine(c.word))), c.code) << c.pair << " " << c.word;
  }
}

// The table of forms: a verb by person and tense, a noun by number; empty
// for a code without forms, and cleared for a word without a code.
TEST(InflectionViewer, FormRows) {
  ViewerDictionaries dictionaries("inflection-rows", Files(), kProgramDictionaryViewer);
  InflectionViewerModel model;
  // The result tells whether the direction changed, so the same call repeated gives false.
  EXPECT_TRUE(model.SetDirection(kEnglishPolish));
  EXPECT_FALSE(model.SetDirection(kEnglishPolish));
  model.ShowWordCode("go");
  // Column 0 holds the label, 1 the singular and 2 the plural. The present tense fills the first
  // three rows by person, with the past form and the participle after them.
  ASSERT_EQ(model.Rows.size(), 6u);
  EXPECT_EQ(EngineToUtf8(model.Rows[2][0]), "3. osoba");
  EXPECT_EQ(model.Rows[2][1], "goes");
  EXPECT_EQ(model.Rows[2][2], "go");
  EXPECT_EQ(model.Rows[3][1], "went");
  EXPECT_EQ(model.Rows[4][1], "gone");
  model.ShowWordCode("house");
  ASSERT_EQ(model.Rows.size(), 1u);
  EXPECT_EQ(model.Rows[0][2], "houses");
  // The rows are filled again first, so that the next call is seen to clear them and not merely to
  // leave an empty table empty.
  model.ShowWordCode("go");
  model.ShowWordCode("unknown");
  EXPECT_TRUE(model.Rows.empty());

  // Word, code and language are all this function needs: "kot" is not in the fixture. The seven
  // rows are the Polish cases, the genitive second.
  const TOdmianaTabArray polish = FormRowsForCode("kot", "10", kLangPolish);
  ASSERT_EQ(polish.size(), 7u);
  EXPECT_EQ(EngineToUtf8(polish[1][0]), "dopełniacz");
  EXPECT_EQ(EngineToUtf8(polish[1][1]), "kota");
  EXPECT_EQ(EngineToUtf8(polish[1][2]), "kotów");
  EXPECT_TRUE(FormRowsForCode("dobry", "5", kLangPolish).empty());
  EXPECT_TRUE(FormRowsForCode("asir", "7", kLangSpanish).empty());
}

// With an inflector for German only, the Polish-German direction shows German.
TEST(InflectionViewer, DirectionOfTheInflector) {
  TVRKAppConst record = ThisEditionConst();
  record.FirstLanguage = kLangGerman;
  record.SecondLanguage = kLangPolish;
  // All features of German are cleared before number 3 is set, and Polish is left with none, so
  // only German can be inflected.
  record.FirstLanguageFeatures.reset().set(3);
  record.SecondLanguageFeatures.reset();
  SetAppConst(record);
  InflectionViewerModel model;
  model.SetDirection(kPolishGerman);
  EXPECT_EQ(model.Language(), kLangGerman);
  // Since German is the target here, the model moves to the reverse pair, 3, in which it is the
  // source.
  EXPECT_EQ(model.Pair(), kPolishGerman - 1);
  EXPECT_EQ(model.CaptionText(), 527);
  // The record is global, so it must be put back before the second model is made and before other
  // tests run. The checks above are EXPECTs, which do not leave the test when they fail, so this
  // line is still reached.
  SetAppConst(ThisEditionConst());
  InflectionViewerModel plain;
  plain.SetDirection(kPolishGerman);
  EXPECT_EQ(plain.Language(), kLangPolish);
  EXPECT_EQ(plain.CaptionText(), 529);
}

}  // namespace
}  // namespace vrk
