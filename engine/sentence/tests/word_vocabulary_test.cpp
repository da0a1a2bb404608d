/*
 * Pins down the edges of the sets and small helpers that describe words. It goes past both ends of
 * the feature, option, group flag and code sets, then checks the set arithmetic, the table of
 * working modes and the priority and gender helpers. The tests build their own values and share no
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/sentence/word_vocabulary.h"

namespace vrk {
namespace {

// The highest valid members stand beside the first invalid ones: 231 and 232 for features, 39 and
// 40 for options, 47 and 48 for group flags.
TEST(WordVocabulary, MembersOutsideTheSetsAreIgnored) {
  FeatureSet features{22};
  const FeatureSet before = features;
  features.Include(232).Include(-1).Exclude(232);
  EXPECT_EQ(features, before);
  EXPECT_FALSE(features.Has(232));
  EXPECT_TRUE(features.Include(231).Has(231));

  OptionSet options;
  options.Include(40);
  EXPECT_TRUE(options.Empty());
  EXPECT_FALSE(options.Has(40));
  EXPECT_TRUE(options.Include(39).Has(39));

  GroupFlagSet flags;
  flags.Include(48).Include(-1);
  EXPECT_TRUE(flags.Empty());
  EXPECT_FALSE(flags.Has(48));
  EXPECT_TRUE(flags.Include(47).Has(47));

  CharSet codes;
  // Cut to a byte, 256 would become 0 and -1 would become 255, so the set must still be empty
  // before the real 255 and 0 go in.
  IncludeCode(codes, 256);
  IncludeCode(codes, -1);
  EXPECT_TRUE(codes.Empty());
  IncludeCode(codes, 255);
  IncludeCode(codes, 0);
  EXPECT_TRUE(HasCode(codes, 255));
  EXPECT_TRUE(HasCode(codes, 0));
  EXPECT_FALSE(HasCode(codes, 256));  // 256 is not 0
  EXPECT_FALSE(HasCode(codes, -1));   // -1 is not 255

  // Shifting a 32-bit value by 32 is undefined in C++, so class 32 must give no bit at all.
  EXPECT_EQ(ClassBit(32), 0U);
  EXPECT_FALSE(ClassMaskHas(0xFFFFFFFFU, 32));
  EXPECT_FALSE(ClassMaskHas(0xFFFFFFFFU, -1));
  EXPECT_TRUE(ClassMaskHas(ClassBit(31), 31));
}

TEST(WordVocabulary, FeatureSetOperations) {
  const FeatureSet word{22, 83, 231};
  EXPECT_TRUE(HasAllFeatures(word, FeatureSet{22, 231}));
  EXPECT_FALSE(HasAllFeatures(word, FeatureSet{22, 30}));
  // An empty requirement is met by any word.
  EXPECT_TRUE(HasAllFeatures(word, FeatureSet{}));
  EXPECT_TRUE(HasAnyFeature(word, FeatureSet{30, 83}));
  EXPECT_FALSE(HasAnyFeature(word, FeatureSet{30}));
  FeatureSet reduced = word;
  // 30 is not in the word, and taking it out must not disturb 22 and 231.
  ExcludeFeatures(reduced, FeatureSet{83, 30});
  EXPECT_EQ(reduced, (FeatureSet{22, 231}));
}

TEST(WordVocabulary, WorkingModeSets) {
  struct Case {
    int mode;
    bool single, mostProbable, simplified, grammar, noPasses, noFinalChoice;
  } cases[] = {
      {0, false, false, false, false, false, false},  {1, true, false, false, false, false, false},
      {4, true, false, true, false, false, false},    {5, false, false, false, false, true, false},
      {6, true, false, false, false, true, false},    {7, true, false, true, false, true, false},
      {9, true, true, false, false, false, false},    {10, true, true, true, false, false, false},
      {11, true, false, false, true, false, false},   {12, true, true, true, true, false, false},
      {13, false, false, false, false, false, true},  {14, false, false, false, false, false, false},
      {16, false, false, false, false, false, true},  {32, false, false, false, false, false, false},
      {-1, false, false, false, false, false, false},
  };
  // The trace names the mode whose row failed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(ModeIn(kSingleAlternativeModes, c.mode), c.single);
    EXPECT_EQ(ModeIn(kMostProbableModes, c.mode), c.mostProbable);
    EXPECT_EQ(ModeIn(kSimplifiedModes, c.mode), c.simplified);
    EXPECT_EQ(ModeIn(kGrammarDisplayModes, c.mode), c.grammar);
    EXPECT_EQ(ModeIn(kNoRulePassModes, c.mode), c.noPasses);
    EXPECT_EQ(ModeIn(kNoFinalChoiceModes, c.mode), c.noFinalChoice);
  }
  // Modes past bit 31 must drop out, not wrap round to modes 0 and 8.
  EXPECT_EQ(Modes({32, 40}), 0U);
}

TEST(WordVocabulary, PriorityMarksAndGenders) {
  EXPECT_TRUE(IsRaisedPriority('3'));
  EXPECT_TRUE(IsRaisedPriority(kUserPriority));
  EXPECT_FALSE(IsRaisedPriority('2'));
  EXPECT_TRUE(IsLoweredPriority('1'));
  // Both the character '1' and the number 1 count as lowered.
  EXPECT_TRUE(IsLoweredPriority(1));
  EXPECT_FALSE(IsLoweredPriority(0));
  EXPECT_TRUE(HasNoPriority(0));
  EXPECT_TRUE(HasNoPriority(-5));
  EXPECT_EQ(SentenceGender(kNoGender), -1);
  EXPECT_EQ(SentenceGender(3), 3);
}

}  // namespace
}  // namespace vrk
