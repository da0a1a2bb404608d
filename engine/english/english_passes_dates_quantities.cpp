// Dates, clock times, "of" phrases and quantities.
//
// Each pass is empty until it is built; the pipeline already runs it at its
// place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::AnalyseDatesAndClockTimes() {}
void TWypowiedzenieEn::MarkTimeAndOfPhrases() {}
void TWypowiedzenieEn::RenderQuantities() {}

}  // namespace vrk
