#include "engine/foundations/headword_collation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/case_mapping.h"
#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

constexpr CompareFlags kDefault = DefaultCompareFlags;

int Sign(int v) { return (v > 0) - (v < 0); }

struct Order {
  int alphabet;
  CompareFlags flags;
  std::string_view a, b;
  int expected;  // sign of the comparison
};

// Each case is checked in both directions where the flags are symmetric.
void CheckOrders(const Order* begin, const Order* end, bool bothWays) {
  for (const Order* c = begin; c != end; ++c) {
    const std::string label = EngineToUtf8(c->a) + " vs " + EngineToUtf8(c->b) + " alphabet " +
                              std::to_string(c->alphabet) + " flags " + std::to_string(c->flags);
    EXPECT_EQ(Sign(CompareHeadwordsByAlphabet(c->a, c->b, c->alphabet, c->flags)), c->expected) << label;
    if (bothWays) {
      EXPECT_EQ(Sign(CompareHeadwordsByAlphabet(c->b, c->a, c->alphabet, c->flags)), -c->expected) << label;
    }
  }
}

TEST(HeadwordCollation, TablesAreConsistent) {
  EXPECT_EQ(AlphabetOrders.size(), 17u);
  for (int alphabet = 1; alphabet < kAlphabetCount; ++alphabet) {
    const auto& order = AlphabetOrders[static_cast<std::size_t>(alphabet)].Order;
    const auto& loop = CollationFoldTables[static_cast<std::size_t>(alphabet)];
    const auto& relax = RelaxationFoldTables[static_cast<std::size_t>(alphabet)];
    EXPECT_EQ(loop.Accented.size(), loop.Plain.size()) << alphabet;
    EXPECT_EQ(relax.Accented.size(), relax.Plain.size()) << alphabet;
    // Every significant character has a place of its own, or folds to a letter that has one;
    // otherwise two different letters would both have place 0 and never be ordered.
    for (char c : AlphabetOrders[static_cast<std::size_t>(alphabet)].ExtraLetters) {
      const auto k = loop.Accented.find(c);
      const bool placed = order.find(c) != std::string_view::npos ||
                          (k != std::string_view::npos && order.find(UpCaseChar1250(loop.Plain[k])) != std::string_view::npos);
      EXPECT_TRUE(placed) << alphabet << " " << EngineCharToUtf8(c);
    }
    for (std::size_t k = 0; k < order.size(); ++k)
      EXPECT_EQ(order.find(order[k]), k) << alphabet << " repeats " << EngineCharToUtf8(order[k]);
  }
  EXPECT_EQ(HungarianDigraphs.size(), 27u);
  EXPECT_EQ(HungarianSortRules.size(), 10u);
}

TEST(HeadwordCollation, FlagsAndLanguages) {
  EXPECT_EQ(DefaultCompareFlags, 0x0900);
  EXPECT_EQ(MakeCompareFlags(true, false, true, false, true, false), 0x15);
  EXPECT_EQ(MakeCompareFlags(false, true, false, true, false, true), 0x2A);
  EXPECT_EQ(CompareHeadwords("b", "a", 13, kDefault), 0);  // no such language: no comparison
  EXPECT_EQ(Sign(CompareHeadwords("ład"_w, "ae", 0, kDefault)), 1);   // Polish: ł is a letter after a
  EXPECT_EQ(Sign(CompareHeadwords("ład"_w, "ae", 1, kDefault)), -1);  // English: ł is skipped
}

