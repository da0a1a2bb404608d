/*
 * Pins the tables that translate, language by language, between one-byte grammar codes, numeric
 * word classes, slot strings and the short textual codes of dictionary entries. Most tests pass a
 * language and a list of rows to an Expect helper, which calls the function under test once or
 * more per row and names the failing row. The first half goes from code to class and back, the
 * middle covers slots, and the rest parses entry text into class, grammar code, gender and number.
 * EntryCodeToGrammarCode rests on the earlier layers, so a changed class or default code can break
 * its rows too. The tests share constants and helpers but no mutable state, so their order does
 * not matter.
 */
#include "engine/foundations/grammar_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

namespace wc = word_class;

// Language ids as the tested functions take them. Ids 8, 9 and 12 appear further down as languages
// without a table, so giving one of them a table means changing those tests as well.
constexpr std::uint8_t kPl = 0, kEn = 1, kFr = 2, kDe = 3, kIt = 4, kEs = 5, kRu = 6, kHu = 7;

// Plain ints, so a failure message prints the code as a number; a std::uint8_t would be streamed
// as a character. The helpers cast to the byte type at the call.
struct CodeClass {
  int code;
  int cls;
};

// Uses EXPECT rather than ASSERT, so one wrong row does not hide the rest of the list. The
// language is cast to int because a std::uint8_t would print as a control character.
void ExpectClassOfCode(std::uint8_t language, std::initializer_list<CodeClass> cases) {
  for (const auto& c : cases)
    EXPECT_EQ(WordClassOfCode(static_cast<std::uint8_t>(c.code), language), c.cls)
        << "code " << c.code << " language " << int(language);
}

// Range bounds and their neighbours for each language of the class table.
TEST(WordClassOfCode, Polish) {
  // Rows sit on both sides of a bound: 99 is still class 1, 100 opens class 2, 150 ends it and 151
  // opens class 9. Codes from 160 to 170 mostly have a class of their own, and 0 is also the
  // result for codes without an entry, such as 255.
  ExpectClassOfCode(kPl, {{0, 0},    {1, 1},   {99, 1},   {100, 2},  {130, 2},  {150, 2},  {151, 9},
                          {159, 9},  {160, 4}, {161, 5},  {162, 6},  {163, 10}, {164, 7},  {165, 9},
                          {166, 0},  {167, 0}, {168, 3},  {169, 12}, {170, 27}, {171, 0},  {255, 0}});
}

TEST(WordClassOfCode, English) {
  // Class 15 marks many codes that can be more than one class: 2 gives 15 here and the set of 0
  // and 2 in WordClassesOfCode. It is no complete test of ambiguity, since 105 gives 8 and 106
  // gives 4 although both have the set of 4 and 8.
  ExpectClassOfCode(kEn, {{0, 0},    {1, 0},    {2, 15},   {6, 15},   {7, 0},    {8, 15},   {14, 15},  {15, 0},
                          {16, 15},  {17, 15},  {18, 0},   {21, 2},   {22, 11},  {23, 15},  {27, 15},  {28, 2},
                          {29, 2},   {30, 0},   {31, 1},   {32, 1},   {33, 0},   {35, 1},   {41, 1},   {51, 1},
                          {53, 1},   {54, 0},   {56, 1},   {57, 1},   {80, 8},   {81, 15},  {82, 4},   {86, 7},
                          {87, 10},  {90, 5},   {91, 6},   {95, 15},  {97, 15},  {98, 12},  {99, 3},   {100, 0},
                          {101, 4},  {103, 4},  {104, 8},  {105, 8},  {106, 4},  {115, 4},  {116, 8},  {130, 8},
                          {131, 0},  {250, 12}, {252, 12}, {253, 25}, {254, 0}});
}

TEST(WordClassOfCode, French) {
  ExpectClassOfCode(kFr, {{30, 0},  {31, 8},  {49, 8},  {50, 2},  {79, 2},   {80, 1},  {205, 1}, {206, 0},
                          {210, 8}, {211, 4}, {214, 4}, {215, 8}, {216, 4},  {235, 4}, {236, 0}, {241, 5},
                          {242, 6}, {243, 10}, {244, 7}, {245, 9}, {250, 3}, {251, 0}, {252, 27}, {255, 12}});
}

TEST(WordClassOfCode, German) {
  ExpectClassOfCode(kDe, {{49, 0},  {50, 2},  {80, 2},  {81, 0},  {90, 2},   {97, 0},  {98, 1},   {200, 1},
                          {201, 9}, {209, 9}, {210, 8}, {230, 8}, {231, 4},  {238, 4}, {239, 0},  {241, 5},
                          {242, 6}, {243, 10}, {244, 7}, {245, 0}, {246, 8}, {247, 8}, {250, 3},  {251, 27},
                          {252, 3}, {253, 3}, {254, 0}, {255, 12}});
}

TEST(WordClassOfCode, Italian) {
  // Rows are grouped by class, not by code: 216 stands beside 49 because both give 8, although its
  // neighbour 215 gives 9. The same goes for 221, which shares class 5 with 211 although 212 to
  // 215 lie between them.
  ExpectClassOfCode(kIt, {{30, 0},  {31, 8},  {49, 8},  {216, 8}, {50, 2},  {79, 2},  {80, 1},   {196, 1},
                          {197, 0}, {201, 4}, {210, 4}, {211, 5}, {221, 5}, {212, 6}, {213, 10}, {214, 7},
                          {215, 9}, {250, 3}, {251, 0}, {252, 0}, {255, 0}});
}

TEST(WordClassOfCode, Spanish) {
  // Differs from Italian at the top: 251, 252 and 255 give 25, 27 and 12 here, while Italian gives
  // 0 for 252 and 255 and for 251 as well.
  ExpectClassOfCode(kEs, {{31, 8},  {216, 8}, {80, 1},  {196, 1}, {198, 1},  {199, 0},
                          {211, 5}, {221, 5}, {250, 3}, {251, 25}, {252, 27}, {255, 12}});
}

TEST(WordClassOfCode, Russian) {
  // Class 1 has holes here, for instance at 8, 13, 19, 34, 37 and 87, so the codes below 100
  // cannot be treated as one range. Class 2 stops at 120 and class 1 resumes at 121, whereas in
  // Polish 130 and 150 are still class 2.
  ExpectClassOfCode(kRu, {{0, 0},   {1, 1},   {7, 1},   {8, 0},    {10, 0},   {11, 1},  {12, 1},  {13, 0},
                          {14, 1},  {18, 1},  {19, 0},  {20, 1},   {33, 1},   {34, 0},  {35, 1},  {36, 1},
                          {37, 0},  {38, 1},  {86, 1},  {87, 0},   {88, 1},   {99, 1},  {100, 2}, {120, 2},
                          {121, 1}, {130, 1}, {150, 1}, {151, 9},  {159, 9},  {160, 4}, {161, 5}, {162, 6},
                          {163, 10}, {164, 7}, {165, 0}, {168, 3}, {169, 12}, {170, 27}, {171, 2}, {172, 2},
                          {173, 0}, {181, 0}, {250, 0}});
}

TEST(WordClassOfCode, Hungarian) {
  // Codes in the gaps give 13 here, not 0 as in the languages above; 0 is a real result for 20 to
  // 29. Class 22 comes in separate pieces, with 116 and 119 inside and 117 outside.
  ExpectClassOfCode(kHu, {{5, 13},   {19, 13},  {20, 0},   {29, 0},   {30, 2},   {39, 2},   {40, 9},   {49, 9},
                          {50, 4},   {59, 4},   {60, 1},   {86, 1},   {87, 13},  {90, 1},   {96, 1},   {97, 13},
                          {100, 1},  {106, 1},  {107, 13}, {110, 22}, {116, 22}, {117, 13}, {119, 22}, {126, 22},
                          {127, 13}, {130, 8},  {139, 8},  {140, 24}, {149, 24}, {150, 13}, {201, 22}, {202, 6},
                          {203, 7},  {204, 10}, {205, 13}, {208, 3},  {209, 23}, {210, 13}});
}

