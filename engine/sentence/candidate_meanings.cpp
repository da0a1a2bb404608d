/*
 * Keeps the candidate meanings of a word and the list of its translations, both as vectors of
 * individually allocated items, so a reference to an item survives when others are added or moved.
 * An index out of range yields a reusable spare item instead of an error. The meanings list also
 * remembers a current item, which fetching, adding and moving update and deleting may clear.
 * Queries scan in list order and return the first match, so the order of the meanings decides the
 * result. Dictionary entries are shared between copied meanings until one of them asks to change
 * its entry.
 */
#include "engine/sentence/candidate_meanings.h"

#include <algorithm>

#include "engine/dictionaries/dictionary_lines.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"

namespace vrk {
namespace {

// Puts item `from` before the item at `to` (`to` = size: at the end).
template <class T>
bool MoveItem(std::vector<std::unique_ptr<T>>& items, int from, int to) {
  // With A, B, C, D, moving 0 to 2 removes A, leaving B, C, D, and inserts it at 2 - 1 = 1: B, A,
  // C, D, so A stands before C as asked. Equal positions return false, but `to` = `from` + 1
  // returns true although the order stays the same.
  const int count = static_cast<int>(items.size());
  if (!InRange(from, 0, count - 1) || !InRange(to, 0, count) || from == to) return false;
  auto item = std::move(items[static_cast<std::size_t>(from)]);
  items.erase(items.begin() + from);
  // Removing `from` shifts the items after it one place down.
  const int at = to > from ? to - 1 : to;
  items.insert(items.begin() + at, std::move(item));
  return true;
}

}  // namespace

// --- TZnaczenie ---

void TZnaczenie::ResetAttributes() {
  // The entry, Headword, GrammarCode, WordClass, PriorityMark and Line are left alone, so the
  // meaning still refers to the same dictionary line after the reset.
  GenderCases.Clear();
  LookupSenseNumber = -1;
  FormAttribute1 = -1;
  CaseNumberCodes.clear();
  FormAttribute2 = 0;
  EngineValue1 = -1;
  FormAttribute3 = -1;
  FormCode = 0;
  FormAttribute4 = 0;
  EngineValue2 = 0;
  FormAttribute5 = 0;
  FormCodes = CharSet();
  EngineCodes1 = CharSet();
  EngineCodes2 = CharSet();
  SenseIndex = -1;
  SecondSenseIndex = -1;
  EngineFeatures1.Clear();
  EngineFeatures2.Clear();
  EngineValue3 = -1;
  Form = MeaningForm();
}

const TTransSlownikSlowo& TZnaczenie::EmptyEntry() {
  static const TTransSlownikSlowo empty;
  return empty;
}

TTransSlownikSlowo& TZnaczenie::MutableEntry() {
  // A private copy is made when the entry is missing, came from elsewhere or has another holder; a
  // second call then returns the same object. Do not keep the reference across an Assign from this
  // meaning: both then share the entry, and a write through the old reference would reach both.
  if (!ownsEntry_ || entry_ == nullptr || entry_.use_count() > 1) {
    auto own = std::make_shared<TTransSlownikSlowo>();
    // The old entry is copied before entry_ is replaced, since replacing it may release the last
    // hold on it.
    if (entry_ != nullptr) own->Assign(*entry_);
    entry_ = std::move(own);
    ownsEntry_ = true;
  }
  // Our own copy with no other holder: made non-const, nobody else reads it.
  return const_cast<TTransSlownikSlowo&>(*entry_);
}

// The fields are copied one by one, so a field added to the class must be added here too or copies
// will lose it.
void TZnaczenie::Assign(const TZnaczenie& other) {
  if (&other == this) return;
  entry_ = other.entry_;
  ownsEntry_ = other.ownsEntry_;  // shared now, so the next change copies
  DictionaryKind = other.DictionaryKind;
  Line = other.Line;
  PriorityMark = other.PriorityMark;
  Headword = other.Headword;
  GrammarCode = other.GrammarCode;
  Tag = other.Tag;
  WordClass = other.WordClass;
  EngineByte = other.EngineByte;
  EngineText = other.EngineText;
  LookupSenseNumber = other.LookupSenseNumber;
  FormAttribute1 = other.FormAttribute1;
  CaseNumberCodes = other.CaseNumberCodes;
  FormAttribute2 = other.FormAttribute2;
  EngineValue1 = other.EngineValue1;
  FormAttribute3 = other.FormAttribute3;
  FormCode = other.FormCode;
  FormAttribute4 = other.FormAttribute4;
  EngineValue2 = other.EngineValue2;
  FormAttribute5 = other.FormAttribute5;
  FormCodes = other.FormCodes;
  EngineCodes1 = other.EngineCodes1;
  EngineCodes2 = other.EngineCodes2;
  SenseIndex = other.SenseIndex;
  SecondSenseIndex = other.SecondSenseIndex;
  EngineFeatures1 = other.EngineFeatures1;
  EngineFeatures2 = other.EngineFeatures2;
  GenderCases.Assign(other.GenderCases);
  EngineValue3 = other.EngineValue3;
  Form = other.Form;
}

// --- TZnaczenia ---

TZnaczenie& TZnaczenia::Spare() const {
  // Made on first need, even from const methods, and then reused: what a caller writes to it is
  // still there at the next index out of range.
  if (spare_ == nullptr) spare_ = std::make_unique<TZnaczenie>();
  return *spare_;
}

void TZnaczenia::Clear() {
  items_.clear();
  current_ = nullptr;
}

TZnaczenie& TZnaczenia::GetItem(int i) {
  // A bad index leaves the current item as it was; the spare never becomes current here.
  if (!Valid(i)) return Spare();
  current_ = items_[static_cast<std::size_t>(i)].get();
  return *current_;
}

const TZnaczenie& TZnaczenia::GetItem(int i) const {
  if (!Valid(i)) return Spare();
  current_ = items_[static_cast<std::size_t>(i)].get();
  return *current_;
}

int TZnaczenia::Add() {
  items_.push_back(std::make_unique<TZnaczenie>());
  current_ = items_.back().get();
  return Count() - 1;
}

bool TZnaczenia::Delete(int i) {
  if (!Valid(i)) return false;
  // Compared before the erase, which destroys the item and would leave current_ dangling. Deleting
  // another item keeps the current one.
  if (current_ == items_[static_cast<std::size_t>(i)].get()) current_ = nullptr;
  items_.erase(items_.begin() + i);
  return true;
}

bool TZnaczenia::Move(int from, int to) {
  // The pointer is taken first because after the move index `from` may name another item. The
  // object itself does not change address, and a refused move leaves current_ untouched.
  TZnaczenie* moved = Valid(from) ? items_[static_cast<std::size_t>(from)].get() : nullptr;
  if (!MoveItem(items_, from, to)) return false;
  current_ = moved;
  return true;
}

std::string TZnaczenia::CollectCaseCodes() const {
  std::string letters;
  for (const auto& m : items_) letters = AddMissingChars(letters, m->CaseNumberCodes, false);
  return letters;
}

CharSet TZnaczenia::CollectFormCodes() const {
  CharSet codes;
  for (const auto& m : items_) {
    IncludeCode(codes, m->FormCode);
    codes = codes | m->FormCodes;
  }
  return codes;
}

CharSet TZnaczenia::CodesByPriority(bool raisedAndNormal, bool topOnly) const {
  CharSet raised, normal, lowered, none;
  for (const auto& m : items_) {
    // User dictionary meanings do not count, so a list made up of them alone gives an empty set in
    // every mode.
    if (m->IsFromUserDictionary()) continue;
    CharSet& tier = IsRaisedPriority(m->PriorityMark)    ? raised
                    : m->PriorityMark == kNormalPriority ? normal
                    : IsLoweredPriority(m->PriorityMark) ? lowered
                                                         : none;
    IncludeCode(tier, m->GrammarCode);
  }
  // With code 10 raised, 4 normal and 183 lowered, topOnly gives {10}, raisedAndNormal gives {4,
  // 10}, and neither flag gives the three together. topOnly wins if both are set. Codes whose mark
  // fits no tier are returned by the two flagged modes only when the other tiers are empty.
  if (topOnly) {
    for (const CharSet* tier : {&raised, &normal, &lowered})
      if (!tier->Empty()) return *tier;
    return none;
  }
  if (raisedAndNormal) {
    for (const CharSet& tier : {raised | normal, lowered})
      if (!tier.Empty()) return tier;
    return none;
  }
  return raised | normal | lowered | none;
}

std::string TZnaczenia::SenseCodeOfClass(int i, int wordClass) const {
  if (InRange(wordClass, word_class::NoClass, word_class::FromMeaning) || !Valid(i)) return {};
  const TZnaczenie& m = *items_[static_cast<std::size_t>(i)];
  // Polish nouns with codes 91 to 99 get the sense code "3" without a look at their subrecords.
  if (wordClass == word_class::Noun && SourceLanguage == kLangPolish && InRange(m.GrammarCode, 91, 99)) return "3";
  for (const auto& sub : m.Entry().Subrecords.Items)
    if (sub->HasWordClass(wordClass, SourceLanguage, m.Entry().Headword)) return sub->Code;
  return {};
}

std::string TZnaczenia::FirstSenseCodeOfClass(int wordClass) const {
  for (int i = 0; i < Count(); ++i) {
    if (items_[static_cast<std::size_t>(i)]->IsFromUserDictionary()) continue;
    std::string code = SenseCodeOfClass(i, wordClass);
    // An empty code means no matching subrecord, or one with no code; either way the search goes
    // on to the next meaning.
    if (!code.empty()) return code;
  }
  return {};
}

int TZnaczenia::IndexOfSenseCode(std::string_view code, bool stopAtLowered) const {
  // The code becomes a list of one, "2A" turning into "<2A>". An empty code gives "<>", which
  // passes the empty-list check in IndexOfSenseCodeIn.
  std::string list = "<";
  list += code;
  list += '>';
  return IndexOfSenseCodeIn(list, stopAtLowered);
}

int TZnaczenia::IndexOfSenseCodeIn(std::string_view list, bool stopAtLowered) const {
  if (list.empty()) return -1;
  for (int i = 0; i < Count(); ++i) {
    const TZnaczenie& m = *items_[static_cast<std::size_t>(i)];
    // The search ends where the mark falls below that of the previous meaning and below normal,
    // before that meaning is examined. Item 0 is examined even if lowered, and a following item
    // with the same lowered mark does not stop the search.
    if (stopAtLowered && i > 0 && m.PriorityMark < items_[static_cast<std::size_t>(i - 1)]->PriorityMark &&
        m.PriorityMark < kNormalPriority)
      return -1;
    for (const auto& sub : m.Entry().Subrecords.Items) {
      // The code words are delimited by the characters 134 and 135.
      if (!FindListWordInText(sub->Code, list).empty()) return i;
    }
  }
  return -1;
}

int TZnaczenia::IndexOfHeadwordIn(std::string_view text) const {
  // Without this check an empty text would match the first meaning, since find locates it in any
  // string. The match is on part of the entry's headword: "kot" also finds "kotek".
  if (text.empty()) return -1;
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<std::size_t>(i)]->Entry().Headword.find(text) != std::string::npos) return i;
  return -1;
}

