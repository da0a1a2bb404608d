// The passes of the Polish utterance: copula and demonstratives, pronoun forms, relative agreement.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::MarkPronounRoles() {}

void TWypowiedzeniePl::ResolveCopulaTo() {}

void TWypowiedzeniePl::PruneThirdPersonPronouns() {}

void TWypowiedzeniePl::AgreeKtoryWithAntecedent() {}

}  // namespace vrk
