/*
 * Gathers, for each utterance, the names of its steps as they start and a table of its words once
 * its own steps are done, until Take hands it all over as text.
 */
#include "english_trace.h"

#include "engine/foundations/engine_text.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {

// emplace adds an entry only for a new address, and the size before the push is the new block's
// index. Indexes stay valid when the vector grows.
EnglishTrace::Block& EnglishTrace::BlockOf(const TWypowiedzenieEn& utterance) {
  const auto [it, added] = index_.emplace(&utterance, blocks_.size());
  if (added) blocks_.push_back({"passes:", {}});
  return blocks_[it->second];
}

void EnglishTrace::StepStarting(TWypowiedzenieEn& utterance, int position, std::string_view name) {
  Block& block = BlockOf(utterance);
  block.Steps += ' ';
  if (position > 0) block.Steps += std::to_string(position) + ":";
  block.Steps += name;
}

void EnglishTrace::OwnStepsDone(TWypowiedzenieEn& utterance) {
  Block& block = BlockOf(utterance);
  block.Words.clear();
  for (int i = 0; i < utterance.WordCount(); ++i) {
    const TWypSlowoEn& word = *utterance.Word(i);
    block.Words += std::to_string(i) + "\t" + EngineToUtf8(word.Text) + "\t" + std::to_string(word.GrammarCode) +
                   "\t" + EngineToUtf8(Trim(word.RuleTrace)) + "\n";
  }
}

std::string EnglishTrace::Take() {
  std::string text;
  for (const Block& block : blocks_) text += block.Steps + "\n" + block.Words;
  blocks_.clear();
  // Cleared together with the blocks, since old entries would point at positions that no longer
  // exist.
  index_.clear();
  return text;
}

}  // namespace vrk
