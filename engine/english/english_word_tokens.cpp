// The English word's token preparation and dictionary look-up: quotes and
// dots moved out of the token, clitics and hyphenated or compound tokens
// split, numbers, addresses and initials recognised, the look-up through the
// pair's dictionaries, the form codes and the features of the meanings.
//
// Until this is built the slots do what the base word does.
#include "engine/english/english_words.h"

namespace vrk {

void TWypSlowoEn::ClassifyToken() { TCustomWypSlowo::ClassifyToken(); }

bool TWypSlowoEn::LookUpMeanings(std::string_view text, bool secondTry, bool noDerivation) {
  return TCustomWypSlowo::LookUpMeanings(text, secondTry, noDerivation);
}

void TWypSlowoEn::ResolveFormCodes() {}

void TWypSlowoEn::DeriveMeaningFeatures() {}

}  // namespace vrk
