// The two lists every word owns: its candidate meanings (one per dictionary
// entry the look-up found, sharing the parsed entry with the other meanings
// of the same dictionary line until a rule changes it) and its
// alternative translations (one per target equivalent that translation
// building chose). The analysis rules query and prune the meanings; the
// target rendering reads the alternatives. No operation throws: an invalid
// index gives the list's spare item, false or -1.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionaries/dictionary_entry.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/grammatical_categories.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

// The features of a meaning's source form that an engine derives for it
// (DeriveMeaningFeatures); ResetAttributes clears them.
struct MeaningForm {
  std::int32_t Gender = -1;            // -1 none; 255 a form of every gender
  std::int32_t Number = 0;             // 1 singular, 2 plural; 0 none
  std::int32_t TenseCode = 0;          // "vt"
  std::int32_t PersonNumberCode = 0;   // "pn": 1..6, first singular to third plural
  CharSet PersonSet;                   // the persons (1..6) a form of several persons stands for
  CharSet SecondVerbSet;
  CharSet GenderSet;                   // the genders a form stands for
  FeatureSet Features;
  FeatureSet SecondFeatures;           // verb features
};

// One candidate meaning: a dictionary entry with where it came from and the
// grammatical attributes the engines derive for it.
class TZnaczenie {
 public:
  TZnaczenie() = default;
  TZnaczenie(const TZnaczenie&) = delete;
  TZnaczenie& operator=(const TZnaczenie&) = delete;

  // Back to the creation values: the gender/case record, the look-up sense
  // number, the form attributes and codes, the case-number codes, the engine
  // values, the code sets, both sense indices, both feature sets and the
  // form's features. The
  // entry, kind, line, mark, headword, codes, class and engine byte and text
  // stay.
  void ResetAttributes();
  // Copies every field; the gender/case record deep, the entry shared.
  void Assign(const TZnaczenie& other);

  // The dictionary entry (an empty one until the meaning gets one).
  const TTransSlownikSlowo& Entry() const { return entry_ ? *entry_ : EmptyEntry(); }
  // The entry for a change: first made the meaning's own copy when it is
  // shared with other meanings or the dictionary.
  TTransSlownikSlowo& MutableEntry();
  // Takes a dictionary's shared parsed entry.
  void ShareEntry(std::shared_ptr<const TTransSlownikSlowo> entry) {
    entry_ = std::move(entry);
    ownsEntry_ = false;
  }

  bool IsFromUserDictionary() const { return DictionaryKind == kKindUser; }
  bool IsFromMainDictionary() const { return DictionaryKind == kKindMain; }
  bool IsFromSupplementaryDictionary() const { return DictionaryKind == kKindSecondMain; }
  bool HasRaisedPriority() const { return IsRaisedPriority(PriorityMark); }
  bool HasLoweredPriority() const { return PriorityMark < kNormalPriority; }

  std::uint8_t DictionaryKind = kKindNone;
  std::int32_t Line = -1;             // the entry's line in its dictionary
  std::int32_t PriorityMark = kNormalPriority;
  std::string Headword;               // as found
  std::int32_t GrammarCode = -1;
  std::int32_t Tag = 255;
  std::uint8_t WordClass = word_class::NoClass;
  std::uint8_t EngineByte = 0;
  std::string EngineText;
  std::int32_t LookupSenseNumber = -1;  // delivered by a look-up through word formation
  std::int32_t FormAttribute1 = -1;
  std::string CaseNumberCodes;        // case and number letters the meaning allows
  std::int32_t FormAttribute2 = 0;
  std::int32_t EngineValue1 = -1;
  std::int32_t FormAttribute3 = -1;
  std::int32_t FormCode = 0;
  std::int32_t FormAttribute4 = 0;
  std::int32_t EngineValue2 = 0;
  std::int32_t FormAttribute5 = 0;
  CharSet FormCodes;                  // further form codes the meaning allows
  CharSet EngineCodes1;
  CharSet EngineCodes2;
  std::int32_t SenseIndex = -1;       // the chosen sense sub-record
  std::int32_t SecondSenseIndex = -1; // a second sub-record whose equivalents also count
  FeatureSet EngineFeatures1;
  FeatureSet EngineFeatures2;
  TRodzajCasus GenderCases;
  std::int32_t EngineValue3 = -1;
  MeaningForm Form;

 private:
  static const TTransSlownikSlowo& EmptyEntry();

  // Never changed while another holder shares it; null: the empty entry.
  std::shared_ptr<const TTransSlownikSlowo> entry_;
  // The entry is a copy this meaning made: a dictionary's entry stays in its
  // cache (held weakly) for the next look-up, so it is never changed even
  // when this meaning is its only holder.
  bool ownsEntry_ = false;
};

