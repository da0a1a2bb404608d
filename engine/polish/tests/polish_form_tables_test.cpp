// The form tables of the Polish look-up, row by row through the derivation
// of a meaning's form features: case codes by gender slot, gender and gender
// set, number, person-number, person sets and tense codes by grammar code
// and by fixed form, for Polish and Russian source.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/polish_form_tables.h"
#include "engine/polish/testing/polish_utterance_builder.h"

namespace vrk {
namespace {

using namespace polish_forms;
using testing_support::PolishUtterance;

using Slots = std::array<std::string, 6>;

// The form features of the one meaning of a word.
struct Derived {
  // Minus 1 in gender means that no gender was derived, because 0 is itself a gender and an index
  // into the slots. In number, person and tense, 0 is the value for nothing derived.
  int gender = -1, number = 0, person = 0, tense = 0, wordClass = 0;
  // One string of case codes for each gender slot. Digits 1 to 7 are the singular cases from
  // nominative to vocative, and the letters from A are the plural ones in the same order: code 94
  // ("iem") has 5 and code 97 ("iami") has E, both in the neuter slot.
  Slots slots;
  // The flat code string of the meaning, separate from the slots. A verb form is expected to leave
  // it empty.
  std::string cases;
  // A set lists the values one form can stand for, beside the single value above. The Russian past
  // code 16 has person 0 and the persons {1, 2, 3} here, gender 0 and the genders {0, 1}.
  CharSet genders, persons, secondVerbSet;
  FeatureSet features, verbFeatures;
};

// Takes its argument by value and sorts the copy. Both sides of a comparison are sorted, so the
// order in which a table adds its codes does not matter. Repeats are kept, so a code stored twice
// in a slot would still make a test fail.
std::string Sorted(std::string s) {
  std::sort(s.begin(), s.end());
  return s;
}

// The word TEXT (UTF-8, '_' for a blank) with one meaning of the code, its
// headword and a sense code, derived for the source language.
Derived Derive(std::string_view text, int code, std::string_view sense = "", int source = kLangPolish,
               std::string_view headword = "x") {
  // Builds the builder's notation for one word: Derive("kot", 181, "10") gives "kot|x:181~10",
  // that is text, headword, grammar code and sense code. An empty sense leaves the "~" part out,
  // which is how the code tables are tested without a gender from the sense.
  std::string form = std::string(text) + "|" + std::string(headword) + ":" + std::to_string(code);
  if (!sense.empty()) form += "~" + std::string(sense);
  PolishUtterance u(form, {.Source = source});
  TWypSlowoPl& word = u.Word(0);
  // The derivation writes its results into the meaning, so it has to run before the fields are
  // read. The reference m points into the utterance, which ends with this function; d therefore
  // copies each value out.
  word.DeriveMeaningFeatures();
  const TZnaczenie& m = word.Meanings.GetItem(0);
  Derived d;
  d.gender = m.Form.Gender;
  d.number = m.Form.Number;
  d.person = m.Form.PersonNumberCode;
  d.tense = m.Form.TenseCode;
  d.wordClass = m.WordClass;
  // The slot index doubles as the gender number. In Polish 0 is masculine personal, 1 masculine
  // inanimate, 2 masculine animate, 3 feminine and 4 neuter.
  for (int s = 0; s < 6; ++s) d.slots[static_cast<std::size_t>(s)] = Sorted(m.GenderCases.GetCases(static_cast<std::uint8_t>(s)));
  d.cases = Sorted(m.CaseNumberCodes);
  d.genders = m.Form.GenderSet;
  d.persons = m.Form.PersonSet;
  d.secondVerbSet = m.Form.SecondVerbSet;
  d.features = m.Form.Features;
  d.verbFeatures = m.Form.SecondFeatures;
  return d;
}

// Six slots from "slot letters" pairs.
Slots SlotsOf(std::initializer_list<std::pair<std::initializer_list<int>, const char*>> items) {
  // A slot that no item names stays empty, so an expected value also says where there must be no
  // codes. {{{0, 2}, "17A"}, {{1}, "147"}} gives "17A" in slots 0 and 2, "147" in slot 1 and
  // nothing in 3, 4 and 5.
  Slots slots;
  for (const auto& [which, letters] : items)
    for (int s : which) {
      std::string& slot = slots[static_cast<std::size_t>(s)];
      // Items that name the same slot are merged without repeats. For "nej" slot 3 first takes
      // "CEF"; the later "BF" adds only B, and sorting gives "BCEF".
      for (const char* c = letters; *c != '\0'; ++c)
        if (slot.find(*c) == std::string::npos) slot += *c;
      slot = Sorted(slot);
    }
  return slots;
}
// Includes slot 5, which belongs to none of the five genders. Tables differ on whether they fill
// it, so replacing this list by kGenders changes what a test proves.
const std::initializer_list<int> kAll = {0, 1, 2, 3, 4, 5};
// The five real genders without slot 5. A row expected with this list fails if the table fills
// slot 5 as well.
const std::initializer_list<int> kGenders = {0, 1, 2, 3, 4};

// The items are stored as single bytes, so each has to lie between 0 and 255. The highest code
// passed in is 172, from the last row of the Russian participles.
CharSet SetOf(std::initializer_list<int> items) {
  CharSet set;
  for (int i : items) set.Add(static_cast<unsigned char>(i));
  return set;
}

// Used in failure messages only. An empty slot prints as a bare "3= ", so the position of a
// missing code stays readable.
std::string Show(const Slots& slots) {
  std::string text;
  for (int s = 0; s < 6; ++s) text += std::to_string(s) + "=" + slots[static_cast<std::size_t>(s)] + " ";
  return text;
}

// --- The tables as data ---

TEST(PolishFormTables, EveryTableHasItsRowsInOrder) {
  // The expected row counts catch a row added to or dropped from a table even when no test below
  // uses its codes. A deliberate change to a table needs its count changed here too.
  struct Count {
    const char* name;
    std::size_t rows;
    std::size_t expected;
  };
  const Count counts[] = {
      {"ParticipleEndings", ParticipleEndings().size(), 34},
      {"verb persons", VerbPersonTable().size(), 6},
      {"verb tenses", VerbTenseTable().size(), 12},
      {"Polish verb genders", PolishVerbGenderTable().size(), 5},
      {"Russian past persons", RussianPastPersonTable().size(), 2},
      {"Russian past genders", RussianPastGenderTable().size(), 4},
      {"Russian second verb sets", RussianSecondVerbSetTable().size(), 2},
      {"Polish word table", PolishWordTable().size(), 38},
      {"Russian word table", RussianWordTable().size(), 23},
      {"Polish numerals", PolishNumeralTable().size(), 9},
      {"Russian numerals", RussianNumeralTable().size(), 9},
      {"Polish participles", PolishParticipleTable().size(), 16},
      {"Russian participles", RussianParticipleTable().size(), 22},
  };
  // EXPECT rather than ASSERT, so one run reports each table whose count is off, by its name.
  for (const Count& c : counts) EXPECT_EQ(c.rows, c.expected) << c.name;

  const auto endings = ParticipleEndings();
  EXPECT_EQ(EngineToUtf8(endings.front().Ending), "ący");
  EXPECT_EQ(EngineToUtf8(endings.front().Replacement), "ąc");
  // The reference code belongs to the form with the replaced ending, the form code to the word as
  // written. A word in "ący" is thus tied to its "ąc" form of code 51 and is itself read as code
  // 53.
  EXPECT_EQ(endings.front().ReferenceCode, 51);
  EXPECT_EQ(endings.front().FormCode, 53);
  // Rows 0 to 9 are the "ąc" endings. From row 10 on, the "n" and "t" endings alternate, each pair
  // sharing its two codes and differing in the replacement, "ny" or "ty".
  EXPECT_EQ(EngineToUtf8(endings[10].Ending), "na");
  EXPECT_EQ(EngineToUtf8(endings[11].Ending), "ta");
  EXPECT_EQ(EngineToUtf8(endings[11].Replacement), "ty");
  EXPECT_EQ(endings[11].FormCode, 66);
  EXPECT_EQ(EngineToUtf8(endings.back().Ending), "iach");
  EXPECT_EQ(EngineToUtf8(endings.back().Replacement), "ia");
  EXPECT_EQ(endings.back().ReferenceCode, 92);
  EXPECT_EQ(endings.back().FormCode, 98);
  // Each form of a row stands in its own angle brackets, so several forms can share a row, as the
  // last Russian one shows with three.
  EXPECT_EQ(EngineToUtf8(PolishWordTable().front().Forms), "<ręku>");
  EXPECT_EQ(EngineToUtf8(PolishWordTable().back().Forms), "<sta>");
  EXPECT_EQ(EngineToUtf8(RussianWordTable().front().Forms), "<ej>");
  EXPECT_EQ(EngineToUtf8(RussianWordTable().back().Forms), "<soroka><sta><devânosta>");
  // The first and last rows of the code tables.
  EXPECT_TRUE(VerbPersonTable().front().CodeSet == SetOf({2, 11, 12, 26, 32, 33}));
  // The value is the person-number: 1 to 3 are the singular persons and 4 to 6 the plural ones,
  // which is why the six rows run from 1 to 6.
  EXPECT_EQ(VerbPersonTable().front().Value, 1);
  EXPECT_TRUE(VerbPersonTable().back().CodeSet == SetOf({7, 24, 25, 31, 45, 46, 78}));
  EXPECT_EQ(VerbPersonTable().back().Value, 6);
  EXPECT_TRUE(VerbTenseTable().front().CodeSet == SetOf({1}));
  EXPECT_EQ(VerbTenseTable().front().Value, 27);
  EXPECT_TRUE(VerbTenseTable().back().CodeSet == SetOf({90}));
  EXPECT_EQ(VerbTenseTable().back().Value, 21);
  EXPECT_EQ(VerbTenseTable().back().Feature, 78);
  EXPECT_EQ(PolishVerbGenderTable().front().Gender, 0);
  // Gender 1 with the set {1, 2, 3, 4} is the plural that is not masculine personal: one number is
  // stored as the gender, and the set carries the full range.
  EXPECT_TRUE(PolishVerbGenderTable().back().Genders == SetOf({1, 2, 3, 4}));
  EXPECT_TRUE(RussianPastPersonTable().back().Persons == SetOf({4, 5, 6}));
  EXPECT_TRUE(RussianPastGenderTable().back().Genders == SetOf({0, 1, 2, 3, 4}));
  EXPECT_TRUE(RussianSecondVerbSetTable().back().Persons == SetOf({3, 55}));
  // Both numeral tables have nine rows, from 151 to 159. The codes are shared, but their slots
  // differ by language, as the two last rows below show.
  for (const auto table : {PolishNumeralTable(), RussianNumeralTable()}) {
    EXPECT_TRUE(table.front().CodeSet == SetOf({151}));
    EXPECT_TRUE(table.back().CodeSet == SetOf({159}));
  }
  // The notation of slot texts: a slot or a range, a colon, the codes, and a semicolon before the
  // next part. This text puts ABDF into slot 0 and BF into slots 1 to 4, which is what
  // NumeralsByCode expects for code 159.
  EXPECT_EQ(PolishNumeralTable().back().Slots, "0: ABDF; 1-4: BF");
  EXPECT_EQ(RussianNumeralTable().back().Slots, "0-4: BCEF");
  EXPECT_TRUE(PolishParticipleTable().front().CodeSet == SetOf({53, 110}));
  EXPECT_TRUE(PolishParticipleTable().back().CodeSet == SetOf({149}));
  EXPECT_TRUE(RussianParticipleTable().front().CodeSet == SetOf({53, 70, 101, 121, 134}));
  EXPECT_TRUE(RussianParticipleTable().back().CodeSet == SetOf({172}));
  // Counts the separators and adds one, which holds for a list that is not empty and has no comma
  // at its end.
  EXPECT_EQ(std::count(AnimatePluralEndings().begin(), AnimatePluralEndings().end(), ',') + 1, 15);
  // The length 5 counts bytes of UTF-8. That is correct here because "ki,gi" is plain ASCII; a
  // prefix with Polish letters would need more.
  EXPECT_EQ(EngineToUtf8(AnimatePluralEndings()).substr(0, 5), "ki,gi");
  EXPECT_TRUE(EngineToUtf8(AnimatePluralEndings()).ends_with("ły,ry,hy"));
  EXPECT_EQ(EngineToUtf8(PersonalPluralEndings()), "czy,dzy,szy,rzy");

  // Every slot text reads.
  std::vector<std::string_view> texts;
  // The slot texts are strings that are read only when a row is applied, so a typing error in a
  // table would stay hidden until its word came up. Here they are gathered and parsed at once,
  // apart from the rows of kind ByEnding.
  for (const auto table : {PolishWordTable(), RussianWordTable()})
    for (const FixedFormRow& row : table)
      if (row.Kind != FixedFormKind::ByEnding) texts.push_back(row.Slots);
  for (const auto table : {PolishNumeralTable(), RussianNumeralTable(), PolishParticipleTable(), RussianParticipleTable()})
    for (const SlotCodeRow& row : table) texts.push_back(row.Slots);
  for (std::string_view text : texts) {
    // A new record for each text, so codes from one row cannot mix with the next.
    TRodzajCasus record;
    EXPECT_TRUE(ApplySlotCases(text, record)) << text;
  }
  // The reader has to refuse these instead of applying a part of them: no colon, slot 6 past the
  // last index 5, a stray "x" after a good code, no blank after the colon, slots joined by a
  // comma, no slot at all, and a range that runs backwards.
  for (std::string_view bad : {"0 17", "6: 1", "0: 1x", "all:1", "0,2: 1", ": 1", "3-1: A"}) {
    TRodzajCasus record;
    EXPECT_FALSE(ApplySlotCases(bad, record)) << bad;
  }
}

TEST(PolishFormTables, TheParticipleEndingsPairTheirForms) {
  // ending, replacement, reference code, form code, as the rows are tried.
  struct Row {
    // Each ending is swapped for its replacement to reach the form of the reference code: "nego"
    // to "ny" turns "pisanego" into "pisany", code 64, while the word itself has code 68. The noun
    // endings go back to "ia", code 92, so "pisaniem" becomes "pisania" and has code 94.
    const char* ending;
    const char* replacement;
    int reference;
    int form;
  };
  const Row rows[] = {
      {"ący", "ąc", 51, 53},   {"ąca", "ąc", 51, 54},    {"ące", "ąc", 51, 55},   {"ącego", "ąc", 51, 56},
      {"ącej", "ąc", 51, 57},  {"ącemu", "ąc", 51, 58},  {"ącą", "ąc", 51, 59},   {"ącym", "ąc", 51, 60},
      {"ących", "ąc", 51, 61}, {"ącymi", "ąc", 51, 62},  {"na", "ny", 64, 66},    {"ta", "ty", 64, 66},
      {"ne", "ny", 64, 67},    {"te", "ty", 64, 67},     {"nego", "ny", 64, 68},  {"tego", "ty", 64, 68},
      {"nej", "ny", 64, 69},   {"tej", "ty", 64, 69},    {"nemu", "ny", 64, 70},  {"temu", "ty", 64, 70},
      {"ną", "ny", 64, 71},    {"tą", "ty", 64, 71},     {"nym", "ny", 64, 72},   {"tym", "ty", 64, 72},
      {"nych", "ny", 64, 73},  {"tych", "ty", 64, 73},   {"nymi", "ny", 64, 74},  {"tymi", "ty", 64, 74},
      {"ie", "ia", 92, 91},    {"iu", "ia", 92, 93},     {"iem", "ia", 92, 94},   {"iom", "ia", 92, 96},
      {"iami", "ia", 92, 97},  {"iach", "ia", 92, 98},
  };
  // ASSERT stops the test when the sizes differ; the loop below indexes both tables with one
  // counter and would otherwise read past the end of a shorter one.
  ASSERT_EQ(ParticipleEndings().size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const TZnajdzZamien& got = ParticipleEndings()[i];
    EXPECT_EQ(EngineToUtf8(got.Ending), rows[i].ending) << i;
    EXPECT_EQ(EngineToUtf8(got.Replacement), rows[i].replacement) << i;
    EXPECT_EQ(got.ReferenceCode, rows[i].reference) << i;
    EXPECT_EQ(got.FormCode, rows[i].form) << i;
  }
}

// --- Verb forms ---

TEST(PolishFormTables, VerbFormsTakePersonNumberAndTenseByCode) {
  // Indexed by grammar code, so a code must stay below 100. Entries that no list sets remain 0,
  // and the loops below then demand that nothing is derived for them: code 51 has tense 6 but
  // person 0.
  std::array<int, 100> person{}, tense{};
  const auto set = [](std::array<int, 100>& table, std::initializer_list<int> codes, int value) {
    for (int c : codes) table[static_cast<std::size_t>(c)] = value;
  };
  set(person, {2, 11, 12, 26, 32, 33}, 1);
  set(person, {3, 14, 15, 27, 35, 36, 47}, 2);
  set(person, {4, 16, 17, 18, 28, 38, 39, 40, 50, 77, 90}, 3);
  set(person, {5, 20, 21, 29, 41, 42, 48}, 4);
  set(person, {6, 22, 23, 30, 43, 44, 49, 88, 89}, 5);
  set(person, {7, 24, 25, 31, 45, 46, 78}, 6);
  set(tense, {1}, 27);
  set(tense, {2, 3, 4, 5, 6, 7, 88}, 1);
  set(tense, {11, 12, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 77, 78}, 2);
  set(tense, {26, 27, 28, 29, 30, 31, 89}, 3);
  set(tense, {32, 33, 35, 36, 38, 39, 40, 41, 42, 43, 44, 45, 46}, 4);
  set(tense, {47}, 52);
  set(tense, {48}, 54);
  set(tense, {49}, 55);
  set(tense, {50}, 22);
  set(tense, {51}, 6);
  set(tense, {52}, 8);
  set(tense, {90}, 21);
  // Runs over the whole range, not just the listed codes, and so also checks the gaps such as 8, 9
  // and 10. It ends at 52 because 53 begins the participles, which do have case codes.
  for (int code = 1; code <= 52; ++code) {
    const Derived d = Derive("x", code);
    EXPECT_EQ(d.person, person[static_cast<std::size_t>(code)]) << code;
    EXPECT_EQ(d.tense, tense[static_cast<std::size_t>(code)]) << code;
    EXPECT_EQ(d.cases, "") << code;
  }
  // Verb codes that lie outside the closed range. They share rows with the lower ones: 77 has the
  // person of 16 to 18, and 88 the tense of 2 to 7.
  for (int code : {77, 78, 88, 89, 90}) {
    const Derived d = Derive("x", code);
    EXPECT_EQ(d.person, person[static_cast<std::size_t>(code)]) << code;
    EXPECT_EQ(d.tense, tense[static_cast<std::size_t>(code)]) << code;
  }
  // Codes that are no verb forms of the table (13, 19, 34, 37) get nothing.
  for (int code : {13, 19, 34, 37}) {
    const Derived d = Derive("x", code);
    EXPECT_EQ(d.person + d.tense, 0) << code;
  }
  // The impersonal forms carry a feature.
  EXPECT_TRUE(Derive("x", 50).verbFeatures.Has(77));
  // Codes 50 and 90 each have a feature of their own, 77 and 78, stored in the second feature set.
  // Code 49 is the neighbour without one.
  EXPECT_TRUE(Derive("x", 90).verbFeatures.Has(78));
  EXPECT_FALSE(Derive("x", 49).verbFeatures.Has(77));
}

TEST(PolishFormTables, PolishVerbFormsTakeTheirGender) {
  struct Row {
    std::initializer_list<int> codes;
    int gender;
    std::initializer_list<int> genders;
  };
  // The single gender and the set may differ in width. Codes 16 and 38 are third person singular
  // masculine, so gender 0 comes with the set {0, 1, 2}; codes 11 and 14 keep the set {0}.
  const Row rows[] = {
      {{11, 14, 20, 22, 24, 32, 35, 41, 43, 45}, 0, {0}},
      {{12, 15, 17, 21, 23, 33, 36, 39, 42, 44, 77}, 3, {3}},
      {{16, 38}, 0, {0, 1, 2}},
      {{18, 40}, 4, {4}},
      {{25, 46, 78}, 1, {1, 2, 3, 4}},
  };
  for (const Row& r : rows)
    for (int code : r.codes) {
      const Derived d = Derive("x", code);
      EXPECT_EQ(d.gender, r.gender) << code;
      EXPECT_TRUE(d.genders == SetOf(r.genders)) << code;
    }
  // Code 4 alone says nothing about gender. The "powinien" forms below have the same code, so the
  // gender they get can come only from their text.
  EXPECT_EQ(Derive("x", 4).gender, -1);
  // "powinien" and its forms by their text.
  for (const char* feminine : {"powinnam", "powinnaś", "powinna"}) {
    const Derived d = Derive(feminine, 4);
    EXPECT_EQ(d.gender, 3) << feminine;
    EXPECT_TRUE(d.genders == SetOf({3})) << feminine;
  }
  EXPECT_EQ(Derive("powinno", 4).gender, 4);
  EXPECT_TRUE(Derive("powinno", 4).genders == SetOf({4}));
  // The text settles the gender, while the person is still taken from code 4.
  EXPECT_EQ(Derive("powinno", 4).person, 3);
}

TEST(PolishFormTables, RussianPastFormsStandForSeveralPersons) {
  struct Row {
    std::initializer_list<int> codes;
    std::initializer_list<int> persons;
    int gender;
    std::initializer_list<int> genders;
  };
  // A Russian past form shows number and gender but not person, so the person-number stays 0 and
  // the set lists the possible ones. The Russian genders are split differently from the Polish: 0
  // and 1 are masculine animate and inanimate, 2 and 3 feminine animate and inanimate, and 4 is
  // neuter.
  const Row rows[] = {
      {{16, 38}, {1, 2, 3}, 0, {0, 1}},
      {{17, 39}, {1, 2, 3}, 2, {2, 3}},
      {{18, 40}, {1, 2, 3}, 4, {4}},
      {{20, 41}, {4, 5, 6}, 0, {0, 1, 2, 3, 4}},
  };
  for (const Row& r : rows)
    for (int code : r.codes) {
      const Derived d = Derive("x", code, "", kLangRussian);
      EXPECT_EQ(d.person, 0) << code;
      EXPECT_TRUE(d.persons == SetOf(r.persons)) << code;
      EXPECT_EQ(d.gender, r.gender) << code;
      EXPECT_TRUE(d.genders == SetOf(r.genders)) << code;
    }
  EXPECT_TRUE(Derive("x", 88, "", kLangRussian).secondVerbSet == SetOf({1, 55}));
  EXPECT_TRUE(Derive("x", 89, "", kLangRussian).secondVerbSet == SetOf({3, 55}));
  // The second verb set is an addition: code 88 still takes person 5 from the table both languages
  // share.
  EXPECT_EQ(Derive("x", 88, "", kLangRussian).person, 5);
  // The Polish gender table is not the Russian's.
  EXPECT_EQ(Derive("x", 11, "", kLangRussian).gender, -1);
  // In Polish the same code 16 has the one person 3 and leaves the set empty.
  EXPECT_TRUE(Derive("x", 16).persons.Empty());
}

// --- Nouns and verbal nouns ---

TEST(PolishFormTables, NounsTakeGenderAndNumberFromTheirSense) {
  // The code is asked for by its slot letters, so the test does not depend on its number. The
  // check below stops the test if there is no such code, before a row is built with it.
  const int kPluralNominative = SlotsToPolishNounCode("A");
  ASSERT_GT(kPluralNominative, 0);
  struct Row {
    const char* text;
    int code;
    const char* sense;
    int gender;
    int number;
    Slots slots;
  };
  // The code gives the case letters and the sense gives the slot to put them in: "dom" has 187,
  // hence "14", and sense "1", hence slot 1. The text can overrule the sense, as with "niej".
  // "chłopaki" ends in "ki", one of the animate endings, and so fills slots 0 and 2; "tkaczy" ends
  // in "czy", one of the personal endings, and stays in slot 0.
  const Row rows[] = {
      // Gender of the sense code: "0" masculine personal, "1" inanimate, "10" animate, "2" feminine, "3" neuter.
      {"kot", 181, "10", 2, 0, SlotsOf({{{2}, "1"}})},
      {"dom", 187, "1", 1, 0, SlotsOf({{{1}, "14"}})},
      {"żona", 181, "2", 3, 0, SlotsOf({{{3}, "1"}})},
      {"okno", 187, "3", 4, 0, SlotsOf({{{4}, "14"}})},
      // A plural-only sense: number 2.
      {"drzwi", 182, "4", 1, 2, SlotsOf({{{1}, "1234567"}})},
      // No gender: every slot.
      {"x", 181, "", -1, 0, SlotsOf({{kAll, "1"}})},
      // "niej" and "nią" are feminine.
      {"niej", 181, "0", 3, 0, SlotsOf({{{3}, "1"}})},
      // A masculine-personal plural with an animate ending is animate too.
      {"chłopaki", kPluralNominative, "0", 2, 0, SlotsOf({{{0, 2}, "A"}})},
      {"Polacy", kPluralNominative, "0", 0, 0, SlotsOf({{{0}, "A"}})},
      {"tkaczy", kPluralNominative, "0", 0, 0, SlotsOf({{{0}, "A"}})},
  };
  for (const Row& r : rows) {
    const Derived d = Derive(r.text, r.code, r.sense);
    EXPECT_EQ(d.gender, r.gender) << r.text;
    EXPECT_EQ(d.number, r.number) << r.text;
    EXPECT_EQ(d.slots, r.slots) << r.text << ": " << Show(d.slots);
    // The feature is expected exactly where the number is 2, so the other rows prove that it is
    // not set for ordinary nouns.
    EXPECT_EQ(d.features.Has(feature::SingularWanted), r.number == 2) << r.text;
  }
  // A pronoun sense: class 4 and feature 62.
  ASSERT_EQ(WordClassOfEntryCode("51", kLangPolish, false, false, ""), word_class::Pronoun);
  EXPECT_EQ(Derive("kota", 209, "10").wordClass, word_class::Noun);
  // One meaning with two sense codes, "0" and "51". Code 209 is the one that made "kota" a noun
  // above, so the change of class has to come from the second sense.
  PolishUtterance u("jego|on:209~0~51");
  // A precondition: the pronoun sense must be found before the derivation, or the checks after it
  // would say nothing about the derivation.
  ASSERT_EQ(u.Word(0).Meanings.SenseCodeOfClass(0, word_class::Pronoun).empty(), false);
  u.Word(0).DeriveMeaningFeatures();
  EXPECT_EQ(u.Word(0).Meanings.GetItem(0).WordClass, word_class::Pronoun);
  EXPECT_TRUE(u.Word(0).Meanings.GetItem(0).Form.Features.Has(feature::Z));
}

TEST(PolishFormTables, RussianPronounsAndFeminineNounsTakeTheirGenderSets) {
  struct Row {
    const char* headword;
    const char* sense;
    int gender;
    std::initializer_list<int> genders;
    Slots slots;
  };
  // Text, code and sense are the same in each row, so the headword alone decides. Gender 255 means
  // any gender and fills the six slots; minus 1 would mean that none was derived. The spellings
  // with a stress mark must give the same result as the plain ones.
  const Row rows[] = {
      {"on", "", 0, {0, 1}, SlotsOf({{{0}, "1"}})},
      {"ona", "", 2, {2, 3}, SlotsOf({{{2}, "1"}})},
      {"oná", "", 2, {2, 3}, SlotsOf({{{2}, "1"}})},
      {"ono", "", 4, {}, SlotsOf({{{4}, "1"}})},
      {"onó", "", 4, {}, SlotsOf({{{4}, "1"}})},
      {"vy0", "", 255, {}, SlotsOf({{kAll, "1"}})},
      {"oní", "", 255, {}, SlotsOf({{kAll, "1"}})},
  };
  for (const Row& r : rows) {
    const Derived d = Derive("x", 181, r.sense, kLangRussian, r.headword);
    EXPECT_EQ(d.gender, r.gender) << r.headword;
    EXPECT_TRUE(d.genders == SetOf(r.genders)) << r.headword;
    EXPECT_EQ(d.slots, r.slots) << r.headword << ": " << Show(d.slots);
  }
}

TEST(PolishFormTables, VerbalNounsAreNeuter) {
  // Indexed by code minus 91, so the order of the strings is the order of the codes: 92 takes the
  // second one, "2AD", the form "pisania" as genitive singular and as nominative and accusative
  // plural.
  const char* slots[] = {"147", "2AD", "36", "5", "B", "C", "E", "F", "G"};
  for (int code = 91; code <= 99; ++code) {
    const Derived d = Derive("pisanie", code);
    EXPECT_EQ(d.gender, 4) << code;
    EXPECT_EQ(d.tense, 9) << code;
    EXPECT_EQ(d.slots, SlotsOf({{{4}, slots[code - 91]}})) << code << ": " << Show(d.slots);
  }
}

// --- Numerals, participles and adjectives ---

struct CodeSlots {
  std::initializer_list<int> codes;
  Slots slots;
  // The defaults are the values of a row that sets neither gender nor number, so the Polish rows
  // can leave both out.
  int gender = -1;
  int number = 0;
};

// Derives each code with an empty sense, so that no gender from a sense can hide what the table
// gives. The table name appears only in failure messages.
void ExpectCodeSlots(const char* table, std::initializer_list<CodeSlots> rows, int source) {
  for (const CodeSlots& r : rows)
    for (int code : r.codes) {
      const Derived d = Derive("x", code, "", source);
      EXPECT_EQ(d.slots, r.slots) << table << " " << code << ": " << Show(d.slots);
      EXPECT_EQ(d.gender, r.gender) << table << " " << code;
      EXPECT_EQ(d.number, r.number) << table << " " << code;
    }
}

// The two languages use the same nine codes for different case sets: 153 is the instrumental E in
// Polish but the genitive B in Russian. A code must therefore be looked up in the table of the
// source language.
TEST(PolishFormTables, NumeralsByCode) {
  ExpectCodeSlots("Polish numerals",
                  {
                      {{151}, SlotsOf({{{1, 2, 3, 4}, "AD"}})},
                      {{152}, SlotsOf({{{0}, "ABCDF"}, {{1, 2, 3, 4}, "BCF"}})},
                      {{153}, SlotsOf({{kGenders, "E"}})},
                      {{154}, SlotsOf({{kGenders, "B"}})},
                      {{155}, SlotsOf({{kGenders, "C"}})},
                      {{156}, SlotsOf({{kGenders, "CF"}})},
                      {{157}, SlotsOf({{{0}, "A"}})},
                      {{158}, SlotsOf({{{0}, "BDF"}, {{1, 2, 3, 4}, "BF"}})},
                      {{159}, SlotsOf({{{0}, "ABDF"}, {{1, 2, 3, 4}, "BF"}})},
                  },
                  kLangPolish);
  ExpectCodeSlots("Russian numerals",
                  {
                      {{151}, SlotsOf({{{0, 2}, "A"}, {{3, 4}, "AD"}})},
                      {{152}, SlotsOf({{kGenders, "AD"}})},
                      {{153}, SlotsOf({{kGenders, "B"}})},
                      {{154}, SlotsOf({{kGenders, "BCF"}})},
                      {{155}, SlotsOf({{{0, 2}, "BDF"}, {{3, 4}, "BF"}})},
                      {{156}, SlotsOf({{kGenders, "C"}})},
                      {{157}, SlotsOf({{kGenders, "E"}})},
                      {{158}, SlotsOf({{kGenders, "F"}})},
                      {{159}, SlotsOf({{kGenders, "BCEF"}})},
                  },
                  kLangRussian);
}

TEST(PolishFormTables, PolishParticiplesAndAdjectivesByCode) {
  // Codes in one row are the same position in different series: 54, 66 and 121 are all feminine
  // nominative and vocative singular. What separates the series is the tense code, checked after
  // the table.
  ExpectCodeSlots("Polish participles",
                  {
                      {{53, 110}, SlotsOf({{{0, 2}, "17A"}, {{1}, "147"}})},
                      {{54, 66, 121}, SlotsOf({{{3}, "17"}})},
                      {{55, 67, 130}, SlotsOf({{{4}, "147AD"}, {{1, 2, 3}, "AD"}})},
                      {{56, 68, 111}, SlotsOf({{{0, 2}, "24"}, {{1, 4}, "2"}})},
                      {{57, 69, 122}, SlotsOf({{{3}, "236"}})},
                      {{58, 70, 112}, SlotsOf({{{0, 1, 2, 4}, "3"}})},
                      {{59, 71, 118}, SlotsOf({{{3}, "45"}})},
                      {{60, 72, 113}, SlotsOf({{{0, 1, 2, 4}, "56C"}, {{3}, "C"}})},
                      {{61, 73, 139}, SlotsOf({{{0}, "BDF"}, {{1, 2, 3, 4}, "BF"}})},
                      {{62, 74, 140}, SlotsOf({{kAll, "E"}})},
                      {{64, 109}, SlotsOf({{{0}, "17"}, {{1}, "147"}, {{2}, "17"}})},
                      {{65, 141}, SlotsOf({{{0}, "A"}})},
                      {{100}, SlotsOf({{kAll, "1234567ABCDEF"}})},
                      {{117}, SlotsOf({{{3}, "4"}})},
                      {{131}, SlotsOf({{{4}, "147"}})},
                      {{149}, SlotsOf({{{1, 2, 3, 4}, "AD"}})},
                      // Codes of the class without a row: no case codes.
                      {{63, 101, 150}, Slots{}},
                  },
                  kLangPolish);
  // The tense codes of the participles.
  for (int code = 53; code <= 62; ++code) EXPECT_EQ(Derive("x", code).tense, 61) << code;
  for (int code = 64; code <= 74; ++code) EXPECT_EQ(Derive("x", code).tense, 7) << code;
  // Code 110 shares its slots with 53 but has no tense, so it is read as an adjective and not as a
  // participle.
  EXPECT_EQ(Derive("x", 110).tense, 0);
}

// The series start at 53, 70, 101, 121 and 134, and a position is the offset from the start:
// offset 9 is 62, 79, 110, 130 and 143. Offsets 7 and 8 of the second series would be 77 and 78,
// which are missing from the rows because they are verb forms. The fourth series ends at 133, so
// the last four positions have four codes each.
TEST(PolishFormTables, RussianParticiplesAndAdjectivesByCode) {
  // Five series, one position a row; "-" rows store any gender (255).
  ExpectCodeSlots("Russian participles",
                  {
                      {{53, 70, 101, 121, 134}, SlotsOf({{{0}, "1"}, {{1}, "14"}}), 255},
                      {{54, 71, 102, 122, 135}, SlotsOf({{{2, 3}, "1"}}), 255},
                      {{55, 72, 103, 123, 136}, SlotsOf({{{4}, "14"}}), 255},
                      {{56, 73, 104, 124, 137}, SlotsOf({{{0}, "24"}, {{1, 4}, "2"}}), 255},
                      {{57, 74, 105, 125, 138}, SlotsOf({{{2, 3}, "2356"}}), 255},
                      {{58, 75, 106, 126, 139}, SlotsOf({{{0, 1, 4}, "3"}}), 255},
                      {{59, 76, 107, 127, 140}, SlotsOf({{{2, 3}, "4"}}), 255},
                      {{60, 108, 128, 141}, SlotsOf({{{0, 1, 4}, "5C"}, {{2, 3}, "C"}}), 255},
                      {{61, 109, 129, 142}, SlotsOf({{{2, 3}, "5"}}), 255},
                      {{62, 79, 110, 130, 143}, SlotsOf({{{0, 1, 4}, "6"}}), 255},
                      {{63, 80, 111, 131, 144}, SlotsOf({{{0, 2}, "A"}, {{1, 3, 4}, "AD"}}), 255},
                      {{64, 81, 112, 132, 145}, SlotsOf({{{0, 2}, "BDF"}, {{1, 3, 4}, "BF"}}), 255},
                      {{65, 82, 113, 133, 146}, SlotsOf({{kGenders, "E"}}), 255},
                      {{66, 83, 114, 147}, SlotsOf({{{0, 1}, "1"}}), 0, 1},
                      {{67, 84, 115, 148}, SlotsOf({{{2, 3}, "1"}}), 2, 1},
                      {{68, 85, 116, 149}, SlotsOf({{{4}, "1"}}), 4, 1},
                      {{69, 86, 117, 150}, SlotsOf({{kAll, "A"}}), 1, 2},
                      {{100}, SlotsOf({{kAll, "123456ABCDEF"}}), 255},
                      {{118}, SlotsOf({{{0}, "1"}, {{1}, "14"}, {{2, 3}, "2356"}}), 255},
                      {{120}, SlotsOf({{{0, 1, 4}, "56C"}, {{2, 3}, "C"}}), 255},
                      {{171}, SlotsOf({{{0}, "24"}, {{1}, "2"}, {{2, 3}, "1"}, {{4}, "2"}}), 255},
                      {{172}, SlotsOf({{{0, 1, 4}, "3"}, {{2, 3}, "4"}}), 255},
                  },
                  kLangRussian);
  // 77 and 78 are verb forms first (third person singular and plural past).
  EXPECT_EQ(Derive("x", 77, "", kLangRussian).person, 3);
  // An empty code string shows that the verb reading of 77 was not followed by a participle
  // reading.
  EXPECT_EQ(Derive("x", 77, "", kLangRussian).cases, "");
  struct Tense {
    int code;
    int tense;
  };
  // Mostly the first and last codes of a series, where a wrong range would show first: 69 still
  // has tense 61, and 70 already has 7. Code 110 lies in the series without a tense.
  for (const Tense& t : {Tense{53, 61}, Tense{69, 61}, Tense{70, 7}, Tense{86, 7}, Tense{121, 69}, Tense{133, 69},
                         Tense{134, 79}, Tense{150, 79}, Tense{110, 0}})
    EXPECT_EQ(Derive("x", t.code, "", kLangRussian).tense, t.tense) << t.code;
}

// --- Fixed forms ---

struct FormRow {
  std::initializer_list<const char*> forms;
  int gender;
  int number;
  std::initializer_list<int> genders;
  Slots slots;
};

// Sense "0" and code 181 alone would give gender 0 and "1" in slot 0. A row such as "ją", with
// gender 3 and "4" in slot 3, therefore passes only if the fixed form replaces both.
void ExpectFixedForms(std::initializer_list<FormRow> rows, int source) {
  for (const FormRow& r : rows)
    for (const char* form : r.forms) {
      // The code of the meaning does not matter: the form decides.
      const Derived d = Derive(form, 181, "0", source);
      EXPECT_EQ(d.gender, r.gender) << form;
      EXPECT_EQ(d.number, r.number) << form;
      EXPECT_TRUE(d.genders == SetOf(r.genders)) << form;
      EXPECT_EQ(d.slots, r.slots) << form << ": " << Show(d.slots);
    }
}

TEST(PolishFormTables, ThePolishWordTableDecidesItsForms) {
  // Equal to the list below it. This one is used for expected gender sets, the other for slots.
  const std::initializer_list<int> all4 = {1, 2, 3, 4};
  const std::initializer_list<int> oneToFour = {1, 2, 3, 4};
  // Forms are matched with their capitals: "ci" has the dative and the plural nominative, "Ci"
  // only the dative, and "państwo" has the neuter noun beside the form of address, which "Państwo"
  // lacks. The numerals at the end expect minus 1 and 0, so their rows must override the gender
  // that sense "0" would give.
  ExpectFixedForms(
      {
          {{"ręku"}, 1, 1, {1}, SlotsOf({{{1}, "6"}})},
          {{"ja", "ty", "Ty"}, -1, 1, {}, SlotsOf({{kAll, "1"}})},
          {{"on", "on0", "on30", "kto", "ktoś", "ktokolwiek", "nikt", "ono4"}, 0, 1, {}, SlotsOf({{{0}, "1"}})},
          {{"on2", "on31"}, 1, 1, {1, 2}, SlotsOf({{{1, 2}, "1"}})},
          {{"ona", "ona0", "ona2", "ona30", "ona31"}, 3, 1, {}, SlotsOf({{{3}, "1"}})},
          {{"jej"}, 3, 1, {}, SlotsOf({{{3}, "236"}})},
          {{"ją", "tę"}, 3, 1, {}, SlotsOf({{{3}, "4"}})},
          {{"ono", "ono0", "ono3", "ono32"}, 4, 1, {}, SlotsOf({{{4}, "1"}})},
          {{"my", "wy", "Wy"}, -1, 2, {}, SlotsOf({{kAll, "A"}})},
          {{"nas", "was", "Was"}, -1, 2, {}, SlotsOf({{kAll, "BDF"}})},
          {{"oni"}, 0, 2, {}, SlotsOf({{{0}, "A"}})},
          {{"one"}, 1, 2, all4, SlotsOf({{oneToFour, "A"}})},
          {{"co", "coś", "cokolwiek", "wszystko", "nic", "to", "tamto", "jedno", "owo", "samo"},
           4, 1, {4}, SlotsOf({{{4}, "14"}})},
          {{"te", "tamte", "jedne", "wszystkie", "owe", "same"}, 1, 2, all4, SlotsOf({{oneToFour, "AD"}})},
          {{"ci"}, 0, 1, {}, SlotsOf({{{0}, "3A"}})},
          {{"Ci"}, 0, 1, {}, SlotsOf({{{0}, "3"}})},
          {{"który"}, 0, 1, {0, 1, 2}, SlotsOf({{{0, 2}, "17"}, {{1}, "147"}})},
          {{"która"}, 3, 1, {}, SlotsOf({{{3}, "17"}})},
          {{"które"}, 4, 1, all4, SlotsOf({{{4}, "147AD"}, {{1, 2, 3}, "AD"}})},
          {{"którego"}, 0, 1, {0, 1, 2, 4}, SlotsOf({{{0, 2}, "24"}, {{1, 4}, "2"}})},
          {{"której"}, 3, 1, {}, SlotsOf({{{3}, "236"}})},
          {{"któremu"}, 0, 1, {0, 1, 2, 4}, SlotsOf({{{0, 1, 2, 4}, "3"}})},
          {{"którą"}, 3, 1, {}, SlotsOf({{{3}, "45"}})},
          {{"którym"}, 0, 1, {0, 1, 2, 3, 4}, SlotsOf({{{0, 1, 2, 4}, "56C"}, {{3}, "C"}})},
          {{"których"}, 0, 1, {0, 1, 2, 3, 4}, SlotsOf({{{0}, "BDF"}, {{1, 2, 3, 4}, "BF"}})},
          {{"którymi"}, 0, 1, {0, 1, 2, 3, 4}, SlotsOf({{kAll, "E"}})},
          {{"którzy"}, 0, 2, {0}, SlotsOf({{{0}, "A"}})},
          {{"Państwo"}, 0, 2, {}, SlotsOf({{{0}, "A"}})},
          {{"Państwa"}, 0, 2, {}, SlotsOf({{{0}, "BD"}})},
          {{"Państwu"}, 0, 2, {}, SlotsOf({{{0}, "CF"}})},
          {{"Państwem"}, 0, 2, {}, SlotsOf({{{0}, "E"}})},
          {{"państwo"}, 0, 2, {}, SlotsOf({{{0}, "A"}, {{4}, "147"}})},
          {{"państwa"}, 0, 2, {}, SlotsOf({{{0}, "BD"}, {{4}, "2"}})},
          {{"państwu"}, 0, 2, {}, SlotsOf({{{0}, "CF"}, {{4}, "3"}})},
          {{"państwem"}, 0, 2, {}, SlotsOf({{{0}, "E"}, {{4}, "5"}})},
          {{"dwaj", "trzej", "czterej", "obaj", "obydwaj"}, -1, 0, {}, SlotsOf({{{0}, "A"}})},
          {{"dwa", "oba", "obydwa"}, -1, 0, {}, SlotsOf({{{1, 2, 4}, "AD"}})},
          {{"trzy", "cztery", "pięć", "sto"}, -1, 0, {}, SlotsOf({{oneToFour, "AD"}})},
          {{"dwie", "obie", "obiedwie", "obydwie"}, -1, 0, {}, SlotsOf({{{3}, "AD"}})},
          {{"dwóch", "trzech", "czterech"}, -1, 0, {}, SlotsOf({{{0}, "ABDF"}, {oneToFour, "BF"}})},
          {{"dwu", "obu", "obydwu", "pięciu", "stu"}, -1, 0, {}, SlotsOf({{{0}, "ABCDF"}, {oneToFour, "BCF"}})},
          {{"dwom", "dwóm", "trzem", "czterem"}, -1, 0, {}, SlotsOf({{kGenders, "C"}})},
          {{"dwoma", "trzema", "czterema", "oboma", "obydwoma", "pięcioma"}, -1, 0, {}, SlotsOf({{kGenders, "E"}})},
          {{"dwiema", "obiema"}, -1, 0, {}, SlotsOf({{{3}, "E"}})},
          {{"sta"}, -1, 0, {}, SlotsOf({{kGenders, "B"}})},
      },
      kLangPolish);
  // Compared exactly: "Ja" is no row, so its code decides.
  EXPECT_EQ(Derive("Ja", 181, "0").slots, SlotsOf({{{0}, "1"}}));
}

TEST(PolishFormTables, TheRussianWordTableDecidesItsForms) {
  // These rows derive no gender, number or gender set, unlike the Polish pronoun rows, so one
  // empty list serves them all.
  const std::initializer_list<int> none = {};
  ExpectFixedForms(
      {
          {{"oboim"}, -1, 0, none, SlotsOf({{{0, 1, 4}, "C"}})},
          {{"obeim"}, -1, 0, none, SlotsOf({{{2, 3}, "C"}})},
          {{"oboimi"}, -1, 0, none, SlotsOf({{{0, 1, 4}, "E"}})},
          {{"obeimi"}, -1, 0, none, SlotsOf({{{2, 3}, "E"}})},
          {{"oboih"}, -1, 0, none, SlotsOf({{{0, 4}, "BDF"}, {{1}, "BF"}})},
          {{"obeih"}, -1, 0, none, SlotsOf({{{2}, "BDF"}, {{3}, "BF"}})},
          {{"sot"}, -1, 0, none, SlotsOf({{{0, 1}, "B"}})},
          {{"vosem'ű", "vosem'űdesât'ű", "vosem'űstami"}, -1, 0, none, SlotsOf({{{0, 1}, "E"}})},
          {{"dva", "oba"}, -1, 0, none, SlotsOf({{{0}, "A"}, {{4}, "AD"}})},
          {{"dve", "obe"}, -1, 0, none, SlotsOf({{{2}, "A"}, {{3}, "AD"}})},
          {{"tri", "četyre", "dvoe", "četvero", "troe"}, -1, 0, none, SlotsOf({{{2}, "A"}, {{3, 4}, "AD"}})},
          {{"dwuh", "trëh", "četyrëh", "dvoih", "troih", "četveryh", "skol'kih", "mnogih", "nemnogih", "stol'kih",
            "neskol'kih"},
           -1, 0, none, SlotsOf({{{0, 2}, "BDF"}, {{3, 4}, "BF"}})},
          {{"dvum", "trëm", "četyrëm", "dvoim", "troim", "četverym", "skol'kim", "mnogim", "nemnogim", "stol'kim",
            "neskol'kim"},
           -1, 0, none, SlotsOf({{kAll, "C"}})},
          {{"dvumâ", "tremâ", "četyr'mâ", "dvoimi", "troimi", "četverymi", "skol'kimi", "mnogimi", "nemnogimi",
            "stol'kimi", "neskol'kimi"},
           -1, 0, none, SlotsOf({{kAll, "E"}})},
          {{"pât'", "dvesti", "sorok", "sto"}, -1, 0, none, SlotsOf({{kAll, "AD"}})},
          {{"pâti"}, -1, 0, none, SlotsOf({{kAll, "BCF"}})},
          {{"pât'u", "dvumâstami"}, -1, 0, none, SlotsOf({{kAll, "E"}})},
          {{"dvuhsot"}, -1, 0, none, SlotsOf({{kAll, "B"}})},
          {{"dvumstam"}, -1, 0, none, SlotsOf({{kAll, "C"}})},
          {{"dvuhstah"}, -1, 0, none, SlotsOf({{kAll, "F"}})},
          {{"soroka", "sta", "devânosta"}, -1, 0, none, SlotsOf({{kAll, "BCEF"}})},
      },
      kLangRussian);
  // "ej" and "nej" set their values, then the code adds its own.
  const Derived ej = Derive("ej", 211, "2", kLangRussian, "ona");
  // The number comes from the row of the form.
  EXPECT_EQ(ej.number, 1);
  EXPECT_EQ(ej.gender, 2);  // the headword "ona" decides at last
  EXPECT_TRUE(ej.genders == SetOf({2, 3}));
  // Slot 3 is filled by the form's own row, slot 2 by the code 211. Finding both shows that the
  // row did not end the derivation, as a plain fixed form does.
  EXPECT_EQ(ej.slots[3], Sorted("CE"));
  EXPECT_EQ(ej.slots[2], Sorted(LemmaSlotsOfCode(211, kLangRussian, kNoGender)));
  const Derived nej = Derive("nej", 155, "", kLangRussian);
  // Gender 3 from the row of the form stays, since the headword is "x" and not "ona" as above.
  EXPECT_EQ(nej.gender, 3);
  EXPECT_EQ(nej.number, 1);
  // Three sources in slot order: "CEF" in slot 3 from the form, then "BDF" in 0 and 2 and "BF" in
  // 3 and 4 from numeral code 155. Slot 3 ends as "BCEF".
  EXPECT_EQ(nej.slots, SlotsOf({{{3}, "CEF"}, {{0, 2}, "BDF"}, {{3, 4}, "BF"}}));
}

}  // namespace
}  // namespace vrk
