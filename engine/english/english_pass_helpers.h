// Short word tests and edits that the rule passes after the building of
// noun groups share (the readings of adverbs, prepositions and
// conjunctions, the homograph checks, the late corrections and the
// irregular forms). Every test is false for an index outside the list.
#pragma once

#include <string_view>

#include "engine/english/english_utterance.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"

namespace vrk::english_passes {

// Exact text tests.
inline bool Is(const TWypowiedzenieEn& u, int i, std::string_view text) { return u.WordIs(i, text, false, false); }
inline bool OneOf(const TWypowiedzenieEn& u, int i, std::string_view list) {
  return u.WordIsOneOf(i, list, false, false);
}
// Word class tests.
inline bool IsClass(const TWypowiedzenieEn& u, int i, int wordClass) { return u.WordClassIs(i, wordClass); }
inline bool IsNoun(const TWypowiedzenieEn& u, int i) { return u.WordClassIs(i, word_class::Noun); }
inline bool IsVerb(const TWypowiedzenieEn& u, int i) { return u.WordClassIs(i, word_class::Verb); }
inline bool IsAdjective(const TWypowiedzenieEn& u, int i) { return u.WordClassIs(i, word_class::Adjective); }
inline bool IsAdverb(const TWypowiedzenieEn& u, int i) { return u.WordClassIs(i, word_class::Adverb); }
inline bool IsPreposition(const TWypowiedzenieEn& u, int i) { return u.WordClassIs(i, word_class::Preposition); }
inline bool IsConjunction(const TWypowiedzenieEn& u, int i) { return u.WordClassIs(i, word_class::Conjunction); }
inline bool IsDeterminer(const TWypowiedzenieEn& u, int i) { return u.WordClassIs(i, word_class::Determiner); }
// The class of the word's first dictionary sense; 13 outside the list.
inline int DictionaryClass(const TWypowiedzenieEn& u, int i) {
  return u.IsValidWord(i) ? u.Word(i)->FirstSenseClass() : word_class::NoClass;
}
// The word's code read as one class (the code itself when it has no such reading).
inline int CodeAsClass(const TWypowiedzenieEn& u, int i, int wordClass) {
  const int code = u.Word(i)->GrammarCode;
  if (code < 0 || code > 255) return code;
  return CodeForWordClass(static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(wordClass), kLangEnglish);
}
// The saved code read as one class.
inline int SavedCodeAsClass(const TWypowiedzenieEn& u, int i, int wordClass) {
  const int code = u.Word(i)->SavedGrammarCode;
  if (code < 0 || code > 255) return code;
  return CodeForWordClass(static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(wordClass), kLangEnglish);
}
inline void SetCode(TWypowiedzenieEn& u, int i, int code) { u.Word(i)->SetGrammarCode(code); }
inline void Trace(TWypowiedzenieEn& u, int i, std::string_view marker) {
  if (u.IsValidWord(i)) u.Word(i)->AddRuleTrace(marker);
}
// The first word from j leftwards that is no inserted adverb, and the same past "not".
inline int BackPastAdverbs(const TWypowiedzenieEn& u, int j) { return u.SkipInsertedAdverbs(j, true); }
inline int BackPastNot(const TWypowiedzenieEn& u, int j) { return u.SkipNotAndAdverbs(j, true); }

// What a left-to-right walk knows of the words before the current one:
// their codes, whether one is a conjugated verb, whether one is "and",
// "or", "," or "&". Add each word once it is settled.
struct EarlierWords {
  CharSet Codes;
  bool Conjugated = false;
  bool Coordinator = false;

  void Add(const TWypowiedzenieEn& u, int i) {
    const int code = u.Word(i)->GrammarCode;
    if (code >= 0 && code <= 255) Codes.Add(static_cast<unsigned char>(code));
    Conjugated = Conjugated || u.IsConjugatedVerb(i);
    Coordinator = Coordinator || OneOf(u, i, "<and><or><,><&>");
  }
};

// A forward search of a left-to-right walk that keeps its last answer: an
// answer at or after the word asked from stays right for a later word up to
// it as long as the walk changes no word after the one it is at, so the
// searches of a walk that asks from ever later words read each word a
// bounded number of times. Forget() after a word moved.
class ForwardSearch {
 public:
  template <class Find>
  int From(int i, Find find) {
    if (i < from_ || found_ < i) {
      from_ = i;
      found_ = find(i);
    }
    return found_;
  }
  void Forget() { from_ = found_ = -1; }

 private:
  int from_ = -1;
  int found_ = -1;
};

}  // namespace vrk::english_passes
