// The module for the Polish words that do not inflect: prepositions,
// conjunctions, particles, interjections, indeclinable numerals and
// determiners, adverbs, set phrases and sentences. It holds the word itself in
// the one slot named after its class, so that such entries are listed and
// exported like any other.
#pragma once

#include <string_view>

#include "inflection_module_base.h"

namespace vrk {

// One slot of the other-words module: its identifier and name, the entry
// code that selects it (null: any code no other slot takes), the word class
// an entry of that code has (-1: the module's own) and its form code (0:
// none).
struct OtherWordSlot {
  int Slot;
  std::string_view Name;
  const char* EntryCode;
  int WordClass;
  int FormCode;
};

// The Polish other-words module (created with word class 13).
class TOdmianaPolskiInne : public TBaseModulOdmiany {
 public:
  TOdmianaPolskiInne(TBaseOdmiana* owner, int wordClass, int subKind);

  // The slot a code selects.
  static const OtherWordSlot& SlotOfCode(std::string_view code);

 protected:
  void SetUpSlots() override;
  void SetUpFormCodes() override;
  bool Generate() override;
  bool AfterGenerateAll() override { return true; }

 private:
  std::uint8_t ownWordClass_;  // the class the module was created with
};

}  // namespace vrk
