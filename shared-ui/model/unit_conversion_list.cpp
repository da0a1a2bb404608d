/*
 * Reads and edits the unit-conversion rules inside the settings object and keeps no state of its
 * own. A direction is an index into the pair list; DirectionConversions turns it into that pair's
 * rule collection, which the listing, adding and deleting functions then work on. The pointer
 * leads into the settings, so a change takes effect there at once.
 */
#include "shared-ui/model/unit_conversion_list.h"

#include <algorithm>

#include "engine/foundations/interface_texts.h"
#include "engine/foundations/quantities_units.h"
#include "engine/foundations/settings_fonts.h"

namespace vrk {

std::vector<std::u16string> ConversionDirections(TTransUstawienia& settings) {
  std::vector<std::u16string> directions;
  for (int i = 0; i < settings.PairList.Count(); ++i) directions.push_back(PairCaption(settings.PairList.GetItem(i)->Pair));
  return directions;
}

TUnitConversionCollection* DirectionConversions(TTransUstawienia& settings, int direction) {
  if (direction < 0 || direction >= settings.PairList.Count()) return nullptr;
  // The conversion lists follow the pair list; look the pair up all the same.
  const int pair = settings.PairList.GetItem(direction)->Pair;
  for (int i = 0; i < settings.UnitConversions.Count(); ++i)
    if (TLangugagePairUnitConversionItem* item = settings.UnitConversions.GetItem(i); item->Pair == pair)
      return &item->Conversions;
  // The pair is listed but has no conversion list; callers treat this like a direction out of
  // range.
  return nullptr;
}

std::vector<std::u16string> ConversionRuleTexts(TTransUstawienia& settings, int direction) {
  std::vector<std::u16string> texts;
  TUnitConversionCollection* rules = DirectionConversions(settings, direction);
  if (rules == nullptr) return texts;
  const int language = settings.JezykInterfejsu;
  for (int i = 0; i < rules->Count(); ++i) {
    const TUnitConversionItem& rule = *rules->GetItem(i);
    texts.push_back(UnitKindText(language, rule.From, false) + u" -> " + UnitKindText(language, rule.To, false));
  }
  return texts;
}

std::vector<int> ConversionFromUnits() {
  std::vector<int> units;
  for (int unit = 1; unit <= kUnitCount; ++unit) units.push_back(unit);
  return units;
}

std::vector<int> ConversionToUnits(int fromUnit) {
  std::vector<int> units;
  // Bit n of the mask stands for unit n: if the mask for unit 4 has bits 3, 4 and 5 set, the
  // result is 3 and 5.
  const std::uint32_t group = UnitGroupMask(fromUnit);
  for (int unit = 1; unit <= kUnitCount; ++unit)
    if (unit != fromUnit && (group >> unit & 1U) != 0) units.push_back(unit);
  return units;
}

bool AddConversion(TTransUstawienia& settings, int direction, int fromUnit, int toUnit) {
  TUnitConversionCollection* rules = DirectionConversions(settings, direction);
  const std::vector<int> to = ConversionToUnits(fromUnit);
  // Checked before Add, so a refused rule leaves the collection untouched. A unit to itself or to
  // another group is not among the targets and is refused here.
  if (rules == nullptr || std::find(to.begin(), to.end(), toUnit) == to.end()) return false;
  TUnitConversionItem& rule = rules->Add();
  rule.From = static_cast<std::uint8_t>(fromUnit);
  rule.To = static_cast<std::uint8_t>(toUnit);
  rule.Precision = kConversionPrecision;
  return true;
}

bool DeleteConversion(TTransUstawienia& settings, int direction, int rule) {
  TUnitConversionCollection* rules = DirectionConversions(settings, direction);
  return rules != nullptr && rules->Delete(rule);
}

}  // namespace vrk
