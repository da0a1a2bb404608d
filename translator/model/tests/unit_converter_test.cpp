/*
 * Checks which units belong to each family and how a typed number becomes the converted result
 * text. ConversionResultText reads the number, converts it between two unit numbers and writes it
 * with the given digits and separators, or gives an error text in the given language. The
 * constants below are unit numbers as they appear in the family lists.
 */
#include "translator/model/unit_converter.h"

#include <gtest/gtest.h>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"

namespace vrk {
namespace {

constexpr int kMetre = 1;
constexpr int kMillimetre = 2;
constexpr int kCentimetre = 3;
constexpr int kInch = 5;
constexpr int kMile = 9;
constexpr int kCelsius = 27;
constexpr int kFahrenheit = 28;

TEST(UnitConverter, Families) {
  // Unit numbers run from 1 to 29 without a gap, and no unit is in two families.
  const std::vector<std::vector<int>> units = {
      {1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 11, 12, 13}, {14, 15, 16, 17, 18, 19}, {20, 21, 22, 23, 24, 25, 26}, {27, 28, 29}};
  for (int family = 0; family < 5; ++family) {
    EXPECT_EQ(UnitsOfFamily(family), units[static_cast<std::size_t>(family)]) << family;
    EXPECT_EQ(UnitFamilies[static_cast<std::size_t>(family)].Text, 1093 + family);
  }
  // A family number outside 0 to 4 gives an empty list.
  EXPECT_TRUE(UnitsOfFamily(-1).empty());
  EXPECT_TRUE(UnitsOfFamily(5).empty());
}

// The result text of a conversion from the number typed.
TEST(UnitConverter, Compute) {
  // The decimal separator comes first, then the one for thousands. They shape only the output: a
  // typed comma or point is read as the decimal separator in either case.
  const NumberSeparators english{u'.', u','};
  const NumberSeparators polish{u',', u' '};
  // 2.5 inches are 6.35 cm, shown as "6" with 0 digits. Only nine significant digits are kept, so
  // 1234567.891 becomes 1234567.89 and the third decimal is filled with a zero. 1000 miles are
  // 1609344000 mm, ten digits before the point, so an exponent is used and the digits setting no
  // longer counts. Halves round away from zero, and -0.0001 loses its sign once it rounds to zero.
  struct Case {
    const char* what;
    std::string number;
    int from;
    int to;
    int digits;
    NumberSeparators separators;
    std::string result;
  } cases[] = {
      {"a decimal comma", "2,5", kInch, kCentimetre, 2, english, "6.35"},
      {"a decimal point", "2.5", kInch, kCentimetre, 2, english, "6.35"},
      {"either separator where the system writes a comma", "2.5", kInch, kCentimetre, 2, polish, "6,35"},
      {"0 digits: a whole number", "2.5", kInch, kCentimetre, 0, english, "6"},
      {"9 digits", "2.5", kInch, kCentimetre, 9, english, "6.350000000"},
      {"thousands separated", "1", kMile, kMetre, 2, english, "1,609.34"},
      {"thousands as the system writes them", "1", kMile, kMetre, 2, polish, "1 609,34"},
      {"9 digits after thousands", "1", kMile, kMetre, 9, english, "1,609.344000000"},
      {"nine significant digits", "1234567.891", kMetre, kMetre, 3, english, "1,234,567.890"},
      {"ten digits before the point: an exponent", "1000", kMile, kMillimetre, 2, english, "1.609344E+9"},
      {"halves away from zero", "2.5", kMetre, kMetre, 0, english, "3"},
      {"negative halves too", "-2,5", kMetre, kMetre, 0, english, "-3"},
      {"temperatures", "100", kCelsius, kFahrenheit, 1, english, "212.0"},
      {"below zero", "-40", kCelsius, kFahrenheit, 0, english, "-40"},
      {"blanks around the number", " 7 ", kMetre, kCentimetre, 0, english, "700"},
      {"a tiny negative is no negative zero", "-0.0001", kMetre, kMetre, 2, english, "0.00"},
      {"two separators do not read", "2,5.1", kInch, kCentimetre, 2, english, "Error!"},
      {"a thousands separator does not read", "1,000.5", kMetre, kMetre, 2, english, "Error!"},
      {"letters do not read", "abc", kInch, kCentimetre, 2, english, "Error!"},
      {"a fraction does not read", "1/3", kInch, kCentimetre, 2, english, "Error!"},
      {"a sign alone does not read", "-", kInch, kCentimetre, 2, english, "Error!"},
      {"nothing typed: nothing shown", "", kInch, kCentimetre, 2, english, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Utf16ToUtf8(ConversionResultText(Utf8ToUtf16(c.number), c.from, c.to, c.digits, kLangEnglish,
                                               c.separators)),
              c.result);
  }
  // The error text depends neither on what was typed nor on the separators, only on the language,
  // so the Polish one differs from "Error!".
  EXPECT_EQ(Utf16ToUtf8(ConversionResultText(u"x", kInch, kCentimetre, 2, kLangPolish, english)),
            Utf16ToUtf8(ConversionResultText(u"y", kInch, kCentimetre, 2, kLangPolish, polish)));
  EXPECT_NE(Utf16ToUtf8(ConversionResultText(u"x", kInch, kCentimetre, 2, kLangPolish, english)), "Error!");
}

}  // namespace
}  // namespace vrk
