// The noun and verb homograph checks after grouping: the three blocks of
// rules for every word, the noun-noun compound with its two walks, and the
// rules that only leave a trace (codes and groups stay as they were).
#include <gtest/gtest.h>

#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::DescribeWords;
using testing_support::EnglishUtterance;
using testing_support::ExpectRuleCases;
using testing_support::RuleCase;
using testing_support::RuleTraces;
using testing_support::TestBuildGuard;

void Pass(TWypowiedzenieEn& u) { u.CheckHomographReadings(); }

// Block 1: "to last", and a verb form with no earlier word of its verb code.
TEST(EnglishHomographChecks, Block1) {
  const RuleCase cases[] = {
      {"{he/82}6 wants/32 to/94 {last/21*21*31}0", "", "{he/82}6 wants/32 to/94 last/31"},
      {"{he/82}6 wants/32 not/99 to/94 last/21*21*31", "", "{he/82}6 wants/32 not/99 to/94 last/31"},
      {"{the/116 last/21*21*31}0", "", "{the/116 last/21}0"},
      {"to/94 {last/21*21*31}0", "", "to/94 {last/21}0"},
      // The trace changes nothing.
      {"{the/116 cook/4}0", "", "{the/116 cook/4}0", "1:RC_NIEPASUJE"},
      {"{they/82}6 do/31 cook/4", "", "{they/82}6 do/31 cook/4"},
      {"{they/82}6 have/52 cook/4", "", "{they/82}6 have/52 cook/4"},
      {"{he/82}6 is/52 runs/17", "", "{he/82}6 is/52 runs/17"},
      {"{he/82}6 ran/52 runs/17", "", "{he/82}6 ran/52 runs/17", "2:RC_NIEPASUJE"},
      {"{he/82}6 ran/51 rans/11", "", "{he/82}6 ran/51 rans/11"},
  };
  ExpectRuleCases(cases, Pass);
}

// Block 2, rules 1 to 3.
TEST(EnglishHomographChecks, Block2) {
  const RuleCase cases[] = {
      // 1: only a trace.
      {"{the/116 cook/4}0 {book/1}0 is/32", "", "{the/116 cook/4}0 {book/1}0 is/32", "1:RC_NIEPASUJE][SUBST_POSS1"},
      {"{the/116 cook/4}0 {book/1}0 fell/52", "", "{the/116 cook/4}0 {book/1}0 fell/52", "1:RC_NIEPASUJE"},
      // 2: a plural after "and", before a verb of another person.
      {"{dogs/15}6 eat/31 {meat/1}0 and/91 fish/17", "", "{dogs/15}6 eat/31 {meat/1}0 and/91 {fish/15}0",
       "4:RC_NIEPASUJE][15_PO_AO"},
      {"{he/82}6 runs/32 {meat/1}0 and/91 fish/17", "", "{he/82}6 runs/32 {meat/1}0 and/91 fish/17"},
      {"{meat/1}0 and/91 fish/17", "", "{meat/1}0 and/91 fish/17", "2:RC_NIEPASUJE"},
      // 3.1: after a dash, the noun of the saved code.
      {"{blood/1}0 -=13 stained/4", "2.saved=4", "{blood/1}0 - {stained/1}0", "2:RC_NIEPASUJE][1/3_MYŚLNIK_4"},
      {"{blood/1}0 -=13 stained/4", "2.saved=9", "{blood/1}0 - {stained/1}0", "2:RC_NIEPASUJE][1/3_MYŚLNIK_4"},
      {"{blood/31}0 -=13 stained/4", "2.saved=4", "{blood/31}0 - stained/4"},
      // 3.2: a noun after "and" and a noun, with no verb before.
      {"{milk/1}0 and/91 honey/4=15*1*31", "", "{milk/1}0 and/91 {honey/1}0", "2:RC_NIEPASUJE"},
      {"{he/82}6 likes/32 {milk/1}0 and/91 honey/4=15*1*31", "", "{he/82}6 likes/32 {milk/1}0 and/91 honey/4",
       "4:RC_NIEPASUJE"},
      // 3.3: two code-17 words after a singular group.
      {"{the/116 man/1}0 runs/17 races/17", "2.saved=32", "{the/116 man/1}0 runs/32 {races/15}0",
       "2:RC_NIEPASUJE][17+17_SPRAWDZIĆ!!!"},
      {"{the/116 men/1}0 runs/17 races/17", "2.saved=32 g0.num=2", "{the/116 men/1}0 runs/17 races/17",
       "2:RC_NIEPASUJE 3:RC_NIEPASUJE"},
      {"{the/116 dog/1 runs/17}0 races/17", "2.saved=32", "{the/116 dog/1}0 runs/32 {races/15}0",
       "2:RC_NIEPASUJE][17+17_SPRAWDZIĆ!!!"},
      {"{the/116 dogs/15 runs/17}0 races/17", "2.saved=32", "{the/116 dogs/15 runs/17}0 races/17",
       "2:RC_NIEPASUJE 3:RC_NIEPASUJE"},
      // 3.4: a code-4 word after a plural group, before a group and a predicate.
      {"{the/116 dogs/15}0 bark/4 {the/116 cats/15}0 run/31", "", "{the/116 dogs/15}0 bark/31 {the/116 cats/15}0 run/31",
       "2:RC_NIEPASUJE][PLUR_4/23_GNB_FO"},
      {"{the/116 dogs/15}0 in/90 {town/1}4 bark/4 there/99 are/32", "",
       "{the/116 dogs/15}0 in/90 {town/1}4 bark/31 there/99 are/32", "4:RC_NIEPASUJE][PLUR_4/23_GNB_FO"},
      {"{the/116 dog/1}0 bark/4 {the/116 cats/15}0 run/31", "", "{the/116 dog/1}0 bark/4 {the/116 cats/15}0 run/31",
       "2:RC_NIEPASUJE"},
      {"{the/116 dogs/15}0 bark/4 run/31", "", "{the/116 dogs/15}0 bark/4 run/31", "2:RC_NIEPASUJE"},
  };
  ExpectRuleCases(cases, Pass);
}

