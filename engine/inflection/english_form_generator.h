// The English form generator. A dictionary rendering ("give up *8", "child",
// "one's own") and the grammatical values settled for it become English text:
// whole verb phrases with auxiliaries, negation, do-support and the passive,
// the fifteen forms of a verb by the spelling rules of English, noun plurals
// (also inside several-word nouns) and possessives, personal, possessive and
// reflexive pronouns and the "one's" placeholders, adverbs in -ly, nouns in
// -ness and comparatives. Irregular forms come from english_irregular_forms.h.
// Nothing here keeps state between calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/dictionaries/search_options.h"
#include "engine/foundations/grammatical_categories.h"

namespace vrk {

// The flags of a syntactic group, bits 0..47 (bit n is flag n).
using EnglishGroupFlags = std::uint64_t;

// The group kind that selects the passive table of the verb phrase.
inline constexpr int kPassiveGroupKind = 37;

// The fifteen forms of one verb; every form carries the words that stood
// before and after the conjugated word of a several-word verb.
struct EnglishVerbFormSet {
  std::string inf;       // the verb phrase as passed in
  std::string pres1;     // present, first person singular
  std::string pres3;     // present, third person singular
  std::string pres2456;  // present, the other persons
  std::string pres3f2;   // not filled
  std::string cont;      // present participle
  std::string contf2;    // second spelling of the present participle
  std::string past13;    // past, first and third person singular
  std::string past2456;  // past, the other persons
  std::string pastf2;    // second and third past forms of an irregular verb
  std::string pastf3;
  std::string perfect;  // past participle
  std::string perfectf2;
  std::string perfectf3;
  std::string formaer;  // agent noun
};

// Singular, plural and second plural ("volcanos" beside "volcanoes") of a noun.
struct EnglishNounPluralSet {
  std::string singular;
  std::string plural;
  std::string plural2;
};

// The English text of a rendering for the grammatical values given. Word
// class 0 noun, 1 verb, 3 adverb ... (a code inside the rendering overrides
// it); number 2 plural; person 1..6 (others 3); gender 0 masculine, 3
// feminine, others neuter (outside 0..4 the fallback gender, or 0); verb form
// the English verb-form number; case above 1 an object case. The rendering
// without its codes when nothing applies.
std::string InflectEnglishEntry(std::string_view rendering, int wordClass, int number, int fallbackGender,
                                int gender, int person, int verbForm, int caseNumber, int groupKind,
                                const FeatureSet& features, const OptionSet& options, EnglishGroupFlags groupFlags);

// InflectEnglishEntry with empty bit sets, group kind 0 and gender -1.
std::string InflectEnglishWord(std::string_view rendering, int wordClass, int number, int fallbackGender, int person,
                               int verbForm, int caseNumber);

// A whole verb phrase: tense, aspect, negation, do-support, modals, passive,
// the subject words "one" and "it" and the "oneself" / "one's" placeholders.
std::string EnglishVerbPhrase(std::string_view verb, std::string_view code, int number, int gender, int person,
                              int verbForm, int groupKind, const FeatureSet& features, const OptionSet& options,
                              EnglishGroupFlags groupFlags);

// The fifteen forms of a verb (several words allowed: "give up").
EnglishVerbFormSet EnglishVerbForms(std::string_view verb, std::string_view code);

// The singular or plural of a noun, possessive when the bits ask for it.
std::string EnglishNounForm(std::string_view noun, std::string_view code, int number, const FeatureSet& features,
                            const OptionSet& options, EnglishGroupFlags groupFlags);

// The singular and plurals of a noun (several words allowed: "bill of rights").
EnglishNounPluralSet EnglishNounPlurals(std::string_view noun, std::string_view code);

// The form of a personal, possessive, reflexive or demonstrative pronoun.
std::string EnglishPronounForm(std::string_view pronoun, std::string_view code, int number, int gender, int person,
                               int caseNumber, const FeatureSet& features);

// The adverb in -ly of a one-word adjective; anything else unchanged.
std::string EnglishAdverbOf(std::string_view word);

// The comparative (degree 1) or superlative (degree 2) of an adjective, with
// "more" / "most" when it has no synthetic form; any other degree unchanged.
std::string EnglishComparison(std::string_view adjective, int degree);

// The first word of a text and the rest from its first blank on (blank
// included); without a blank the whole text and "".
void SplitFirstWord(std::string_view text, std::string& first, std::string& rest);

}  // namespace vrk
