// The passes of the Polish utterance: English clause word order.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::ReorderForEnglish() {}

}  // namespace vrk