// Block 2, rule 4: the noun-noun compound.
TEST(EnglishHomographChecks, Compound) {
  const RuleCase cases[] = {
      // After a perception verb the second word is the verb.
      {"{he/82}6 saw/52 {the/116 bus/1}0 stop/4", "1.lemma=see 4.saved=4",
       "{he/82}6 saw/52 {the/116 bus/1}0 stop/31", "3:1+4 4:RC_NIEPASUJE"},
      {"{he/82}6 saw/52 {the/116 bus/1 stop/4}0", "1.lemma=see 4.saved=4",
       "{he/82}6 saw/52 {the/116 bus/1}0 stop/31", "3:1+4 4:RC_NIEPASUJE"},
      {"{he/82}6 said/52 {the/116 bus/1 stops/32}0", "1.lemma=say 4.saved=17",
       "{he/82}6 said/52 {the/116 bus/1}0 stops/32", "3:1+17"},
      // "say" or "tell" only before a verb.
      {"{he/82}6 said/52 {the/116 bus/1}0 stops/17", "1.lemma=say 4.saved=17",
       "{he/82}6 said/52 {the/116 bus/1 stops/15}0", "3:1+17 4:RC_NIEPASUJE"},
      // After another verb it joins the group as its head.
      {"{he/82}6 took/52 {the/116 bus/1}0 stop/4", "1.lemma=take 4.saved=4",
       "{he/82}6 took/52 {the/116 bus/1 stop/1}0", "3:1+4 4:RC_NIEPASUJE"},
      {"{he/82}6 took/52 {the/116 bus/1}0 {stop/4}0", "1.lemma=take 4.saved=4",
       "{he/82}6 took/52 {the/116 bus/1 stop/1}0", "3:1+4 4:RC_NIEPASUJE"},
      {"{he/82}6 took/52 {the/116 bus/1}0 stops/17", "1.lemma=take 4.saved=17",
       "{he/82}6 took/52 {the/116 bus/1 stops/15}0", "3:1+17 4:RC_NIEPASUJE"},
      // A bare group, a conjunction or a comma ends the walk to the verb.
      {"took/52 {it/82}0 {the/116 bus/1}0 stop/4", "0.lemma=take 4.saved=4",
       "took/52 {it/82}0 {the/116 bus/1}0 stop/4", "3:1+4 4:RC_NIEPASUJE"},
      {"took/52 and/91 {the/116 bus/1}0 stop/4", "0.lemma=take 4.saved=4",
       "took/52 and/91 {the/116 bus/1}0 stop/4", "3:1+4 4:RC_NIEPASUJE"},
      // An -ed form counts as the verb only with a past-tense score above 50
      // (none yet), an infinitive never.
      {"taken/51 {the/116 bus/1}0 stop/4", "3.saved=4", "taken/51 {the/116 bus/1}0 stop/4", "2:1+4 3:RC_NIEPASUJE"},
      {"take/31 {the/116 bus/1}0 stop/4", "0.inf=1 3.saved=4", "take/31 {the/116 bus/1}0 stop/4", "2:1+4"},
      // No verb before: a prepositional group and a verb after it.
      {"{the/116 bus/1}0 stop/4 in/90 {town/1}4 is/32", "2.saved=4",
       "{the/116 bus/1 stop/1}0 in/90 {town/1}4 is/32", "1:1+4 2:RC_NIEPASUJE"},
      {"{the/116 bus/1}0 stop/4 in/90 {town/1}4 lies/17=15 is/32", "2.saved=4",
       "{the/116 bus/1}0 stop/4 in/90 {town/1}4 lies/17 is/32", "1:1+4 2:RC_NIEPASUJE 5:RC_NIEPASUJE"},
      {"{the/116 bus/1}0 stop/4", "2.saved=4", "{the/116 bus/1}0 stop/4", "1:1+4 2:RC_NIEPASUJE"},
      // After a prepositional group a verb later on gives only a trace.
      {"in/90 {the/116 bus/1}4 stop/4 is/32", "3.saved=4", "in/90 {the/116 bus/1}4 stop/4 is/32",
       "2:1+4][JEST_CZAS_BEZ_GNB 3:RC_NIEPASUJE"},
      {"in/90 {the/116 bus/1}4 stop/4 ,=13 is/32", "3.saved=4", "in/90 {the/116 bus/1}4 stop/4 , is/32",
       "2:1+4 3:RC_NIEPASUJE"},
      // Not a compound: the verb of an inverted question.
      {"do/32 {the/116 cats/1}0 play/31 ?", "3.saved=4", "do/32 {the/116 cats/1}0 play/31"},
      // Not a compound: the word before has a saved code.
      {"{he/82}6 took/52 {the/116 bus/1}0 stop/4", "1.lemma=take 3.saved=4 4.saved=4",
       "{he/82}6 took/52 {the/116 bus/1}0 stop/4", "4:RC_NIEPASUJE"},
  };
  ExpectRuleCases(cases, Pass);
}

