// Questions, relative clauses and negation.
//
// Each pass is empty until it is built; the pipeline already runs it at its
// place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::AnalyseQuestions() {}
void TWypowiedzenieEn::MarkNegation() {}
void TWypowiedzenieEn::AnalyseRelativePronouns() {}
void TWypowiedzenieEn::MarkRelativeClauses() {}

}  // namespace vrk
