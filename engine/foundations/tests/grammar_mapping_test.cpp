/*
 * Checks the integer tables that carry tense, voice, gender and case codes from one language to
 * another, and the word tables for numerals, spelling variants and stem guesses. The direct pair
 * tables are tested first, then MapTenseForPair, which picks among them by source and target and
 * decides which input to map. A pair with no tense table gives 0, while an unlisted value in an
 * existing pair table gives that table's own default. The text helpers are tested with exact
 * strings, so letter case, order of candidates and trailing spaces all count.
 */
#include "engine/foundations/grammar_mapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

// These codes are the source and target arguments throughout. Swapping two of them would send rows
// to another table, so they must keep the numbering the library uses.
constexpr int kPl = 0, kEn = 1, kFr = 2, kDe = 3, kIt = 4, kEs = 5, kRu = 6, kHu = 7;

// One input with its two expected outputs. For a mapping that takes no flag, both outputs have to
// be equal, since the adapter drops the flag.
struct FormCase {
  int value;
  int withFlag;
  int withoutFlag;
};

struct FormTable {
  const char* name;
  // A plain function pointer is enough because the lambdas below capture nothing. They give
  // one-argument and two-argument mappings the same signature, so a single loop can run them all.
  int (*map)(int, bool);
  std::vector<FormCase> cases;
};

