#include "engine/foundations/phonetic_display.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

constexpr int kEn = 1, kFr = 2, kRu = 6;

// Byte strings are written with escapes: the bytes are font codes, not letters.
TEST(EnglishPhoneticDisplay, EachCodeInBothVariants) {
  struct Case {
    std::string input, font, letters;
  } cases[] = {
      {"#", "\x8C", "a"},
      {"'", "\xEA", "\xEA"},
      {"*", "'", "'"},
      {"*i:", "'i:", "'ij"},                   // a stressed long i keeps its length
      {"bi:", "bi", "bi"},                      // unstressed: short
      {"*#i:", "'\x8C" "i", "'ai"},            // the nearest mark before it is no stress
      {"pit", "p\xE9t", "pit"},
      {"ai", "a\xE9", "aj"},
      {"*o:", "'\xBF:", "'o"},
      {"o:r", "or", "or"},
      {"*u:", "'u:", "'u\xA3"},
      {"u:\xEB", "u\xFA", "u\xFA"},            // before a schwa the length goes
      {"u:\xEC", "u\xDD", "u\xDD"},
      {"put", "p\xE8t", "put"},
      {"au", "a\xE8", "a\xA3"},
      {"vw", "vw", "w\xA3"},
      {"*yes", "'jes", "'jes"},                // the stress mark moves only above position 3
      {"in*yu:", "\xE9'nju:", "i'nju\xA3"},     // in front of the consonant before the glide
      {"{a}", "[a]", "[a]"},
      {"t\x9A", "t\xC6", "cz"},
      {"\x9A", "\xC6", "sz"},
      {"\x9E", "\xEF", "\xBF"},
      {"\xE2", "\xAF", "\xAF"},
      {"\xE4", "\x87", "\x87"},
      {"\xEB", "\xFA", "\xFA"},
      {"*\xEB", "'\xAF", "'\xAF"},              // a stressed schwa
      {"*p\xEB", "'p\xAF", "'p\xAF"},
      {"*e\xEB", "'e\xFA", "'e\xFA"},           // a vowel stands between
      {"\xEC", "\xDD", "\xDD"},
      {"\xEE", "i", "i"},
      {"\xF0", "\xEC", "\xEC"},
      {"\xF2", "\xB3", "\xB3"},
      {"\xFE", "\xC4", "\xC4"},
      {"k", "k", "k"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EnglishPhoneticDisplay(c.input, 0), c.font) << c.input;
    EXPECT_EQ(EnglishPhoneticDisplay(c.input, 1), c.letters) << c.input;
  }
}

TEST(FrenchPhoneticDisplay, CodesLengthAndTilde) {
  struct Case {
    std::string input, expected;
  } cases[] = {
      {"@", "[\xFA]"},
      {"pat", "[pat]"},
      {"[pat]", "[pat]"},
      {"a~", "[~\x8C]"},                       // the tilde goes before its vowel
      {"mer", "[m\xE4:r]"},                    // long before a final r
      {"merd", "[m\xE4rd]"},
      {"pev", "[p\xE4:v]"},
      {"pevr", "[p\xE4:vr]"},
      {"p\xF4z", "[po:z]"},                    // o is long before any consonant
      {"b\xB9", "[b~\xBF]"},
      {"b\xB9t", "[b~\xBF:t]"},
      {"sza", "[\xC6" "a]"},
      {"\xBF" "e", "[\xEF\xE4]"},
      {"\xB3i", "[wi]"},
      {"wi", "[vi]"},
      {"\xE2t", "[\x8C:t]"},
      {"\xE9t\xE9", "[ete]"},
      {"\xEA", "[~\xE4]"},
      {"\xF1", "[\xF8]"},
      {"m\xF5r", "[m\x9A:r]"},
      {"m\xF5~", "[m~\x97]"},
      {"\xF6", "[\x97]"},
      {"p\xFCr", "[py:r]"},
      {"\xFCi", "[\xF3i]"},                    // ü before a vowel: the glide
      {"\xFC" "a~", "[y~\x8C]"},               // but not before a nasal vowel
      {"pa (fr)", "[pa (fr)]"},                // a bracketed note is copied as it stands
      {"", "[]"},
  };
  for (const Case& c : cases) EXPECT_EQ(FrenchPhoneticDisplay(c.input, false), c.expected) << c.input;
  EXPECT_EQ(FrenchPhoneticDisplay("[pat]", true), "[pat]");
}

