// Prepositional phrases joined into one word through the main dictionary.
#include <gtest/gtest.h>

#include "engine/foundations/language_table.h"
#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::DescribeWords;
using testing_support::EngineLines;
using testing_support::EnglishUtterance;
using testing_support::FixtureDictionarySet;

TEST(EnglishPhrasalVerbs, JoinPrepositionalPhrases) {
  FixtureDictionarySet set({{"engpol5.sg", kKindMain,
                             EngineLines({"in fact_#598 w rzeczywistości", "in one's opinion_#598 zdaniem $6",
                                          "by heart_#598 na pamięć", "on time_#90 na czas",
                                          "at home_{NOPRIOR} #598 w domu", "in the end_ #598 w końcu #1 koniec",
                                          "all in_#598 wszystko wliczone", "in_#90 w $6", "fact_#1 fakt *1"})}},
                           "phrasal_verbs");
  struct Case {
    const char* row;
    const char* words;
  };
  const Case cases[] = {
      {"{he/82}6 is/32 in/90 {fact/1}4 right/21", "{he/82}6 is/32 in_fact/252 right/21"},
      {"{he/82}6 learnt/52 {it/82}0 by/90 {heart/1}4", "{he/82}6 learnt/52 {it/82}0 by_heart/252"},
      // The possessive is looked up as "one's" and kept as written.
      {"in/90 {my/80 opinion/1}4 {it/82}6 works/32", "in_my_opinion/252 {it/82}6 works/32"},
      {"in/90 {their/80 opinion/1}4", "in_their_opinion/252"},
      // Not a phrase entry: its first sub-record lacks the code, it has no
      // priority, it is missing, or it is on the not-a-phrase list.
      {"in/90 {time/1}4", "in/90 {time/1}4"},
      {"at/90 {home/1}4", "at/90 {home/1}4"},
      {"on/90 {time/1}4", "on/90 {time/1}4"},
      {"all/90 {in/1}4", "all/90 {in/1}4"},
      {"in/90 {the/80 end/1}4", "in_the_end/252"},
      // A word marked as never joined, on either side.
      {"in/90+5 {fact/1}4", "in/90 {fact/1}4"},
      {"in/90 {fact/1+5}4", "in/90 {fact/1}4"},
      // No prepositional group after it, or no preposition.
      {"in/90 {fact/1}0", "in/90 {fact/1}0"},
      {"{fact/1}0 in/90", "{fact/1}0 in/90"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row, set.Subset, kLangPolish);
    u->JoinPrepositionalPhrases();
    EXPECT_EQ(DescribeWords(*u), c.words) << c.row;
  }
}

// The joined word covers the phrase in the source and takes the phrase's meanings.
TEST(EnglishPhrasalVerbs, JoinedPhraseCoversTheSource) {
  FixtureDictionarySet set({{"engpol5.sg", kKindMain, EngineLines({"in one's opinion_#598 zdaniem $6"})}}, "phrasal_verbs");
  EnglishUtterance u("in/90 {my/80 opinion/1}4", set.Subset, kLangPolish);
  const int end = u->Word(2)->SourceEnd;
  u->JoinPrepositionalPhrases();
  ASSERT_EQ(u->WordCount(), 1);
  EXPECT_EQ(u->Word(0)->SourceEnd, end);
  ASSERT_GT(u->Word(0)->Meanings.Count(), 0);
  EXPECT_EQ(u->Word(0)->Meanings.GetItem(0).Headword, "in one's opinion");
}

}  // namespace
}  // namespace vrk
