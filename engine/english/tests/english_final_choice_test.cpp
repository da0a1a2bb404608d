// The final choice of meanings and translations: which words it visits, in
// which order the translations are built, and the working modes that skip it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::DescribeWords;
using testing_support::EnglishUtterance;
using testing_support::FixtureDictionarySet;
using testing_support::WorkingModeGuard;

// Heads, adverbs, numerals and words with feature 204 get their translations
// before the other words; a word whose translate flag is off gets none.
TEST(EnglishFinalChoice, BuildsHeadsAdverbsAndNumeralsFirst) {
  WorkingModeGuard guard(0);
  EnglishUtterance u("the/80 old/21 house/1+183 very/99 five/80=9 x/1+204 runs/32 y/1");
  std::vector<int> built;
  for (int i = 0; i < u->WordCount(); ++i) {
    u->Word(i)->ReadyRendering = "r";
    u->Word(i)->OnChange = [&built](TCustomWypSlowo& word) { built.push_back(word.Index()); };
  }
  u->Word(7)->TranslateFlag = 0;
  u->ChooseEquivalents();
  EXPECT_EQ(built, (std::vector<int>{2, 3, 4, 5, 0, 1, 6}));
  EXPECT_EQ(u->Word(7)->AlternativeCount(), 0);
}

// A word whose translate flag is off keeps its meanings as they were found
// and gets no translations; the words beside it are translated.
TEST(EnglishFinalChoice, LeavesWordsThatAreNotTranslated) {
  WorkingModeGuard guard(0);
  FixtureDictionarySet set("final_choice", {{"engpol5.sg", kKindMain}});
  EnglishUtterance u("old house", set.Subset);
  ASSERT_EQ(u->WordCount(), 2);
  ASSERT_GT(u->Word(1)->Meanings.Count(), 0);
  u->Word(1)->TranslateFlag = 0;
  u->Word(1)->Meanings.GetItem(0).SenseIndex = 5;  // would be reset by the choice
  u->ChooseEquivalents();
  EXPECT_GT(u->Word(0)->AlternativeCount(), 0);
  EXPECT_EQ(u->Word(1)->AlternativeCount(), 0);
  EXPECT_EQ(u->Word(1)->Meanings.GetItem(0).SenseIndex, 5);
}

TEST(EnglishFinalChoice, WorkingModesWithoutFinalChoiceTranslateNothing) {
  for (int mode : {13, 15, 16}) {
    WorkingModeGuard guard(mode);
    EnglishUtterance u("^the/80 house/1");
    u->Word(0)->OutputFlag = 0;
    u->Word(1)->ReadyRendering = "dom";
    u->ChooseEquivalents();
    EXPECT_EQ(u->Word(1)->AlternativeCount(), 0) << mode;
    EXPECT_EQ(u->Word(1)->SourceCapital, 0) << mode;
  }
}

// The sentence capital of a first word that is not written moves on.
TEST(EnglishFinalChoice, CarriesTheInitialCapital) {
  WorkingModeGuard guard(0);
  EnglishUtterance u("^the/80 house/1");
  u->Word(0)->OutputFlag = 0;
  u->ChooseEquivalents();
  EXPECT_EQ(u->Word(1)->SourceCapital, 1);
}

}  // namespace
}  // namespace vrk