TEST(PhoneticDisplayText, ByLanguage) {
  EXPECT_EQ(PhoneticDisplayText("  {k*#t}  ", kEn, 0, 13), "[k'\x8Ct]");
  EXPECT_EQ(PhoneticDisplayText("{pat}", kFr, 0, 13), "[pat]");
  EXPECT_EQ(PhoneticDisplayText("{pat}", kFr, 1, 13), "[pat]");
  EXPECT_EQ(PhoneticDisplayText(" molok\xF3 ", kRu, 0, 13), "ma\xB3" "ak\xB4o");
  EXPECT_EQ(PhoneticDisplayText("{x}", 3, 0, 13), "[x]");
  EXPECT_EQ(PhoneticDisplayText("   ", kEn, 0, 13), "");
}

TEST(PhoneticDisplayToUnicode, FontCodesAsIpa) {
  EXPECT_EQ(PhoneticFontCodes().size(), 22u);
  struct Case {
    std::string input;
    int language, variant;
    std::u16string expected;
  } cases[] = {
      {"k*\xE4t", kEn, 0, u"k\u02C8\u00E6t"},
      {"\xF0*\xEBm", kEn, 0, u"\u00F0\u02C8\u028Cm"},
      {"*b\xEC:d", kEn, 0, u"\u02C8b\u025C\u02D0d"},
      {"'\xE9nf\xEB*m\xE2\x9A\xEBn", kEn, 0, u"\u02CC\u026Anf\u0259\u02C8m\u028C\u0283\u0259n"},
      {"s*i\xF2", kEn, 0, u"s\u02C8\u026A\u014B"},
      {"\xFE*o:t", kEn, 0, u"\u03B8\u02C8\u0254\u02D0t"},
      {"*pl\xE8\x9Er", kEn, 0, u"\u02C8pl\u028A\u0292r"},
      {"vi\x9E*\xEBn", kEn, 1, u"wi\u017C\u02C8\u028Cn"},   // ż of the Polish letters
      {"w*ait", kEn, 1, u"\u0142\u02C8ajt"},
  };
  for (const Case& c : cases) {
    const std::string display = c.language == kEn ? EnglishPhoneticDisplay(c.input, c.variant)
                                                  : FrenchPhoneticDisplay(c.input, c.variant != 0);
    EXPECT_EQ(PhoneticDisplayToUnicode(display, c.language, c.variant), c.expected) << c.input;
  }
  // French: nasal vowels with the combining tilde behind them.
  EXPECT_EQ(PhoneticDisplayToUnicode(FrenchPhoneticDisplay("\xEA" "f\xB9", false), kFr, 0),
            u"[\u025B\u0303f\u0254\u0303]");
  EXPECT_EQ(PhoneticDisplayToUnicode(FrenchPhoneticDisplay("m\xF5r", false), kFr, 0), u"[m\u00F8\u02D0r]");
  EXPECT_EQ(PhoneticDisplayToUnicode(FrenchPhoneticDisplay("\xFCit", false), kFr, 0), u"[\u0265it]");
  // Russian spellings and other texts are Windows-1250 text.
  EXPECT_EQ(PhoneticDisplayToUnicode("ma\xB3" "ak\xB4o", kRu, 0), u"ma\u0142ak\u00B4o");
  EXPECT_EQ(PhoneticDisplayToUnicode("[p\xE4t]", kFr, 1), u"[p\u00E4t]");
  EXPECT_EQ(PhoneticDisplayToUnicode("~", kFr, 0), u"~");
}

TEST(InsertBeforeStressMark, InsertsOrAppends) {
  EXPECT_EQ(InsertBeforeStressMark("ab\xB4", 'i'), "abi\xB4");
  EXPECT_EQ(InsertBeforeStressMark("ab", 'i'), "abi");
  EXPECT_EQ(InsertBeforeStressMark("", 'i'), "i");
  EXPECT_EQ(InsertBeforeStressMark("\xB4", 'j'), "j\xB4");
}

}  // namespace
}  // namespace vrk
