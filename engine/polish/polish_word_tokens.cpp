// The word's own operations: token preparation, the choice of a meaning's
// sense sub-record, the final choice among the meanings and the feature
// helpers. Not built yet: each does what the base word does (the helpers
// nothing), so a word keeps the meanings its look-up gave it.
#include "engine/polish/polish_words.h"

namespace vrk {

void TWypSlowoPl::ClassifyToken() { TCustomWypSlowo::ClassifyToken(); }

int TWypSlowoPl::PickSenseRecord(int meaning, bool fallback, int unused, bool byClass) {
  return TCustomWypSlowo::PickSenseRecord(meaning, fallback, unused, byClass);
}

void TWypSlowoPl::SelectMeanings() { TCustomWypSlowo::SelectMeanings(); }

void TWypSlowoPl::TakeNominalFeatures() {}

void TWypSlowoPl::TakeVerbFeatures() {}

}  // namespace vrk
