// The engine's own Windows-1250 case mapping (fixed tables, identical on every
// system, never consulting a locale) and its accent folding per language:
// dictionary look-ups retried without accents, German words compared with
// their spellings without umlauts, Russian stress marks removed.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

// The capital of a small letter; every other byte unchanged (ß, ÷, ˙, ľ stay).
char UpCaseChar1250(char c);
// The small letter of a capital; every other byte unchanged (×, ß, Ľ stay).
char LowCaseChar1250(char c);
// A text mapped character by character.
std::string UpperCase1250(std::string_view s);
std::string LowerCase1250(std::string_view s);
// True when the character has no small-to-capital mapping (digits, capitals, ...).
bool IsUpperCaseChar1250(char c);
// True when the character has no capital-to-small mapping.
bool IsLowerCaseChar1250(char c);

// The text with the accented letters of the language replaced by plain ones
// (German umlauts and ß by two letters, the French ligature by "oe"). Polish
// and Czech letters fold only with their flags; for Russian only the stress
// letters of the transcription fold, ё only with foldYo.
std::string FoldAccents(std::string_view text, int language, bool foldYo, bool foldPolish, bool foldCzech);
// Russian only: each stressed vowel becomes its plain letter, optionally
// with the stress sign 0xB4 inserted before or after it.
std::string SeparateRussianStress(std::string_view text, int language, bool insertMark, bool markAfter);
// German spellings without umlauts back to umlauts ("Aepfel" -> "Äpfel").
std::string RestoreGermanUmlauts(std::string_view text);
// French only: the ligatures Œ and œ become "Oe" and "oe".
std::string ExpandFrenchLigatures(std::string_view text, int language);

}  // namespace vrk
