/*
 * Scans and edits byte strings, mostly with two cursor moves: FindSetChar runs to a character of a
 * set and SkipSetChars runs past such characters. Both move the caller's 1-based position and park
 * it at 0 or length + 1 when the text runs out. The token, stretch and cutting functions chain
 * these moves and compute their bounds from the parked values, often without testing for a hit.
 * Sentence and word search add language-dependent character tests to the same scanning, while
 * wildcard matching works apart from it, on 0-based suffixes with a table of known results.
 */
#include "text_scanning.h"

#include <vector>

#include "case_mapping.h"
#include "character_tests.h"
#include "engine_text.h"
#include "language_table.h"

namespace vrk {

namespace {

constexpr CharSet kBlank{' '};
constexpr CharSet kTrimmed = CharSet::Range(0, ' ');

bool Inside(std::string_view text, int pos) { return InRange(pos, 1, Len(text)); }

// Moves pos while `moveOn` holds for the character there; stops outside.
template <class Pred>
void MoveWhile(std::string_view text, int& pos, bool backward, Pred moveOn) {
  while (Inside(text, pos) && moveOn(CharAt(text, pos))) pos += backward ? -1 : 1;
}

// Leaves a position that ran out of the text on 0 or length + 1.
void ClampOutside(std::string_view text, int& pos, bool backward) {
  // Also settles a start that was outside already: position 10 in a 3-character text becomes 4
  // forward, but 0 backward without looking at the text. Backward callers that accept such a start
  // must first pull it onto the last character.
  if (!Inside(text, pos)) pos = backward ? 0 : Len(text) + 1;
}

}  // namespace

std::string Trim(std::string_view text) { return TrimSet(text, kTrimmed); }
std::string TrimLeft(std::string_view text) { return TrimLeftSet(text, kTrimmed); }
std::string TrimRight(std::string_view text) { return TrimRightSet(text, kTrimmed); }

std::vector<std::string> BlankSeparatedWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    // The cap covers the last word, where find gives npos; npos + 1 would wrap to 0 and start the
    // loop over.
    const std::size_t end = std::min(text.find(' ', i), text.size());
    if (end > i) words.emplace_back(text.substr(i, end - i));
    i = end + 1;
  }
  return words;
}

bool FindSetChar(std::string_view text, int& pos, const CharSet& set, bool backward) {
  if (pos <= 0) return false;
  MoveWhile(text, pos, backward, [&](char c) { return !set.Contains(c); });
  ClampOutside(text, pos, backward);
  return Inside(text, pos);
}

bool SkipSetChars(std::string_view text, int& pos, const CharSet& set, bool backward) {
  if (pos <= 0) return false;
  MoveWhile(text, pos, backward, [&](char c) { return set.Contains(c); });
  ClampOutside(text, pos, backward);
  return Inside(text, pos);
}

bool IsCharInSetAt(const CharSet& set, std::string_view text, int pos) {
  return Inside(text, pos) && set.Contains(CharAt(text, pos));
}

bool IsCharInSetAfter(const CharSet& set, std::string_view text, int pos) {
  return IsCharInSetAt(set, text, pos + 1);
}

bool IsCharInSetFromEnd(const CharSet& set, std::string_view text, int offset) {
  return IsCharInSetAt(set, text, Len(text) + offset);
}

bool HasSetChar(std::string_view text, const CharSet& set) {
  for (char c : text)
    if (set.Contains(c)) return true;
  return false;
}

CharSet CharSetOf(std::string_view text) { return CharSet(text); }

bool MatchesAt(std::string_view sub, std::string_view text, int pos, bool caseSensitive) {
  // The length test ensures that the piece cut below is as long as sub, so the loop can index
  // both: at position 4 of 5 characters only 2 are left, and a sub of 3 is refused.
  if (sub.empty() || !Inside(text, pos) || Len(sub) > Len(text) - pos + 1) return false;
  std::string_view at = text.substr(static_cast<std::size_t>(pos - 1), sub.size());
  if (caseSensitive) return at == sub;
  for (std::size_t i = 0; i < sub.size(); ++i)
    if (LowCaseChar1250(at[i]) != LowCaseChar1250(sub[i])) return false;
  return true;
}

