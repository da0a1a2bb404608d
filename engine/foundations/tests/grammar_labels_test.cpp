/*
 * Checks the fixed word tables and label lookups that turn numeric language, word-class, gender
 * and unit codes into display text. Several tests are table driven: rows of inputs go to one
 * lookup function and the result is compared with an exact string. Counts of non-empty results
 * stand beside sample values, so a lost entry shows up even when no sample names it. An unknown
 * class, language or unit must give an empty string. Accented expectations use the _w literal or
 * byte escapes because the strings are compared byte by byte.
 */
#include "engine/foundations/grammar_labels.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

// Language codes are plain ints because the lookups take ints. The tests also pass 8 as a code
// that has no labels, and add 128 to a code to show that the high bit is ignored.
constexpr int kPl = 0, kEn = 1, kFr = 2, kDe = 3, kIt = 4, kEs = 5, kRu = 6, kHu = 7;

// Probing inner indexes as well as both ends catches a row inserted ahead of a probed one. For
// example, index 6 of the suffix table must pair "ről" with case 7.
TEST(GrammarLabels, SharedWordTables) {
  EXPECT_EQ(ConditionalParticles[1], "byś"_w);
  EXPECT_EQ(ConditionalParticles[5], "by");
  EXPECT_EQ(PersonEndings[4], "ście"_w);
  EXPECT_EQ(PersonEndings[5], "");
  EXPECT_EQ(HungarianCodeSplits.front().Code, "71");
  EXPECT_EQ(HungarianCodeSplits[4].First, "90");
  EXPECT_EQ(HungarianCodeSplits.back().Second, "1");
  EXPECT_EQ(HungarianSuffixCases.front().Suffix, "t");
  EXPECT_EQ(HungarianSuffixCases[6].Suffix, "ről"_w);
  EXPECT_EQ(HungarianSuffixCases[6].Case, 7);
  EXPECT_EQ(HungarianSuffixCases.back().Suffix, "ül"_w);
  EXPECT_EQ(HungarianSuffixCases.back().Case, 22);
}

TEST(GrammarLabels, PrepositionLists) {
  struct Count {
    int language;
    std::size_t count;
    std::string_view first, last;
  } counts[] = {
      {kPl, 77, "bez", "zza"},        {kEn, 248, "aboard", "without"}, {kFr, 57, "\xE0", "vu"},
      {kDe, 96, "ab", "zwischen"},    {kIt, 110, "a", "verso"},        {kEs, 26, "a", "tras"},
      {kRu, 72, "a-lâ"_w, "črez"_w},
  };
  for (const Count& c : counts) {
    auto items = Prepositions(c.language);
    // A wrong size ends the test here, so front() and back() below are never called on an empty
    // list.
    ASSERT_EQ(items.size(), c.count) << c.language;
    EXPECT_EQ(items.front(), c.first) << c.language;
    EXPECT_EQ(items.back(), c.last) << c.language;
    const std::string list = PrepositionList(c.language);
    // The extra 2 covers the angle brackets: "bez" has 3 bytes, so the first 5 bytes of the list
    // must be "<bez>".
    EXPECT_EQ(list.substr(0, c.first.size() + 2), "<" + std::string(c.first) + ">") << c.language;
    std::size_t brackets = 0;
    // One opening bracket per word means the joined list holds as many entries as the table, 77
    // for Polish.
    for (char ch : list) brackets += ch == '<' ? 1 : 0;
    EXPECT_EQ(brackets, c.count) << c.language;
  }
  EXPECT_EQ(PrepositionList(kHu), "");
  EXPECT_EQ(PrepositionList(kPl + 128), PrepositionList(kPl));  // only the low seven bits count
  const std::string english = PrepositionList(kEn);
  EXPECT_NE(english.find("<abreast of>"), std::string::npos);
  EXPECT_NE(english.find("<in spite of>"), std::string::npos);
  // French letters at their Windows-1252 bytes: jusqu'à, derrière.
  const std::string french = PrepositionList(kFr);
  EXPECT_NE(french.find("<jusqu'\xE0>"), std::string::npos);
  EXPECT_NE(french.find("<derri\xE8re>"), std::string::npos);
}

