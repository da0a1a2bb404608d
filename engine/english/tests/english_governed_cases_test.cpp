// Governed cases: the case (and target preposition) that a verb,
// preposition or adjective gives its complement through the government
// items of its first sense.
#include <gtest/gtest.h>

#include "engine/foundations/language_table.h"
#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::EngineLines;
using testing_support::EnglishUtterance;
using testing_support::ExpectFieldCases;
using testing_support::FieldCase;
using testing_support::FieldsOf;
using testing_support::FixtureDictionarySet;

// A dictionary of governors: a dative verb, a genitive verb, two-object
// verbs (34 and 42), a verb with "S", verbs through prepositions, a
// preposition and an adjective.
FixtureDictionarySet& Governors() {
  static FixtureDictionarySet set(
      {{"engpol5.sg", kKindMain,
        EngineLines({
            "help_#8 pomagać *8 $3",
            "need_#8 potrzebować *8 $2",
            "lend_#8 pożyczać *8 $34",
            "teach_#8 uczyć *8 $42",
            "like_#8 podobać *8 się $S:3",
            "wait_#8 czekać *8 $for:na4",
            "call_#8 nazywać *8",
            "tell_#8 mówić *8",
            "read_#8 czytać *8",
            "answer_#8 odpowiadać *8 $na4",
            "for_#51 dla $2",
            "with_#51 z $5",
            "full_#4 pełny *5 $of:2",
        })}},
      "governed_cases");
  return set;
}

TEST(EnglishGovernedCases, SetGovernedCase) {
  EnglishUtterance u("{the/80 dog/1}0 sleeps/32 here/99");
  u->SetGovernedCase(0, 3, "do"_w);
  u->SetGovernedCase(2, 6, "w"_w);
  u->SetGovernedCase(1, 2, "");
  EXPECT_EQ(FieldsOf(*u, "g0.case; g0.tcase; g0.lead; g0.flag38; 2.case; 2.prefix"),
            "g0.case=2; g0.tcase=2; g0.lead=do; g0.flag38=1; 2.case=6; 2.prefix=w ");
}

TEST(EnglishGovernedCases, AssignCaseFromVerb) {
  FixtureDictionarySet& set = Governors();
  struct Case {
    const char* row;
    const char* fields;
    int verb, object;
    bool result;
    const char* expected;
  };
  const Case cases[] = {
      // A direct government, with the target case too.
      {"{I/82}6 help/31 {the/80 boy/1}11", "", 1, 2, true, "g2.case=3; g2.tcase=3"},
      // Two cases: the tens digit for the first object, the units digit for the second.
      {"{I/82}6 teach/31 {the/80 boy/1}16 {English/1}11", "", 1, 2, true, "g2.case=4; g4.case=2"},
      {"{I/82}6 lend/31 {him/82}16 {money/1}11", "", 1, 2, true, "g2.case=3; g3.case=4"},
      // One object after an active verb: the tens digit unless it is 4.
      {"{I/82}6 lend/31 {money/1}11", "", 1, 2, true, "g2.case=3"},
      {"{I/82}6 teach/31 {English/1}11", "", 1, 2, true, "g2.case=0"},
      // A passive verb: the units digit for the object left.
      {"{he/82}6 is/32 teach/51 {English/1}11", "2.vox=2", 2, 3, true, "g3.case=2"},
      // The subject by the "S" item: "mi się podoba".
      {"{I/82}6 like/31 {it/82}11", "", 1, 0, false, "g0.case=3; g0.tcase=3"},
      // tell, show, promise with one object: a person takes the dative.
      {"{I/82}6 told/52 {him/82}11", "1.lemma=tell", 1, 2, true, "g2.case=3"},
      {"{I/82}6 told/52 {the/80 story/1}11", "1.lemma=tell", 1, 2, true, "g2.case=4"},
      {"{I/82}6 told/52 {him/82}11 {the/80 story/1}11", "1.lemma=tell", 1, 2, false, "g2.case=0"},
      // "answer" a person: the dative; a thing: the verb's "na" + accusative.
      {"{I/82}6 answer/31 {him/82}11", "", 1, 2, true, "g2.case=3; g2.lead="},
      {"{I/82}6 answer/31 {the/80 teacher/1+155}11", "", 1, 2, true, "g2.case=3; g2.lead="},
      {"{I/82}6 answer/31 {the/80 letter/1}11", "", 1, 2, true, "g2.case=4; g2.lead=na"},
      // call + object + name: accusative and instrumental.
      {"{they/82}6 call/31 {the/80 dog/1}11 {lazy/21}0", "", 1, 2, false, "g2.case=4; g4.case=5"},
      // Without a government the object of a gerund takes the genitive.
      {"reading/41@2 {the/80 book/1}11", "0.lemma=read", 0, 1, false, "g1.case=2"},
      {"{I/82}6 read/31 {the/80 book/1}11", "", 1, 2, false, "g2.case=0"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row, set.Subset);
    testing_support::SetFields(*u, c.fields);
    EXPECT_EQ(u->AssignCaseFromVerb(c.verb, c.object), c.result) << c.row;
    EXPECT_EQ(FieldsOf(*u, testing_support::CheckedItems(c.expected)), c.expected) << c.row;
  }
}

