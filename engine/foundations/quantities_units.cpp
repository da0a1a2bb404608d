/*
 * Turns a typed number and unit name into a value and unit number, and rescales values inside a
 * family. ParseQuantity finds the unit through UnitFromName, rewrites the separators of the
 * language and hands the text to ReadNumber. ConvertUnit and UnitGroupMask both start from
 * FamilyOf, which decides what may be converted into what. Apart from the constant tables there is
 * no shared state.
 */
#include "quantities_units.h"

#include <charconv>

#include "engine_text.h"
#include "string_toolkit.h"

namespace vrk {

const std::array<TJednostkaMiaryTekst, 63> UnitNames{{
#include "quantities_unit_names.inc"
}};

namespace {

// Indexed by unit number minus 1. Only the ratio of two entries of one family matters;
// temperatures never reach this table.
constexpr double kUnitValue[kUnitCount] = {
#include "quantities_unit_factors.inc"
};

constexpr int kCelsius = 27;
constexpr int kFahrenheit = 28;
constexpr int kKelvin = 29;

// The first and last unit of each family.
struct Family {
  int first, last;
};
constexpr Family kFamilies[] = {{1, 9}, {10, 13}, {14, 19}, {20, 26}, {27, 29}};

const Family* FamilyOf(int unit) {
  for (const Family& f : kFamilies)
    if (unit >= f.first && unit <= f.last) return &f;
  return nullptr;
}

// A plain decimal number: optional sign, digits with at most one '.', an
// optional exponent; blanks around it are allowed.
bool ReadNumber(std::string_view text, double& value) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars accepts no leading '+', so it is removed here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  // Keeps out words such as "inf" and "nan", which from_chars would read as numbers.
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The number must use up the whole text: "1.2.3" stops at the second point and is refused.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value = v;
  return true;
}

}  // namespace

bool ParseQuantity(std::string_view numberText, std::string_view unitName, int language, double& value, int& unit) {
  unit = UnitFromName(unitName, language);
  // "1,234.5" in English and "1.234,5" in Polish both become "1234.5".
  const char dropped = language == 1 ? ',' : '.';
  const char decimal = language == 1 ? '.' : ',';
  std::string number;
  for (char c : numberText) {
    if (c == dropped) continue;
    number += c == decimal ? '.' : c;
  }
  double v = 0;
  if (unit == 0 || !ReadNumber(number, v)) return false;
  value = v;
  return true;
}

int UnitFromName(std::string_view name, int language) {
  for (const auto& record : UnitNames)
    if (record.Language == language && IsInAngleList(name, record.Names, true, false)) return record.Unit;
  return 0;
}

double FahrenheitToCelsius(double x) { return (x - 32) * 5 / 9; }
double CelsiusToFahrenheit(double x) { return x * 1.8 + 32; }
double KelvinToCelsius(double x) { return x - 273.15; }
double CelsiusToKelvin(double x) { return x + 273.15; }

double ConvertUnit(int fromUnit, int toUnit, double value) {
  const Family* from = FamilyOf(fromUnit);
  // FamilyOf points into kFamilies, so equal pointers mean the same family.
  if (!from || fromUnit == toUnit || from != FamilyOf(toUnit)) return value;
  if (from->first == kCelsius) {
    // Temperatures differ by an offset as well as a scale, so they go through Celsius: 212
    // Fahrenheit gives 100, then 373.15 Kelvin.
    double celsius = fromUnit == kFahrenheit ? FahrenheitToCelsius(value)
                     : fromUnit == kKelvin   ? KelvinToCelsius(value)
                                             : value;
    return toUnit == kFahrenheit ? CelsiusToFahrenheit(celsius) : toUnit == kKelvin ? CelsiusToKelvin(celsius) : celsius;
  }
  return value * kUnitValue[fromUnit - 1] / kUnitValue[toUnit - 1];
}

std::uint32_t UnitGroupMask(int unit) {
  const Family* family = FamilyOf(unit);
  if (!family) return 0;
  std::uint32_t mask = 0;
  // Areas 10..13 give 0x3C00; the highest unit, 29, still fits in 32 bits.
  for (int u = family->first; u <= family->last; ++u) mask |= std::uint32_t{1} << u;
  return mask;
}

}  // namespace vrk
