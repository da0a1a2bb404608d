// What the target post-steps share: reading and editing the words' output
// texts token by token (tokens are the blank-separated parts), writing a
// replaced text in a word's case style, hiding a word whose output a step
// emptied, joining a word to the next one, and the contraction step of the
// French and Spanish targets. Used by target_post_steps*.cpp only.
#pragma once

#include <string>
#include <string_view>

#include "engine/sentence/target_post_steps_data.h"

namespace vrk {

class TCustomWypSlowo;
class TCustomWypowiedzenie;

namespace post_steps {

// The word's case style (initial or source capital, all capitals, every word).
int CaseStyle(const TCustomWypSlowo& word);
// The text in the word's case style.
std::string InCaseStyle(const TCustomWypSlowo& word, std::string_view text);
// At the start of the word's text in its case style; elsewhere only in its
// all-capitals or every-word style.
std::string InCaseStyleAt(const TCustomWypSlowo& word, std::string_view text, bool atStart);

// The first and the last token of a text (the whole trimmed text when it has no blank).
std::string FirstTokenOf(std::string_view text);
std::string LastTokenOf(std::string_view text);

// Word i is in the list and its output flag is on.
bool IsWritten(const TCustomWypowiedzenie& u, int i);
// Gives word i the output text, trimmed; an empty one hides the word.
void SetOutputText(TCustomWypowiedzenie& u, int i, std::string_view text);
// Removes the first token of word i's output text (hiding the word when
// nothing is left).
void RemoveFirstToken(TCustomWypowiedzenie& u, int i);
// Replaces the last token of word i's output text (written in the word's
// case style where it starts the text).
void ReplaceLastToken(TCustomWypowiedzenie& u, int i, std::string_view replacement);
// Hides word i and repairs the spacing around it as for any hidden word.
void HideWord(TCustomWypowiedzenie& u, int i);
// Removes the blanks that follow word i's output text up to word `next`
// (at most `limit` of them), so that the two are written joined.
void JoinToWord(TCustomWypowiedzenie& u, int i, int next, int limit);

// The contractions of the French and Spanish targets: a comma before a word
// of `queList` becomes a blank; the table's pairs are contracted inside a
// word and across two words; with `dontRule` ", de qui" and the like become
// ", dont".
void Contractions(TCustomWypowiedzenie& u, PostStepPairs table, std::string_view queList, bool dontRule);

}  // namespace post_steps
}  // namespace vrk
