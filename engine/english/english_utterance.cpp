#include "engine/english/english_utterance.h"

#include <cstddef>
#include <vector>

#include "engine/english/english_pipeline.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/utterance_list.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

TWypowiedzenieEn::TWypowiedzenieEn(TWypowiedzenia* owner)
    : TCustomWypowiedzenie(owner), words_(std::make_unique<TWypSlowaEn>(*this)) {
  words_->OnGroupChanged = [this](TCustomWypSlowa&, int, int firstWord) { GroupKindChanged(firstWord); };
}

// The word list is freed before the base part of the utterance.
TWypowiedzenieEn::~TWypowiedzenieEn() = default;

TWypowiedzenieEn* TWypowiedzenieEn::Previous() const {
  // Every utterance of an English list is English.
  return static_cast<TWypowiedzenieEn*>(GetPrevious());
}

bool TWypowiedzenieEn::Cancelled() const { return Owner != nullptr && Owner->IsCancelled(); }

void TWypowiedzenieEn::StepStarting(int position, std::string_view name) {
  if (Observer != nullptr) Observer->StepStarting(*this, position, name);
}

void TWypowiedzenieEn::Analyse(int mode) {
  // Runs the pass at a position; false when a stop was asked for meanwhile.
  const auto run = [this](int position) {
    const EnglishPass& pass = *EnglishPassAt(position);
    StepStarting(position, pass.Name);
    (this->*pass.Run)();
    return !Cancelled();
  };
  const auto ownStepsDone = [this] {
    if (Observer != nullptr) Observer->OwnStepsDone(*this);
  };

  if (!run(1) || !run(2)) return;
  if (WordCount() == 0) {
    ownStepsDone();
    TCustomWypowiedzenie::Analyse(mode);
    return;
  }
  const bool passesAllowed = !ModeIn(kNoRulePassModes, Settings().TrybPracy);
  const bool allPasses = passesAllowed && mode != 1;
  if (allPasses && (!run(3) || !run(4))) return;
  if (mode != 1 && !run(5)) return;
  if (allPasses)
    for (int position = 6; position <= 100; ++position)
      if (!run(position)) return;
  StepStarting(0, "PrepareTargetForms");
  PrepareTargetForms();
  if (mode == 0) {
    ChooseEquivalents();
    if (Cancelled()) return;
  }
  ownStepsDone();
  TCustomWypowiedzenie::Analyse(mode);
}

void TWypowiedzenieEn::ChooseEquivalents() {
  if (ModeIn(kNoFinalChoiceModes, Settings().TrybPracy)) return;
  StepStarting(101, EnglishPassAt(101)->Name);
  words_->CarryInitialCapital();
  const int count = WordCount();
  for (int i = 0; i < count; ++i)
    if (Word(i)->TranslateFlag != 0) Word(i)->SelectMeanings();
  if (Cancelled()) return;
  // Heads, adverbs, numerals and words with feature 204 first: the others
  // agree with them. Which words went first is decided once, so that none
  // is built twice or left out when building one changes another.
  std::vector<bool> first(static_cast<std::size_t>(count), false);
  for (int i = 0; i < count; ++i) {
    TWypSlowoEn& word = *Word(i);
    if (word.TranslateFlag == 0) continue;
    if (word.HasFeature(feature::GroupHead) || word.WordClass == word_class::Adverb ||
        word.WordClass == word_class::Numeral || word.HasFeature(feature::NumeralLike)) {
      first[static_cast<std::size_t>(i)] = true;
      word.BuildTranslations();
    }
  }
  if (Cancelled()) return;
  for (int i = 0; i < count; ++i)
    if (Word(i)->TranslateFlag != 0 && !first[static_cast<std::size_t>(i)]) Word(i)->BuildTranslations();
}

void TWypowiedzenieEn::Complete() {
  // The nested utterances first, so that the annotation can take theirs in.
  if (!Cancelled()) TCustomWypowiedzenie::Complete();
  BuildAnnotation();
}

}  // namespace vrk
