/*
 * Answers yes-or-no questions about characters and whole tokens, chiefly through membership in
 * byte sets. Letter, case and vowel tests look up a set of the given language, while digits,
 * hyphens and joiners use fixed sets. Most token tests combine two helpers, one checking that a
 * text holds nothing outside a set and one counting its members, so they judge the shape of a
 * token and not its meaning.
 */
#include "character_tests.h"

#include "char_set.h"
#include "engine_text.h"
#include "language_table.h"

namespace vrk {

namespace {

constexpr CharSet kDigits = CharSet::Range('0', '9');
constexpr CharSet kHyphens{'-', 0xAD};
constexpr CharSet kJoiners{'&', ',', '-', 0xAD};
constexpr CharSet kWordMarks{'&', '\'', '-', '/', 0xB4};

bool InSet(char c, int language, LangSet set) { return LangSetOf(language, set).Contains(c); }

// Whether every character of s is in the set.
bool OnlyOf(std::string_view s, const CharSet& set) {
  for (char c : s)
    if (!set.Contains(c)) return false;
  // An empty text gets here and passes, so a test that needs content has to ask for it separately,
  // as IsRomanNumeral does with empty() and IsMoneyAmount with a count.
  return true;
}

int CountOf(std::string_view s, const CharSet& set) {
  int n = 0;
  for (char c : s) n += set.Contains(c) ? 1 : 0;
  return n;
}

}  // namespace

bool IsLetterOf(char c, int language) { return InSet(c, language, kSetLetters); }
bool IsLetterAt(std::string_view s, int pos, int language) {
  // CharAt yields '\0' outside the text, so the range test comes first and the language set is not
  // asked about a character that does not exist.
  return InRange(pos, 1, Len(s)) && IsLetterOf(CharAt(s, pos), language);
}
bool IsUpperLetterOf(char c, int language) { return InSet(c, language, kSetUpper); }
bool IsUpperLetterAt(std::string_view s, int pos, int language) {
  return InRange(pos, 1, Len(s)) && IsUpperLetterOf(CharAt(s, pos), language);
}
bool IsLowerLetterOf(char c, int language) { return InSet(c, language, kSetLower); }
bool IsVowelAt(std::string_view s, int pos, int language) {
  return InRange(pos, 1, Len(s)) && InSet(CharAt(s, pos), language, kSetVowels);
}
bool IsDigitChar(char c) { return kDigits.Contains(c); }
bool IsDigitAt(std::string_view s, int pos) { return InRange(pos, 1, Len(s)) && IsDigitChar(CharAt(s, pos)); }
bool IsHyphenChar(char c) { return kHyphens.Contains(c); }
bool IsHyphenAt(std::string_view s, int pos) { return InRange(pos, 1, Len(s)) && IsHyphenChar(CharAt(s, pos)); }
bool IsJoinerChar(char c) { return kJoiners.Contains(c); }
bool IsLetterOrDigit(char c, int language) { return IsLetterOf(c, language) || IsDigitChar(c); }
bool IsLetterOrDigitAt(std::string_view s, int pos, int language) {
  return InRange(pos, 1, Len(s)) && IsLetterOrDigit(CharAt(s, pos), language);
}
bool IsLetterDigitOrHyphen(char c, int language) { return IsLetterOrDigit(c, language) || IsHyphenChar(c); }
bool IsLetterDigitOrHyphenAt(std::string_view s, int pos, int language) {
  return InRange(pos, 1, Len(s)) && IsLetterDigitOrHyphen(CharAt(s, pos), language);
}
bool IsLetterDigitOrJoiner(char c, int language) { return IsLetterOrDigit(c, language) || IsJoinerChar(c); }
bool IsWordCharOrMark(char c, int language) { return IsLetterOrDigit(c, language) || kWordMarks.Contains(c); }
bool IsWordCharOfLanguage(char c, int language) {
  return IsLetterOrDigit(c, language) || InSet(c, language, kSetWordPunct);
}
bool IsWordCoreChar(char c, int language) { return IsLetterOrDigit(c, language); }

bool IsDottedCapitals(std::string_view s, int language, bool needTwo) {
  // An even length guarantees that s[i + 1] exists in the loop below. The empty text is refused
  // here because the loop would accept it.
  if (s.empty() || s.size() % 2 != 0) return false;
  if (needTwo && s.size() < 4) return false;
  for (std::size_t i = 0; i < s.size(); i += 2)
    if (!IsUpperLetterOf(s[i], language) || s[i + 1] != '.') return false;
  return true;
}

bool IsNumberText(std::string_view s, bool digitsOnly) {
  if (digitsOnly) return OnlyOf(s, kDigits);
  static constexpr CharSet kNumberChars = kDigits | CharSet{' ', '%', ',', '-', '.', 0xAD};
  return CountOf(s, kDigits) > 0 && OnlyOf(s, kNumberChars);
}

bool IsRomanNumeral(std::string_view s) {
  static constexpr CharSet kRoman = CharSet("CDILMVXcdilmvx");
  return !s.empty() && OnlyOf(s, kRoman);
}

bool IsClockTime(std::string_view s) {
  if (s.size() != 4 && s.size() != 5) return false;
  // Counted from the end, the separator stands third in both lengths: index 1 in "9:30", index 2
  // in "12.45".
  const char c = s[s.size() - 3];
  return c == '.' || c == ':';
}

bool IsDateText(std::string_view s) {
  // Each round allows one separator only, so "12.05/04" fails both. At least three digits are
  // needed, as in "1.2.3".
  for (char separator : {'.', '/'}) {
    const CharSet sep{Byte(separator)};
    if (CountOf(s, sep) == 2 && CountOf(s, kDigits) > 2 && OnlyOf(s, kDigits | sep)) return true;
  }
  return false;
}

bool IsMoneyAmount(std::string_view s) {
  static constexpr CharSet kCurrency{'$', 0x80, 0xA3};
  static constexpr CharSet kMoneyChars = kCurrency | kDigits | CharSet{',', '-', '.'};
  return CountOf(s, kCurrency) > 0 && OnlyOf(s, kMoneyChars);
}

bool IsYearBetween(std::string_view s, int minimum, int maximum) {
  if (s.size() != 4 || !OnlyOf(s, kDigits)) return false;
  int value = 0;
  // Exactly four digits were checked above, so the value stays within 0..9999 and cannot overflow:
  // "1984" runs through 1, 19, 198 and 1984.
  for (char c : s) value = value * 10 + (c - '0');
  return InRange(value, minimum, maximum);
}

}  // namespace vrk
