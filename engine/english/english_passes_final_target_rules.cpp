// Final passes: hyphen compounds, aspect, target rules and forms of address.
//
// Each pass is empty until it is built; the pipeline already runs it at its
// place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::SettleHyphenCompounds() {}
void TWypowiedzenieEn::ChooseTargetAspect() {}
void TWypowiedzenieEn::ApplyFinalWordRules() {}
void TWypowiedzenieEn::ApplyPronounRenderings() {}
void TWypowiedzenieEn::TraceUnresolvedConstructions() {}

}  // namespace vrk
