/*
 * Picks codes by fixed rules and tables. The guess for a Russian entry classifies its code text
 * first, then accepts a Polish code only if the Polish word's ending agrees with the gender found;
 * any disagreement gives an empty string.
 */
#include "entry_code_helpers.h"

#include <cstdint>

#include "affix_rules.h"
#include "char_set.h"
#include "engine_text.h"
#include "grammar_codes.h"
#include "grammar_labels.h"
#include "language_table.h"

namespace vrk {

int EnglishFormCode(int formType, int formKind) {
  if (formType == 1) return 31;
  if (formType == 2) return 2;
  switch (formKind) {
    case 1: return 30;
    case 2: return 32;
    case 3: return 33;
    default: return 0;
  }
}

int HungarianCaseOfSuffix(std::string_view suffix) {
  for (const THuRekcjaToCasusRec& entry : HungarianSuffixCases)
    if (entry.Suffix == suffix) return entry.Case;
  return 0;
}

std::string GuessPolishCodeForRussianEntry(int language, bool flag, std::string_view polishWord,
                                           std::string_view entryCode, const FeatureSet& features) {
  if (language != kLangRussian || flag) return {};
  constexpr auto kRussian = static_cast<std::uint8_t>(kLangRussian);
  // Proper names.
  if (features.Has(166) || features.Has(169) || features.Has(170)) {
    const std::uint8_t gender = GenderOfEntryCode(entryCode, kRussian, false);
    return gender == 2 || gender == 3 ? "2" : "02";
  }
  // The first true makes an empty or unrecognised code come back as NoClass rather than Noun, so
  // such an entry gets no guess.
  const std::uint8_t wordClass = WordClassOfEntryCode(entryCode, kRussian, true, false, std::string_view());
  if (wordClass != word_class::Noun) {
    if (wordClass == word_class::Adjective && (EndsWith(polishWord, "ki", true) || EndsWith(polishWord, "y", true)))
      return "5";
    return {};
  }
  std::uint8_t gender = kNoGender;
  std::uint8_t number = 0;
  NumberAndGenderOfEntryCode(entryCode, kRussian, false, gender, number);
  // Plural codes report number 2 and get no guess. The empty test must also stay ahead of
  // polishWord.back(), which is undefined on an empty view.
  if (number >= 2 || polishWord.empty()) return {};
  constexpr CharSet kPolishConsonants{"BCDFGHJKLMNPRSTWXZbcdfghjklmnprstwxzŚŹśźŁŻłżĆŃćń"_w};
  const bool finalConsonant = kPolishConsonants.Contains(polishWord.back());
  if (gender == 0 && finalConsonant) return "0";
  if (gender == 1 && finalConsonant) return "1";
  if ((gender == 2 || gender == 3) && (EndsWith(polishWord, "a", true) || EndsWith(polishWord, "ść"_w, true)))
    return "2";
  // Example: entry code "3" has gender 4, so a Polish word ending in "o" gets "3".
  if (gender == 4 && (EndsWith(polishWord, "o", true) || EndsWith(polishWord, "e", true))) return "3";
  return {};
}

}  // namespace vrk
