// The start-up and shut-down of the Polish inflection unit. The unit holds
// the six Polish modules (nouns, verbs, adjectives, numerals, pronouns and the
// words that do not inflect); the Polish facade owns one set of them, made in
// that order when the facade is made and freed in the same order. When the
// program starts it makes the process-wide facade once; when it ends it frees
// it. The unit's constant tables (slot names, the pronoun table, the word
// lists) are compiled-in data that need no release.
#pragma once

#include <memory>

#include "inflection_module_base.h"
#include "polish_adjective_module.h"
#include "polish_noun_module.h"
#include "polish_numeral_module.h"
#include "polish_other_words_module.h"
#include "polish_pronoun_module.h"
#include "polish_verb_module.h"

namespace vrk {

// The six modules of a Polish facade, each made with the facade as owner.
class TPolishModules {
 public:
  // Makes the modules in order: nouns (a top-level noun module, which makes
  // its own helper modules), verbs, adjectives, numerals, pronouns, others.
  explicit TPolishModules(TBaseOdmiana* owner);
  // Frees the modules in the order they were made.
  ~TPolishModules();
  TPolishModules(const TPolishModules&) = delete;
  TPolishModules& operator=(const TPolishModules&) = delete;

  std::unique_ptr<TOdmianaPolskiRzeczownik> Nouns;
  std::unique_ptr<TOdmianaPolskiCzasownik> Verbs;
  std::unique_ptr<TOdmianaPolskiPrzymiotnik> Adjectives;
  std::unique_ptr<TOdmianaPolskiLiczebnik> Numerals;
  std::unique_ptr<TOdmianaPolskiZaimek> Pronouns;
  std::unique_ptr<TOdmianaPolskiInne> Others;
};

// Makes the process-wide Polish facade with `make` (a facade of the Polish
// language that holds a TPolishModules). A second start keeps the facade
// already made.
using PolishFacadeMaker = std::unique_ptr<TBaseOdmiana> (*)();
void StartPolishInflectionUnit(PolishFacadeMaker make);
// Frees the process-wide facade and its modules; nothing happens when none
// was made.
void StopPolishInflectionUnit();
// The process-wide facade, null before the start and after the stop.
TBaseOdmiana* PolishInflectionFacade();

}  // namespace vrk
