// The entry syntax of the main-format dictionary objects of a language pair
// (main dictionary, second main dictionary, proper names) and of the user
// dictionary: their thirteen character sets and marker texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/foundations/char_set.h"

namespace vrk {

// The character sets 1..13 (index 0..12) and the two marker texts of an
// entry syntax.
struct EntrySyntax {
  std::array<CharSet, 13> Sets{};
  std::string BodyMarker;
  std::string TailMarker;
};

// The syntax of the main-format objects of the pair (first, second language).
EntrySyntax MainFormatSyntaxOfPair(int firstLanguage, int secondLanguage);

// The syntax of the user-dictionary object: set 4 "(", set 9 ",", ";", set 13
// "+", no marker texts.
EntrySyntax UserDictionarySyntax();

class TTransSlownik;

// Gives a dictionary object of a main-format kind (0 main, 2 user, 4 second
// main, 10 proper names) the entry syntax that the dictionary set gives it
// for the pair: the pair's syntax for 0, 4 and 10 (the tail marker only for
// the main dictionary), the user syntax for 2; other kinds are left alone.
void ApplyEntrySyntax(TTransSlownik& dictionary, int kind, int firstLanguage, int secondLanguage);

// One row of the pair table: the pairs ("pl-en", several separated by
// blanks) and the sets 1, 3, 5, 6, 7, 8, 10, 11, 12 and the tail marker, each
// as blank-separated items (a character, or a decimal character code).
struct PairSyntaxRow {
  std::string_view Pairs;
  std::array<std::string_view, 10> Cells;
};
// The pairs whose syntax differs from the starting values, in table order.
extern const std::array<PairSyntaxRow, 15> kPairSyntaxRows;

}  // namespace vrk
