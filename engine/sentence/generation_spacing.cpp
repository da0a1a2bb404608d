// The word list's steps of the generation.
#include "engine/sentence/word_list.h"

namespace vrk {

// The spacing stays as the segmenter left it until the repair is built.
void TCustomWypSlowa::RepairSpacing() {}

}  // namespace vrk
