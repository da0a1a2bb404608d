/*
 * Checks the exact results of a feature bit set, of the functions that turn qualifiers, features
 * and codes into bits, names and class numbers, and of a record that keeps case letters in six
 * slots. The checks are mostly tables: a local struct puts inputs beside expected results, one
 * loop runs the rows, and a label streamed into the assertion tells which row failed. The record
 * tests go through two helpers, one filling all six slots and one reading them back as an array,
 * so that a change to a slot outside the selection also fails. No state is shared between tests.
 */
#include "engine/foundations/grammatical_categories.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

// The set holds bits 0 to 231 in 29 bytes, lowest bit first: bit n is in byte n / 8 under mask 1
// << (n % 8). Bits 0 and 7 thus make byte 0 equal 0x81, and bit 231 is 0x80 in byte 28.
TEST(FeatureSet, BitsOutsideTheSetReadAbsent) {
  FeatureSet f{0, 7, 8, 231, 232, -1, 400};
  EXPECT_TRUE(f.Has(0));
  EXPECT_TRUE(f.Has(7));
  EXPECT_TRUE(f.Has(8));
  EXPECT_TRUE(f.Has(231));
  EXPECT_FALSE(f.Has(232));
  EXPECT_FALSE(f.Has(-1));
  EXPECT_EQ(f.Bytes()[0], 0x81);
  EXPECT_EQ(f.Bytes()[1], 0x01);
  EXPECT_EQ(f.Bytes()[28], 0x80);
  // The chained call must work on f itself and not on a copy, or bit 7 would still read as
  // present. The index 500 shows that a number past the end is accepted here too.
  f.Exclude(7).Exclude(500);
  EXPECT_FALSE(f.Has(7));
  EXPECT_EQ(FeatureSet({1, 9, 31}).FirstWord(), (1U << 1) | (1U << 9) | (1U << 31));
}

// Matching is exact once the brackets are gone. A capital in "Imię męskie", the inflected "miasta"
// and the blanks left inside "( nw )" each give an empty set, and "LOWPRIOR" matches only in
// capitals.
TEST(QualifierToFeatures, KnownQualifiersSetTheirBits) {
  struct Case {
    std::string qualifier;
    FeatureSet bits;
  } cases[] = {
      {std::string("(imię męskie)"_w), {155, 166, 167}},
      {std::string("Imię męskie"_w), {}},
      {std::string("imię mężczyzny"_w), {155, 166, 167}},
      {std::string("<imię kobiety>"_w), {155, 166, 168}},
      {std::string("[imię żeńskie]"_w), {155, 166, 168}},
      {std::string("imię"_w), {155, 166}},
      {std::string("{imię i nazwisko}"_w), {155, 169, 171}},
      {"nazwisko", {155, 169}},
      {"otczestwo", {155, 170}},
      {"osoba", {155}},
      {"miasto", {172, 175}},
      {"nazwa miasta", {172, 175}},
      {"departament", {172, 175}},
      {std::string("miejscowość w Polsce"_w), {172, 173, 175}},
      {std::string("(%miejscowość)"_w), {172, 173, 175}},
      {"nazwa geograficzna", {174, 175}},
      {"nazwa miejsca", {174, 175}},
      {std::string("nazwa własna"_w), {175}},
      {"nw", {175}},
      {"(LOWPRIOR)", {3}},
      {"{NOPRIOR}", {4}},
      {"cenzus", {2, 155, 169}},
      {"adjposs", {223}},
      {"adjmiasto", {223, 224}},
      {"adjdenom", {223, 225}},
      {"adverbium", {226}},
      // Brackets go from both ends, whatever their kind and number.
      {"((<nw>)", {175}},
      {"( nw )", {}},
      {"lowprior", {}},
      {"", {}},
      {"()", {}},
      {"miasta", {}},
  };
  for (const auto& c : cases) {
    FeatureSet f{1, 100};  // cleared first
    QualifierToFeatures(c.qualifier, f);
    // Whole sets are compared, so a bit too many fails as well as a missing one.
    EXPECT_EQ(f, c.bits) << EngineToUtf8(c.qualifier);
  }
}