// Code 0 is included because several languages with a table map it to class 0; without a table
// even that code has no class.
TEST(WordClassOfCode, OtherLanguagesHaveNoClasses) {
  for (int code : {0, 1, 100, 182, 255}) {
    EXPECT_EQ(WordClassOfCode(static_cast<std::uint8_t>(code), 8), wc::NoClass) << code;
    EXPECT_EQ(WordClassOfCode(static_cast<std::uint8_t>(code), 12), wc::NoClass) << code;
  }
}

// Builds a mask in which bit n stands for class n, so Set({2, 4}) is 4 + 16 = 20. Class 0 takes
// bit 0, which keeps Set({0}), value 1, apart from the empty set. A class must be smaller than the
// bit width of WordClassSet.
WordClassSet Set(std::initializer_list<int> classes) {
  WordClassSet s = 0;
  for (int c : classes) s |= WordClassSet{1} << c;
  return s;
}

struct CodeSet {
  int code;
  WordClassSet set;
};

// Compares whole masks, so a class too many fails a row just as a missing one does.
void ExpectClassesOfCode(std::uint8_t language, std::initializer_list<CodeSet> cases) {
  for (const auto& c : cases)
    EXPECT_EQ(WordClassesOfCode(static_cast<std::uint8_t>(c.code), language), c.set)
        << "code " << c.code << " language " << int(language);
}

// The mask is 4 + 16 + 256 + 512 = 788. Polish and Russian share it for codes whose single class
// is 2, such as 100.
const WordClassSet kAdjectiveLike = Set({2, 4, 8, 9});
const WordClassSet kNounLike = Set({0, 4, 8});

TEST(WordClassesOfCode, Polish) {
  // 99, 151 and 180 are the neighbours just outside the two wide ranges and must fall back to a
  // set with one class. They catch a range bound that moves by one.
  ExpectClassesOfCode(kPl, {{100, kAdjectiveLike}, {150, kAdjectiveLike}, {181, kNounLike}, {250, kNounLike},
                            {99, Set({1})},        {151, Set({9})},       {170, Set({27})}, {180, Set({0})}});
}

TEST(WordClassesOfCode, English) {
  // Most of these codes have 15 as their single class, and the set tells which classes are meant:
  // 9 stands for 0, 1, 2 and 11 together. Code 16 comes down to class 0 alone, and 97 keeps bit 15
  // because it has no breakdown. CodeForWordClass and CodeFromWordClass below move between these
  // same sets.
  ExpectClassesOfCode(kEn, {{2, Set({0, 2})},         {3, Set({0, 11})},     {4, Set({0, 1})},
                            {10, Set({0, 1})},        {14, Set({0, 1})},     {17, Set({0, 1})},
                            {5, Set({0, 1, 2})},      {6, Set({0, 1, 11})},  {8, Set({0, 2, 11})},
                            {9, Set({0, 1, 2, 11})},  {16, Set({0})},        {23, Set({1, 2})},
                            {24, Set({1, 11})},       {25, Set({2, 11})},    {26, Set({1, 2, 11})},
                            {27, Set({2, 3})},        {81, Set({4, 8})},     {105, Set({4, 8})},
                            {106, Set({4, 8})},       {109, Set({4, 8})},    {110, Set({4, 8})},
                            {113, Set({4, 8})},       {115, Set({4, 8})},    {118, Set({4, 8})},
                            {126, Set({4, 8})},       {129, Set({4, 8})},    {95, Set({5, 6})},
                            {96, Set({3, 5, 6})},     {97, Set({15})},       {107, Set({4})},
                            {117, Set({8})},          {127, Set({8})},       {1, Set({0})}});
}

TEST(WordClassesOfCode, German) {
  // Codes 50 and 60 add class 3, while 51 between them has class 2 alone, so they are single
  // exceptions and not a range. 210 and 230 are the two ends of the range whose single class is 8.
  ExpectClassesOfCode(kDe, {{50, Set({2, 3})},  {60, Set({2, 3})},     {51, Set({2})},    {210, Set({4, 8, 9})},
                            {230, Set({4, 8, 9})}, {246, Set({4, 8})}, {247, Set({4, 8})}, {231, Set({4})}});
}

TEST(WordClassesOfCode, Spanish) {
  ExpectClassesOfCode(kEs, {{51, Set({2, 8})}, {69, Set({2, 8})}, {50, Set({2})}, {70, Set({2})}});
}

TEST(WordClassesOfCode, Russian) {
  ExpectClassesOfCode(kRu, {{100, kAdjectiveLike}, {120, kAdjectiveLike}, {171, kAdjectiveLike},
                            {172, kAdjectiveLike}, {121, Set({1})},       {181, kNounLike},
                            {250, kNounLike},      {8, Set({0})}});
}

// Without a set of its own, a code yields a mask holding just its single class. Language 9 has no
// table and still gives bit 13 rather than an empty mask, so callers cannot test for zero to find
// an unknown language.
TEST(WordClassesOfCode, OtherLanguagesGiveTheSingleClass) {
  EXPECT_EQ(WordClassesOfCode(60, kFr), Set({2}));
  EXPECT_EQ(WordClassesOfCode(201, kIt), Set({4}));
  EXPECT_EQ(WordClassesOfCode(1, kHu), Set({13}));
  EXPECT_EQ(WordClassesOfCode(50, 9), Set({13}));
}

// Rows are written class first, then code, then result, while CodeForWordClass and
// CodeFromWordClass take the code before the class. Mind the swap when adding rows.
struct ClassCodeMap {
  int cls;
  int code;
  int to;
};

// Every pair of the ambiguous-code table, and codes outside it unchanged.
TEST(CodeForWordClass, English) {
  // Narrows an ambiguous code to the code for one of its classes. Code 4 has classes 0 and 1, so
  // asking for class 1 gives 31. Codes 10 to 14 do not share that 31 but become 52, 51, 53, 56 and
  // 57. A class the code does not have leaves it unchanged, as class 1 with code 2 shows.
  const ClassCodeMap cases[] = {
      {0, 2, 1},    {0, 3, 1},    {0, 6, 1},    {0, 8, 1},    {0, 14, 1},   {0, 17, 15},  {0, 7, 7},
      {0, 23, 23},  {1, 4, 31},   {1, 5, 31},   {1, 6, 31},   {1, 9, 31},   {1, 23, 31},  {1, 24, 31},
      {1, 26, 31},  {1, 10, 52},  {1, 11, 51},  {1, 12, 53},  {1, 13, 56},  {1, 14, 57},  {1, 17, 32},
      {1, 2, 2},    {2, 2, 21},   {2, 5, 21},   {2, 8, 21},   {2, 9, 21},   {2, 23, 21},  {2, 25, 21},
      {2, 26, 21},  {2, 27, 21},  {2, 3, 3},    {3, 27, 99},  {3, 96, 99},  {3, 95, 95},  {4, 81, 82},
      {4, 105, 82}, {4, 106, 82}, {4, 109, 82}, {4, 110, 82}, {4, 115, 82}, {4, 118, 82}, {4, 126, 82},
      {4, 129, 82}, {4, 113, 113}, {4, 127, 127}, {5, 95, 90}, {5, 96, 90}, {6, 95, 91}, {6, 96, 91},
      {8, 81, 80},  {8, 129, 80}, {8, 113, 113}, {11, 3, 22}, {11, 6, 22}, {11, 8, 22}, {11, 9, 22},
      {11, 24, 22}, {11, 25, 22}, {11, 26, 22}, {11, 2, 2},  {7, 2, 2},    {9, 81, 81},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CodeForWordClass(static_cast<std::uint8_t>(c.code), static_cast<std::uint8_t>(c.cls), kEn), c.to)
        << "code " << c.code << " class " << c.cls;
}

