/*
 * Cuts dictionary lines and meanings into parts by scanning characters, with no state kept between
 * calls. One group of functions splits a line into headword, body and code groups; the code groups
 * are matched against a list after their codes have been cleaned. Another turns a meaning into
 * plain text or into its alternative reading. Positions from Pos count from 1 with 0 for not
 * found, while the std::string searches count from 0, and the two must not be mixed.
 */
#include "dictionary_lines.h"

#include "engine/foundations/engine_text.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {

namespace {

constexpr char kBlank = ' ';
constexpr unsigned char kPlusMinus = 177;  // "±"
constexpr unsigned char kMicro = 181;      // "µ"

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Deletes the blank-delimited word that ends before 0-based index `end`
// (blanks between it and `end` included); returns the index the word began at.
std::size_t DeleteWordBefore(std::string& s, std::size_t end) {
  std::size_t i = end;
  while (i > 0 && s[i - 1] == kBlank) --i;
  std::size_t wordEnd = i;
  while (i > 0 && s[i - 1] != kBlank) --i;
  // Returning `end` unchanged tells the caller that nothing was deleted; the blanks stay too.
  if (i == wordEnd) return end;  // no word before
  s.erase(i, end - i);
  return i;
}

// Whether the blank-delimited word that ends before position end (blanks
// skipped) begins with a character of the set.
bool WordBeforeBeginsWith(const std::string& s, std::size_t end, const CharSet& set) {
  std::size_t i = end;
  while (i > 0 && s[i - 1] == kBlank) --i;
  const std::size_t wordEnd = i;
  while (i > 0 && s[i - 1] != kBlank) --i;
  return i < wordEnd && set.Contains(s[i]);
}

}  // namespace

std::string LineHeadword(std::string_view line, std::string_view separator, int mode, const CharSet& bracketKinds,
                         const CharSet& deleteSet) {
  std::string result;
  // For "dom_x" Pos gives 4, so the first three characters are the headword. A separator at the
  // very start gives an empty headword, whatever the mode.
  if (int p = Pos(separator, line); p > 0) {
    result = Trim(line.substr(0, static_cast<std::size_t>(p - 1)));
  } else if (mode == 0) {
    result = line;
  } else if (mode == 1) {
    int blank = Pos(" ", line);
    // Position 0 means no blank and 1 a leading blank; both keep the whole line.
    result = blank <= 1 ? std::string(line) : Copy(line, 1, blank - 1);
  }
  // The second Trim is needed because removing characters can expose blanks at the ends.
  if (!deleteSet.Empty()) result = Trim(RemoveSetChars(result, deleteSet));
  if (!bracketKinds.Empty()) {
    DeleteBracketed(result, bracketKinds);
    result = ReplaceAll(result, "  ", " ");
  }
  return result;
}

std::string StripEntryMarkup(std::string_view text, int alphabet, bool deleteBrackets, const CharSet& deleteChars,
                             const CharSet& wordMarkers, const CharSet& keepBrackets, bool keepCodes) {
  const CharSet markers = (wordMarkers.Empty() ? kDefaultWordMarkers : wordMarkers) | CharSet("$*+`");
  std::string s = deleteChars.Empty() ? std::string(text) : RemoveSetChars(text, deleteChars);
  // Kinds to keep are taken out of the set of opening brackets, so their contents stay in the
  // text.
  if (deleteBrackets) DeleteBracketed(s, CharSet("(<[{") - keepBrackets);
  std::size_t i = 0;
  while (i < s.size()) {
    if (!markers.Contains(s[i])) {
      ++i;
      continue;
    }
    if (alphabet == 9 && s[i] == '$' && i > 0 && s[i - 1] != kBlank) {
      ++i;  // a letter of the Russian transcription
      continue;
    }
    std::size_t blank = s.find(kBlank, i);
    if (keepCodes && s[i] == '*') {
      // Skipping to the blank keeps the whole code, including any marker characters inside it.
      i = blank == std::string::npos ? s.size() : blank;
      continue;
    }
    // The blank itself stays, so neighbouring words do not join: "dom, big" becomes "dom big". The
    // index is not advanced, as it now stands on that blank or at the end.
    s.erase(i, blank == std::string::npos ? std::string::npos : blank - i);
  }
  if (s.find('/') != std::string::npos) {
    // The longest run goes first; removing "//" before "///" would leave a stray "/". A single
    // slash stays.
    for (std::string_view slashes : {"///", "//", "/-/"}) s = ReplaceAll(s, slashes, "");
  }
  return CollapseSpaces(s);
}

std::string TextAfterSeparator(std::string_view line, std::string_view separator, int mode, bool skipFirstWord) {
  int p = Pos(separator, line);
  if (p > 0) {
    int start = p + Len(separator);
    if (skipFirstWord) {
      // The result starts with the blank itself: "a_#1 x" gives " x". A body without a blank has
      // nothing after its first word and gives the empty text.
      start = Pos(" ", line, start);
      if (start == 0) return {};
    }
    return Copy(line, start, Len(line));
  }
  if (mode == 1) {
    int blank = Pos(" ", line);
    return blank == 0 ? std::string() : Copy(line, blank + 1, Len(line));
  }
  return {};
}

