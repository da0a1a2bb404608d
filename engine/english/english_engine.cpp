/*
 * Registers a factory that makes an English utterance for its owner and hands it the observer.
 */
#include "engine/english/english_engine.h"

#include <memory>

#include "engine/english/english_utterance.h"
#include "engine/foundations/language_table.h"
#include "engine/sentence/utterance_list.h"

namespace vrk {

void InstallEnglishEngine(EnglishAnalysisObserver* observer) {
  // The raw pointer is captured, so an observer must outlive its use by these utterances.
  SetUtteranceFactory(kLangEnglish, [observer](TWypowiedzenia& owner) -> std::unique_ptr<TCustomWypowiedzenie> {
    auto utterance = std::make_unique<TWypowiedzenieEn>(&owner);
    utterance->Observer = observer;
    return utterance;
  });
}

}  // namespace vrk
