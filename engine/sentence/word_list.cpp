#include "engine/sentence/word_list.h"

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/character_tests.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

TCustomWypSlowa::TCustomWypSlowa(std::uint8_t sourceLanguage, std::uint8_t targetLanguage,
                                 TPodZestawSlownikow* dictionaries)
    : Dictionaries(dictionaries), SourceLanguage(sourceLanguage), TargetLanguage(targetLanguage) {}

// The words go before the groups they point at.
TCustomWypSlowa::~TCustomWypSlowa() {
  words_.clear();
  spareWord_.reset();
}

TCustomWypSlowo* TCustomWypSlowa::GetWord(int i) {
  if (!InRange(i, 0, WordCount() - 1)) return &SpareWord();
  return words_[static_cast<std::size_t>(i)].get();
}

int TCustomWypSlowa::IndexOfWord(const TCustomWypSlowo* word) const {
  for (std::size_t i = 0; i < words_.size(); ++i)
    if (words_[i].get() == word) return static_cast<int>(i);
  return -1;
}

TPrzedPo& TCustomWypSlowa::BeforeAfter(int i) {
  if (!InRange(i, 0, WordCount() - 1)) {
    spareBeforeAfter_ = TPrzedPo{};
    return spareBeforeAfter_;
  }
  CurrentBeforeAfter = beforeAfter_[static_cast<std::size_t>(i)].get();
  return *CurrentBeforeAfter;
}

TCustomWypSlowo& TCustomWypSlowa::SpareWord() {
  if (!spareWord_) {
    spareWord_ = NewWord();
    spareWord_->SetGroup(&NoGroup());
  }
  return *spareWord_;
}

TCustomWypGrupa& TCustomWypSlowa::NoGroup() {
  if (!noGroup_) {
    noGroup_ = NewGroup();
    noGroup_->GroupClass = group_class::None;
  }
  return *noGroup_;
}

bool TCustomWypSlowa::IsNotTranslated(std::string_view text, bool flaggedOnly) const {
  return Dictionaries != nullptr && Dictionaries->DoNotTranslate != nullptr &&
         Dictionaries->DoNotTranslate->IsNotTranslated(text, flaggedOnly);
}

TCustomWypSlowo* TCustomWypSlowa::AddWord(std::string_view text, std::string_view before, std::string_view after,
                                          std::u16string_view wideText, bool sourceCapital, int sourceStart,
                                          int sourceEnd, const FeatureSet& features) {
  const bool verbatim = features.Has(feature::VerbatimToken);
  if (!verbatim) {
    bool isWord = false;
    for (char c : text) isWord = isWord || IsLetterDigitOrJoiner(c, SourceLanguage);
    if (!isWord) {
      std::string& target = words_.empty() ? LeadingText : beforeAfter_.back()->After;
      target += before;
      target += text;
      target += after;
      return nullptr;
    }
  }
  words_.push_back(NewWord());
  TCustomWypSlowo* word = words_.back().get();
  word->OnChange = OnWordChanged;
  beforeAfter_.push_back(std::make_unique<TPrzedPo>(TPrzedPo{std::string(before), std::string(after)}));
  word->SourceCapital = sourceCapital ? 1 : 0;
  word->SourceStart = sourceStart;
  word->SourceEnd = sourceEnd;
  word->SetGroup(&NoGroup());
  word->IncludeFeatures(features);
  if (words_.size() == 1) {
    word->IncludeFeature(feature::ClauseStart);
    LeadingText += beforeAfter_.front()->Before;
    beforeAfter_.front()->Before.clear();
  }
  word->WideText = std::u16string(wideText);
  const FeatureSet kept{feature::TextSet, feature::KeptVerbatim, feature::NotTranslated};
  if (verbatim || IsNotTranslated(text, false)) {
    word->IncludeFeatures(kept);
    word->SetWorkText(text);
    return word;
  }
  word->ChangeText(text);
  if (word->BaseForm != word->Text && IsNotTranslated(word->BaseForm, true)) {
    word->IncludeFeatures(kept);
    word->Meanings.Clear();
  }
  return word;
}

}  // namespace vrk
