// Russian notations: Cyrillic script (Windows-1251), the Latin transliteration
// with háček letters, Polish spelling, and the engine's own Latin transcription
// (Windows-1250 bytes). Converts single words and whole texts between them.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

// Notation numbers, the text formats of Russian.
inline constexpr int kNotationCyrillic = 0;
inline constexpr int kNotationPolishTranscription = 1;  // produced only
inline constexpr int kNotationLatin2 = 2;
inline constexpr int kNotationLatin3 = 3;
inline constexpr int kNotationLatin4 = 4;
inline constexpr int kNotationByEar5 = 5;  // produced only
inline constexpr int kNotationByEar6 = 6;  // produced only
inline constexpr int kNotationEngine = 7;

// Converts a Russian (language 6) text between two notations through Cyrillic;
// other languages, equal notations and notations that cannot be read (1, 5, 6,
// and any above 7) give the text unchanged.
std::string ConvertRussianNotation(std::string_view text, int language, int from, int to);
// Cyrillic (or, with fromEngine, engine text) in the Latin transliteration:
// ž č š šč for ж ч ш щ, ju ja for ю я, apostrophes for the signs.
std::string CyrillicToLatinTranslit(std::string_view text, bool fromEngine);
// The Latin transliteration (or Polish-spelled Latin) read back into Cyrillic.
std::string LatinToCyrillic(std::string_view text);
// Cyrillic (or, with fromEngine, engine text) in Polish spelling: sz cz szcz ż ł,
// je/ie/e after the context, ś ź ń for the soft consonants.
std::string CyrillicToPolishSpelling(std::string_view text, bool fromEngine);
// A Polish-spelled word in the engine's Russian transcription.
std::string PolishSpellingToTranscription(std::string_view text);

}  // namespace vrk