int TZnaczenia::IndexOfSenseMarker(std::string_view list) const {
  for (int i = 0; i < Count(); ++i)
    for (const auto& sub : items_[static_cast<std::size_t>(i)]->Entry().Subrecords.Items)
      if (!sub->Marker.empty() && IsInAngleList(sub->Marker, list, false, false)) return i;
  return -1;
}

int TZnaczenia::IndexOfReflexiveSense() const {
  for (int i = 0; i < Count(); ++i)
    for (const auto& sub : items_[static_cast<std::size_t>(i)]->Entry().Subrecords.Items)
      if (sub->Rflag) return i;
  return -1;
}

int TZnaczenia::IndexOfCodeFrom(const CharSet& codes, int start) const {
  // A negative start counts as 0 and one past the end gives -1, so a caller can continue from the
  // last result plus one.
  for (int i = std::max(start, 0); i < Count(); ++i)
    if (HasCode(codes, items_[static_cast<std::size_t>(i)]->GrammarCode)) return i;
  return -1;
}

bool TZnaczenia::HasCodeIn(const CharSet& codes) const { return IndexOfCodeFrom(codes, 0) >= 0; }

template <class Keep>
void TZnaczenia::KeepIf(Keep keep) {
  // Runs backwards because a deletion shifts the later items down: going forwards, deleting item 1
  // would move item 2 into its place and skip it. Using Delete also clears current_ when its item
  // goes.
  for (int i = Count() - 1; i >= 0; --i)
    if (!keep(*items_[static_cast<std::size_t>(i)])) Delete(i);
}

