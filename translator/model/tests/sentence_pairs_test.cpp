#include "translator/model/sentence_pairs.h"

#include <gtest/gtest.h>

namespace vrk {
namespace {

TSledzOkno Map(std::initializer_list<std::pair<int, int>> ranges) {
  TSledzOkno map;
  for (auto [start, end] : ranges) map.AddSentence(start, end, {});
  return map;
}

std::string Utf8(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out += c == u'\r' ? '|' : static_cast<char>(c);
  return out;
}

// The pairs go as far as the shorter map: a translation that lost a
// sentence shows the first two pairs only; texts are trimmed, a dropped
// sentence is empty.
TEST(SentencePairs, PairsInListOrderUpToTheShorterMap) {
  const std::u16string source = u"One. Two. Three.";
  const std::u16string translation = u"Jeden. Dwa.";
  const auto pairs = CollectSentencePairs(Map({{0, 5}, {5, 10}, {10, 16}}), Map({{0, 7}, {7, 11}}), source,
                                          translation);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0], (SentencePair{u"One.", u"Jeden."}));
  EXPECT_EQ(pairs[1], (SentencePair{u"Two.", u"Dwa."}));
  const auto dropped = CollectSentencePairs(Map({{0, 5}}), Map({{-1, -1}}), source, translation);
  EXPECT_EQ(dropped[0], (SentencePair{u"One.", u""}));
}

// Each pair ends on the same line in both panes, then one empty line; the
// visual line counts of a wrapped sentence pad the other side.
TEST(SentencePairs, TheShorterSideIsPadded) {
  struct Case {
    std::vector<int> left, right;
    std::string expectedLeft, expectedRight;
  } cases[] = {
      {{}, {}, "One.||Two.||", "Jeden.||Dwa.||"},
      {{3, 1}, {1, 1}, "One.||Two.||", "Jeden.||||Dwa.||"},
      {{1}, {2}, "One.|||Two.||", "Jeden.||Dwa.||"},
  };
  const std::vector<SentencePair> pairs = {{u"One.", u"Jeden."}, {u"Two.", u"Dwa."}};
  for (const auto& c : cases) {
    const SentencePaneTexts panes = LayOutSentencePairs(pairs, c.left, c.right);
    EXPECT_EQ(Utf8(panes.Left), c.expectedLeft) << c.left.size();
    EXPECT_EQ(Utf8(panes.Right), c.expectedRight) << c.right.size();
  }
}

}  // namespace
}  // namespace vrk
