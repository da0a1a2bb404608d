/*
 * Converts a number typed as text from one unit to another and writes the result as text.
 * ConversionResultText runs the whole path: ReadConverterNumber parses the input, ConvertUnit
 * calculates, and FormatConverterNumber rounds and adds the separators. Input that is not a number
 * yields an interface text instead.
 */
#include "unit_converter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/foundations/interface_texts.h"
#include "engine/foundations/quantities_units.h"

namespace vrk {

// A family's number is its position here, from 0. The unit ranges include both ends, so
// UnitsOfFamily(1) gives 10, 11, 12 and 13.
const std::array<UnitFamily, 5> UnitFamilies = {{
    {1093, 1, 9},
    {1094, 10, 13},
    {1095, 14, 19},
    {1096, 20, 26},
    {1097, 27, 29},
}};

namespace {

constexpr int kErrorText = 2061;
constexpr int kSignificantDigits = 9;
// With values below 1e9 in the plain form, nine decimals keep the scaled number within 1e18, which
// fits a long long.
constexpr int kMaxDigits = 9;

std::u16string Widened(std::string_view text) { return {text.begin(), text.end()}; }

// Groups of three digits from the right.
std::u16string WithThousands(std::string_view digits, char16_t separator) {
  std::u16string result;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // In 1234567 a separator goes in where 6 and 3 digits remain, giving 1, 234 and 567; the test
    // on i keeps one from leading the number.
    if (i > 0 && (digits.size() - i) % 3 == 0) result.push_back(separator);
    result.push_back(static_cast<char16_t>(digits[i]));
  }
  return result;
}

}  // namespace

std::vector<int> UnitsOfFamily(int family) {
  std::vector<int> units;
  if (family < 0 || family >= static_cast<int>(UnitFamilies.size())) return units;
  const UnitFamily& f = UnitFamilies[static_cast<std::size_t>(family)];
  for (int unit = f.FirstUnit; unit <= f.LastUnit; ++unit) units.push_back(unit);
  return units;
}

std::optional<double> ReadConverterNumber(std::u16string_view text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  // std::from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == u'+') text.remove_prefix(1);
  std::string narrow;
  for (char16_t c : text) {
    // Comma and point both mean the decimal point, so "1,234" reads as 1.234 and not as a
    // thousand.
    if (c == u',' || c == u'.') {
      narrow.push_back('.');
    } else if ((c >= u'0' && c <= u'9') || c == u'-' || c == u'e' || c == u'E') {
      narrow.push_back(static_cast<char>(c));
    } else {
      return std::nullopt;
    }
  }
  if (narrow.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
  // The end must be reached as well: "1.234,5" has become "1.234.5", where parsing stops at the
  // second point.
  if (error != std::errc() || end != narrow.data() + narrow.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::u16string FormatConverterNumber(double value, int digits, const NumberSeparators& separators) {
  digits = std::clamp(digits, 0, kMaxDigits);
  if (!std::isfinite(value)) return Widened(std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF"));
  // Nine significant digits first.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, value);
  const double rounded = std::strtod(buffer, nullptr);
  // The test uses the rounded value, so 999999999.96, which rounds to 1e9, already takes the
  // exponent form and gives "1E+9".
  if (std::fabs(rounded) >= 1e9) {
    // "d.dddddddde+XX" as "d.ddddddddE+X": no trailing zeros in the mantissa,
    // no leading zeros in the exponent.
    std::string text(buffer);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    std::string exponent = text.substr(e + 1);
    if (mantissa.find('.') != std::string::npos) {
      while (mantissa.ends_with('0')) mantissa.pop_back();
      if (mantissa.ends_with('.')) mantissa.pop_back();
    }
    const char sign = exponent.front();
    exponent.erase(0, 1);
    while (exponent.size() > 1 && exponent.front() == '0') exponent.erase(0, 1);
    std::u16string result;
    for (char c : mantissa) result.push_back(c == '.' ? separators.Decimal : static_cast<char16_t>(c));
    return result + u"E" + static_cast<char16_t>(sign) + Widened(exponent);
  }
  // Then the decimals shown, halves away from zero.
  const double scaled = std::round(std::fabs(rounded) * std::pow(10.0, digits));
  std::string all = std::to_string(static_cast<long long>(scaled));
  // Leaves at least one digit before the decimals: 0.05 with 2 digits is scaled to "5" and padded
  // to "005", which splits into "0" and "05".
  if (static_cast<int>(all.size()) <= digits) all.insert(0, static_cast<std::size_t>(digits) + 1 - all.size(), '0');
  const std::string whole = all.substr(0, all.size() - static_cast<std::size_t>(digits));
  const std::string decimals = all.substr(all.size() - static_cast<std::size_t>(digits));
  std::u16string result;
  // No minus sign before a result shown as zero, such as -0.001 with 2 digits.
  if (rounded < 0 && scaled != 0) result.push_back(u'-');
  result += WithThousands(whole, separators.Thousands);
  if (digits > 0) result += separators.Decimal + Widened(decimals);
  return result;
}

std::u16string ConversionResultText(std::u16string_view numberText, int fromUnit, int toUnit, int digits,
                                    int interfaceLanguage, const NumberSeparators& separators) {
  // An empty field gives an empty result and not the error text.
  if (numberText.empty()) return {};
  const std::optional<double> value = ReadConverterNumber(numberText);
  if (!value) return GetInterfaceTextW(interfaceLanguage, kErrorText, false);
  return FormatConverterNumber(ConvertUnit(fromUnit, toUnit, *value), digits, separators);
}

}  // namespace vrk
