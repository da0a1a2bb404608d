// The passes of the Polish utterance: clause starts and the conditional particle.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::ResolveConditionalParticle() {}

void TWypowiedzeniePl::MarkClauseStarts() {}

void TWypowiedzeniePl::ResolveRussianConditional() {}

}  // namespace vrk
