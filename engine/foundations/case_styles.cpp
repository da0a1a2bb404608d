/*
 * Measures and reproduces the capitalisation of a word as one of the styles 0 to 4. Detection
 * builds the spelling a style would give and compares it with the word, while application maps the
 * word through the same byte tables. CaseStyleOf yields the same numbers from flags, so a style
 * found either way can be handed to ApplyCaseStyle for another word.
 */
#include "case_styles.h"

#include <algorithm>

#include "case_mapping.h"
#include "character_tests.h"

namespace vrk {

namespace {

// The styles.
constexpr int kStyleAllCapitals = 0;
constexpr int kStyleInitialCapital = 1;
constexpr int kStyleLower = 2;
constexpr int kStyleEveryWord = 3;
constexpr int kStyleMixed = 4;

// Digits, signs and blanks count as small too, since the table leaves them unchanged.
bool IsSmall(char c) { return LowCaseChar1250(c) == c; }

bool IsWordSeparator(char c) { return c == ' ' || c == '-' || c == '\xAD'; }

// The first character of the text and of every word upper-cased.
std::string UpperWordStarts(std::string text) {
  bool atStart = true;
  for (char& c : text) {
    if (IsWordSeparator(c)) {
      atStart = true;
    } else {
      if (atStart) c = UpCaseChar1250(c);
      atStart = false;
    }
  }
  return text;
}

}  // namespace

bool StartsLowerCase(std::string_view text) { return !text.empty() && IsSmall(text[0]); }

bool StartsUpperCase(std::string_view text) { return !text.empty() && UpCaseChar1250(text[0]) == text[0]; }

bool StartsWithUpperLetter(std::string_view text, int language) {
  return !text.empty() && IsUpperLetterOf(text[0], language);
}

bool IsAllUpperCase(std::string_view text) { return !text.empty() && UpperCase1250(text) == text; }

std::string LowerFirstChar(std::string_view text) {
  std::string s(text);
  if (!s.empty()) s[0] = LowCaseChar1250(s[0]);
  return s;
}

std::string CapitalizeFirst(std::string_view text, bool lowerRest) {
  if (text.size() < 2) return UpperCase1250(text);
  std::string s(1, UpCaseChar1250(text[0]));
  // The second character alone decides whether the rest is lowered: with lowerRest "mCDONALD"
  // gives "Mcdonald", but "mcDONALD" gives "McDONALD".
  if (lowerRest && !IsSmall(text[1])) {
    s += LowerCase1250(text.substr(1));
  } else {
    s += text.substr(1);
  }
  return s;
}

std::string CapitalizeWords(std::string_view text, bool lowerRest) {
  if (lowerRest && text.size() >= 2 && !IsSmall(text[1])) return UpperWordStarts(LowerCase1250(text));
  return UpperWordStarts(std::string(text));
}

int CaseStyleOf(bool firstCapital, bool allCapitals, bool everyWord) {
  if (allCapitals) return kStyleAllCapitals;
  if (everyWord) return kStyleEveryWord;
  return firstCapital ? kStyleInitialCapital : kStyleLower;
}

// The style tests lower the rest of the word whatever its second character,
// so that "McDonald" is mixed (4) and "Two Words" every word capitalised (3).
int DetectCaseStyle(std::string_view word) {
  // A word with nothing to lower, such as "" or "123", ends here as style 2. That is also why
  // first[0] below can rely on a word that is not empty.
  const std::string lower = LowerCase1250(word);
  if (lower == word) return kStyleLower;
  // A lone capital such as "A" fits two styles and counts as an initial capital; "AB" counts as
  // all capitals.
  if (UpperCase1250(word) == word) return word.size() == 1 ? kStyleInitialCapital : kStyleAllCapitals;
  std::string first = lower;
  first[0] = UpCaseChar1250(first[0]);
  if (first == word) return kStyleInitialCapital;
  if (UpperWordStarts(lower) == word) return kStyleEveryWord;
  return kStyleMixed;
}

std::string ApplyCaseStyle(std::string_view word, int style, bool flag) {
  switch (style) {
    case kStyleAllCapitals:
      return UpperCase1250(word);
    case kStyleInitialCapital:
      return CapitalizeFirst(word, flag);
    case kStyleLower:
      return flag ? LowerCase1250(word) : std::string(word);
    case kStyleEveryWord:
      // Lowering is requested here regardless of the flag, which matters only for styles 1 and 2.
      return CapitalizeWords(word, true);
    default:
      return std::string(word);
  }
}

bool IsCaseStyleIn(std::string_view word, std::initializer_list<int> styles) {
  return std::ranges::find(styles, DetectCaseStyle(word)) != styles.end();
}

}  // namespace vrk