TEST(CodeFromWordClass, English) {
  // Takes one class away and returns the code for what remains. Code 6 has classes 0, 1 and 11:
  // without 0 it becomes 24 (1 and 11), without 1 it becomes 3 (0 and 11), without 11 it becomes 4
  // (0 and 1). Code 96 loses class 3 and becomes 95, but stays 96 for classes 5 and 6. A change to
  // the sets in WordClassesOfCode has to be matched here.
  const ClassCodeMap cases[] = {
      {0, 2, 21},   {0, 3, 22},   {0, 4, 31},   {0, 5, 23},   {0, 6, 24},   {0, 8, 25},   {0, 9, 26},
      {0, 10, 52},  {0, 11, 51},  {0, 12, 53},  {0, 13, 56},  {0, 14, 57},  {0, 17, 32},  {0, 16, 16},
      {1, 4, 1},    {1, 5, 2},    {1, 6, 3},    {1, 9, 8},    {1, 10, 1},   {1, 14, 1},   {1, 17, 15},
      {1, 23, 21},  {1, 24, 22},  {1, 26, 25},  {1, 2, 2},    {2, 2, 1},    {2, 5, 4},    {2, 8, 3},
      {2, 9, 6},    {2, 23, 31},  {2, 25, 22},  {2, 26, 24},  {2, 27, 99},  {3, 27, 21},  {3, 96, 95},
      {4, 81, 80},  {4, 121, 80}, {4, 129, 80}, {5, 95, 91},  {5, 96, 96},  {6, 95, 90},  {6, 96, 96},
      {8, 81, 82},  {8, 110, 82}, {11, 3, 1},   {11, 6, 4},   {11, 8, 2},   {11, 9, 5},   {11, 24, 31},
      {11, 25, 21}, {11, 26, 23}, {11, 27, 27},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CodeFromWordClass(static_cast<std::uint8_t>(c.code), static_cast<std::uint8_t>(c.cls), kEn), c.to)
        << "code " << c.code << " class " << c.cls;
}

TEST(CodeForWordClass, OtherLanguagesKeepTheCode) {
  // Code 5 is a telling probe, because English rewrites it in both directions: for class 1 it
  // becomes 31 or 2. These languages must leave it alone.
  for (std::uint8_t language : {kPl, kFr, kDe, kRu, kHu}) {
    EXPECT_EQ(CodeForWordClass(5, wc::Verb, language), 5) << int(language);
    EXPECT_EQ(CodeFromWordClass(5, wc::Verb, language), 5) << int(language);
  }
}

struct CodeValue {
  int code;
  int value;
};

// Checks each row from two sides: the subclass found for a code must also be accepted by
// IsCodeOfGenderClass for that code. The refusing side is not covered here; it has its own check
// under OtherLanguages.
void ExpectSubclasses(std::uint8_t language, std::initializer_list<CodeValue> cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(SubclassOfCode(static_cast<std::uint8_t>(c.code), language), c.value)
        << "code " << c.code << " language " << int(language);
    EXPECT_TRUE(IsCodeOfGenderClass(static_cast<std::uint8_t>(c.code), static_cast<std::uint8_t>(c.value), language))
        << "code " << c.code << " language " << int(language);
  }
}

TEST(SubclassOfCode, Polish) {
  // Values 1 and 2 each have two ranges: 53 to 69 and 121 to 133 give 1, 70 to 86 and 134 to 150
  // give 2. The rows at 52, 87, 120 and 151 hold the outer bounds.
  ExpectSubclasses(kPl, {{52, 0},   {53, 1},  {69, 1},  {70, 2},  {86, 2},  {87, 0},  {91, 3},
                         {99, 3},   {120, 0}, {121, 1}, {133, 1}, {134, 2}, {150, 2}, {151, 0}});
}
TEST(SubclassOfCode, English) {
  // The subclass survives CodeForWordClass: 11 turns into 51 and 12 into 53, all with subclass 2,
  // while 10 turns into 52, both with 0.
  ExpectSubclasses(kEn, {{10, 0}, {11, 2}, {12, 2}, {13, 0}, {51, 2}, {52, 0}, {53, 2}, {41, 6}});
}
TEST(SubclassOfCode, French) { ExpectSubclasses(kFr, {{189, 0}, {190, 2}, {199, 2}, {200, 1}, {204, 1}, {205, 0}}); }
TEST(SubclassOfCode, Italian) {
  ExpectSubclasses(kIt, {{180, 0}, {181, 1}, {182, 1}, {190, 0}, {191, 2}, {194, 2}, {195, 1}, {196, 1}, {197, 0}});
}
TEST(SubclassOfCode, Spanish) {
  ExpectSubclasses(kEs, {{181, 2}, {182, 2}, {183, 0}, {191, 2}, {198, 2}, {199, 0}});
}
TEST(SubclassOfCode, Russian) {
  // The 1 and 3 ranges match Polish, but the 2 range stops at 74 instead of 86, and 134 gives 0
  // where Polish gives 2.
  ExpectSubclasses(kRu, {{53, 1}, {69, 1}, {70, 2}, {74, 2}, {75, 0}, {91, 3}, {99, 3}, {121, 1}, {133, 1}, {134, 0}});
}
TEST(SubclassOfCode, OtherLanguages) {
  ExpectSubclasses(kDe, {{53, 0}, {191, 0}});
  ExpectSubclasses(kHu, {{53, 0}});
  // Code 53 has subclass 1 in Polish, so asking for 0 must be refused; 0 is not a wildcard.
  EXPECT_FALSE(IsCodeOfGenderClass(53, 0, kPl));
}

struct ClassDefault {
  int cls;
  int code;
};

// Every class of a language's row, with and without the none flag for the
// classes it lacks.
void ExpectDefaults(std::uint8_t language, std::initializer_list<ClassDefault> cases, int withoutFlag) {
  // Indexed by class. 128 entries are enough because a class has seven significant bits, and a row
  // with a larger class would write out of bounds.
  std::vector<bool> listed(128, false);
  for (const auto& c : cases) {
    listed[static_cast<std::size_t>(c.cls)] = true;
    // For a class that has a default code the none flag makes no difference, so both values must
    // give the same result.
    for (bool none : {false, true})
      EXPECT_EQ(DefaultCodeForWordClass(static_cast<std::uint8_t>(c.cls), language, none), c.code)
          << "class " << c.cls << " language " << int(language);
    // Only the low seven bits of the class count.
    EXPECT_EQ(DefaultCodeForWordClass(static_cast<std::uint8_t>(c.cls | 0x80), language, false), c.code)
        << "class " << c.cls << " with bit 7, language " << int(language);
  }
  // Probes classes that at least some languages lack and skips those in the row. Polish lists 12
  // and 27, so the other eight are probed. A missing class outside this list goes unnoticed unless
  // the test checks it itself.
  for (int cls : {11, 12, 13, 15, 22, 23, 24, 25, 27, 100}) {
    if (listed[static_cast<std::size_t>(cls)]) continue;
    // A missing class gives 0 with the flag and the language's fallback code without it: 255 for
    // Polish and Russian, 20 for Hungarian, 1 for the other languages with a row.
    EXPECT_EQ(DefaultCodeForWordClass(static_cast<std::uint8_t>(cls), language, true), 0)
        << "class " << cls << " language " << int(language);
    EXPECT_EQ(DefaultCodeForWordClass(static_cast<std::uint8_t>(cls), language, false), withoutFlag)
        << "class " << cls << " language " << int(language);
  }
}

