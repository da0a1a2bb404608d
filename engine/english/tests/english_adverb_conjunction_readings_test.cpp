// The readings of adverbs, prepositions and conjunctions after the noun
// groups: every rule where it fires and where it must not, the group kinds
// and spans it changes, the provisional noun readings, the phrasal test in
// the main dictionary and the Polish renderings of "about".
#include <gtest/gtest.h>

#include <vector>

#include "engine/english/english_pass_code_sets.h"
#include "engine/foundations/language_table.h"
#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::EngineLines;
using testing_support::EnglishUtterance;
using testing_support::ExpectFieldCases;
using testing_support::ExpectRuleCases;
using testing_support::FieldCase;
using testing_support::FixtureDictionarySet;
using testing_support::FixtureLines;
using testing_support::RuleCase;

void Pass(TWypowiedzenieEn& u) { u.ResolveAdverbsAndConjunctions(); }

// The lists are counted with the other pass lists; the code sets here.
TEST(EnglishAdverbConjunctionReadings, CodeSets) {
  using namespace english_codes;
  EXPECT_EQ(kAdjectiveContextCodes.Count(), 19 + 9);
  EXPECT_EQ(kAdjectiveContextCodes & CharSet::Range(30, 50), CharSet::Range(31, 49));
  EXPECT_EQ(kParticipleFormCodes, (CharSet{11, 12, 13, 14, 51, 53, 56, 57}));
}

// Rules 1 to 4: "home", the direction words, "above"/"below" and "own".
TEST(EnglishAdverbConjunctionReadings, HomeDirectionsAndOwn) {
  const RuleCase cases[] = {
      // "home" after a preposition is a noun in a prepositional group.
      {"go/31 to/90 home/99", "", "go/31 to/90 {home/1}4"},
      {"to/90 {home/1 town/1}0", "", "to/90 {home/1 town/1}4"},
      // ... unless a noun group follows it (word 1 excepted): a direction adverb.
      {"go/31 to/90 home/99 {they/82}0", "", "go/31 to/90 home/99 {they/82}0"},
      {"go/31 home/1", "", "go/31 home/99"},
      {"{home/1 town/1}0", "", "{home/1 town/1}0"},
      {"walk/31 north/27", "", "walk/31 north/99"},
      {"{the/116 above/99 remarks/15}0", "", "{the/116 above/21 remarks/15}0"},
      {"above/99 {it/82}0", "", "above/99 {it/82}0"},
      // "own" after a subject or modal is the verb "own2".
      {"{we/82}6 {own/21}0 {cars/15}0", "", "{we/82}6 own2/1 {cars/15}0"},
      {"must/32 {own/21}0", "", "must/32 own2/1"},
      {"to/90 {own/21}0", "", "to/90 own2/1"},
      {"{they/82}6 later/99 {own/21}0", "", "{they/82}6 later/99 own2/1"},
      {"{their/104 own/21 car/1}0", "", "{their/104 own/21 car/1}0"},
      {"to/90 {own/21 car/1}0", "", "to/90 {own/21 car/1}0"},
  };
  ExpectRuleCases(cases, Pass);
}

