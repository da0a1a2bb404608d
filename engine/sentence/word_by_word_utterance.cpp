/*
 * Carries out the final choice of meanings for an utterance that brings no rules of its own.
 * Analyse prepares the target side first, GenerateWords then fills the words, and only after that
 * does the base class take over; a cancelled owner stops the work between two passes.
 */
#include "engine/sentence/word_by_word_utterance.h"

#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/utterance_list.h"

namespace vrk {

WordByWordWord::WordByWordWord(WordByWordList& owner) : TCustomWypSlowo(owner) {}

WordByWordUtterance::WordByWordUtterance(TWypowiedzenia* owner)
    : TCustomWypowiedzenie(owner), words_(std::make_unique<WordByWordList>(*this)) {}

bool WordByWordUtterance::IsVerbalForm(int i, bool) const { return WordClassIs(i, word_class::Verb); }

bool WordByWordUtterance::IsFiniteVerb(int i) const { return WordClassIs(i, word_class::Verb); }

void WordByWordUtterance::Analyse(int mode) {
  if (TargetLanguage == kLangGerman) PlaceVerbSecond();
  PrepareTargetForms();
  GenerateWords();
  TCustomWypowiedzenie::Analyse(mode);
}

void WordByWordUtterance::GenerateWords() {
  if (ModeIn(kNoFinalChoiceModes, Settings().TrybPracy)) return;
  const auto cancelled = [this] { return Owner != nullptr && Owner->IsCancelled(); };
  words_->CarryInitialCapital();
  for (int i = 0; i < WordCount(); ++i)
    if (Word(i)->TranslateFlag != 0) Word(i)->SelectMeanings();
  if (cancelled()) return;
  // Group heads are translated in a pass of their own, so that all flagged heads are finished
  // before the last loop builds the other words; a TranslateFlag of 0 keeps a word out of both.
  for (int i = 0; i < WordCount(); ++i)
    if (Word(i)->TranslateFlag != 0 && Word(i)->HasFeature(feature::GroupHead)) Word(i)->BuildTranslations();
  if (cancelled()) return;
  for (int i = 0; i < WordCount(); ++i)
    if (Word(i)->TranslateFlag != 0 && !Word(i)->HasFeature(feature::GroupHead)) Word(i)->BuildTranslations();
}

void WordByWordUtterance::Complete() {
  BuildAnnotation();
  TCustomWypowiedzenie::Complete();
}

}  // namespace vrk