bool ContainsSubstring(std::string_view sub, std::string_view text, bool caseSensitive) {
  if (sub.empty()) return false;
  if (caseSensitive) return text.find(sub) != std::string_view::npos;
  return LowerCase1250(text).find(LowerCase1250(sub)) != std::string::npos;
}

bool ContainsAnyString(std::string_view text, const std::vector<std::string>& list, bool caseSensitive) {
  // Lowered once for the whole list, and left empty when case counts, since the text itself is
  // searched then.
  const std::string lower = caseSensitive ? std::string() : LowerCase1250(text);
  for (const auto& s : list) {
    if (s.empty()) continue;
    if (caseSensitive ? text.find(s) != std::string_view::npos : lower.find(LowerCase1250(s)) != std::string::npos)
      return true;
  }
  return false;
}

// List order decides, not length: with "st,str" at the start of "street" the result is 2. A longer
// item must stand before its own prefix to be found.
int ListItemLengthAt(std::string_view text, std::string_view items, int pos, const CharSet& separators,
                     bool caseSensitive) {
  std::size_t i = 0;
  while (i <= items.size()) {
    std::size_t j = i;
    while (j < items.size() && !separators.Contains(items[j])) ++j;
    std::string_view item = items.substr(i, j - i);
    if (!item.empty() && MatchesAt(item, text, pos, caseSensitive)) return Len(item);
    i = j + 1;
  }
  return 0;
}

bool AnyListItemAt(std::string_view text, std::string_view items, int pos, const CharSet& separators,
                   bool caseSensitive) {
  return ListItemLengthAt(text, items, pos, separators, caseSensitive) > 0;
}

// Forward, passing stop as the next start walks the tokens. In "ab, cd" with ',' and ' ' as
// delimiters, a start of 3 moves to 5, stop becomes 7 and "cd" is returned; going on from 7 gives
// an empty token.
std::string NextToken(std::string_view text, int& start, int& stop, const CharSet& delimiters, bool backward) {
  if (!backward) {
    if (start < 1) start = 1;
    SkipSetChars(text, start, delimiters, false);
    stop = start;
    FindSetChar(text, stop, delimiters, false);
    if (stop < start) stop = start;
    // Only the returned copy is trimmed; start and stop still span blanks that are not delimiters.
    return Trim(Copy(text, start, stop - start));
  }
  // A start behind the text is pulled onto the last character, because a backward scan from
  // outside would park at 0 at once. From 4 in "ab, cd", last becomes 2, start 1 and stop 3, which
  // gives "ab".
  int last = start > Len(text) ? Len(text) : start;
  SkipSetChars(text, last, delimiters, true);
  int before = last;
  FindSetChar(text, before, delimiters, true);
  // No token was found: start becomes 1 and the check below lifts stop to it, so even a negative
  // start ends as an empty stretch at 1.
  if (last <= 0) before = 0;
  start = before + 1;
  stop = last + 1;
  if (stop < start) stop = start;
  return Trim(Copy(text, start, stop - start));
}

std::string TokenAt(std::string_view text, int pos, const CharSet& delimiters, bool backward) {
  // Only receives a result. pos is this function's own copy, so the caller's position does not
  // move.
  int stop = pos;
  return NextToken(text, pos, stop, delimiters, backward);
}

// Unlike NextToken, this does not trim: blanks that are not delimiters stay in the token.
std::string FirstToken(std::string_view text, const CharSet& delimiters) {
  int start = 1;
  SkipSetChars(text, start, delimiters, false);
  int stop = start;
  FindSetChar(text, stop, delimiters, false);
  return Copy(text, start, stop - start);
}

std::string TextBeforeSetChar(std::string_view text, const CharSet& set) {
  int pos = 1;
  // Without a set character pos is length + 1, so the whole text is copied.
  FindSetChar(text, pos, set, false);
  return Trim(Copy(text, 1, pos - 1));
}

std::string TextAfterLastSetChar(std::string_view text, const CharSet& set) {
  int pos = Len(text);
  // Without a set character pos is 0, so the copy starts at 1 and takes the whole text.
  FindSetChar(text, pos, set, true);
  return Trim(Copy(text, pos + 1, Len(text)));
}