// Rules 5 to 8: "provided", "forward", "close", "near".
TEST(EnglishAdverbConjunctionReadings, ProvidedForwardCloseNear) {
  const RuleCase cases[] = {
      // "provided" after "be" or "have", or before "for", "with", "by": the verb.
      {"{it/82}6 is/32 provided/51*31*91", "1.lemma=be", "{it/82}6 is/32 provided/31"},
      {"{it/82}6 is/32 not/99 provided/51*31*91", "1.lemma=be", "{it/82}6 is/32 not/99 provided/31"},
      {"provided/51*31*91 for/90 {them/82}4", "", "provided/31 for/90 {them/82}4"},
      // Before a noun group and a conjugated verb: the conjunction.
      {"provided/51*31*91 {you/82}0 pay/31", "", "provided/91 {you/82}0 pay/31"},
      {"provided/51*31*91 {you/82}0 in/90 {time/1}4 pay/31", "", "provided/91 {you/82}0 in/90 {time/1}4 pay/31"},
      // Else the participle "provided2".
      {"provided/51*31*91 {the/116 data/1}0", "", "provided2/1 {the/116 data/1}0"},
      {"the/116 provided/51*31*91", "", "the/116 provided2/1"},
      // "forward": after an adjective context an adjective joining the group.
      {"the/116 forward/27*21*31*99 {line/1}0", "", "the/116 {forward/21 line/1}0"},
      {"forward/27*21*31*99 {it/82}0", "", "forward/31 {it/82}0"},
      {"to/94 forward/27*21*31*99", "", "to/94 forward/31"},
      {"would/32 not/99 forward/27*21*31*99", "", "would/32 not/99 forward/31"},
      {"came/52 forward/27*21*31*99", "", "came/52 forward/99"},
      // "close".
      {"the/116 close/27*21*31*99 {friend/1}0", "", "the/116 {close/21 friend/1}0"},
      {"at/90 close/27*21*31*99 {range/1}0", "", "at/90 {close/21 range/1}4"},
      {"{I/82}6 close/27*21*31*99 {it/82}0", "", "{I/82}6 close/31 {it/82}0"},
      {"will/94 not/99 close/27*21*31*99", "", "will/94 not/99 close/31"},
      {"close/27*21*31*99 {friends/15}0", "", "{close/21 friends/15}0"},
      {"came/52 close/27*21*31*99", "", "came/52 close/99"},
      // "near".
      {"the/116 near/27*21*90*99 {future/1}0", "", "the/116 {near/21 future/1}0"},
      {"sat/52 near/27*21*90*99 {the/116 house/1}0", "", "sat/52 near/90 {the/116 house/1}0"},
      {"{John's/65}0 near/27*21*90*99 {house/1}0", "", "{John's/65}0 near/99 {house/1}0"},
      {"came/52 near/27*21*90*99", "", "came/52 near/99"},
  };
  ExpectRuleCases(cases, Pass);
}

// Rules 9 to 11: modifiers of code 3, "pretty"/"still", code 27.
TEST(EnglishAdverbConjunctionReadings, ModifiersAndCode27) {
  const RuleCase cases[] = {
      {"{top/3 floor/1}0", "", "{top/22 floor/1}0"},
      {"{the/116 top/3}0", "", "{the/116 top/1}0"},
      {"{top/3 5/80+25}0", "", "{top/22 5/80}0"},
      {"{top/3 five/80}0", "", "{top/1 five/80}0"},
      {"{still/21 smaller/21 houses/15}0", "", "{still/99+205 smaller/21 houses/15}0"},
      {"{still/21 water/1}0", "", "{still/21 water/1}0"},
      {"{pretty/21}0", "", "{pretty/21}0"},
      // "first".
      {"{the/116 first/27 day/1}0", "", "{the/116 first/21 day/1}0"},
      {"{first/27 two/80+22}0", "", "{first/21 two/80}0"},
      {"came/52 first/27", "", "came/52 first/99"},
      // "dead".
      {"{dead/27 tired/21}0", "", "dead/99 {tired/21}0"},
      {"{dead/27 man/1}0", "", "{dead/21 man/1}0"},
      // A noun after it.
      {"{fast/27 car/1}0", "", "{fast/21 car/1}0"},
      // No "be" before it: the adjective only inside a group after an article ...
      {"{the/116 better/27}0", "", "{the/116 better/21}0"},
      {"{the/116 very/99 better/27 one/80}0", "", "{the/116 very/99 better/21 one/80}0"},
      {"runs/32 {fast/27}0", "", "runs/32 fast/99"},
      {"{she/82}6 runs/32 fast/27 ,=13 {he/82}0", "", "{she/82}6 runs/32 fast/99 , {he/82}0"},
      // ... and after a form of "be".
      {"is/32 round/27", "", "is/32 {round/21}17"},
      {"is/32 outside/27", "", "is/32 outside/99"},
      {"is/32 fast/27 asleep/21", "", "is/32 fast/99 asleep/21"},
      {"is/32 fast/27 ,=13 {he/82}0", "", "is/32 {fast/21}17 , {he/82}0"},
      // The nearest verb decides: "runs" after "is".
      {"is/32 {it/82}0 that/91 runs/32 fast/27", "", "is/32 {it/82}0 that/91 runs/32 fast/99"},
      // An adverb leaves the group it ends.
      {"{the/116 car/1 fast/27}0", "", "{the/116 car/1}0 fast/99"},
  };
  ExpectRuleCases(cases, Pass, FeatureSet{}.Include(205));
}

