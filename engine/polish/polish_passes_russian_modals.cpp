// The passes of the Polish utterance: Russian modal and copula passes.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::RenderNadoAsMusiec() {}

}  // namespace vrk
