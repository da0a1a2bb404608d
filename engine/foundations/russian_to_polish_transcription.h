// How a Russian word sounds, written in Polish letters: the dictionary
// viewer shows it beside Russian headwords, and the phonetic display uses it
// for Russian transcriptions. The input is a word in the engine's Latin
// transcription of Russian with its stressed vowel written accented
// ("molokó"); the output spells it by ear ("małak´o"): unstressed o as "a",
// soft consonants with an inserted "i" or "j", hushing consonants as "sz",
// "cz", "ż", silent letters of clusters left out, and the stress marked with
// the acute sign 0xB4 (merged into a following a, e, i, u or y).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vrk {

// The Polish spelling by ear of a Russian word of a word class (13 when the
// entry has none); empty when the word has no stressed vowel or is "posle".
// Prepositions (5), conjunctions (6) and particles (10) are not stressed
// automatically; a one-vowel word of any other class is.
std::string RussianToPolishTranscription(std::string_view word, int wordClass);

// The words in which every e is read hard, in list order.
std::span<const std::string_view> HardEWords();
// The words in which some e after a consonant is read hard, in list order.
std::span<const std::string_view> HardEAfterConsonantWords();

}  // namespace vrk