// The provisional noun readings of walk 1 and what walk 3 gives back.
TEST(EnglishAdverbConjunctionReadings, ProvisionalReadings) {
  const RuleCase cases[] = {
      // Code 27 with an adjective sense reads 21 during the rules; rule 11 settles it.
      {"{fast/27*27:4 car/1}0", "", "{fast/21 car/1}0"},
      {"runs/32 fast/27*27:4", "", "runs/32 fast/99"},
      // Code 6 with a noun sense reads 3; rule 9 settles it.
      {"{iron/6*6:1 gate/1}0", "", "{iron/22 gate/1}0"},
      // Other codes get their own code back.
      {"{the/116 walk/4*4:1}0", "", "{the/116 walk/4}0"},
      {"{the/116 walks/17*17:1}0", "", "{the/116 walks/17}0"},
      // A verb sense first: no provisional reading.
      {"{the/116 walk/4*4:8}0", "", "{the/116 walk/4}0"},
  };
  ExpectRuleCases(cases, Pass);
  EnglishUtterance u("{fast/27*27:4 car/1}0 {the/116 walk/4*4:1}0");
  u->ResolveAdverbsAndConjunctions();
  for (int i = 0; i < u->WordCount(); ++i) EXPECT_FALSE(u->Word(i)->ProvisionalCodeMark) << i;
}

// Rule 12: conjunction or preposition.
TEST(EnglishAdverbConjunctionReadings, ConjunctionOrPreposition) {
  const RuleCase cases[] = {
      // Before a noun group and a predicate verb: a conjunction, the group its subject.
      {"after/96 {the/116 war/1}0 ended/52", "", "after/91 {the/116 war/1}6 ended/52", "3:ED_poPKD"},
      {"after/96 {he/82}0 left/32 {the/116 town/1}4", "", "after/91 {he/82}6 left/32 {the/116 town/1}4",
       "0:PKD_GN_GNP_V"},
      {"after/96 {the/116 war/1}0 of/90 {Troy/1}4 ended/32", "",
       "after/91 {the/116 war/1}6 of/90 {Troy/1}4 ended/32", "0:PKD_GN_GNP_V"},
      // Before a noun group and no verb: a preposition.
      {"after/96 {the/116 war/1}0", "", "after/90 {the/116 war/1}4"},
      {"after/96 {the/116 war/1}0 {he/82}0 left/32", "", "after/90 {the/116 war/1}4 {he/82}0 left/32"},
      {"after/96 {the/116 house/1}0 being/41 built/51#2", "", "after/90 {the/116 house/1}4 being/41 built/51"},
      {"after/96 {the/116 race/1}0 running/41", "", "after/90 {the/116 race/1}4 running/41"},
      // "you" before a verb and an object pronoun.
      {"after/96 {you/82}0 told/51 him/82", "", "after/91 {you/82}6 told/51 him/82", "2:ED_poPKD"},
      {"after/96 {you/82}0 told/51 it/82", "", "after/90 {you/82}4 told/51 it/82"},
      // No noun group after it.
      {"after/96 all/99 {the/116 war/1}0", "", "after/90 {all/99 the/116 war/1}4"},
      {"after/96 there/99 was/52", "2.lemma=be", "after/91 there/99 was/52"},
      {"look/31 after/96", "", "look/31 after/99"},
      {"look/31 after/90 ,=13", "", "look/31 after/99 ,"},
      // "the" or "an" alone before it joins the group after it.
      {"{the/116}0 after/96 {effects/15}0", "", "{the/116 after/99 effects/15}0"},
      {"{a/117}0 after/96 {effects/15}0", "", "{a/117}0 after/90 {effects/15}4"},
      // "since".
      {"since/96 {what/82}0 {people/15}0 say/31", "", "since/91 {what/82}0 {people/15}0 say/31"},
      {"has/32 since/96 grown/51", "1.lemma=have", "has/32 since/99 grown/51"},
      {"has/32 since/99*90*91*99 {grown/51 men/15}0", "0.lemma=have", "has/32 since/99 {grown/51 men/15}0"},
      {"has/32 since/99*90*91*99 {grown/51 men/15}0", "0.lemma=see", "has/32 since/90 {grown/51 men/15}4"},
      // By its code set: conjunction, preposition and adverb.
      {"since/99*90*91*99 {the/116 war/1}0", "", "since/90 {the/116 war/1}4"},
      {"since/99*90*99 {the/116 war/1}0", "", "since/99 {the/116 war/1}0"},
      {"since/99*91*99 {the/116 war/1}0", "", "since/99 {the/116 war/1}0"},
  };
  ExpectRuleCases(cases, Pass);
}

