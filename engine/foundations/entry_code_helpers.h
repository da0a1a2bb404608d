// Small helpers of the dictionaries around grammar codes: the code of an
// English form, the Hungarian case of a suffix, and the Polish inflection
// code guessed for the Polish word of a Russian entry.
#pragma once

#include <string>
#include <string_view>

#include "grammatical_categories.h"

namespace vrk {

// The English grammar code number of a form type and kind (31, 2, 30, 32, 33
// or 0).
int EnglishFormCode(int formType, int formKind);
// The case number of a Hungarian suffix ("nek" 3), 0 when not listed.
int HungarianCaseOfSuffix(std::string_view suffix);
// The Polish inflection code ("0", "1", "2", "02", "3", "5") for the Polish
// word translating a Russian entry with its code text and features; "" when
// none fits, for another language, or with `flag` set.
std::string GuessPolishCodeForRussianEntry(int language, bool flag, std::string_view polishWord,
                                           std::string_view entryCode, const FeatureSet& features);

}  // namespace vrk