// The candidate meanings of a word, with a current item and a spare meaning
// for invalid indices.
class TZnaczenia {
 public:
  TZnaczenia(std::uint8_t sourceLanguage, std::uint8_t targetLanguage)
      : SourceLanguage(sourceLanguage), TargetLanguage(targetLanguage) {}
  TZnaczenia(const TZnaczenia&) = delete;
  TZnaczenia& operator=(const TZnaczenia&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  void Clear();
  // Meaning i, which becomes current; the spare meaning for an invalid i
  // (the current meaning stays then).
  TZnaczenie& GetItem(int i);
  const TZnaczenie& GetItem(int i) const;
  // The last meaning returned for a valid index, moved or added; null when
  // none or when it was deleted.
  TZnaczenie* Current() const { return current_; }
  // Appends a new meaning (it becomes current); returns its index.
  int Add();
  // Frees meaning i; false for an invalid i.
  bool Delete(int i);
  // Puts meaning `from` before the meaning at `to` (0..Count, Count: the
  // end); false unless `from` is valid, `to` in range and different.
  bool Move(int from, int to);

  // The case-number letters of all meanings, each once, in first-seen order.
  std::string CollectCaseCodes() const;
  // Every meaning's form code (when 0..255) and form-code set.
  CharSet CollectFormCodes() const;
  // The grammar codes of the meanings outside the user dictionary, by
  // priority tier: topOnly gives the best non-empty tier (raised, normal,
  // lowered, none); raisedAndNormal gives raised and normal together, else
  // lowered, else none; otherwise all four.
  CharSet CodesByPriority(bool raisedAndNormal, bool topOnly) const;
  // The code text of the first sense sub-record of class c of the first
  // meaning outside the user dictionary that has one.
  std::string FirstSenseCodeOfClass(int wordClass) const;
  // The code text of meaning i's first sense sub-record of class c; empty for
  // classes 13 to 15 and invalid i; "3" for Polish nouns of codes 91..99.
  std::string SenseCodeOfClass(int i, int wordClass) const;
  // IndexOfSenseCodeIn with the list "<code>".
  int IndexOfSenseCode(std::string_view code, bool stopAtLowered) const;
  // The first meaning with a sense sub-record one of whose code words is in
  // the angle list; stopAtLowered ends the walk at a meaning whose mark drops
  // below its predecessor's and below normal. -1 when none.
  int IndexOfSenseCodeIn(std::string_view list, bool stopAtLowered) const;
  // The first meaning whose entry headword contains the text; -1 when none
  // or for an empty text.
  int IndexOfHeadwordIn(std::string_view text) const;
  // The first meaning with a sense sub-record whose marker is in the list.
  int IndexOfSenseMarker(std::string_view list) const;
  // The first meaning with a reflexive sense sub-record.
  int IndexOfReflexiveSense() const;
  // The first meaning from `start` on whose grammar code is in the set.
  int IndexOfCodeFrom(const CharSet& codes, int start) const;
  // Some meaning's grammar code is in the set.
  bool HasCodeIn(const CharSet& codes) const;
  // Deletes the meanings whose code is not in the set.
  void KeepCodes(const CharSet& codes);
  // Deletes the meanings whose class is not in the mask.
  void KeepClasses(WordClassSet mask);
  // Deletes the meanings whose headword is in the angle list.
  void DeleteHeadwords(std::string_view list);
  // Every meaning but meaning i gets the mark.
  void SetPriorityExcept(int mark, int i);

  std::uint8_t SourceLanguage;
  std::uint8_t TargetLanguage;

 private:
  bool Valid(int i) const { return InRange(i, 0, Count() - 1); }
  // Deletes every meaning the test refuses.
  template <class Keep>
  void KeepIf(Keep keep);

  std::vector<std::unique_ptr<TZnaczenie>> items_;
  // The spare meaning, made when first asked for (most words never need it).
  TZnaczenie& Spare() const;

  mutable TZnaczenie* current_ = nullptr;
  mutable std::unique_ptr<TZnaczenie> spare_;
};

// One alternative translation: the chosen equivalent's words and codes,
// its rendering texts and flags.
class TTlumaczenie {
 public:
  TTlumaczenie() = default;
  TTlumaczenie(const TTlumaczenie&) = delete;
  TTlumaczenie& operator=(const TTlumaczenie&) = delete;

  // The words of the equivalent lines without codes, joined by single blanks.
  std::string Text() const;

  std::vector<std::string> EquivalentLines;  // "word *code" or the bare word, one per target word
  std::uint8_t EngineByte1 = 0;
  std::uint8_t EngineByte2 = 0;
  std::string QualifierText;                 // the equivalent's qualifiers, joined by blanks
  std::uint8_t FirstVariantMark = 0;
  std::string ReadyText;                     // a complete rendering that needs no inflection
  std::int32_t MeaningIndex = 0;             // the candidate meaning it came from
  std::string Article;                       // written before the rendering
  std::array<std::string, 6> FurtherTexts;   // further rendering parts
  std::uint8_t SecondRendering = 0;          // second alternative of some German codes
  FeatureSet Features;                       // the equivalent's features
  std::uint8_t Flags = 0;                    // bit 0: the last line starts with a preposition
  std::int32_t EngineValue = 0;
  // Form attributes 4, 5, 3, 2 and 1 of the meaning, in that order.
  std::array<std::int32_t, 5> MeaningAttributes{0, 0, 0, 0, -1};
};

// The alternative translations of a word, with a spare item for invalid
// indices.
class TTlumaczenia {
 public:
  TTlumaczenia() = default;
  TTlumaczenia(const TTlumaczenia&) = delete;
  TTlumaczenia& operator=(const TTlumaczenia&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  void Clear() { items_.clear(); }
  // Alternative i; the spare one for an invalid i.
  TTlumaczenie& GetItem(int i);
  const TTlumaczenie& GetItem(int i) const;
  // Appends an empty alternative; returns its index.
  int Add();
  // Inserts an empty alternative (with a ready text) at i, 0..Count; false
  // and nothing added outside.
  bool Insert(int i);
  bool InsertWithText(int i, std::string_view text);
  bool Delete(int i);
  // As TZnaczenia::Move.
  bool Move(int from, int to);

 private:
  // The spare alternative, made when first asked for.
  TTlumaczenie& Spare() const;

  std::vector<std::unique_ptr<TTlumaczenie>> items_;
  mutable std::unique_ptr<TTlumaczenie> spare_;
};

}  // namespace vrk
