// The dictionary entry model: one line of a main-format dictionary (main
// dictionary, user dictionary, second main dictionary, proper names) parsed
// into its headword, grammar-code blocks (sub-records) with their meanings,
// phrases, feature marks and, in user dictionaries, the user-entry
// information. The parser reads the delimiters and character sets of the
// dictionary object that owns the line; the composer writes the line back in
// the form in which user-dictionary entries are stored.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/char_set.h"
#include "engine/foundations/grammatical_categories.h"

namespace vrk {

class TTransSlownik;

// An owning list of entry parts that remembers the item last returned or
// added (`Current`).
template <class T>
class TTransSlownikItemList {
 public:
  int Count() const { return static_cast<int>(Items.size()); }
  // Deletes item `index`; false outside the list.
  bool Delete(int index);
  // Takes item `index` out and puts it before the item that stood at
  // `newIndex` (`Count`: at the end); false when either is outside or equal.
  bool Move(int index, int newIndex);
  void Clear() {
    Items.clear();
    Current = nullptr;
  }

  mutable T* Current = nullptr;
  std::vector<std::unique_ptr<T>> Items;

 protected:
  // The item at `index`, which becomes `Current`; null outside.
  T* ItemOrNull(int index) const;
  // The item at `index`, which becomes `Current`; `Current` outside.
  T* ItemOrCurrent(int index) const;
  // Appends an item; it becomes `Current`.
  int Append(std::unique_ptr<T> item);
  // Points `Current` at the copy of `source`'s current item.
  void TakeCurrentFrom(const TTransSlownikItemList& source);
};

// The user-entry information of a user-dictionary sub-record or meaning.
struct TTransSlownikSUInfo {
  std::uint8_t WordClass = 13;  // 13: unset
  std::string Qualifier;
  bool Forms = false;
  std::string QualifierOfForms;  // the inflection code of the first word

  void Clear() { *this = TTransSlownikSUInfo{}; }
  void Assign(const TTransSlownikSUInfo& source) { *this = source; }
  // Reads "cm:5 kwal:pot. formy:-1 kwalodm:1"; unknown items are ignored.
  void Parse(std::string_view text);
  // "cm:%d kwal:%s formy:%s kwalodm:%s". Blanks, brackets and the other
  // characters of the entry syntax inside the two texts are written as %XX,
  // so that the information survives the line it is written into.
  std::string Compose() const;
};

// One government item: the prepositions and cases a meaning governs.
struct TTransSlownikRekcja {
  std::string SourcePreposition;
  std::string TargetPreposition;
  std::string SourceCaseText;
  std::string TargetCaseText;
  bool Jflag = false;  // German
  bool Eflag = false;  // German

  // The case texts as numbers; -1 when not a number.
  int SourceCase() const;
  int TargetCase() const;
};

// The government items of a meaning; out of range `GetItem` gives `Current`.
class TTransSlownikRekcje : public TTransSlownikItemList<TTransSlownikRekcja> {
 public:
  TTransSlownikRekcja* GetItem(int index) { return ItemOrCurrent(index); }
  const TTransSlownikRekcja* GetItem(int index) const { return ItemOrCurrent(index); }
  // Reads "source:target" (or a target side alone) into a new item.
  int Add(std::string_view text, const TTransSlownik& dictionary);
  void Assign(const TTransSlownikRekcje& source);
};

class TTransSlownikZnaczenia;

// One meaning: its words with their codes, qualifiers and notes (five lists
// kept parallel, one slot per word), government, domains and flags.
class TTransSlownikZnaczenie {
 public:
  explicit TTransSlownikZnaczenie(TTransSlownikZnaczenia* owner) : Owner(owner) {}
  TTransSlownikZnaczenie(const TTransSlownikZnaczenie&) = delete;
  TTransSlownikZnaczenie& operator=(const TTransSlownikZnaczenie&) = delete;