// The order of the output is fixed and does not follow the initialiser: {R, N, I, T} gives "TINR".
// T, I, N and R run together as one word, other names are set apart by single blanks, and no blank
// is left at the end.
TEST(FeaturesToText, WritesNamesInTraceOrder) {
  using namespace feature;
  struct Case {
    FeatureSet features;
    // The marks are numbers, not bits, and are written before all names: 1, 2 and 3 give @A, @S
    // and @D, while 1 and 2 give #A and #V. The row with 4 and 3 shows that values past these
    // write nothing.
    int atMark;
    int hashMark;
    std::string_view text;
  } cases[] = {
      {{}, 0, 0, ""},
      {{T, N}, 0, 0, "TN"},
      {{ZW, T}, 0, 0, "ZW T"},
      {{B115}, 0, 0, "115"},
      {{R, N, I, T}, 0, 0, "TINR"},
      {{SUBJ, DOK, HAV, CONT, PERF, ZW}, 0, 0, "ZW PERF CONT HAV DOK SUBJ"},
      {{Sa, TYT}, 0, 0, "Sa TYT"},
      {{T, Sa}, 0, 0, "T Sa"},
      {{TYT, NAZW, IMIE, NIE, SUB2, SUB, PERFMODAL, PERFCZAS, PERFOPER, B115, PRZYSL, ORZ, NS1, NS2, BZU, SEI, WER, HAB,
        DATA, LICZ, O, Z, PP, PRZECZ, P, SaP, Sa},
       0, 0,
       "Sa SaP P PRZECZ PP Z O LICZ DATA HAB WER SEI BZU NS2 NS1 ORZ PRZYSL 115 PERFOPER PERFCZAS PERFMODAL SUB SUB2 "
       "NIE IMIE NAZW TYT"},
      {{}, 1, 0, "@A"},
      {{}, 2, 2, "@S #V"},
      {{T}, 3, 1, "@D #A T"},
      {{Sa}, 1, 0, "@A Sa"},
      {{Sa}, 4, 3, "Sa"},
      // Bits without a name are not written.
      {{0, 21, 100, 155, 231}, 0, 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FeaturesToText(c.features, static_cast<std::uint8_t>(c.atMark), static_cast<std::uint8_t>(c.hashMark)),
              c.text)
        << "expected " << c.text;
}

// The top bit of the code is ignored: 139 is 128 + 11 and reads as 11, 186 reads as 58. Codes
// without a name give "GN?". Variant 5 appends "dz" even to that, whereas variants 1 to 4 matter
// only for certain codes: 1 changes 20 but not 11, and 2 changes 11 but not 20.
TEST(GroupCodeName, NamesCodesAndVariants) {
  struct Case {
    int code;
    int variant;
    std::string text;
  } cases[] = {
      {0, 0, "(-) "},
      {1, 0, "(PR) "},
      {7, 0, "(SDz) "},
      {11, 0, "(D) "},
      {11, 2, std::string("(Dący) "_w)},
      {139, 2, std::string("(Dący) "_w)},
      {11, 3, std::string("(Dąc) "_w)},
      {11, 4, "(Dinf) "},
      {11, 1, "(D) "},
      {20, 0, "(G) "},
      {20, 1, "(GR) "},
      {20, 2, "(G) "},
      {6, 5, "(Sdz) "},
      {11, 5, "(Ddz) "},
      {19, 0, "(APoz) "},
      {44, 0, "(ID ) "},
      {45, 0, "(GN?) "},
      {46, 0, "(V) "},
      {53, 0, "(CDD) "},
      {54, 0, "(GN?) "},
      {57, 0, "(GN?) "},
      {58, 0, "(WD2) "},
      {186, 0, "(WD2) "},
      {59, 0, "(GN?) "},
      {127, 5, "(GN?dz) "},
      {255, 0, "(GN?) "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GroupCodeName(static_cast<std::uint8_t>(c.code), static_cast<std::uint8_t>(c.variant)), c.text)
        << "code " << c.code << " variant " << c.variant;
}

TEST(VerbFormClass, FromTheTinBitsAndTheDigit) {
  using namespace feature;
  struct Case {
    FeatureSet features;
    int forDigit4;
    int forDigit5;
    int forOther;
  } cases[] = {
      {{}, 1, 2, 0},        {{N}, 6, 7, 3},       {{I}, 4, 2, 2},       {{I, N}, 8, 7, 7},
      {{T}, 1, 5, 1},       {{T, N}, 6, 9, 6},    {{T, I}, 4, 5, 5},    {{T, I, N}, 8, 9, 9},
  };
  for (const auto& c : cases) {
    const std::string bits = std::string(c.features.Has(T) ? "T" : "") + (c.features.Has(I) ? "I" : "") +
                             (c.features.Has(N) ? "N" : "");
    EXPECT_EQ(VerbFormClass(c.features, '4'), c.forDigit4) << bits;
    EXPECT_EQ(VerbFormClass(c.features, '5'), c.forDigit5) << bits;
    EXPECT_EQ(VerbFormClass(c.features, '0'), c.forOther) << bits;
    EXPECT_EQ(VerbFormClass(c.features, '6'), c.forOther) << bits;
  }
}

// Bit 3 alone with class -1 gives bit 0 alone, so the bit moves down by three and -1 adds nothing.
// Classes 0, 5 and 31 add the bit of their own number, while 32 and 40 add bits 9 and 14 instead.
// Bit 0 of the word is dropped, but in the last row bits 1 and 2 show in the mask although bits 3
// to 5 are clear.
TEST(FeatureMaskWithBit, MovesBitsThreeToFive) {
  struct Case {
    std::uint32_t word;
    int cls;
    std::uint32_t mask;
  } cases[] = {
      {0b111110, 40, (1U << 0) | (1U << 1) | (1U << 2) | (1U << 9) | (1U << 14)},
      {0xFFFFFFFF, 32, (1U << 0) | (1U << 1) | (1U << 2) | (1U << 9) | (1U << 14)},
      {0b000001, 31, 1U << 31},
      {0b001000, -1, 1U << 0},
      {0, 5, 1U << 5},
      {0b000110, 0, 0b000111},
  };
  for (const auto& c : cases) EXPECT_EQ(FeatureMaskWithBit(c.word, c.cls), c.mask) << c.word << " class " << c.cls;
}

// A record with the six slots given.
TRodzajCasus Record(std::array<std::string_view, 6> slots) {
  TRodzajCasus r;
  for (std::uint8_t i = 0; i < 6; ++i) r.SetCases(i, slots[i]);
  return r;
}

// The letters are copied into strings of their own, so the result stays valid when the record
// changes afterwards.
std::array<std::string, 6> Slots(const TRodzajCasus& r) {
  std::array<std::string, 6> s;
  for (std::uint8_t i = 0; i < 6; ++i) s[i] = r.GetCases(i);
  return s;
}

using SixSlots = std::array<std::string, 6>;

// Selectors 0 to 4 name one slot, 5 to 253 all mean slot five, 254 means all six slots and 255 the
// first five. With "16", "2" and "A" stored, 254 reads "126A" and 255 reads "126".
TEST(TRodzajCasus, SelectorsOfGetAndSet) {
  const TRodzajCasus r = Record({"16", "2", "", "", "", "A"});
  struct Case {
    int selector;
    std::string_view letters;
  } cases[] = {{0, "16"}, {1, "2"}, {2, ""}, {5, "A"}, {7, "A"}, {253, "A"}, {254, "126A"}, {255, "126"}};
  for (const auto& c : cases) EXPECT_EQ(r.GetCases(static_cast<std::uint8_t>(c.selector)), c.letters) << c.selector;

  // A single slot keeps its letters as given; unions come sorted.
  EXPECT_EQ(Record({"61", "", "", "", "", ""}).GetCases(0), "61");
  EXPECT_EQ(Record({"61", "3", "", "", "", "2"}).GetCases(254), "1236");

  struct SetCase {
    int selector;
    SixSlots slots;
  } sets[] = {
      {3, {"", "", "", "x", "", ""}},       {5, {"", "", "", "", "", "x"}},       {200, {"", "", "", "", "", "x"}},
      {254, {"x", "x", "x", "x", "x", "x"}}, {255, {"x", "x", "x", "x", "x", ""}},
  };
  // Each row starts from an empty record, so the slots that must stay untouched show up as empty
  // strings.
  for (const auto& c : sets) {
    TRodzajCasus t;
    t.SetCases(static_cast<std::uint8_t>(c.selector), "x");
    EXPECT_EQ(Slots(t), c.slots) << c.selector;
  }
  TRodzajCasus t = Record({"1", "2", "3", "4", "5", "6"});
  t.Clear();
  EXPECT_EQ(Slots(t), SixSlots{});
}

// Members of the set are read more strictly than a plain selector: 6 and 100 select nothing here,
// though as selectors they would fall to slot five. 254 and 255 keep their meaning as groups, and
// adding 5 to 255 completes all six.
TEST(TRodzajCasus, GenderSetsSelectSlots) {
  struct Case {
    CharSet genders;
    SixSlots slots;
  } cases[] = {
      {CharSet({1, 3}), {"", "x", "", "x", "", ""}},
      {CharSet({5}), {"", "", "", "", "", "x"}},
      {CharSet({6, 100}), {"", "", "", "", "", ""}},
      {CharSet({254}), {"x", "x", "x", "x", "x", "x"}},
      {CharSet({255}), {"x", "x", "x", "x", "x", ""}},
      {CharSet({255, 5}), {"x", "x", "x", "x", "x", "x"}},
  };
  for (const auto& c : cases) {
    TRodzajCasus t;
    t.SetCasesForGenders(c.genders, "x");
    EXPECT_EQ(Slots(t), c.slots) << c.slots[0] << c.slots[1] << c.slots[2] << c.slots[3] << c.slots[4] << c.slots[5];
  }
}

// Slots are matched pairwise and only then joined. Slot 0 leaves "24", slot 1 "A" and slot 4 "7B",
// which gives "247AB"; the "1" in slot 0 of a does not meet the "1" in slot 3 of b.
TEST(TRodzajCasus, IntersectAndUnionOfRecords) {
  TRodzajCasus a = Record({"1234", "A", "5", "", "7B", "C"});
  const TRodzajCasus b = Record({"42", "AB", "", "1", "B7", "D"});
  EXPECT_EQ(a.CommonCases(b), "247AB");
  EXPECT_EQ(Slots(a), (SixSlots{"1234", "A", "5", "", "7B", "C"}));  // unchanged

  // Narrowing i must leave a as it was, because a is the source of the union below.
  TRodzajCasus i;
  i.Assign(a);
  EXPECT_EQ(i.IntersectWith(b), "247AB");
  EXPECT_EQ(Slots(i), (SixSlots{"24", "A", "", "", "7B", ""}));

  TRodzajCasus u;
  u.Assign(a);
  EXPECT_EQ(u.UnionWith(b), "123457ABCD");
  EXPECT_EQ(Slots(u), (SixSlots{"1234", "AB", "5", "1", "7B", "CD"}));
}

// The return value is the sorted union of the selected slots after the operation. For selector 255
// and "1", slot 0 shrinks to "1", slot 1 to nothing, and slot five keeps its "3" without appearing
// in the result.
TEST(TRodzajCasus, IntersectAddAndCasesInBySelector) {
  struct Case {
    int selector;
    std::string_view letters;
    std::string_view intersected;
    SixSlots afterIntersect;
    std::string_view added;
    SixSlots afterAdd;
  } cases[] = {
      {0, "21", "12", {"12", "2", "", "1", "", "3"}, "123", {"123", "2", "", "1", "", "3"}},
      {6, "3", "3", {"123", "2", "", "1", "", "3"}, "123", {"123", "2", "", "1", "", "123"}},
      {254, "12", "12", {"12", "2", "", "1", "", ""}, "123", {"123", "12", "12", "12", "12", "123"}},
      {255, "1", "1", {"1", "", "", "1", "", "3"}, "1234", {"1234", "124", "14", "14", "14", "3"}},
  };
  for (const auto& c : cases) {
    const auto selector = static_cast<std::uint8_t>(c.selector);
    TRodzajCasus r = Record({"123", "2", "", "1", "", "3"});
    // The query must give the same letters as the narrowing call below while leaving the record
    // unchanged, so it has to run first.
    EXPECT_EQ(r.CasesIn(selector, c.letters), c.intersected) << c.selector;
    EXPECT_EQ(Slots(r), (SixSlots{"123", "2", "", "1", "", "3"})) << c.selector;
    EXPECT_EQ(r.IntersectCases(selector, c.letters), c.intersected) << c.selector;
    EXPECT_EQ(Slots(r), c.afterIntersect) << c.selector;
    TRodzajCasus s = Record({"123", "2", "", "1", "", "3"});
    // The added letters come from this expression and not from the row: "41" for selector 255,
    // "21" for the others. Slot 1 then goes from "2" to "124" under 255, with duplicates merged
    // and the letters sorted.
    EXPECT_EQ(s.AddCases(selector, c.selector == 255 ? "41" : "21"), c.added) << c.selector;
    EXPECT_EQ(Slots(s), c.afterAdd) << c.selector;
  }
}

// Selected slots are narrowed in ascending order, and the walk ends with true at the first one
// that still holds a letter. Slots emptied on the way stay empty: here slot 1 loses its "3" before
// slot 3 keeps its "2".
TEST(TRodzajCasus, IntersectForGendersStopsAtTheFirstNonEmptySlot) {
  TRodzajCasus r = Record({"12", "3", "", "2", "2", "2"});
  EXPECT_TRUE(r.IntersectForGenders(CharSet({1, 3}), "2"));
  EXPECT_EQ(Slots(r), (SixSlots{"12", "", "", "2", "2", "2"}));

  // Later selected slots stay untouched once one slot keeps a letter.
  TRodzajCasus s = Record({"1", "2", "3", "4", "5", "6"});
  EXPECT_TRUE(s.IntersectForGenders(CharSet({254}), "14"));
  EXPECT_EQ(Slots(s), (SixSlots{"1", "2", "3", "4", "5", "6"}));
  // Slots 0 to 2 lose their letters, slot 3 keeps "4" and ends the walk, so slot 4 still holds "5"
  // although it was selected.
  EXPECT_TRUE(s.IntersectForGenders(CharSet({255}), "4"));
  EXPECT_EQ(Slots(s), (SixSlots{"", "", "", "4", "5", "6"}));

  // No slot keeps a letter: every selected slot is narrowed.
  TRodzajCasus t = Record({"1", "2", "3", "4", "5", "6"});
  EXPECT_FALSE(t.IntersectForGenders(CharSet({0, 2, 5}), "7"));
  EXPECT_EQ(Slots(t), (SixSlots{"", "2", "", "4", "5", ""}));
  // With nothing selected, no slot can keep a letter and the answer is false.
  EXPECT_FALSE(t.IntersectForGenders(CharSet(), "2"));
}

// One shared letter is enough, so "31" finds slot 0 through its "1". The "3" stands only in slot
// five and therefore gives -1 and an empty set, as does an empty list of letters.
TEST(TRodzajCasus, GendersWithCaseNeverReportSlotFive) {
  const TRodzajCasus r = Record({"1", "", "2A", "", "A", "3"});
  struct Case {
    std::string_view letters;
    int first;
    CharSet genders;
  } cases[] = {{"A", 2, CharSet({2, 4})}, {"31", 0, CharSet({0})}, {"3", -1, CharSet()}, {"", -1, CharSet()}};
  for (const auto& c : cases) {
    EXPECT_EQ(r.FirstGenderWithCase(c.letters), c.first) << c.letters;
    // The leftover 9 proves that the output set is replaced and not added to.
    CharSet genders({9});
    r.GendersWithCase(c.letters, genders);
    EXPECT_EQ(genders, c.genders) << c.letters;
  }
}

}  // namespace
}  // namespace vrk
