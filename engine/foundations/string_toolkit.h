// The string toolkit: the operations over the short literal lists in which
// the rule passes, dictionaries and inflection modules write their word
// knowledge (angle lists "<a><an><the>", comma lists "st,nd,rd,th", key-value
// lists, case-code strings "1234567"), character-string helpers and
// splitting. Number reading, case styles and the prefix, suffix and rule
// operations have headers of their own, included here.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "affix_rules.h"
#include "case_styles.h"
#include "char_set.h"
#include "number_reading.h"

namespace vrk {

// Case codes and character strings.

// The distinct characters of s1 that also occur in s2, in the order of s1.
std::string CommonChars(std::string_view s1, std::string_view s2);
bool HaveCommonChar(std::string_view s1, std::string_view s2);
// Each character of chars missing from s appended, or with `sorted` inserted
// before the first character of s that is not lower (keeping byte order).
std::string AddMissingChars(std::string_view s, std::string_view chars, bool sorted);
// Case codes completed for a language: Polish and Russian add the plural
// letters, German pairs its codes; other languages unchanged.
std::string ExpandCaseCodes(std::string_view codes, int language);
// For each singular case '1'..'7' present the letters A..F ('7' again A).
std::string AddCaseLetters(std::string_view codes);
// German case codes: the pairs 15, 26, 37, 48 made complete.
std::string PairGermanCaseCodes(std::string_view codes);
// The code when it is 0..255 and in the set, else -1.
int CharIfInSet(int code, const CharSet& set);
bool IsCharInSet(int code, const CharSet& set);

// Lists.

// "<" + word + ">" occurs in the list; with stripDigits the word loses its
// trailing digits first, with ignoreCase both sides are lower-cased.
bool IsInAngleList(std::string_view word, std::string_view list, bool ignoreCase, bool stripDigits);
// IsInAngleList for the list "<" + item + ">", without making the list.
bool IsAngleItem(std::string_view word, std::string_view item, bool ignoreCase, bool stripDigits);
// Appends "<" + item + ">" to an angle list.
void AppendAngleItem(std::string& list, std::string_view item);
// The angle lists of a table of items, each item appended, in the table's
// order, to the list numbered by its `List` field (an enum below N).
template <std::size_t N, class Item>
std::array<std::string, N> AngleListsOf(std::span<const Item> items) {
  std::array<std::string, N> lists{};
  for (const Item& item : items) AppendAngleItem(lists[static_cast<std::size_t>(item.List)], item.Item);
  return lists;
}
// Some token of the text (cut at the delimiters) is in the angle list.
bool AnyWordInAngleList(std::string_view text, std::string_view list, const CharSet& delimiters, bool ignoreCase,
                        bool stripDigits);
// A non-empty item is an item of the comma list (byte for byte).
bool IsInCommaList(std::string_view item, std::string_view list);
// The value of the first key=value pair of the list with that key.
bool CommaListValue(std::string_view key, std::string_view list, std::string& value);

// Characters.

// The last character, '\0' for an empty text.
char LastChar(std::string_view text);
// The 1-based position of the last consonant letter, 0 when there is none.
int LastConsonantPos(std::string_view word);

// Splitting.

// A grammar notation "wielu *53": the lemma before " *" and the code behind
// the blank ("*53", or "53" withoutStar).
void SplitAtAsterisk(std::string_view entry, std::string& lemma, std::string& code, bool withoutStar);
// Cuts the text at the first separator: the tail starts with it, or with
// dropSeparator follows it, or with headWithSeparator the head ends with it.
// Without either flag a separator at the very start is passed over.
void SplitAtFirst(std::string_view text, std::string_view separator, std::string& head, bool dropSeparator,
                  bool headWithSeparator, std::string& tail);
// The non-empty heads of repeated SplitAtFirst; the list is cleared first.
void SplitToStrings(std::string_view text, std::string_view separator, std::vector<std::string>& list,
                    bool dropSeparator, bool headWithSeparator);
// ')' for '(', '>' for '<', ']' for '[', '}' for '{', else a blank.
char ClosingBracketOf(char c);

}  // namespace vrk
