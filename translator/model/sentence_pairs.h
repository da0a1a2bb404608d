// The sentence-pairs view of the translation window without Qt: the source
// and translated sentences of the two tracking maps, walked together in list
// order until either ends, each pair's texts trimmed and written one above
// the other's level, the shorter side padded with empty lines so that the
// next pair starts on the same line of both panes, one empty line after
// every pair.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tracking_map.h"

namespace vrk {

// One pair: the two sentences' texts, trimmed (a dropped sentence gives an
// empty text).
struct SentencePair {
  std::u16string Source;
  std::u16string Translation;
  bool operator==(const SentencePair&) const = default;
};

// The pairs of two maps over the panes' texts (a CR per paragraph break).
std::vector<SentencePair> CollectSentencePairs(const TSledzOkno& source, const TSledzOkno& translation,
                                               std::u16string_view sourceText, std::u16string_view translationText);

// The two panes' texts, lines separated by CR: each pair's lines, the
// shorter side padded to the longer one's `lines` (at least the pair's own
// line counts; 0 for both: by the texts' own line breaks), then one empty
// line on each side.
struct SentencePaneTexts {
  std::u16string Left;
  std::u16string Right;
};
SentencePaneTexts LayOutSentencePairs(const std::vector<SentencePair>& pairs,
                                      const std::vector<int>& leftLines = {}, const std::vector<int>& rightLines = {});

}  // namespace vrk
