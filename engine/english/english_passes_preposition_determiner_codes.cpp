// The codes of prepositions, adverbs and determiners.
//
// Each pass is empty until it is built; the pipeline already runs it at its
// place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::ResolvePrepositionAdverbPairs() {}
void TWypowiedzenieEn::SaveAmbiguousCodes() {}
void TWypowiedzenieEn::ResolveAfterDeterminers() {}
void TWypowiedzenieEn::FixVerbAfterPluralDeterminers() {}
void TWypowiedzenieEn::ResolveAdjectivePrepositionPairs() {}

}  // namespace vrk