// Every listed value of each pair table, and unlisted values for the default.
TEST(GrammarMapping, PairFormTables) {
  // The flag matters for a few past forms: Polish 2 becomes French 11 with it and 2 without.
  // Defaults belong to a table, not to a target language: unlisted values give 99 from Polish to
  // English but 98 from German to English. The tables are not inverses either: Polish 6, 7 and 8
  // all become German 25, and German 25 returns as Polish 7. When a value gains its own mapping,
  // its row among the default probes has to change as well.
  const FormTable tables[] = {
    {"PolishToEnglishForm", [](int v, bool) { return PolishToEnglishForm(v); }, {{1, 1, 1}, {21, 1, 1}, {2, 2, 2}, {10, 2, 2}, {22, 2, 2}, {3, 3, 3}, {23, 3, 3}, {4, 4, 4}, {24, 4, 4}, {5, 30, 30}, {52, 30, 30}, {54, 30, 30}, {55, 30, 30}, {6, 92, 92}, {9, 92, 92}, {7, 91, 91}, {8, 93, 93}, {61, 90, 90}, {0, 99, 99}, {-1, 99, 99}, {100, 99, 99}, {53, 99, 99}, {60, 99, 99}, {99, 99, 99}, {29, 99, 99}, {11, 99, 99}, {98, 99, 99}, {62, 99, 99}}},
    {"PolishToFrenchForm", [](int v, bool f) { return PolishToFrenchForm(v, f); }, {{1, 1, 1}, {21, 1, 1}, {2, 11, 2}, {22, 11, 2}, {3, 4, 4}, {23, 4, 4}, {4, 5, 5}, {24, 5, 5}, {5, 82, 82}, {52, 82, 82}, {6, 32, 32}, {7, 27, 27}, {8, 19, 19}, {54, 84, 84}, {55, 85, 85}, {61, 9, 9}, {0, 10, 10}, {-1, 10, 10}, {100, 10, 10}, {53, 10, 10}, {60, 10, 10}, {99, 10, 10}, {29, 10, 10}, {11, 10, 10}, {98, 10, 10}, {62, 10, 10}}},
    {"PolishToGermanForm", [](int v, bool f) { return PolishToGermanForm(v, f); }, {{1, 1, 1}, {21, 1, 1}, {2, 6, 2}, {10, 6, 2}, {22, 6, 2}, {3, 8, 8}, {23, 8, 8}, {4, 10, 10}, {24, 10, 10}, {5, 3, 3}, {52, 3, 3}, {54, 3, 3}, {55, 3, 3}, {6, 25, 25}, {7, 25, 25}, {8, 25, 25}, {9, 50, 50}, {61, 30, 30}, {0, 19, 19}, {-1, 19, 19}, {100, 19, 19}, {53, 19, 19}, {60, 19, 19}, {99, 19, 19}, {29, 19, 19}, {11, 19, 19}, {98, 19, 19}, {62, 19, 19}}},
    {"PolishToItalianForm", [](int v, bool f) { return PolishToItalianForm(v, f); }, {{1, 1, 1}, {21, 1, 1}, {2, 11, 2}, {22, 3, 2}, {3, 4, 4}, {23, 4, 4}, {4, 5, 5}, {24, 5, 5}, {5, 8, 8}, {52, 8, 8}, {55, 8, 8}, {6, 10, 10}, {7, 25, 25}, {8, 20, 20}, {54, 6, 6}, {61, 24, 24}, {0, 9, 9}, {-1, 9, 9}, {100, 9, 9}, {53, 9, 9}, {60, 9, 9}, {99, 9, 9}, {29, 9, 9}, {11, 9, 9}, {98, 9, 9}, {62, 9, 9}}},
    {"PolishToSpanishForm", [](int v, bool f) { return PolishToSpanishForm(v, f); }, {{1, 1, 1}, {21, 1, 1}, {2, 3, 2}, {22, 3, 2}, {3, 4, 4}, {23, 4, 4}, {4, 5, 5}, {24, 5, 5}, {5, 10, 10}, {52, 10, 10}, {54, 10, 10}, {55, 10, 10}, {6, 25, 25}, {61, 25, 25}, {7, 28, 28}, {8, 26, 26}, {0, 30, 30}, {-1, 30, 30}, {100, 30, 30}, {53, 30, 30}, {60, 30, 30}, {99, 30, 30}, {29, 30, 30}, {11, 30, 30}, {98, 30, 30}, {62, 30, 30}}},
    {"FrenchToPolishForm", [](int v, bool) { return FrenchToPolishForm(v); }, {{1, 1, 1}, {6, 1, 1}, {7, 1, 1}, {30, 1, 1}, {2, 2, 2}, {3, 2, 2}, {11, 2, 2}, {12, 2, 2}, {13, 2, 2}, {16, 2, 2}, {17, 2, 2}, {23, 2, 2}, {24, 2, 2}, {31, 2, 2}, {4, 3, 3}, {14, 3, 3}, {21, 3, 3}, {5, 4, 4}, {15, 4, 4}, {8, 5, 5}, {18, 5, 5}, {9, 61, 61}, {19, 61, 61}, {25, 6, 6}, {26, 6, 6}, {27, 7, 7}, {99, 22, 22}, {0, 27, 27}, {-1, 27, 27}, {100, 27, 27}, {53, 27, 27}, {60, 27, 27}, {29, 27, 27}, {98, 27, 27}, {62, 27, 27}}},
    {"FrenchToGermanForm", [](int v, bool) { return FrenchToGermanForm(v); }, {{1, 1, 1}, {6, 1, 1}, {7, 1, 1}, {30, 1, 1}, {2, 2, 2}, {3, 2, 2}, {31, 2, 2}, {4, 8, 8}, {21, 8, 8}, {5, 10, 10}, {8, 3, 3}, {18, 3, 3}, {9, 30, 30}, {19, 30, 30}, {25, 30, 30}, {26, 30, 30}, {11, 6, 6}, {14, 6, 6}, {16, 6, 6}, {12, 7, 7}, {13, 7, 7}, {17, 7, 7}, {15, 15, 15}, {23, 61, 61}, {24, 71, 71}, {27, 25, 25}, {0, 19, 19}, {-1, 19, 19}, {100, 19, 19}, {53, 19, 19}, {60, 19, 19}, {99, 19, 19}, {29, 19, 19}, {98, 19, 19}, {62, 19, 19}}},
    {"GermanToPolishForm", [](int v, bool) { return GermanToPolishForm(v); }, {{1, 1, 1}, {4, 1, 1}, {2, 2, 2}, {6, 2, 2}, {7, 2, 2}, {11, 2, 2}, {16, 2, 2}, {21, 2, 2}, {3, 5, 5}, {5, 4, 4}, {10, 4, 4}, {12, 4, 4}, {15, 4, 4}, {8, 3, 3}, {9, 3, 3}, {13, 3, 3}, {14, 3, 3}, {25, 7, 7}, {30, 61, 61}, {50, 9, 9}, {0, 27, 27}, {-1, 27, 27}, {100, 27, 27}, {53, 27, 27}, {60, 27, 27}, {99, 27, 27}, {29, 27, 27}, {98, 27, 27}, {62, 27, 27}}},
    {"GermanToEnglishForm", [](int v, bool) { return GermanToEnglishForm(v); }, {{1, 1, 1}, {4, 1, 1}, {2, 2, 2}, {6, 2, 2}, {16, 2, 2}, {21, 2, 2}, {3, 30, 30}, {5, 4, 4}, {10, 4, 4}, {7, 10, 10}, {8, 3, 3}, {9, 3, 3}, {13, 3, 3}, {14, 3, 3}, {11, 9, 9}, {12, 12, 12}, {15, 12, 12}, {17, 99, 99}, {19, 99, 99}, {18, 17, 17}, {20, 18, 18}, {25, 91, 91}, {30, 90, 90}, {31, 94, 94}, {50, 92, 92}, {0, 98, 98}, {-1, 98, 98}, {100, 98, 98}, {53, 98, 98}, {60, 98, 98}, {99, 98, 98}, {29, 98, 98}, {98, 98, 98}, {62, 98, 98}}},
    {"ItalianToPolishForm", [](int v, bool) { return ItalianToPolishForm(v); }, {{1, 1, 1}, {6, 1, 1}, {2, 2, 2}, {3, 2, 2}, {11, 2, 2}, {12, 2, 2}, {13, 2, 2}, {4, 3, 3}, {14, 3, 3}, {5, 4, 4}, {7, 4, 4}, {15, 4, 4}, {16, 4, 4}, {17, 4, 4}, {8, 5, 5}, {10, 6, 6}, {20, 8, 8}, {24, 61, 61}, {29, 61, 61}, {25, 7, 7}, {0, 27, 27}, {-1, 27, 27}, {100, 27, 27}, {53, 27, 27}, {60, 27, 27}, {99, 27, 27}, {98, 27, 27}, {62, 27, 27}}},
    {"ItalianToGermanForm", [](int v, bool) { return ItalianToGermanForm(v); }, {{1, 1, 1}, {6, 1, 1}, {7, 1, 1}, {2, 2, 2}, {3, 2, 2}, {4, 8, 8}, {5, 10, 10}, {8, 3, 3}, {10, 30, 30}, {20, 30, 30}, {24, 30, 30}, {29, 30, 30}, {11, 6, 6}, {14, 6, 6}, {16, 6, 6}, {12, 7, 7}, {13, 7, 7}, {17, 7, 7}, {15, 15, 15}, {25, 25, 25}, {0, 19, 19}, {-1, 19, 19}, {100, 19, 19}, {53, 19, 19}, {60, 19, 19}, {99, 19, 19}, {98, 19, 19}, {62, 19, 19}}},
    {"SpanishToPolishForm", [](int v, bool) { return SpanishToPolishForm(v); }, {{1, 1, 1}, {6, 1, 1}, {2, 2, 2}, {3, 2, 2}, {11, 2, 2}, {12, 2, 2}, {13, 2, 2}, {23, 2, 2}, {24, 2, 2}, {4, 3, 3}, {14, 3, 3}, {21, 3, 3}, {22, 3, 3}, {5, 4, 4}, {7, 4, 4}, {8, 4, 4}, {9, 4, 4}, {15, 4, 4}, {16, 4, 4}, {17, 4, 4}, {18, 4, 4}, {19, 4, 4}, {10, 5, 5}, {25, 6, 6}, {26, 8, 8}, {27, 7, 7}, {28, 7, 7}, {29, 7, 7}, {32, 61, 61}, {0, 27, 27}, {-1, 27, 27}, {100, 27, 27}, {53, 27, 27}, {60, 27, 27}, {99, 27, 27}, {98, 27, 27}, {62, 27, 27}}},
    {"HungarianToEnglishForm", [](int v, bool) { return HungarianToEnglishForm(v); }, {{1, 1, 1}, {2, 1, 1}, {3, 2, 2}, {4, 2, 2}, {5, 3, 3}, {6, 3, 3}, {7, 30, 30}, {8, 30, 30}, {9, 4, 4}, {10, 4, 4}, {17, 4, 4}, {18, 4, 4}, {19, 4, 4}, {22, 4, 4}, {23, 4, 4}, {11, 12, 12}, {12, 12, 12}, {20, 12, 12}, {21, 12, 12}, {13, 90, 90}, {14, 90, 90}, {15, 91, 91}, {16, 91, 91}, {32, 99, 99}, {33, 99, 99}, {0, 98, 98}, {-1, 98, 98}, {100, 98, 98}, {53, 98, 98}, {60, 98, 98}, {99, 98, 98}, {29, 98, 98}, {98, 98, 98}, {62, 98, 98}}},
  };
  for (const FormTable& table : tables)
    for (const FormCase& c : table.cases) {
      // Each row runs with the flag both ways, and the table name goes into the message because a
      // function pointer would not tell which mapping failed.
      EXPECT_EQ(table.map(c.value, true), c.withFlag) << table.name << "(" << c.value << ", flag)";
      EXPECT_EQ(table.map(c.value, false), c.withoutFlag) << table.name << "(" << c.value << ")";
    }
}

