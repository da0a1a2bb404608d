// The passes of the Polish utterance: lexical choices by language pair.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::ChooseEquivalentsByPair() {}

}  // namespace vrk