// Walks the groups after the first "_". In "dom_#12 house#13 home" the first group has the code
// "12"; `wholeGroup` returns "#12 house", otherwise " house" with its leading blank. If the code
// does not match, the scan goes on at "#13".
std::string FindCodeGroup(std::string_view line, std::string_view codeList, int alphabet, bool wholeGroup) {
  std::size_t p = line.find('_');
  if (p == std::string_view::npos) return {};
  ++p;
  while (p < line.size()) {
    const std::size_t groupStart = p;
    std::size_t codeStart = p;
    while (codeStart < line.size() && line[codeStart] == '#') ++codeStart;
    std::size_t codeEnd = line.find(kBlank, codeStart);
    if (codeEnd == std::string_view::npos) codeEnd = line.size();
    // The search starts after the code, so each round moves forward and a "#" inside the code does
    // not end the group.
    std::size_t next = line.find('#', codeEnd);
    if (next == std::string_view::npos) next = line.size();
    const std::string code = CleanGrammarCode(line.substr(codeStart, codeEnd - codeStart), alphabet, false);
    if (codeList.empty() || IsInAngleList(code, codeList, false, false)) {
      return std::string(wholeGroup ? line.substr(groupStart, next - groupStart) : line.substr(codeEnd, next - codeEnd));
    }
    p = next;
  }
  return {};
}

std::string FindListWordInText(std::string_view text, std::string_view angleList) {
  const CharSet delimiters{134, 135};
  std::size_t start = 0;
  // Allowing `start` to equal the size is harmless, since the empty word there is skipped; `end +
  // 1` then passes the size and ends the loop.
  while (start <= text.size()) {
    std::size_t end = start;
    while (end < text.size() && !delimiters.Contains(text[end])) ++end;
    const std::string_view word = text.substr(start, end - start);
    if (!word.empty() && IsInAngleList(word, angleList, false, false)) return std::string(word);
    start = end + 1;
  }
  return {};
}

std::string CleanGrammarCode(std::string_view code, int alphabet, bool cutAtMarks, const CharSet& extraSet) {
  const CharSet removed = extraSet | CharSet{' ', '#', '_'};
  std::string s;
  for (char c : code)
    if (!removed.Contains(c)) s += c;
  if (alphabet == 3) {
    while (!s.empty() && s.back() == '>') s.pop_back();
  }
  if (alphabet == 1 && !s.empty()) {
    std::size_t digit = 0;
    while (digit < s.size() && !IsDigit(s[digit])) ++digit;
    // "v12a" becomes "12a", and "vt", having no digit, becomes "t".
    s = digit < s.size() ? s.substr(digit) : s.substr(s.size() - 1);
  }
  const CharSet marks{134, 135};
  // Without this cut, marks between words stay in the code and only trailing ones are dropped
  // below.
  if (cutAtMarks) {
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (marks.Contains(s[i])) {
        s.erase(i);
        break;
      }
    }
  }
  while (!s.empty() && marks.Contains(s.back())) s.pop_back();
  return s;
}

// Rewrites a copy from left to right. For "colour <color> scheme" the brackets go first, giving
// "colour color scheme", then the word before the old "<" is deleted. Alternatives in a row
// replace each other, so "a <b> <c>" ends as "c".
std::string ReplaceByAlternatives(std::string_view text, const CharSet& extendSet, const CharSet& codeMarkers) {
  std::string s(text);
  bool found = false;
  std::size_t from = 0;
  for (;;) {
    std::size_t open = s.find('<', from);
    if (open == std::string::npos) break;
    found = true;
    std::size_t close = s.find('>', open + 1);
    // An alternative without ">" runs to the end of the text.
    std::size_t end = close == std::string::npos ? s.size() : close;
    bool empty = true;
    for (std::size_t i = open + 1; i < end; ++i) {
      // The test needs the unsigned value, because a signed char could never equal 177 or 181.
      unsigned char c = Byte(s[i]);
      if (c != kBlank && c != kPlusMinus && c != kMicro) empty = false;
    }
    // Brackets holding nothing but blanks and these two signs offer no replacement, so they vanish
    // and the word before them stays.
    if (empty) {
      s.erase(open, (close == std::string::npos ? s.size() : close + 1) - open);
      from = open;
      continue;
    }
    // The closing bracket is erased first, so that `open` still points at the "<".
    if (close != std::string::npos) s.erase(close, 1);
    s.erase(open, 1);
    // This must be asked before the deletion below, which removes the word being tested.
    const bool replacedIsCode = WordBeforeBeginsWith(s, open, codeMarkers);
    std::size_t wordStart = DeleteWordBefore(s, open);
    if (wordStart != open) {
      // An inflection code written before the "<" goes with the word it
      // belongs to ("iść *8 <pójść *9>" reads "pójść *9"); otherwise the word
      // before the replaced one goes too when it begins with a character of
      // the extension set.
      if (replacedIsCode || WordBeforeBeginsWith(s, wordStart, extendSet)) wordStart = DeleteWordBefore(s, wordStart);
    }
    from = wordStart;
  }
  // Empty here means no alternative was present, so the text is not returned unchanged.
  if (!found) return {};
  std::string result;
  for (char c : s) {
    unsigned char b = Byte(c);
    if (b != '<' && b != '>' && b != kPlusMinus && b != kMicro) result += c;
  }
  return result;
}

}  // namespace vrk
