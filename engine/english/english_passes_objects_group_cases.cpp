// Objects, predicative complements and group cases.
//
// Each pass is empty until it is built; the pipeline already runs it at its
// place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::MarkDoubleObjects() {}
void TWypowiedzenieEn::MarkPredicativeComplements() {}
void TWypowiedzenieEn::AssignGroupCases() {}

}  // namespace vrk
