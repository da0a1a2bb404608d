/*
 * Converts text between the single-byte Windows pages, UTF-16, engine text, UTF-8 and the ISO, DOS
 * and KOI8 pages, and tries the wide case and format functions on the same letters. Many tests
 * loop over a table of inputs and expected results and print the failing case through Hex or
 * Bytes. A language number selects the Windows page, so one byte can stand for different
 * characters. Round trips tie reading and writing together, so a changed table entry has to agree
 * in both directions.
 */
#include "engine/foundations/code_pages.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/foundations/case_styles.h"
#include "engine/foundations/codepage_tables.h"
#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

using namespace std::string_literals;

std::string Hex(char16_t c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

// Prints byte values in decimal, so C5 41 becomes "197 65 ". The space after each value keeps
// neighbours apart, so two strings give equal output exactly when their bytes agree.
std::string Bytes(std::string_view s) {
  std::string out;
  for (char c : s) out += std::to_string(Byte(c)) + " ";
  return out;
}

// One language for each reading table.
constexpr struct {
  int language;
  const char* table;
} kTables[] = {{0, "Central"}, {1, "Western"}, {6, "Cyrillic"}, {12, "Turkish"}, {13, "Default"}};

// The language picks the table: byte 185 is ą for 0, ¹ for 1 and № for 6. Where the expected code
// is written as a number, as with 129 for language 0 or 140 for 13, the byte has to come through
// as its own code.
TEST(AnsiCharToWide, ReadsTheLanguagesTable) {
  struct Case {
    int byte;
    int language;
    char16_t code;
  } cases[] = {
      {185, 0, u'ą'}, {185, 1, u'¹'}, {185, 6, u'№'}, {192, 0, u'À'}, {224, 0, u'à'}, {162, 0, u'¢'},
      {178, 0, u'²'}, {189, 0, u'½'}, {140, 7, u'Ś'}, {140, 10, u'Ś'}, {140, 2, u'Œ'}, {140, 13, 140},
      {156, 13, 156}, {159, 13, 159}, {159, 11, u'Ÿ'}, {131, 1, 131}, {136, 5, 136}, {152, 9, 152},
      {170, 1, u'Ş'}, {186, 8, u'ş'}, {208, 13, u'Đ'}, {240, 13, u'đ'}, {255, 13, u'˙'}, {255, 1, u'ÿ'},
      {128, 6, u'€'}, {138, 6, u'Š'}, {142, 6, u'Ž'}, {154, 6, u'š'}, {158, 6, u'ž'}, {170, 6, u'Ş'},
      {186, 6, u'ş'}, {129, 6, 129}, {136, 6, 136}, {161, 6, 161}, {190, 6, 190}, {192, 6, u'А'},
      {255, 6, u'я'}, {168, 6, u'Ё'}, {208, 12, u'Ğ'}, {221, 12, u'İ'}, {222, 12, u'Ş'}, {240, 12, u'ğ'},
      {253, 12, u'ı'}, {254, 12, u'ş'}, {170, 12, u'Ş'}, {140, 12, 140}, {129, 0, 129}, {'A', 6, u'A'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AnsiCharToWide(static_cast<char>(c.byte), c.language, true), c.code)
        << "byte " << c.byte << " language " << c.language;
  for (const auto& t : kTables)
    for (int b = 0; b < 128; ++b) EXPECT_EQ(AnsiCharToWide(static_cast<char>(b), t.language, true), b) << t.table;
}

// The system setting outlives the test, so both halves are saved first and restored at the end.
// EXPECT lets the run reach the restoring call even after a mismatch; ASSERT would return before
// it.
TEST(AnsiCharToWide, UnforcedReadingFollowsTheSystemOutsideTheNtFamily) {
  const int savedLanguage = CodePageSystemLanguage();
  const bool savedNt = CodePageSystemIsNtFamily();
  // With system language 6 outside the NT family, an unforced read of byte 185 ignores the
  // requested language 0 and gives №. A forced read keeps to language 0 and gives ą.
  SetCodePageSystem(6, false);
  EXPECT_EQ(AnsiCharToWide('\xB9', 0, false), u'№');
  EXPECT_EQ(AnsiCharToWide('\xB9', 0, true), u'ą');
  SetCodePageSystem(6, true);
  EXPECT_EQ(AnsiCharToWide('\xB9', 0, false), u'ą');
  SetCodePageSystem(savedLanguage, savedNt);
}

// Cyrillic and Latin letters share the byte range: with language 0, А still gives 192 and à gives
// 224. The language matters for letters such as ş, 186 for 0 but 254 for 12, and Latin c, which
// becomes 241 for 6. Characters without a byte may fall back to a close one, as Ŭ to U, or give a
// question mark.
TEST(WideCharToAnsi, MergedTable) {
  struct Case {
    char16_t code;
    int language;
    int byte;
  } cases[] = {
      {u'ą', 0, 185}, {u'А', 0, 192}, {u'à', 0, 224}, {u'ş', 0, 186}, {u'ş', 12, 254}, {u'Ş', 12, 222},
      {u'Ş', 1, 170}, {u'ƒ', 1, '?'}, {u'c', 6, 241}, {u'c', 1, 'c'}, {u'C', 6, 209}, {u'P', 6, 208},
      {u'Y', 6, 211}, {u'p', 6, 240}, {u'y', 6, 243}, {u'x', 6, 'x'}, {u'Œ', 1, 140}, {u'Ś', 0, 140},
      {u'œ', 1, 156}, {u'ś', 1, 156}, {u'Ÿ', 0, 159}, {u'ź', 0, 159}, {u'Ž', 0, 142}, {u'€', 6, 128},
      {u'Ğ', 0, 208}, {u'ğ', 0, 240}, {u'İ', 0, 221}, {u'ı', 0, 253}, {u'Ș', 0, 170}, {u'ș', 0, 186},
      {u'Ț', 0, 222}, {u'ț', 0, 254}, {u'Ѐ', 6, 168}, {u'ѐ', 6, 184}, {u'Ŭ', 0, 'U'}, {u'ŭ', 0, 'u'},
      {0x0300, 0, 96}, {0x2035, 0, 96}, {0x0301, 0, 180}, {0x2010, 0, '-'}, {0x2032, 0, '\''}, {0x2038, 0, '^'},
      {u'№', 6, 185}, {u'і', 6, 179}, {u'Ґ', 6, 165}, {u'Ј', 6, 163}, {u'˙', 0, 255}, {u'ˇ', 0, 161},
      {0x0081, 0, 0x81}, {0x00FF, 0, 255}, {0x4E00, 0, '?'}, {0xFFFF, 0, '?'}, {u'Ĳ', 0, '?'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Byte(WideCharToAnsi(c.code, c.language)), c.byte) << Hex(c.code) << " language " << c.language;
}

TEST(WideCharToAnsi, ListedCharactersHaveNoByte) {
  for (char16_t c : std::u16string_view(u"ƒˆ˜˘˛˝ЂЃѓЉЌЋђљќћЎўЄІєјЅѕ")) {
    EXPECT_EQ(WideCharToAnsi(c, 0), UnmappableChar) << Hex(c);
    EXPECT_TRUE(IsUnmappableWideChar(c, 6)) << Hex(c);
  }
  // A real question mark is written as the same byte that replaces an unmappable character, so the
  // predicate cannot judge by the written byte alone.
  EXPECT_FALSE(IsUnmappableWideChar(u'?', 0));
  EXPECT_FALSE(IsUnmappableWideChar(u'ą', 0));
  EXPECT_FALSE(IsUnmappableWideChar(0x00E9, 0));
}

TEST(WideCharToAnsi, EveryByteOfEveryTableRoundTrips) {
  // Two readings deliberately do not come back: for Russian the Latin C P Y c p y
  // are written as their Cyrillic look-alikes, and the Turkish table reads both
  // 170 and 222 as Ş (186 and 254 as ş), which Turkish writes as 222 and 254.
  struct Exception {
    int language;
    int byte;
    int written;
  } exceptions[] = {{6, 'C', 209}, {6, 'P', 208}, {6, 'Y', 211}, {6, 'c', 241}, {6, 'p', 240},
                    {6, 'y', 243}, {12, 170, 222}, {12, 186, 254}};
  for (const auto& t : kTables) {
    for (int b = 0; b < 256; ++b) {
      char16_t wide = AnsiCharToWide(static_cast<char>(b), t.language, true);
      // Bytes come back as themselves unless the list names this language and byte: C for Russian
      // is byte 67 and is expected as 209. Positions without a character take part too, since they
      // read as their own code and have to be written back from it.
      int expected = b;
      for (const auto& e : exceptions)
        if (e.language == t.language && e.byte == b) expected = e.written;
      EXPECT_EQ(Byte(WideCharToAnsi(wide, t.language)), expected) << t.table << " byte " << b << " " << Hex(wide);
    }
  }
}

// A single char cannot hold two letters, so WideCharToAnsi turns Ĳ into a question mark. Callers
// that want IJ need WideCharToAnsiText, which returns a string.
TEST(WideCharToAnsi, LigaturesBecomeTwoLetters) {
  EXPECT_TRUE(IsIJLigature(u'Ĳ'));
  EXPECT_TRUE(IsIJLigature(u'ĳ'));
  EXPECT_FALSE(IsIJLigature(u'I'));
  EXPECT_EQ(WideCharToAnsiText(u'Ĳ', 0), "IJ");
  EXPECT_EQ(WideCharToAnsiText(u'ĳ', 0), "ij");
  EXPECT_EQ(WideCharToAnsiText(u'ą', 0), "\xB9");
}

TEST(EngineText, RussianGoesThroughTheTranscription) {
  EXPECT_EQ(WideCharToEngine(u'ж', 6), "ž"_w[0]);
  EXPECT_EQ(WideCharToEngine(u'Я', 6), "Â"_w[0]);
  EXPECT_EQ(WideCharToEngine(u'ą', 0), "ą"_w[0]);
  EXPECT_EQ(Byte(WideCharToEngine(u'ж', 0)), 0xE6);  // its Windows-1251 byte, untranscribed

  // Reading back reverses the transcription, and the ó that marks stress in molokó becomes a plain
  // о. For language 0 the ó of zażółć is an ordinary letter and stays.
  EXPECT_EQ(EngineToWide("Moskva"_w, 6, true), u"Москва");
  EXPECT_EQ(EngineToWide("molokó"_w, 6, true), u"молоко");
  EXPECT_EQ(EngineToWide("á"_w, 2, true), u"à");  // engine á holds French à
  EXPECT_EQ(EngineToWide("zażółć"_w, 0, true), u"zażółć");
  // TextToWideForLanguage undoes the transcription for Russian but reads the French byte E1
  // straight from the code page, unlike EngineToWide, which turns á into à.
  EXPECT_EQ(TextToWideForLanguage("Moskva"_w, 6, true), u"Москва");
  EXPECT_EQ(TextToWideForLanguage("\xE1", 2, true), u"á");  // not converted from the engine
  EXPECT_EQ(WideToTextForLanguage(u"Москва", 6), "Moskva"_w);
  EXPECT_EQ(WideToTextForLanguage(u"Cyp", 6), "Cyp");  // no look-alikes
  EXPECT_EQ(WideToTextForLanguage(u"zażółć", 0), "zażółć"_w);
}

// Stress folding needs both its flag and language 6: molokó matches moloko there, but not with the
// flag off or with language 0. The diaeresis has a flag of its own, and neither flag makes Dom
// equal dom.
TEST(EngineText, SameTextIgnoringStress) {
  struct Case {
    std::string_view a, b;
    int language;
    bool fold, diaeresis, same;
  } cases[] = {
      {"molokó"_w, "moloko"_w, 6, true, false, true},  {"molokó"_w, "moloko"_w, 6, false, false, false},
      {"molokó"_w, "moloko"_w, 0, true, false, false}, {"ëlka"_w, "elka"_w, 6, true, true, true},
      {"ëlka"_w, "elka"_w, 6, true, false, false},     {"dom"_w, "dom"_w, 0, false, false, true},
      {"Dom"_w, "dom"_w, 6, true, true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SameTextIgnoringStress(c.a, c.b, c.language, c.fold, c.diaeresis), c.same)
        << EngineToUtf8(c.a) << " " << EngineToUtf8(c.b) << " " << c.language;
}

TEST(WideCaseMapping, PairsAreExactlyTheListedOnes) {
  int pairs = 0;
  // The counter is an int because a char16_t would wrap from 0xFFFF to 0 and the loop would not
  // end.
  for (int c = 0; c < 0x10000; ++c) {
    auto code = static_cast<char16_t>(c);
    char16_t up = WideUpCaseChar(code);
    if (up != code) {
      ++pairs;
      EXPECT_EQ(WideLowCaseChar(up), code) << Hex(code);
    }
    // The other direction catches a capital whose small letter would go back to a different
    // capital.
    char16_t low = WideLowCaseChar(code);
    if (low != code) {
      EXPECT_EQ(WideUpCaseChar(low), code) << Hex(code);
    }
  }
  // a-z, à..þ without ÷, ÿ, 24 Central European letters, а..я, ѐ ё ї њ џ.
  EXPECT_EQ(pairs, 26 + 30 + 1 + 24 + 32 + 5);
  struct Case {
    char16_t in, up, low;
  } cases[] = {
      {u'ÿ', u'Ÿ', u'ÿ'}, {u'Ÿ', u'Ÿ', u'ÿ'}, {u'ß', u'ß', u'ß'}, {u'µ', u'µ', u'µ'}, {u'Ґ', u'Ґ', u'Ґ'},
      {u'Ј', u'Ј', u'Ј'}, {u'і', u'і', u'і'}, {u'÷', u'÷', u'÷'}, {u'×', u'×', u'×'}, {u'ł', u'Ł', u'ł'},
      {u'Ż', u'Ż', u'ż'}, {u'ё', u'Ё', u'ё'}, {u'я', u'Я', u'я'}, {u'Џ', u'Џ', u'џ'}, {u'ť', u'ť', u'ť'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WideUpCaseChar(c.in), c.up) << Hex(c.in);
    EXPECT_EQ(WideLowCaseChar(c.in), c.low) << Hex(c.in);
  }
}

// The numbers mean: 0 all capitals, 1 a leading capital, 2 no capitals, 3 a capital on each word,
// 4 another mix. Digits do not count as letters, so A1 is 0, yet the single letter A is 1. A
// hyphen starts a word, so Ab-Cd is 3, while Two words, with its second word small, is 1.
TEST(WideCaseStyles, Detect) {
  struct Case {
    std::u16string text;
    int style;
  } cases[] = {
      {u"", 2},          {u"123", 2},        {u"abc", 2},         {u"A", 1},     {u"ABC", 0},
      {u"Abc", 1},       {u"Two Words", 3},  {u"McDonald", 4},    {u"aBC", 4},   {u"ŁÓDŹ", 0},
      {u"Łódź", 1},      {u"Москва", 1},     {u"ЖИЗНЬ", 0},       {u"Ab-Cd", 3}, {u"Two words", 1},
      {u"A1", 0},        {u"1A", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(WideDetectCaseStyle(c.text), c.style) << Utf16ToUtf8(c.text);
}

// The wide styles are the single-byte styles of the same letters.
TEST(WideCaseStyles, AgreeWithTheSingleByteStyles) {
  // The _w literal stores one byte per letter, so indexing picks whole letters; plain UTF-8 would
  // be split inside ą.
  const std::string letters(std::string_view("aAbBzZąĄćĆęĘłŁńŃóÓśŚźŹżŻ 1-"_w));
  std::mt19937 rng(99);
  for (int round = 0; round < 20000; ++round) {
    std::string word;
    for (int k = static_cast<int>(rng() % 7); k > 0; --k) word += letters[rng() % letters.size()];
    EXPECT_EQ(WideDetectCaseStyle(AnsiToWideText(word, 0, true)), DetectCaseStyle(word)) << EngineToUtf8(word);
  }
}

// Without the flag the second letter decides: a capital there lowers the rest, so aBc gives Abc,
// while abC gives AbC. WideCapitalizeWords decides once for the whole text: new yORK becomes New
// YORK because its e is small, although the O of yORK is a capital. Style 5 toggles, 4 and 9 leave
// the text alone, and style 2 needs the flag to lower it. Trimming removes spaces but stops at a
// tab.
TEST(WideCaseStyles, CapitalizeAndApply) {
  struct Case {
    const char* what;
    std::u16string got, expected;
  } cases[] = {
      {"first, short", WideCapitalizeFirst(u"ą", false), u"Ą"},
      {"first, lower set", WideCapitalizeFirst(u"aBC", true), u"Abc"},
      {"first, second small kept", WideCapitalizeFirst(u"abC", false), u"AbC"},
      {"first, second capital", WideCapitalizeFirst(u"aBc", false), u"Abc"},
      {"words, flag", WideCapitalizeWords(u"nOWY  jORK-city\u00ADx", true), u"Nowy  Jork-City\u00ADX"},
      {"words, second small kept", WideCapitalizeWords(u"new yORK", false), u"New YORK"},
      {"words, second capital", WideCapitalizeWords(u"nEW yORK", false), u"New York"},
      {"words, short", WideCapitalizeWords(u"x", false), u"X"},
      {"toggle", WideToggleCase(u"ŁódŹ 1"), u"łÓDź 1"},
      {"apply 0", WideApplyCaseStyle(u"żółw", 0, false), u"ŻÓŁW"},
      {"apply 1", WideApplyCaseStyle(u"żÓŁW", 1, true), u"Żółw"},
      {"apply 2 flag", WideApplyCaseStyle(u"ŻÓŁW", 2, true), u"żółw"},
      {"apply 2 no flag", WideApplyCaseStyle(u"ŻÓŁW", 2, false), u"ŻÓŁW"},
      {"apply 3", WideApplyCaseStyle(u"two words", 3, true), u"Two Words"},
      {"apply 4", WideApplyCaseStyle(u"mIxEd", 4, true), u"mIxEd"},
      {"apply 5", WideApplyCaseStyle(u"mIxEd", 5, true), u"MiXeD"},
      {"apply 9", WideApplyCaseStyle(u"mIxEd", 9, true), u"mIxEd"},
      {"trim", WideTrimSpaces(u"  a b\t "), u"a b\t"},
      {"trim blank", WideTrimSpaces(u"   "), u""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

// A star takes its number from the argument ahead of the value: {8, 2, 3.14159} means width 8 and
// two decimals, so 3.14 is followed by four spaces. Narrow strings are read in the given language,
// and widths count characters, so ą in %3s gets two spaces. Surplus arguments are ignored.
TEST(WideFormat, Specifiers) {
  struct Case {
    std::u16string got, expected;
  } cases[] = {
      {WideFormat(u"100%% of %d", {42}, 0, true), u"100% of 42"},
      {WideFormat(u"%s and %s", {u"żółw"s, "\xB9"s}, 0, true), u"żółw and ą"},
      {WideFormat(u"[%*d]", {5, 42}, 0, true), u"[   42]"},
      {WideFormat(u"[%-*.*f]", {8, 2, 3.14159}, 0, true), u"[3.14    ]"},
      {WideFormat(u"[%5s]", {u"ab"s}, 0, true), u"[   ab]"},
      {WideFormat(u"[%-4s|%.2s]", {"ab"s, "abcdef"s}, 0, true), u"[ab  |ab]"},
      {WideFormat(u"%x %u %.3d", {255, 7, 5}, 0, true), u"ff 7 005"},
      {WideFormat(u"%n", {1234567.891}, 0, true), u"1,234,567.89"},
      {WideFormat(u"%.0n", {-1234}, 0, true), u"-1,234"},
      {WideFormat(u"%e", {1.5}, 0, true), u"1.500000e+00"},
      {WideFormat(u"%g", {0.25}, 0, true), u"0.25"},
      {WideFormat(u"%p", {255}, 0, true), u"000000FF"},
      {WideFormat(u"%s", {"\xB9"s}, 6, true), u"№"},
      {WideFormat(u"%s", {u"ą"s}, 0, true), u"ą"},
      {WideFormat(u"%3s", {u"ą"s}, 0, true), u"  ą"},
      {WideFormat(u"no specifiers", {}, 0, true), u"no specifiers"},
      {WideFormat(u"%d", {1, 2}, 0, true), u"1"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16ToUtf8(c.got), Utf16ToUtf8(c.expected));
}

TEST(WideFormat, PatternsThatDoNotFitTheArgumentsAreErrors) {
  struct Case {
    std::u16string pattern;
    std::vector<WideFormatArg> args;
  };
  const Case cases[] = {
      {u"%d", {}},
      {u"%d %d", {1}},
      {u"%d", {"text"s}},
      {u"%s", {5}},
      {u"%f", {"x"s}},
      {u"%*d", {"x"s, 1}},
      {u"%*d", {5}},
      {u"100%", {}},
      {u"%y", {1}},
      {u"%1:d", {1}},
      {u"%99999999d", {1}},
      {u"%.*f", {-1, 2.0}},
      {u"%ąd", {1}},
  };
  for (const auto& c : cases) {
    auto call = [&] {
      // A braced argument list has its length fixed at compile time, so the call is spelled out
      // for zero, one and two arguments. A row with three would reach the default branch and lose
      // its third.
      switch (c.args.size()) {
        case 0: return WideFormat(c.pattern, {}, 0, true);
        case 1: return WideFormat(c.pattern, {c.args[0]}, 0, true);
        default: return WideFormat(c.pattern, {c.args[0], c.args[1]}, 0, true);
      }
    };
    EXPECT_THROW(call(), WideFormatError) << Utf16ToUtf8(c.pattern);
  }
}

// Lookup ignores case, spaces and hyphens, and an unknown name gives 0, the number of Windows. It
// does not fully invert CharsetName: CP850 names number 7, yet looking it up gives 0.
TEST(Charsets, NamesAndNumbers) {
  struct Case {
    std::string name;
    int number;
  } cases[] = {
      {"ISO-8859-2", 3}, {"iso 8859 2", 3}, {"utf-8", 5},  {"UTF8", 5},   {"windows-1251", 0},
      {"Windows-1250", 1}, {"windows-1252", 2}, {"ISO-8859-5", 4}, {"koi8-r", 6}, {"windows", 0},
      {"", 0},           {"CP850", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(CharsetFromName(c.name), c.number) << c.name;
  const char* names[] = {"Windows", "Windows-1250", "Windows-1252", "ISO-8859-2", "ISO-8859-5", "UTF-8", "KOI8R",
                         "CP850",   "CP852",        "CP855",        "CP866",      "VARNAK",     "Unknown"};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(CharsetName(i), names[i]) << i;
  EXPECT_EQ(CharsetName(13), "Unknown");
  EXPECT_EQ(CharsetName(-1), "Unknown");
}

TEST(Charsets, IsoPagesRoundTripThroughWindows) {
  for (int b = 160; b < 256; ++b) {
    std::string iso(1, static_cast<char>(b));
    std::string win = Iso88592ToWindows(iso);
    EXPECT_EQ(codepage_data::kCP1250[Byte(win[0])], codepage_data::kISO88592[static_cast<std::size_t>(b)]) << b;
    EXPECT_EQ(WindowsToIso88592(win), iso) << b;
  }
  for (int b = 0; b < 160; ++b) EXPECT_EQ(Iso88592ToWindows(std::string(1, static_cast<char>(b)))[0], static_cast<char>(b));
  EXPECT_EQ(WindowsToIso88592("\xA9"), "\xA9");  // © has no ISO-8859-2 byte
  EXPECT_EQ(Iso88592ToWindows("\xB1\xB6\xBC"), "\xB9\x9C\x9F");  // ą ś ź

  const std::string converted = "\xA1\xA7\xA8\xAA\xAD\xAF\xB0\xEF\xF1\xF7\xFA\xFF";
  EXPECT_EQ(Iso88595ToWindows(converted), "\xA8\xAF\xA3\x8C\xAD\x8F\xC0\xFF\xB8\xBF\x9C\x9F");
  for (int b = 0; b < 256; ++b) {
    std::string iso(1, static_cast<char>(b));
    std::string win = Iso88595ToWindows(iso);
    // Unchanged bytes are skipped because some of them, such as A2 and F0, pass through although
    // the two pages hold different characters there. A changed byte must keep its character and
    // convert back.
    if (win != iso) {
      EXPECT_EQ(codepage_data::kCP1251[Byte(win[0])], codepage_data::kISO88595[static_cast<std::size_t>(b)]) << b;
      EXPECT_EQ(WindowsToIso88595(win), iso) << b;
    }
  }
  EXPECT_EQ(Iso88595ToWindows("\xA2\xF0\x41"), "\xA2\xF0\x41");  // Ђ and № are not converted
}

TEST(Charsets, DosAndKoiPagesAreReadIntoWindows) {
  // Every Cyrillic letter of the Russian alphabet lands on its Windows-1251 byte.
  for (const auto* table : {&codepage_data::kKOI8R, &codepage_data::kCP866, &codepage_data::kCP855}) {
    for (int b = 128; b < 256; ++b) {
      char16_t c = (*table)[static_cast<std::size_t>(b)];
      if (!((c >= u'А' && c <= u'я') || c == u'Ё' || c == u'ё')) continue;
      std::string in(1, static_cast<char>(b));
      // The table's address tells which converter belongs to it. A table added to the list needs
      // its own branch, or it would fall to the CP855 converter.
      std::string out = table == &codepage_data::kKOI8R ? Koi8rToWindows(in)
                        : table == &codepage_data::kCP866 ? Cp866ToWindows(in)
                                                          : Cp855ToWindows(in);
      EXPECT_EQ(AnsiCharToWide(out[0], 6, true), c) << b;
    }
  }
  EXPECT_EQ(Cp866ToWindows("\xF9"), "\x95");            // the bullet
  EXPECT_EQ(Koi8rToWindows("\x01\x7F\xC1"), "\x01\x7F\xE0");  // а
  EXPECT_EQ(Koi8rToWindows("\x80"), "?");              // box drawing
  EXPECT_EQ(Cp850ToWindows("\x82\x81"), "\xE9\xFC");   // é ü
  EXPECT_EQ(Cp852ToWindows("\xA5\x86"), "\xB9\xE6");   // ą ć
  EXPECT_EQ(Cp855ToWindows("\x1F"), "\x1F");
}

// Text is read into the Windows page and then written to the target: B9 from ISO-8859-2 is š,
// Windows byte 9A, and target 10 is not written, so 9A stays. The language picks the page in
// between, so byte B9 becomes ą in UTF-8 for 0 and № for 6.
TEST(Charsets, ConvertCharset) {
  struct Case {
    std::string text;
    int from, to, language;
    std::string converted;
  } cases[] = {
      {"\xC4\x85" "b", 5, 3, 0, "\xB1" "b"},      // UTF-8 ą to ISO-8859-2
      {"\xB9", 1, 2, 0, "\xB9"},               // 1 and 2 are both the Windows page
      {"\xB9", 0, 1, 0, "\xB9"},
      {"\xB9", 0, 6, 0, "\xB9"},               // 6..10 are not written
      {"\xB9", 3, 10, 0, "\x9A"},              // ISO š read, then written as is
      {"\xB1", 3, 0, 0, "\xB9"},
      {"\xB9", 0, 5, 0, "\xC4\x85"},
      {"\xB9", 0, 5, 6, "\xE2\x84\x96"},      // 185 of Windows-1251 is №
      {"\xCC\xE8\xF0", 0, 11, 6, "Mir"},      // Мир to the engine transcription
      {"Mir", 11, 5, 6, "\xD0\x9C\xD0\xB8\xD1\x80"},
      {"\xBC\xD8\xE0", 4, 5, 6, "\xD0\x9C\xD0\xB8\xD1\x80"},  // ISO-8859-5 Мир to UTF-8
      {"\xE1\xB3\xA0", 9, 0, 6, "\xF0?\xE0"},   // CP855: р, a box-drawing character, а
      {"abc", 12, 5, 0, "abc"},
      {"abc", 5, 12, 0, "abc"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Bytes(ConvertCharset(c.text, c.from, c.to, c.language)), Bytes(c.converted))
        << Bytes(c.text) << " " << c.from << " to " << c.to;
}

// A well-formed sequence becomes a character and then its byte: C5 BC is U+017C, ż, written as BF.
// A valid character without a byte gives one question mark, also beyond 16 bits, while cut,
// overlong or stray bytes are copied through unchanged.
TEST(Utf8ToWindows, DecodesSequences) {
  struct Case {
    std::string utf8;
    int language;
    std::string windows;
  } cases[] = {
      {"za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", 0, "za\xBF\xF3\xB3\xE6"},  // zażółć
      {"\xD0\x9C\xD0\xB8\xD1\x80", 6, "\xCC\xE8\xF0"},                 // Мир
      {"\xC4\xB2sselmeer", 0, "IJsselmeer"},
      {"\xE2\x82\xAC 5", 0, "\x80 5"},
      {"\xE4\xB8\x80", 0, "?"},                   // a character without a byte
      {"\xF0\x9F\x98\x80!", 0, "?!"},             // beyond 16 bits
      {"\xC5", 0, "\xC5"},                        // cut at the end
      {"ab\xE2\x82", 0, "ab\xE2\x82"},            // cut three-byte sequence
      {"\xE2\x82x", 0, "\xE2\x82x"},
      {"\xC5\x41", 0, "\xC5\x41"},                // no continuation byte
      {"\xC0\x80", 0, "\xC0\x80"},                // overlong
      {"\x80\xBF", 0, "\x80\xBF"},                // lone continuation bytes
      {"plain", 0, "plain"},
      {"", 0, ""},
      {"\xC5\x9F", 12, "\xFE"},                   // ş for Turkish
  };
  for (const auto& c : cases) EXPECT_EQ(Bytes(Utf8ToWindows(c.utf8, c.language)), Bytes(c.windows)) << Bytes(c.utf8);
}

TEST(Utf8ToWindows, RoundTripsWindowsText) {
  // These languages have no entry among the exceptions of EveryByteOfEveryTableRoundTrips, so the
  // whole string has to come back, including the positions without a character.
  for (int language : {0, 1, 13}) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToWindows(WindowsToUtf8(all, language), language), all) << language;
  }
  EXPECT_EQ(WindowsToUtf8("\xB9", 0), "\xC4\x85");
  EXPECT_EQ(WindowsToUtf8("\xB9", 6), "\xE2\x84\x96");
  EXPECT_EQ(WindowsToUtf8("a\xE0", 1), "a\xC3\xA0");
}

// Random input: valid text decodes character by character, a cut sequence stays
// as bytes, and arbitrary bytes never make the reader fail or grow the text.
TEST(Utf8ToWindows, SurvivesRandomAndTruncatedInput) {
  std::mt19937 rng(12345);
  for (int round = 0; round < 2000; ++round) {
    // Each character as UTF-8 and as the byte(s) it is written as.
    std::vector<std::pair<std::string, std::string>> pieces;
    std::string utf8, expected;
    for (int k = static_cast<int>(rng() % 12); k > 0; --k) {
      char16_t c;
      // About half of the draws stay below 0x500, where the common Latin and Cyrillic letters lie.
      // Surrogates are drawn again, since a lone one is not a character and has no valid UTF-8
      // form.
      do c = static_cast<char16_t>(rng() % (rng() % 2 ? 0x500 : 0x10000));
      while (c >= 0xD800 && c < 0xE000);
      pieces.emplace_back(Utf16ToUtf8(std::u16string(1, c)), WideCharToAnsiText(c, 0));
      utf8 += pieces.back().first;
      expected += pieces.back().second;
    }
    ASSERT_EQ(Utf8ToWindows(utf8, 0), expected) << Bytes(utf8);
    if (!utf8.empty()) {
      std::size_t cutAt = rng() % utf8.size();
      std::string cut = utf8.substr(0, cutAt), cutExpected;
      std::size_t at = 0;
      for (const auto& [bytes, written] : pieces) {
        // A piece ending at or before the cut is complete. With ż (two bytes) and € (three bytes)
        // cut at 4, ż ends at 2 and is written as BF, while € starts at 2 and leaves E2 82 behind.
        if (at + bytes.size() <= cutAt) {
          cutExpected += written;
        } else if (at < cutAt) {
          cutExpected += bytes.substr(0, cutAt - at);  // the cut sequence stays as bytes
        }
        at += bytes.size();
      }
      EXPECT_EQ(Bytes(Utf8ToWindows(cut, 0)), Bytes(cutExpected)) << Bytes(cut);
    }
    std::string noise;
    for (int k = static_cast<int>(rng() % 16); k > 0; --k) noise += static_cast<char>(rng() % 256);
    std::string got = Utf8ToWindows(noise, static_cast<int>(rng() % 14));
    // Malformed bytes are copied one for one, and the two bytes of Ĳ become the two letters IJ, so
    // the result may equal the input in length but not exceed it.
    EXPECT_LE(got.size(), noise.size()) << Bytes(noise);
  }
}

TEST(FileFormats, FromExtension) {
  struct Case {
    std::string name;
    int format;
  } cases[] = {
      {"notes.TXT", 3},  {"notes", 6},         {"page.html", 6}, {"a.rtf", 2},   {"a.Doc", 5},
      {"dir.d/file", 6}, {"archive.tar.rtf", 2}, {"trailing.", 6}, {"", 6},
  };
  for (const auto& c : cases) EXPECT_EQ(FileFormatFromExtension(c.name), c.format) << c.name;
  ASSERT_EQ(FileFormats.size(), 6u);
  EXPECT_EQ(FileFormats[0].mask, "*.rtf;*.txt");
  EXPECT_EQ(FileFormats[5].mask, "*.*");
}

// 4108 (0x100C) shares its low ten bits, the primary language, with 1036 (0x40C), yet gives 0 and
// not 2. Reducing an identifier to its primary language would therefore break this table.
TEST(SystemLanguage, FromLocaleIdentifiers) {
  struct Case {
    int id, language;
  } cases[] = {{1031, 3}, {2055, 3}, {3079, 3}, {4103, 3}, {5127, 3}, {1034, 5}, {2058, 5}, {3082, 5},
               {1036, 2}, {2060, 2}, {3084, 2}, {1040, 4}, {2064, 4}, {1049, 6}, {1045, 0}, {1033, 0}, {4108, 0}};
  for (const auto& c : cases) EXPECT_EQ(LanguageFromLocaleId(c.id), c.language) << c.id;
}

}  // namespace
}  // namespace vrk
