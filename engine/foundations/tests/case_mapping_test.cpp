/*
 * Checks the upper and lower case mapping of Windows-1250 bytes and the folding of accented
 * letters to plain ones. The mapping is compared for all 256 bytes with a table built here on its
 * own, and the lower case table is the inverse of it. Folding depends on the language and on three
 * flags, so its tests are rows of text, language, flags and expected result. Russian has its own
 * rows, because there the accents of the transcription mark stress.
 */
#include "engine/foundations/case_mapping.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"

namespace vrk {
namespace {

// The case pairs as the mapping is described: capital, small.
std::array<int, 256> ExpectedUpperCase() {
  // Bytes start out mapped to themselves, so whatever the steps below do not touch counts as
  // having no other case.
  std::array<int, 256> up{};
  for (int b = 0; b < 256; ++b) up[static_cast<std::size_t>(b)] = b;
  for (int b = 'a'; b <= 'z'; ++b) up[static_cast<std::size_t>(b)] = b - 0x20;
  // Each pair holds the small letter first and its capital second, as the loop below unpacks them:
  // 0x9A goes to 0x8A. These letters do not all lie 0x20 apart, so they are listed.
  const std::pair<int, int> pairs[] = {{0x9A, 0x8A}, {0x9C, 0x8C}, {0x9D, 0x8D}, {0x9E, 0x8E}, {0x9F, 0x8F},
                                       {0xB3, 0xA3}, {0xB9, 0xA5}, {0xBA, 0xAA}, {0xBF, 0xAF}};
  for (auto [small, capital] : pairs) up[static_cast<std::size_t>(small)] = capital;
  // The sign 0xF7 is left out because 0x20 below it lies 0xD7, the multiplication sign. The loop
  // stops at 0xFE, since 0xFF would land on 0xDF, the sharp s.
  for (int b = 0xE0; b <= 0xFE; ++b)
    if (b != 0xF7) up[static_cast<std::size_t>(b)] = b - 0x20;
  return up;
}

TEST(CaseMapping, EveryByteOfTheFixedTables) {
  const auto up = ExpectedUpperCase();
  std::array<int, 256> low{};
  for (int b = 0; b < 256; ++b) low[static_cast<std::size_t>(b)] = b;
  // Inverts the table: 0xB9 has the capital 0xA5, so 0xA5 gets the small letter 0xB9. This works
  // because no two small letters share a capital.
  for (int b = 0; b < 256; ++b)
    if (up[static_cast<std::size_t>(b)] != b) low[static_cast<std::size_t>(up[static_cast<std::size_t>(b)])] = b;
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    EXPECT_EQ(Byte(UpCaseChar1250(c)), up[static_cast<std::size_t>(b)]) << "byte " << b;
    EXPECT_EQ(Byte(LowCaseChar1250(c)), low[static_cast<std::size_t>(b)]) << "byte " << b;
    // A byte that is its own capital counts as upper case, and the next check mirrors this. Digits
    // and signs therefore pass both tests.
    EXPECT_EQ(IsUpperCaseChar1250(c), up[static_cast<std::size_t>(b)] == b) << "byte " << b;
    EXPECT_EQ(IsLowerCaseChar1250(c), low[static_cast<std::size_t>(b)] == b) << "byte " << b;
  }
  // Bytes without a partner stay as they are both ways.
  for (int b : {0xDF, 0xF7, 0xFF, 0xBE, 0xD7, 0xBC, 0xB5, int{'7'}, int{'.'}}) {
    const char c = static_cast<char>(b);
    EXPECT_EQ(UpCaseChar1250(c), c) << "byte " << b;
    EXPECT_EQ(LowCaseChar1250(c), c) << "byte " << b;
  }
}

// The letters Ľ and ľ keep their form in both directions, just as the bytes 0xBC and 0xBE do in
// the test above.
TEST(CaseMapping, Strings) {
  EXPECT_EQ(UpperCase1250("łódź"_w), "ŁÓDŹ"_w);
  EXPECT_EQ(LowerCase1250("ŁÓDŹ"_w), "łódź"_w);
  EXPECT_EQ(UpperCase1250("ß÷ľ"_w), "ß÷ľ"_w);
  EXPECT_EQ(LowerCase1250("×Ľ"_w), "×Ľ"_w);
}

struct FoldCase {
  std::string_view text;
  int language;
  bool foldYo, foldPolish, foldCzech;
  std::string_view folded;
};

TEST(AccentFolding, LanguagesAndFlags) {
  // In German the letter after an umlaut decides the case of the added "e": "ÄPFEL" gives "AE",
  // but "BÄ", with nothing after it, gives "Ae". The Czech flag governs č, š, ž and ř, while ď, ě,
  // ň, ť and ý are folded without it. In English, with the Polish flag off, ż, ł and ń stay but ą,
  // ć, ę and ó are folded.
  const FoldCase cases[] = {
      {"Äpfel"_w, kLangGerman, false, false, false, "Aepfel"},
      {"ÄPFEL"_w, kLangGerman, false, false, false, "AEPFEL"},
      {"BÄ"_w, kLangGerman, false, false, false, "BAe"},
      {"Straße"_w, kLangGerman, false, false, false, "Strasse"},
      {"STRAßE"_w, kLangGerman, false, false, false, "STRASSE"},
      {"ßa"_w, kLangGerman, false, false, false, "ssa"},
      {"Öl Über für"_w, kLangGerman, false, false, false, "Oel Ueber fuer"},
      {"Äpfel Straße"_w, kLangEnglish, false, false, false, "Apfel Straße"_w},
      {"Œuvre"_w, kLangFrench, false, false, false, "Oeuvre"},
      {"CŒUR"_w, kLangFrench, false, false, false, "COEUR"},
      {"cœur"_w, kLangFrench, false, false, false, "coeur"},
      {"élève à côté"_w, kLangFrench, false, false, false, "eleve a cote"},
      {"zażółć"_w, kLangPolish, false, false, false, "zażółć"_w},
      {"zażółć"_w, kLangPolish, false, true, false, "zazolc"},
      {"ŚŹŻŁĄĆĘÓŃ"_w, kLangPolish, false, true, false, "SZZLACEON"},
      {"zażółć"_w, kLangEnglish, false, false, false, "zażołc"_w},
      {"ąęń"_w, kLangEnglish, false, false, false, "aeń"_w},
      {"señor"_w, kLangSpanish, false, false, false, "senor"},
      {"čeština"_w, kLangCzech, false, false, false, "čeština"_w},
      {"čeština"_w, kLangCzech, false, false, true, "cestina"},
      {"děť"_w, kLangCzech, false, false, false, "det"},
      {"děť"_w, kLangCzech, false, false, true, "det"},
      {"žřý"_w, kLangCzech, false, false, true, "zry"},
      {"žřý"_w, kLangCzech, false, false, false, "žřy"_w},
      {"ďň"_w, kLangCzech, false, false, false, "dn"},
      // The same bytes read as Western letters elsewhere: ï ò è ì.
      {"\xEF\xF2\xE8\xEC", kLangItalian, false, false, false, "ioei"},
      {"Šš"_w, kLangPolish, false, true, false, "Šš"_w},
      {"abc 123", kLangGerman, false, false, false, "abc 123"},
      {"", kLangGerman, false, false, false, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FoldAccents(c.text, c.language, c.foldYo, c.foldPolish, c.foldCzech), c.folded)
        << EngineToUtf8(c.text) << " in " << c.language << " yo=" << c.foldYo << " pl=" << c.foldPolish
        << " cz=" << c.foldCzech;
}

// Removing the stress does not always give a plain letter: Á becomes A, but Ä becomes Â, Ę becomes
// Ě and Ü becomes Ű. The letter ë changes only with its own flag, and the Polish and Czech flags
// have no effect here.
TEST(AccentFolding, RussianStressOnly) {
  // Russian transcription: stressed ó, á and the ё letter ë.
  const FoldCase cases[] = {
      {"molokó"_w, kLangRussian, false, false, false, "moloko"},
      {"ÁÄÉĘÍÓÚÜÝ"_w, kLangRussian, false, true, true, "AÂEĚIOUŰY"_w},
      {"áäéęíóúüý"_w, kLangRussian, false, false, false, "aâeěiouűy"_w},
      {"ëË"_w, kLangRussian, false, false, false, "ëË"_w},
      {"ëË"_w, kLangRussian, true, false, false, "eE"},
      {"šžął"_w, kLangRussian, true, true, true, "šžął"_w},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FoldAccents(c.text, c.language, c.foldYo, c.foldPolish, c.foldCzech), c.folded)
        << EngineToUtf8(c.text) << " yo=" << c.foldYo;
}

// The stressed letter loses its accent and a separate mark goes after or before it, or is left out
// when insertMark is false. The letter ë gets no mark, and text in another language comes back
// unchanged.
TEST(AccentFolding, SeparateRussianStress) {
  struct Case {
    std::string_view text;
    int language;
    bool insertMark, markAfter;
    std::string_view result;
  } cases[] = {
      {"molokó"_w, kLangRussian, true, true, "moloko´"_w},
      {"molokó"_w, kLangRussian, true, false, "molok´o"_w},
      {"molokó"_w, kLangRussian, false, true, "moloko"},
      {"ëlka"_w, kLangRussian, true, true, "ëlka"_w},
      {"óá"_w, kLangRussian, true, true, "o´a´"_w},
      {"molokó"_w, kLangPolish, true, true, "molokó"_w},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SeparateRussianStress(c.text, c.language, c.insertMark, c.markAfter), c.result)
        << EngineToUtf8(c.text) << " mark=" << c.insertMark << " after=" << c.markAfter;
}

// The two letters may be "ae", "Ae" or "AE", and the first one sets the case of the umlaut. The
// pair "aE" is no umlaut and stays.
TEST(AccentFolding, GermanUmlautsAndFrenchLigatures) {
  struct Case {
    std::string_view text;
    std::string_view restored;
  } cases[] = {
      {"Aepfel", "Äpfel"_w}, {"AEPFEL", "ÄPFEL"_w}, {"Oel", "Öl"_w}, {"schoen", "schön"_w},
      {"UEBER", "ÜBER"_w},   {"Muell", "Müll"_w},   {"aE", "aE"},    {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RestoreGermanUmlauts(c.text), c.restored) << c.text;

  // A capital ligature becomes "Oe" whatever follows it, so "CŒUR" gives "COeUR" here, where
  // FoldAccents gives "COEUR".
  EXPECT_EQ(ExpandFrenchLigatures("Œuvre CŒUR cœur"_w, kLangFrench), "Oeuvre COeUR coeur");
  EXPECT_EQ(ExpandFrenchLigatures("Œuvre"_w, kLangPolish), "Œuvre"_w);
}

}  // namespace
}  // namespace vrk
