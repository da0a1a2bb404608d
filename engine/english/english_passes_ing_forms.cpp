// -ing forms and participle classes.
//
// The pass and the operations are empty until they are built; the pipeline
// already runs the pass at its place, and the walk of the function words
// already calls ResolveIngForm for every -ing form.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::ResolveParticipleClass() {}

void TWypowiedzenieEn::RecodeAdjectiveAsNounHead(int) {}

void TWypowiedzenieEn::ResolveIngForm(int) {}

}  // namespace vrk
