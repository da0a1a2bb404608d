/*
 * Registers one factory under both the Polish and the Russian language, so an utterance of either
 * is analysed by a new TWypowiedzeniePl built on its owner.
 */
#include "engine/polish/polish_engine.h"

#include <memory>

#include "engine/foundations/language_table.h"
#include "engine/polish/polish_utterance.h"
#include "engine/sentence/utterance_list.h"

namespace vrk {

void InstallPolishEngine() {
  const UtteranceFactory factory = [](TWypowiedzenia& owner) -> std::unique_ptr<TCustomWypowiedzenie> {
    return std::make_unique<TWypowiedzeniePl>(&owner);
  };
  SetUtteranceFactory(kLangPolish, factory);
  SetUtteranceFactory(kLangRussian, factory);
}

}  // namespace vrk
