// The passes of the Polish utterance: numerals, quantities, clock times and years.
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::AgreeNumerals() {}

void TWypowiedzeniePl::MarkGermanMeasurePhrases() {}

void TWypowiedzeniePl::MarkAgoPhrases() {}

void TWypowiedzeniePl::ResolveClockTimesAndYears() {}

void TWypowiedzeniePl::AdjustForEnglishTarget() {}

}  // namespace vrk
