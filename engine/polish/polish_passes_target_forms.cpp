// The passes of the Polish utterance: target case, number and prepositions of noun groups.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::SetGroupTargetForms() {}

void TWypowiedzeniePl::AgreeInvertedObject() {}

void TWypowiedzeniePl::PropagatePersonAndSam() {}

}  // namespace vrk
