// The lowest layer of the text utilities on engine text: moving a 1-based
// position over a string by a character set, cutting tokens, finding the
// sentence and the word around a cursor, deleting bracketed parts, replacing
// texts and sets of characters, and wildcard matching.
//
// Positions are 1-based; a scan that leaves the string stops at 0 (before
// the start) or at length + 1 (behind the end). Nothing here throws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "char_set.h"

namespace vrk {

// The text without leading and trailing blanks and control characters
// (every byte up to 0x20).
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// The words of a text between blanks (runs of blanks separate one pair).
std::vector<std::string> BlankSeparatedWords(std::string_view text);

// Scanning.

// Moves pos (starting with the character at pos) to the next character of the
// set; false with pos at length + 1 (or 0 backward) when there is none. A
// position of 0 or less gives false and stays.
bool FindSetChar(std::string_view text, int& pos, const CharSet& set, bool backward);
// Moves pos over characters of the set; true when pos is still inside.
bool SkipSetChars(std::string_view text, int& pos, const CharSet& set, bool backward);
// The character at pos exists and is in the set.
bool IsCharInSetAt(const CharSet& set, std::string_view text, int pos);
// The character at pos + 1 exists and is in the set.
bool IsCharInSetAfter(const CharSet& set, std::string_view text, int pos);
// The character at length + offset (0 the last one) exists and is in the set.
bool IsCharInSetFromEnd(const CharSet& set, std::string_view text, int offset);
// Some character of the text is in the set.
bool HasSetChar(std::string_view text, const CharSet& set);
// The set of the characters that occur in the text.
CharSet CharSetOf(std::string_view text);
// The text has a non-empty sub starting exactly at pos.
bool MatchesAt(std::string_view sub, std::string_view text, int pos, bool caseSensitive);
// A non-empty sub occurs in the text.
bool ContainsSubstring(std::string_view sub, std::string_view text, bool caseSensitive);
// One of the texts of the list occurs in the text.
bool ContainsAnyString(std::string_view text, const std::vector<std::string>& list, bool caseSensitive);
// The length of the first item of a separated list ("mr.,st.") that matches
// at pos; 0 when none does.
int ListItemLengthAt(std::string_view text, std::string_view items, int pos, const CharSet& separators,
                     bool caseSensitive);
// Some item of the list matches at pos.
bool AnyListItemAt(std::string_view text, std::string_view items, int pos, const CharSet& separators,
                   bool caseSensitive);

// Tokens and stretches.

// The (trimmed) token found from start; start and stop are left on its first
// character and behind its last one.
std::string NextToken(std::string_view text, int& start, int& stop, const CharSet& delimiters, bool backward);
// The token found from a position.
std::string TokenAt(std::string_view text, int pos, const CharSet& delimiters, bool backward);
// The first run of non-delimiters; empty when there is none.
std::string FirstToken(std::string_view text, const CharSet& delimiters);
// The trimmed text before the first character of the set.
std::string TextBeforeSetChar(std::string_view text, const CharSet& set);
// The trimmed text after the last character of the set.
std::string TextAfterLastSetChar(std::string_view text, const CharSet& set);
// The text from pos to the next (or back from pos to the previous) character
// of the set; pos becomes that character's position (length + 1 or 0 when
// there is none).
std::string CopyToSetChar(std::string_view text, const CharSet& set, int& pos, bool inclusive, bool backward);
// The text from `from` up to the next character of the set.
std::string CopyFromToSetChar(std::string_view text, const CharSet& set, int from, bool inclusive);

// Editing.

// Removes trailing digits, never the first character ("must2" -> "must").
std::string DropTrailingDigits(std::string_view text);
// Every run of blanks becomes one blank; the result is trimmed.
std::string CollapseSpaces(std::string_view text);
// Inserts at pos, or appends when pos is beyond the length.
void InsertOrAppend(std::string& text, std::string_view insertion, int pos);
// Inserts at pos (or appends), then deletes count characters behind the insertion.
void OverwriteAt(std::string& text, std::string_view insertion, int pos, int count);
void WideOverwriteAt(std::u16string& text, std::u16string_view insertion, int pos, int count);
// Deletes every character of the set.
std::string RemoveSetChars(std::string_view text, const CharSet& set);
void RemoveSetCharsInPlace(std::string& text, const CharSet& set);
// Replaces each character of the set by a text.
std::string ReplaceSetChars(std::string_view text, const CharSet& set, std::string_view replacement);
// Replaces each character of the set by one character.
void ReplaceSetCharsInPlace(std::string& text, const CharSet& set, char replacement);
// Remove leading, trailing, or both leading and trailing characters of the set.
std::string TrimLeftSet(std::string_view text, const CharSet& set);
std::string TrimRightSet(std::string_view text, const CharSet& set);
std::string TrimSet(std::string_view text, const CharSet& set);
// Replaces every occurrence of old by replacement, rescanning the replaced
// text unless old occurs inside the replacement. An empty old changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view old, std::string_view replacement);
// Deletes every occurrence of each text of the list, in list order.
std::string RemoveStrings(std::string_view text, const std::vector<std::string>& list);
// Cuts the text at the first occurrence of sub; in word mode deletes every
// occurrence with the rest of its word instead. An empty sub changes nothing.
std::string CutAtSubstring(std::string_view text, std::string_view sub, bool wordMode);
// The same for the characters of a set.
std::string CutAtSetChar(std::string_view text, const CharSet& set, bool wordMode);
// Deletes every bracketed part whose opener ('(', '<', '[' or '{') is in the
// set, nesting counted per bracket kind; an unclosed one runs to the end.
void DeleteBracketed(std::string& text, const CharSet& openers);
// Deletes each stretch from an opener to the next closer, minding stops.
std::string DeleteDelimited(std::string_view text, const CharSet& openers, const CharSet& closers,
                            bool deleteUnclosed, const CharSet& stops);
// DeleteDelimited for each bracket kind whose opener is in `kinds`.
std::string DeleteBracketedByKind(std::string_view text, const CharSet& kinds, const CharSet& stops,
                                  bool deleteUnclosed);
// Whether the text matches a mask with a one-character and a run wildcard.
bool MatchesWildcard(std::string_view text, std::string_view mask, bool caseSensitive, char oneChar, char anyRun);

// Around a position.

// The sentence around start; start and end become its first position and the
// position behind it.
std::string SentenceAround(std::string_view text, int language, int& start, bool searchBack, int& end);
// The word around pos with its start and length (-1 and -1 outside the text).
std::string WordAround(std::string_view text, int language, int pos, int& start, int& length);

}  // namespace vrk
