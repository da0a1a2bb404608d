// Final idioms, genitive attributes and the German genitive.
//
// Each pass is empty until it is built; the pipeline already runs it at its
// place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::ApplyFinalIdiomList() {}
void TWypowiedzenieEn::PlaceGenitiveAttributes() {}
void TWypowiedzenieEn::PlaceSaxonGenitiveForGerman() {}

}  // namespace vrk
