// The Polish numeral module: cardinal, collective and fractional numerals
// and numeral phrases of two words. Its 15 slots hold the case forms with the
// three genders of Polish numerals (virile, feminine, the others). Compound
// ordinals and "jedna" fractions ("dwudziesty pierwszy", "jedna trzecia")
// decline as adjectives; compound cardinals ("dwadzieścia jeden") decline
// both words as numerals; fractions ("dwie trzecie") decline the numerator as
// a numeral and the ordinal as a plural adjective.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "inflection_module_base.h"
#include "polish_adjective_module.h"

namespace vrk {

// The slots of the numeral module: "mos" virile, "fem" feminine, "nmos" the
// other genders.
namespace num {
enum Slot : int {
  nommos = 1, nomfem, nomnmos, genmos, gennmos, datmos, datnmos, accmos, accfem, accnmos,
  insmos, insfem, insnmos, locmos, locnmos,
};
inline constexpr int kSlotCount = 15;
}  // namespace num

// The Polish numeral module (word class 9).
class TOdmianaPolskiLiczebnik : public TBaseModulOdmiany {
 public:
  TOdmianaPolskiLiczebnik(TBaseOdmiana* owner, int wordClass, int subKind);
  ~TOdmianaPolskiLiczebnik() override;

  // One form of a numeral by case (1..6; others count as 1), number and
  // gender; with flag the form that begins a compound ("pięcio-" of
  // "pięciopiętrowy"). Falls back to the word; a form the numeral lacks gives
  // an empty result.
  void InflectNumeral(std::string_view word, std::string_view code, int caseNumber, int number, int gender, bool flag,
                      std::string& result);

  int LemmaGender = -1;        // 3 for "dwie", 0 for "dwaj" and the like; -1 none
  bool IsAdjectival = false;   // declined through FirstAdjective
  bool IsCompoundCardinal = false;
  bool IsFraction = false;
  int ForcedGender = -1;       // 3 for an adjectival numeral after "jedna"

  // The joined forms of an adjectival numeral; the second word's declension.
  std::unique_ptr<TOdmianaPolskiPrzymiotnik> FirstAdjective;
  std::unique_ptr<TOdmianaPolskiPrzymiotnik> SecondAdjective;

 protected:
  void SetUpSlots() override;
  void SetUpFormCodes() override;
  bool Generate() override;  // GenerateNumeralForms
  // An adjectival numeral exports and shows the forms of FirstAdjective.
  bool AfterGenerateAll() override;

 private:
  std::string& F(int slot, int variant = 1) { return FormAt(slot, 0, variant); }
  // The paradigm of a two-word adjectival numeral in FirstAdjective.
  void JoinAdjectivalForms(const std::string& prefix);
  // The 15 slots of a one-word lemma.
  void FillNumeral(std::string lemma);
};

}  // namespace vrk
