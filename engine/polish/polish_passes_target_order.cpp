// The passes of the Polish utterance: word-order post-passes of other
// targets, run after the words have their translations. ReorderForGerman
// puts an unstressed object pronoun behind the finite verb of a main clause;
// ReorderForItalian and ReorderForSpanish put determiners, numerals and
// short adjectives before the noun and long adjectives behind it. Each acts
// for its target only and while its word-order switch is on; a word it moves
// gets feature 61 and is not moved again.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/dictionaries/dictionary_lines.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "engine/polish/polish_order_lists.h"
#include "engine/polish/polish_utterance.h"

namespace vrk {
namespace {

constexpr int kMovedFeature = 61;

// Word i is written and its output text is not fixed yet.
bool TakesPart(const TWypowiedzeniePl& u, int i) {
  return u.IsValidWord(i) && u.Word(i)->OutputFlag != 0 && u.Word(i)->StoredOutputText.empty();
}

// The text of word i's first alternative: its lines joined, trimmed and
// cleaned of the entry markup; empty when it has none.
std::string FirstAlternativeText(const TWypowiedzeniePl& u, int i) {
  const TCustomWypSlowo& word = *u.Word(i);
  if (word.Alternatives.Count() == 0) return {};
  std::string joined;
  for (const std::string& line : word.Alternatives.GetItem(0).EquivalentLines) {
    if (!joined.empty()) joined += ' ';
    joined += line;
  }
  return StripEntryMarkup(Trim(joined), u.TargetLanguage, false);
}

// The pass shared by the Italian and Spanish targets.
void ReorderAroundNouns(TWypowiedzeniePl& u, std::string_view determiners, std::string_view prenominals,
                        bool spanish) {
  TCustomWypSlowa& words = *u.GetWords();
  for (int i = 0; u.IsValidWord(i); ++i) {
    if (!u.WordHasFeature(i, 183) || !u.WordCodeIn(i, TWypowiedzeniePl::NominalCodes)) continue;
    // 1. A determiner, numeral or short adjective behind the head goes before it.
    const int a = i + 1;
    if (u.InSameGroup(i, a) && TakesPart(u, a) && !u.WordHasFeature(a, kMovedFeature)) {
      const std::string text = FirstAlternativeText(u, a);
      if (u.WordClassIs(a, word_class::Numeral) || IsInAngleList(text, determiners, false, false) ||
          (u.IsGroupEnd(a) && IsInAngleList(text, prenominals, false, false))) {
        u.Word(a)->IncludeFeature(kMovedFeature);
        u.MoveWordKeepingGroup(a, i);
        ++i;  // the head, now at i + 1, is passed
      }
      continue;
    }
    // 2. A long adjective before a short head goes behind it.
    const int c = i - 1;
    if (!u.InSameGroup(c, i) || !TakesPart(u, c) || !u.IsGroupEnd(i) || u.WordClassIs(c, word_class::Numeral) ||
        u.WordHasFeature(c, kMovedFeature))
      continue;
    if (spanish && u.LemmaIsOneOf(c, LargeNumberWordList())) continue;
    const std::string modifier = Trim(words.RenderWord(c, 0, -1));
    const std::string head = Trim(words.RenderWord(i, 0, -1));
    const int language = u.TargetLanguage;
    bool phraseOpening = false;
    const std::string_view openings = ItalianPhraseOpenings();
    for (std::size_t p = 0; p < openings.size() && !phraseOpening;) {
      const std::size_t comma = std::min(openings.find(',', p), openings.size());
      phraseOpening = modifier.starts_with(openings.substr(p, comma - p));
      p = comma + 1;
    }
    const bool shortOrLong = CountSyllables(head, language) > 2 || CountSyllables(modifier, language) < 3;
    if (shortOrLong && (modifier.find(' ') == std::string::npos || phraseOpening)) continue;
    u.Word(c)->IncludeFeature(kMovedFeature);
    u.MoveWordKeepingGroup(c, i + 1);
  }
}

}  // namespace

void TWypowiedzeniePl::ReorderForGerman() {
  if (TargetLanguage != kLangGerman || !Settings().PlZmieniajSzykPlDe) return;
  TCustomWypSlowa& words = *GetWords();
  const auto isObjectPronoun = [&](int k) {
    return TakesPart(*this, k) && IsInAngleList(Trim(words.RenderWord(k, 0, -1)), GermanObjectPronounList(), false, false);
  };
  // A word of the clause so far has feature 120 (a subordinate clause).
  bool subordinate = false;
  int i = 0;
  while (i < WordCount()) {
    subordinate = WordHasFeature(i, 120) || (subordinate && !WordHasFeature(i, feature::ClauseStart));
    int v;
    if (subordinate || !TakesPart(*this, i) || WordHasFeature(i, kMovedFeature)) {
      ++i;
      continue;
    }
    if (WordCodeIs(i, 168) && !IsInGroup(i) && isObjectPronoun(i + 1))
      v = i + 2;
    else if (isObjectPronoun(i) && !IsSubjectCandidate(i, true, true, true, true, true))
      v = i + 1;
    else {
      ++i;
      continue;
    }
    if (!WordCodeIn(v, VerbFormCodes) || WordCodeIn(i - 1, VerbFormCodes) ||
        (i == 0 && !FinalTextContains("?") && !WordHasFeature(v, 89))) {
      ++i;
      continue;
    }
    if (WordHasFeature(v + 1, 88) && ClauseEnd(i) >= v + 1 &&
        (IsClauseStart(i, 0) || (WordIs(i - 1, ",", false, false) && IsClauseStart(i - 1, 0)))) {
      words.MoveWord(v + 1, i);
      ++v;
      ++i;
    }
    Word(i)->IncludeFeature(kMovedFeature);
    words.MoveWord(i, v + 1);
  }
}

void TWypowiedzeniePl::ReorderForItalian() {
  if (TargetLanguage != kLangItalian || !Settings().PlZmieniajSzykPlIt) return;
  ReorderAroundNouns(*this, ItalianDeterminerList(), ItalianPrenominalList(), false);
}

void TWypowiedzeniePl::ReorderForSpanish() {
  if (TargetLanguage != kLangSpanish || !Settings().PlZmieniajSzykPlEs) return;
  ReorderAroundNouns(*this, SpanishDeterminerList(), SpanishPrenominalList(), true);
}

}  // namespace vrk
