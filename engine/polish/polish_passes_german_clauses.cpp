// The passes of the Polish utterance: German infinitives and subordinate clauses.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::MarkGermanSubordinateClauses() {}

void TWypowiedzeniePl::PlaceGermanInfinitives() {}

}  // namespace vrk
