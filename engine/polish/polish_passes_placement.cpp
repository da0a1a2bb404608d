// The passes of the Polish utterance: verb-first clauses, pronoun and attribute placement.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::AddDummySubject() {}

void TWypowiedzeniePl::PlaceGermanAdverb() {}

void TWypowiedzeniePl::InvertModalClauses() {}

void TWypowiedzeniePl::PlaceEnglishObjectPronouns() {}

void TWypowiedzeniePl::PlaceAttributes() {}

void TWypowiedzeniePl::PlaceEnglishSubjectPronouns() {}

}  // namespace vrk
