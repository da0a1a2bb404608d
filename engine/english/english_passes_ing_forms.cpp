// -ing forms and participle classes.
//
// The pass and the operation are empty until they are built; the pipeline
// already runs the pass at its place.
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::ResolveParticipleClass() {}

void TWypowiedzenieEn::RecodeAdjectiveAsNounHead(int) {}

}  // namespace vrk
