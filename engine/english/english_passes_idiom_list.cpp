// The idiom list and noun + infinitive renderings.
//
// Each pass is empty until it is built; the pipeline already runs it at its
// place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::ApplyIdiomList() {}
void TWypowiedzenieEn::ApplyNounInfinitiveRenderings() {}

}  // namespace vrk
