// The passes of the Polish utterance: salutations and the final sentence steps.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::ResolveSalutations() {}

void TWypowiedzeniePl::FinishSentence() {}

}  // namespace vrk
