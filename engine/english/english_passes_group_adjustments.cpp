// Noun-group adjustments, time and measure groups.
//
// Each pass is empty until it is built; the pipeline already runs it at its
// place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::AdjustNounGroups() {}
void TWypowiedzenieEn::JoinOneToPrecedingGroup() {}
void TWypowiedzenieEn::MarkTimeNounsAndWhat() {}
void TWypowiedzenieEn::MarkAgoAndMeasureGroups() {}
void TWypowiedzenieEn::NormaliseWordAttributes() {}
void TWypowiedzenieEn::MarkMoreMostDeterminers() {}

}  // namespace vrk
