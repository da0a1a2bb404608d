// The engine encoding per language: every language is held in Windows-1250
// bytes, with a few substitutions for Western letters that Windows-1250 lacks
// and a Latin transcription for Russian. Text of another display code page
// (Windows-1252, Windows-1251 for Russian, Windows-1254 for Turkish) is
// converted at the edges with these functions.
//
// Alphabet numbers 0..16 name the collation rules of a language (see
// headword_collation.h); the conversions are chosen by alphabet as well.
#pragma once

#include <string>
#include <string_view>

#include "char_set.h"

namespace vrk {

// Alphabets 0..16.
inline constexpr int kAlphabetCount = 17;

// The alphabet of a language 0..12 (Polish 4, English 1, ...); 0 for any other.
int LanguageToAlphabet(int language);
// The language of an alphabet (7 and 8 both Italian); 0 for 0, 11, 12 and others.
int AlphabetToLanguage(int alphabet);

// One character converted into the engine encoding (toEngine) or out of it,
// by the tables of the alphabet.
char ConvertEngineChar(char c, bool toEngine, int alphabet);

// Display text of an alphabet / a language to engine text, every character.
std::string TextToEngineByAlphabet(std::string_view text, int alphabet);
std::string TextToEngine(std::string_view text, int language);

// Display text to engine text and back, only for the languages whose display
// code page differs (French, Italian, Russian, Swedish, Portuguese, Turkish);
// every other language is returned unchanged.
std::string LanguageToEngine(std::string_view text, int language);
std::string EngineToLanguage(std::string_view text, int language);
// The same for Russian (language 6) only.
std::string RussianToEngine(std::string_view text, int language);
std::string EngineToRussian(std::string_view text, int language);

// Converts parts of a dictionary line to display: part 1 the text before the
// first '_', part 2 the text after it, part 4 the stretches that begin at a
// character of startSet and run up to the next character of stopSet; any
// other part the whole line.
std::string EngineLineToLanguage(std::string_view line, int alphabet, int part, const CharSet& stopSet,
                                 const CharSet& startSet);

// A vowel with an accent: in stressMode the stress letter of the Russian
// transcription, else a small vowel with a diaeresis, a grave or an acute
// (Windows-1252 bytes). Any other character is returned unchanged.
char AccentVowel(char c, bool diaeresis, bool grave, bool stressMode);

}  // namespace vrk
