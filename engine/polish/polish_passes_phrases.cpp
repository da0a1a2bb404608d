// The passes of the Polish utterance: inflected phrases and nominal features.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::JoinInflectedPhrases() {}

void TWypowiedzeniePl::DeriveNominalFeatures() {}

void TWypowiedzeniePl::ChooseAdjectiveOrNoun() {}

void TWypowiedzeniePl::NormalisePriorityInGroups() {}

}  // namespace vrk
