// The base of the Polish inflection modules and of a language's inflection
// facade.
//
// A module (nouns, verbs, adjectives, numerals, pronouns, other words) is
// handed one lemma with its grammar code, fills a fixed table of forms
// (slot 1..99, row 0..7, variant 1..4) and answers its form questions from
// that table. The base owns the table, the slot list with the slot names, the
// slot sets, the parsing of multi-word and hyphenated lemmas and two reports
// made when every form of a lemma is generated at once: the paradigm display
// (into an edit control) and the forms export (cross-reference lines with
// the one-byte form code of each distinct form).
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/foundations/editor_services.h"

namespace vrk {

// A set of slot numbers 0..255 (modules use 1..99).
class SlotSet {
 public:
  SlotSet() = default;
  SlotSet(std::initializer_list<int> slots) {
    for (int s : slots) Add(s);
  }
  // The slots first..last inclusive.
  static SlotSet Range(int first, int last) {
    SlotSet set;
    for (int s = first; s <= last; ++s) set.Add(s);
    return set;
  }
  bool Contains(int slot) const { return slot >= 0 && slot < 256 && bits_.test(static_cast<std::size_t>(slot)); }
  SlotSet& Add(int slot) {
    if (slot >= 0 && slot < 256) bits_.set(static_cast<std::size_t>(slot));
    return *this;
  }
  SlotSet& Remove(int slot) {
    if (slot >= 0 && slot < 256) bits_.reset(static_cast<std::size_t>(slot));
    return *this;
  }
  bool Empty() const { return bits_.none(); }
  SlotSet operator|(const SlotSet& o) const { return SlotSet(bits_ | o.bits_); }
  SlotSet operator&(const SlotSet& o) const { return SlotSet(bits_ & o.bits_); }
  SlotSet operator-(const SlotSet& o) const { return SlotSet(bits_ & ~o.bits_); }
  bool operator==(const SlotSet&) const = default;

 private:
  explicit SlotSet(const std::bitset<256>& bits) : bits_(bits) {}
  std::bitset<256> bits_;
};

// The dimensions of the form table.
inline constexpr int kMaxSlots = 99;
inline constexpr int kMaxRows = 8;      // rows 0..7
inline constexpr int kMaxVariants = 4;  // variants 1..4
inline constexpr int kMaxCodeRecords = 400;
inline constexpr int kSubKinds = 9;  // sub-kinds 0..8

// The normal priority of a form (the character "2"), which writes no mark.
inline constexpr int kNormalPriority = 50;

// One entry of the facade's table of form codes added by modules.
struct TSynkretyzmPoArray {
  SlotSet Slots;
  std::uint8_t Code = 0;
  std::uint8_t Mark = 0;
};

// The form code of one set of slots: a slot set per row and, per sub-kind,
// a code byte (0: none) and a second code byte (used in two-code mode).
struct FormCodeRecord {
  std::array<SlotSet, kMaxRows> Slots{};
  struct CodePair {
    std::uint8_t Code = 0;
    std::uint8_t Second = 0;
  };
  std::array<CodePair, kSubKinds> Codes{};
};

// The base of a language's inflection facade: owns the modules (in the
// derived facade) and carries the report targets and switches they consult.
class TBaseOdmiana {
 public:
  TBaseOdmiana() = default;
  virtual ~TBaseOdmiana();
  TBaseOdmiana(const TBaseOdmiana&) = delete;
  TBaseOdmiana& operator=(const TBaseOdmiana&) = delete;

  // Generates, shows and exports every form of a lemma with the module that
  // serves its code.
  virtual void GenerateAll(std::string_view word, std::string_view code, std::string_view display,
                           bool nameFlag) = 0;

  std::uint8_t Language = 0;         // the inflected language (0 Polish)
  bool DisplayForms = true;          // show the paradigm after a generate-all
  bool ExportForms = true;           // write the forms export after a generate-all
  bool GroupEqualForms = true;       // export equal forms of several slots as one line
  bool ExportAffixedForms = true;    // export every form of a lemma with words around it
  bool ExportNestedForms = false;    // nested modules export their own forms
  bool ExportAnalyticForms = false;  // the verb module requires its analytic forms
  bool FoldStress = true;            // Russian forms compare without stress marks
  std::vector<TSynkretyzmPoArray> FormCodeTable;  // form codes added by modules
  EditControl* FormsView = nullptr;               // target of the paradigm display
  bool RichView = false;                          // display through InsertEditText
  std::vector<std::string>* FormList = nullptr;   // target of the forms export
  std::vector<std::string>* Messages = nullptr;   // error and warning lines
};

// The base of every inflection module.
class TBaseModulOdmiany {
 public:
  TBaseModulOdmiany(TBaseOdmiana* owner, int wordClass, int subKind);
  virtual ~TBaseModulOdmiany() = default;
  TBaseModulOdmiany(const TBaseModulOdmiany&) = delete;
  TBaseModulOdmiany& operator=(const TBaseModulOdmiany&) = delete;

