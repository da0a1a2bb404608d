// The passes of the Polish utterance: impersonal constructions, existence and government.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::ResolveImpersonals() {}

void TWypowiedzeniePl::ResolvePrzez() {}

void TWypowiedzeniePl::ApplyGovernment() {}

}  // namespace vrk
