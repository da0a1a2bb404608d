// The passes of the Polish utterance: lemma recovery by derivation.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::RecoverComparatives() {}

void TWypowiedzeniePl::RecoverAdverbs() {}

void TWypowiedzeniePl::RecoverDiminutives() {}

void TWypowiedzeniePl::RecoverPluralStems() {}

}  // namespace vrk