std::string CopyToSetChar(std::string_view text, const CharSet& set, int& pos, bool inclusive, bool backward) {
  if (pos <= 0) return {};
  if (!backward) {
    const int from = pos;
    FindSetChar(text, pos, set, false);
    // The extra character is added only on a hit, as at length + 1 there is none to include. In
    // "ab;cd" from 1 with ';' in the set, pos becomes 3 and the result is "ab", or "ab;" when
    // inclusive.
    return Copy(text, from, pos - from + (inclusive && Inside(text, pos) ? 1 : 0));
  }
  const int to = pos > Len(text) ? Len(text) : pos;
  pos = to;
  FindSetChar(text, pos, set, true);
  // From 5 in "ab;cd" pos becomes 3, giving "cd", or ";cd" when inclusive. Without a hit pos is 0
  // and the copy starts at 1 either way.
  const int from = (inclusive && pos > 0) ? pos : pos + 1;
  return Copy(text, from, to - from + 1);
}

std::string CopyFromToSetChar(std::string_view text, const CharSet& set, int from, bool inclusive) {
  return CopyToSetChar(text, set, from, inclusive, false);
}

std::string DropTrailingDigits(std::string_view text) {
  std::string r(text);
  while (r.size() > 1 && r.back() >= '0' && r.back() <= '9') r.pop_back();
  return r;
}

// Works on ReplaceAll searching its own replacements again. Tabs inside the text stay, though Trim
// removes them at the ends.
std::string CollapseSpaces(std::string_view text) { return Trim(ReplaceAll(text, "  ", " ")); }

void InsertOrAppend(std::string& text, std::string_view insertion, int pos) { Insert(text, insertion, pos); }

void OverwriteAt(std::string& text, std::string_view insertion, int pos, int count) {
  if (pos < 1) pos = 1;
  // Decided before the insertion lengthens the text; after an append there is nothing behind to
  // delete. Otherwise "X" at 2 with count 2 turns "abcd" into "aXbcd" and then "aXd".
  const bool appended = pos > Len(text);
  Insert(text, insertion, pos);
  if (!appended) Delete(text, pos + Len(insertion), count);
}

void WideOverwriteAt(std::u16string& text, std::u16string_view insertion, int pos, int count) {
  if (pos < 1) pos = 1;
  const auto at = static_cast<std::size_t>(pos - 1);
  // Inserting beyond the end would throw, so such positions append.
  if (at >= text.size()) {
    text.append(insertion);
    return;
  }
  text.insert(at, insertion);
  const std::size_t behind = at + insertion.size();
  // A negative count cast to size_t would be huge and erase the whole rest. A count larger than
  // the rest is cut at the end by erase itself.
  if (count > 0) text.erase(behind, static_cast<std::size_t>(count));
}

std::string RemoveSetChars(std::string_view text, const CharSet& set) {
  std::string r;
  r.reserve(text.size());
  for (char c : text)
    if (!set.Contains(c)) r += c;
  return r;
}

void RemoveSetCharsInPlace(std::string& text, const CharSet& set) { text = RemoveSetChars(text, set); }

std::string ReplaceSetChars(std::string_view text, const CharSet& set, std::string_view replacement) {
  std::string r;
  r.reserve(text.size());
  for (char c : text) {
    if (set.Contains(c)) {
      r += replacement;
    } else {
      r += c;
    }
  }
  return r;
}

void ReplaceSetCharsInPlace(std::string& text, const CharSet& set, char replacement) {
  for (char& c : text)
    if (set.Contains(c)) c = replacement;
}

std::string TrimLeftSet(std::string_view text, const CharSet& set) {
  std::size_t i = 0;
  while (i < text.size() && set.Contains(text[i])) ++i;
  return std::string(text.substr(i));
}

std::string TrimRightSet(std::string_view text, const CharSet& set) {
  std::size_t n = text.size();
  while (n > 0 && set.Contains(text[n - 1])) --n;
  return std::string(text.substr(0, n));
}

// The inner string is a temporary that lives until the full expression ends, so the view taken of
// it stays valid during the outer call.
std::string TrimSet(std::string_view text, const CharSet& set) { return TrimLeftSet(TrimRightSet(text, set), set); }

