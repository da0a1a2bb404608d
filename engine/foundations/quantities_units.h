// Measured quantities in 29 units of five families (lengths, areas, volumes,
// masses, temperatures): unit names in Polish and English, reading a quantity,
// and converting between units of one family.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vrk {

// One list of names of a unit in one language (0 Polish, 1 English), as an
// angle list ("<metr><metry><metrów><m>").
struct TJednostkaMiaryTekst {
  int Language;
  int Unit;
  std::string_view Names;
};

// Every name list: Polish records first, then English, each in unit order.
extern const std::array<TJednostkaMiaryTekst, 63> UnitNames;

// Unit numbers: lengths 1..9 (base metre), areas 10..13 (square metre),
// volumes 14..19 (litre), masses 20..26 (kilogram), temperatures 27..29
// (27 degrees Celsius, 28 Fahrenheit, 29 Kelvin).
inline constexpr int kUnitCount = 29;

// Reads a number and its unit. English (1): ',' is dropped and '.' is the
// decimal point; every other language: '.' is dropped and ',' is the decimal
// point. `unit` is always set (0 for an unknown name); true only when the unit
// is known and the number reads, and only then is `value` written.
bool ParseQuantity(std::string_view numberText, std::string_view unitName, int language, double& value, int& unit);
// The unit of the first name list of the language that holds the name (case
// ignored); 0 when none.
int UnitFromName(std::string_view name, int language);
// The value in another unit of the same family; unchanged when a unit is 0,
// both are the same or the families differ.
double ConvertUnit(int fromUnit, int toUnit, double value);

double FahrenheitToCelsius(double x);
double CelsiusToFahrenheit(double x);
double KelvinToCelsius(double x);
double CelsiusToKelvin(double x);

// Bit n set for every unit n of the unit's family; 0 for a number outside 1..29.
std::uint32_t UnitGroupMask(int unit);

}  // namespace vrk
