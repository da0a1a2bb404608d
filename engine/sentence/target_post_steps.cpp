// The target languages' post-steps of the generation, the final
// punctuation, the unit conversion and the German verb-second step. Until
// each is built it leaves the words as the analysis made them.
#include "engine/sentence/utterance_base.h"

namespace vrk {

void TCustomWypowiedzenie::PolishPrepositionVowels() {}
void TCustomWypowiedzenie::EnglishQuestionInversion() {}
void TCustomWypowiedzenie::EnglishAuxiliaryBeforeAdverb() {}
void TCustomWypowiedzenie::EnglishHyphenJoin() {}
void TCustomWypowiedzenie::EnglishDoubledTo() {}
void TCustomWypowiedzenie::FrenchContractions() {}
void TCustomWypowiedzenie::FrenchElision() {}
void TCustomWypowiedzenie::FrenchAdjectiveLiaison() {}
void TCustomWypowiedzenie::GermanInfinitives() {}
void TCustomWypowiedzenie::GermanVerbBracket() {}
void TCustomWypowiedzenie::GermanCompounds() {}
void TCustomWypowiedzenie::GermanContractions() {}
void TCustomWypowiedzenie::ItalianArticles() {}
void TCustomWypowiedzenie::ItalianClitics() {}
void TCustomWypowiedzenie::SpanishContractions() {}
void TCustomWypowiedzenie::SpanishClitics() {}
void TCustomWypowiedzenie::RussianPrepositionVowels() {}
void TCustomWypowiedzenie::HungarianArticle() {}
void TCustomWypowiedzenie::FinalPunctuation() {}
void TCustomWypowiedzenie::ConvertUnits() {}
void TCustomWypowiedzenie::PlaceVerbSecond() {}

}  // namespace vrk
