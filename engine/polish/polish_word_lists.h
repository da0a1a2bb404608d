// The fixed word lists and the collocability table that the Polish engine's
// shared queries read (polish_word_lists.inc, one item a line): the Polish
// prepositions, the forms of "który", the prepositions that may end an
// English or French rendering, and the prepositions whose following form
// may belong to two nouns. Lists are angle lists ("<w><we>") in engine
// text, compared exactly.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace vrk {

// One record of the collocability table: after a preposition of the list,
// a form of the list reads as one of the base forms with the case codes.
struct TListaLaczliwosciItem {
  std::string_view Prepositions;
  std::string_view Forms;
  std::string_view BaseForms;
  std::string_view CaseCodes;
};

// The 77 Polish prepositions.
std::string_view PolishPrepositionList();
// The 17 forms of "który" (with its readings "który0" ... "który4").
std::string_view KtoryFormList();
// The negation particle and its readings: "<nie><nie1><nie2>".
std::string_view NieWordList();
// The prepositions of a target language that may end a rendering: 7 English
// ones, 57 French ones; empty for every other language.
std::string_view TargetPrepositionList(int targetLanguage);
// The 12 records of the collocability table, in their order.
std::span<const TListaLaczliwosciItem> CollocabilityTable();

// The lists of the function-word, negation and pronoun passes
// (polish_passes_function_words.cpp, polish_passes_reflexives.cpp,
// polish_passes_pronouns.cpp): the 22 negative words, the 44 object
// pronoun forms, the 14 impersonal predicatives, the 10 utterance openers,
// "że" with the 12 relative "który" words (13), and the 26 subject pronouns.
std::string_view NegativeWordList();
std::string_view ObjectPronounList();
std::string_view ImpersonalPredicativeList();
std::string_view UtteranceOpenerList();
std::string_view ThatAndKtoryList();
// The nominative personal pronouns and the implied-subject markers (26).
std::string_view SubjectPronounList();

// An angle list of the items, in their order ("<a><b>").
std::string AngleListOf(std::initializer_list<std::string_view> items);

}  // namespace vrk
