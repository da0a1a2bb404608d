// The passes of the Polish utterance: function words.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::ResolveFunctionWords() {}

}  // namespace vrk