// Rule 13: preposition or adverb.
TEST(EnglishAdverbConjunctionReadings, PrepositionOrAdverb) {
  const RuleCase cases[] = {
      {"in/90*90*99 {the/116 house/1}0", "", "in/90 {the/116 house/1}4"},
      {"{off/99 the/116 table/1}0", "", "off/90 {the/116 table/1}4"},
      {"{big/21 over/90 sea/1}0", "", "{big/21}0 over/90 {sea/1}4"},
      {"{big/21 over/99 sea/1}0", "", "{big/21 over/99 sea/1}0"},
      {"came/52 in/90*90*99", "", "came/52 in/99"},
      {"in/90*90*99 that/105", "", "in/90 that/105"},
      {"{he/82}6 came/52 by/90*90*99 :", "", "{he/82}6 came/52 by/90"},
      {"{he/82}6 came/52 by/90*90*99", "", "{he/82}6 came/52 by/99"},
      // Code 99 stays an adverb except for the particles of the list.
      {"up/99*90*99 {the/116 hill/1}0", "", "up/99 {the/116 hill/1}0"},
      {"along/99*90*99 {the/116 road/1}0", "", "along/90 {the/116 road/1}4"},
      // "about" before a quantity is an adverb at the start of the group.
      {"waited/52 about/90*90*99 {five/80+22 minutes/15}4", "", "waited/52 {about/99 five/80 minutes/15}0"},
      {"in/90 about/90*90*99 {five/80+22 minutes/15}4", "", "in/90 {about/99 five/80 minutes/15}4"},
      {"waited/52 about/90*90*99 {the/116 minutes/15}0", "", "waited/52 about/90 {the/116 minutes/15}4"},
  };
  ExpectRuleCases(cases, Pass);
}

// Rule 13's phrasal test: after a participle and a preposition forming a
// phrase of the main dictionary the word is read again; else it is an
// adverb (feature 15) opening the group after it.
TEST(EnglishAdverbConjunctionReadings, PhrasalTest) {
  FixtureDictionarySet set({{"engpol5.sg", kKindMain, EngineLines({"look out_#8 wyglądać *8", "out_#51 z $2 #5 na zewnątrz"})}},
                           "adverb_conjunction_readings");
  const RuleCase cases[] = {
      {"looked/51 out/90 of/90*90*99 {the/116 window/1}0", "0.lemma=look",
       "looked/51 out/90 of/90 {the/116 window/1}4"},
      {"gazed/51 out/90 of/90*90*99 {the/116 window/1}0", "0.lemma=gaze",
       "gazed/51 out/90 {of/99+15 the/116 window/1}0"},
      // Not after a participle: no phrase is looked for.
      {"the/116 out/90 of/90*90*99 {the/116 window/1}0", "", "the/116 out/90 {of/99+15 the/116 window/1}0"},
  };
  ExpectRuleCases(cases, Pass, FeatureSet{}.Include(15), set.Subset);
}

