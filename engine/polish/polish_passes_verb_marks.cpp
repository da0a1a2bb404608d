// The passes of the Polish utterance: verb marks and implied subjects.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::FillVerbGroups() {}

void TWypowiedzeniePl::InheritRussianPastPerson() {}

void TWypowiedzeniePl::MarkVerbTransitivity() {}

void TWypowiedzeniePl::ImplyThirdPersonSubjects() {}

void TWypowiedzeniePl::InsertImpliedSubjects() {}

void TWypowiedzeniePl::RecordSentenceSubjects() {}

}  // namespace vrk
