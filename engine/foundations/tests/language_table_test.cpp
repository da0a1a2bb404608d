/*
 * Checks the table of languages and the small text helpers built around it. The first tests pin
 * the names, codes and character sets of LangConsts, both by exact counts and by relations between
 * the sets, so a changed byte in a set tends to show up twice. The later ones run each helper over
 * a case table that includes empty input, unknown languages and values out of range. Words with
 * accented letters are written with _w, because the table and the helpers work on single-byte
 * engine text.
 */
#include "engine/foundations/language_table.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

TEST(LanguageTable, NamesAndCodes) {
  struct Row {
    std::string_view name, code, code3;
  } rows[] = {
      {"polski"_w, "pl", "pol"}, {"english"_w, "en", "eng"}, {"français"_w, "fr", "fra"},
      {"deutsch"_w, "de", "deu"}, {"italiano"_w, "it", "ita"}, {"espańol"_w, "es", "esp"},
      {"russkij"_w, "ru", "rus"}, {"", "hu", "hun"}, {"", "sv", "sve"}, {"", "po", "por"},
      {"", "cz", "cze"}, {"", "da", "dan"}, {"", "tu", "tur"},
  };
  // Ties this list to the language count, so adding a language fails to compile until its row is
  // added here too.
  static_assert(std::size(rows) == kLanguageCount);
  for (int l = 0; l < kLanguageCount; ++l) {
    const auto& r = LangConsts[static_cast<std::size_t>(l)];
    EXPECT_EQ(r.Name, rows[l].name) << "language " << l;
    EXPECT_EQ(r.Code, rows[l].code) << "language " << l;
    EXPECT_EQ(r.Code3, rows[l].code3) << "language " << l;
    EXPECT_EQ(LanguageCode(l), rows[l].code);
  }
  // ç and ń/ñ are single bytes in the names.
  EXPECT_EQ(Byte(LangConsts[2].Name[4]), 0xE7);
  EXPECT_EQ(Byte(LangConsts[5].Name[4]), 0xF1);
  EXPECT_EQ(LanguageCode(13), "");
  EXPECT_EQ(LanguageCode(-1), "");
}

TEST(LanguageTable, SetSizesPinTheDescriptions) {
  // The counts depend on each other. In German, 65 upper and 65 lower case letters share ß, which
  // leaves 129, and ÿ, a letter of no case, brings the total to 130. Russian has neither overlap
  // nor ÿ: 41 + 43 = 84.
  struct Row {
    int language;
    int letters, upper, lower, vowels, consonants, accented, punct;
  } rows[] = {
      {kLangPolish, 130, 65, 65, 12 + 40, 40 + 38, 16, 1},
      {kLangEnglish, 130, 65, 65, 12 + 50, 40 + 26, 0, 2},
      {kLangGerman, 130, 65, 65, 12 + 8, 40 + 26, 0, 1},
      {kLangSpanish, 121, 61, 60, 12 + 50, 40 + 26, 0, 1},
      {kLangRussian, 84, 41, 43, 12 + 26, 34 + 10, 0, 1},
      {kLangFrench, 130, 65, 65, 12 + 50, 40 + 26, 8, 1},
      {kLangCzech, 130, 65, 65, 12 + 40, 40 + 38, 0, 1},
  };
  for (const auto& r : rows) {
    const auto& s = LangConsts[static_cast<std::size_t>(r.language)].Sets;
    EXPECT_EQ(s[kSetLetters].Count(), r.letters) << "language " << r.language;
    EXPECT_EQ(s[kSetUpper].Count(), r.upper) << "language " << r.language;
    EXPECT_EQ(s[kSetLower].Count(), r.lower) << "language " << r.language;
    EXPECT_EQ(s[kSetVowels].Count(), r.vowels) << "language " << r.language;
    EXPECT_EQ(s[kSetConsonants].Count(), r.consonants) << "language " << r.language;
    EXPECT_EQ(s[kSetAccented].Count(), r.accented) << "language " << r.language;
    EXPECT_EQ(s[kSetWordPunct].Count(), r.punct) << "language " << r.language;
  }
}

