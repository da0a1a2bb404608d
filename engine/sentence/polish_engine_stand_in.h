// A stand-in for the Polish- and Russian-source engine: its utterance, word
// list, word and group classes with the behaviour the sentence model relies
// on, and no rule passes of their own. The utterance list makes its
// utterances for Polish and Russian source text until the engine itself is
// built.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/sentence/utterance_base.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_list.h"

namespace vrk {

class TWypSlowaPl;

// A group of the Polish engine.
class TWypGrupaPl : public TCustomWypGrupa {
 public:
  using TCustomWypGrupa::TCustomWypGrupa;
};

// A word of the Polish engine.
class TWypSlowoPl : public TCustomWypSlowo {
 public:
  explicit TWypSlowoPl(TWypSlowaPl& owner);

  void ResolveFormCodes() override {}
  void DeriveMeaningFeatures() override {}
  TCustomWypGrupa* GetGroup() const override { return group_; }
  void SetGroup(TCustomWypGrupa* group) override { group_ = group; }
  int GetPronounRole() const override { return PronounRole; }

  // The pronoun role: 1 a subject pronoun before a verb, 2 another subject
  // pronoun, 3 an object pronoun after a preposition, 4 another object pronoun.
  std::uint8_t PronounRole = 0;

 private:
  TCustomWypGrupa* group_ = nullptr;
};

// The word list of the Polish engine.
class TWypSlowaPl : public TCustomWypSlowa {
 public:
  explicit TWypSlowaPl(TCustomWypowiedzenie& owner) : TCustomWypSlowa(owner) {}

  TWypSlowoPl* GetWord(int i) override { return static_cast<TWypSlowoPl*>(TCustomWypSlowa::GetWord(i)); }
  TWypGrupaPl* GetGroup(int i) override { return static_cast<TWypGrupaPl*>(TCustomWypSlowa::GetGroup(i)); }
  std::unique_ptr<TCustomWypSlowo> NewWord() override { return std::make_unique<TWypSlowoPl>(*this); }
  std::unique_ptr<TCustomWypGrupa> NewGroup() override { return std::make_unique<TWypGrupaPl>(this); }
};

// The utterance of the Polish engine.
class TWypowiedzeniePl : public TCustomWypowiedzenie {
 public:
  explicit TWypowiedzeniePl(TWypowiedzenia* owner);

  TWypSlowaPl* GetWords() const override { return words_.get(); }
  // A verb.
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

  std::unique_ptr<TWypSlowaPl> words_;
};

}  // namespace vrk
