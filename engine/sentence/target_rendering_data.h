// The word lists of the target rendering (as angle lists): the German
// pronoun rules, the Polish forms of address written with a capital, the
// English modals before a bare infinitive, the collective nouns with a
// singular Polish verb, the English articles and the words whose article
// goes by sound, the marks written as they are, and the French phrases
// that take "ne". The items live one per
// line in target_rendering_lists.inc.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vrk {

// The word lists of the rendering.
enum class RenderList {
  GermanAllWords,     // German words for "all" rendered with "wszystek"
  GermanSiePronouns,  // German "sie" written after a preposition
  GermanHerForms,     // Polish forms rendered as "ona" after a preposition
  GermanTheirForms,   // Polish forms rendered as "oni" after a preposition
  AddressForms,       // Polish forms of "ty" and "wy" given a capital by the setting
  FutureModals,       // English words before a bare infinitive (the whole rendering)
  Modals,             // English words before a bare infinitive (any word of it)
  CollectiveNouns,    // English collective subjects of a singular Polish verb
  Articles,           // English articles already written
  AnWords,            // English words taking "an" though they begin with a consonant
  AWords,             // English words taking "a" though they begin with a vowel
  KeptPunctuation,    // marks an untranslated word keeps unconverted
  FrenchModalPhrases, // French renderings whose negated verb gets "ne"
};
inline constexpr int kRenderListCount = 13;

struct TRenderListItem {
  RenderList List;
  std::string_view Item;
};

// The list as an angle list ("<will><would><shall>").
const std::string& RenderWords(RenderList list);
// Every item as stored (for their counts).
std::span<const TRenderListItem> RenderListItems();

}  // namespace vrk