TEST(LanguageTable, SetsAreConsistent) {
  for (int l = 0; l < kLanguageCount; ++l) {
    const auto& s = LangConsts[static_cast<std::size_t>(l)].Sets;
    // Upper and lower case make up the letters; ÿ (0xFF) is a letter of no case.
    CharSet cased = s[kSetUpper] | s[kSetLower];
    if (l != kLangRussian) cased.Add(static_cast<unsigned char>(0xFF));
    EXPECT_EQ(cased, s[kSetLetters]) << "language " << l;
    EXPECT_TRUE((s[kSetVowels] & s[kSetConsonants]).Empty()) << "language " << l;
    // Spanish keeps the vowel and consonant groups of the western languages,
    // which name a few bytes that are no Spanish letters.
    if (l != kLangSpanish) {
      // Taking the letters away must leave nothing, which makes each group a subset of them.
      EXPECT_TRUE((s[kSetVowels] - s[kSetLetters]).Empty()) << "language " << l;
      EXPECT_TRUE((s[kSetConsonants] - s[kSetLetters]).Empty()) << "language " << l;
    }
    EXPECT_TRUE(s[kSetWordPunct].Contains('.'));
    // The apostrophe belongs inside words in English alone.
    EXPECT_EQ(s[kSetWordPunct].Contains('\''), l == kLangEnglish) << "language " << l;
  }
  const auto& ru = LangConsts[kLangRussian].Sets;
  EXPECT_TRUE(ru[kSetLetters].Contains('$'));   // the hard sign
  EXPECT_TRUE(ru[kSetLower].Contains('\''));    // the soft sign
  EXPECT_FALSE(ru[kSetLetters].Contains('Q'));
  EXPECT_FALSE(ru[kSetLetters].Contains('w'));
  const auto& es = LangConsts[kLangSpanish].Sets;
  EXPECT_FALSE(es[kSetLetters].Contains("ś"_w[0]));
  EXPECT_TRUE(es[kSetLetters].Contains("ñ"_w[0]));
  // ß is both upper and lower case.
  EXPECT_TRUE(LangConsts[kLangGerman].Sets[kSetUpper].Contains("ß"_w[0]));
  EXPECT_TRUE(LangConsts[kLangGerman].Sets[kSetLower].Contains("ß"_w[0]));
  // An unknown language has no characters at all.
  EXPECT_TRUE(LangSetOf(13, kSetLetters).Empty());
  EXPECT_TRUE(LangSetOf(-1, kSetLetters).Empty());
}

TEST(LanguageTable, LanguageFromCode) {
  // Case does not matter, but the code must match the table's two letters: "po" is found, while
  // "pt" and the three-letter "eng" are not. A failed lookup gives 0, which is also the number of
  // Polish, so a caller cannot tell the two apart.
  struct Case {
    std::string_view code;
    int language;
  } cases[] = {{"EN", 1}, {"en", 1}, {"xx", 0}, {"", 0}, {"po", 9}, {"pt", 0}, {"Ru", 6}, {"tu", 12}, {"eng", 0}};
  for (const auto& c : cases) EXPECT_EQ(LanguageFromCode(c.code), c.language) << c.code;
}

TEST(LanguageTable, InterfaceColumnAndAdjective) {
  // Column and adjective are looked up separately. Hungarian, 7, falls back to column 0 yet still
  // has its own adjective, while 8, 12 and -1 have neither. Passing true as the second argument
  // gives an empty adjective in each case.
  struct Case {
    int language, column;
    std::string_view adjective;
  } cases[] = {
      {0, 0, "polski"_w},    {1, 1, "angielski"_w}, {4, 4, "włoski"_w},   {5, 5, "hiszpański"_w},
      {6, 6, "rosyjski"_w},  {7, 0, "węgierski"_w}, {8, 0, ""},           {12, 0, ""},
      {-1, 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InterfaceTextColumn(c.language), c.column) << c.language;
    EXPECT_EQ(LanguageAdjectivePl(c.language, false), c.adjective) << c.language;
    EXPECT_EQ(LanguageAdjectivePl(c.language, true), "") << c.language;
  }
}

