// The passes of the Polish utterance: source normalisation.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::ExpandContractedPronouns() {}

void TWypowiedzeniePl::RelookCapitalisedWords() {}

void TWypowiedzeniePl::PinNalezyJe() {}

void TWypowiedzeniePl::NormaliseSourceWords() {}

}  // namespace vrk
