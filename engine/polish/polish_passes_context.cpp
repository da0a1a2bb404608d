// The passes of the Polish utterance: meaning choice by context.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::ResolveWordMeaning(int) {}

}  // namespace vrk
