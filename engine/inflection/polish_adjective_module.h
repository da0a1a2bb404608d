// The Polish adjective module: adjectives, adjectival pronouns and
// determiners, participles and adverbs. From a lemma in the masculine
// nominative singular (or a form it normalises) it fills 38 slots: the seven
// cases of the masculine, feminine and neuter singular and of the virile and
// non-virile plural, the adverb and the abstract noun in -ość; it also builds
// the comparative and superlative of adjectives and adverbs.
#pragma once

#include <string>
#include <string_view>

#include "inflection_module_base.h"

namespace vrk {

// The slots of the adjective module.
namespace adj {
enum Slot : int {
  mnom = 1, mgen, mdat, mzacc, mnzacc, mins, mloc, mvoc,
  fnom, fgen, fdat, facc, fins, floc, fvoc,
  nnom, ngen, ndat, nacc, nins, nloc, nvoc,
  pznom, pzgen, pzdat, pzacc, pzins, pzloc, pzvoc,
  pnznom, pnzgen, pnzdat, pnzacc, pnzins, pnzloc, pnzvoc,
  adv, osc,
};
inline constexpr int kSlotCount = 38;
}  // namespace adj

// The adjective slot of a form by gender (0..6), number (1..2) and case
// (1..7); values out of range count as gender 1, number 1, case 1.
int AdjectiveSlot(int gender, int number, int caseNumber);

// The Polish adjective module (word class 2). Sub-kind 0 serves plain
// adjectives, 3 the active and 4 the passive participles of the verb module.
class TOdmianaPolskiPrzymiotnik : public TBaseModulOdmiany {
 public:
  TOdmianaPolskiPrzymiotnik(TBaseOdmiana* owner, int wordClass, int subKind);

  // One form of an adjective by case, number, gender and degree; the adverb
  // with adverbFlag, the noun in -ość with nounFlag, the compound-prefix form
  // ("polsko") with variant. Falls back to the word.
  void InflectAdjective(std::string_view word, std::string_view code, int caseNumber, int number, int gender,
                        int degree, bool adverbFlag, bool nounFlag, bool variant, std::string& result);
  // The comparative (degree 1) or superlative (degree 2) of an adjective
  // (code "5") or adverb (code "6"), synthetic where the word has one, else
  // with "bardziej" / "najbardziej"; degree 0 or less gives the word.
  static void CompareAdjective(std::string_view word, std::string_view code, int degree, std::string& result);

  int GenderHint = -1;   // set by an owning module before it prepares a lemma
  int LemmaGender = -1;  // the gender the lemma's own shape shows, or the hint

 protected:
  void SetUpSlots() override;
  void SetUpFormCodes() override;
  bool Generate() override;  // GenerateAdjectiveForms
  bool AfterGenerateAll() override { return true; }

 private:
  // Copies every variant of one slot into another.
  void CopySlot(int from, int to);
};

}  // namespace vrk
