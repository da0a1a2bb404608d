// The language table: every language number 0..12 with its codes and its seven
// character classes, and the small helpers built on it (code look-up, syllable
// and token counting, the Polish adjective of a language, Spanish inverted
// marks), plus a few general helpers kept beside them (program file and
// folder, byte-set parsing, duplicate-line removal, bit helpers).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "char_set.h"

namespace vrk {

// Language numbers.
inline constexpr int kLangPolish = 0;
inline constexpr int kLangEnglish = 1;
inline constexpr int kLangFrench = 2;
inline constexpr int kLangGerman = 3;
inline constexpr int kLangItalian = 4;
inline constexpr int kLangSpanish = 5;
inline constexpr int kLangRussian = 6;
inline constexpr int kLangHungarian = 7;
inline constexpr int kLangSwedish = 8;
inline constexpr int kLangPortuguese = 9;
inline constexpr int kLangCzech = 10;
inline constexpr int kLangDanish = 11;
inline constexpr int kLangTurkish = 12;
inline constexpr int kLanguageCount = 13;

// The indices of the seven character classes of a language record.
enum LangSet : int {
  kSetLetters = 0,
  kSetUpper = 1,
  kSetLower = 2,
  kSetVowels = 3,
  kSetConsonants = 4,
  kSetAccented = 5,    // the language's own accented letters
  kSetWordPunct = 6,   // punctuation that may stand inside a word
};

// One language record: its native name, two codes and seven character sets.
struct TLangConst {
  std::string_view Name;   // the language's own name (engine bytes; empty for 7..12)
  std::string_view Code;   // two-letter code (file names, command lines, registry)
  std::string_view Code3;  // three-letter code
  std::array<CharSet, 7> Sets;
};

// The language table, indexed by language number.
extern const std::array<TLangConst, kLanguageCount> LangConsts;

// The record of a language; a number outside 0..12 gives a record with empty
// codes and empty sets, so no character passes a test of an unknown language.
const TLangConst& LangConst(int language);
// One character set of a language (empty for an unknown language).
const CharSet& LangSetOf(int language, LangSet set);

// The language whose two-letter code equals the code lower-cased; 0 when none.
int LanguageFromCode(std::string_view code);
// The two-letter code of a language (empty for an unknown number).
std::string LanguageCode(int language);
// The column of the seven-column interface text tables for a language.
int InterfaceTextColumn(int language);
// The Polish adjective naming a language ("angielski"); empty when suppressed.
std::string LanguageAdjectivePl(int language, bool suppress);
// Spanish only: puts the inverted mark (¡ or ¿, Windows-1252 bytes) in front
// of a sentence closed by '!' or '?', unless it already starts with it.
std::string AddSpanishInvertedMark(std::string_view sentence, char closingMark, int language);

// The number of runs of non-delimiter characters.
int CountTokens(std::string_view text, const CharSet& delimiters);
// Whether the text has exactly n tokens.
bool HasTokenCount(std::string_view text, int n, const CharSet& delimiters);
// How many characters of the text are in the set.
int CountSetChars(std::string_view text, const CharSet& set);
// The number of syllables (vowel groups) of a word in a language.
int CountSyllables(std::string_view word, int language);

// The full file name of the running program.
std::string GetProgramFileName();
// The program's folder with a trailing separator.
std::string ProgramFolder();
// The program's folder without a trailing separator.
std::string ProgramDir();
// The major version of the host system's platform interface; fixed (see .cpp).
int WindowsMajorVersion();

// A byte set from a list of numbers and ranges ("1,3-5;200..202").
CharSet ParseByteSet(std::string_view text);
// Deletes every line equal to an earlier one; returns how many were deleted.
int DeleteDuplicateLines(std::vector<std::string>& lines);
// The value, or one step back or forward when `step` is set.
int StepIf(int value, bool step, bool backward);
// The value with only bits first..last (0-based, inclusive) kept.
std::uint32_t MaskBits(std::uint32_t value, int first, int last);

}  // namespace vrk
