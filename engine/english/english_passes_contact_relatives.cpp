// Contact relative clauses and verb complements.
//
// Each pass is empty until it is built; the pipeline already runs it at its
// place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::ResolveVerbComplements() {}

}  // namespace vrk
