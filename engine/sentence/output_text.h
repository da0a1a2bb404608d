// The word's output side: the choice of one alternative translation (with
// the agreement its group takes from a head), the output text assembled from
// the rendering of the chosen alternative and the decoration rules attached
// to the word, and the queries the engines put to a word before its
// translations exist: its first target equivalent, the government of its
// first sense, its target gender and number. The methods are
// TCustomWypSlowo's (word_base.h); the government searches below work on one
// equivalent's government items.
#pragma once

#include <string>
#include <string_view>

#include "engine/dictionaries/dictionary_entry.h"

namespace vrk {

// The first item of the source preposition that governs a target case of 1
// or more gives the target preposition and case; the case is -1 otherwise.
bool FindGovernment(const TTransSlownikRekcje& items, std::string& preposition, int& caseNumber);
// The target preposition and case of the first item of the source
// preposition whose source case is one of the letters (plural letters "A" to
// "F" count as "1" to "6"), or, for a preposition that is not empty, of any
// item of that preposition; only an item that gives a preposition or a case
// above 0 counts. The preposition is emptied (and the case -1) when none does.
bool FindGovernmentForCase(const TTransSlownikRekcje& items, std::string& preposition, int& caseNumber,
                           std::string_view letters);

}  // namespace vrk