TEST(LanguageTable, SpanishInvertedMark) {
  const std::string plain = std::string("Qu") + std::string("é hora es"_w);
  const std::string question = std::string("¿"_w) + plain;
  // The opening mark goes in front of Spanish sentences ending in ? or !, even an empty one, and
  // is not doubled when it is already there. Other marks and other languages leave the sentence
  // unchanged.
  struct Case {
    std::string sentence;
    char mark;
    int language;
    std::string expected;
  } cases[] = {
      {plain, '?', kLangSpanish, question},
      {question, '?', kLangSpanish, question},
      {"Hola", '!', kLangSpanish, std::string("¡"_w) + "Hola"},
      {"", '!', kLangSpanish, std::string("¡"_w)},
      {"Hola", '.', kLangSpanish, "Hola"},
      {"Quoi", '?', kLangFrench, "Quoi"},
      // An opening mark of the other kind does not count.
      {std::string("¡"_w) + "Hola", '?', kLangSpanish, std::string("¿¡"_w) + "Hola"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AddSpanishInvertedMark(c.sentence, c.mark, c.language), c.expected) << EngineToUtf8(c.sentence);
}

TEST(LanguageTable, CountSyllables) {
  // English takes a run of vowels as one syllable, so the four vowels of "queue" count once. In
  // "zażółć" the separate a and ó give 2. Danish and the unknown language 13 give 0 even for words
  // with vowels.
  struct Case {
    std::string_view word;
    int language, syllables;
  } cases[] = {
      {"river", kLangEnglish, 2},       {"queue", kLangEnglish, 1},       {"beauté"_w, kLangFrench, 3},
      {"Bäume"_w, kLangGerman, 2},      {"river", kLangDanish, 0},        {"", kLangPolish, 0},
      {"zażółć"_w, kLangPolish, 2},     {"oeuvre", kLangFrench, 2},       {"OEUVRE", kLangFrench, 2},
      // French counts a vowel that directly follows a group again.
      {"queue", kLangFrench, 3},        {"aéroport"_w, kLangFrench, 4},
      // Russian counts every vowel, runs included.
      {"moloko"_w, kLangRussian, 3},    {"aa", kLangRussian, 2},          {"rhythm", kLangFrench, 0},
      {"word", 13, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CountSyllables(c.word, c.language), c.syllables) << EngineToUtf8(c.word) << " in " << c.language;
}

TEST(LanguageTable, TokenAndSetCounts) {
  const CharSet blanks{' ', ','};
  // A run of separators splits only once, and those at either end add no token, so "  a ,, b  "
  // has 2.
  struct Case {
    std::string_view text;
    int tokens;
  } cases[] = {{"", 0}, {"a", 1}, {"a b", 2}, {"  a ,, b  ", 2}, {",,,", 0}, {"abc def,ghi", 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(CountTokens(c.text, blanks), c.tokens) << c.text;
    EXPECT_TRUE(HasTokenCount(c.text, c.tokens, blanks)) << c.text;
    EXPECT_FALSE(HasTokenCount(c.text, c.tokens + 1, blanks)) << c.text;
  }
  EXPECT_EQ(CountSetChars("a-b-c", CharSet{'-'}), 2);
  EXPECT_EQ(CountSetChars("", CharSet{'-'}), 0);
}

TEST(LanguageTable, ParseByteSet) {
  // Takes ints and casts them, since byte values above 127 do not fit a signed char.
  auto set = [](std::initializer_list<int> bytes) {
    CharSet s;
    for (int b : bytes) s.Add(static_cast<unsigned char>(b));
    return s;
  };
  // A range may be written with a hyphen or two dots and includes both ends. A reversed range adds
  // nothing, and an end above 255 drops the whole range, so "250-300" does not even keep 250. A
  // bad start is skipped instead, which leaves 5 from "300-5".
  struct Case {
    std::string_view text;
    CharSet expected;
  } cases[] = {
      {"1,3-5;200..202", set({1, 3, 4, 5, 200, 201, 202})},
      {"5-2", set({})},
      {"300, 7", set({7})},
      {"", set({})},
      {" 10 , 11 ", set({10, 11})},
      {"250-300", set({})},
      {"x;4", set({4})},
      {"0..0", set({0})},
      {"254-255", set({254, 255})},
      {"9.", set({9})},
      {"300-5", set({5})},
      {"-7", set({7})},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseByteSet(c.text), c.expected) << c.text;
}

TEST(LanguageTable, DeleteDuplicateLines) {
  std::vector<std::string> lines = {"a", "b", "a", "A", "b", "a"};
  // The list is edited in place and the number of removed lines returned. First occurrences stay
  // in their order, and case counts: of six lines, "a", "b" and "A" remain.
  EXPECT_EQ(DeleteDuplicateLines(lines), 3);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "A"}));
  std::vector<std::string> one = {"x"};
  EXPECT_EQ(DeleteDuplicateLines(one), 0);
  EXPECT_EQ(one.size(), 1u);
}

TEST(LanguageTable, StepIfAndMaskBits) {
  // The second argument switches the step on; the third chooses down, 5 to 4, or up, 5 to 6.
  EXPECT_EQ(StepIf(5, false, true), 5);
  EXPECT_EQ(StepIf(5, true, true), 4);
  EXPECT_EQ(StepIf(5, true, false), 6);
  // Both bit positions are inclusive, and the kept bits stay where they are: bits 2 to 4 of 0xFF
  // give 4 + 8 + 16 = 0x1C. A first bit above the last gives 0. The range 0 to 31 matters because
  // shifting a 32-bit value by 32 is undefined in C++.
  struct Case {
    std::uint32_t value;
    int first, last;
    std::uint32_t expected;
  } cases[] = {
      {0xFF, 2, 4, 0x1C}, {0xFF, 5, 4, 0}, {0xFFFFFFFF, 0, 31, 0xFFFFFFFF}, {0x8000'0001, 31, 31, 0x8000'0000},
      {0xABCD, 0, 0, 1},  {0xABCD, 4, 7, 0xC0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MaskBits(c.value, c.first, c.last), c.expected) << c.value << " " << c.first << ".." << c.last;
}

TEST(LanguageTable, ProgramFileAndFolder) {
  const std::string file = GetProgramFileName();
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
  // The test binary has to be built under this name, or the check fails.
  EXPECT_EQ(std::filesystem::path(file).filename(), "foundations_tests");
  EXPECT_EQ(ProgramFolder(), ProgramDir() + "/");
  // The folder ends in a slash, so appending a file name to it gives a full path.
  EXPECT_EQ(file.substr(0, ProgramFolder().size()), ProgramFolder());
  EXPECT_GT(WindowsMajorVersion(), 4);
}

}  // namespace
}  // namespace vrk
