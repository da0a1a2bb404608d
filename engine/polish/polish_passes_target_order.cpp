// The passes of the Polish utterance: word-order post-passes of other targets.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::ReorderForGerman() {}

void TWypowiedzeniePl::ReorderForItalian() {}

void TWypowiedzeniePl::ReorderForSpanish() {}

}  // namespace vrk
