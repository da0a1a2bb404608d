// Valency patterns of collocation entries: a pattern is a list of elements
// (a subject, an object, a preposition, an infinitive, given base forms ...)
// that must stand around a head word for the entry's translation to apply.
// The first element is looked for by a relation, a code that fixes both the
// span of words searched from the head and a test of each candidate there;
// the later elements follow one after the other. The matcher itself is made
// of the utterance's slots 14 to 18 (TCustomWypowiedzenie, utterance_base.h;
// entry_conditions.cpp and valency_patterns.cpp).
#pragma once

#include <string_view>

namespace vrk {

// Relation codes: 0..24 locate the first pattern element; kNoRelation none.
inline constexpr int kNoRelation = -1;
inline constexpr int kLastRelation = 24;

// The elements that stand for an infinitive ("inf$", "infbe$").
inline bool IsInfinitiveElement(std::string_view element) { return element == "inf$" || element == "infbe$"; }

}  // namespace vrk
