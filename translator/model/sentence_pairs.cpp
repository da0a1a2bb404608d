/*
 * Cuts sentence texts out of the two panes and lays them out side by side as CR-separated lines.
 * Collecting comes first and yields plain pairs; the layout then needs neither the maps nor the
 * original texts.
 */
#include "sentence_pairs.h"

#include <algorithm>

#include "engine/foundations/code_pages.h"

namespace vrk {

namespace {

// Start is included and End is not. An empty or reversed range, or one starting past the text,
// gives an empty string; an End past the text is cut to its length.
std::u16string SentenceText(const TSledzZdanie& sentence, std::u16string_view text) {
  const int length = static_cast<int>(text.size());
  if (sentence.Start < 0 || sentence.End <= sentence.Start || sentence.Start >= length) return {};
  const int end = std::min(sentence.End, length);
  return WideTrimSpaces(text.substr(static_cast<std::size_t>(sentence.Start), static_cast<std::size_t>(end - sentence.Start)));
}

int LineCount(std::u16string_view text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), u'\r')); }

// A given line count can raise the text's own count but not lower it, so the padding below cannot
// go negative.
int At(const std::vector<int>& lines, std::size_t i, int fallback) {
  return i < lines.size() ? std::max(lines[i], fallback) : fallback;
}

}  // namespace

std::vector<SentencePair> CollectSentencePairs(const TSledzOkno& source, const TSledzOkno& translation,
                                               std::u16string_view sourceText, std::u16string_view translationText) {
  std::vector<SentencePair> pairs;
  const auto& left = source.Sentences();
  const auto& right = translation.Sentences();
  for (std::size_t i = 0; i < left.size() && i < right.size(); ++i)
    pairs.push_back({SentenceText(left[i], sourceText), SentenceText(right[i], translationText)});
  return pairs;
}

SentencePaneTexts LayOutSentencePairs(const std::vector<SentencePair>& pairs, const std::vector<int>& leftLines,
                                      const std::vector<int>& rightLines) {
  SentencePaneTexts panes;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const int left = At(leftLines, i, LineCount(pairs[i].Source));
    const int right = At(rightLines, i, LineCount(pairs[i].Translation));
    const int lines = std::max(left, right);
    panes.Left += pairs[i].Source + std::u16string(static_cast<std::size_t>(lines - left + 1), u'\r');
    panes.Right += pairs[i].Translation + std::u16string(static_cast<std::size_t>(lines - right + 1), u'\r');
    // The empty line after the pair.
    panes.Left += u'\r';
    panes.Right += u'\r';
  }
  return panes;
}

}  // namespace vrk
