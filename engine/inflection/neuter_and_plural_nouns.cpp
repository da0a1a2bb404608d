// The neuter (class 4), plural-only (classes 5 and 6) and adjectival
// plural-only declensions of the noun module.
#include "polish_noun_module.h"

namespace vrk {

// Not written yet: the case slots stay empty, so the form calls answer the
// lemma and the forms export reports the missing forms.
void TOdmianaPolskiRzeczownik::DeclineNeuter() {}
void TOdmianaPolskiRzeczownik::DeclinePluralOnly() {}
void TOdmianaPolskiRzeczownik::DeclineAdjectivalPlural() {}

}  // namespace vrk
