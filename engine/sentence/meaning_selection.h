// Meaning selection and translation building. After an engine's rule passes
// a word still holds several candidate meanings, each a copy of a dictionary
// entry with sense sub-records and their target equivalents. The word's
// virtual slots narrow that down: PickSenseRecord chooses a sense sub-record
// of a meaning, FilterByProfiles the equivalents of a sub-record (chosen,
// preferred by the rules, of an active text profile, primary, first),
// SelectMeanings reduces the meanings, and BuildTranslations turns what is
// left into the word's alternative translations, adjusted for the target
// language, and chooses the first one. The methods are TCustomWypSlowo's
// (word_base.h); the helpers below are shared with the engines.
#pragma once

#include <string>

#include "engine/dictionaries/dictionary_entry.h"
#include "engine/sentence/candidate_meanings.h"

namespace vrk {

// The alternative takes the meaning's form attributes 4, 5, 3, 2 and 1.
void CopyMeaningToTranslation(const TZnaczenie& meaning, TTlumaczenie& alternative);
// The alternative takes the equivalent's feature set.
void CopyEquivalentFeatures(const TTransSlownikZnaczenie& equivalent, TTlumaczenie& alternative);
// The equivalent lines of an alternative joined and trimmed: two
// alternatives with the same text render the same.
std::string JoinedLines(const TTlumaczenie& alternative);
// Removes sub-record s of a meaning, keeping its two sense indices on the
// sub-records they named.
void DeleteSubrecord(TZnaczenie& meaning, int s);

}  // namespace vrk
