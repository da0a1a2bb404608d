/*
 * Checks the conversion between display text in a language's own code page and the single-byte
 * text used inside the engine. Language numbers select an alphabet, and the alphabet selects the
 * letter mapping; Russian goes through a Latin transcription instead. Most tables are run in both
 * directions, so a letter that maps in but not back shows up. Later tests cover converting only a
 * part of a line and putting accents on vowels.
 */
#include "engine/foundations/engine_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/codepage_tables.h"
#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

// Windows-1251 bytes of a Cyrillic text.
std::string Cp1251(std::u16string_view text) {
  std::string out;
  for (char16_t ch : text) {
    // A character missing from the table becomes '?'. The scan does not stop at a match, so the
    // highest matching byte would win.
    int byte = '?';
    for (int b = 0; b < 256; ++b)
      if (codepage_data::kCP1251[static_cast<std::size_t>(b)] == ch) byte = b;
    out += static_cast<char>(byte);
  }
  return out;
}

TEST(EngineEncoding, AlphabetOfLanguageAndBack) {
  // The index is the language number: language 4 gives alphabet 7, and 7 must lead back to 4. The
  // values are distinct, without which the way back could not work.
  const int alphabets[] = {4, 1, 2, 3, 7, 6, 9, 10, 5, 13, 14, 15, 16};
  for (int language = 0; language <= 12; ++language) {
    EXPECT_EQ(LanguageToAlphabet(language), alphabets[language]) << language;
    EXPECT_EQ(AlphabetToLanguage(alphabets[language]), language) << language;
  }
  EXPECT_EQ(LanguageToAlphabet(13), 0);
  EXPECT_EQ(LanguageToAlphabet(-1), 0);
  EXPECT_EQ(AlphabetToLanguage(8), 4);  // the second Italian alphabet
  // Unknown alphabets give 0, which is also the real answer for alphabet 4, so a caller cannot
  // tell the two apart by the result.
  for (int alphabet : {0, 11, 12, 17, -3}) EXPECT_EQ(AlphabetToLanguage(alphabet), 0) << alphabet;
}

// Display text (Windows-1252 bytes where Windows-1250 lacks the letter) into
// the engine and back, per language.
TEST(EngineEncoding, WesternLettersTakeTheirEngineBytes) {
  struct Case {
    int language;
    // Letters that Windows-1250 lacks, such as è, are held at their Windows-1252 byte. The engine
    // side uses a true Windows-1250 letter in their place, here ě.
    std::string_view display;
    std::string_view engine;
  } cases[] = {
      {2, "très naïf à où"_w, "trěs naíf á oú"_w},
      {2, "ÀÈÒÙÏ"_w, "ÁĚŐÚÍ"_w},
      {4, "città così però"_w, "cittá cosí perő"_w},
      {8, "på Åre"_w, "pă Ăre"_w},
      {9, "à À"_w, "ä Ä"_w},
      {12, "a\xF0" "a\xE7 \xD0", "aqaç Q"_w},  // Windows-1254 ğ and Ğ
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageToEngine(c.display, c.language), c.engine) << EngineToUtf8(c.display);
    EXPECT_EQ(EngineToLanguage(c.engine, c.language), c.display) << EngineToUtf8(c.engine);
  }
}

TEST(EngineEncoding, OnlyLanguagesWithAnotherCodePageAreConverted) {
  const std::string_view text = "àèò"_w;
  for (int language : {0, 1, 3, 5, 7, 10, 11}) {
    EXPECT_EQ(LanguageToEngine(text, language), text) << language;
    EXPECT_EQ(EngineToLanguage(text, language), text) << language;
  }
  // TextToEngine converts every language by its alphabet.
  EXPECT_EQ(TextToEngine(text, 1), "áěő"_w);
  // Alphabet 13 belongs to language 9, so à becomes ä, where alphabet-based conversion for
  // language 1 gives á.
  EXPECT_EQ(TextToEngineByAlphabet(text, 13), "äěő"_w);
  // The Russian pair does nothing for another language, even for 2, whose è LanguageToEngine would
  // change.
  EXPECT_EQ(RussianToEngine(text, 2), text);
  EXPECT_EQ(EngineToRussian(text, 2), text);
}

TEST(EngineEncoding, PortugueseAndTurkishDisplayQuirks) {
  // Portuguese keeps Á and shows the engine's Ě as Ê; Turkish shows Í as İ.
  EXPECT_EQ(EngineToLanguage("ÁáĚě"_w, 9), "ÁáÊê"_w);
  EXPECT_EQ(EngineToLanguage("Íí"_w, 12), "\xDD\xFD");  // Windows-1254 İ and ı
  // Alphabet 16 is that of language 12, where the engine keeps ğ and Ğ as q and Q. With alphabet 1
  // the same Q is an ordinary letter.
  EXPECT_EQ(ConvertEngineChar('Q', false, 16), '\xD0');
  EXPECT_EQ(ConvertEngineChar('Q', false, 1), 'Q');
}

