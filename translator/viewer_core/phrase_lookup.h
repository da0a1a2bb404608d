// Two look-up helpers of the dictionary windows and the frequency analysis:
// the longest run of whole words at the start of a text that is a headword,
// and the references of a Polish participle or verbal noun read through its
// base form.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vrk {

class TTransSlownik;
class TTransSlownikOdwolan;

// The length in characters of the longest whole-word prefix of the text
// (engine text) that is a headword, 0 when none. The text must hold a
// space: a single word gives 0. The dictionaries are tried in the order
// user, cross-reference, main (any may be null); the first with a hit gives
// the result. `firstLetterOption` is the look-up's lower-first byte.
int MatchLongestPhrase(TTransSlownikOdwolan* references, TTransSlownik* main, TTransSlownik* user,
                       std::string_view text, std::uint8_t firstLetterOption);

// One row of the participle endings: the ending, what replaces it to give
// the base form, the base form's reference code and the code the
// participle's references get.
struct ParticipleEnding {
  std::string_view Ending;
  std::string_view Replacement;
  std::uint8_t Code;
  std::uint8_t NewCode;
};
// The 34 rows, in the order they are tried.
extern const std::array<ParticipleEnding, 34> ParticipleEndings;

// The first row whose ending ends the word (any case) gives the base form;
// its references of the row's code stay in the dictionary's FoundReferences,
// recoded, with the word as their form. False when no row applies (no
// look-up then), the base form is unknown or no reference has the code.
bool FindParticipleReferences(TTransSlownikOdwolan& references, std::string_view word);

}  // namespace vrk