// Every row of the English-source table, with aspect kinds inside and outside 0..4.
TEST(GrammarMapping, EnglishSourceTenseTable) {
  // Forms 1 to 4 depend on the aspect and give 0 in all three languages when it is outside 0..4.
  // The other forms ignore it, which is why they are tried with 0 and with 7 and must give the
  // same result. For example, form 1 maps to German 1 with aspect 0 and to German 6 with aspect 3,
  // while form 7 stays at 3 either way.
  struct Case {
    int form, aspect, polish, german, hungarian;
  } cases[] = {
      {1, -1, 0, 0, 0}, {1, 0, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 2, 1, 1, 1}, {1, 3, 2, 6, 3}, {1, 4, 2, 6, 3},
      {1, 5, 0, 0, 0}, {2, -1, 0, 0, 0}, {2, 0, 2, 2, 3}, {2, 1, 2, 2, 3}, {2, 2, 2, 2, 3}, {2, 3, 2, 7, 3},
      {2, 4, 2, 7, 3}, {2, 5, 0, 0, 0}, {3, -1, 0, 0, 0}, {3, 0, 3, 8, 5}, {3, 1, 3, 8, 5}, {3, 2, 3, 8, 5},
      {3, 3, 3, 8, 5}, {3, 4, 3, 8, 5}, {3, 5, 0, 0, 0}, {4, -1, 0, 0, 0}, {4, 0, 4, 10, 9}, {4, 1, 4, 10, 9},
      {4, 2, 4, 10, 9}, {4, 3, 4, 15, 11}, {4, 4, 4, 15, 11}, {4, 5, 0, 0, 0}, {6, 0, 4, 10, 11}, {6, 7, 4, 10, 11},
      {24, 0, 4, 10, 9}, {24, 7, 4, 10, 9}, {25, 0, 4, 10, 11}, {25, 7, 4, 10, 11}, {26, 0, 4, 10, 9}, {26, 7, 4, 10, 9},
      {27, 0, 4, 10, 11}, {27, 7, 4, 10, 11}, {28, 0, 4, 10, 11}, {28, 7, 4, 10, 11}, {7, 0, 5, 3, 7}, {7, 7, 5, 3, 7},
      {8, 0, 2, 15, 11}, {8, 7, 2, 15, 11}, {9, 0, 27, 19, 32}, {9, 7, 27, 19, 32}, {11, 0, 27, 19, 32}, {11, 7, 27, 19, 32},
      {12, 0, 27, 19, 32}, {12, 7, 27, 19, 32}, {21, 0, 61, 30, 13}, {21, 7, 61, 30, 13}, {30, 0, 61, 30, 13}, {30, 7, 61, 30, 13},
      {22, 0, 6, 30, 14}, {22, 7, 6, 30, 14}, {23, 0, 7, 25, 15}, {23, 7, 7, 25, 15}, {31, 0, 7, 25, 15}, {31, 7, 7, 25, 15},
      {32, 0, 9, 50, 32}, {32, 7, 9, 50, 32}, {98, 0, 9, 50, 32}, {98, 7, 9, 50, 32}, {99, 0, 9, 50, 32}, {99, 7, 9, 50, 32},
      {33, 0, 6, 30, 13}, {33, 7, 6, 30, 13}, {34, 0, 8, 30, 13}, {34, 7, 8, 30, 13}, {0, 0, 0, 0, 0}, {0, 7, 0, 0, 0},
      {5, 0, 0, 0, 0}, {5, 7, 0, 0, 0}, {10, 0, 0, 0, 0}, {10, 7, 0, 0, 0}, {13, 0, 0, 0, 0}, {13, 7, 0, 0, 0},
      {20, 0, 0, 0, 0}, {20, 7, 0, 0, 0}, {29, 0, 0, 0, 0}, {29, 7, 0, 0, 0}, {35, 0, 0, 0, 0}, {35, 7, 0, 0, 0},
      {97, 0, 0, 0, 0}, {97, 7, 0, 0, 0}, {100, 0, 0, 0, 0}, {100, 7, 0, 0, 0}, {-1, 0, 0, 0, 0}, {-1, 7, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapEnglishTenseToPolish(0, c.form, c.aspect), c.polish) << c.form << " aspect " << c.aspect;
    EXPECT_EQ(MapEnglishTenseToGerman(0, c.form, c.aspect), c.german) << c.form << " aspect " << c.aspect;
    // The last argument is 0 here so that the base Hungarian form is returned; the next test
    // varies it.
    EXPECT_EQ(MapEnglishTenseToHungarian(0, c.form, c.aspect, 0), c.hungarian) << c.form << " aspect " << c.aspect;
  }
}

