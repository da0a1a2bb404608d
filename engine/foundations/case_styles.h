// Case styles: how a translated word takes over the capitalisation of its
// source. Styles: 0 all capitals, 1 initial capital, 2 lower case, 3 every
// word capitalised, 4 mixed.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vrk {

// The text is not empty and its first character is unchanged by
// LowCaseChar1250 / UpCaseChar1250 (a leading digit satisfies both).
bool StartsLowerCase(std::string_view text);
bool StartsUpperCase(std::string_view text);
// The first character is an upper-case letter of the language.
bool StartsWithUpperLetter(std::string_view text, int language);
// Not empty and unchanged by UpperCase1250.
bool IsAllUpperCase(std::string_view text);

// The first character lower-cased.
std::string LowerFirstChar(std::string_view text);
// The first character upper-cased; with lowerRest the rest lower-cased too,
// unless the second character is already small. Texts shorter than two
// characters are upper-cased whole.
std::string CapitalizeFirst(std::string_view text, bool lowerRest);
// The first character of every word (words separated by blanks, '-' and soft
// hyphens) upper-cased; with lowerRest a text whose second character is not
// small is lower-cased first.
std::string CapitalizeWords(std::string_view text, bool lowerRest);

// The style of three flags: all capitals 0, else every word 3, else first capital 1, else 2.
int CaseStyleOf(bool firstCapital, bool allCapitals, bool everyWord);
// The style a word is written in.
int DetectCaseStyle(std::string_view word);
// The word written in a style (2 lowers only with the flag; 4 and others
// leave the word unchanged).
std::string ApplyCaseStyle(std::string_view word, int style, bool flag);
// DetectCaseStyle of the word is one of the styles.
bool IsCaseStyleIn(std::string_view word, std::initializer_list<int> styles);

}  // namespace vrk
