// Renderings of prepositions, adverbs and reporting passives.
//
// Each pass is empty until it is built; the pipeline already runs it at its
// place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::ApplyPrepositionRenderings() {}
void TWypowiedzenieEn::ApplyAdverbRenderings() {}
void TWypowiedzenieEn::RenderBelievedAsParenthesis() {}
void TWypowiedzenieEn::ApplyReportingPassives() {}

}  // namespace vrk
