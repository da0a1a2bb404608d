// The word's look-up through forms and references, the ordering of its
// meanings by form code and the features of each meaning's form. Not built
// yet: the look-up is the base word's and the form steps change nothing.
#include "engine/polish/polish_words.h"

namespace vrk {

bool TWypSlowoPl::LookUpMeanings(std::string_view text, bool secondTry, bool noDerivation) {
  return TCustomWypSlowo::LookUpMeanings(text, secondTry, noDerivation);
}

void TWypSlowoPl::ResolveFormCodes() {}

void TWypSlowoPl::DeriveMeaningFeatures() {}

void TWypSlowoPl::DeriveFirstMeaningFeatures(int) {}

}  // namespace vrk
