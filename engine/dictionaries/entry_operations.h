// Operations on parsed entries: the merge primitives that join sub-records
// of one grammatical block. The word accessors and meaning texts, the
// preferred meaning, the merging passes of the parse, the group filter and
// the removals are members or functions declared in dictionary_entry.h and
// defined with these in entry_operations.cpp.
#pragma once

#include <string_view>

#include "dictionary_entry.h"

namespace vrk {

// Appends copies of the meanings of sub-record `source` to sub-record
// `target`, gives the target `newCode` when that is not empty, merges the
// target's duplicate meanings and deletes the source. False when either
// index is outside the sub-records or they are equal.
bool MergeInto(TTransSlownikSlowo& entry, int target, int source, const TTransSlownik& dictionary,
               std::string_view newCode = {});

// Merges every sub-record after the first whose code is in the angle list
// `codes` into the first earlier sub-record whose code is in `targets`; with
// `stopAtOther` the first earlier one whose code is not in `requiredCodes`
// is taken as well.
void MergeCodeInto(TTransSlownikSlowo& entry, const TTransSlownik& dictionary, std::string_view codes,
                   std::string_view requiredCodes, bool stopAtOther, std::string_view targets);

// Merges every sub-record after the first whose marker is in `markers` into
// another sub-record of the same code whose marker is in `targetMarkers`
// (any marker with `anyMarker`): an earlier one, or a later one whose marker
// is not in `markers`. With `markLast` the target's last meaning gets
// SecondPreference first.
void MergeByMarker(TTransSlownikSlowo& entry, const TTransSlownik& dictionary, std::string_view markers,
                   bool markLast, bool anyMarker, std::string_view targetMarkers);

}  // namespace vrk
