// The English word's choice of meanings and its alternative translations,
// and the word helpers that the rule passes call.
//
// Until the choice is built its slots do what the base word does.
#include "engine/english/english_words.h"

#include "engine/sentence/word_vocabulary.h"

namespace vrk {

int TWypSlowoEn::PickSenseRecord(int meaning, bool fallback, int unused, bool byClass) {
  return TCustomWypSlowo::PickSenseRecord(meaning, fallback, unused, byClass);
}

bool TWypSlowoEn::FilterByProfiles(int meaning, int subrecord, bool addAll, bool collectAll) {
  return TCustomWypSlowo::FilterByProfiles(meaning, subrecord, addAll, collectAll);
}

void TWypSlowoEn::IncludeFeature(int n) { TCustomWypSlowo::IncludeFeature(n); }

void TWypSlowoEn::SelectMeanings() { TCustomWypSlowo::SelectMeanings(); }

void TWypSlowoEn::BuildTranslations() { TCustomWypSlowo::BuildTranslations(); }

bool TWypSlowoEn::IsNumeral() const {
  if (HasFeature(feature::Number) && !HasFeature(feature::Date)) return true;
  if (GrammarCode != 80) return false;
  const std::string code = Meanings.FirstSenseCodeOfClass(WordClass);
  return code == "55" || code == "455";
}

}  // namespace vrk