  // Reads a meaning text (the alternative reading of a text with "<...>"
  // becomes a further meaning of the owner list).
  void Parse(std::string_view text, bool alternative, const TTransSlownik& dictionary, bool altFlag);
  // The meaning as written in a line of the dictionary: every item its
  // parser reads back. The code of the first word is left out when the
  // user-entry information carries it.
  std::string Compose(const TTransSlownik& dictionary) const;
  void Clear();
  // Copies every field but `Owner`.
  void Assign(const TTransSlownikZnaczenie& source);

  // Word slots (entry_operations.cpp). A getter gives the empty text and a
  // setter does nothing for a slot index outside 0..WordCount-1.
  int WordCount() const { return static_cast<int>(Words.size()); }
  std::string GetWord(int i) const;
  void SetWord(int i, std::string_view word);
  // The code of a slot: "*" and the code, or empty.
  std::string GetWordCode(int i) const;
  void SetWordCode(int i, std::string_view code);
  // The code without its leading "*".
  std::string GetWordCodeNumber(int i) const;
  // Word, blank, code, trimmed.
  std::string GetWordWithCode(int i) const;
  std::string GetQualifierBefore(int i) const;
  std::string GetQualifierAfter(int i) const;
  // Inserts a slot at i (0..WordCount) with empty qualifiers and note.
  void InsertWord(int i, std::string_view word, std::string_view code);
  // Deletes slot i from all five lists.
  void DeleteWord(int i);

  // The meaning as text: the plain words; the words with their codes (the
  // input of phrase inflection); the words with their qualifiers (the
  // display text); the qualifiers alone (the result begins with a blank).
  std::string GetText() const;
  std::string GetTextWithCodes() const;
  std::string GetTextWithQualifiers() const;
  std::string GetQualifiersText() const;

  TTransSlownikZnaczenia* Owner;
  std::vector<std::string> Words;
  std::vector<std::string> Codes;  // "*" + code, or empty
  std::vector<std::string> QualifiersBefore;
  std::vector<std::string> QualifiersAfter;
  std::vector<std::string> Notes;
  TTransSlownikRekcje Government;
  CharSet Domains{0};  // subject-domain numbers; {0} when the meaning names none
  bool Preferred = false;
  bool Forced = false;
  bool Alternative = false;
  bool AltFlag = false;
  bool SecondPreference = false;
  bool Marked = false;   // character 137
  bool Slashed = false;  // "///"
  bool CodeFlag = false;  // a code carried character 239
  TTransSlownikSUInfo SUInfo;
  bool OldSpelling = false;
  bool NewSpelling = false;
  bool OldPaired = false;
  bool NewPaired = false;
  FeatureSet Features;

 private:
  void AddWordSlot();
  void ReadWordSlot(std::string& text, std::size_t& pos, const TTransSlownik& dictionary);
};

// The meanings of a sub-record; out of range `GetItem` gives null.
class TTransSlownikZnaczenia : public TTransSlownikItemList<TTransSlownikZnaczenie> {
 public:
  TTransSlownikZnaczenia() = default;
  TTransSlownikZnaczenia(const TTransSlownikZnaczenia&) = delete;
  TTransSlownikZnaczenia& operator=(const TTransSlownikZnaczenia&) = delete;

  TTransSlownikZnaczenie* GetItem(int index) { return ItemOrNull(index); }
  const TTransSlownikZnaczenie* GetItem(int index) const { return ItemOrNull(index); }
  // Appends a meaning, parses `text` into it when not empty, then marks it
  // `SecondPreference` when asked; returns its index.
  int AddMeaning(std::string_view text, bool alternative, const TTransSlownik& dictionary, bool secondPreference,
                 bool altFlag);
  // The meanings as written in a line of the dictionary.
  std::string Compose(const TTransSlownik& dictionary) const;
  void Assign(const TTransSlownikZnaczenia& source);
  // The meaning to translate with: the first forced, else the first
  // preferred, else the first; the alternative after it when asked for and
  // present. -1 without meanings (entry_operations.cpp).
  int IndexOfPreferred(bool takeAlternative, bool takeAltFlag) const;
};

// One sub-record: a grammar-code block with its meanings.
class TTransSlownikPodrekord {
 public:
  TTransSlownikPodrekord() = default;
  TTransSlownikPodrekord(const TTransSlownikPodrekord&) = delete;
  TTransSlownikPodrekord& operator=(const TTransSlownikPodrekord&) = delete;

