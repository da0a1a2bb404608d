#include "interface_texts.h"

#include <array>

#include "code_pages.h"
#include "engine_encoding.h"
#include "engine_text.h"
#include "interface_texts_table.h"
#include "language_table.h"

namespace vrk {

namespace {

using interface_texts_table::Cell;
using interface_texts_table::kRows;
using interface_texts_table::kTextCount;

// A check box caption that ends in the French letter à (byte 224).
constexpr int kTextEndingInAGrave = 789;
// A caption that quotes the Polish word "proszę" in every language.
constexpr int kTextQuotingProsze = 779;

// The cell of a number in a language; nullptr for a number outside the table.
const Cell* FindCell(int language, int number) {
  if (number < 1 || number > kTextCount) return nullptr;
  auto column = static_cast<std::size_t>(InterfaceTextColumn(language));
  return &kRows[static_cast<std::size_t>(number - 1)][column];
}

}  // namespace

std::string ConvertRussianColumnText(std::string_view text) {
  std::string out = EngineToLanguage(text, kLangRussian);
  // The conversion is byte for byte; the placeholder letters go back unchanged.
  for (std::size_t i = 1; i < text.size() && i < out.size(); ++i)
    if (text[i - 1] == '%' && (text[i] == 'd' || text[i] == 's')) out[i] = text[i];
  return out;
}

std::string GetInterfaceText(int language, int number) {
  const Cell* cell = FindCell(language, number);
  if (!cell) return {};
  if (language == kLangRussian) return ConvertRussianColumnText(cell->text);
  return std::string(cell->text);
}

std::u16string GetInterfaceTextW(int language, int number, bool force) {
  const Cell* cell = FindCell(language, number);
  if (!cell) return {};
  std::string_view text = cell->text;
  if (number == kTextQuotingProsze || text == "Państwo"_w || text == "państwo"_w)
    return AnsiToWideText(text, kLangPolish, force);
  std::u16string wide;
  if (language == kLangRussian) {
    wide = AnsiToWideText(ConvertRussianColumnText(text), kLangRussian, force);
  } else {
    // Read by the code page the cell is stored in: its column's, or the Polish
    // one for Polish text in another column. A language without a column of its
    // own reads the Polish column, so it reads Polish bytes too.
    int codePage = cell->polishCodePage ? kLangPolish : InterfaceTextColumn(language);
    wide = AnsiToWideText(text, codePage, force);
  }
  if (number == kTextEndingInAGrave && !text.empty() && Byte(text.back()) == 224 && !wide.empty()) {
    char grave = CodePageSystemIsNtFamily() ? '\xE0' : '\xE1';
    wide.back() = AnsiCharToWide(grave, kLangFrench, force);
  }
  return wide;
}

std::u16string UnitKindText(int language, int kind, bool force) {
  // Text numbers of the unit kinds 1..29.
  static constexpr std::array<int, 29> kUnitTexts = {
      2192, 2220, 2193, 2222, 2194, 2195, 2196, 2197, 2199, 2200,  // lengths, square metre
      2201, 2202, 2203, 2204, 2206, 2205, 2209, 2219, 2207,        // areas, capacities
      2210, 2211, 2221, 2212, 2213, 2214, 2215,                    // masses
      2216, 2217, 2218,                                            // temperatures
  };
  if (kind < 1 || kind > static_cast<int>(kUnitTexts.size())) return {};
  return GetInterfaceTextW(language, kUnitTexts[static_cast<std::size_t>(kind - 1)], force);
}

}  // namespace vrk
