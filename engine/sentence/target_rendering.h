// The target rendering of a word, where the analysis of the source sentence
// turns into target words: TCustomWypSlowa::RenderWord (word_list.h) collects
// the categories a word must show (person, tense, verb form, voice, case,
// number, gender, degree) from its alternative, from the word, from its group
// and from the words it agrees with (the clause subject, the groups its group
// links to), applies the numeral government of Polish, and inflects every item
// of the alternative with the Polish inflection or the English form
// generator; other targets take the ready text the source engine made. It
// also writes the Polish negation particle and forms of address, "proszę"
// before an imperative of address, the English article, comparison words,
// nested word lists, and the language of untranslated words.
#pragma once

#include <cstdint>

#include "engine/foundations/grammar_codes.h"

namespace vrk {

class TCustomWypSlowo;

// The categories a word's text was last generated with (the rendering keeps
// them in the word's engine area; zero before the first generation).
struct RenderedCategories {
  std::int32_t Number = 0;
  std::int32_t Case = 0;
  std::int32_t Gender = -1;
  std::int32_t Tense = 0;
  std::int32_t Person = 0;
  std::int32_t VerbForm = 0;
  std::int32_t Voice = 0;
  std::int32_t WordClass = word_class::NoClass;
};

// Stores the categories in the word's engine area.
void SaveRenderedCategories(TCustomWypSlowo& word, const RenderedCategories& categories);
// The categories stored in the word's engine area.
RenderedCategories SavedRenderedCategories(const TCustomWypSlowo& word);

}  // namespace vrk
