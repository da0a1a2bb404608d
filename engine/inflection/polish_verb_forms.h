// The form table of one Polish verb being conjugated: the 85 form slots of the
// verb paradigm (infinitive, present, past, "aby" forms, future, imperative,
// conditional, participles, verbal noun, impersonal form, -alny adjective),
// each with up to four variants and a priority mark per variant. The present
// tense (polish_present_tense.h) and the past tense with the forms built on it
// (polish_past_tense.h) fill it from the infinitive; the verb module copies it
// into its paradigm.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vrk {

// Slot numbers of the verb paradigm, 1..85, named by their paradigm labels
// ("p3" third person present, "i3m" past masculine, "iv2" imperative, ...).
namespace verb_slot {
enum : int {
  kNoSlot = 0,
#define VERB_SLOT(name) name,
#include "polish_verb_slots.inc"
#undef VERB_SLOT
  kAfterLast
};
}  // namespace verb_slot

inline constexpr int kVerbSlotCount = verb_slot::kAfterLast - 1;  // 85
inline constexpr int kVerbVariantCount = 4;
// Priority marks of forms: the normal priority (the mark character '2', which
// writes no mark) and the mark of rare variants.
inline constexpr int kNormalFormMark = 50;
inline constexpr int kRareFormMark = 20;

// The paradigm label of a slot; empty outside 1..85.
std::string_view VerbSlotName(int slot);
// The slot with that label, 0 when there is none.
int VerbSlotByName(std::string_view name);

// The aspect and the variant digits of a verb code: a first character "9"
// makes the verb perfective; the digits 1 and 2 after it choose one
// conjugation of a verb that has two.
struct VerbCodeFacts {
  bool perfective = false;
  bool digit1 = false;
  bool digit2 = false;
};
VerbCodeFacts ReadVerbCode(std::string_view code);

// The forms of one verb and the facts of the code that the conjugation reads.
class VerbForms {
 public:
  // Empties every form, sets every mark to normal and takes the working lemma
  // (the infinitive without homonym digits), the aspect and the variant digits.
  void Reset(std::string_view lemma, bool perfective, bool digit1, bool digit2);

  const std::string& Lemma() const { return lemma_; }
  bool Perfective() const { return perfective_; }
  bool Digit1() const { return digit1_; }
  bool Digit2() const { return digit2_; }

  // Form of a slot 1..85 and variant 1..4; an empty form does not exist.
  std::string& At(int slot, int variant) { return forms_[Index(slot, variant)]; }
  const std::string& At(int slot, int variant) const { return forms_[Index(slot, variant)]; }
  int& Mark(int slot, int variant) { return marks_[Index(slot, variant)]; }
  int Mark(int slot, int variant) const { return marks_[Index(slot, variant)]; }

  // Set by the conjugation: the impersonal -no/-to form exists (and, from
  // its first variant, belongs to the required forms); the -alny adjective exists.
  bool notoExists = false;
  bool notoRequired = false;
  bool alnyExists = false;

 private:
  static constexpr std::size_t Index(int slot, int variant) {
    return static_cast<std::size_t>((slot - 1) * kVerbVariantCount + (variant - 1));
  }

  std::string lemma_;
  bool perfective_ = false;
  bool digit1_ = false;
  bool digit2_ = false;
  std::array<std::string, kVerbSlotCount * kVerbVariantCount> forms_{};
  std::array<int, kVerbSlotCount * kVerbVariantCount> marks_{};
};

}  // namespace vrk
