/*
 * Searches, completes and splits short strings that hold small sets and word lists. IsInAngleList
 * and CommaListValue first ask IndexOfLiteralList for an index and scan the list text when they
 * get none, so both routes have to give the same answer. The case-code helpers treat a string as a
 * set of characters and grow it through AppendIfMissing, which keeps the order of arrival.
 * SplitToStrings applies SplitAtFirst to the remaining tail until nothing is left.
 */
#include "string_toolkit.h"

#include <cstddef>

#include "case_mapping.h"
#include "engine_text.h"
#include "language_table.h"
#include "literal_list_index.h"
#include "text_scanning.h"

namespace vrk {

namespace {

void AppendIfMissing(std::string& s, char c) {
  if (s.find(c) == std::string::npos) s += c;
}

}  // namespace

std::string CommonChars(std::string_view s1, std::string_view s2) {
  std::string out;
  for (char c : s1)
    if (s2.find(c) != std::string_view::npos) AppendIfMissing(out, c);
  return out;
}

bool HaveCommonChar(std::string_view s1, std::string_view s2) { return !CommonChars(s1, s2).empty(); }

// The test runs against the growing result, so a character repeated in chars is added once. The
// sorted form expects s to be in byte order already: "ad" with "cb" becomes "acd" and then "abcd".
std::string AddMissingChars(std::string_view s, std::string_view chars, bool sorted) {
  std::string out(s);
  for (char c : chars) {
    if (out.find(c) != std::string::npos) continue;
    if (!sorted) {
      out += c;
      continue;
    }
    std::size_t k = 0;
    while (k < out.size() && Byte(out[k]) < Byte(c)) ++k;
    out.insert(k, 1, c);
  }
  return out;
}

std::string ExpandCaseCodes(std::string_view codes, int language) {
  if (language == kLangPolish || language == kLangRussian) return AddCaseLetters(codes);
  if (language == kLangGerman) return PairGermanCaseCodes(codes);
  return std::string(codes);
}

// The digits stay in front and the letters follow: "24" gives "24BD", and "17" gives "17A" because
// both digits map to the same letter.
std::string AddCaseLetters(std::string_view codes) {
  static constexpr std::string_view kPlural = "ABCDEFA";  // the vocative '7' takes 'A' again
  std::string out(codes);
  for (int k = 0; k < 7; ++k)
    if (codes.find(static_cast<char>('1' + k)) != std::string_view::npos) AppendIfMissing(out, kPlural[static_cast<std::size_t>(k)]);
  return out;
}

// One half of a pair is enough to bring in the other: "16" becomes "165" and then "1652". No code
// belongs to two pairs, so a code added for one pair never triggers another.
std::string PairGermanCaseCodes(std::string_view codes) {
  std::string out(codes);
  for (std::string_view pair : {"15", "26", "37", "48"}) {
    if (out.find(pair[0]) == std::string::npos && out.find(pair[1]) == std::string::npos) continue;
    AppendIfMissing(out, pair[0]);
    AppendIfMissing(out, pair[1]);
  }
  return out;
}

int CharIfInSet(int code, const CharSet& set) {
  // The range test has to come before the cast, which would wrap 321 round to 65 and find 'A'.
  return InRange(code, 0, 255) && set.Contains(static_cast<unsigned char>(code)) ? code : -1;
}

bool IsCharInSet(int code, const CharSet& set) { return CharIfInSet(code, set) >= 0; }

void AppendAngleItem(std::string& list, std::string_view item) {
  list += '<';
  list += item;
  list += '>';
}

namespace {

// The word as IsInAngleList compares it: without its trailing digits (one
// character always stays) and lower-cased when asked. Copies only when it
// must change.
std::string_view ComparedWord(std::string_view word, bool ignoreCase, bool stripDigits, std::string& storage) {
  if (stripDigits)
    while (word.size() > 1 && word.back() >= '0' && word.back() <= '9') word.remove_suffix(1);
  if (!ignoreCase) return word;
  storage = LowerCase1250(word);
  return storage;
}

// A word scan in place of find_first_of("<>"), which asks memchr once for
// every character of the word.
bool HasAngleBracket(std::string_view text) {
  for (const char c : text)
    if (c == '<' || c == '>') return true;
  return false;
}

}  // namespace

bool IsInAngleList(std::string_view word, std::string_view list, bool ignoreCase, bool stripDigits) {
  std::string storage;
  const std::string_view w = ComparedWord(word, ignoreCase, stripDigits, storage);
  // A word with brackets of its own can match across items, as "a><an" does in "<a><an>". Such a
  // word is left to the text search below, because the index is asked for single items.
  if (!HasAngleBracket(w)) {
    if (LiteralListIndex* index = IndexOfLiteralList(list)) return index->HasAngleItem(w, ignoreCase);
  }
  std::string needle;
  AppendAngleItem(needle, w);
  // The needle was built from the word that ComparedWord has already lower-cased, so just the list
  // still needs it.
  if (ignoreCase) return LowerCase1250(list).find(needle) != std::string::npos;
  return list.find(needle) != std::string_view::npos;
}

bool IsAngleItem(std::string_view word, std::string_view item, bool ignoreCase, bool stripDigits) {
  // With brackets inside the item a match may cover just a part of it, so the real list is built
  // and searched. Without them the bracketed word can match the whole item or nothing, and a plain
  // comparison is enough.
  if (HasAngleBracket(item)) {
    std::string list;
    AppendAngleItem(list, item);
    return IsInAngleList(word, list, ignoreCase, stripDigits);
  }
  std::string storage;
  const std::string_view w = ComparedWord(word, ignoreCase, stripDigits, storage);
  if (!ignoreCase) return w == item;
  if (w.size() != item.size()) return false;
  const auto& low = LowCaseTable1250();
  // The word is already lower-case here; the item is mapped one character at a time, which saves a
  // copy of it.
  for (std::size_t i = 0; i < w.size(); ++i)
    if (w[i] != static_cast<char>(low[Byte(item[i])])) return false;
  return true;
}

bool AnyWordInAngleList(std::string_view text, std::string_view list, const CharSet& delimiters, bool ignoreCase,
                        bool stripDigits) {
  int start = 1;
  int stop = 1;
  while (start <= Len(text)) {
    const std::string token = NextToken(text, start, stop, delimiters, false);
    // The call moves start as well; a start past the end means there is no token to look up.
    if (start > Len(text)) break;
    if (IsInAngleList(token, list, ignoreCase, stripDigits)) return true;
    start = stop;
  }
  return false;
}

bool IsInCommaList(std::string_view item, std::string_view list) {
  if (item.empty()) return false;
  if (list == item) return true;
  // The commas around the item prevent partial matches: "d" is not found in "st,nd,rd". The three
  // tests below cover an item at the start, at the end and in the middle; a list of one item was
  // handled above.
  const std::string withComma = std::string(item) + ",";
  const std::string commaBefore = "," + std::string(item);
  return list.starts_with(withComma) || list.ends_with(commaBefore) ||
         list.find("," + withComma) != std::string_view::npos;
}

bool CommaListValue(std::string_view key, std::string_view list, std::string& value) {
  if (LiteralListIndex* index = IndexOfLiteralList(list)) {
    std::string_view found;
    if (!index->ValueOf(key, found)) return false;
    value = std::string(found);
    return true;
  }
  // Walks the pairs from left to right and stops at the first match. With "a=1,b=2=3" the key "b"
  // gives "2=3", because a pair is cut at its first '='. An entry without '=' is passed over, and
  // value keeps its old content when the key is not found.
  std::size_t from = 0;
  while (from <= list.size()) {
    std::size_t comma = list.find(',', from);
    if (comma == std::string_view::npos) comma = list.size();
    const std::string_view pair = list.substr(from, comma - from);
    const std::size_t eq = pair.find('=');
    if (eq != std::string_view::npos && pair.substr(0, eq) == key) {
      value = std::string(pair.substr(eq + 1));
      return true;
    }
    from = comma + 1;
  }
  return false;
}

char LastChar(std::string_view text) { return text.empty() ? '\0' : text.back(); }

// Searches backwards from the end. Just the letters listed here count, in both cases; Y is not
// among them, so "koty" gives 3.
int LastConsonantPos(std::string_view word) {
  static const CharSet kConsonants = [] {
    CharSet set;
    for (char c : "BCDFGHJKLMNPRSTWXZŚŹŁŻĆŃ"_w) set.Add(c).Add(LowCaseChar1250(c));
    return set;
  }();
  for (int pos = Len(word); pos >= 1; --pos)
    if (kConsonants.Contains(CharAt(word, pos))) return pos;
  return 0;
}

void SplitAtAsterisk(std::string_view entry, std::string& lemma, std::string& code, bool withoutStar) {
  const std::size_t k = entry.find(" *");
  if (k == std::string_view::npos) {
    lemma = std::string(entry);
    code.clear();
    return;
  }
  lemma = std::string(entry.substr(0, k));
  code = std::string(entry.substr(k + (withoutStar ? 2 : 1)));
}

void SplitAtFirst(std::string_view text, std::string_view separator, std::string& head, bool dropSeparator,
                  bool headWithSeparator, std::string& tail) {
  const bool plain = !dropSeparator && !headWithSeparator;
  // In the plain mode the tail of one cut starts with the separator. Searching behind it gives the
  // next cut a non-empty head; otherwise SplitToStrings would get the same text back for ever.
  std::size_t from = plain && !separator.empty() && text.starts_with(separator) ? separator.size() : 0;
  // An empty separator never matches, so the whole text becomes the head.
  const std::size_t k = separator.empty() ? std::string_view::npos : text.find(separator, from);
  if (k == std::string_view::npos) {
    head = std::string(text);
    tail.clear();
    return;
  }
  if (dropSeparator) {
    head = std::string(text.substr(0, k));
    tail = std::string(text.substr(k + separator.size()));
  } else if (headWithSeparator) {
    head = std::string(text.substr(0, k + separator.size()));
    tail = std::string(text.substr(k + separator.size()));
  } else {
    head = std::string(text.substr(0, k));
    tail = std::string(text.substr(k));
  }
}

// For "a,b,c" and a comma, dropSeparator gives "a", "b", "c"; headWithSeparator gives "a,", "b,",
// "c"; neither flag gives "a", ",b", ",c". When both are set, dropSeparator wins. Empty heads are
// left out, so "a,,b" with dropSeparator gives two strings.
void SplitToStrings(std::string_view text, std::string_view separator, std::vector<std::string>& list,
                    bool dropSeparator, bool headWithSeparator) {
  list.clear();
  std::string rest(text);
  while (!rest.empty()) {
    std::string head;
    std::string tail;
    SplitAtFirst(rest, separator, head, dropSeparator, headWithSeparator, tail);
    if (!head.empty()) list.push_back(std::move(head));
    rest = std::move(tail);
  }
}

char ClosingBracketOf(char c) {
  switch (c) {
    case '(':
      return ')';
    case '<':
      return '>';
    case '[':
      return ']';
    case '{':
      return '}';
    default:
      return ' ';
  }
}

}  // namespace vrk