TEST(DefaultCodeForWordClass, Polish) {
  // Classes 2 and 8 share code 109, so going from class to code and back does not always return
  // the class it started from: 109 lies in the class 2 range.
  ExpectDefaults(kPl, {{0, 182}, {1, 1}, {2, 109}, {3, 168}, {4, 160}, {5, 161}, {6, 162}, {7, 164}, {8, 109},
                       {9, 165}, {10, 163}, {12, 169}, {27, 170}},
                 255);
}
TEST(DefaultCodeForWordClass, Russian) {
  // Class 9 uses 151 here, not the 165 of Polish, because 165 has class 0 in Russian.
  ExpectDefaults(kRu, {{0, 182}, {1, 1}, {2, 101}, {3, 168}, {4, 160}, {5, 161}, {6, 162}, {7, 164}, {8, 101},
                       {9, 151}, {10, 163}, {12, 169}, {27, 170}},
                 255);
}
TEST(DefaultCodeForWordClass, English) {
  // Classes 8 and 9 share 80, and 7 and 10 share 86. WordClassOfCode reads these back as 8 and 7,
  // so 9 and 10 are lost on a round trip.
  ExpectDefaults(kEn, {{0, 1}, {1, 31}, {2, 21}, {3, 99}, {4, 82}, {5, 90}, {6, 91}, {7, 86}, {8, 80}, {9, 80},
                       {10, 86}, {11, 22}, {12, 98}},
                 1);
}
TEST(DefaultCodeForWordClass, French) {
  ExpectDefaults(kFr, {{0, 12}, {1, 80}, {2, 51}, {3, 250}, {4, 211}, {5, 241}, {6, 242}, {7, 244}, {8, 31},
                       {9, 245}, {10, 243}, {12, 255}},
                 1);
}
TEST(DefaultCodeForWordClass, German) {
  ExpectDefaults(kDe, {{0, 12}, {1, 100}, {2, 51}, {3, 250}, {4, 231}, {5, 241}, {6, 242}, {7, 244}, {8, 230},
                       {9, 201}, {10, 243}, {12, 255}, {27, 251}},
                 1);
}
TEST(DefaultCodeForWordClass, ItalianAndSpanish) {
  // Both languages share one row of defaults, although WordClassOfCode reads 251, 252 and 255 back
  // as 25, 27 and 12 in Spanish only.
  for (std::uint8_t language : {kIt, kEs})
    ExpectDefaults(language, {{0, 12}, {1, 80}, {2, 51}, {3, 250}, {4, 210}, {5, 211}, {6, 212}, {7, 214},
                              {8, 31}, {9, 215}, {10, 213}, {12, 255}, {25, 251}, {27, 252}},
                   1);
}
TEST(DefaultCodeForWordClass, Hungarian) {
  ExpectDefaults(kHu, {{0, 20}, {1, 60}, {2, 30}, {3, 208}, {4, 50}, {6, 202}, {7, 203}, {8, 130}, {9, 40},
                       {10, 204}, {22, 110}, {23, 209}, {24, 140}},
                 20);
  // The row above has no class 5 and neither does the probe list in ExpectDefaults, so the
  // fallback for a class outside both needs a line of its own.
  EXPECT_EQ(DefaultCodeForWordClass(wc::Preposition, kHu, false), 20);
}
// The result is -1 whatever the none flag says, so it must not be narrowed to a byte before the
// check: it would turn into 255, a valid code elsewhere.
TEST(DefaultCodeForWordClass, OtherLanguagesGiveMinusOne) {
  for (bool none : {false, true}) {
    EXPECT_EQ(DefaultCodeForWordClass(wc::Noun, 8, none), -1);
    EXPECT_EQ(DefaultCodeForWordClass(wc::Verb, 12, none), -1);
  }
}

struct ClassText {
  int cls;
  std::string_view text;
};

// Goes from class to entry text. An empty string means that the language has no text for the
// class, so callers have to expect it.
void ExpectEntryCodes(std::uint8_t language, std::initializer_list<ClassText> cases) {
  for (const auto& c : cases)
    EXPECT_EQ(EntryCodeForWordClass(static_cast<std::uint8_t>(c.cls), language), c.text)
        << "class " << c.cls << " language " << int(language);
}

TEST(EntryCodeForWordClass, Polish) {
  // The mapping is not a mirror of WordClassOfEntryCode: classes 2 and 11 share "5", which reads
  // back as 2, and class 25 has no text here although "796" is read as 25.
  ExpectEntryCodes(kPl, {{0, "1"},   {1, "8"},   {2, "5"},   {11, "5"},  {3, "6"},  {4, "51"},   {5, "75"},
                         {6, "76"},  {7, "77"},  {8, "52"},  {9, "53"},  {10, "78"}, {12, "79"}, {27, "795"},
                         {25, ""},   {13, ""}});
}
TEST(EntryCodeForWordClass, English) {
  ExpectEntryCodes(kEn, {{0, "1"},  {1, "8"},  {2, "4"},  {3, "5"},  {4, "50"},  {5, "51"},   {6, "52"},
                         {7, "53"}, {8, "56"}, {9, "55"}, {10, "54"}, {11, "41"}, {12, "591"}, {27, ""}});
}
TEST(EntryCodeForWordClass, French) {
  ExpectEntryCodes(kFr, {{0, "1"},  {1, "4"},  {2, "7"},  {11, "7"}, {3, "8"},  {4, "94"}, {5, "91"},
                         {6, "92"}, {7, "96"}, {8, "95"}, {9, "93"}, {10, "97"}, {12, ""}});
}
TEST(EntryCodeForWordClass, German) {
  // Classes 4 and 8 both give "60", which WordClassOfEntryCode reads back as 4.
  ExpectEntryCodes(kDe, {{0, "1"},  {1, "4"},  {2, "7"},  {3, "69"}, {4, "60"},  {5, "61"}, {6, "62"},
                         {7, "64"}, {8, "60"}, {9, "65"}, {10, "63"}, {12, "99"}, {11, ""}});
}
TEST(EntryCodeForWordClass, Italian) {
  ExpectEntryCodes(kIt, {{0, "3"},  {1, "8"},  {2, "4"},  {3, "9"},  {4, "90"},  {5, "91"}, {6, "92"},
                         {7, "94"}, {8, "96"}, {9, "95"}, {10, "93"}, {12, "99"}, {25, ""}});
}
TEST(EntryCodeForWordClass, Spanish) {
  ExpectEntryCodes(kEs, {{0, "3"}, {1, "8"}, {4, "90"}, {12, "99"}, {25, "996"}, {27, ""}});
}
TEST(EntryCodeForWordClass, Russian) {
  ExpectEntryCodes(kRu, {{0, "1"},  {1, "5"},  {2, "7"},  {11, "7"}, {3, "8"},  {4, "90"},  {5, "91"},
                         {6, "92"}, {7, "94"}, {8, "96"}, {9, "95"}, {10, "93"}, {12, "99"}, {27, ""}});
}
TEST(EntryCodeForWordClass, Hungarian) {
  // Classes 5 and 22 share "91"; reading it back gives 22.
  ExpectEntryCodes(kHu, {{0, "1"},  {1, "4"},  {2, "7"},  {3, "8"},  {4, "90"},  {5, "91"},  {6, "92"},
                         {7, "93"}, {8, "96"}, {9, "95"}, {10, "94"}, {12, "99"}, {22, "91"}, {24, "957"},
                         {23, ""}});
}
TEST(EntryCodeForWordClass, OtherLanguagesGiveNothing) { ExpectEntryCodes(9, {{0, ""}, {1, ""}}); }

// A slot string lists digits before letters, as in "147AD". LemmaNumberAndCase reads its first
// character, so that order matters.
struct SlotCase {
  int code;
  int gender;
  std::string_view slots;
};

