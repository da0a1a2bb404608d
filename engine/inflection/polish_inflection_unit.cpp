/*
 * Builds the six Polish modules for one owner and frees them in a fixed order.
 */
#include "polish_inflection_unit.h"

namespace vrk {
TPolishModules::TPolishModules(TBaseOdmiana* owner)
    : Nouns(std::make_unique<TOdmianaPolskiRzeczownik>(owner, 0, 0, true)),
      Verbs(std::make_unique<TOdmianaPolskiCzasownik>(owner, 1, 0)),
      Adjectives(std::make_unique<TOdmianaPolskiPrzymiotnik>(owner, 2, 0)),
      Numerals(std::make_unique<TOdmianaPolskiLiczebnik>(owner, 9, 0)),
      Pronouns(std::make_unique<TOdmianaPolskiZaimek>(owner, 4, 0)),
      Others(std::make_unique<TOdmianaPolskiInne>(owner, 13, 0)) {}

TPolishModules::~TPolishModules() {
  // Without these explicit resets the members would be destroyed in the reverse order of their
  // declaration.
  Nouns.reset();
  Verbs.reset();
  Adjectives.reset();
  Numerals.reset();
  Pronouns.reset();
  Others.reset();
}

}  // namespace vrk