  // Reads a "#"-piece of an entry body; `defaultCode` stands in for a missing
  // code or a marker.
  void Parse(std::string_view text, std::string_view defaultCode, const TTransSlownik& dictionary);
  // The sub-record as written in a line of the dictionary.
  std::string Compose(const TTransSlownik& dictionary) const;
  // The word class of the code in `language` is `wordClass`.
  bool HasWordClass(int wordClass, int language, std::string_view headword = {}) const;
  void Clear();
  void Assign(const TTransSlownikPodrekord& source);

  std::string Code;    // the cleaned grammar code
  std::string Label;   // character 247 and the group number
  std::string Marker;  // a reflexive or aspect marker such as "*r"
  std::string Spare;
  bool Sich = false;   // German "(sich)"
  bool Rflag = false;
  bool Flag239 = false;
  TTransSlownikZnaczenia Meanings;
  TTransSlownikSUInfo SUInfo;
};

// The sub-records of an entry; out of range `GetItem` gives null.
class TTransSlownikPodrekordy : public TTransSlownikItemList<TTransSlownikPodrekord> {
 public:
  TTransSlownikPodrekord* GetItem(int index) { return ItemOrNull(index); }
  const TTransSlownikPodrekord* GetItem(int index) const { return ItemOrNull(index); }
  // Appends a sub-record and parses `text` into it when it or `defaultCode`
  // is not empty; returns its index.
  int Add(std::string_view text, std::string_view defaultCode, const TTransSlownik& dictionary);
  // The same at `index` (appended when `index` is outside).
  int Insert(int index, std::string_view text, const TTransSlownik& dictionary, std::string_view defaultCode);
  // The sub-records as written in a line of the dictionary.
  std::string Compose(const TTransSlownik& dictionary) const;
  void Assign(const TTransSlownikPodrekordy& source);
};

// One phrase of an entry.
struct TTransSlownikZwrot {
  std::string Headword;
  std::string Code;
  std::string Text;
  std::string MarkedText;
  std::string MarkedText2;
};

// The phrases of an entry; out of range `GetItem` gives `Current`.
class TTransSlownikZwroty : public TTransSlownikItemList<TTransSlownikZwrot> {
 public:
  TTransSlownikZwrot* GetItem(int index) { return ItemOrCurrent(index); }
  const TTransSlownikZwrot* GetItem(int index) const { return ItemOrCurrent(index); }
  // Reads a phrase stretch of an entry body into a new phrase.
  int Add(std::string_view text, const TTransSlownik& dictionary);
  void Assign(const TTransSlownikZwroty& source);
};

// One parsed entry: headword, sub-records, phrases and marks.
class TTransSlownikSlowo {
 public:
  explicit TTransSlownikSlowo(std::uint8_t optionByte = 0) : OptionByte(optionByte) {}
  TTransSlownikSlowo(const TTransSlownikSlowo&) = delete;
  TTransSlownikSlowo& operator=(const TTransSlownikSlowo&) = delete;

  // Clears everything but `Headword`, `Index`, `OptionByte` and `PassesMask`.
  void Clear();
  // Copies every field, the sub-record lists and the phrases item by item.
  void Assign(const TTransSlownikSlowo& source);
  // Reads a dictionary line with the syntax of its owning dictionary.
  void Parse(std::string_view line, bool withPhrases, const TTransSlownik& dictionary);
  // The entry as a line of the dictionary (the user-dictionary form): a line
  // that the dictionary's parser reads back into the same entry.
  std::string ComposeLine(const TTransSlownik& dictionary) const;