TEST(PolishLemmaSlots, ByCodeAndGender) {
  // The gender picks among the slots of a code. For 53, gender 0 gives "17A", gender 1 gives
  // "147", and 255, the value GenderOfEntryCode returns when it finds none, gives "147A", which
  // covers both. Genders 3 and 4 give nothing there. Codes such as 99 and 189 name their slots
  // outright and keep them for genders 9 and 255.
  const SlotCase cases[] = {
      {53, 0, "17A"},    {110, 2, "17A"},  {53, 1, "147"},   {53, 255, "147A"}, {53, 3, ""},       {53, 4, ""},
      {54, 3, "17"},     {66, 255, "17"},  {121, 0, ""},     {55, 1, "AD"},     {67, 3, "AD"},     {130, 4, "147AD"},
      {55, 255, "147AD"}, {55, 0, ""},     {56, 0, "24"},    {68, 255, "24"},   {111, 1, "2"},     {56, 4, "2"},
      {56, 3, ""},       {57, 3, "236"},   {122, 1, ""},     {58, 4, "3"},      {70, 255, "3"},    {112, 3, ""},
      {59, 3, "45"},     {118, 255, "45"}, {71, 0, ""},      {60, 2, "56C"},    {72, 3, "C"},      {113, 255, "56C"},
      {61, 0, "BDF"},    {73, 4, "BF"},    {139, 255, "BDF"}, {62, 0, "E"},     {74, 7, "E"},      {140, 255, "E"},
      {64, 0, "17"},     {109, 1, "147"},  {64, 255, "147"}, {64, 3, ""},       {65, 0, "A"},      {141, 1, ""},
      {91, 3, "147"},    {92, 0, "2ADG"},  {93, 255, "36"},  {94, 1, "5"},      {95, 2, "B"},      {96, 4, "C"},
      {97, 0, "E"},      {98, 0, "F"},     {99, 9, "G"},     {117, 3, "4"},     {117, 0, ""},      {131, 4, "147"},
      {131, 1, ""},      {149, 1, "AD"},   {151, 255, "AD"}, {149, 0, ""},      {152, 0, "ABCDF"}, {152, 2, "BCF"},
      {153, 0, "E"},     {154, 3, "B"},    {155, 255, "C"},  {156, 1, "CF"},    {157, 255, "A"},   {157, 1, ""},
      {158, 0, "BDF"},   {158, 3, "BF"},   {159, 255, "ABDF"}, {159, 4, "BF"},  {181, 3, "1"},     {182, 0, "1234567"},
      {189, 255, "147"}, {249, 1, "G"},    {250, 2, "26"},   {1, 255, ""},      {100, 0, ""},      {251, 0, ""},
      {63, 0, ""},       {53, 5, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PolishLemmaSlots(static_cast<std::uint8_t>(c.code), static_cast<std::uint8_t>(c.gender)), c.slots)
        << "code " << c.code << " gender " << c.gender;
}

TEST(RussianLemmaSlots, ByCode) {
  // The 90s differ from Polish, with 99 giving "6" instead of "G" and 91 giving "14" instead of
  // "147". Codes 182 and 250 match it. Code 53 yields nothing here even with gender 255.
  const SlotCase cases[] = {
      {91, 0, "14"}, {92, 0, "2ADG"}, {93, 0, "3"},   {94, 0, "5"},   {95, 0, "B"},       {96, 0, "C"},
      {97, 0, "E"},  {98, 0, "F"},    {99, 0, "6"},   {90, 0, ""},    {182, 3, "1234567"}, {250, 255, "26"},
      {53, 255, ""}, {152, 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RussianLemmaSlots(static_cast<std::uint8_t>(c.code), static_cast<std::uint8_t>(c.gender)), c.slots)
        << "code " << c.code << " gender " << c.gender;
}

TEST(LemmaSlotsOfCode, ByLanguage) {
  // Picks the language's slot function and trims its result. Code 92 has "2ADG" and comes out as
  // "2AD". Code 99 in Polish keeps its "G", since dropping it would leave the empty string that
  // stands for no slots.
  struct Case {
    int code;
    std::uint8_t language;
    int gender;
    std::string_view slots;
  } cases[] = {
      // Polish and Russian drop every G but a lone one.
      {99, kPl, 255, "G"},       {92, kPl, 255, "2AD"},     {183, kPl, 0, "1234567ABCDEF"}, {190, kPl, 0, "147AD"},
      {249, kPl, 0, "G"},        {92, kRu, 0, "2AD"},       {99, kRu, 0, "6"},              {194, kRu, 0, "17A"},
      // German slots stand as they are.
      {1, kDe, 0, "1"},          {8, kDe, 0, "8"},          {9, kDe, 0, "58"},              {10, kDe, 0, "568"},
      {11, kDe, 0, "1234"},      {12, kDe, 0, "12345678"},  {13, kDe, 0, "134"},            {14, kDe, 0, "134568"},
      {15, kDe, 0, "1345678"},   {16, kDe, 0, "14"},        {17, kDe, 0, "25678"},          {18, kDe, 0, "234"},
      {19, kDe, 0, "2345678"},   {20, kDe, 0, "3568"},      {21, kDe, 0, "35678"},          {22, kDe, 0, "345678"},
      {23, kDe, 0, "5678"},      {24, kDe, 0, ""},          {25, kDe, 0, ""},               {26, kDe, 0, "58"},
      {27, kDe, 0, "568"},       {28, kDe, 0, "134"},       {29, kDe, 0, ""},               {30, kDe, 0, "16"},
      {31, kDe, 0, "58"},        {32, kDe, 0, "247"},       {33, kDe, 0, "3"},              {34, kDe, 0, ""},
      {35, kDe, 0, ""},          {36, kDe, 0, "1458"},      {37, kDe, 0, "236"},            {38, kDe, 0, "7"},
      {39, kDe, 0, ""},          {40, kDe, 0, "14"},        {41, kDe, 0, "58"},             {42, kDe, 0, "27"},
      {43, kDe, 0, "3"},         {44, kDe, 0, "6"},         {45, kDe, 0, ""},               {49, kDe, 0, ""},
      {0, kDe, 0, ""},           {230, kDe, 0, ""},         {231, kDe, 0, "1"},             {232, kDe, 0, "14"},
      {233, kDe, 0, "3"},        {234, kDe, 0, "34"},       {235, kDe, 0, "4"},             {236, kDe, 0, "1234"},
      {237, kDe, 0, "134"},      {238, kDe, 0, "2"},        {239, kDe, 0, ""},
      // Every other language names no slots.
      {182, kEn, 0, ""},         {12, kFr, 0, ""},          {182, kHu, 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LemmaSlotsOfCode(static_cast<std::uint8_t>(c.code), c.language, static_cast<std::uint8_t>(c.gender)),
              c.slots)
        << "code " << c.code << " language " << int(c.language);
}

TEST(PolishNounSlots, HasSeventyCodesAndInvertsExactly) {
  int found = 0;
  // Covers 250 - 181 + 1 = 70 codes. The way back can only work if all the strings differ, so
  // giving two codes the same slots fails for at least one of them.
  for (int code = 181; code <= 250; ++code) {
    const std::string slots = PolishLemmaSlots(static_cast<std::uint8_t>(code), 0);
    // Stops at the first gap, because an empty string maps to 0 and would only add a second, less
    // clear failure.
    ASSERT_FALSE(slots.empty()) << code;
    EXPECT_EQ(SlotsToPolishNounCode(slots), code) << slots;
    ++found;
  }
  EXPECT_EQ(found, 70);
  EXPECT_EQ(PolishLemmaSlots(181, 0), "1");
  EXPECT_EQ(PolishLemmaSlots(250, 0), "26");
  EXPECT_EQ(SlotsToPolishNounCode("147"), 189);
  EXPECT_EQ(SlotsToPolishNounCode("1234567ABCDEFG"), 183);
  // The string must match exactly, including its order: "147" gives 189 but "741" gives 0. The
  // result 0 is free to mean no match because noun codes start at 181.
  for (std::string_view other : {"", "741", "2ADGX", "H"}) EXPECT_EQ(SlotsToPolishNounCode(other), 0) << other;
}

TEST(LemmaNumberAndCase, FirstSlotGivesCaseAndNumber) {
  // Case and number come from the first slot. In Polish and Russian a digit is number 1 and a
  // letter number 2, with A as case 1: "G" of code 99 gives case 7, number 2. In German the digits
  // 1 to 4 are number 1 and 5 to 8 number 2, and the case keeps the digit, so code 5 gives case 5
  // and not 1.
  struct Case {
    int code;
    std::uint8_t language;
    bool found;
    int caseNumber;
    int number;
  } cases[] = {
      {99, kPl, true, 7, 2},   {182, kPl, true, 1, 1},  {240, kPl, true, 1, 2},  {92, kRu, true, 2, 1},
      {95, kRu, true, 2, 2},   {5, kDe, true, 5, 2},    {8, kDe, true, 8, 2},    {4, kDe, true, 4, 1},
      {17, kDe, true, 2, 1},   {24, kDe, false, -9, -9}, {1, kPl, false, -9, -9}, {182, kEn, false, -9, -9},
  };
  for (const auto& c : cases) {
    // No real result is -9, so the rows with found false prove that both outputs stay untouched.
    // Callers must test the return value before using them.
    int caseNumber = -9;
    int number = -9;
    EXPECT_EQ(LemmaNumberAndCase(static_cast<std::uint8_t>(c.code), c.language, 255, caseNumber, number), c.found)
        << "code " << c.code << " language " << int(c.language);
    EXPECT_EQ(caseNumber, c.caseNumber) << "code " << c.code << " language " << int(c.language);
    EXPECT_EQ(number, c.number) << "code " << c.code << " language " << int(c.language);
  }
}

struct TextClass {
  std::string code;
  int cls;
};

// Entry codes are held in the engine's own encoding, so they are converted to UTF-8 to be readable
// in failure messages.
std::string Show(std::string_view engine) { return EngineToUtf8(engine); }

// Without the default flag an unknown code is a noun (0), with it 13.
void ExpectClassOfText(std::uint8_t language, std::initializer_list<TextClass> cases, bool strip = false) {
  // One row serves both settings of the default flag: an expected 13 becomes 0 without it, and
  // other classes stay the same. The headword is empty, which keeps the multiword rule out of
  // these checks.
  for (const auto& c : cases) {
    EXPECT_EQ(WordClassOfEntryCode(c.code, language, true, strip, ""), c.cls)
        << "'" << Show(c.code) << "' language " << int(language);
    EXPECT_EQ(WordClassOfEntryCode(c.code, language, false, strip, ""), c.cls == 13 ? 0 : c.cls)
        << "'" << Show(c.code) << "' language " << int(language);
  }
}

// The reverse of Show: turns a UTF-8 literal into engine text, the form the parsing functions
// read. Without it the accented rows would hold bytes that match no rule.
std::string W(std::string_view utf8) { return Utf8ToEngine(utf8); }

// Longer codes are not simply read by their first character: "5x" is class 2 like "5", but "51b"
// is class 4 while "51c" is back at 2, and "61" is unknown although "6" is class 3. With the strip
// flag "*R" shrinks to "R" and is unknown, while "**R" still leaves "*R", class 1.
TEST(WordClassOfEntryCode, Polish) {
  // Literals such as "6\x86" "5" are split in two because a hex escape takes in all hex digits
  // that follow; joined, the 5 would become part of the escape.
  ExpectClassOfText(kPl, {{"0", 0},      {"1", 0},     {"183", 0},   {"40", 0},    {"4x", 0},   {"8", 1},
                          {"9", 1},      {"81", 1},    {W("ř"), 1},  {W("řa"), 1}, {"*R", 1},   {"*r", 1},
                          {W("*‰"), 1},  {W("*ř"), 1}, {"*t", 1},    {"*i", 1},    {"*h", 1},   {"*C", 1},
                          {"*T", 1},     {"*x", 1},    {"*y", 1},    {"*z", 13},   {"*Rx", 13}, {"51", 4},
                          {"51b", 4},    {"51c", 2},   {"52", 8},    {"53", 9},    {"5", 2},    {"5x", 2},
                          {"54", 2},     {"6", 3},     {"61", 13},   {"75", 5},    {"76", 6},   {"77", 7},
                          {"78", 10},    {"79", 12},   {"795", 27},  {"796", 25},  {"797", 13}, {"7", 13},
                          {"x", 13},     {"%<51", 4},  {">6", 3},    {"6\x86" "5", 3}, {"\xF0" "6", 3},
                          {"5\x87", 2},  {"\x86", 13}, {"%", 13}});
  // The strip flag takes one leading '*'.
  ExpectClassOfText(kPl, {{"*51b", 4}, {"*R", 13}, {"**R", 1}, {"*6", 3}}, true);
}

// Codes need their own entries here, as the first digit settles little: "4" and "42" are class 2,
// "41" is 11 and "44" is 0. "%0" stays unknown because its mark is not removed for the lists,
// while "%596" is still recognised.
TEST(WordClassOfEntryCode, English) {
  // The list tests read the code as passed; only "596" and "58" are cleaned.
  ExpectClassOfText(kEn, {{"596", 25}, {"%596", 25}, {"58", 26},  {"0", 0},    {"04", 0},  {"1", 0},    {"14", 0},
                          {"2", 0},    {"24", 0},    {"10", 0},   {"18", 0},   {"91", 0},  {"31", 0},   {"32", 0},
                          {"391", 0},  {"R", 0},     {"N", 0},    {"E", 0},    {"44", 0},  {"6", 1},    {"7", 1},
                          {"8", 1},    {"71", 1},    {"81", 1},   {"306", 1},  {"395", 1}, {"307", 1},  {"371", 1},
                          {"38", 1},   {"36", 1},    {"37", 1},   {"88", 1},   {"89", 1},  {"94", 1},   {"92", 1},
                          {"93", 1},   {"95", 1},    {"96", 1},   {"392", 1},  {"82", 1},  {"4", 2},    {"34", 2},
                          {"42", 2},   {"47", 2},    {"5", 3},    {"35", 3},   {"41", 11}, {"341", 11}, {"53", 7},
                          {"353", 7},  {"54", 10},   {"354", 10}, {"55", 8},   {"455", 8}, {"56", 8},   {"356", 8},
                          {"52", 6},   {"352", 6},   {"51", 5},   {"351", 5},  {"50", 4},  {"350", 4},  {"591", 12},
                          {"592", 12}, {"593", 12},  {"594", 12}, {"598", 12}, {"%0", 13}, {"3", 13},   {"99", 13}});
  // Stripping follows the same split: "*596" is found after cleaning, but "*0" is compared with
  // its star and stays unknown even with the flag set.
  ExpectClassOfText(kEn, {{"*596", 25}, {"*0", 13}}, true);
}

TEST(WordClassOfEntryCode, EmptyCodeOfAMultiwordHeadword) {
  // An empty code gives class 12 when the headword contains a space, the language is English or
  // French and the default flag is off. Drop any one of these and the usual result returns:
  // "spite" gives 0, the Polish "mimo to" gives 0, and "in spite of" with the flag gives 13.
  struct Case {
    std::uint8_t language;
    bool useDefault;
    std::string_view headword;
    int cls;
  } cases[] = {
      {kEn, false, "in spite of", 12}, {kEn, true, "in spite of", 13}, {kFr, false, "tout de suite", 12},
      {kEn, false, "spite", 0},        {kEn, false, "", 0},              {kPl, false, "mimo to", 0},
      {kDe, false, "zu Hause", 0},     {kFr, true, "", 13},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WordClassOfEntryCode("", c.language, c.useDefault, false, c.headword), c.cls)
        << c.headword << " language " << int(c.language) << " default " << c.useDefault;
  // A code that cleaning empties is no multiword mark.
  EXPECT_EQ(WordClassOfEntryCode("%", kEn, false, false, "in spite of"), 0);
}

TEST(WordClassOfEntryCode, French) {
  // Codes starting with 9 are matched whole: "9" is 3, "99" is 12 and "991" is 27, while "97" is
  // unknown. "45" and "3x" follow their first digit.
  ExpectClassOfText(kFr, {{"0", 0},  {"1", 0},  {"2", 0},  {"3x", 0}, {"6", 1},    {"7", 1},   {"8", 1},
                          {"4", 2},  {"45", 2}, {"9", 3},  {"90", 4}, {"91", 5},   {"92", 6},  {"93", 10},
                          {"94", 7}, {"95", 9}, {"96", 8}, {"99", 12}, {"991", 27}, {"5", 13}, {"97", 13}});
}

TEST(WordClassOfEntryCode, German) {
  // Near neighbours part ways here: "8" is class 2, "81" and "82x" are 1, and "83" is unknown;
  // "60a" and "60b" are 4 but "60c" is unknown. "%60" is unknown because the mark stays in the
  // text that is compared.
  ExpectClassOfText(kDe, {{"0", 0},      {"3b", 0},     {"4", 1},     {"5", 1},     {"81", 1},   {"82x", 1},
                          {"91", 1},     {"92", 1},     {"7", 2},     {"7a", 2},    {"8", 2},    {"83", 13},
                          {"60", 4},     {"60a", 4},    {"60b", 4},   {"60c", 13},  {"61", 5},   {"62", 6},
                          {"63", 10},    {"64", 7},     {"65", 9},    {"66", 1},    {"67", 12},  {"69", 3},
                          {"690", 3},    {"691", 27},   {"676", 25},  {"*a", 2},    {"*ad", 2},  {"*d", 3},
                          {"*t", 1},     {"*s", 1},     {"*r", 1},    {"*R", 1},    {"*i", 1},   {"*h", 1},
                          {"*o", 1},     {"*v", 1},     {"*g", 1},    {W("*ř"), 1}, {W("*Ş"), 1}, {W("*µ2"), 1},
                          {W("*µ3"), 1}, {"*ii", 1},    {"*ih", 1},   {"*is", 1},   {"*x", 13},  {"661", 1},
                          {"960", 0},    {"96", 0},     {"9", 12},    {"99", 12},   {"6", 13},   {"%60", 13}});
  // Stripped, "*ad" is no code; the first-character rules read the cleaned text.
  ExpectClassOfText(kDe, {{"*ad", 13}, {"*3", 0}, {"*t", 1}}, true);
}

TEST(WordClassOfEntryCode, Italian) {
  ExpectClassOfText(kIt, {{"0", 0},  {"3", 0},   {"6", 1},   {"8", 1},   {"4", 2},    {"9", 3},  {"90", 4},
                          {"91", 5}, {"92", 6},  {"93", 10}, {"94", 7},  {"95", 9},   {"96", 8}, {"910", 5},
                          {"970", 4}, {"99", 13}, {"991", 13}, {"996", 13}, {"5", 13}});
}

TEST(WordClassOfEntryCode, Spanish) {
  // Separates Spanish from Italian: "99", "991" and "996" have classes here and are unknown in
  // Italian, while "910" and "970" are the other way round.
  ExpectClassOfText(kEs, {{"1", 0},    {"7", 1},    {"4", 2},   {"9", 3},    {"96", 8},  {"99", 12},
                          {"991", 27}, {"996", 25}, {"910", 13}, {"970", 13}, {"5", 13}});
}

TEST(WordClassOfEntryCode, Russian) {
  ExpectClassOfText(kRu, {{"0", 0},   {"4", 0},   {"5", 1},   {"6", 1},   {"7", 2},   {"7x", 2},   {"95", 9},
                          {"96", 8},  {"8", 3},   {"90", 4},  {"91", 5},  {"92", 6},  {"93", 10},  {"94", 7},
                          {"99", 12}, {"991", 27}, {"9", 13}, {"97", 13}});
}

TEST(WordClassOfEntryCode, Hungarian) {
  // "71" is class 2 but "72" is unknown, so "7" is not matched as a prefix. "0" has no class here,
  // although NumberOfEntryCode does give it a number.
  ExpectClassOfText(kHu, {{"1", 0},    {"10", 0},   {"4", 1},    {"5x", 1},   {"6", 1},   {"7", 2},   {"90", 4},
                          {"95", 9},   {"96", 8},   {"8", 3},    {"91", 22},  {"92", 6},  {"94", 10}, {"89", 23},
                          {"71", 2},   {"890", 3},  {"891", 3},  {"892", 3},  {"908", 4}, {"918", 22}, {"928", 6},
                          {"951", 9},  {"957", 24}, {"0", 13},   {"93", 13},  {"72", 13}});
}

TEST(WordClassOfEntryCode, OtherLanguagesKeepTheStartValue) {
  // The helper checks both start values: 13 with the default flag and 0 without it.
  ExpectClassOfText(8, {{"1", 13}, {"51", 13}});
}

struct TextCode {
  std::string code;
  int number;
};

void ExpectGrammarCodes(std::uint8_t language, std::initializer_list<TextCode> cases, bool useDefault = false,
                        bool strip = false) {
  for (const auto& c : cases)
    EXPECT_EQ(EntryCodeToGrammarCode(c.code, language, useDefault, strip, ""), c.number)
        << "'" << Show(c.code) << "' language " << int(language) << " default " << useDefault;
}

TEST(EntryCodeToGrammarCode, Polish) {
  // Rules on the text come first: "0" gives 183 although the default code of its class 0 is 182.
  // Other codes go through their class, as "51" is class 4 and so 160. "x" has no class, which
  // counts as 0 without the default flag and ends at 182.
  ExpectGrammarCodes(kPl, {{"49", 237}, {"409", 240}, {"40", 240}, {"42", 239}, {"4", 239},  {"0", 183},
                           {"1", 183},  {"3x", 183},  {"59", 100}, {"599", 100}, {"598", 109}, {"%<42", 239},
                           // No rule: the class's representative code.
                           {"8", 1},    {"51", 160},  {"6", 168},  {"79", 169},  {"x", 182},   {"", 182}});
  // With the flag the unknown text keeps class 13, which has no default code, so the result is 0
  // and callers can tell it from a noun.
  ExpectGrammarCodes(kPl, {{"x", 0}, {"", 0}}, true);
  ExpectGrammarCodes(kPl, {{"*49", 237}, {"*59", 100}}, false, true);
}

TEST(EntryCodeToGrammarCode, English) {
  // "598" and "591" are both class 12, but only "591" takes the default 98; "598" has a rule of
  // its own giving 252.
  ExpectGrammarCodes(kEn, {{"44", 65}, {"0", 15}, {"04", 15}, {"598", 252}, {"596", 253}, {W("Ą"), 255},
                           {"8", 31},  {"4", 21}, {"50", 82}, {"591", 98},  {"3", 1}});
  ExpectGrammarCodes(kEn, {{"3", 0}, {"", 0}}, true);
}

TEST(EntryCodeToGrammarCode, German) {
  // The "90" endings are matched together with their first digit: "190", "290" and "390" give 11,
  // while "490" falls through to class 1 and its default 100.
  ExpectGrammarCodes(kDe, {{"0", 23},   {"01", 23},  {"960", 23}, {"9601", 23}, {"190", 11}, {"290", 11},
                           {"390", 11}, {"490", 100}, {"1", 12},  {"7", 51},    {"60", 231}, {"691", 251}});
}

TEST(EntryCodeToGrammarCode, Russian) {
  // The order of the rules matters: "09" must be tested before the "0" prefix, or it would give
  // 239 instead of 237. "79" likewise wins over the 101 that "7" gets from class 2.
  ExpectGrammarCodes(kRu, {{"09", 237}, {"0", 239},  {"4", 239}, {"41", 239}, {"1", 183}, {"3", 183},
                           {"79", 100}, {"7", 101},  {"5", 1},   {"95", 151}, {"8", 168}});
}

TEST(EntryCodeToGrammarCode, FrenchItalianSpanish) {
  // A leading 0 selects a different code for the same digit: "1" gives 1 but "01" gives 3, and "2"
  // gives 5 but "02" gives 7. "6" and "4" have no rule and take the defaults of classes 1 and 2.
  for (std::uint8_t language : {kFr, kIt, kEs})
    ExpectGrammarCodes(language, {{"1", 1},  {"12", 1}, {"01", 3}, {"2", 5},  {"02", 7},  {"3", 11},
                                  {"0", 13}, {"03", 13}, {"04", 12}, {"6", 80}, {"4", 51}});
  ExpectGrammarCodes(kFr, {{"48", 62}});
  ExpectGrammarCodes(kEs, {{"48", 62}});
  // Italian lacks the "48" rule of French and Spanish, so the code takes the class 2 default.
  ExpectGrammarCodes(kIt, {{"48", 51}});
}

TEST(EntryCodeToGrammarCode, HungarianAndOthersUseTheDefaults) {
  ExpectGrammarCodes(kHu, {{"1", 20}, {"4", 60}, {"957", 140}, {"x", 20}});
  ExpectGrammarCodes(kHu, {{"x", 0}}, true);
  // The -1 of DefaultCodeForWordClass comes through unchanged, so callers see a negative number
  // and not a code.
  ExpectGrammarCodes(9, {{"1", -1}, {"", -1}});
}

struct TextGender {
  std::string code;
  int gender;
};

void ExpectGenders(std::uint8_t language, std::initializer_list<TextGender> cases) {
  for (const auto& c : cases)
    EXPECT_EQ(GenderOfEntryCode(c.code, language, false), c.gender) << "'" << c.code << "' language " << int(language);
}

TEST(GenderOfEntryCode, Polish) {
  // Longer matches win over shorter ones: "417" gives 3 before "41" can give 1, and "10" gives 2
  // before "1" gives 1. 255 means that no gender was found, which keeps it apart from gender 0.
  ExpectGenders(kPl, {{"0", 0},  {"40", 0},  {"409", 0}, {"417", 3}, {"4", 1},   {"41", 1}, {"10", 2},
                      {"1", 1},  {"11", 1},  {"2", 3},   {"3", 4},   {"5", 255}, {"", 255}, {"%<40", 0}});
}
TEST(GenderOfEntryCode, German) {
  // "962" has a gender but "96" has none, so that case needs all three digits.
  ExpectGenders(kDe, {{"0", 4}, {"1", 1}, {"2", 2}, {"3", 3}, {"962", 2}, {"96", 255}, {"4", 255}, {"", 255}});
}
TEST(GenderOfEntryCode, Spanish) {
  ExpectGenders(kEs, {{"12", 3}, {"123", 3}, {"3", 3}, {"1", 1}, {"13", 1}, {"01", 1}, {"2", 2}, {"F", 2},
                      {"02", 2}, {"0", 255}, {"4", 255}});
}
TEST(GenderOfEntryCode, Italian) {
  // "12" must match as a whole: "123" falls back to the leading 1 and gives 1, whereas Spanish
  // gives 3 for it.
  ExpectGenders(kIt, {{"12", 3}, {"123", 1}, {"1", 1}, {"01", 1}, {"2", 2}, {"F", 2}, {"3", 3}, {"0", 255}});
}
TEST(GenderOfEntryCode, French) {
  // The letter is case sensitive, and "03" gives no gender although "01" and "02" do.
  ExpectGenders(kFr, {{"1", 1}, {"12", 1}, {"01", 1}, {"2", 2}, {"F", 2}, {"Fx", 2}, {"02", 2}, {"3", 3},
                      {"03", 255}, {"f", 255}, {"", 255}});
}
TEST(GenderOfEntryCode, Russian) {
  ExpectGenders(kRu, {{"10", 0}, {"20", 2}, {"1", 1}, {"2", 3}, {"3", 4}, {"0", 1}, {"4", 1}, {"5", 255}});
}
TEST(GenderOfEntryCode, OtherLanguagesHaveNoGender) {
  // The 9 is spelled as std::uint8_t because a braced list in a range-for must have one element
  // type; a plain int would not compile beside kEn and kHu.
  for (std::uint8_t language : {kEn, kHu, std::uint8_t{9}}) ExpectGenders(language, {{"0", 255}, {"1", 255}, {"2", 255}});
}

struct TextNumber {
  std::string code;
  int number;
};

void ExpectNumbers(std::uint8_t language, std::initializer_list<TextNumber> cases) {
  for (const auto& c : cases)
    EXPECT_EQ(NumberOfEntryCode(c.code, language, false), c.number) << "'" << c.code << "' language " << int(language);
}

TEST(NumberOfEntryCode, Polish) {
  // Number 2 needs a leading 4 or the full prefix "548": "5481" has it, "54" does not. "0" gives 0
  // here, unlike in the languages below.
  ExpectNumbers(kPl, {{"4", 2}, {"417", 2}, {"548", 2}, {"5481", 2}, {"54", 0}, {"0", 0}, {"1", 0}, {"", 0}});
}
TEST(NumberOfEntryCode, English) { ExpectNumbers(kEn, {{"0", 2}, {"04", 2}, {"01", 0}, {"4", 0}, {"1", 0}}); }
TEST(NumberOfEntryCode, Russian) { ExpectNumbers(kRu, {{"0", 2}, {"4", 2}, {"41", 2}, {"1", 0}}); }
TEST(NumberOfEntryCode, Hungarian) { ExpectNumbers(kHu, {{"0", 2}, {"10", 2}, {"101", 2}, {"1", 0}, {"11", 0}}); }
TEST(NumberOfEntryCode, FrenchGermanItalianSpanish) {
  // A leading 0 is enough here, so "01" counts, while English accepts "04" but not "01". A result
  // of 0 means that the text gives no number.
  for (std::uint8_t language : {kFr, kDe, kIt, kEs}) ExpectNumbers(language, {{"0", 2}, {"01", 2}, {"1", 0}, {"", 0}});
  ExpectNumbers(kDe, {{"960", 2}, {"96", 0}});
  ExpectNumbers(8, {{"0", 0}});
}

TEST(EntryCodes, AStarIsStrippedOnlyWithTheFlag) {
  // Comparing two calls shows only that they agree, so a fault common to both would pass; the
  // fixed values after the loop pin the Polish results.
  for (std::uint8_t language : {kPl, kRu, kDe}) {
    EXPECT_EQ(EntryCodeToGrammarCode("*49", language, false, true, ""), EntryCodeToGrammarCode("49", language, false, false, ""));
    EXPECT_EQ(GenderOfEntryCode("*49", language, true), GenderOfEntryCode("49", language, false)) << int(language);
    EXPECT_EQ(NumberOfEntryCode("*49", language, true), NumberOfEntryCode("49", language, false)) << int(language);
  }
  // With its star in place "*49" matches no rule, becomes class 0 without the default flag and
  // ends at 182. Stripped, it gives 237.
  EXPECT_EQ(EntryCodeToGrammarCode("*49", kPl, false, false, ""), 182);
  EXPECT_EQ(GenderOfEntryCode("*49", kPl, false), 255);
  EXPECT_EQ(NumberOfEntryCode("*49", kPl, false), 0);
  EXPECT_EQ(NumberOfEntryCode("*49", kPl, true), 2);
}

TEST(NumberAndGenderOfEntryCode, BothAtOnce) {
  struct Case {
    std::string_view code;
    std::uint8_t language;
    bool strip;
    int gender;
    int number;
  } cases[] = {
      {"*417", kPl, true, 3, 2}, {"*417", kPl, false, 255, 0}, {"**417", kPl, true, 255, 0},
      {"10", kPl, false, 2, 0},  {"*962", kDe, true, 2, 0},     {"0", kFr, false, 255, 2},
  };
  for (const auto& c : cases) {
    // 77 is no expected result, so an output that is left unwritten fails the row. Unlike
    // LemmaNumberAndCase, this function writes both values even when it finds nothing, as 255 and
    // 0. "**417" loses one star, the other still blocks the match, and it ends with that same
    // pair.
    std::uint8_t gender = 77;
    std::uint8_t number = 77;
    NumberAndGenderOfEntryCode(c.code, c.language, c.strip, gender, number);
    EXPECT_EQ(gender, c.gender) << c.code;
    EXPECT_EQ(number, c.number) << c.code;
  }
}

}  // namespace
}  // namespace vrk