TEST(GrammarLabels, AgentAndNegationLists) {
  EXPECT_EQ(NegationList(kRu), "<ne><ne1><ne2>");
  EXPECT_EQ(NegationList(kFr), "<n'><ne><ne1>");
  EXPECT_EQ(NegationList(kHu), "");
  EXPECT_EQ(AgentPrepositionList(kRu), "<xxxxx>");
  EXPECT_EQ(AgentPrepositionList(kPl), "<przez><przeze>");
  EXPECT_EQ(AgentPrepositionList(kEn + 128), "<by>");
  // 8 fits in the low seven bits, so it is not folded onto a known language as 129 is onto 1.
  EXPECT_EQ(AgentPrepositionList(8), "");
}

TEST(GrammarLabels, WordClassNames) {
  struct Count {
    int language, names;
  } counts[] = {{kPl, 15}, {kRu, 12}, {kEn, 12}, {kFr, 11}, {kDe, 11}, {kIt, 11}, {kEs, 11}, {kHu, 12}, {8, 0}};
  for (const Count& c : counts) {
    int n = 0;
    // 0..127 is the whole range that seven bits can hold, so the count covers each distinct class
    // number.
    for (int cls = 0; cls < 128; ++cls) n += WordClassName(cls, c.language).empty() ? 0 : 1;
    EXPECT_EQ(n, c.names) << c.language;
  }
  // Class numbers are read per language: 8 is "Adjectif" in French but "Pronomen" in German. The
  // last row sets bit 7 on both arguments and must still resolve to class 1 in English.
  struct Case {
    int wordClass, language;
    std::string name;
  } cases[] = {
      {0, kPl, "Rzeczownik"},
      {0, kRu, "Rzeczownik"},
      {24, kPl, std::string("Liczebnik porządkowy"_w)},
      {24, kRu, ""},
      {24, kHu, std::string("számnév"_w)},
      {22, kPl, "Postpozycja"},
      {8, kFr, "Adjectif"},
      {8, kDe, "Pronomen"},
      {11, kEn, "Modifier"},
      {11, kFr, ""},
      {6, kHu, std::string("kötőszó"_w)},
      {5, kDe, std::string("Präposition"_w)},
      {12, kPl, ""},
      {13, kEn, ""},
      {128 + 1, kEn + 128, "Verb"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WordClassName(c.wordClass, c.language), c.name) << c.wordClass << " " << c.language;
}

TEST(GrammarLabels, WordClassAbbreviations) {
  // Having a name does not imply having an abbreviation: class 0 in Russian and class 22 in Polish
  // are named in the test above but expect an empty string here.
  struct Case {
    int wordClass, language;
    std::string label;
  } cases[] = {
      {8, kDe, "Pron."},
      {9, kHu, std::string("szám."_w)},
      {11, kFr, ""},
      {11, kEn, "modif."},
      {0, kPl, "rzecz."},
      {3, kPl, std::string("przysł."_w)},
      {5, kFr, std::string("prép."_w)},
      {10, kEs, "part."},
      {0, kRu, ""},
      {22, kPl, ""},
      {128 + 7, kIt, "escl."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WordClassAbbreviation(c.wordClass, c.language), c.label) << c.wordClass << " " << c.language;
  EXPECT_EQ(EntryCodeAbbreviation("51b", kPl, kPl), "zaimek");
  // The same code and code language with another third argument changes the text, so that argument
  // picks the label language. More than the first digit counts too: "51b" is a pronoun, while "5"
  // below is an adjective.
  EXPECT_EQ(EntryCodeAbbreviation("51b", kPl, kEn), "pronoun");
  EXPECT_EQ(EntryCodeAbbreviation("x", kPl, kPl), "");  // no class
  EXPECT_EQ(EntryCodeAbbreviation("*R", kDe, kDe), "Verb");
  // The W variant returns UTF-16, so the expected text is a u"" literal with ő given by its code
  // point.
  EXPECT_EQ(EntryCodeAbbreviationW("0", kPl, kHu), u"f\u0151n.");
  EXPECT_EQ(EntryCodeAbbreviationW("5", kPl, kFr), u"adj.");
}

TEST(GrammarLabels, GenderNumberLabels) {
  // Digits mean different things per language: "3" is "mf" in Italian but "n" in Polish. With
  // strip set, a leading asterisk is dropped before reading, so "*2" gives "f" and a lone "*"
  // gives nothing.
  struct Case {
    std::string code;
    int language;
    bool strip;
    std::string label;
  } cases[] = {
      {"2", kFr, false, "f"},
      {"01", kEs, false, "m pl"},
      {"02", kFr, false, "f pl"},
      {"0", kFr, false, "pl"},
      {"3", kIt, false, "mf"},
      {"12", kIt, false, "mf"},
      {"*2", kFr, true, "f"},
      {"4", kPl, false, "pl"},
      {"417", kPl, false, "pl"},  // plural-only before any gender
      {"40", kPl, false, "pl"},
      {"10", kPl, false, "m"},
      {"2", kPl, false, "f"},
      {"3", kPl, false, "n"},
      {"0", kEn, false, "pl"},
      {"04", kEn, false, "pl"},
      {"1", kEn, false, ""},
      {"1", kDe, false, "m"},
      {"2", kDe, false, "f"},
      {"3", kDe, false, "n"},
      {"0", kDe, false, "pl"},
      {"10", kRu, false, "m"},
      {"20", kRu, false, "f"},
      {"3", kRu, false, "n"},
      {"0", kRu, false, "pl"},
      {"1", kHu, false, ""},
      {"", kPl, false, ""},
      {"*", kPl, true, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GenderNumberLabel(c.code, c.language, c.strip), c.label) << c.code << " " << c.language;
}

TEST(GrammarLabels, DerivedFormNotes) {
  // Italian builds the reflexive from the infinitive, "porre" giving "porsi", and returns nothing
  // for a phrase or a non-infinitive; Spanish goes the other way, "lavarse" to "lavar". The entry
  // code wins over the reference code: "782" alone gives the participle note, but with "*R" it
  // gives the reflexive one. The fifth argument is kPl in every row, so the notes hold for that
  // value.
  struct Case {
    std::string headword, referenceCode, entryCode;
    int language;
    bool elision;
    std::string note;
  } cases[] = {
      {"lavare", "71", "", kIt, false, "(lavarsi) "},
      {"porre", "71", "", kIt, false, "(porsi) "},
      {"lavare le mani", "71", "", kIt, false, ""},
      {"lavare", "72", "", kIt, false, ""},
      {"lavo", "71", "", kIt, false, ""},
      {"lavarse", "71", "", kEs, false, "(lavar) "},
      {"myć", "", "*R", kPl, false, std::string("(~ się)"_w)},
      {"myć", "", std::string("*‰"_w), kPl, false, std::string("(~ się)"_w)},
      {"", "", "*T", kPl, false, "(~ sobie)"},
      {"", "782", "", kPl, false, std::string("forma imiesłowu biernego od"_w)},
      {"", "782", "*R", kPl, false, std::string("(~ się)"_w)},
      {"", "91", "", kEn, false, "forma pl od"},
      {"", "3V", "", kEn, false, std::string("ściągnięcie od"_w)},
      {"", "71", "", kEn, false, "(~ oneself)"},
      {"", "R", "", kFr, true, "(s' ~)"},
      {"", "*r", "", kFr, false, "(se ~)"},
      {"", "", std::string("*ř"_w), kDe, false, "(sich ~)"},
      {"", "", "*s", kDe, false, "(perf. z sein)"},
      {"", "", "*d", kDe, false, "(adv.)"},
      {"", "91", "", kRu, false, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DerivedFormNote(c.headword, c.referenceCode, c.entryCode, c.language, kPl, c.elision), c.note)
        << c.headword << " / " << c.referenceCode << " / " << c.entryCode << " / " << c.language;
}

TEST(GrammarLabels, UnitNames) {
  int n = 0;
  // The scan runs past both ends of the unit numbers, so out-of-range units must come back empty
  // without failing.
  for (int unit = -1; unit <= 40; ++unit) n += UnitName(unit, 0).empty() ? 0 : 1;
  EXPECT_EQ(n, 29);
  EXPECT_EQ(UnitName(1, 0), "metr *1");
  EXPECT_EQ(UnitName(8, 0), "mila *2 morska *5");
  EXPECT_EQ(UnitName(18, 0), "kwarta *2 angielska *5");
  EXPECT_EQ(UnitName(29, 1), "degree Kelvin");
  EXPECT_EQ(UnitName(30, 0), "");
  EXPECT_EQ(UnitName(0, 1), "");
  EXPECT_EQ(UnitName(1, 2), "");
}

}  // namespace
}  // namespace vrk