  // Operations on the parsed entry (entry_operations.cpp).
  // Gives a one-word meaning without code the Polish code guessed for it.
  void AddMissingCodes(int language, bool flag);
  // The viewer's merge of sub-records that belong to one block.
  void MergeSubrecords(const TTransSlownik& dictionary);
  // Keeps only the sub-records of one group label (with the unlabelled ones
  // after them); nothing when no sub-record carries the label.
  void KeepSubrecordGroup(std::string_view label);
  // Deletes the meanings marked with character 137, or with "///".
  void RemoveMarkedMeanings();
  void RemoveSlashMeanings();
  // Deletes the sub-records of one of two fixed code lists (option 0 or 1).
  void RemoveSubrecordsOfCodes(int option);
  // Deletes the sub-records whose code is in the angle list.
  void RemoveSubrecordsWithCodes(std::string_view codeList);

  std::string Headword;
  std::int32_t Index = 0;
  std::string HeadwordNote;
  std::string Tmarks;  // the Polish "{T", "{R", "{V" marks, concatenated
  std::string Spare;
  std::string HeadwordTail;
  std::string BodyMarkerValue;
  TTransSlownikPodrekordy Subrecords;
  TTransSlownikPodrekordy Subrecords2;
  bool Filtered = false;
  bool Filtered2 = false;
  TTransSlownikZwroty Phrases;
  FeatureSet Features;
  bool NoPriority = false;
  bool NoPriority2 = false;
  std::uint8_t OptionByte;
  bool PassesMask = true;  // the features share no bit with the owner's mask
};

// The passes that the parse of a main-dictionary line runs on the parsed
// entry: merging sub-records that belong together, merging the duplicate
// meanings of a sub-record, pairing old and new German spellings
// (entry_operations.cpp).
void FirstMergingPass(TTransSlownikSlowo& entry, const TTransSlownik& dictionary);
void MergeDuplicateMeanings(TTransSlownikPodrekord& subrecord, const TTransSlownik& dictionary);
void SpellingPass(TTransSlownikSlowo& entry, const TTransSlownik& dictionary);

// ---------------------------------------------------------------------------

template <class T>
bool TTransSlownikItemList<T>::Delete(int index) {
  if (!InRange(index, 0, Count() - 1)) return false;
  if (Current == Items[static_cast<std::size_t>(index)].get()) Current = nullptr;
  Items.erase(Items.begin() + index);
  return true;
}

template <class T>
bool TTransSlownikItemList<T>::Move(int index, int newIndex) {
  if (!InRange(index, 0, Count() - 1) || !InRange(newIndex, 0, Count()) || index == newIndex) return false;
  const T* before = newIndex < Count() ? Items[static_cast<std::size_t>(newIndex)].get() : nullptr;
  auto item = std::move(Items[static_cast<std::size_t>(index)]);
  Items.erase(Items.begin() + index);
  auto at = Items.end();
  for (auto it = Items.begin(); it != Items.end(); ++it)
    if (it->get() == before) at = it;
  Items.insert(at, std::move(item));
  return true;
}

template <class T>
T* TTransSlownikItemList<T>::ItemOrNull(int index) const {
  if (!InRange(index, 0, Count() - 1)) return nullptr;
  Current = Items[static_cast<std::size_t>(index)].get();
  return Current;
}

template <class T>
T* TTransSlownikItemList<T>::ItemOrCurrent(int index) const {
  if (!InRange(index, 0, Count() - 1)) return Current;
  Current = Items[static_cast<std::size_t>(index)].get();
  return Current;
}

template <class T>
int TTransSlownikItemList<T>::Append(std::unique_ptr<T> item) {
  Current = item.get();
  Items.push_back(std::move(item));
  return Count() - 1;
}

template <class T>
void TTransSlownikItemList<T>::TakeCurrentFrom(const TTransSlownikItemList& source) {
  Current = nullptr;
  for (std::size_t i = 0; i < source.Items.size() && i < Items.size(); ++i)
    if (source.Items[i].get() == source.Current) Current = Items[i].get();
}

}  // namespace vrk
