// The passes of the Polish utterance: movable person endings.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::SplitMovableEndings() {}

}  // namespace vrk
