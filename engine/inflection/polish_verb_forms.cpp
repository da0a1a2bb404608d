/*
 * Translates verb slot numbers to labels and back, decodes verb codes and empties the form table
 * before a new verb.
 */
#include "polish_verb_forms.h"

namespace vrk {
namespace {

// The names expand from the same list as the slot enum, so slot n is entry n - 1.
constexpr std::string_view kSlotNames[] = {
#define VERB_SLOT(name) #name,
#include "polish_verb_slots.inc"
#undef VERB_SLOT
};
static_assert(std::size(kSlotNames) == static_cast<std::size_t>(kVerbSlotCount));

}  // namespace

std::string_view VerbSlotName(int slot) {
  if (slot < 1 || slot > kVerbSlotCount) return {};
  return kSlotNames[slot - 1];
}

int VerbSlotByName(std::string_view name) {
  for (int slot = 1; slot <= kVerbSlotCount; ++slot)
    if (kSlotNames[slot - 1] == name) return slot;
  return 0;
}

VerbCodeFacts ReadVerbCode(std::string_view code) {
  VerbCodeFacts facts;
  if (code.empty()) return facts;
  facts.perfective = code[0] == '9';
  // The first character is left out, as it carries the aspect; "912" sets both digits.
  for (char c : code.substr(1)) {
    if (c == '1') facts.digit1 = true;
    if (c == '2') facts.digit2 = true;
  }
  return facts;
}

void VerbForms::Reset(std::string_view lemma, bool perfective, bool digit1, bool digit2) {
  lemma_ = lemma;
  perfective_ = perfective;
  digit1_ = digit1;
  digit2_ = digit2;
  // Leftover variants would otherwise pass for forms of the new verb.
  for (std::string& form : forms_) form.clear();
  marks_.fill(kNormalFormMark);
  notoExists = notoRequired = alnyExists = false;
}

}  // namespace vrk
