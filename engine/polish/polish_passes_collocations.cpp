// The passes of the Polish utterance: the collocation matcher.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::MatchCollocations() {}

}  // namespace vrk
