// Irregular-form meanings and the determiner "what".
//
// Each pass is empty until it is built; the pipeline already runs it at its
// place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::ChooseIrregularFormMeanings() {}
void TWypowiedzenieEn::DetachVerbsFromNounGroups() {}
void TWypowiedzenieEn::ResolveWhatBeforeNoun() {}

}  // namespace vrk
