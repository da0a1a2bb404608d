// The grammar-code sets and code tables of the English rule passes, grouped
// by the pass file that first reads them (the word lists are in
// english_pass_lists.h). Each set is exactly the codes its rules name; the
// tests check every set and table.
#pragma once

#include <array>
#include <cstdint>

#include "engine/foundations/char_set.h"

namespace vrk::english_codes {

// ---- Noun or verb reading of ambiguous forms (english_passes_noun_verb_forms.cpp)

// Codes that can be a verb's base form, present or past participle.
inline constexpr CharSet kVerbFormCodes = {4, 5, 6, 9, 13, 14, 23, 24, 26, 31, 35, 56, 57};
// Determiners after which a word reads as a noun.
inline constexpr CharSet kNounDeterminerCodes = {104, 105, 116, 117, 122, 123, 126, 127, 128};
// Codes that open an object after a verb.
inline constexpr CharSet kObjectCodes = {80, 81, 82, 102, 103, 104, 105, 109, 110, 116, 117, 122, 123, 126, 127, 128};
// The same with 125 in place of 102.
inline constexpr CharSet kObjectCodesWith125 =
    (kObjectCodes - CharSet{102}) | CharSet{125};

// ---- Noun group building (english_passes_noun_groups.cpp)

// Codes that can open a noun group.
inline constexpr CharSet kNounGroupCodes =
    CharSet{1, 2, 3, 8, 12, 15, 16, 21, 22, 25, 28, 29, 41, 53, 60, 61, 62, 65, 66, 80, 81, 82, 255} |
    CharSet::Range(101, 110) | CharSet::Range(112, 130);

// The kinds of noun-group element by code: 1 to 6 the group takes the word
// and goes on, 9 it takes the word and ends, 0 (any other code) it ends
// before the word.
struct ElementKindRow {
  int Kind;
  CharSet Codes;  // empty for the row of every other code
};
inline constexpr std::array<ElementKindRow, 8> kElementKinds = {{
    {1, CharSet{21, 22, 25, 28, 29, 53, 80, 104, 105, 116, 117, 128}},  // adjectival word, article, numeral
    {2, CharSet{61, 62, 65, 66}},                                       // possessive noun
    {3, CharSet{81, 106, 109, 110, 115, 129} | CharSet::Range(118, 127)},  // determiner or quantifier
    {4, CharSet{2, 3, 8, 12, 41, 51}},       // modifier: noun or adjective, participle
    {5, CharSet{1, 255}},                    // singular noun
    {6, CharSet{15, 16, 60}},                // plural noun
    {9, CharSet{82, 101, 102, 103, 107, 108, 112, 113, 114, 130}},  // personal pronoun, a group of its own
    {0, CharSet{}},                          // every other code
}};

// The noun reading of an ambiguous code (the code itself when it has none).
struct CodePair {
  int From;
  int To;
};
inline constexpr std::array<CodePair, 10> kNounReadings = {{
    {4, 1}, {5, 2}, {6, 3}, {9, 8}, {10, 1}, {17, 15}, {23, 21}, {24, 22}, {26, 25}, {27, 21},
}};
constexpr int NounReadingOf(int code) {
  for (const CodePair& p : kNounReadings)
    if (p.From == code) return p.To;
  return code;
}

// ---- Adverb, preposition and conjunction readings (english_passes_adverb_conjunction_readings.cpp)

// Codes of a word before "forward", "close" or "near" that make it an adjective.
inline constexpr CharSet kAdjectiveContextCodes =
    CharSet::Range(31, 49) | CharSet{80, 104, 105, 116, 117, 122, 123, 127, 128};
// Participle and past-form codes.
inline constexpr CharSet kParticipleFormCodes = {11, 12, 13, 14, 51, 53, 56, 57};

// ---- Readings of "that" (english_that_readings.cpp)

// The codes of content words (nouns, adjectives, verb forms, pronouns and
// numerals); a "that" with none of them before it opens the utterance.
inline constexpr CharSet kThatOpeningCodes =
    CharSet::Range(0, 6) | CharSet::Range(8, 17) | CharSet::Range(21, 29) |
    CharSet{31, 32, 35, 41, 51, 52, 53, 56, 57, 60, 61, 62, 65, 66, 80, 81, 82} | CharSet::Range(101, 130);

}  // namespace vrk::english_codes
