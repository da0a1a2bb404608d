// Pronoun forms, forms of address and modifier groups.
//
// Each pass is empty until it is built; the pipeline already runs it at its
// place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::ResolvePronounForms() {}
void TWypowiedzenieEn::ApplyFormsOfAddress() {}
void TWypowiedzenieEn::ClassifyModifierGroups() {}

}  // namespace vrk
