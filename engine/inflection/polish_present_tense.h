// The Polish present tense from the infinitive: the third person singular by
// an ordered tree over the infinitive's ending with its exception lists, then
// the other persons from it. For a perfective verb these forms are its simple
// future.
#pragma once

#include "polish_verb_forms.h"

namespace vrk {

// Fills "p3" (up to four variants), then "p1", "p2", "p4", "p5" and "p6" of
// the form table from its working lemma, aspect and variant digits; sets the
// rare-variant marks. A lemma whose ending no rule covers keeps them empty.
// "powinien" and "winien" are not conjugated here.
void BuildPresentTense(VerbForms& forms);

}  // namespace vrk
