// The Polish pronoun module: the noun-like pronouns (personal, reflexive,
// interrogative and negative ones and a few plural demonstratives) declined
// from a built-in table, with the forms used after a preposition ("niego",
// "nim") and the short and long variants ("go" / "jego", "mi" / "mnie").
// A trailing particle ("-ś", "-kolwiek", "-ż") is taken off for the look-up
// and put back on every form. The adjectival pronouns ("który", "ten", "mój")
// belong to the adjective module.
#pragma once

#include <string>
#include <string_view>

#include "inflection_module_base.h"

namespace vrk {

// The slots of the pronoun module; "_zprz" slots hold the form after a
// preposition, "p" slots the plural, "zaimek" a pronoun the table lacks.
namespace pron {
enum Slot : int {
  nom = 1, gen, gen_zprz, dat, dat_zprz, acc, acc_zprz, ins, ins_zprz, loc, loc_zprz, voc,
  pnom, pgen, pgen_zprz, pdat, pdat_zprz, pacc, pacc_zprz, pins, pins_zprz, ploc, ploc_zprz,
  zaimek,
};
inline constexpr int kSlotCount = 24;
}  // namespace pron

// One row of the pronoun table: the lemma and its oblique cases.
struct PronounRow {
  std::string_view Lemma, Gen, Dat, Acc, Ins, Loc;
};

// The Polish pronoun module (word class 4).
class TOdmianaPolskiZaimek : public TBaseModulOdmiany {
 public:
  TOdmianaPolskiZaimek(TBaseOdmiana* owner, int wordClass, int subKind);

  // One form of a pronoun in a case (1..7), the form after a preposition
  // first when asked; the number is the pronoun's own. Falls back to the word.
  void InflectPronoun(std::string_view word, std::string_view code, int caseNumber, bool afterPreposition,
                      std::string& result);

  int PronounNumber = 1;  // 2 for the plural pronouns, set by each generation

 protected:
  void SetUpSlots() override;
  void SetUpFormCodes() override;
  bool Generate() override;  // GeneratePronounForms
  bool AfterGenerateAll() override { return true; }
};

}  // namespace vrk
