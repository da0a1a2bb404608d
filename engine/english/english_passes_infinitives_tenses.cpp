// Infinitives, subject pronouns and clause tenses.
//
// Each pass is empty until it is built; the pipeline already runs it at its
// place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::ClassifyInfinitives() {}
void TWypowiedzenieEn::DropSubjectPronouns() {}
void TWypowiedzenieEn::ApplySayThatTense() {}
void TWypowiedzenieEn::ApplyTillUntilTense() {}
void TWypowiedzenieEn::ApplyIfWhenTense() {}
void TWypowiedzenieEn::MoveNegationFromThink() {}

}  // namespace vrk