std::string ReplaceAll(std::string_view text, std::string_view old, std::string_view replacement) {
  std::string r(text);
  if (old.empty() || old == replacement) return r;
  // This loop ends because a new hit cannot lie wholly inside the replacement: each one uses up at
  // least one character of the text behind it.
  if (replacement.find(old) == std::string_view::npos) {
    // Replaced text is searched again, so "  " -> " " collapses a whole run.
    std::size_t from = 0;
    while ((from = r.find(old, from)) != std::string::npos) r.replace(from, old.size(), replacement);
    return r;
  }
  // Rescanning would never end; one left-to-right pass.
  std::string out;
  std::size_t from = 0;
  // Searches the untouched r and builds the result apart, so inserted text is not seen again: "a"
  // to "aa" turns "aba" into "aabaa".
  for (std::size_t at; (at = r.find(old, from)) != std::string::npos; from = at + old.size()) {
    out.append(r, from, at - from);
    out += replacement;
  }
  out.append(r, from);
  return out;
}

// Each item gets one pass, so an occurrence formed by a deletion stays: removing "ab" from "aabb"
// leaves "ab". Later items search the already shortened text.
std::string RemoveStrings(std::string_view text, const std::vector<std::string>& list) {
  std::string r(text);
  for (const auto& s : list) {
    if (s.empty()) continue;
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = r.find(s, from)) != std::string::npos; from = at + s.size()) out.append(r, from, at - from);
    out.append(r, from);
    r = std::move(out);
  }
  return r;
}

std::string CutAtSubstring(std::string_view text, std::string_view sub, bool wordMode) {
  std::string r(text);
  if (sub.empty()) return r;
  if (!wordMode) {
    auto at = r.find(sub);
    if (at != std::string::npos) r.erase(at);
    return r;
  }
  // Each deletion takes at least the occurrence itself, so this ends.
  for (std::size_t at; (at = r.find(sub)) != std::string::npos;) {
    // The blank itself stays as the separator: cutting "foo(x) bar" at "(" erases "(x)" and leaves
    // "foo bar". Without a further blank everything to the end goes.
    std::size_t blank = r.find(' ', at + sub.size());
    r.erase(at, blank == std::string::npos ? std::string::npos : blank - at);
  }
  return r;
}

std::string CutAtSetChar(std::string_view text, const CharSet& set, bool wordMode) {
  std::string r(text);
  int pos = 1;
  if (!wordMode) {
    if (FindSetChar(r, pos, set, false)) r.erase(static_cast<std::size_t>(pos - 1));
    return r;
  }
  // The set character itself always goes, even when it is a blank.
  while (FindSetChar(r, pos, set, false)) {
    // In "a#b c" with '#' in the set, pos is 2 and blank becomes 4, which leaves "a c". pos is not
    // advanced after the deletion, so the scan goes on with what moved there.
    int blank = pos + 1;
    FindSetChar(r, blank, kBlank, false);
    Delete(r, pos, blank - pos);
  }
  return r;
}

void DeleteBracketed(std::string& text, const CharSet& openers) {
  int i = 1;
  while (i <= Len(text)) {
    const char opener = CharAt(text, i);
    char closer = '\0';
    switch (opener) {
      case '(': closer = ')'; break;
      case '<': closer = '>'; break;
      case '[': closer = ']'; break;
      case '{': closer = '}'; break;
      default: break;
    }
    if (closer == '\0' || !openers.Contains(opener)) {
      ++i;
      continue;
    }
    // Only the opener's own kind is counted, so other brackets inside do not matter: for '(' the
    // text "(a[b)c]" becomes "c]".
    int depth = 0;
    int j = i;
    for (; j <= Len(text); ++j) {
      const char c = CharAt(text, j);
      if (c == opener) {
        ++depth;
      } else if (c == closer && --depth == 0) {
        break;
      }
    }
    // i stays where it is, because the character behind the part has moved there and may be an
    // opener itself.
    Delete(text, i, j - i + 1);  // j is length + 1 when unclosed: to the end
  }
}

// Nesting is not counted; the first closer ends the stretch, so "(a(b)c)" with round brackets
// becomes "c)". A character that is both closer and stop acts as a closer.
std::string DeleteDelimited(std::string_view text, const CharSet& openers, const CharSet& closers,
                            bool deleteUnclosed, const CharSet& stops) {
  std::string r(text);
  const CharSet closersOrStops = closers | stops;
  int i = 1;
  while (i <= Len(r)) {
    if (!openers.Contains(CharAt(r, i))) {
      ++i;
      continue;
    }
    int j = i + 1;
    if (!FindSetChar(r, j, closersOrStops, false)) {
      ++i;  // neither follows: the opener stays
    } else if (closers.Contains(CharAt(r, j))) {
      Delete(r, i, j - i + 1);
    } else if (deleteUnclosed) {
      // Deletes up to the stop but not the stop, which moves to i and is examined next.
      Delete(r, i, j - i);
    } else {
      // Jumping is enough: an opener between i and j would meet the same stop.
      i = j;
    }
  }
  return r;
}

