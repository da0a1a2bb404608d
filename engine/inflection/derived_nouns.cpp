// The words derived from a noun: its adjectives in -owy and -ski, the
// inhabitant name, the diminutive and the feminine counterpart (slots 15..20).
#include "polish_noun_module.h"

namespace vrk {

// Not written yet: the derived-word slots stay empty and do not exist.
void TOdmianaPolskiRzeczownik::MakeDerivedWords() {}

}  // namespace vrk
