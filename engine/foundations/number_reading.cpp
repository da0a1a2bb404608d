/*
 * Turns written numbers into values, trying figures first and number words second, and recognises
 * list labels. TextToNumber cleans one working copy of the text step by step, hands a result that
 * begins with a digit to ReadFloat and looks up the words of anything else. OrdinalWordsToNumber
 * walks its text with a similar token loop but gives up at the first unknown word. The functions
 * keep no state between calls.
 */
#include "number_reading.h"

#include <charconv>
#include <string>
#include <system_error>

#include "affix_rules.h"
#include "case_mapping.h"
#include "character_tests.h"
#include "char_set.h"
#include "engine_text.h"
#include "language_table.h"
#include "text_scanning.h"

namespace vrk {

namespace {

// Reads the whole text as a floating-point number.
bool ReadFloat(const std::string& s, double& value) {
  const char* end = s.data() + s.size();
  // from_chars ignores the locale and expects '.', so the caller converts the separator first; the
  // test on p rejects leftovers, as in "12kg".
  auto [p, ec] = std::from_chars(s.data(), end, value, std::chars_format::general);
  return ec == std::errc() && p == end;
}

constexpr CharSet kNumberWordDelimiters{' ', '-', 0xAD};

}  // namespace

double TextToNumber(std::string_view text, int language, double defaultValue) {
  const char decimalSeparator = language == kLangPolish ? ',' : '.';
  const char thousandsSeparator = language == kLangPolish ? '.' : ',';
  std::string s;
  // Thousands separators must go before the decimal separator becomes '.': in Polish "1.234,5"
  // passes through "1234,5" to "1234.5".
  for (char c : text)
    if (c != thousandsSeparator && c != '%') s += c;
  s = Trim(s);
  std::string stripped;
  if (language == kLangEnglish) {
    // Without the guard the "nd" rule would match the end of "thousand".
    if (!EndsWith(s, "thousand", false) && ApplySuffixRules(s, "st=,nd=,rd=,th=", stripped, false)) s = stripped;
  } else if (language == kLangFrench) {
    if (ApplySuffixRules(s, "er=,\xE8re=,\xE8me=", stripped, false)) s = stripped;  // 0xE8: è
  }
  if (s.size() >= 2 && (s[0] == '$' || Byte(s[0]) == 0x80 || Byte(s[0]) == 0xA3) && IsDigitChar(s[1])) s.erase(0, 1);
  for (char& c : s)
    if (c == decimalSeparator) c = '.';
  if (!s.empty() && IsDigitChar(s[0])) {
    double value = 0;
    return ReadFloat(s, value) ? value : defaultValue;
  }
  double result = defaultValue;
  int start = 1;
  int stop = 1;
  while (start <= Len(s)) {
    const std::string word = NextToken(s, start, stop, kNumberWordDelimiters, false);
    if (start > Len(s)) break;
    start = stop;
    for (const auto& record : CardinalWords) {
      if (record.Language != language || record.Word != word) continue;
      const auto v = static_cast<double>(record.Value);
      // With a default of 0, "two hundred thirty" goes 2, 2 * 100 = 200, 200 + 30 = 230; unknown
      // words are skipped.
      if (result > 0) {
        result = record.Value < 100 ? result + v : result * v;
      } else {
        result = v;
      }
      break;
    }
  }
  return result;
}

std::int64_t OrdinalWordsToNumber(std::string_view text, int language) {
  std::int64_t sum = 0;
  int start = 1;
  int stop = 1;
  const CharSet blanks{' '};
  while (start <= Len(text)) {
    const std::string word = NextToken(text, start, stop, blanks, false);
    if (start > Len(text)) break;
    start = stop;
    bool found = false;
    for (const auto& record : OrdinalWords) {
      if (record.Language == language && record.Ordinal == word) {
        sum += record.Value;
        found = true;
        break;
      }
    }
    if (!found) return -1;
  }
  return sum;
}

bool IsEnumerationLabel(std::string_view text) {
  if (text.size() < 2) return false;
  const char mark = text.back();
  if (mark != ')' && mark != '.') return false;
  const std::string_view label = text.substr(0, text.size() - 1);
  auto all = [label](auto test) {
    for (char c : label)
      if (!test(c)) return false;
    return true;
  };
  if (all([](char c) { return IsDigitChar(c); })) return true;
  if (!all([](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); })) return false;
  // One letter passes in either case, but a longer label must be in capitals: "IV." is a label,
  // "iv." is not.
  return label.size() == 1 || (UpperCase1250(label) == label && IsRomanNumeral(label));
}

}  // namespace vrk