std::string DeleteBracketedByKind(std::string_view text, const CharSet& kinds, const CharSet& stops,
                                  bool deleteUnclosed) {
  static constexpr std::pair<char, char> kKinds[] = {{'(', ')'}, {'[', ']'}, {'{', '}'}, {'<', '>'}};
  std::string r(text);
  // The kinds run in table order, each on the result of the one before. With '(' and '[' both
  // chosen, "(a[b)c]" is "c]" after the first pass, and the second finds no opener.
  for (auto [opener, closer] : kKinds)
    if (kinds.Contains(opener)) r = DeleteDelimited(r, CharSet{Byte(opener)}, CharSet{Byte(closer)}, deleteUnclosed, stops);
  return r;
}

namespace {

// The wildcard match over suffixes text[t..] and mask[m..], remembered per
// pair of suffixes so masks with many run wildcards stay polynomial.
class WildcardMatcher {
 public:
  WildcardMatcher(std::string_view text, std::string_view mask, char oneChar, char anyRun)
      : text_(text), mask_(mask), oneChar_(oneChar), anyRun_(anyRun),
        memo_((text.size() + 1) * (mask.size() + 1), kUnknown) {}

  // Rows of mask length + 1 hold the results, so an end position has its own entry too. The
  // reference stays good through the recursion because memo_ is not resized, and nested calls have
  // a larger m, so no pair waits for itself.
  bool Match(std::size_t t, std::size_t m) {
    signed char& known = memo_[t * (mask_.size() + 1) + m];
    if (known != kUnknown) return known != 0;
    const bool result = Compute(t, m);
    known = result ? 1 : 0;
    return result;
  }

 private:
  static constexpr signed char kUnknown = -1;

  bool Compute(std::size_t t, std::size_t m) {
    while (t < text_.size() && m < mask_.size()) {
      const char k = mask_[m];
      if (k == oneChar_) {
        ++t;
        ++m;
      } else if (k == anyRun_) {
        // Tries the rest of the mask on each remaining non-empty suffix, starting with a run of no
        // characters. If none fits, t has reached the end and the test after the loop decides,
        // which is how a final run wildcard takes all the remaining text.
        ++m;
        for (; t < text_.size(); ++t)
          if (Match(t, m)) return true;
      } else if (k == text_[t]) {
        ++t;
        ++m;
      } else {
        // The failed mask character is still at m and is no run wildcard, so the final test gives
        // false.
        t = text_.size();  // a mismatch empties the text
      }
    }
    if (t < text_.size()) return false;
    // One run wildcard left over may stand for nothing: with '*' as that wildcard, "ab" matches
    // "ab*" but not "ab**".
    const std::size_t left = mask_.size() - m;
    return left == 0 || (left == 1 && mask_[m] == anyRun_);
  }

