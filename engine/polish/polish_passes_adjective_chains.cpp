// The passes of the Polish utterance: adjective-noun phrases and chains of noun groups.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::JoinAdjectiveNounEntries() {}

void TWypowiedzeniePl::MarkAppositionAndPrepositionalKinds() {}

void TWypowiedzeniePl::LinkDetachedAdjectives() {}

void TWypowiedzeniePl::LinkCoordinatedGroups() {}

void TWypowiedzeniePl::MarkAdjacentAgreeingGroups() {}

}  // namespace vrk
