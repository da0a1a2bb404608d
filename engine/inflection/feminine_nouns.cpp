// The feminine declension of the noun module (class 3).
#include "polish_noun_module.h"

namespace vrk {

// Not written yet: the case slots stay empty, so the form calls answer the
// lemma and the forms export reports the missing forms.
void TOdmianaPolskiRzeczownik::DeclineFeminine() {}

}  // namespace vrk