// Rule 14: code 95.
TEST(EnglishAdverbConjunctionReadings, Code95) {
  FixtureDictionarySet set({{"eng5.skt", kKindCategories, {"time$=time,day"}}}, "adverb_conjunction_readings");
  const RuleCase cases[] = {
      {"for/95 {he/82}0 was/52 tired/21", "", "for/91 {he/82}0 was/52 tired/21"},
      {"for/95 ,=13 {he/82}0", "", "for/91 , {he/82}0"},
      {"for/95 there/99 is/32", "2.lemma=be", "for/91 there/99 is/32"},
      {"stayed/52 ,=13 for/95 {the/116 rain/1}0 falls/32", "", "stayed/52 , for/91 {the/116 rain/1}6 falls/32"},
      {"stayed/52 ,=13 for/95 {the/116 rain/1}0 fell/52", "", "stayed/52 , for/90 {the/116 rain/1}4 fell/52"},
      {"stayed/52 for/95 {the/116 rain/1}0 falls/32", "", "stayed/52 for/90 {the/116 rain/1}4 falls/32"},
      {"for/95 {the/116 house/1}0", "", "for/90 {the/116 house/1}4"},
      {"for/95 almost/99 {a/117 year/1}0", "", "for/90 {almost/99 a/117 year/1}4"},
      {"until/95 {he/82}0 came/52", "", "until/91 {he/82}6 came/52", "2:ED_poPK"},
      {"until/95 {he/82}0 in/90 {time/1}4 comes/32", "", "until/91 {he/82}6 in/90 {time/1}4 comes/32",
       "0:PK_GN_GNP_V"},
      {"until/95 {the/116 end/1}0", "", "until/90 {the/116 end/1}4"},
      {"until/95 {the/116 end/1}0 coming/41", "", "until/90 {the/116 end/1}4 coming/41"},
      {"until/95 that/91 {day/1}0", "2.lemma=day", "until/90 {that/91 day/1}4"},
      {"until/95 that/91 {house/1}0", "2.lemma=house", "until/91 that/91 {house/1}0"},
      {"until/95 ,=13", "", "until/91 ,"},
  };
  ExpectRuleCases(cases, Pass, {}, set.Subset);
}

// Rule 15: "about" for a Polish target.
TEST(EnglishAdverbConjunctionReadings, About) {
  FixtureDictionarySet set({{"engpol5.sg", kKindMain, EngineLines({"about_#51 o $6, około $2 #5 około, mniej więcej", "five_#55 pięć *53", "about2_#51 około $2"})},
                            {"eng5.skt", kKindCategories, {"time$=hour,day"}}},
                           "adverb_conjunction_readings");
  const FieldCase cases[] = {
      // Before a quantity: "około" governing the genitive.
      {"waited/52 about/90*90*99 {five/80+22 minutes/15}4", "", kLangPolish, "1.forced=około $2; 1.code=99"},
      {"waited/52 about/90*90*99 an/117 {hour/1}0", "3.lemma=hour", kLangPolish, "1.forced=około $2"},
      {"waited/52 about/90*90*99 {an/117 apple/1}0", "3.lemma=apple", kLangPolish, "1.forced=; 1.code=90"},
      {"waited/52 about/90*90*99 {five/80+22 minutes/15}4", "", kLangGerman, "1.forced=; 1.code=99"},
      // After a preposition: "około".
      {"from/90 about/99 here/99", "", kLangPolish, "1.forced=około"},
      {"from/90 about/99 here/99", "", kLangGerman, "1.forced="},
      // A preposition before a number word that is no cardinal: "about2".
      {"talked/52 about/90 {1999/80+22+30}0", "", kLangPolish, "1.text=about2; 1.forced="},
      {"talked/52 about/90 {the/116 war/1}0", "", kLangPolish, "1.text=about; 1.forced=; 1.code=90"},
  };
  ExpectFieldCases(cases, set.Subset, Pass);
}

}  // namespace
}  // namespace vrk
