// The word-by-word utterance: every word keeps the meanings its own look-up
// gave it, with no rule pass of a source-language engine. Its analysis runs
// only what every engine runs before the final choice (the German verb in
// second place, the target preparation) and the final choice itself, then
// the nested utterances; its completion writes the annotation. It serves a
// source language until that language's engine installs its own class, and
// the tests of the sentence model build their utterances on it.
#pragma once

#include <memory>

#include "engine/sentence/utterance_base.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_list.h"

namespace vrk {

class WordByWordList;

// A group of the word-by-word utterance.
class WordByWordGroup : public TCustomWypGrupa {
 public:
  using TCustomWypGrupa::TCustomWypGrupa;
};

// A word of the word-by-word utterance: the base word with empty engine slots.
class WordByWordWord : public TCustomWypSlowo {
 public:
  explicit WordByWordWord(WordByWordList& owner);

  void ResolveFormCodes() override {}
  void DeriveMeaningFeatures() override {}
  TCustomWypGrupa* GetGroup() const override { return group_; }
  void SetGroup(TCustomWypGrupa* group) override { group_ = group; }

 private:
  TCustomWypGrupa* group_ = nullptr;
};

// The word list of the word-by-word utterance.
class WordByWordList : public TCustomWypSlowa {
 public:
  explicit WordByWordList(TCustomWypowiedzenie& owner) : TCustomWypSlowa(owner) {}

  WordByWordWord* GetWord(int i) override { return static_cast<WordByWordWord*>(TCustomWypSlowa::GetWord(i)); }
  WordByWordGroup* GetGroup(int i) override { return static_cast<WordByWordGroup*>(TCustomWypSlowa::GetGroup(i)); }
  std::unique_ptr<TCustomWypSlowo> NewWord() override { return std::make_unique<WordByWordWord>(*this); }
  std::unique_ptr<TCustomWypGrupa> NewGroup() override { return std::make_unique<WordByWordGroup>(this); }
};

// An utterance translated word by word.
class WordByWordUtterance : public TCustomWypowiedzenie {
 public:
  explicit WordByWordUtterance(TWypowiedzenia* owner);

  WordByWordList* GetWords() const override { return words_.get(); }
  // A word of the verb class.
  bool IsVerbalForm(int i, bool narrow) const override;
  bool IsFiniteVerb(int i) const override;
  int FindInfinitiveVerb(int) const override { return -1; }
  bool IsPredicative(int) const override { return false; }
  bool IsListEnd(int) const override { return false; }
  int FindGroupStart(int, bool) const override { return -1; }
  // The German verb-second step, the target preparation and the final
  // choice of meanings, then the nested utterances.
  void Analyse(int mode) override;
  // The annotation, then the nested utterances.
  void Complete() override;

 private:
  // The final choice of meanings and the translations of every word.
  void GenerateWords();

  std::unique_ptr<WordByWordList> words_;
};

}  // namespace vrk
