// The trace of `vrk translate --trace`: the steps of every English
// utterance's analysis and then its words.
//
// One block per utterance analysed, in analysis order (nested utterances
// after the one they are part of):
//
//   passes: 1:FixArticlesAndDates 2:ResolveCapitalisedWords ... PrepareTargetForms 101:ChooseEquivalents
//   0<TAB>working text<TAB>grammar code<TAB>rule trace
//   ...
//
// The steps are those that ran (a pass by its position and name, the target
// preparation by its name, the final choice only once it is past its test of
// the working mode); the words are written as the utterance's own steps left
// them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/english/english_utterance.h"

namespace vrk {

class EnglishTrace : public EnglishAnalysisObserver {
 public:
  void StepStarting(TWypowiedzenieEn& utterance, int position, std::string_view name) override;
  void OwnStepsDone(TWypowiedzenieEn& utterance) override;

  // The blocks so far (UTF-8, each line ending in '\n'); the trace starts anew.
  std::string Take();

 private:
  struct Block {
    std::string Steps;
    std::string Words;
  };
  Block& BlockOf(const TWypowiedzenieEn& utterance);

  std::vector<Block> blocks_;
  std::map<const TWypowiedzenieEn*, std::size_t> index_;
};

}  // namespace vrk
