// The passes of the Polish utterance: noun and verb group building.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::BuildGroups() {}

}  // namespace vrk
