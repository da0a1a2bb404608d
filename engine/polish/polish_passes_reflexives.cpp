// The passes of the Polish utterance: reflexive verbs, negation scope, modal predicatives.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::ResolveReflexiveVerbs() {}

void TWypowiedzeniePl::ResolveRussianDolzhen() {}

void TWypowiedzeniePl::ResolveNalezy() {}

void TWypowiedzeniePl::MarkNegationScope() {}

}  // namespace vrk