TEST(EnglishGovernedCases, PrepositionAndGovernor) {
  FixtureDictionarySet& set = Governors();
  {
    // The verb's government through its preposition: "na" + accusative.
    EnglishUtterance u("{I/82}6 wait/31 for/90 {the/80 bus/1}4", set.Subset);
    EXPECT_TRUE(u->AssignCaseThroughPreposition(1, 2, 3));
    EXPECT_EQ(FieldsOf(*u, "2.ready; 2.out; g3.case"), "2.ready=na; 2.out=1; g3.case=4");
  }
  {
    // A government without a target preposition hides the source one.
    EnglishUtterance u("{it/82}6 is/32 {full/21}17 of/90 {water/1}4", set.Subset);
    EXPECT_TRUE(u->AssignCaseThroughPreposition(2, 3, 4));
    EXPECT_EQ(FieldsOf(*u, "3.out; g4.case"), "3.out=0; g4.case=2");
    EXPECT_FALSE(u->AssignCaseThroughPreposition(1, 3, 4));
  }
  {
    EnglishUtterance u("with/90 {the/80 dog/1}4", set.Subset);
    EXPECT_TRUE(u->AssignCaseFromGovernor(0, 1));
    EXPECT_EQ(FieldsOf(*u, "g1.case; g1.tcase"), "g1.case=5; g1.tcase=5");
  }
}

TEST(EnglishGovernedCases, AssignGovernedCases) {
  FixtureDictionarySet& set = Governors();
  const FieldCase cases[] = {
      {"{I/82}6 help/31 {him/82}11", "", kLangPolish, "g2.case=3; g0.case=0"},
      {"{I/82}6 need/31 {a/80 car/1}11", "", kLangPolish, "g2.case=2; g2.tcase=2"},
      // Adverbs between the verb and its object are passed.
      {"{I/82}6 help/31 often/99 {him/82}11", "", kLangPolish, "g3.case=3"},
      // The subject that its verb governs.
      {"{I/82}6 like/31 {it/82}11", "", kLangPolish, "g0.case=3; g2.case=0"},
      // Through the verb's preposition, then a second "for" by its own government.
      {"{I/82}6 wait/31 for/90 {the/80 bus/1}4 for/90 {an/80 hour/1}4", "", kLangPolish,
       "2.ready=na; g3.case=4; 5.ready=; g6.case=2"},
      // A preposition whose rendering a rule forced keeps it and governs its group itself.
      {"{I/82}6 wait/31 for/90+185 {an/80 hour/1}4", "", kLangPolish, "2.ready=; g3.case=2"},
      // An adjective governs through "of".
      {"{it/82}6 is/32 {full/21}17 of/90 {water/1}4", "", kLangPolish, "3.out=0; g4.case=2"},
      // A preposition alone.
      {"{he/82}6 plays/32 with/90 {the/80 dog/1}4", "", kLangPolish, "g3.case=5"},
      // "due to": "to" is hidden and the group takes the genitive (not for English).
      {"due1/90 to/90 {the/80 rain/1}4", "", kLangPolish, "1.out=0; g2.case=2"},
      {"due1/90 to/90 {the/80 rain/1}4", "", kLangFrench, "1.out=1; g2.case=0"},
      // A clause start ends the verb's reach.
      {"{I/82}6 help/31 ,/91 {he/82+49}6 sleeps/32", "", kLangPolish, "g3.case=0"},
  };
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::AssignGovernedCases);
}

// A fronted object takes its case from the verb after it, which becomes transitive.
TEST(EnglishGovernedCases, FrontedObject) {
  FixtureDictionarySet& set = Governors();
  EnglishUtterance u("{the/80 boy/1}0 {I/82}6 help/31", set.Subset);
  u->GroupOf(0)->IncludeFlag(45);
  u->AssignGovernedCases();
  EXPECT_EQ(FieldsOf(*u, "g0.case; 3.f52"), "g0.case=3; 3.f52=1");
}

}  // namespace
}  // namespace vrk
