// The passes of the Polish utterance: polite address, questions and clause checks.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::ResolvePoliteAddress() {}

void TWypowiedzeniePl::AgreeAdjectivalGroupsInClauses() {}

void TWypowiedzeniePl::MarkQuestions() {}

void TWypowiedzeniePl::TraceReflexivesAndSubjects() {}

}  // namespace vrk
