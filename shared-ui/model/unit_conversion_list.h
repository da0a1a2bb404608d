// The unit-conversion list: per direction (a pair of the settings' pair
// list) the conversions the translation applies, each "from -> to" with two
// decimal places. What the list dialog shows and changes; no Qt here.
#pragma once

#include <string>
#include <vector>

#include "engine/foundations/settings_object.h"

namespace vrk {

inline constexpr int kConversionPrecision = 2;

// The directions' captions ("English -> Polish"), in the pair list's order.
std::vector<std::u16string> ConversionDirections(TTransUstawienia& settings);

// The conversions of a direction (null for a direction outside the list).
TUnitConversionCollection* DirectionConversions(TTransUstawienia& settings, int direction);

// The rules of a direction as the list shows them: "from -> to" with the
// units' names in the interface language.
std::vector<std::u16string> ConversionRuleTexts(TTransUstawienia& settings, int direction);

// The units a rule may convert from: 1 to 29 in order.
std::vector<int> ConversionFromUnits();
// The units a rule from `fromUnit` may convert to: those of its group
// (lengths, areas, volumes, masses, temperatures) in order, without itself.
std::vector<int> ConversionToUnits(int fromUnit);

// Appends the rule with precision 2; false when the direction or a unit is
// not one the list offers.
bool AddConversion(TTransUstawienia& settings, int direction, int fromUnit, int toUnit);
// Removes the direction's rule at the index; false when there is none.
bool DeleteConversion(TTransUstawienia& settings, int direction, int rule);

}  // namespace vrk
