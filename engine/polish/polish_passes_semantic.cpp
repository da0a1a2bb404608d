// The passes of the Polish utterance: semantic marks and impersonal predicatives.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::MarkSemanticTags() {}

void TWypowiedzeniePl::MarkImpersonalPredicatives() {}

void TWypowiedzeniePl::MarkNominalSie() {}

}  // namespace vrk
