// The six Polish modules (nouns, verbs, adjectives, numerals, pronouns and the
// words that do not inflect) as one set: the Polish facade owns one, made in
// that order when the facade is made and freed in the same order. The
// process-wide facade is PolishInflection() (polish_inflection_facade.h). The
// unit's constant tables (slot names, the pronoun table, the word lists) are
// compiled-in data that need no release.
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

}  // namespace vrk
