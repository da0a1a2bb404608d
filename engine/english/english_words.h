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

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/sentence/candidate_meanings.h"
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

// The English attributes of a candidate meaning. The base meaning keeps
// them in its engine fields: the look-up writes them (slot 5,
// DeriveMeaningFeaturesAt) and the word adopts them (AdoptNounAttributes,
// AdoptVerbAttributes).
template <class M>
concept MeaningRecord = std::same_as<std::remove_const_t<M>, TZnaczenie>;
// The source number: 2 for a plural-only noun; -1 when not set.
template <MeaningRecord M>
auto& MeaningNumber(M& m) { return m.EngineValue1; }
// The tense code ("vt"); not set below 1.
template <MeaningRecord M>
auto& MeaningTenseCode(M& m) { return m.EngineValue2; }
// The person-number code ("pn"); not set below 1.
template <MeaningRecord M>
auto& MeaningPersonNumberCode(M& m) { return m.EngineValue3; }
// The person-number codes and tense codes the form may have.
template <MeaningRecord M>
auto& MeaningPersonNumberCodes(M& m) { return m.EngineCodes1; }
template <MeaningRecord M>
auto& MeaningTenseCodes(M& m) { return m.EngineCodes2; }
// The features the meaning gives a noun and a verb.
template <MeaningRecord M>
auto& MeaningNounFeatures(M& m) { return m.EngineFeatures1; }
template <MeaningRecord M>
auto& MeaningVerbFeatures(M& m) { return m.EngineFeatures2; }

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
  // The text after the word, emptied; a split hands it on to the last word
  // of the list.
  std::string TakeAfterText();
  void GiveAfterTextToLastWord(const std::string& after);

  // --- Meaning choice and the helpers of the passes (english_word_meanings.cpp) ---

  // Slot 6: the sense sub-record of meaning i for the word's class and
  // transitivity; with verbCodes verb senses count, with fallback (non-zero)
  // the phrasal-verb and any other usable senses too; -1 when none.
  int PickSenseRecord(int meaning, bool verbCodes, int fallback, bool unused) override;
  // Slot 7: selects equivalents of sub-record j of meaning i: the forced
  // ones, else the rules' preferred ones, else those of the active text
  // profiles, else the primary ones, else the first; a variant after an
  // equivalent is taken for the aspect the word wants. With more every
  // qualifying one of the deciding stage, with all every equivalent besides.
  // True when any was selected.
  bool FilterByProfiles(int meaning, int subrecord, bool all, bool more) override;
  // Slot 11: sets feature n; the pronoun and determiner marks 62 and 63 set
  // the word class and clear each other, 60 clears 56 and 61 clears 58.
  void IncludeFeature(int n) override;
  // Slot 12: drops duplicate meanings and sub-records of other classes,
  // picks each meaning's sense sub-record and, in the automatic working
  // modes, keeps one meaning.
  void SelectMeanings() override;
  // Slot 13: builds the alternative translations from the chosen senses
  // (every sense in the display modes) and selects the first.
  void BuildTranslations() override;
  // A numeral: feature 22 without feature 30, or code 80 with the first
  // sense code "55" or "455" of the word's class.
  bool IsNumeral() const;
  // The word class of the first sub-record of the first meaning not from
  // the user dictionary; 13 when there is none.
  int FirstSenseClass() const;
  // FirstSenseClass is in the set (classes above 31 are in none).
  bool FirstSenseClassIn(WordClassSet classes) const;
  // In every main-dictionary meaning the first sub-record of class c moves
  // to the front; whether some meaning had one.
  bool PreferSubRecordOfClass(int wordClass);
  // The first verb meaning outside the user dictionary lists a transitive
  // sense ("6") before any intransitive one ("7").
  bool IsTransitiveFirst() const;
  // Some sense of some meaning is reflexive ("71").
  bool HasReflexiveSense() const;
  // Features 52, 53 and 54 (transitive, intransitive, N) and the form class
  // from the codes of the senses.
  void SetTransitivityFeatures();
  // Adopts the first meaning with a sense the current code allows, or gives
  // the word the default code of that sense's class.
  void ChooseMeaningForCode();
  // The base adoption of meaning 0 stays reachable beside the English one.
  using TCustomWypSlowo::AdoptFirstMeaning;
  // AdoptNounAttributes, then AdoptVerbAttributes.
  void AdoptFirstMeaning();
  // Number, noun features and, for person words, gender from meaning 0.
  void AdoptNounAttributes();
  // Tense, person-number codes and their sets and the verb features from
  // meaning 0 (codes still unset from the later meanings).
  void AdoptVerbAttributes();
  // Appends "się" to an alternative (Polish target only, not twice).
  void AddReflexiveSie(TTlumaczenie& alternative) const;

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
  // The verb form class (VerbFormClass) SetTransitivityFeatures leaves.
  std::uint8_t FormClass = 0;

 private:
  // BuildTranslations for a word with output: the ready rendering, the
  // word's own text or the equivalents, adjusted, selected and pruned.
  void BuildOutputAlternatives(std::uint8_t notInDictionary);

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
