// The word, group and word-list classes of an English utterance.
//
// TWypSlowaEn makes TWypSlowoEn words and TWypGrupaEn groups; every word
// points at a group of its list, the no-group object when it is in none.
// The word's virtual slots are defined by topic:
//
//   english_word_tokens.cpp    slots 2 to 5: token preparation, look-up,
//                              form codes and meaning features
//   english_word_meanings.cpp  slots 6, 7, 11 to 13 (meaning choice and the
//                              alternative translations) and the word
//                              helpers of the rule passes
//   english_words.cpp          construction, the group slots, the group and
//                              list classes
//
// Until a topic's file fills its slots they do what the base word does.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_list.h"

namespace vrk {

class TWypSlowaEn;
class TWypSlowoEn;

// A word group of an English utterance.
class TWypGrupaEn : public TCustomWypGrupa {
 public:
  using TCustomWypGrupa::TCustomWypGrupa;

  // Slot 0: kinds 4, 5 and 10; kinds 11 and 20 after "of"; kinds 12 and 21
  // when the chain of coordinated groups before them (over "and", "or" and
  // ",", through further groups of kinds 12 and 21) reaches a group of kind
  // 11 or 20 after "of".
  bool IsPrepositionalGroup() const override;
  // Slot 1: kinds 6, 9, 10, 25 and 33.
  bool IsSubjectGroup() const override;
  // Word k of the group (the list's spare word when outside the list).
  TWypSlowoEn* WordAt(int k) const;

  // On a subject group the person of the subject, 1 to 6, or 36 for a
  // collective subject; 0 when not set.
  std::int32_t SubjectMark = 0;
};

// One word of an English utterance.
class TWypSlowoEn : public TCustomWypSlowo {
 public:
  explicit TWypSlowoEn(TCustomWypSlowa& owner);

  // --- Token preparation and look-up (english_word_tokens.cpp) ---

  // Slot 2: prepares the token.
  void ClassifyToken() override;
  // Slot 3: finds the candidate meanings of a text.
  bool LookUpMeanings(std::string_view text, bool secondTry, bool noDerivation) override;
  // Slot 4: settles the grammar codes and the order of the meanings.
  void ResolveFormCodes() override;
  // Slot 5: the features every meaning gives.
  void DeriveMeaningFeatures() override;
  // The number and noun features of meaning i by its noun sense; `code` 0
  // stands for the meaning's own code.
  void DeriveMeaningFeaturesAt(int meaning, int code);

  // After a look-up: a contraction entry ("V" or "E") turns the word into the
  // words it stands for, or splits the clitic off.
  void ExpandContraction();
  // A hyphenated token: kept when found joined or spaced, else split into
  // the part before, a "-" word and the part after.
  void SplitHyphenated();
  // "school", "fire", "gun" or "front" with a known noun or adjective form
  // after it becomes two words; true when it split.
  bool SplitCompoundPrefix();
  // A token with an apostrophe after its first character: archaic forms,
  // surnames with O', a final apostrophe, else a split at the apostrophe.
  void SplitApostrophe();
  // The search options of one try for a text.
  void LookUpOptions(std::string_view text, bool secondTry, TZnajdzOpcje& options) const;
  // Takes the found headword as the working text and records how the
  // query's capitals differed from it.
  void AdoptFoundForm(const TZnajdzOpcje& options, std::string_view query);
  // Some sub-record of the entry has a code outside the redirect and special codes.
  static bool HasUsableSubRecord(const TTransSlownikSlowo& entry);
  // The entry may stand for a word only on the relaxed second try.
  static bool IsSecondTryEntry(const TTransSlownikSlowo& entry);
  // Where a meaning keeps what DeriveMeaningFeaturesAt gives it: its number
  // (2 for a plural-only noun, -1 when not set) and its noun features.
  static std::int32_t MeaningNumber(const TZnaczenie& m) { return m.EngineValue1; }
  static void SetMeaningNumber(TZnaczenie& m, std::int32_t number) { m.EngineValue1 = number; }
  static const FeatureSet& MeaningNounFeatures(const TZnaczenie& m) { return m.EngineFeatures1; }
  static FeatureSet& MeaningNounFeatures(TZnaczenie& m) { return m.EngineFeatures1; }
  // The text after the word, emptied; a split hands it on to the last word
  // of the list.
  std::string TakeAfterText();
  void GiveAfterTextToLastWord(const std::string& after);

  // --- Meaning choice and the helpers of the passes (english_word_meanings.cpp) ---

  // Slot 6: the sense sub-record chosen for a meaning.
  int PickSenseRecord(int meaning, bool fallback, int unused, bool byClass) override;
  // Slot 7: the target equivalents chosen in a sub-record.
  bool FilterByProfiles(int meaning, int subrecord, bool addAll, bool collectAll) override;
  // Slot 11: sets a feature.
  void IncludeFeature(int n) override;
  // Slot 12: reduces the candidate meanings.
  void SelectMeanings() override;
  // Slot 13: builds the alternative translations.
  void BuildTranslations() override;
  // A numeral: feature 22 without feature 30, or code 80 with the first
  // sense code "55" or "455" of the word's class.
  bool IsNumeral() const;

  // --- Groups (english_words.cpp) ---

  // Slots 8 and 9: the word's group; the list's no-group object when it is
  // in none (null only before the list has placed the word).
  TWypGrupaEn* GetGroup() const override { return group_; }
  void SetGroup(TCustomWypGrupa* group) override;

  // --- Marks of the rule passes ---

  // A pass gave the word a provisional code and restores the saved one at its end.
  bool ProvisionalCodeMark = false;
  // The grammar code as the building of noun groups left it.
  std::int32_t CodeSnapshot = 0;
  // The word's code can stand for a verb.
  bool CanBeVerbMark = false;
  // The word is the operator (first auxiliary) of its verb form.
  bool OperatorMark = false;
  // The operator stands before its subject.
  bool InvertedMark = false;
  // In an inversion, the word after the operator is "not".
  bool NegatedInversionMark = false;

 private:
  TWypGrupaEn* group_ = nullptr;
};

// The words and groups of an English utterance.
class TWypSlowaEn : public TCustomWypSlowa {
 public:
  // The list of an utterance.
  explicit TWypSlowaEn(TCustomWypowiedzenie& owner) : TCustomWypSlowa(owner) {}
  // A list without an utterance (the driver's word command).
  TWypSlowaEn(std::uint8_t sourceLanguage, std::uint8_t targetLanguage, TPodZestawSlownikow* dictionaries)
      : TCustomWypSlowa(sourceLanguage, targetLanguage, dictionaries) {}

  // Word i; the spare word out of range.
  TWypSlowoEn* GetWord(int i) override { return static_cast<TWypSlowoEn*>(TCustomWypSlowa::GetWord(i)); }
  // Group i; the no-group object out of range.
  TWypGrupaEn* GetGroup(int i) override { return static_cast<TWypGrupaEn*>(TCustomWypSlowa::GetGroup(i)); }
  std::unique_ptr<TCustomWypSlowo> NewWord() override { return std::make_unique<TWypSlowoEn>(*this); }
  std::unique_ptr<TCustomWypGrupa> NewGroup() override { return std::make_unique<TWypGrupaEn>(this); }
};

}  // namespace vrk
