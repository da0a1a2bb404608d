// Verb complements, infinitive clauses and noun/verb homographs.
//
// Each pass is empty until it is built; the pipeline already runs it at its
// place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::MarkVerbTransitivity() {}
void TWypowiedzenieEn::MarkZebyComplements() {}
void TWypowiedzenieEn::RenderPretendTo() {}
void TWypowiedzenieEn::ResolveNounVerbHomographs() {}
void TWypowiedzenieEn::ResolveVerbComplementTypes() {}

}  // namespace vrk
