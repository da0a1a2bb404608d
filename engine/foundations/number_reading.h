// Reading numbers from text: figures with the separators of a language,
// ordinal suffixes, currency signs and number words; ordinals written in
// words; list labels such as "1." or "a)".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vrk {

// A cardinal number word of a language and the number it names.
struct TLiczbaWartosc {
  int Language;
  std::string_view Word;
  std::int64_t Value;
};
// An ordinal number word beside its cardinal word, with the number.
struct TLiczebnikTekst {
  int Language;
  std::string_view Cardinal;
  std::string_view Ordinal;
  std::int64_t Value;
};

// English, German, Polish and Spanish cardinal words.
extern const std::array<TLiczbaWartosc, 149> CardinalWords;
// Polish, Spanish and German ordinal words.
extern const std::array<TLiczebnikTekst, 85> OrdinalWords;

// The value a text states ("1.234,5" in Polish, "21st", "two hundred
// thirty"); `defaultValue` when it states none.
double TextToNumber(std::string_view text, int language, double defaultValue);

// The sum of the ordinal words of a text ("dwudziesty pierwszy" 21); -1 when
// a word is not an ordinal word of the language, 0 for a text without words.
std::int64_t OrdinalWordsToNumber(std::string_view text, int language);

// A list label: digits, or one ASCII letter, or a capital Roman numeral,
// followed by one ')' or '.' that ends the text.
bool IsEnumerationLabel(std::string_view text);

}  // namespace vrk
