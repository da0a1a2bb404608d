// The unit converter's decisions: the families of units it offers and the
// computation of its result text from the number typed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// A family of units: the interface text of its name and its unit numbers.
struct UnitFamily {
  int Text;
  int FirstUnit;
  int LastUnit;
};
// Length, area, capacity, mass, temperature, in the order of the choice.
extern const std::array<UnitFamily, 5> UnitFamilies;

// The unit numbers of a family (by its index), in increasing order; empty
// for an index outside the families.
std::vector<int> UnitsOfFamily(int family);

// The separators of numbers as the system writes them.
struct NumberSeparators {
  char16_t Decimal = u'.';
  char16_t Thousands = u',';
};

// The number typed: "," and "." both stand for the decimal separator;
// blanks around it are allowed. Nothing when it does not read as a number.
std::optional<double> ReadConverterNumber(std::u16string_view text);
// The value with thousands separators, rounded to 9 significant digits and
// shown with `digits` decimals (0..9); a value of ten digits or more before
// the decimal point is written as mantissa and exponent ("1.23456789E+10").
std::u16string FormatConverterNumber(double value, int digits, const NumberSeparators& separators);
// The result of a conversion: empty for an empty number text, interface
// text 2061 ("Error!") for one that does not read, else the converted value
// formatted.
std::u16string ConversionResultText(std::u16string_view numberText, int fromUnit, int toUnit, int digits,
                                    int interfaceLanguage, const NumberSeparators& separators);

}  // namespace vrk
