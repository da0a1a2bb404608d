// The word, word-list and group classes of Polish and Russian source text.
// The utterance (polish_utterance.h) owns one word list; the segmenter fills
// it, and every new word prepares its token and looks itself up. The passes
// read words and groups through the list's Word and Group, which give the
// list's spare word or group for an index out of range (never null), so a
// test on a neighbour of the first or last word is simply false.
//
// Where the word's operations live:
//   polish_words.cpp         the classes themselves, groups, texts
//   polish_word_tokens.cpp   token preparation, the sense sub-record, the
//                            final choice of meanings, the feature helpers
//   polish_word_lookup.cpp   look-up through forms and references, form codes
//                            and the features of each meaning's form
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/sentence/utterance_base.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_list.h"

namespace vrk {

class TWypSlowaPl;
class TWypowiedzeniePl;

// A word group of Polish or Russian source text.
class TWypGrupaPl : public TCustomWypGrupa {
 public:
  using TCustomWypGrupa::TCustomWypGrupa;

  // The word just before the group's first word is a preposition (class 5).
  bool IsPrepositionalGroup() const override;
  // The kind is 6, 9, 10, 15, 31, 32, 34, 35 or 36.
  bool IsSubjectGroup() const override;

  // The one case letter of CaseNumberCodes chosen for the target
  // (SetGroupTargetForms); 0 until it is chosen.
  char SelectedCase = 0;
};

// One word of Polish or Russian source text.
class TWypSlowoPl : public TCustomWypSlowo {
 public:
  // No gender yet (-1), no implied subject, no features.
  explicit TWypSlowoPl(TWypSlowaPl& owner);

  // --- Virtual operations, in slot order ---

  // Token preparation (quotes, numbers, addresses, joiners, splits).
  void ClassifyToken() override;
  // The look-up through forms and references.
  bool LookUpMeanings(std::string_view text, bool secondTry, bool noDerivation) override;
  // The meanings cleaned and ordered by their form codes.
  void ResolveFormCodes() override;
  // Case, number, gender and person of every meaning's form.
  void DeriveMeaningFeatures() override;
  // The sense sub-record of meaning i, or -1.
  int PickSenseRecord(int meaning, bool fallback, int unused, bool byClass) override;
  TCustomWypGrupa* GetGroup() const override { return group_; }
  void SetGroup(TCustomWypGrupa* group) override { group_ = group; }
  // The base SetText; the implied subject goes with the old text.
  void SetText(std::string_view text) override;
  // The final choice among the meanings.
  void SelectMeanings() override;

  // --- Feature helpers the passes call after changing a meaning ---

  // Gender, number and case codes of the word from its meanings.
  void TakeNominalFeatures();
  // Tense, person and verb sets of the word from its meanings.
  void TakeVerbFeatures();
  // The features of meaning 0 derived again with another form code (0: its own).
  void DeriveFirstMeaningFeatures(int formCode);

  // The subject pronoun a verb form implies ("ja0", "ono4" ...); empty when none.
  std::string ImpliedSubject;

  // --- The form features of the word (polish_word_tokens.cpp) ---
  // TakeNominalFeatures and TakeVerbFeatures fill them from the meanings'
  // form features (TZnaczenie::Form, GenderCases, CaseNumberCodes).

  // The case-code string: the union of the gender/case record.
  std::string& CaseCodes() { return EngineText1; }
  const std::string& CaseCodes() const { return EngineText1; }
  // The persons (1..6) a verb form of several persons stands for, and the
  // second verb set.
  CharSet& PersonSet() { return CodeSets[0]; }
  const CharSet& PersonSet() const { return CodeSets[0]; }
  CharSet& SecondVerbSet() { return CodeSets[1]; }
  const CharSet& SecondVerbSet() const { return CodeSets[1]; }
  // The transitivity of a verb from its entries: 1 none marked, 2 "V",
  // 4 "TV", 5 "VT"; 0 not yet read.
  std::uint8_t& TransitivityCode() { return EngineByte3; }
  std::uint8_t TransitivityCode() const { return EngineByte3; }

 private:
  // --- Token preparation and look-up (polish_word_tokens.cpp, polish_word_lookup.cpp) ---

  // The fall-backs of a token the dictionaries do not know, in their order;
  // `token` is the text before the look-up.
  void PrepareUnknownToken(const std::string& token);
  // The token split at its first slash (at or after position `at`).
  void SplitTokenAtSlash(std::size_t at);
  // The token split at its first hyphen after the first character.
  void SplitTokenAtHyphen(std::size_t at);
  // The meanings an active participle or a verbal noun gets through the
  // form the participle endings lead to.
  void AddParticipleVerbMeanings();
  // The form features of meaning a for the grammar code.
  void DeriveFormFeatures(int a, int code);

  TCustomWypGrupa* group_ = nullptr;
};

// The words and groups of one Polish or Russian utterance.
class TWypSlowaPl : public TCustomWypSlowa {
 public:
  explicit TWypSlowaPl(TCustomWypowiedzenie& owner) : TCustomWypSlowa(owner) {}

  TWypSlowoPl* GetWord(int i) override { return Word(i); }
  TWypGrupaPl* GetGroup(int i) override { return Group(i); }
  std::unique_ptr<TCustomWypSlowo> NewWord() override { return std::make_unique<TWypSlowoPl>(*this); }
  std::unique_ptr<TCustomWypGrupa> NewGroup() override { return std::make_unique<TWypGrupaPl>(this); }

  // Word i, which becomes the current word; the spare word out of range.
  TWypSlowoPl* Word(int i);
  // Group i, which becomes the current group; the spare group out of range.
  TWypGrupaPl* Group(int i);
  // For a valid index the given word (group) becomes the current one; the
  // list itself does not change.
  void SetWordAt(int i, TWypSlowoPl* word);
  void SetGroupAt(int i, TWypGrupaPl* group);

  TWypSlowoPl* CurrentWord = nullptr;   // the word handed out last
  TWypGrupaPl* CurrentGroup = nullptr;  // the group handed out last
};

}  // namespace vrk
