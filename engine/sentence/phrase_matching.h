// Which longer stretch of text the segmenter takes as one unit at a word
// start: the longest prefix stored in the sentence memory (taken whole with
// its stored translation), or the longest multiword dictionary phrase (which
// becomes one word). Phrases are looked for in four stages, each walking one
// dictionary of the subset from the first candidate's place: the user
// dictionary (whose hit wins outright), the cross-references to inflected
// phrases, the main dictionary and the proper names, each with its filters;
// ties go to the earlier stage. IsKnownWord tells whether a single word is
// known at all (used to split two words joined by a full stop).
//
// Texts are engine text; every length is a number of characters of the text
// given, counted from its first character. A dictionary that is missing or
// empty gives no match.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

class TPodZestawSlownikow;

// The longest sentence-memory prefix of a text and its first translation.
struct SentenceMemoryMatch {
  int Length = 0;  // 0 when no prefix is stored
  std::string Translation;
};

// The longest prefix of `text` (ending at a token boundary) that the subset's
// sentence memory stores as a sentence, compared exactly.
SentenceMemoryMatch MatchSentenceMemory(TPodZestawSlownikow& dictionaries, int language, std::string_view text);

// The length of the longest dictionary phrase of two or more tokens at the
// start of `text`; 0 when none. `sentenceStart` lets a headword that differs
// only by a lower-case first letter match.
int MatchPhrase(TPodZestawSlownikow& dictionaries, int language, std::string_view text, bool sentenceStart);

// Whether the word is found (with the language's search options) in the user
// dictionary, the proper names, the main dictionary or the cross-references.
bool IsKnownWord(TPodZestawSlownikow& dictionaries, int language, std::string_view word, bool allowLowerFirst);

// A phrase candidate as it is looked up: double blanks reduced to one; for
// Russian "iz pod", "iz podo" and "iz za" (any case) joined by "-".
std::string NormalizePhraseCandidate(std::string_view candidate, int language);

}  // namespace vrk
