/*
 * Gives each language the letters of its button bar and finds the picture for each letter. One
 * table of 74 picture rows is filled from three letter strings; building a bar upper-cases the
 * language's alphabet, walks it letter by letter and looks each one up in that table. The language
 * number is both the index into the alphabets and the bit tested in a row's masks, so the
 * alphabets must stay in language-number order.
 */
#include "letter_bar.h"

#include "engine/foundations/case_mapping.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"

namespace vrk {

const std::array<std::string_view, 13> LetterBarAlphabets = {
    "ABCĆDEFGHIJKLŁMNOÓPRSŚTUVWYZŹŻ"_w,   // Polish
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"_w,       // English
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"_w,       // French
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"_w,       // German
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"_w,       // Italian
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"_w,       // Spanish
    "ABVGDEŽZIJKLMNOPRSTUFHCČŠŞYĚŰÂ"_w,   // Russian, in its transcription letters
    "ABCDEFGHIJKLMNOÖPQRSTUÜVWXYZ"_w,     // 7
    "ABCDEFGHIJKLMNOPQRSTUVWXYZĹÄÖ"_w,    // 8
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"_w,       // 9
    "ABCČDEFGHŢIJKLMNOPQRŘSŠTUVWXYZŽ"_w,  // 10
    "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖĹ"_w,    // 11
    "ABCÇDEFGQHÝIJKLMNOÖPRSŞTUÜVWXYZ"_w,  // 12
};

namespace {

// One bit per language, the lowest for language 0; the 16-bit masks have room for at most 16
// languages.
constexpr std::uint16_t kAllLanguages = (1U << kLanguageCount) - 1;
constexpr std::uint16_t kRussianOnly = 1U << kLangRussian;

// The rows in picture order: the Latin letters for every language but
// Russian, the Russian transcription letters for Russian only, then the
// further Latin letters.
constexpr std::string_view kLatinLetters = "ABCĆDEFGHIJKLŁMNOÓPQRSŚTUVWXYZŹŻ"_w;
constexpr std::string_view kRussianLetters = "ABVGDEŽZIJKLMNOPRSTUFHCČŠŞYĚŰÂ"_w;
constexpr std::string_view kFurtherLetters = "ĹÄÖÜČŘŠŽÇĐÝŞ"_w;

constexpr std::array<TLiterySlownikImage, 74> MakeImages() {
  std::array<TLiterySlownikImage, 74> rows{};
  int n = 0;
  const auto add = [&](std::string_view letters, std::uint16_t languages, std::uint16_t excluded) {
    for (char c : letters) {
      // The row index doubles as the picture number: the Latin letters take 0 to 31, the Russian
      // ones 32 to 61, the further ones 62 to 73. A letter inserted in the middle renumbers the
      // pictures after it.
      rows[static_cast<std::size_t>(n)] = TLiterySlownikImage{c, n, languages, excluded};
      ++n;
    }
  };
  add(kLatinLetters, kAllLanguages, kRussianOnly);
  add(kRussianLetters, kRussianOnly, 0);
  add(kFurtherLetters, kAllLanguages, kRussianOnly);
  return rows;
}

// Fewer letters would leave zeroed rows at the end, more would write past the array.
static_assert(kLatinLetters.size() + kRussianLetters.size() + kFurtherLetters.size() == 74);

}  // namespace

const std::array<TLiterySlownikImage, 74> TLiterySlownikImages = MakeImages();

int LetterImageIndex(char letter, int language) {
  if (!InRange(language, 0, kLanguageCount - 1)) return -1;
  const std::uint16_t bit = static_cast<std::uint16_t>(1U << language);
  // A letter can have several rows, so the masks decide: 'A' is picture 0 for English, but Russian
  // is excluded from that row and the search goes on to 32.
  for (const auto& row : TLiterySlownikImages)
    if (row.Letter == letter && (row.Languages & bit) != 0 && (row.ExcludedLanguages & bit) == 0) return row.Picture;
  return -1;
}

std::vector<LetterButton> BuildLetterBar(int language) {
  std::vector<LetterButton> buttons;
  if (!InRange(language, 0, kLanguageCount - 1)) return buttons;
  const std::string alphabet = UpperCase1250(LetterBarAlphabets[static_cast<std::size_t>(language)]);
  // A letter without a picture row still gets its button, with picture -1.
  for (std::size_t i = 0; i < alphabet.size() && i < static_cast<std::size_t>(kLetterButtonCount); ++i)
    buttons.push_back(LetterButton{static_cast<int>(i) + 1, std::string(1, alphabet[i]), LetterImageIndex(alphabet[i], language)});
  return buttons;
}

}  // namespace vrk
