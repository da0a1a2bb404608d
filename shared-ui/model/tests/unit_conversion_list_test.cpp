// The unit-conversion list: the units each from-unit may convert to, the
// rules' texts, and rules kept per direction.
#include "shared-ui/model/unit_conversion_list.h"

#include <gtest/gtest.h>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/quantities_units.h"

namespace vrk {
namespace {

// Both ends are included and the order is ascending. Passing 0 for the unit to leave out drops
// nothing when the range starts at 1.
std::vector<int> Range(int from, int to, int without) {
  std::vector<int> units;
  for (int unit = from; unit <= to; ++unit)
    if (unit != without) units.push_back(unit);
  return units;
}

// Looks a unit up by its text, so the tests do not depend on its number. 0 means not found, as
// units count from 1.
int UnitNamed(std::u16string_view name) {
  for (int unit = 1; unit <= kUnitCount; ++unit)
    if (UnitKindText(1, unit, false) == name) return unit;
  return 0;
}

TEST(UnitConversionList, EachUnitConvertsToTheOtherUnitsOfItsGroup) {
  // First and last unit of each group; together they cover 1 to 29 without a gap.
  const std::pair<int, int> groups[] = {{1, 9}, {10, 13}, {14, 19}, {20, 26}, {27, 29}};
  for (const auto& [first, last] : groups)
    for (int unit = first; unit <= last; ++unit) EXPECT_EQ(ConversionToUnits(unit), Range(first, last, unit)) << unit;
  EXPECT_EQ(ConversionFromUnits(), Range(1, 29, 0));
  EXPECT_TRUE(ConversionToUnits(0).empty());
}

TEST(UnitConversionList, InchOffersLengthsOnly) {
  const int inch = UnitNamed(u"inch");
  ASSERT_NE(inch, 0);
  for (int unit : ConversionToUnits(inch)) {
    EXPECT_NE(unit, inch);
    // Bit n of the mask stands for unit n, so the target's group must contain the inch.
    EXPECT_NE(UnitGroupMask(unit) & (1U << inch), 0U) << unit;
  }
  EXPECT_FALSE(ConversionToUnits(inch).empty());
}

class UnitConversionListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAppConst(ThisEditionConst());
    Settings().SetDefaults(1, {});
    Settings().SetInterfaceLanguage(1);
  }
};

TEST_F(UnitConversionListTest, DirectionsAreThePairsAndRulesStayInTheirDirection) {
  TTransUstawienia& s = Settings();
  ASSERT_EQ(ConversionDirections(s), (std::vector<std::u16string>{u"English -> Polish", u"Polish -> English"}));
  const int inch = UnitNamed(u"inch");
  const int centimetre = UnitNamed(u"centimetre");
  EXPECT_TRUE(AddConversion(s, 0, inch, centimetre));
  // The same rule may be added twice; both copies are kept and listed.
  EXPECT_TRUE(AddConversion(s, 0, inch, centimetre));
  EXPECT_EQ(ConversionRuleTexts(s, 0), (std::vector<std::u16string>{u"inch -> centimetre", u"inch -> centimetre"}));
  // AddConversion takes no precision, so a new rule comes with 2.
  EXPECT_EQ(DirectionConversions(s, 0)->GetItem(1)->Precision, 2);
  EXPECT_TRUE(ConversionRuleTexts(s, 1).empty());
  EXPECT_FALSE(AddConversion(s, 0, inch, inch));
  EXPECT_FALSE(AddConversion(s, 0, inch, UnitNamed(u"litre")));
  // There are two directions, 0 and 1, so 2 is out of range.
  EXPECT_FALSE(AddConversion(s, 2, inch, centimetre));
  EXPECT_TRUE(DeleteConversion(s, 0, 0));
  EXPECT_EQ(ConversionRuleTexts(s, 0).size(), 1U);
  // After the deletion one rule is left at index 0, so index 1 no longer exists.
  EXPECT_FALSE(DeleteConversion(s, 0, 1));
  EXPECT_FALSE(DeleteConversion(s, 1, 0));
}

}  // namespace
}  // namespace vrk
