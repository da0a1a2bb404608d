// The tests and rule applications that the conjugation steps of the present
// and past tense are written in, over one verb form table. Lemma tests look at
// the working lemma: an ending without regard to case, one of a comma list of
// endings and one of an angle list exactly. A rule list ("from=to,...", first
// match wins, compared without regard to case) writes its result into one
// variant of one slot, and writes nothing when no rule matches.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/string_toolkit.h"
#include "polish_verb_forms.h"

namespace vrk {

// Step helpers over one verb form table (see the file comment).
class VerbSteps {
 public:
  explicit VerbSteps(VerbForms& forms) : forms_(forms), lemma_(forms.Lemma()) {}

  const std::string& Lemma() const { return lemma_; }
  bool Is(std::string_view word) const { return lemma_ == word; }
  bool Ends(std::string_view ending) const { return EndsWith(lemma_, ending, false); }
  bool EndsAny(std::string_view endings) const { return EndsWithAnyOf(lemma_, endings, true); }
  bool OneOf(std::string_view angleList) const { return IsInAngleList(lemma_, angleList, false, false); }

  // A form ends with a text, without regard to case.
  bool FormEnds(int slot, int variant, std::string_view ending) const {
    return EndsWith(Get(slot, variant), ending, false);
  }

  const std::string& Get(int slot, int variant) const { return forms_.At(slot, variant); }
  bool Empty(int slot, int variant) const { return forms_.At(slot, variant).empty(); }
  void Set(int slot, int variant, std::string_view text) { forms_.At(slot, variant) = text; }
  void SetMark(int slot, int variant, int mark) { forms_.Mark(slot, variant) = mark; }

  // The rule list applied to the lemma, its result into the slot's variant.
  bool Rule(std::string_view rules, int slot, int variant) { return RuleOn(lemma_, rules, slot, variant); }
  // The rule list applied to a text.
  bool RuleOn(std::string_view text, std::string_view rules, int slot, int variant) {
    std::string result;
    if (!ApplySuffixRules(text, rules, result, false)) return false;
    Set(slot, variant, result);
    return true;
  }
  // The rule list applied to a form of the table; an empty form matches nothing.
  bool RuleOnForm(int sourceSlot, int sourceVariant, std::string_view rules, int slot, int variant) {
    const std::string source = Get(sourceSlot, sourceVariant);
    if (source.empty()) return false;
    return RuleOn(source, rules, slot, variant);
  }

  // The first empty variant of the slot after the given one, 0 when none.
  int NextEmpty(int slot, int variant) const {
    for (int v = variant + 1; v <= kVerbVariantCount; ++v)
      if (Empty(slot, v)) return v;
    return 0;
  }

  bool Perfective() const { return forms_.Perfective(); }
  bool Digit1() const { return forms_.Digit1(); }
  bool Digit2() const { return forms_.Digit2(); }
  VerbForms& Forms() { return forms_; }

 private:
  VerbForms& forms_;
  const std::string& lemma_;
};

}  // namespace vrk
