// Helpers that cut dictionary lines apart: the headword and the body of a
// line, the code groups of a main-format body, grammar-code cleaning, the
// display text of a meaning, alternative readings and word-list look-ups.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundations/char_set.h"

namespace vrk {

// Module constants of the entry syntax.
inline constexpr std::string_view kHeadwordSeparator = "_";
inline constexpr std::string_view kOpeningBrace = "{";
inline constexpr std::string_view kClosingBrace = "}";
inline constexpr CharSet kCodeMarkers{'*'};
inline constexpr CharSet kDefaultWordMarkers{'#', ',', ';', '|', 166};
inline constexpr unsigned char kMeaningSeparatorChar = 215;  // "×"
inline constexpr std::string_view kDoubleGrave = "``";
inline constexpr CharSet kPlusSet{'+'};

// The headword of a line: the trimmed text before the separator; without the
// separator by mode: 0 the whole line, 1 its first blank-delimited word (the
// whole line when it begins with a blank or has none), 2 nothing. Then the
// characters of `deleteSet` go and bracketed parts opened by `bracketKinds`.
std::string LineHeadword(std::string_view line, std::string_view separator, int mode, const CharSet& bracketKinds = {},
                         const CharSet& deleteSet = {});

// The body of a line: the text after the separator; with `skipFirstWord` from
// the first blank at or after that point. Without the separator: mode 1 gives
// the text after the first blank, other modes the empty text.
std::string TextAfterSeparator(std::string_view line, std::string_view separator, int mode, bool skipFirstWord);

// The code group of a main-format line ("headword_#code text #code text")
// whose cleaned code is in the angle-bracket list `codeList` (the first group
// when the list is empty): the whole group from its "#" up to the next "#"
// with `wholeGroup`, else its text after the code. Empty when none matches.
std::string FindCodeGroup(std::string_view line, std::string_view codeList, int alphabet, bool wholeGroup);

// A grammar-code text cleaned: blanks, "#", "_" and `extraSet` removed; German
// (alphabet 3) loses trailing ">"; English (alphabet 1) keeps from its first
// digit on (only its last character without a digit); `cutAtMarks` cuts at the
// first character 134 or 135; trailing characters 134 and 135 go.
std::string CleanGrammarCode(std::string_view code, int alphabet, bool cutAtMarks, const CharSet& extraSet = {});

// The display and comparison text of a meaning: `deleteChars` removed,
// bracketed parts deleted (but the kinds in `keepBrackets`) when
// `deleteBrackets`, every word marker ("$", "*", "+", "`" and `wordMarkers`,
// by default "#", ",", ";", "|", 166) deleted up to the next blank, unless
// `keepCodes` keeps the "*" codes; "///", "//" and "/-/" removed; blanks
// collapsed. In the Russian transcription (alphabet 9) a "$" inside a word is
// a letter.
std::string StripEntryMarkup(std::string_view text, int alphabet, bool deleteBrackets, const CharSet& deleteChars = {},
                             const CharSet& wordMarkers = {}, const CharSet& keepBrackets = {},
                             bool keepCodes = false);

// The reading of a meaning in which each alternative written in "<" ">"
// replaces the word before it ("colour <color> scheme" gives "color scheme");
// a word before that one beginning with a character of `extendSet` goes too.
// A replaced word that begins with a character of `codeMarkers` is the
// inflection code of the word before it, and that word goes with it
// ("iść *8 <pójść *9>" gives "pójść *9"). Empty when the text has no "<".
std::string ReplaceByAlternatives(std::string_view text, const CharSet& extendSet,
                                  const CharSet& codeMarkers = {});

// The first word of a text (words delimited by the characters 134 and 135)
// that is in the angle-bracket list; empty when none is.
std::string FindListWordInText(std::string_view text, std::string_view angleList);

}  // namespace vrk
