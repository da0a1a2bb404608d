// The Polish verb module. From an infinitive and its verb code it fills the
// 85 form slots of the verb (one row): the present tense (the simple future of
// a perfective verb), the past tense, the "aby" forms, the future, the
// imperative, the conditional, the participles, the verbal noun, the
// impersonal -no/-to form and the -alny adjective, by the ending rules of
// polish_present_tense.h and polish_past_tense.h. InflectVerb picks one form
// by grammatical features; the participles and the verbal noun are declined
// by nested adjective and noun modules.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "inflection_module_base.h"
#include "polish_verb_forms.h"

namespace vrk {

class TOdmianaPolskiPrzymiotnik;
class TOdmianaPolskiRzeczownik;

// The verb module (word class 1) of the Polish inflection facade.
class TOdmianaPolskiCzasownik : public TBaseModulOdmiany {
 public:
  TOdmianaPolskiCzasownik(TBaseOdmiana* owner, int wordClass, int subKind);
  ~TOdmianaPolskiCzasownik() override;

  // One form of a verb chosen by grammatical features (VerbForm: 1 present,
  // 2 past, 3 future, 4 conditional, 5 imperative, 7 declined passive
  // participle, 9 declined verbal noun, 61 declined active participle, ...;
  // Voice 4 passive with "zostawać", other positive values with "być").
  // The lemma when no form results.
  void InflectVerb(std::string_view lemma, std::string_view code, int gender, int genderClass, int number,
                   int verbNumber, int verbForm, int person, int caseNumber, int voice, int flag, int variant,
                   std::string& result);

  // The aspect of the verb last generated (VerbFlag2 of the base).
  bool Perfective() const { return VerbFlag2; }
  // The entry began with "nie" (VerbFlag1 of the base).
  bool Negated() const { return VerbFlag1; }
  // The gender row of the last InflectVerb: 1 masculine, 2 feminine, 3 neuter.
  int GenderRow() const { return genderRow_; }

 protected:
  void SetUpSlots() override;
  void SetUpFormCodes() override;
  bool Generate() override;          // GenerateVerbForms
  bool AfterGenerateAll() override;  // ListVerbSubParadigms

 private:
  // Steps of Generate.
  void TakeNegation();
  void SetSlotSets(bool powinien);
  void FillPowinien(std::string_view stem);
  void NegateAndWrap();
  // The slot of a table pick, 0 when the form has no table slot.
  int TableSlot(int verbForm, int row, int column) const;

  std::unique_ptr<TOdmianaPolskiPrzymiotnik> activeParticiple_;   // "ppa"
  std::unique_ptr<TOdmianaPolskiPrzymiotnik> passiveParticiple_;  // "pp"
  std::unique_ptr<TOdmianaPolskiRzeczownik> verbalNoun_;          // "rzeczodsl"
  VerbForms working_;  // the conjugation's own table, reused between lemmas
  int genderRow_ = 1;
};

}  // namespace vrk
