/*
 * Gives an uninflected Polish word a single form, in the slot its entry code selects. One table
 * drives the whole module: the slot and form-code setup walk its rows, and generation looks up one
 * row, stores the word there without its trailing digits and narrows the existing slots to that
 * one.
 */
#include "polish_other_words_module.h"

#include <string>

#include "engine/foundations/text_scanning.h"

namespace vrk {
namespace {

#include "polish_other_word_slots.inc"

constexpr int kBrak = 19;              // any code no other slot takes
constexpr int kZdanie = 12;            // sentences: not exported
constexpr int kFfpNiegeneruj = 18;     // code "7": not exported

}  // namespace

TOdmianaPolskiInne::TOdmianaPolskiInne(TBaseOdmiana* owner, int wordClass, int subKind)
    : TBaseModulOdmiany(owner, wordClass, subKind), ownWordClass_(static_cast<std::uint8_t>(wordClass)) {
  SetUp();
}

const OtherWordSlot& TOdmianaPolskiInne::SlotOfCode(std::string_view code) {
  // Rows with a null entry code are passed over here, so the row for unmatched codes has to stay
  // last in the table.
  for (const OtherWordSlot& slot : kOtherWordSlots)
    if (slot.EntryCode && code == slot.EntryCode) return slot;
  return kOtherWordSlots[std::size(kOtherWordSlots) - 1];
}

void TOdmianaPolskiInne::SetUpSlots() {
  SlotCount = 0;
  ExistingSlots[0] = SlotSet();
  for (const OtherWordSlot& slot : kOtherWordSlots) {
    // The count is raised before it is used as an index, so the lists are filled from 1.
    ++SlotCount;
    SlotList[static_cast<std::size_t>(SlotCount)] = slot.Slot;
    SlotNames[static_cast<std::size_t>(SlotCount)] = std::string(slot.Name);
    ExistingSlots[0].Add(slot.Slot);
  }
  FirstRow = 0;
  LastRow = 0;
  RowsOuter = false;
}

void TOdmianaPolskiInne::SetUpFormCodes() {
  for (const OtherWordSlot& slot : kOtherWordSlots)
    if (slot.FormCode != 0) AddCodeRecord(SlotSet{slot.Slot}).Codes[0].Code = static_cast<std::uint8_t>(slot.FormCode);
  DefaultCode = 255;
  DefaultCodeMark = 255;
}

bool TOdmianaPolskiInne::Generate() {
  ParsedWord = Word;
  LemmaKey = DropTrailingDigits(Word);
  const OtherWordSlot& slot = SlotOfCode(Code);
  // The last two slots keep the module's own class, whatever the entry before.
  WordClass = slot.WordClass >= 0 ? static_cast<std::uint8_t>(slot.WordClass) : ownWordClass_;
  SetForm(slot.Slot, 0, 1, LemmaKey);
  ExistingSlots[0] = SlotSet{slot.Slot};
  RequiredSlots[0] = ExistingSlots[0];
  // These slots still exist and hold the word; only the requirement is lifted.
  if (slot.Slot == kZdanie || slot.Slot == kFfpNiegeneruj || slot.Slot == kBrak) RequiredSlots[0] = SlotSet();
  SavedRequiredSlots[0] = SlotSet();
  return slot.Slot != kBrak;
}

}  // namespace vrk
