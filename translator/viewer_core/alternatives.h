// The alternatives of a translated word, as the translation window's popup
// and its side dictionary offer them after a run: the candidate entries of
// the source word in a fixed order (the user dictionary, the cross-references
// of its form, the references of a Polish participle, the main dictionary,
// the analysis of an unknown Polish word), and every meaning of theirs
// inflected into the grammatical form the translated word has in the text,
// each text once, under a header with the word's base form. Also the
// measure conversions offered for a number and its unit.
//
// The look-ups read the pair's windows subset (key 3); UI thread only. No
// failure is reported: a word no dictionary knows gives no items.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/inflection/phrase_inflection.h"

namespace vrk {

class TPodZestawSlownikow;

// One candidate entry: a line of the user ("U") or the main ("G")
// dictionary, the grammar code whose parts of speech its sub-records must
// have (0: any), and the sub-record group the search named (empty: all).
struct AlternativeCandidate {
  char Dictionary = 'G';
  int Line = 0;
  int FilterCode = 0;
  std::string Group;
  bool operator==(const AlternativeCandidate&) const = default;
};

// The candidates of a word: `lookUp` is its normalised base form, `form` the
// text it was found under; both engine text of the source language.
std::vector<AlternativeCandidate> FindAlternativeCandidates(TPodZestawSlownikow& subset, std::string_view lookUp,
                                                            std::string_view form, int source);

// One item of the popup: the bold header (the base form, in the source
// language) or an alternative (in the target language), with the part of
// speech of the sub-record it comes from.
struct AlternativeItem {
  std::u16string Caption;
  bool Header = false;
  int PartOfSpeech = 0;
};

// The tracked word the alternatives are built for.
struct AlternativesRequest {
  std::string Headword;    // its base form
  std::string SourceText;  // its text in the source
  InflectionFeatures Features;
  int Source = 0;
  int Target = 0;
};

// The header's text (the pronoun-normalised base form) and the form text the
// word is looked up under: the normalised source text, or the header's text
// when neither holds a blank.
void AlternativesLookUpTexts(const AlternativesRequest& word, std::string& lookUp, std::string& form);

// The header and the alternatives in the candidates' order, every text once;
// empty when no candidate has a usable meaning. Loads the pair's
// dictionaries when they are not loaded yet.
std::vector<AlternativeItem> BuildAlternatives(const AlternativesRequest& word);

// The measure conversions of a number and its unit: the quantity read from
// the two texts (source language), then one caption per unit of the unit's
// family, the unit itself included, "value unit-name" with two decimals and
// the name inflected for the features in the target language.
struct UnitConversions {
  bool Recognised = false;
  int Unit = 0;
  std::vector<std::u16string> Captions;
};
UnitConversions OfferUnitConversions(std::string_view numberText, std::string_view unitText, int source, int target,
                                     const InflectionFeatures& features);

}  // namespace vrk