// The orders the dictionaries rely on, one table per language.
TEST(HeadwordCollation, LanguageOrders) {
  const Order cases[] = {
      // English: the capital first at the first case difference; alphabet 11 the small letter.
      {1, kDefault, "Apple", "apple", -1},
      {11, kDefault, "apple", "Apple", -1},
      {1, kDefault, "apple", "Apples", -1},
      {1, kDefault, "apple", "banana", -1},
      {1, kDefault, "Zebra", "apple", 1},
      // Polish letters follow their base letters and never fold.
      {4, kDefault, "łódź"_w, "lody", 1},
      {4, kDefault, "lód"_w, "lody", 1},
      {4, kDefault, "zażółć"_w, "zazolc", 1},
      {4, kDefault | cmpFoldAccents, "zażółć"_w, "zazolc", 1},
      {4, kDefault, "ćma"_w, "cma", 1},
      {4, kDefault, "cnota", "ćma"_w, -1},
      {12, kDefault, "a.b", "ab", -1},  // alphabet 12 orders '.', before the digits and letters
      // French: unaccented first; of côte and coté the word ending in é goes after.
      {2, kDefault, "cote", "côte"_w, -1},
      {2, kDefault, "côte"_w, "coté"_w, -1},
      {2, kDefault, "coté"_w, "côté"_w, -1},
      {2, kDefault, "cote", "côté"_w, -1},
      {2, kDefault, "'hôtel"_w, "hôtel"_w, 0},
      {2, kDefault, "'Hôtel"_w, "Hôtel"_w, 0},
      {2, kDefault, "'ami", "ami", 1},  // only before h
      {2, kDefault, "\x8Cuvre", "Oeuvre", 0},  // the ligature
      // German.
      {3, kDefault | cmpGermanUmlauts, "Müller"_w, "Mueller", 0},
      {3, kDefault, "Müller"_w, "Muller", 1},
      {3, kDefault, "Müller"_w, "Mullers", -1},
      {3, kDefault, "Maße"_w, "Masse", -1},
      {3, kDefault, "Masse", "Maßen"_w, -1},
      {3, kDefault | cmpGermanSharpS, "Maße"_w, "Masse", 0},
      {3, kDefault | cmpGermanSharpS, "MAßE"_w, "MASSE", 0},
      {3, kDefault | cmpGermanUmlauts, "ÄRGER"_w, "AERGER", 0},
      {3, kDefault | cmpGermanUmlauts, "Ärger"_w, "Aerger", 0},
      {3, kDefault | cmpGermanUmlauts, "Ärger"_w, "AErger", 1},  // "Ae" before a small letter
      // Spanish digraphs and ñ.
      {6, kDefault, "chico", "cuna", 1},
      {6, kDefault, "Chico", "Cuna", 1},
      {6, kDefault, "llama", "luz", 1},
      {6, kDefault, "ñu"_w, "nube", 1},
      {6, kDefault, "ñu"_w, "ou", -1},
      {6, kDefault | cmpFoldAccents, "ñu"_w, "nu", 0},
      // Czech ch after h.
      {14, kDefault, "chata", "hora", 1},
      {14, kDefault, "chata", "ipsum", -1},
      {14, kDefault, "čaj"_w, "cukr", 1},
      // Hungarian digraphs after their first letter.
      {10, kDefault, "csak", "cukor", 1},
      {10, kDefault, "csak", "czukor", 1},
      {10, kDefault, "dzsem", "dzeta", 1},
      {10, kDefault, "ötös"_w, "oszlop", 1},
      // Turkish: ğ (written Q in the engine, or G^) after g; ı and İ one letter.
      {16, kDefault, "aqa", "aha", -1},
      {16, kDefault, "ag^a", "aqa", 0},
      {16, kDefault, "aG^a", "aqa", -1},  // aQa: the capital first
      {16, kDefault, "\xFDz", "iz", -1},   // ı (Windows-1254 0xFD) before i
      {16, kDefault, "\xEDz", "\xFDz", 0},  // í is read as ı
      {16, kDefault, "ça"_w, "cz", 1},
  };
  CheckOrders(std::begin(cases), std::end(cases), true);
}

}  // namespace
}  // namespace vrk

