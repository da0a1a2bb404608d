/*
 * Guards the constant word lists, replacement pairs and table rows that the target post-steps
 * read. The tests count the entries of each group and then spot-check texts at fixed positions, so
 * a dropped, added or reordered entry shows up. Texts are compared in the engine's one-byte
 * encoding.
 */
#include "engine/sentence/target_post_steps_data.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/string_toolkit.h"

namespace vrk {
namespace {

// Counts are collected from the flat item table by list, and the two maps are compared whole, so a
// list that is missing or has no expected count also fails.
TEST(TargetPostStepsData, ListCounts) {
  std::map<PostStepList, int> counts;
  for (const auto& item : PostStepListItems()) ++counts[item.List];
  const std::map<PostStepList, int> expected = {
      {PostStepList::QuestionAuxiliaries, 19},  {PostStepList::QuestionWords, 30},
      {PostStepList::AdverbQuestionWords, 51},  {PostStepList::AdverbAuxiliaries, 13},
      {PostStepList::SubjectPronouns, 7},       {PostStepList::FrenchDontPhrases, 5},
      {PostStepList::PolishPredicatives, 14},   {PostStepList::GermanBareInfinitiveVerbs, 25},
      {PostStepList::GermanClauseEndVerbs, 21}, {PostStepList::ItalianArticleTokens, 12},
      {PostStepList::ItalianPrepositions, 6},   {PostStepList::ItalianArticles, 8},
      {PostStepList::ItalianElidingTokens, 6},  {PostStepList::ItalianTruncatedVerbs, 6},
      {PostStepList::ItalianClitics, 11},       {PostStepList::SpanishClitics, 11},
      {PostStepList::HungarianDeterminers, 10}, {PostStepList::PolishSubordinators, 4},
  };
  EXPECT_EQ(counts, expected);
  // Ties the expected map to the constant: a new list needs a line above as well.
  EXPECT_EQ(static_cast<int>(expected.size()), kPostStepListCount);
}

TEST(TargetPostStepsData, PairAndRowCounts) {
  EXPECT_EQ(PostStepReplacements(PostStepPairs::FrenchElision).size(), 15U);
  EXPECT_EQ(PostStepReplacements(PostStepPairs::FrenchContractions).size(), 11U);
  EXPECT_EQ(PostStepReplacements(PostStepPairs::SpanishContractions).size(), 2U);
  EXPECT_EQ(PostStepReplacements(PostStepPairs::GermanContractions).size(), 8U);
  // The total equals the four sets above, 15 + 11 + 2 + 8, so no pair lies outside them.
  EXPECT_EQ(PostStepPairItems().size(), 36U);
  EXPECT_EQ(PostStepRows(PostStepTable::FrenchLiaison).size(), 6U);
  EXPECT_EQ(PostStepRows(PostStepTable::ItalianContractions).size(), 6U);
  EXPECT_EQ(PostStepRowItems().size(), 12U);
}

TEST(TargetPostStepsData, ListsAreAngleListsInOrder) {
  EXPECT_TRUE(PostStepWords(PostStepList::QuestionAuxiliaries).starts_with("<am><are><is>"));
  EXPECT_TRUE(PostStepWords(PostStepList::QuestionAuxiliaries).ends_with("<will><would>"));
  // An entry can hold a space; the angle brackets alone separate entries.
  EXPECT_TRUE(PostStepWords(PostStepList::QuestionWords).ends_with("<od kiedy><do kiedy>"));
  // The _w suffix gives engine text, needed wherever a literal has letters beyond ASCII.
  EXPECT_TRUE(IsInAngleList("któż"_w, PostStepWords(PostStepList::AdverbQuestionWords), false, false));
  EXPECT_TRUE(IsInAngleList("dürfen"_w, PostStepWords(PostStepList::GermanClauseEndVerbs), false, false));
  EXPECT_TRUE(IsInAngleList("im Begriff sein", PostStepWords(PostStepList::GermanClauseEndVerbs), false, false));
  EXPECT_EQ(PostStepWords(PostStepList::PolishSubordinators), "<który><że><gdzie><aby>"_w);
  // The Western letters 1250 lacks are their 1252 bytes.
  const TPostStepPair& au = PostStepReplacements(PostStepPairs::FrenchElision)[9];
  EXPECT_EQ(au.Text, "au");
  // The byte E0 is à in code page 1252, and the space after it ends the hex escape.
  EXPECT_EQ(au.Replacement, "\xE0 l'");
  // This replacement brings its own trailing space, unlike those that end in an apostrophe.
  EXPECT_EQ(PostStepReplacements(PostStepPairs::FrenchElision)[11].Replacement, "mon ");
  const TPostStepRow& in = PostStepRows(PostStepTable::ItalianContractions)[4];
  // Cell 0 holds the bare preposition and the later cells its contracted forms.
  EXPECT_EQ(in.Cells[0], "in");
  EXPECT_EQ(in.Cells[4], "nell'");
  EXPECT_EQ(in.Cells[8], "nelle");
  EXPECT_EQ(PostStepRows(PostStepTable::FrenchLiaison)[5].Cells[1], "vieil");
}

}  // namespace
}  // namespace vrk