TEST(EngineEncoding, RussianTranscription) {
  struct Case {
    // Each Cyrillic letter takes one engine byte: ь becomes an apostrophe and ъ a dollar sign, so
    // "Съезд" is "S$ezd" with five bytes on both sides.
    std::u16string_view cyrillic;
    std::string_view engine;
  } cases[] = {
      {u"жизнь", "žizn'"_w},
      {u"Съезд", "S$ezd"_w},
      {u"ёлка Ёж", "ëlka Ëž"_w},
      {u"ЭХО юла Щука чая", "ĚHO űla Şuka čaâ"_w},
  };
  for (const auto& c : cases) {
    const std::string display = Cp1251(c.cyrillic);
    EXPECT_EQ(LanguageToEngine(display, 6), c.engine) << EngineToUtf8(c.engine);
    EXPECT_EQ(RussianToEngine(display, 6), c.engine) << EngineToUtf8(c.engine);
  }
  // Stress marks show as the plain Cyrillic vowel.
  EXPECT_EQ(EngineToLanguage("molokó ÁÄĘÜÝ âéíúýäęü"_w, 6), Cp1251(u"молоко АЯЭЮЫ яеиуыяэю"));
  EXPECT_EQ(EngineToRussian("S$ezd"_w, 6), Cp1251(u"Съезд"));
}

TEST(EngineEncoding, EveryCyrillicLetterRoundTrips) {
  for (char16_t ch = u'А'; ch <= u'я'; ++ch) {
    if (ch == u'Ъ' || ch == u'Ь') continue;  // no capital in the transcription
    const std::string display = Cp1251(std::u16string(1, ch));
    const std::string engine = LanguageToEngine(display, 6);
    EXPECT_EQ(EngineToLanguage(engine, 6), display) << static_cast<int>(ch);
  }
  // Ё and ё lie outside the А to я range in Unicode, so the loop above does not reach them.
  for (char16_t ch : {u'Ё', u'ё'}) {
    const std::string display = Cp1251(std::u16string(1, ch));
    EXPECT_EQ(EngineToLanguage(LanguageToEngine(display, 6), 6), display);
  }
}

TEST(EngineEncoding, LineParts) {
  const CharSet stops{' ', ':'};
  const CharSet starts{'$'};
  const std::string_view line = "trěs $trěs:trěs_trěs"_w;
  struct Case {
    // Part 1 is the text before '_', part 2 the text after it, and part 3 the whole line. Part 4
    // converts the piece that opens at a start character and closes at a stop, here from '$' to
    // ':'.
    int part;
    std::string_view expected;
  } cases[] = {
      {1, "très $très:très_trěs"_w},
      {2, "trěs $trěs:trěs_très"_w},
      {3, "très $très:très_très"_w},
      {4, "trěs $très:trěs_trěs"_w},
  };
  for (const auto& c : cases) EXPECT_EQ(EngineLineToLanguage(line, 2, c.part, stops, starts), c.expected) << c.part;
  // Without '_' part 1 converts nothing and part 2 everything.
  EXPECT_EQ(EngineLineToLanguage("trěs"_w, 2, 1, stops, starts), "trěs"_w);
  EXPECT_EQ(EngineLineToLanguage("trěs"_w, 2, 2, stops, starts), "très"_w);
}

// With no flag set a small vowel gets an acute, so i gives í. Diaeresis wins over grave, as a with
// both gives ä. Capital A with diaeresis alone stays plain, while capital Y with stress becomes Ý.
// Letters that are not vowels come back unchanged.
TEST(EngineEncoding, AccentVowel) {
  struct Case {
    char c;
    bool diaeresis, grave, stress;
    std::string_view expected;
  } cases[] = {
      {'a', true, true, false, "ä"_w},  {'e', false, true, false, "è"_w}, {'i', false, false, false, "í"_w},
      {'u', true, false, false, "ü"_w}, {'A', true, false, false, "A"},   {'x', false, false, false, "x"},
      {'o', false, false, true, "ó"_w}, {'Y', false, false, true, "Ý"_w}, {'\xE2', false, false, true, "ä"_w},
      {'\xCC', true, false, true, "Ę"_w},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::string(1, AccentVowel(c.c, c.diaeresis, c.grave, c.stress)), c.expected) << c.c;
}

}  // namespace
}  // namespace vrk
