// The passes of the Polish utterance: prepositions, case narrowing, dates and names.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::ResolvePrepositionCase() {}

void TWypowiedzeniePl::ApplyPrepositionRemarks() {}

}  // namespace vrk
