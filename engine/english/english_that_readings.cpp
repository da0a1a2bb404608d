// The readings of "that".
//
// Until the rules of the readings are built "that" reads as no variant
// (the word keeps its text) and nothing is applied.
#include <string>

#include "engine/english/english_utterance.h"

namespace vrk {

std::string TWypowiedzenieEn::ResolveThat(int a, bool) { return IsValidWord(a) ? Word(a)->Text : std::string(); }

}  // namespace vrk