// Block 3: the first rule that applies.
TEST(EnglishHomographChecks, Block3) {
  const RuleCase cases[] = {
      // 1: after "who", by the number of the antecedent.
      {"{the/116 people/15}0 who/82 work/4", "g0.num=2", "{the/116 people/15}0 who/82 work/31", "3:RC_NIEPASUJE"},
      {"{the/116 people/15}0 ,=13 who/82 work/4", "g0.num=2", "{the/116 people/15}0 , who/82 work/31",
       "4:RC_NIEPASUJE"},
      {"{the/116 man/1}0 who/82 works/17", "g0.num=1", "{the/116 man/1}0 who/82 works/32", "3:RC_NIEPASUJE"},
      {"{the/116 man/1}0 who/82 work/4", "g0.num=1", "{the/116 man/1}0 who/82 work/4", "3:RC_NIEPASUJE"},
      {"{the/116 people/15}0 who/82 works/17", "g0.num=2", "{the/116 people/15}0 who/82 works/17", "3:RC_NIEPASUJE"},
      // 2: "show" before an adjective.
      {"show/4 {good/21 results/15}0", "", "show/31 {good/21 results/15}0", "0:RC_NIEPASUJE"},
      {"show/4 {results/15}0", "", "show/4 {results/15}0", "0:RC_NIEPASUJE"},
      // 3: a capitalised code-4 word after a noun.
      {"{the/116 Bank/1}0 Holiday/4", "2.icap", "{the/116 Bank/1}0 Holiday/1", "2:RC_NIEPASUJE"},
      {"{the/116 Bank/1}0 holiday/4", "", "{the/116 Bank/1}0 holiday/4", "2:RC_NIEPASUJE"},
      // 4: a code-17 word before a modifier, with no verb or coordinator before it.
      {"{oil/1}0 prices/17 {high/21}0", "", "{oil/1}0 prices/32 {high/21}0", "1:RC_NIEPASUJE][17>32_PRZEDPRZYM"},
      {"and/91 {oil/1}0 prices/17 {high/21}0", "", "and/91 {oil/1}0 prices/17 {high/21}0", "2:RC_NIEPASUJE"},
      {"is/32 {oil/1}0 prices/17 {high/21}0", "", "is/32 {oil/1}0 prices/17 {high/21}0"},
      // 5: the sentence's first word before "of" and a predicate.
      {"{cars/17}0 of/90 {this/105 type/1}4 sell/31 well/99", "", "{cars/15}0 of/90 {this/105 type/1}4 sell/31 well/99",
       "0:RC_NIEPASUJE][POZNE_17>15_POCZZDANIA"},
      {"however/99 ,=13 {cars/17}0 of/90 {this/105 type/1}4 sell/31", "",
       "however/99 , {cars/15}0 of/90 {this/105 type/1}4 sell/31", "2:RC_NIEPASUJE][POZNE_17>15_POCZZDANIA"},
      {"and/91 {cars/17}0 of/90 {this/105 type/1}4 sell/31", "",
       "and/91 {cars/15}0 of/90 {this/105 type/1}4 sell/31", "1:RC_NIEPASUJE][POZNE_17>15_POCZZDANIA"},
      {"{he/82}6 ,=13 {cars/17}0 of/90 {this/105 type/1}4 sell/31", "",
       "{he/82}6 , {cars/17}0 of/90 {this/105 type/1}4 sell/31", "2:RC_NIEPASUJE"},
      {"{cars/17}0 of/90 {this/105 type/1}4", "", "{cars/17}0 of/90 {this/105 type/1}4", "0:RC_NIEPASUJE"},
      // 6: word 0 before a predicate of its clause.
      {"{cars/17}0 sell/31 well/99", "", "{cars/15}0 sell/31 well/99", "0:RC_NIEPASUJE][17>15_POCZZDANIA"},
      {"{cars/17}0 that/91 sell/31+49", "", "{cars/17}0 that/91 sell/31", "0:RC_NIEPASUJE"},
      {"{cars/17}0 gone/53 sold/51+49", "", "{cars/17}0 gone/53 sold/51", "0:RC_NIEPASUJE"},
      // 7: a noun outside groups gets one.
      {"runs/32 fish/1", "", "runs/32 {fish/1}0"},
      {"in/90 fish/15", "", "in/90 {fish/15}4"},
  };
  ExpectRuleCases(cases, Pass);
}

// In a heading a capitalised code-4 word after a noun keeps its code.
TEST(EnglishHomographChecks, Heading) {
  TestBuildGuard traces;
  EnglishUtterance u("{the/116 Bank/1}0 Holiday/4");
  u->Word(2)->InitialCapital = 1;
  u->IsHeading = 1;
  u->CheckHomographReadings();
  EXPECT_EQ(DescribeWords(*u), "{the/116 Bank/1}0 Holiday/4");
  EXPECT_EQ(RuleTraces(*u), "2:RC_NIEPASUJE");
}

}  // namespace
}  // namespace vrk
