/*
 * Tests and edits feature sets a byte at a time, so one step covers eight features.
 */
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

bool HasAllFeatures(const FeatureSet& set, const FeatureSet& bits) {
  for (std::size_t i = 0; i < FeatureSet::kBytes; ++i)
    if ((set.Bytes()[i] & bits.Bytes()[i]) != bits.Bytes()[i]) return false;
  return true;
}

bool HasAnyFeature(const FeatureSet& set, const FeatureSet& bits) {
  for (std::size_t i = 0; i < FeatureSet::kBytes; ++i)
    if ((set.Bytes()[i] & bits.Bytes()[i]) != 0) return true;
  // An empty `bits` ends here with false, whereas HasAllFeatures answers true for it.
  return false;
}

void ExcludeFeatures(FeatureSet& set, const FeatureSet& bits) {
  // The ~ widens the byte to int, so the cast narrows the result back.
  for (std::size_t i = 0; i < FeatureSet::kBytes; ++i)
    set.Bytes()[i] = static_cast<std::uint8_t>(set.Bytes()[i] & ~bits.Bytes()[i]);
}

}  // namespace vrk
