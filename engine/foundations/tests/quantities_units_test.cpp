/*
 * Checks the unit-name table, the lookup from a name to a unit number, the reading of a quantity,
 * conversion between units and the bit masks of unit families. The tests share no variables; what
 * ties them together is the unit numbering, in which 0 means no unit was found. Language 0 is
 * Polish and 1 is English in both the table and the lookups.
 */
#include "engine/foundations/quantities_units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

TEST(UnitNamesTable, HoldsPolishRecordsThenEnglishInUnitOrder) {
  ASSERT_EQ(UnitNames.size(), 63u);
  // Measures the leading run of Polish records; the bound of 63 keeps the index inside the table.
  int polish = 0;
  while (polish < 63 && UnitNames[static_cast<std::size_t>(polish)].Language == 0) ++polish;
  EXPECT_EQ(polish, 32);
  for (std::size_t i = 0; i < UnitNames.size(); ++i) {
    EXPECT_EQ(UnitNames[i].Language, i < 32 ? 0 : 1) << i;
    // The order is not compared at index 32, where the language changes and the numbering may
    // start over. Equal neighbours pass, so one unit may have several records.
    if (i > 0 && UnitNames[i].Language == UnitNames[i - 1].Language) {
      EXPECT_LE(UnitNames[i - 1].Unit, UnitNames[i].Unit) << i;
    }
  }
  EXPECT_EQ(UnitNames.front().Names, "<metr><metry><metrów><m>"_w);
  EXPECT_EQ(UnitNames[31].Names, "<stopień Kelvina><stopnie Kelvina><stopni Kelvina><°K>"_w);
  EXPECT_EQ(UnitNames.back().Names, "<degree Kelvin><degrees Kelvin><°K>"_w);
  // Unit 16 has no English names and unit 19 no Polish ones.
  for (const auto& r : UnitNames) {
    EXPECT_FALSE(r.Language == 1 && r.Unit == 16);
    EXPECT_FALSE(r.Language == 0 && r.Unit == 19);
  }
}

// Case is ignored, as "KM" shows, but the language is not: "fl oz" is unit 19 in English and 0 in
// Polish. An empty name, or a language without names such as 2, also gives 0.
TEST(Units, NamesGiveUnits) {
  struct Case {
    std::string name;
    int language;
    int unit;
  } cases[] = {
      {"miles", 1, 8},  {"km", 0, 4},   {"KM", 0, 4}, {std::string("stóp"_w), 0, 6},
      {"mila", 0, 8},   {std::string("mila lądowa"_w), 0, 9}, {"mile", 1, 8},  {"land miles", 1, 9},
      {std::string("°F"_w), 1, 28}, {"fl oz", 1, 19}, {"fl oz", 0, 0}, {"galon angielski", 0, 16},
      {"metre", 0, 0},  {"", 1, 0},     {"m", 2, 0},  {"yd", 1, 7},
  };
  for (const auto& c : cases) EXPECT_EQ(UnitFromName(c.name, c.language), c.unit) << c.name << " " << c.language;
}

TEST(Units, ParseQuantityReadsTheNumberByLanguage) {
  struct Case {
    const char* number;
    const char* unitName;
    int language;
    bool ok;
    double value;
    int unit;
  } cases[] = {
      {"1,234.5", "miles", 1, true, 1234.5, 8},
      {"1.234,5", "km", 0, true, 1234.5, 4},
      {"12,5", "kg", 1, true, 125, 20},  // English drops the comma
      {"-3", "kg", 3, false, -1, 0},     // German has no unit names
      {"-3", "kg", 0, true, -3, 20},
      {"7", "parsecs", 1, false, -1, 0},
      {"abc", "km", 0, false, -1, 4},
      {"", "km", 0, false, -1, 4},
      {"1e3", "m", 0, true, 1000, 1},
      {"inf", "m", 0, false, -1, 1},
  };
  for (const auto& c : cases) {
    // Both outputs start with values that reveal a write. A failed parse leaves value at -1, yet
    // unit is set even then: "abc" with "km" fails and still reports 4.
    double value = -1;
    int unit = -7;
    EXPECT_EQ(ParseQuantity(c.number, c.unitName, c.language, value, unit), c.ok) << c.number << " " << c.unitName;
    EXPECT_DOUBLE_EQ(value, c.ok ? c.value : -1) << c.number;
    EXPECT_EQ(unit, c.unit) << c.number;
  }
}

// Units of different families leave the number as it is, so 5 from unit 1 to unit 20 stays 5.
// Temperatures need an offset besides a factor: 100 from 27 to 28 is 100 * 9 / 5 + 32 = 212.
TEST(Units, ConvertUnitWithinAFamilyOnly) {
  struct Case {
    int from, to;
    double value, expected;
  } cases[] = {
      {6, 1, 10, 3.048},         {28, 29, 32, 273.15},     {1, 20, 5, 5},          {0, 1, 5, 5},
      {3, 3, 5, 5},              {27, 28, 100, 212},       {29, 28, 0, -459.67},   {7, 1, 1, 0.9143992},
      {4, 2, 1, 1e6},            {12, 11, 1, 100},         {23, 21, 1, 453.59237}, {15, 16, 4.54609, 3.785411784},
      {30, 1, 5, 5},             {1, 30, 5, 5},            {27, 20, 5, 5},
  };
  // The tolerance is relative above 1 and absolute below it: an expected 1e6 allows 1e-3, an
  // expected 0 allows 1e-9.
  for (const auto& c : cases)
    EXPECT_NEAR(ConvertUnit(c.from, c.to, c.value), c.expected, 1e-9 * std::max(1.0, std::abs(c.expected)))
        << c.from << " -> " << c.to << " of " << c.value;
}

TEST(Units, GroupMasks) {
  EXPECT_EQ(UnitGroupMask(15), 0xFC000u);  // bits 14..19
  EXPECT_EQ(UnitGroupMask(0), 0u);
  EXPECT_EQ(UnitGroupMask(30), 0u);
  EXPECT_EQ(UnitGroupMask(-1), 0u);
  // Bit n stands for unit n, so 0x3FE covers units 1 to 9. The five families checked here do not
  // overlap and together fill bits 1 to 29.
  EXPECT_EQ(UnitGroupMask(1), 0x3FEu);
  EXPECT_EQ(UnitGroupMask(13), 0x3C00u);
  EXPECT_EQ(UnitGroupMask(20), 0x7F00000u);
  EXPECT_EQ(UnitGroupMask(28), 0x38000000u);
}

}  // namespace
}  // namespace vrk