  // Both are views, so the strings must outlive the matcher; MatchesWildcard holds them as locals
  // during the match.
  std::string_view text_;
  std::string_view mask_;
  char oneChar_;
  char anyRun_;
  std::vector<signed char> memo_;
};

// Folds only a to z; other bytes must be equal for a match even when case is ignored, unlike in
// MatchesAt.
std::string AsciiUpper(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

}  // namespace

bool MatchesWildcard(std::string_view text, std::string_view mask, bool caseSensitive, char oneChar, char anyRun) {
  // A run of more than two any-run characters matches as two do (two at the
  // end of the mask ask for text left before them, one does not); a mask
  // that needs more characters than the text has matches nothing. So a mask
  // of any length costs no more than one about as long as the text.
  std::string m;
  std::size_t needed = 0;
  for (char c : mask) {
    if (c == anyRun && m.size() >= 2 && m[m.size() - 1] == anyRun && m[m.size() - 2] == anyRun) continue;
    if (c != anyRun) ++needed;
    m += c;
  }
  // Checked before the table is allocated. For a text of 4 characters the kept mask has at most 4
  // other characters and 2 run wildcards in each of 5 gaps, 14 in all.
  if (needed > text.size()) return false;
  const std::string t = caseSensitive ? std::string(text) : AsciiUpper(text);
  if (!caseSensitive) m = AsciiUpper(m);
  return WildcardMatcher(t, m, oneChar, anyRun).Match(0, 0);
}

namespace {

const CharSet kSentenceEnds{'\n', '\r', '!', '.', ':', ';', '?', '|', 0x97, 0xA6};

// Whether the sentence-end character at pos ends a sentence: every end does
// but a '.', which needs a capital after the run of ends and blanks, and must
// not close "mr." or "st.".
bool EndsSentence(std::string_view text, int language, int pos) {
  if (CharAt(text, pos) != '.') return true;
  int next = pos + 1;
  // A '.' with nothing but ends and blanks behind it gives false; SentenceAround then runs out of
  // text and ends the sentence at the last character anyway.
  if (!SkipSetChars(text, next, kSentenceEnds | kBlank, false)) return false;
  if (!IsUpperLetterOf(CharAt(text, next), language)) return false;
  // pos - 2 lines the three characters up with the '.': in "Mr. Smith" it is at 3 and the
  // comparison starts at 1.
  return !MatchesAt("mr.", text, pos - 2, false) && !MatchesAt("st.", text, pos - 2, false);
}

}  // namespace

std::string SentenceAround(std::string_view text, int language, int& start, bool searchBack, int& end) {
  if (!Inside(text, start)) {
    end = start;
    return {};
  }
  // Kept from the original position, because start may move back below while the end is searched
  // forward from the cursor.
  int e = start;
  if (searchBack && start > 1) {
    int p = start;
    do {
      --p;
      FindSetChar(text, p, kSentenceEnds, true);
    } while (p > 1 && CharAt(text, p) == '.' && !EndsSentence(text, language, p));
    // The blank behind the previous end belongs to the result: in "One. Two" from 6, p stops at 4,
    // start becomes 5, end 9, and the text is " Two".
    start = p + 1;
  }
  do {
    ++e;
    if (!FindSetChar(text, e, kSentenceEnds, false)) {
      // No end follows, so the sentence runs to the last character.
      e = Len(text);
      break;
    }
  } while (!EndsSentence(text, language, e));
  end = e + 1;
  return Copy(text, start, e - start + 1);
}

namespace {

bool IsWordMark(char c) { return c == '&' || c == '\'' || c == '-' || c == '/' || Byte(c) == 0xB4; }

}  // namespace

std::string WordAround(std::string_view text, int language, int pos, int& start, int& length) {
  if (!Inside(text, pos)) {
    start = length = -1;
    return {};
  }
  const CharSet& punct = LangSetOf(language, kSetWordPunct);
  auto core = [&](char c) { return IsWordCoreChar(c, language); };
  auto coreOrMark = [&](char c) { return core(c) || IsWordMark(c); };

  int s = pos;
  // On a blank s stays at pos, and the ++s below puts it behind pos while e does not move; the e
  // <= s test then reports no word.
  if (core(CharAt(text, s)) || punct.Contains(CharAt(text, s))) --s;
  MoveWhile(text, s, true, coreOrMark);
  ++s;
  // Marks join the parts of a word but do not begin it, unless the language counts them as core
  // characters.
  MoveWhile(text, s, false, [&](char c) { return IsWordMark(c) && !core(c); });

  // If pos is the first character, e starts behind it, so a lone punctuation character still gives
  // a word of length 1.
  int e = pos == s ? pos + 1 : pos;
  MoveWhile(text, e, false, coreOrMark);
  // One punctuation character is taken along only when no word goes on behind it: if '.' is in the
  // set, "end." keeps it, while from the "a" of "a.b" the word is "a".
  if (Inside(text, e) && punct.Contains(CharAt(text, e)) &&
      !(Inside(text, e + 1) && coreOrMark(CharAt(text, e + 1))))
    ++e;

  if (e <= s) {
    // Not on a word: nothing around the position.
    start = pos;
    length = 0;
    return {};
  }
  start = s;
  length = e - s;
  return Copy(text, s, length);
}

}  // namespace vrk