// The second value moves Hungarian forms to the definite and the following forms.
TEST(GrammarMapping, HungarianSecondValue) {
  // In these rows a second value of 2 adds 1 to the base form, 4 adds 17 and 8 adds 18, while 0
  // and 1 add nothing. Form 4 with aspect 3 has base 11, so it becomes 12, 28 and 29. Bases 13, 14
  // and 32 stay as they are, and a base of 0 stays 0, so an invalid aspect is not turned into a
  // real form.
  struct Case {
    int form, aspect, second, expected;
  } cases[] = {
      {1, 0, 8, 19}, {1, 0, 2, 2},  {1, 0, 4, 18}, {1, 0, 0, 1},   {1, 0, 1, 1},  {1, 3, 4, 20},
      {4, 3, 8, 29}, {4, 3, 4, 28}, {4, 3, 2, 12}, {7, 0, 4, 24},  {21, 0, 8, 13}, {22, 0, 2, 14},
      {9, 0, 8, 32}, {1, 5, 8, 0},  {5, 0, 8, 0},  {24, 0, 4, 26}, {24, 0, 2, 10},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MapEnglishTenseToHungarian(0, c.form, c.aspect, c.second), c.expected)
        << c.form << " aspect " << c.aspect << " second " << c.second;
}

TEST(GrammarMapping, MapTenseForPairPicksTheTable) {
  // For most sources a positive value is mapped and the fallback is used when the value is 0 or
  // negative, so -3 with fallback 8 gives 93. English differs: value 9 with fallback 1 and aspect
  // 3 gives German 6, the entry for form 1, where form 9 would give 19. Russian to Polish turns a
  // value of 79 into 7, yet a fallback of 69 comes back unchanged.
  struct Case {
    int source, target, value, fallback, aspect, second;
    bool flag;
    int expected;
  } cases[] = {
      {kPl, kEn, 0, 7, 0, 0, false, 91},    // value 0: the fallback is mapped
      {kPl, kEn, 7, 8, 0, 0, false, 91},    // a positive value wins over the fallback
      {kPl, kEn, -3, 8, 0, 0, false, 93},
      {kPl, kRu, 79, 0, 0, 0, false, 79},   // Polish to Russian: the value itself
      {kPl, kRu, 0, 44, 0, 0, false, 44},
      {kPl, kFr, 2, 0, 0, 0, true, 11},
      {kPl, kFr, 2, 0, 0, 0, false, 2},
      {kPl, kDe, 10, 0, 0, 0, true, 6},
      {kPl, kIt, 22, 0, 0, 0, true, 3},
      {kPl, kEs, 22, 0, 0, 0, true, 3},
      {kPl, kHu, 1, 0, 0, 0, false, 0},
      {kEn, kPl, 2, 1, 3, 0, false, 2},     // English sources map the fallback, not the value
      {kEn, kDe, 9, 1, 3, 0, false, 6},
      {kEn, kHu, 0, 1, 0, 8, false, 19},
      {kEn, kFr, 1, 1, 0, 0, false, 0},     // no English-to-French table
      {kFr, kPl, 99, 0, 0, 0, false, 22},
      {kFr, kDe, 24, 0, 0, 0, false, 71},
      {kDe, kPl, 50, 0, 0, 0, false, 9},
      {kDe, kEn, 31, 0, 0, 0, false, 94},
      {kIt, kPl, 29, 0, 0, 0, false, 61},
      {kIt, kDe, 29, 0, 0, 0, false, 30},
      {kEs, kPl, 32, 0, 0, 0, false, 61},
      {kRu, kPl, 79, 0, 0, 0, false, 7},
      {kRu, kPl, 0, 69, 0, 0, false, 69},
      {kHu, kEn, 33, 0, 0, 0, false, 99},
      {kDe, kFr, 1, 0, 0, 0, false, 0},
      {kRu, kEn, 1, 0, 0, 0, false, 0},
      {9, kPl, 1, 0, 0, 0, false, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MapTenseForPair(c.source, c.target, c.value, c.fallback, c.aspect, c.second, c.flag), c.expected)
        << c.source << "->" << c.target << " value " << c.value << " fallback " << c.fallback;
}

TEST(GrammarMapping, VoiceGenderAndCase) {
  // Shared by the three lists below, which differ in what an unhandled pair returns: the voice
  // mapping gives 0, while gender and case hand the value back.
  struct Case {
    int source, target, value, expected;
  };
  // Here 0 means that no mapped value exists, either because the pair is not handled, as in French
  // to Italian, or because the value is not, as with Polish 1 and 5. German as a target keeps 3
  // apart from 2, whereas Polish 3 becomes 2 for English.
  const Case voices[] = {
      {kPl, kEn, 2, 2}, {kPl, kEn, 3, 2}, {kPl, kEs, 4, 2}, {kPl, kIt, 1, 0}, {kPl, kFr, 5, 0},
      {kPl, kDe, 2, 2}, {kPl, kDe, 3, 3}, {kPl, kDe, 4, 2}, {kPl, kDe, 5, 0}, {kPl, kRu, 2, 0},
      {kFr, kPl, 2, 3}, {kIt, kPl, 2, 3}, {kFr, kPl, 3, 0}, {kFr, kEn, 2, 2}, {kIt, kDe, 2, 2},
      {kIt, kEn, 3, 0}, {kDe, kEn, 2, 2}, {kDe, kFr, 3, 2}, {kDe, kIt, 4, 0}, {kDe, kPl, 2, 0},
      {kEn, kPl, 2, 0}, {kEs, kPl, 2, 0}, {kFr, kIt, 2, 0},
  };
  for (const Case& c : voices)
    EXPECT_EQ(MapVerbFormValueForPair(c.source, c.target, c.value), c.expected)
        << "voice " << c.source << "->" << c.target << " " << c.value;
  // An out-of-range value is treated per pair: 7 gives 1 from German to Polish but -1 from Polish
  // to French or Russian. Pairs without a gender table pass the value through, so Polish to
  // English returns 9 for 9. Going there and back can change a gender: Russian 2 becomes Polish 3,
  // which becomes Russian 3.
  const Case genders[] = {
      {kDe, kPl, 2, 3},  {kDe, kEn, 3, 4},  {kDe, kPl, 0, 1},  {kDe, kPl, 7, 1},  {kPl, kFr, 4, 1},
      {kPl, kIt, 0, 1},  {kPl, kEs, 6, 1},  {kPl, kFr, 3, 2},  {kPl, kFr, 7, -1}, {kPl, kRu, 0, 0},
      {kPl, kRu, 6, 0},  {kPl, kRu, 3, 3},  {kPl, kRu, 4, 4},  {kPl, kRu, 2, 1},  {kPl, kRu, 5, 1},
      {kPl, kRu, 7, -1}, {kRu, kPl, 6, 0},  {kRu, kPl, 5, 1},  {kRu, kPl, 2, 3},  {kRu, kPl, 4, 4},
      {kRu, kPl, 7, -1}, {kFr, kPl, 3, -1}, {kFr, kPl, 0, 1},  {kIt, kPl, 2, 3},  {kEs, kPl, 1, 1},
      {kEn, kPl, 3, 3},  {kPl, kEn, 9, 9},  {kFr, kDe, 2, 2},
  };
  for (const Case& c : genders)
    EXPECT_EQ(MapGenderForPair(c.source, c.target, c.value), c.expected)
        << "gender " << c.source << "->" << c.target << " " << c.value;
  // English to Hungarian folds 4 into 2 and 6 into 1. The last two rows swap one side of the pair
  // and expect 4 back, so the folding belongs to that pair and not to either language alone.
  const Case cases[] = {
      {kEn, kHu, 3, 3}, {kEn, kHu, 4, 2}, {kEn, kHu, 1, 1}, {kEn, kHu, 6, 1}, {kEn, kPl, 4, 4}, {kPl, kHu, 4, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MapCaseForPair(c.source, c.target, c.value), c.expected)
        << "case " << c.source << "->" << c.target << " " << c.value;
}

TEST(GrammarMapping, TenseNames) {
  // English and Hungarian have no tense names at all, so callers have to cope with an empty string
  // for them.
  struct Count {
    int language, names;
  } counts[] = {{kPl, 21}, {kRu, 21}, {kFr, 27}, {kDe, 22}, {kIt, 14}, {kEs, 31}, {kEn, 0}, {kHu, 0}};
  for (const Count& c : counts) {
    int n = 0;
    // The scan starts below zero and ends just past the byte range, so a name that turns up at an
    // unexpected number changes the count.
    for (int form = -1; form <= 256; ++form) n += TenseName(c.language, form).empty() ? 0 : 1;
    EXPECT_EQ(n, c.names) << "language " << c.language;
  }
  // Russian rows expect Polish names. A form that a mapping can return need not have a name:
  // PolishToGermanForm gives 50 for 9, and German 50 is empty here. Several forms may share one
  // name, as German 5 and 16 do. The trailing space in "futuro perf. de subjuntivo " is part of
  // the expected value, so trimming the table would fail this row.
  struct Case {
    int language, form;
    std::string name;
  } cases[] = {
      {kPl, 1, std::string("czas teraźniejszy"_w)},
      {kRu, 79, std::string("imiesłów bierny czasu przeszłego"_w)},
      {kPl, 55, std::string("tryb rozkazujący"_w)},
      {kPl, 11, ""},
      {kFr, 11, std::string("passé composé"_w)},
      {kFr, 27, std::string("participe passé"_w)},
      {kFr, 25, std::string("gérondif"_w)},
      {kDe, 5, std::string("Konjunktiv Präteritum"_w)},
      {kDe, 16, std::string("Konjunktiv Präteritum"_w)},
      {kDe, 50, ""},
      {kDe, 30, "Partizip I"},
      {kIt, 16, "congiuntivo passato"},
      {kIt, 12, ""},
      {kEs, 19, "futuro perf. de subjuntivo "},
      {kEs, 27, std::string("participio pasivo męski"_w)},
      {kEs, 20, ""},
      {kEs, 32, "participio presente"},
      {kEn, 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TenseName(c.language, c.form), c.name) << c.language << " " << c.form;
}

TEST(GrammarMapping, TenseNamesInTheGenitive) {
  // Polish and Russian forms have their own inflected text, while French and German put "czasu "
  // before the plain tense name. When that name is empty the prefix is left out too, so German 50
  // gives an empty string and not a dangling "czasu ". Forms 22 and 24 keep "forma" uninflected.
  struct Case {
    int language, form;
    std::string name;
  } cases[] = {
      {kPl, 1, std::string("czasu teraźniejszego"_w)},
      {kRu, 52, std::string("trybu rozkazującego"_w)},
      {kPl, 22, std::string("forma bezosobowa czasu przeszłego"_w)},
      {kPl, 24, std::string("forma bezosobowa trybu przypuszczającego"_w)},
      {kPl, 79, std::string("imiesłowu biernego czasu przeszłego"_w)},
      {kPl, 25, ""},
      {kFr, 1, std::string("czasu indicatif présent"_w)},
      {kDe, 30, "czasu Partizip I"},
      {kDe, 50, ""},
      {kEn, 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TenseNameGenitive(c.language, c.form), c.name) << c.language << " " << c.form;
  int n = 0;
  for (int form = 0; form <= 100; ++form) n += TenseNameGenitive(kPl, form).empty() ? 0 : 1;
  // This equals the number of Polish names counted in the TenseNames test, so a form added to one
  // list and not to the other breaks one of the two counts.
  EXPECT_EQ(n, 21);
}

TEST(GrammarMapping, GenderLabels) {
  // The same number reads differently by language: 3 is "mf" in Spanish but "f" in Russian, and 0
  // is "m" in Russian but empty in French. Languages outside these four get no label even for a
  // valid gender.
  struct Case {
    int language, gender;
    const char* label;
  } cases[] = {
      {kFr, 1, "m"}, {kIt, 2, "f"}, {kEs, 3, "mf"}, {kFr, 0, ""}, {kFr, 4, ""}, {kRu, 0, "m"}, {kRu, 1, "m"},
      {kRu, 2, "f"}, {kRu, 3, "f"}, {kRu, 4, "n"}, {kRu, 5, ""}, {kPl, 3, ""}, {kDe, 1, ""}, {kEn, 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GenderLabel(c.language, c.gender), c.label) << c.language << " " << c.gender;
}

TEST(GrammarMapping, PolishNumeralAgreement) {
  // The word is looked up before the number is examined, so "kilka" with 2.5 gives 1 and not the 3
  // that a fraction gives by itself. For whole numbers the last two digits decide: 22 and 103 give
  // 0, but 112 ends in 12 and gives 1. A bare 1 gives 0, while 21 and 1001 give 1. Whole thousands
  // such as 2000 give 2, but 1500 falls back to 1. "Kilka" misses the list, so its value 3 decides
  // and gives 0.
  struct Case {
    std::string text;
    double value;
    int expected;
  } cases[] = {
      {"dwa", 2, 0},
      {std::string("dwanaście"_w), 12, 1},
      {"kilka", 0, 1},          // a quantifier, whatever the value
      {"kilka", 2.5, 1},
      {"Kilka", 3, 0},          // the lists are tested case and all
      {std::string("trochę więcej"_w), 3, 1},
      {"troje", 3, 2},
      {std::string("czternaścioro"_w), 14, 2},
      {std::string("większość"_w), 0, 2},
      {"", 1000, 2},
      {"", 2000, 2},
      {"", 1500, 1},
      {"", 1001, 1},
      {"", 1002, 0},
      {"", 21, 1},
      {"", 22, 0},
      {"", 103, 0},
      {"", 112, 1},
      {"", 1, 0},
      {"", 4, 0},
      {"", 5, 1},
      {"", 11, 1},
      {"", 25, 1},
      {"", 0, 0},
      {"", 0.5, 3},
      {"", 2.5, 3},
      {"", -2, 0},
      {"", 1e30, 2},            // beyond a 64-bit integer: counts as 0
      {"", -1e30, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PolishNumeralAgreement(c.text, c.value), c.expected) << c.text << " " << c.value;
}

TEST(GrammarMapping, OrdinalAndCollectiveNumerals) {
  auto collective = CollectiveNumerals();
  // The size is asserted first because front() and back() are not valid on an empty table.
  ASSERT_EQ(collective.size(), 27u);
  EXPECT_EQ(collective.front().Cardinal, "kilku");
  EXPECT_EQ(collective.back().Collective, "dziewięćdziesięcioro"_w);
  // The two lookups are independent, so a word may have one result without the other: "eins" has
  // an ordinal but no collective, and "kilku" the reverse. Matching is exact, so "Dwa" finds
  // nothing, and a miss gives an empty string, not the input word.
  struct Case {
    std::string cardinal, ordinal, collectiveWord;
  } cases[] = {
      {"dwa", "drugi", "dwoje"},
      {"eins", "erste", ""},
      {"nueve", "noveno", ""},   // the first of two records wins
      {"cien", std::string("centésimo"_w), ""},
      {"two", "", ""},
      {"Dwa", "", ""},
      {"kilku", "", "kilkoro"},
      {std::string("czternaście"_w), std::string("czternasty"_w), std::string("czternaścioro"_w)},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CardinalToOrdinal(c.cardinal), c.ordinal) << c.cardinal;
    EXPECT_EQ(CardinalToCollective(c.cardinal), c.collectiveWord) << c.cardinal;
  }
}

TEST(GrammarMapping, SpellingTables) {
  auto british = BritishSpellings();
  ASSERT_EQ(british.size(), 97u);
  EXPECT_EQ(british.front().From, "color");
  EXPECT_EQ(british.back().To, "valour");
  // This has to have the same type as british, because both go into one braced list below whose
  // element type is deduced from them.
  auto american = AmericanSpellings();
  ASSERT_EQ(american.size(), 67u);
  EXPECT_EQ(american.front().From, "milliard");
  EXPECT_EQ(american.back().To, "catalyze");
  ASSERT_EQ(LatinAmericanSpanish().size(), 4u);
  // No pair maps a word to itself, and every side is a whole word.
  for (auto table : {british, american})
    for (const TSpellingPair& p : table) {
      // A pair with equal sides would look like a replacement but change nothing.
      EXPECT_NE(p.From, p.To);
      // The length check would catch an entry cut down to a fragment or left empty.
      EXPECT_GT(p.To.size(), 2u) << p.From;
    }
}

TEST(GrammarMapping, ApplySpellingVariant) {
  // Variant 0 turns American spellings into British ones, 1 does the reverse, and any other
  // number, such as 2, leaves the word alone. The whole word must match, letter case included, so
  // "colors" and "Color" come back unchanged. A word already in the wanted spelling is also
  // returned as it is.
  struct Case {
    std::string word;
    int variant;
    std::string expected;
  } cases[] = {
      {"color", 0, "colour"},
      {"color", 1, "color"},
      {"Color", 0, "Color"},
      {"colour", 1, "color"},
      {"colors", 0, "colors"},
      {"neighbour", 1, "neighbor"},
      {"anesthesia", 0, "anaesthesia"},
      {"encyclopedia", 0, "encyclopaedia"},
      {"gynecology", 0, "gynaecology"},
      {"valor", 0, "valour"},
      {"catalyse", 1, "catalyze"},
      {"color", 2, "color"},
      {"", 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ApplySpellingVariant(c.word, c.variant), c.expected) << c.word << " " << c.variant;
}

TEST(GrammarMapping, ApplySpanishVariant) {
  // Nothing changes unless the variant is 1. The preceding word decides between two replacements:
  // "vuestro" becomes "suyo" after "el" and "su" after "la", and an article inside the phrase
  // itself is kept, as in "el suyo". The source word decides which replacements apply: "os"
  // becomes "les" for "wy" but stays for "on", while "mejicana" becomes "mexicana" for "on" but
  // stays for "wy".
  struct Case {
    std::string word, before, source;
    int variant;
    std::string expected;
  } cases[] = {
      {"vuestro", "el", "wasz", 1, "suyo"},
      {"vuestro", "la", "wasz", 1, "su"},
      {"vuestro", "el", "wasz", 0, "vuestro"},
      {"vosotros", "", "wy", 1, "ustedes"},
      {"el vuestro", "", "wasz", 1, "el suyo"},
      {"os", "", "wy", 1, "les"},
      {"os", "", "on", 1, "os"},
      {"mejicana", "", "on", 1, "mexicana"},
      {"mejicana", "", "wy", 1, "mejicana"},
      {"mejicanos", "", "", 1, "mexicanos"},
      {"mejicanos", "", "", 0, "mejicanos"},
      {"casa", "", "wy", 1, "casa"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ApplySpanishVariant(c.word, c.before, c.source, c.variant), c.expected)
        << c.word << " / " << c.before << " / " << c.source << " / " << c.variant;
}

// Candidates come back as one string of quoted, comma-separated words. Comparing the whole string
// pins their order as well as their content, so the same words in another order fail.
TEST(GrammarMapping, StemCandidates) {
  // Kind 1 undoubles a final consonant, "stopp" giving "stop" first, and puts the form with "e"
  // first after a single vowel and consonant, as in "hope","hop". Kind 4 does the same but also
  // turns a final "i" into "y". Kind 2 strips a final "e" and gives nothing for a stem in "ss".
  // Kind 8 changes the last é to è and gives nothing when there is none. Added letters are lower
  // case even after capitals, as in "STOPPe".
  struct Case {
    int kind;
    // Some literals are split in two because a hex escape takes in every hex digit that follows,
    // so "\xE9" directly before "br" would swallow the b. Raw strings do not process escapes, so
    // accented bytes are joined in from ordinary literals.
    std::string stem, expected;
  } cases[] = {
      {1, "stopp", R"("stop","stopp","stoppe")"},
      {1, "hop", R"("hope","hop")"},
      {1, "walk", R"("walk","walke")"},
      {1, "STOPP", R"("STOP","STOPP","STOPPe")"},
      {1, "HoP", R"("HoPe","HoP")"},
      {1, "play", R"("play","playe")"},     // y does not take an "e" first
      {1, "sew", R"("sew","sewe")"},
      {1, "cit", R"("cite","cit")"},
      {1, "car", R"("care","car")"},
      {1, "ca\xE9t", R"("ca)" "\xE9" R"(te","ca)" "\xE9" R"(t")"},  // é counts as a vowel
      {1, "studi", R"("studi","studie")"},
      {1, "a", ""},
      {1, "", ""},
      {4, "studi", R"("study","studie","studi")"},
      {4, "STUDI", R"("STUDy","STUDIe","STUDI")"},
      {4, "hop", R"("hope","hop")"},
      {4, "ll", R"("l","ll","lle")"},
      {2, "studie", R"("studie","studi","study")"},
      {2, "make", R"("make","mak")"},
      {2, "walk", R"("walk")"},
      {2, "pass", ""},
      {2, "PASS", ""},
      {2, "e", ""},
      {2, "ie", R"("ie","i","y")"},
      {8, "c\xE9l\xE9" "br", "\"c\xE9l\xE8" "br\""},
      {8, "\xE9t", "\"\xE8t\""},
      {8, "walk", ""},
      {8, "", ""},
  };
  for (const Case& c : cases) {
    std::string got;
    switch (c.kind) {
      case 1: got = StemCandidatesKind1(c.stem); break;
      case 2: got = StemCandidatesKind2(c.stem); break;
      case 4: got = StemCandidatesKind4(c.stem); break;
      // Any kind other than 1, 2 or 4 ends up here, so a mistyped kind in a row is tested as kind
      // 8.
      default: got = StemCandidatesKind8(c.stem); break;
    }
    EXPECT_EQ(got, c.expected) << "kind " << c.kind << " " << c.stem;
  }
}

}  // namespace
}  // namespace vrk
