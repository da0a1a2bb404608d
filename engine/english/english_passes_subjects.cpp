// Subjects, clause starts and subject-verb agreement.
//
// Each pass is empty until it is built; the pipeline already runs it at its
// place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::MarkWhileIfClauses() {}
void TWypowiedzenieEn::MarkSubjectGroups() {}
void TWypowiedzenieEn::MarkClauseStartsBetweenVerbs() {}
void TWypowiedzenieEn::MarkSecondSubjects() {}
void TWypowiedzenieEn::MatchVerbToSubject() {}

}  // namespace vrk
