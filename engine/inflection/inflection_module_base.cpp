/*
 * Keeps the paradigm of one word in a table addressed by slot, row and variant, and delivers it to
 * the owner. GenerateAll drives the work: Prepare stores the word and clears the table, Generate
 * fills it, and the result is then exported as coded lines and shown in a view, depending on the
 * owner's switches. ParseMultiWord and WrapForms are counterparts, the first setting the
 * unchanging parts of a phrase aside and the second putting Head and Tail back round the forms.
 * The slot list fixes the order in which forms are cleared, shown and exported.
 */
#include "inflection_module_base.h"

#include <algorithm>
#include <memory>

#include "engine/dictionaries/cross_references.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_labels.h"
#include "engine/foundations/language_table.h"

namespace vrk {

TBaseOdmiana::~TBaseOdmiana() { FormCodeTable.clear(); }

TBaseModulOdmiany::TBaseModulOdmiany(TBaseOdmiana* owner, int wordClass, int subKind)
    : Owner(owner),
      Language(owner ? owner->Language : 0),
      WordClass(static_cast<std::uint8_t>(wordClass)),
      SubKind(static_cast<std::uint8_t>(subKind)) {}

void TBaseModulOdmiany::SetUp() {
  SetUpSlots();
  SetUpFormCodes();
}

void TBaseModulOdmiany::SetSlotList(std::initializer_list<std::pair<int, std::string_view>> slots) {
  SlotCount = 0;
  for (const auto& [slot, name] : slots) {
    if (SlotCount >= kMaxSlots) break;
    // Positions count from 1 because 0 means "not found" in PositionOfSlot. Slots beyond kMaxSlots
    // are dropped without a message.
    ++SlotCount;
    SlotList[static_cast<std::size_t>(SlotCount)] = slot;
    SlotNames[static_cast<std::size_t>(SlotCount)] = std::string(name);
  }
}

FormCodeRecord& TBaseModulOdmiany::AddCodeRecord(const SlotSet& rowZero) {
  CodeRecords.emplace_back();
  // Sets row 0 alone. For a paradigm with several rows the caller fills the others through the
  // returned reference, as the export compares the sets of every row from FirstRow to LastRow.
  CodeRecords.back().Slots[0] = rowZero;
  return CodeRecords.back();
}

int TBaseModulOdmiany::PositionOfSlot(int slot) const {
  for (int i = 1; i <= SlotCount; ++i)
    if (SlotList[static_cast<std::size_t>(i)] == slot) return i;
  return 0;
}

std::string TBaseModulOdmiany::SlotName(int slot) const {
  const int i = PositionOfSlot(slot);
  return i > 0 ? SlotNames[static_cast<std::size_t>(i)] : std::string();
}

std::string& TBaseModulOdmiany::FormAt(int slot, int row, int variant) {
  if (!InTable(slot, row, variant)) {
    // A position outside the table yields a cleared spare string, so callers can write without a
    // range check and the text has no effect on the table. The spare is shared, so a second such
    // call wipes what the first one stored.
    spare_.clear();
    return spare_;
  }
  return Forms[static_cast<std::size_t>(Index(slot, row, variant))];
}

const std::string& TBaseModulOdmiany::GetForm(int slot, int row, int variant) const {
  // The reference returned for a position outside the table must outlive the call, hence the
  // static string.
  static const std::string kEmpty;
  if (!InTable(slot, row, variant)) return kEmpty;
  return Forms[static_cast<std::size_t>(Index(slot, row, variant))];
}

void TBaseModulOdmiany::SetForm(int slot, int row, int variant, std::string_view text) {
  if (InTable(slot, row, variant)) Forms[static_cast<std::size_t>(Index(slot, row, variant))] = std::string(text);
}

int TBaseModulOdmiany::GetMark(int slot, int row, int variant) const {
  return InTable(slot, row, variant) ? FormMarks[static_cast<std::size_t>(Index(slot, row, variant))]
                                     : kNormalPriority;
}

void TBaseModulOdmiany::SetMark(int slot, int row, int variant, int priority) {
  if (InTable(slot, row, variant)) FormMarks[static_cast<std::size_t>(Index(slot, row, variant))] = priority;
}

bool TBaseModulOdmiany::Prepare(std::string_view word, std::string_view code, std::string_view display,
                                std::string_view prefix, std::string_view suffix) {
  Word = std::string(word);
  Display = std::string(display);
  Code = std::string(code);
  // ParseMultiWord may shorten Code, so FullCode keeps the code as given for use in messages.
  FullCode = Code;
  Markers.clear();
  ParsedWord = Word;
  LemmaKey = Word;
  OriginalWord = Word;
  // Clearing comes before the test for an empty word, so a failed call does not leave the forms of
  // the previous word in the listed slots.
  ClearForms(kNormalPriority, prefix, suffix);
  if (Word.empty()) return false;
  return Generate();
}

void TBaseModulOdmiany::ClearForms(int priority, std::string_view prefix, std::string_view suffix) {
  for (int i = 1; i <= SlotCount; ++i) {
    const int slot = SlotList[static_cast<std::size_t>(i)];
    for (int row = FirstRow; row <= LastRow; ++row)
      for (int w = 1; w <= kMaxVariants; ++w) {
        if (!InTable(slot, row, w)) continue;
        Forms[static_cast<std::size_t>(Index(slot, row, w))].clear();
        FormMarks[static_cast<std::size_t>(Index(slot, row, w))] = priority;
      }
  }
  // SavedRequiredSlots belongs to the current word and widens the grouping in ExportFormCodes; a
  // set left over from the word before would change how equal forms are grouped.
  for (int row = FirstRow; row <= LastRow; ++row)
    if (row >= 0 && row < kMaxRows) SavedRequiredSlots[static_cast<std::size_t>(row)] = SlotSet();
  FirstWord.clear();
  SecondWord.clear();
  HyphenPart.clear();
  HyphenCode.clear();
  Head.clear();
  Tail.clear();
  Prefix = std::string(prefix);
  Suffix = std::string(suffix);
}

void TBaseModulOdmiany::SetAllMarks(int priority) {
  for (int i = 1; i <= SlotCount; ++i)
    for (int row = FirstRow; row <= LastRow; ++row)
      for (int w = 1; w <= kMaxVariants; ++w) SetMark(SlotList[static_cast<std::size_t>(i)], row, w, priority);
}

// Decides which word of a phrase is inflected, reading the markers at the start of the code. Word
// is reduced to that one word and the remaining words go to FirstWord, SecondWord, Head or Tail. A
// single word, or a phrase with an empty code, is checked for a hyphen instead.
void TBaseModulOdmiany::ParseMultiWord() {
  const std::size_t firstBlank = Word.find(' ');
  if (firstBlank != std::string::npos && !Code.empty()) {
    const char marker = Code[0];
    const auto blanks = std::count(Word.begin(), Word.end(), ' ');
    if (marker == '%') {
      // With "%" the first word is inflected: "a b c" gives Word "a" and Tail " b c", the blank
      // staying with the tail.
      Tail = Word.substr(firstBlank);
      Word.resize(firstBlank);
    } else if (marker == '<' && Code.size() >= 2 && Code[1] == '>' && blanks == 2) {
      // With "<>" and exactly two blanks, "a b c" gives FirstWord "a", Word "b" and SecondWord
      // "c". With another number of blanks the same code is treated as a plain "<".
      const std::size_t secondBlank = Word.find(' ', firstBlank + 1);
      FirstWord = Word.substr(0, firstBlank);
      SecondWord = Word.substr(secondBlank + 1);
      Word = Word.substr(firstBlank + 1, secondBlank - firstBlank - 1);
    } else if (marker == '<') {
      // With "<" the second word becomes Word: "a b c d" gives FirstWord "a", Word "b" and Tail "
      // c d".
      FirstWord = Word.substr(0, firstBlank);
      std::string rest = Word.substr(firstBlank + 1);
      const std::size_t blank = rest.find(' ');
      if (blank != std::string::npos) {
        Tail = rest.substr(blank);
        rest.resize(blank);
      }
      Word = rest;
    } else if (marker == '>') {
      // With ">" the first word stays in Word: "a b c" gives SecondWord "b" and Tail " c".
      const std::size_t secondBlank = Word.find(' ', firstBlank + 1);
      if (secondBlank == std::string::npos) {
        SecondWord = Word.substr(firstBlank + 1);
      } else {
        SecondWord = Word.substr(firstBlank + 1, secondBlank - firstBlank - 1);
        Tail = Word.substr(secondBlank);
      }
      Word.resize(firstBlank);
    } else {
      // Without a marker the last word is inflected: "a b c" gives Head "a b " and Word "c". Head
      // keeps its final blank, so WrapForms can join the parts directly.
      const std::size_t lastBlank = Word.rfind(' ');
      Head = Word.substr(0, lastBlank + 1);
      Word = Word.substr(lastBlank + 1);
    }
  } else {
    const std::size_t wordHyphen = Word.find('-');
    const std::size_t codeHyphen = Code.find('-');
    // A hyphen splits the word only when the code has one too: "a-b" with code "1-2" leaves "a"
    // and "1" and sets "b" and "2" aside. Otherwise the hyphenated word is inflected as a whole.
    if (wordHyphen != std::string::npos && codeHyphen != std::string::npos) {
      HyphenPart = Word.substr(wordHyphen + 1);
      HyphenCode = Code.substr(codeHyphen + 1);
      Word.resize(wordHyphen);
      Code.resize(codeHyphen);
    }
  }
  // The markers leave Code last, since the branches above read them there: "<>52" ends as Markers
  // "<>" and Code "52".
  while (!Code.empty() && (Code[0] == '%' || Code[0] == '<' || Code[0] == '>')) {
    Markers += Code[0];
    Code.erase(0, 1);
  }
}

bool TBaseModulOdmiany::HasAffixes() const {
  return !FirstWord.empty() || !SecondWord.empty() || !Head.empty() || !Tail.empty() || !Prefix.empty() ||
         !Suffix.empty();
}

void TBaseModulOdmiany::WrapForms() {
  if (!HasAffixes()) return;
  for (int i = 1; i <= SlotCount; ++i)
    for (int w = 1; w <= kMaxVariants; ++w) {
      std::string& form = FormAt(SlotList[static_cast<std::size_t>(i)], 0, w);
      // Empty forms stay empty, because the export recognises a missing form by its empty text.
      // Forms are changed in place, so a second call would add the affixes twice. Only row 0 is
      // wrapped, and FirstWord and SecondWord are not added here.
      if (!form.empty()) form = Prefix + Head + form + Tail + Suffix;
    }
}

void TBaseModulOdmiany::GenerateAll(std::string_view word, std::string_view code, std::string_view display,
                                    std::string_view prefix, std::string_view suffix, bool nameFlag) {
  NameFlag = nameFlag;
  // Export comes before display, and AfterGenerateAll runs once both are done. When Prepare fails,
  // none of the three runs and the error goes to the view, to the message list or to both,
  // according to the owner's switches.
  if (Prepare(word, code, display, prefix, suffix)) {
    ExportIfWanted();
    ShowIfWanted();
    AfterGenerateAll();
    return;
  }
  const std::string error = std::string("Błąd: "_w) + Display + " *" + FullCode;
  if (Owner && Owner->DisplayForms && Owner->FormsView) Owner->FormsView->AddLine(error);
  if (Owner && Owner->ExportForms && Owner->Messages) Owner->Messages->push_back(error);
}

void TBaseModulOdmiany::ExportIfWanted() {
  // ExportFormCodes uses FormList without testing it, so this condition is what guarantees that
  // the list exists.
  if (Owner && Owner->ExportForms && Owner->FormList) ExportFormCodes();
}

void TBaseModulOdmiany::ShowIfWanted() {
  if (Owner && Owner->DisplayForms && Owner->FormsView) ShowParadigm();
}

void TBaseModulOdmiany::AddOwnerFormCode(const SlotSet& slots, std::uint8_t code, std::uint8_t mark) {
  if (Owner) Owner->FormCodeTable.push_back(TSynkretyzmPoArray{slots, code, mark});
}

std::string TBaseModulOdmiany::PositionLabel(int position, int row) const {
  // Takes a position in the slot list, not a slot number; the two need not be equal.
  return SlotNames[static_cast<std::size_t>(position)] + "(" + std::to_string(row) + ") ";
}

void TBaseModulOdmiany::ShowParadigm() {
  if (!Owner || !Owner->FormsView) return;
  EditControl& view = *Owner->FormsView;
  const bool rich = Owner->RichView;
  // Every line is added between BeginUpdate and EndUpdate, so a new early return after this point
  // would have to call EndUpdate as well.
  view.BeginUpdate();
  view.AddLine(WordClassName(WordClass, kLangPolish) + " " + LanguageAdjectivePl(Owner->Language, false));
  auto entry = [&](int i, int r) {
    const int s = SlotList[static_cast<std::size_t>(i)];
    // The blank line is added before the test for existence, so it appears even when the slot
    // itself is left out of this row.
    if (BlankBeforeSlots.Contains(s)) view.AddLine("");
    if (!ExistingSlots[static_cast<std::size_t>(r)].Contains(s)) return;
    std::string label = SlotNames[static_cast<std::size_t>(i)];
    if (FirstRow != LastRow) label += " (" + std::to_string(r) + ")";
    label += "\t ";
    // The first variant is taken even when empty, which leaves a visible label without a form;
    // later variants are added only when they have text.
    std::string forms = GetForm(s, r, 1);
    for (int w = 2; w <= kMaxVariants; ++w)
      if (!GetForm(s, r, w).empty()) forms += "\t" + GetForm(s, r, w);
    if (rich) {
      // Label and forms are inserted separately because they carry different language settings.
      InsertEditText(label, view, kLangPolish, 7, 0);
      InsertEditText(forms, view, kLangRussian, 7, 0);
      view.AddLine("");
    } else {
      view.AddLine(label + forms);
    }
  };
  if (RowsOuter) {
    // With RowsOuter the view shows one complete paradigm after another; otherwise the rows of a
    // slot stand together.
    for (int r = FirstRow; r <= LastRow; ++r) {
      if (r > FirstRow) view.AddLine("");
      for (int i = 1; i <= SlotCount; ++i) entry(i, r);
    }
  } else {
    for (int i = 1; i <= SlotCount; ++i) {
      for (int r = FirstRow; r <= LastRow; ++r) entry(i, r);
      if (FirstRow < LastRow) view.AddLine("");
    }
  }
  view.AddLine("");
  view.EndUpdate();
}

// Writes lines of form and code to the owner's list in two passes. The first marks what needs no
// export and reports missing forms. The second takes each open form, gathers the slots that share
// its text when grouping is on, and looks for the record whose slot sets describe that group. A
// group without a record is reported and falls back on the code of its single slot or on
// DefaultCode.
void TBaseModulOdmiany::ExportFormCodes() {
  if (!Owner) return;
  const bool groupEqual = Owner->GroupEqualForms;
  const bool foldStress = Owner->FoldStress;
  std::vector<std::string>* messages = Owner->Messages;
  auto warn = [&](const std::string& text) {
    if (messages) messages->push_back(text);
  };
  // Done flags by table index; a set flag takes the form out of the export.
  auto done = std::make_unique<std::array<bool, (kMaxSlots + 1) * kMaxRows * kMaxVariants>>();
  // Index is used here without a range check, so the slots in SlotList and the rows from FirstRow
  // to LastRow must lie within the table.
  auto flag = [&](int slot, int row, int w) -> bool& { return (*done)[static_cast<std::size_t>(Index(slot, row, w))]; };
  auto missing = [&](int i, int row) {
    warn("Brak formy " + SlotNames[static_cast<std::size_t>(i)] + " (" + std::to_string(row) + ") dla: " +
         Display + " *" + FullCode);
  };

  for (int i = 1; i <= SlotCount; ++i) {
    const int s = SlotList[static_cast<std::size_t>(i)];
    for (int r = FirstRow; r <= LastRow; ++r)
      for (int w = 1; w <= kMaxVariants; ++w) {
        const bool empty = GetForm(s, r, w).empty();
        if (RequiredSlots[static_cast<std::size_t>(r)].Contains(s)) {
          if (w == 1 && empty) {
            missing(i, r);
            flag(s, r, w) = true;
          } else {
            // In a required slot, empty later variants are normal and are closed silently; an
            // empty first variant is reported above.
            flag(s, r, w) = empty;
          }
        } else {
          // A slot that is not required starts out closed, but an existing one is still reported
          // when its first variant is empty.
          flag(s, r, w) = true;
          if (ExistingSlots[static_cast<std::size_t>(r)].Contains(s) && w == 1 && empty) missing(i, r);
        }
      }
  }

  const bool twoCodes = Language == kLangHungarian;
  std::vector<std::string> reported;
  auto sameText = [&](const std::string& a, const std::string& b) {
    return SameTextIgnoringStress(a, b, Language, foldStress, false);
  };
  auto recordMatches = [&](const FormCodeRecord& rec, const std::array<SlotSet, kMaxRows>& sets) {
    for (int r = FirstRow; r <= LastRow; ++r)
      if (!(rec.Slots[static_cast<std::size_t>(r)] == sets[static_cast<std::size_t>(r)])) return false;
    return true;
  };
  auto recordMeets = [&](const FormCodeRecord& rec, const std::array<SlotSet, kMaxRows>& sets) {
    for (int r = FirstRow; r <= LastRow; ++r)
      if (!(rec.Slots[static_cast<std::size_t>(r)] & sets[static_cast<std::size_t>(r)]).Empty()) return true;
    return false;
  };

  // The variant loop is the outermost, so open first variants in all slots are handled before
  // second variants.
  for (int w = 1; w <= kMaxVariants; ++w)
    for (int i = 1; i <= SlotCount; ++i) {
      const int s = SlotList[static_cast<std::size_t>(i)];
      for (int r = FirstRow; r <= LastRow; ++r) {
        // The flag alone is not enough: the branch for unknown groups below clears flags by text
        // and can reopen a slot that is not required.
        if (flag(s, r, w) || !RequiredSlots[static_cast<std::size_t>(r)].Contains(s)) continue;
        std::string form = GetForm(s, r, w);
        if (Language == kLangRussian && foldStress) form = FoldAccents(form, Language, false, false, false);
        // The priority is cut to one byte: 20 stays 20, while 256 would become 0.
        const int priority = GetMark(s, r, w) & 0xFF;
        flag(s, r, w) = true;
        // "same" grows into the whole group of equal forms; "single" keeps just this slot for the
        // fallback at the end.
        std::array<SlotSet, kMaxRows> same{};
        std::array<SlotSet, kMaxRows> single{};
        same[static_cast<std::size_t>(r)].Add(s);
        single[static_cast<std::size_t>(r)].Add(s);
        if (groupEqual) {
          for (int i2 = 1; i2 <= SlotCount; ++i2) {
            const int s2 = SlotList[static_cast<std::size_t>(i2)];
            for (int r2 = FirstRow; r2 <= LastRow; ++r2)
              for (int w2 = 1; w2 <= kMaxVariants; ++w2) {
                // Closed forms are normally passed over, but a slot in SavedRequiredSlots may join
                // the group even when its form is closed.
                if (flag(s2, r2, w2) && !SavedRequiredSlots[static_cast<std::size_t>(r)].Contains(s2)) continue;
                if (!sameText(GetForm(s2, r2, w2), form)) continue;
                same[static_cast<std::size_t>(r2)].Add(s2);
                // Closing the form keeps it from being exported again. If slots 2 and 3 hold the
                // same text, both enter the set here and one line covers them.
                flag(s2, r2, w2) = true;
              }
          }
        }
        const FormCodeRecord* found = nullptr;
        for (const FormCodeRecord& rec : CodeRecords)
          if (rec.Codes[SubKind].Code != 0 && recordMatches(rec, same)) {
            found = &rec;
            break;
          }
        if (!found && !groupEqual)
          for (const FormCodeRecord& rec : CodeRecords)
            if (rec.Codes[SubKind].Code != 0 && recordMeets(rec, same)) {
              found = &rec;
              break;
            }
        if (found) {
          AddComposedLine(*Owner->FormList, form, found->Codes[SubKind].Code, kReferenceSeparator, priority, twoCodes,
                          Display, found->Codes[SubKind].Second);
          continue;
        }
        std::string description = PositionLabel(i, r);
        for (int i2 = 1; i2 <= SlotCount; ++i2) {
          const int s2 = SlotList[static_cast<std::size_t>(i2)];
          for (int r2 = FirstRow; r2 <= LastRow; ++r2) {
            if (i2 == i && r2 == r) continue;
            for (int w2 = 1; w2 <= kMaxVariants; ++w2)
              if (sameText(GetForm(s2, r2, w2), form)) {
                description += PositionLabel(i2, r2);
                // Reopens the equal forms, so that positions still ahead in the loops get a line
                // of their own instead of vanishing with the unknown group.
                flag(s2, r2, w2) = false;
              }
          }
        }
        // Reopened forms can arrive here again with the same text; the list limits the message to
        // one for each form.
        if (std::find(reported.begin(), reported.end(), form) == reported.end()) {
          reported.push_back(form);
          warn("Nieznany synkretyzm: " + form + " - " + description + " (" + Display + " *" + FullCode + ")");
        }
        // The code for this slot alone is preferred, and DefaultCode stays when no record has
        // exactly that slot. If the result is 0, no line is written and the form appears only in
        // the message.
        int code = DefaultCode;
        const int second = DefaultCodeMark;
        for (const FormCodeRecord& rec : CodeRecords)
          if (rec.Codes[SubKind].Code != 0 && recordMatches(rec, single)) {
            code = rec.Codes[SubKind].Code;
            break;
          }
        if (code != 0)
          AddComposedLine(*Owner->FormList, form, code, kReferenceSeparator, priority, twoCodes, Display, second);
      }
    }
}

}  // namespace vrk
