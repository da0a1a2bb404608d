// The viewer's letter bar: the alphabet of each language, the pictures of
// the letter buttons, and the captions and pictures a source language gives
// the bar's 32 buttons. Letters are single engine characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// The letter bar has this many buttons (tags 1 to 32).
inline constexpr int kLetterButtonCount = 32;

// The alphabet of the letter bar of each language 0..12, as engine text.
extern const std::array<std::string_view, 13> LetterBarAlphabets;

// One picture of the letter buttons: its letter, its number, the languages
// it serves and the languages it does not (bit n = language n).
struct TLiterySlownikImage {
  char Letter;
  int Picture;
  std::uint16_t Languages;
  std::uint16_t ExcludedLanguages;
};
extern const std::array<TLiterySlownikImage, 74> TLiterySlownikImages;

// The picture of a letter for a language: the first row with that letter
// whose languages hold the language and whose excluded languages do not; -1
// when there is none.
int LetterImageIndex(char letter, int language);

// One visible button of the bar: its tag, caption (one engine character)
// and picture.
struct LetterButton {
  int Tag;
  std::string Caption;
  int Picture;
};
// The visible buttons for a source language, in tag order: the language's
// alphabet upper-cased, one letter per button (at most 32); the buttons with
// a larger tag are hidden. No buttons for a language outside 0..12.
std::vector<LetterButton> BuildLetterBar(int language);

}  // namespace vrk
