// The passes of the Polish utterance: Russian possession, agent and quantity constructions.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::ResolveRussianPossession() {}

void TWypowiedzeniePl::ResolveRussianAgentAndOdinIz() {}

void TWypowiedzeniePl::ResolveRussianVseGodu() {}

}  // namespace vrk
