// "get", "any", "either", "neither", "if", nationality words and "what" after
// a preposition.
//
// Each pass is empty until it is built; the pipeline already runs it at its
// place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::ResolveGetAnyEitherIf() {}
void TWypowiedzenieEn::InsertPronounBeforeWhat() {}

}  // namespace vrk
