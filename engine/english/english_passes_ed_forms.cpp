// -ed forms.
//
// Each pass is empty until it is built; the pipeline already runs it at its
// place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::ResolveSubordinators() {}

// Until the -ed rules are built every -ed form reads as adjectival and
// nothing is applied.
int TWypowiedzenieEn::ResolveEdForm(int, bool) { return 0; }

}  // namespace vrk