namespace vrk {
namespace {

TEST(HeadwordCollation, RussianStress) {
  const CompareFlags keep = cmpKeepStress | cmpIgnoreSoftHyphen;
  const Order cases[] = {
      {9, kDefault, "molokó"_w, "moloko", 0},  // stress folded away
      {9, keep, "molokó"_w, "moloko", -1},     // the stressed form first
      {9, keep, "ëlka"_w, "elka", 1},          // ё after е
      {9, keep, "élka"_w, "ëlka"_w, -1},       // a stress letter before ё
      {9, keep, "mólo"_w, "moló"_w, -1},       // a stress letter before the plain one, wherever
      {9, kDefault | cmpYoAsYe, "ëlka"_w, "elka", 0},
      {9, kDefault, "žuk"_w, "zub", -1},       // Ž stands before Z
      {9, kDefault, "čaj"_w, "caj", 1},
      {9, kDefault, "ob$ekt", "obekt", 1},     // the hard sign is a letter
      {1, kDefault | cmpFoldStress, "molokó"_w, "moloko", 0},
      {1, kDefault, "molokó"_w, "moloko", 1},
  };
  CheckOrders(std::begin(cases), std::end(cases), true);
  // The second text's stress (and ё) is ignored: a query without marks equals
  // the marked headword, not the other way round.
  const CompareFlags second = cmpKeepStress | cmpIgnoreSecondStress;
  EXPECT_EQ(CompareHeadwordsByAlphabet("moloko", "molokó"_w, 9, second), 0);
  EXPECT_NE(CompareHeadwordsByAlphabet("molokó"_w, "moloko", 9, second), 0);
  EXPECT_EQ(CompareHeadwordsByAlphabet("elka", "ëlka"_w, 9, kDefault), 0);
  EXPECT_GT(CompareHeadwordsByAlphabet("ëlka"_w, "elka", 9, kDefault), 0);
}

TEST(HeadwordCollation, BlankHyphenAndEmptyText) {
  for (int alphabet = 1; alphabet < kAlphabetCount; ++alphabet) {
    if (alphabet == 11 || alphabet == 12) continue;
    const Order cases[] = {
        {alphabet, kDefault, "a b", "a-b", -1},
        {alphabet, kDefault, "a-b", "ab", -1},
        {alphabet, kDefault, "a9", "a b", -1},  // after the digits
        {alphabet, kDefault, "ing", "-ing", -1},  // a leading hyphen is ignorable
        {alphabet, kDefault, "-ing", "inga", -1},
    };
    CheckOrders(std::begin(cases), std::end(cases), true);
  }
  const Order variants[] = {
      {11, kDefault, "ab", "a-b", -1},  // alphabet 11 skips the hyphen: just before
      {11, kDefault, "a-b", "ac", -1},
      {11, kDefault, "a b", "ab", -1},
      {11, kDefault, "a.b", "a/b", -1},
      {12, kDefault, "a b", "a.b", -1},
  };
  CheckOrders(std::begin(variants), std::end(variants), true);
  for (int alphabet = 0; alphabet < kAlphabetCount; ++alphabet) {
    const Order empty[] = {
        {alphabet, kDefault, "", "a", 1},
        {alphabet, kDefault, "", "0", 1},
        {alphabet, kDefault, "", "", 0},
        {alphabet, 0, "\xAD", "a", alphabet == 0 ? 1 : -1},  // not empty without the flag...
        {alphabet, kDefault, "\xAD", "a", 1},                 // ...and empty with it
    };
    CheckOrders(std::begin(empty), std::end(empty), true);
  }
}

TEST(HeadwordCollation, PlainByteOrder) {
  const Order cases[] = {
      {0, kDefault, "B", "a", -1},
      {0, kDefault, "\xB9", "z", 1},  // bytes are unsigned
      {0, kDefault, "ab\xAD" "c", "abc", 0},
      {0, 0, "ab\xAD" "c", "abc", 1},
      {0, kDefault, "l\x92" "a", "l'a", 0},
  };
  CheckOrders(std::begin(cases), std::end(cases), true);
}

TEST(HeadwordCollation, RelaxationFlags) {
  const Order cases[] = {
      {1, kDefault, "ab\xAD" "c", "abc", 0},
      {1, 0, "ab\xAD" "c", "abc", 1},  // without the flag the soft hyphen is skipped and counted
      {2, kDefault, "l\x92" "ami", "l'ami", 0},
      {2, kDefault, "\x93" "a\x94", "\"a\"", 0},
      {2, kDefault, "`a", "\xB4" "a", 0},
      {2, kDefault | cmpFoldAccents, "côté"_w, "cote", 0},
      {7, kDefault | cmpFoldAccents, "cittá"_w, "citta", 0},
      {10, kDefault | cmpFoldAccents, "tűz"_w, "tüz"_w, 0},
      {10, kDefault, "tűz"_w, "tüz"_w, 1},
      {3, kDefault | cmpFoldAccents, "Müller"_w, "Muller", 1},  // German has no relaxation table
      {3, kDefault | cmpFoldAccents | cmpGermanUmlauts, "Müller"_w, "Mueller", 0},
      {10, kDefault | cmpHungarianRules, "Hosszú"_w, "hosszú"_w, -1},
  };
  CheckOrders(std::begin(cases), std::end(cases), true);

  // Flags that act on one side only.
  struct OneWay {
    int alphabet;
    CompareFlags flags;
    std::string_view a, b;
    int expected;
  } oneWay[] = {
      {1, kDefault | cmpLowerFirstChar, "Apple", "apple", 0},
      {1, kDefault | cmpLowerFirstChar, "Apple", "apples", -1},
      {1, kDefault | cmpLowerFirstChar, "APPLE", "aPPLE", 0},
      {1, kDefault | cmpLowerFirstText, "APPLE", "apple", 0},
      {1, kDefault | cmpLowerFirstText, "APPLE", "Apple", 0},  // the lowered second text is asked
      {1, kDefault | cmpLowerFirstText, "APPLE", "banana", -1},
      {1, kDefault | cmpLowerFirstText | cmpLowerFirstChar, "aPPLE", "aPPLE", 0},
      {2, kDefault | cmpCapitalsWithoutAccents, "ECOLE", "ÉCOLE"_w, 0},
      {2, kDefault | cmpCapitalsWithoutAccents, "Ecole", "École"_w, 0},
      {2, kDefault | cmpCapitalsWithoutAccents, "ecole", "école"_w, -1},  // only under capitals
      {2, kDefault, "ECOLE", "ÉCOLE"_w, -1},
      {3, kDefault | cmpCapitalsWithoutAccents, "ECOLE", "ÉCOLE"_w, -1},  // English and French only
  };
  for (const auto& c : oneWay)
    EXPECT_EQ(Sign(CompareHeadwordsByAlphabet(c.a, c.b, c.alphabet, c.flags)), c.expected)
        << EngineToUtf8(c.a) << " vs " << EngineToUtf8(c.b) << " flags " << c.flags;
}

TEST(HeadwordCollation, HungarianSortRules) {
  struct Case {
    std::string_view text, expected;
  } cases[] = {
      {"hosszú"_w, "hoszszú"_w}, {"ccs", "cscs"},   {"CCS", "CSCS"}, {"Ccs", "Cscs"}, {"ddzs", "dzsdzs"},
      {"ggyógy"_w, "gygyógy"_w},  {"nylon", "nzlon"}, {"anyl", "anyl"},  // "nyl" only at the start
      {"zsák"_w, "zszsák"_w},  // the table's "zs" rule doubles every zs
      {"kutya", "kutya"},
  };
  for (const auto& c : cases) {
    std::string text(c.text);
    ApplyHungarianSortRules(text);
    EXPECT_EQ(text, c.expected) << EngineToUtf8(c.text);
  }
}

TEST(HeadwordCollation, HungarianDigraphs) {
  struct Case {
    std::string_view text, expected;
  } cases[] = {
      {"csak", "cźak"_w},     {"CSAK", "CŹAK"_w},  {"Csak", "Cźak"_w}, {"dzsungel", "dżungel"_w},
      {"DZSUNGEL", "DŻUNGEL"_w}, {"edz", "edź"_w}, {"Gyula", "Gźula"_w}, {"hosszú"_w, "hossźú"_w},
      {"cSak", "cSak"},  // mixed spellings are no digraphs
  };
  for (const auto& c : cases) {
    std::string text(c.text);
    EncodeHungarianDigraphs(text);
    EXPECT_EQ(text, c.expected) << EngineToUtf8(c.text);
  }
}

TEST(HeadwordCollation, SortOrderIsTotal) {
  // Texts the collation counts as equal are ordered by their bytes.
  EXPECT_LT(CompareHeadwordsForSort("'hôtel"_w, "hôtel"_w, 2, kDefault), 0);
  EXPECT_GT(CompareHeadwordsForSort("hôtel"_w, "'hôtel"_w, 2, kDefault), 0);
  EXPECT_EQ(CompareHeadwordsForSort("hôtel"_w, "hôtel"_w, 2, kDefault), 0);
  EXPECT_LT(CompareHeadwordsForSort("Apple", "apple", 1, kDefault), 0);
  // One-sided equality of the Russian second stress: ordered by the reverse comparison.
  EXPECT_LT(CompareHeadwordsForSort("elka", "ëlka"_w, 9, kDefault), 0);
  EXPECT_GT(CompareHeadwordsForSort("ëlka"_w, "elka", 9, kDefault), 0);
}

}  // namespace
}  // namespace vrk

namespace vrk {
namespace {

// Orders that keep the comparison transitive where case, accents and
// skipped characters meet (each a pair of a circle the plain rules allowed).
TEST(HeadwordCollation, MixedCaseAccentsAndSkippedCharacters) {
  const Order cases[] = {
      {1, kDefault, "É"_w, "'É'"_w, -1},
      {1, kDefault, "'É'"_w, "ę"_w, 1},  // the first folds line up past the apostrophe
      {1, kDefault, "ę"_w, "É"_w, -1},
      {1, kDefault, "e", "É"_w, -1},
      {2, kDefault, "cote", "Coté"_w, -1},  // the ending in é decides before the case
      {2, kDefault, "Côte"_w, "cote", -1},   // a case difference before an accent difference
      {3, kDefault, "Ärger"_w, "ärger"_w, -1},
      {3, kDefault, "Ärger"_w, "arger", -1},  // case also where the letters fold
      {2, kDefault, "côte"_w, "coté\u00AD"_w, -1},  // the last letter, not the soft hyphen
  };
  CheckOrders(std::begin(cases), std::end(cases), true);
}

}  // namespace
}  // namespace vrk
