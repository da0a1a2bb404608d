// The fixed lists and the homograph table of the English word's token
// preparation and form codes (english_word_tokens.cpp), one item a line in
// their fixed order; the tests check their counts and ends.
#pragma once

#include <array>
#include <string_view>

#include "engine/foundations/engine_text.h"

namespace vrk::english_tokens {

// The first parts before a hyphen that keep a hyphenated token whole (20).
inline constexpr std::string_view kHyphenPrefixes =
    "<post>"
    "<inter>"
    "<infra>"
    "<super>"
    "<semi>"
    "<self>"
    "<pre>"
    "<non>"
    "<re>"
    "<aero>"
    "<apo>"
    "<arch>"
    "<astro>"
    "<auto>"
    "<bio>"
    "<bi>"
    "<un>"
    "<co>"
    "<sub>"
    "<over>";

// The redirect and special sub-record codes, never a usable reading (11);
// "Ą" is the byte 165.
inline constexpr std::string_view kSpecialCodes =
    "<=>"
    "<Ą>"_w
    "<91>"
    "<92>"
    "<93>"
    "<94>"
    "<95>"
    "<96>"
    "<391>"
    "<392>"
    "<395>";

// The sub-record codes of verbs (20).
inline constexpr std::string_view kVerbCodes =
    "<31>"
    "<32>"
    "<306>"
    "<307>"
    "<36>"
    "<37>"
    "<371>"
    "<38>"
    "<391>"
    "<392>"
    "<395>"
    "<34>"
    "<341>"
    "<35>"
    "<350>"
    "<351>"
    "<352>"
    "<353>"
    "<356>"
    "<3V>";

// The first parts that a compound is split after when its rest is a known
// form (the first that begins the token counts).
inline constexpr std::array<std::string_view, 4> kCompoundPrefixes = {"school", "fire", "gun", "front"};

// The form codes a compound's rest must have in the cross-references, and
// the codes of the meanings both parts keep: 1 to 6, 8 to 17, 21, 23, 25 to
// 29, 60 to 62, 65, 66.
inline constexpr std::array<int, 28> kCompoundRestCodes = {1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 13, 14, 15,
                                                           16, 17, 21, 23, 25, 26, 27, 28, 29, 60, 61, 62, 65, 66};

// One row of the homograph table: the set of codes that a headword's
// meanings have together, and the combined code they all take. A row that
// narrows keeps only `Narrowed` as the codes that are recoded.
struct HomographRow {
  std::array<int, 4> Codes;  // ascending, 0 after the last
  int Combined;
  std::array<int, 4> Narrowed = {};  // empty: the row's own codes
};

// The homograph table (27 rows).
inline constexpr std::array<HomographRow, 27> kHomographs = {{
    {{1, 21}, 2},
    {{1, 22}, 3},
    {{1, 31}, 4},
    {{1, 21, 31}, 5},
    {{1, 22, 31}, 6},
    {{1, 21, 22}, 8},
    {{1, 21, 22, 31}, 9},
    {{1, 52}, 10},
    {{1, 51}, 11},
    {{1, 53}, 12},
    {{1, 56}, 13},
    {{1, 57}, 14},
    {{1, 15}, 16},
    {{15, 32}, 17},
    {{21, 31}, 23},
    {{22, 31}, 24},
    {{21, 22}, 25},
    {{21, 22, 31}, 26},
    {{21, 99}, 27},
    {{21, 31, 99}, 27, {21, 99}},
    {{31, 52}, 35},
    {{31, 51}, 56},
    {{31, 52, 53}, 56},
    {{31, 53}, 57},
    {{80, 82}, 81},
    {{90, 91}, 95},
    {{90, 91, 99}, 96},
}};

}  // namespace vrk::english_tokens