  // Takes a lemma and generates its forms; false for an empty word or a code
  // the module does not know. Every form method starts with it.
  bool Prepare(std::string_view word, std::string_view code, std::string_view display, std::string_view prefix,
               std::string_view suffix);
  // Empties every used form (giving it the priority) and the affix fields.
  void ClearForms(int priority, std::string_view prefix, std::string_view suffix);
  // Gives every used form the priority.
  void SetAllMarks(int priority);
  void SetForm(int slot, int row, int variant, std::string_view text);
  // A form; an empty text out of range.
  const std::string& GetForm(int slot, int row = 0, int variant = 1) const;
  int GetMark(int slot, int row = 0, int variant = 1) const;
  void SetMark(int slot, int row, int variant, int priority);
  // Splits a multi-word or hyphenated lemma into the inflected word and the
  // words around it, and moves the marker characters off the code.
  void ParseMultiWord();
  // Whether fixed or agreeing words or a prefix or suffix surround the word.
  bool HasAffixes() const;
  // Puts Prefix + Head before and Tail + Suffix after every form of row 0.
  void WrapForms();
  // Generates every form; then exports, shows and finishes as the owner's
  // switches say, or reports the failure.
  void GenerateAll(std::string_view word, std::string_view code, std::string_view display, std::string_view prefix,
                   std::string_view suffix, bool nameFlag);
  void ExportIfWanted();
  void ShowIfWanted();
  // Appends one entry to the owner's table of form codes.
  void AddOwnerFormCode(const SlotSet& slots, std::uint8_t code, std::uint8_t mark);
  // Writes the paradigm into the owner's FormsView: a header line, then a
  // line "name<TAB> form<TAB>variant..." per existing slot.
  void ShowParadigm();
  // Writes a cross-reference line per distinct form into the owner's FormList.
  void ExportFormCodes();

  // The slot list position of a slot, 0 when the module has no such slot.
  int PositionOfSlot(int slot) const;
  // The display name of a slot, empty when the module has none.
  std::string SlotName(int slot) const;

  TBaseOdmiana* Owner;
  bool IsNested = false;  // created by another module for its own use
  std::uint8_t Language;
  std::uint8_t WordClass;
  std::uint8_t SubKind;  // the code column of the code records the module uses
  std::string Word;      // the word being inflected
  std::string Display;   // the lemma as shown in messages and the export
  std::string Code;      // the working code, markers removed
  std::string FullCode;  // the code as received
  std::string Markers;   // the marker characters taken off the code
  std::string ParsedWord;
  std::string LemmaKey;  // ParsedWord without trailing homonym digits
  std::string OriginalWord;
  std::string FirstWord, SecondWord;  // words agreeing with the inflected one
  std::string HyphenPart, HyphenCode;
  std::string Head, Tail;  // fixed text before and after the inflected word
  std::string Prefix, Suffix;
  bool SingularOnly = false;
  bool PluralOnly = false;
  bool VerbFlag1 = false;  // two flags of the verb module
  bool VerbFlag2 = false;
  std::array<int, kMaxSlots + 1> SlotList{};  // [1..SlotCount]: slots in display order
  int SlotCount = 0;
  int FirstRow = 0;
  int LastRow = 0;
  bool RowsOuter = false;
  std::array<std::string, kMaxSlots + 1> SlotNames{};  // by position in SlotList
  std::array<SlotSet, kMaxRows> ExistingSlots{};
  std::array<SlotSet, kMaxRows> RequiredSlots{};
  std::array<SlotSet, kMaxRows> SavedRequiredSlots{};
  std::array<SlotSet, kMaxRows> SubParadigmSlots{};
  SlotSet BlankBeforeSlots;
  std::vector<FormCodeRecord> CodeRecords;  // at most kMaxCodeRecords
  std::uint8_t DefaultCode = 0;
  std::uint8_t DefaultCodeMark = 0;
  bool NameFlag = false;
  std::uint8_t Options = 0;

 protected:
  // Runs SetUpSlots and SetUpFormCodes; every module's constructor calls it
  // last.
  void SetUp();
  // Sets the slot list from (slot, name) pairs in display order.
  void SetSlotList(std::initializer_list<std::pair<int, std::string_view>> slots);
  // Appends a code record of one row-0 slot set.
  FormCodeRecord& AddCodeRecord(const SlotSet& rowZero);
  // A form of the table, for the modules' own filling.
  std::string& FormAt(int slot, int row, int variant);

  virtual void SetUpSlots() = 0;
  virtual void SetUpFormCodes() = 0;
  virtual bool Generate() = 0;
  virtual bool AfterGenerateAll() = 0;

 private:
  static int Index(int slot, int row, int variant) { return (slot * kMaxRows + row) * kMaxVariants + variant - 1; }
  static bool InTable(int slot, int row, int variant) {
    return slot >= 1 && slot <= kMaxSlots && row >= 0 && row < kMaxRows && variant >= 1 && variant <= kMaxVariants;
  }
  std::string PositionLabel(int position, int row) const;

  std::array<std::string, (kMaxSlots + 1) * kMaxRows * kMaxVariants> Forms{};
  std::array<int, (kMaxSlots + 1) * kMaxRows * kMaxVariants> FormMarks{};
  std::string spare_;
};

}  // namespace vrk
