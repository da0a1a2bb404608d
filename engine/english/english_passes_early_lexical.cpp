// Early lexical passes: articles before dates, capitalised words, number and
// unit compounds, fixed phrases, contractions, the first narrowing of
// ambiguous codes.
//
// Each pass is empty until it is built; the pipeline already runs it at its
// place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::FixArticlesAndDates() {}
void TWypowiedzenieEn::ResolveCapitalisedWords() {}
void TWypowiedzenieEn::JoinNumberUnitCompounds() {}
void TWypowiedzenieEn::SplitFixedPhrases() {}
void TWypowiedzenieEn::ResolveContractions() {}
void TWypowiedzenieEn::NarrowAmbiguousCodes() {}

}  // namespace vrk
