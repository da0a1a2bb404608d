// The passes that the parse of a main-dictionary line runs on its entry.
// They belong to the operations on parsed entries; until those are in place
// the parse leaves its sub-records and meanings as read.
#include "dictionary_entry.h"

namespace vrk {

void FirstMergingPass(TTransSlownikSlowo& /*entry*/, const TTransSlownik& /*dictionary*/) {}

void MergeDuplicateMeanings(TTransSlownikPodrekord& /*subrecord*/, const TTransSlownik& /*dictionary*/) {}

void SpellingPass(TTransSlownikSlowo& /*entry*/, const TTransSlownik& /*dictionary*/) {}

}  // namespace vrk