void TZnaczenia::KeepCodes(const CharSet& codes) {
  KeepIf([&codes](const TZnaczenie& m) { return HasCode(codes, m.GrammarCode); });
}

void TZnaczenia::KeepClasses(WordClassSet mask) {
  KeepIf([mask](const TZnaczenie& m) { return ClassMaskHas(mask, m.WordClass); });
}

void TZnaczenia::DeleteHeadwords(std::string_view list) {
  KeepIf([list](const TZnaczenie& m) { return !IsInAngleList(m.Headword, list, false, false); });
}

void TZnaczenia::SetPriorityExcept(int mark, int i) {
  // An index matching no item, such as -1, gives the mark to the whole list.
  for (int k = 0; k < Count(); ++k)
    if (k != i) items_[static_cast<std::size_t>(k)]->PriorityMark = mark;
}

// --- TTlumaczenie ---

std::string TTlumaczenie::Text() const {
  std::string text;
  for (const std::string& line : EquivalentLines) {
    std::string word, code;
    SplitAtAsterisk(line, word, code, true);
    // The blank depends on the text so far, so lines with an empty word at the start add no
    // leading blank.
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

// --- TTlumaczenia ---

TTlumaczenie& TTlumaczenia::Spare() const {
  if (spare_ == nullptr) spare_ = std::make_unique<TTlumaczenie>();
  return *spare_;
}

TTlumaczenie& TTlumaczenia::GetItem(int i) {
  return InRange(i, 0, Count() - 1) ? *items_[static_cast<std::size_t>(i)] : Spare();
}

const TTlumaczenie& TTlumaczenia::GetItem(int i) const {
  return InRange(i, 0, Count() - 1) ? *items_[static_cast<std::size_t>(i)] : Spare();
}

int TTlumaczenia::Add() {
  items_.push_back(std::make_unique<TTlumaczenie>());
  return Count() - 1;
}

bool TTlumaczenia::Insert(int i) { return InsertWithText(i, {}); }

bool TTlumaczenia::InsertWithText(int i, std::string_view text) {
  // The index may equal Count(), which appends: with two items, 0, 1 and 2 are accepted and 3 is
  // refused.
  if (!InRange(i, 0, Count())) return false;
  auto item = std::make_unique<TTlumaczenie>();
  item->ReadyText = std::string(text);
  items_.insert(items_.begin() + i, std::move(item));
  return true;
}

bool TTlumaczenia::Delete(int i) {
  if (!InRange(i, 0, Count() - 1)) return false;
  items_.erase(items_.begin() + i);
  return true;
}

// Here too `to` may be Count() to move an item to the end; this list has no current item to
// update.
bool TTlumaczenia::Move(int from, int to) { return MoveItem(items_, from, to); }

}  // namespace vrk
