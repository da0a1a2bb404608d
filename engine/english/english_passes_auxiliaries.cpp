// Auxiliary and modal verbs.
//
// Each pass is empty until it is built; the pipeline already runs it at its
// place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::MarkInfinitives() {}
void TWypowiedzenieEn::AnalyseAuxiliaries() {}
void TWypowiedzenieEn::SetVerbDefaults() {}

}  // namespace vrk
