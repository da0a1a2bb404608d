// The Polish past tense from the infinitive and the forms built on the present
// and past slots: the "aby" forms, the future, the imperative, the
// conditional, the participles, the verbal noun, the impersonal -no/-to form
// and the -alny adjective.
#pragma once

#include "polish_verb_forms.h"

namespace vrk {

// Fills every slot of the form table but the infinitive, the present tense
// (BuildPresentTense, which must have run) and the feminine and neuter present
// forms; sets the table's noto and alny facts.
void BuildPastTense(VerbForms& forms);

}  // namespace vrk
