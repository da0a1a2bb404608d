// The character and token tests every tokenizer, analyser and dictionary
// routine calls: letters, vowels, digits, hyphens and joiners of a language
// (read from the language table), and the shapes of whole tokens (dotted
// capitals, numbers, Roman numerals, clock times, dates, money, years).
//
// The variants ending in `At` test the character at a 1-based position and
// are false outside 1..length.
#pragma once

#include <string_view>

namespace vrk {

// A letter of the language (set 0).
bool IsLetterOf(char c, int language);
bool IsLetterAt(std::string_view s, int pos, int language);
// An upper-case letter of the language (set 1).
bool IsUpperLetterOf(char c, int language);
bool IsUpperLetterAt(std::string_view s, int pos, int language);
// A lower-case letter of the language (set 2).
bool IsLowerLetterOf(char c, int language);
// A vowel of the language (set 3).
bool IsVowelAt(std::string_view s, int pos, int language);
// '0'..'9'.
bool IsDigitChar(char c);
bool IsDigitAt(std::string_view s, int pos);
// '-' or the soft hyphen 0xAD.
bool IsHyphenChar(char c);
bool IsHyphenAt(std::string_view s, int pos);
// '&', ',', '-' or the soft hyphen.
bool IsJoinerChar(char c);
// A letter of the language or a digit.
bool IsLetterOrDigit(char c, int language);
bool IsLetterOrDigitAt(std::string_view s, int pos, int language);
// A letter, a digit or a hyphen.
bool IsLetterDigitOrHyphen(char c, int language);
bool IsLetterDigitOrHyphenAt(std::string_view s, int pos, int language);
// A letter, a digit or a joiner.
bool IsLetterDigitOrJoiner(char c, int language);
// A letter, a digit, '&', the apostrophe, '-', '/' or the acute sign 0xB4.
bool IsWordCharOrMark(char c, int language);
// A letter, a digit or the language's in-word punctuation (set 6).
bool IsWordCharOfLanguage(char c, int language);
// The core of a word around a cursor: a letter or a digit.
bool IsWordCoreChar(char c, int language);

// One or more pairs of an upper-case letter and '.' ("U.S.A."); with needTwo
// at least two pairs.
bool IsDottedCapitals(std::string_view s, int language, bool needTwo);
// A number written with digits (digitsOnly), or digits with blanks, '%', ',',
// '-', '.' and soft hyphens (at least one digit).
bool IsNumberText(std::string_view s, bool digitsOnly);
// Only the letters C D I L M V X, in either case.
bool IsRomanNumeral(std::string_view s);
// A clock time such as "9:30" or "12.45".
bool IsClockTime(std::string_view s);
// A date such as "12.05.2004" or "12/05/04".
bool IsDateText(std::string_view s);
// A money amount: a currency sign ($, euro, pound) with digits, ',', '-', '.'.
bool IsMoneyAmount(std::string_view s);
// Four digits whose value lies in minimum..maximum.
bool IsYearBetween(std::string_view s, int minimum, int maximum);

}  // namespace vrk
