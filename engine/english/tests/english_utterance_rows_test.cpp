// The rows that the English tests write utterances in: every mark reaches
// the word, punctuation goes into the spacing, a fixture dictionary looks
// the words up, and a malformed row is refused with its token named.
#include <gtest/gtest.h>

#include <string>

#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::DescribeWords;
using testing_support::EnglishUtterance;
using testing_support::FixtureDictionarySet;
using testing_support::RowError;

TEST(EnglishUtteranceRows, MarksReachTheWords) {
  // One row holds nearly every mark. The C++ literal turns "\\/" into "\/", which keeps the slash
  // in the word's text instead of starting a grammar code.
  EnglishUtterance u("{^in_order_to/90+7+183 a\\/b=4@2#1}v5.2!3!16 x*80:55:4*1 ?");
  ASSERT_EQ(u->WordCount(), 3);
  const TWypSlowoEn& first = *u->Word(0);
  EXPECT_EQ(first.Text, "in order to");
  EXPECT_EQ(first.GrammarCode, 90);
  EXPECT_EQ(first.WordClass, word_class::Preposition);
  EXPECT_TRUE(first.HasFeature(7));
  EXPECT_TRUE(first.HasFeature(feature::ClauseStart));
  EXPECT_EQ(first.SourceCapital, 1);
  // In "a\/b=4@2#1" the "=" gives the word class, "@" the IngRole and "#" the EdRole.
  const TWypSlowoEn& second = *u->Word(1);
  EXPECT_EQ(second.Text, "a/b");
  EXPECT_EQ(second.WordClass, 4);
  EXPECT_EQ(second.IngRole, 2);
  EXPECT_EQ(second.EdRole, 1);
  // The suffix "v5.2!3!16" is read as the verb class, kind 5, subkind 2 and the flags 3 and 16.
  const TWypGrupaEn& group = *u->GroupOf(0);
  EXPECT_EQ(group.GroupClass, group_class::Verb);
  EXPECT_EQ(group.Kind, 5);
  EXPECT_EQ(group.SubKind, 2);
  EXPECT_TRUE(group.HasFlag(3) && group.HasFlag(16));
  EXPECT_EQ(group.Last, 1);
  // Each "*" starts a meaning with its code, and each ":" adds a subrecord to it: "*80:55:4" gives
  // code 80 with two subrecords, "*1" gives code 1 with none.
  const TWypSlowoEn& third = *u->Word(2);
  ASSERT_EQ(third.Meanings.Count(), 2);
  EXPECT_EQ(third.Meanings.GetItem(0).GrammarCode, 80);
  EXPECT_EQ(third.Meanings.GetItem(0).Entry().Subrecords.Count(), 2);
  EXPECT_EQ(third.Meanings.GetItem(0).Entry().Subrecords.GetItem(0)->Code, "55");
  EXPECT_EQ(third.Meanings.GetItem(1).Entry().Subrecords.Count(), 0);
  EXPECT_TRUE(u->FinalTextContains("?"));
  // The description is shorter than the row: features, roles, flags and meanings are left out, and
  // "a/b" comes back without its escape.
  EXPECT_EQ(DescribeWords(*u), "{in_order_to/90 a/b}v5.2 x");
}

// Rows limited to words, codes, groups and commas survive the round trip unchanged, as does the
// empty row.
TEST(EnglishUtteranceRows, DescribeWritesWhatARowReads) {
  for (const char* row : {"{the/80 dog/1}6 barks/32", "x/1 , {in/90}4 {y/15}11 z", ""}) {
    EnglishUtterance u(row);
    EXPECT_EQ(DescribeWords(*u), row);
  }
}

TEST(EnglishUtteranceRows, LooksWordsUpInAFixtureDictionary) {
  FixtureDictionarySet set("final_choice", {{"engpol5.sg", kKindMain}});
  EnglishUtterance u("very old/1 house .", set.Subset);
  ASSERT_EQ(u->WordCount(), 3);
  EXPECT_GT(u->Word(0)->Meanings.Count(), 0);
  EXPECT_EQ(u->Word(0)->WordClass, word_class::Adverb);
  // The code of the row replaces the code the look-up gave.
  EXPECT_EQ(u->Word(1)->GrammarCode, 1);
  // Replacing the code leaves the meanings from the look-up in place.
  EXPECT_GT(u->Word(1)->Meanings.Count(), 0);
  EXPECT_EQ(u->Word(2)->Meanings.GetItem(0).Headword, "house");
  EXPECT_TRUE(u->FinalTextContains("."));
}

// The constructor itself must throw, so no utterance is ever built from such a row. The cases
// cover codes that are missing or not numbers, and groups that are nested, unopened or unclosed.
TEST(EnglishUtteranceRows, RefusesMalformedRows) {
  for (const char* row : {"x/", "x/y", "{a {b}0", "a}0", "{a b", "a}q", "a}1x", "x*"}) {
    EXPECT_THROW(EnglishUtterance u(row), RowError) << row;
  }
}

}  // namespace
}  // namespace vrk
