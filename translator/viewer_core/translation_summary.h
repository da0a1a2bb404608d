// The plain-text translations of a word that the translation window shows
// as a hint: the entries of the user and the main dictionary, and the
// translations of the base headwords of an inflected form, one line each,
// joined by character 13. It reads the dictionaries of the pair through the
// windows' subset (key 3); UI thread only.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

class TTransSlownikSlowo;

// Case modes of the summary: the word's case exactly; exactly, then
// relaxed when nothing is found; relaxed (first letter and whole word
// lowered).
inline constexpr int kSummaryExactCase = 0;
inline constexpr int kSummaryExactThenRelaxed = 1;
inline constexpr int kSummaryRelaxedCase = 2;

// The summary of a word (engine text of the source language); empty when
// no dictionary knows it.
void GetTranslationSummary(std::string_view word, int source, std::string& text, int caseMode, int target);

// One entry as a line: "(od: headword) " and, per sub-record, its preferred
// meanings, or else its first meaning and at most two further ones that
// are no alternative readings, sub-records joined by "; ". The language's
// derived-form sub-records and the hidden and "///" meanings are left out.
std::string EntrySummary(const TTransSlownikSlowo& entry, int language);

}  // namespace vrk
