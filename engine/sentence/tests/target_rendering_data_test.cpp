/*
 * Checks the word lists used in rendering, first by counting the entries of each list against a
 * fixed table, then by joining three of the lists into angle-bracket strings.
 */
#include "engine/sentence/target_rendering_data.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

TEST(TargetRenderingData, ListCounts) {
  std::map<RenderList, int> counts;
  // A list without items gets no key here, so it fails the comparison instead of passing as 0.
  for (const auto& item : RenderListItems()) ++counts[item.List];
  const std::map<RenderList, int> expected = {
      {RenderList::GermanAllWords, 4},  {RenderList::GermanSiePronouns, 2}, {RenderList::GermanHerForms, 4},
      {RenderList::GermanTheirForms, 2}, {RenderList::AddressForms, 31},     {RenderList::FutureModals, 3},
      {RenderList::Modals, 8},           {RenderList::CollectiveNouns, 4},  {RenderList::Articles, 3},
      {RenderList::AnWords, 2},          {RenderList::AWords, 2},           {RenderList::KeptPunctuation, 3},
      {RenderList::FrenchModalPhrases, 4},
  };
  EXPECT_EQ(counts, expected);
  // The table has 13 rows, which ties it to kRenderListCount.
  EXPECT_EQ(static_cast<int>(expected.size()), kRenderListCount);
}

TEST(TargetRenderingData, ListsAsAngleLists) {
  EXPECT_EQ(RenderWords(RenderList::AnWords), "<hour><honour>");
  EXPECT_EQ(RenderWords(RenderList::GermanHerForms), "<jej *51><jej><ją *51><ją>"_w);
  EXPECT_EQ(RenderWords(RenderList::FrenchModalPhrases), "<on peut><il faut><on voit><on entend>");
}

}  // namespace
}  // namespace vrk
