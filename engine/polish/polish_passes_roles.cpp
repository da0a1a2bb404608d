// The passes of the Polish utterance: group roles, subject search, adjectival agreement.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::AssignGroupRoles() {}

void TWypowiedzeniePl::SettleSubjectAndObject() {}

}  // namespace vrk
