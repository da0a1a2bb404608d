// The passes of the Polish utterance: passive participles, predicatives, noun-case senses.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::JoinPassiveParticiples() {}

void TWypowiedzeniePl::AssignSubjectKinds() {}

void TWypowiedzeniePl::MarkPredicatives() {}

void TWypowiedzeniePl::NarrowSubjectCase() {}

void TWypowiedzeniePl::ChooseNounMeaningsByCase() {}

void TWypowiedzeniePl::SetGroupSubkinds() {}

}  // namespace vrk
