// The final idiom list: small idioms and word-order moves, "there is",
// the default tenses of participles and gerunds, and the web-site context
// that later utterances of the same text read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::EngineLines;
using testing_support::EnglishUtterance;
using testing_support::ExpectFieldCases;
using testing_support::ExpectRuleCases;
using testing_support::FieldCase;
using testing_support::FieldsOf;
using testing_support::FixtureDictionarySet;
using testing_support::FixtureLines;
using testing_support::RuleCase;

std::vector<FixtureLines> FinalIdiomFixture() {
  return {{"engpol5.sg",
           kKindMain,
           EngineLines({"is_#8 być *8", "was_#8 być *8", "continues_#8 kontynuować *8", "need_#8 potrzebować *8",
                        "car_#1 samochód *0", "sales_#15 sprzedaż *2", "factory_#1 fabryka *2", "it1_#50 to *51",
                        "site_#1 miejsce *3", "web site_#1 witryna *2", "verymuch1_#5 bardzo", "very_#5 bardzo",
                        "much_#56 dużo", "cold_#1 przeziębienie *3 #4 zimny *5", "fine_#4 dobry *5",
                        "o'clock_#5 godzina"})}};
}

constexpr int kPl = kLangPolish;
constexpr int kDe = kLangGerman;

TEST(EnglishFinalIdioms, RenderingsAndMarks) {
  FixtureDictionarySet set(FinalIdiomFixture(), "final_idioms");
  const FieldCase cases[] = {
      // "near" before a bare noun group: a preposition with the genitive.
      {"near/99 {the/80 house/1}0", "", kPl, "0.code=90; g1.case=2"},
      {"{near/21 house/1}0", "", kPl, "0.code=90"},
      {"{the/80 near/21 future/1}0", "", kPl, "1.code=21"},
      // "there" + "be": the noun group before a place becomes the subject.
      {"there/99 is/32 {a/80 cat/1}0 on/90 {the/80 roof/1}4", "", kPl, "0.out=0; g2.kind=6"},
      {"there/99+135 is/32 {a/80 cat/1}0 on/90 {the/80 roof/1}4", "", kPl, "0.out=1; g2.kind=0"},
      // "there is no": "nie ma" + genitive on present forms only.
      {"there/99 is/32 {no2/80 money/1}0", "", kPl, "0.out=0; 1.forced=mieć *8; 1.tgen=4; g2.kind=6; g2.tcase=2"},
      {"there/99 is/32 {no2/80 money/1}0", "", kDe, "0.out=0; 1.forced=; g2.kind=6; g2.tcase=0"},
      {"there/99 was/32 {no2/80 money/1}0", "", kPl, "0.out=0; 1.forced=; 1.tgen=4; g2.tcase=2"},
      {"there/99 was/32 {no2/80 money/1}0", "1.tvf=1", kPl, "1.forced=mieć *8"},
      {"there/99 were/32 {cats/15}0", "g2.num=2", kPl, "0.out=0; 1.forced=; g2.kind=6; g2.tcase=0"},
      {"there/99 will/32 be/31 {nothing/82}0", "", kPl, "0.out=0; 2.tgen=4; g3.kind=6; g3.tcase=2"},
      {"there/99 is/32 {the/80 man/1}0", "", kPl, "0.out=0; g2.kind=0"},
      // "Is there any milk?": a question, "there" silent; not after a subject.
      {"is/32 there/99 {any/80 milk/1}0 ?", "", kPl, "1.out=0"},
      {"is/32 there/99 {any/80 milk/1}0 ?", "", kDe, "1.out=1"},
      {"{it/82}6 is/32 there/99", "", kPl, "2.out=1"},
      // An article before an adjective alone: its noun reading, the group's head.
      {"{I/82}6 have/31 {a/80 cold/21}11", "", kPl, "3.code=1; 3.f183=1"},
      {"{a/80 cold/21 day/1}0", "", kPl, "1.code=21"},
      {"{a/80 fine/21}0", "", kPl, "1.code=21"},
      // "the rich" outside the subject: the people, plural.
      {"{the/80 rich/21}0", "", kPl, "g0.num=2"},
      {"{the/80 rich/21}6", "", kPl, "g0.num=0"},
      // "continue to" + infinitive: "nadal" and the infinitive takes over the verb's forms.
      {"{he/82}6 continues/32 to/94 work/31", "1.lemma=continue 1.vt=1 1.pn=3 1.tvf=1 1.N=1 3.vt=9", kPl,
       "1.forced=nadal; 3.vt=1; 3.pn=3; 3.tvf=1; 3.N=1; 3.f21=1"},
      {"{he/82}6 continues/32 to/94 work/31", "1.lemma=continue 1.vt=1 3.vt=9", kDe, "1.forced=; 3.vt=9"},
      {"{you/82}6 need/32 not/99 go/31", "1.lemma=need 1.N=1", kPl, "1.forced=musieć *8"},
      {"{you/82}6 need/32 not/99 go/31", "1.lemma=need", kPl, "1.forced="},
      // Person and tense from the predicate before; the number of a noun modifier.
      {"{he/82}6 works/32 go/31+188 be/31+189", "1.vt=1 1.tvf=1 1.pn=3 1.tp=3 2.out=0",
       kPl, "2.vt=1; 2.tvf=1; 3.pn=3; 3.tp=3"},
      {"{car/1 factory/1+183}0", "", kPl, "0.tnum=1; 1.tnum=-1"},
      {"{sales/15 factory/1+183}0", "", kPl, "0.tnum=2"},
      {"{the/80 problem/1}6 is/32 that4/91", "2.lemma=be", kPl, "2.f222=1"},
      // "it is John who came": "właśnie John przyszedł".
      {"it1/82 is/32 {John/1}0 who1/82 came/52", "", kPl, "1.forced=właśnie; 3.out=0"},
      {"it1/82 is/32 {John/1}0 who1/82", "", kPl, "1.forced=; 3.out=1"},
      // Default tenses of participles and gerunds.
      {"broken/53#1 cut/53#2 swimming/41@2 running/41@1 singing/41@3 walking/41@1+35 told/53#1+77", "6.vt=7",
       kPl, "0.vt=31; 1.vt=2; 2.vt=32; 3.vt=30; 4.vt=33; 5.vt=34; 6.vt=7"},
      {"broken/53#1", "0.tvf=9", kPl, "0.vt=0"},
      {"{he/82}6 having/41 been/53 seen/53", "", kPl, "2.out=0"},
      // A verb before the subject; "it" of "rain" is not written in Polish.
      {"is/32 {he/82}6 ready/21", "", kPl, "0.f100=1; 1.f100=0"},
      {"{it/82}6 rains/32", "1.lemma=rain 1.vt=1", kPl, "0.out=0"},
      {"{it/82}6 rains/32", "1.lemma=rain 1.vt=1", kDe, "0.out=1"},
      {"{it/82}6 is/32+43 raining/41+37", "1.vt=1 2.lemma=rain", kPl, "0.out=0"},
      {"{it/82}6 is/32+43 coming/41+37", "1.vt=1 2.lemma=come", kPl, "0.out=1"},
      // "it is" + a clock time: "Jest dziesiąta.", "Jest kwadrans po piątej."
      {"{it/82}6 is/32 {ten/80}0 o'clock/99", "1.vt=1", kPl, "0.out=0; 1.ready=jest"},
      {"{it/82}6 is/32 {a/80 quarter/1}0 past/90 {5/80+22}0", "1.vt=1", kPl, "0.out=0; 1.ready=jest"},
      {"{it/82}6 is/32 {big/21}17", "1.vt=1", kPl, "0.out=1; 1.ready="},
      {"{it/82}6 is/32 {ten/80}0 o'clock/99", "1.vt=1", kDe, "0.out=1; 1.ready="},
  };
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::ApplyFinalIdiomList);
}

TEST(EnglishFinalIdioms, WordOrderAndVeryMuch) {
  FixtureDictionarySet set(FinalIdiomFixture(), "final_idioms");
  const RuleCase cases[] = {
      {"{it/82}6 is/32 {big/21}17 enough/99", "", "{it/82}6 is/32 enough/99 {big/21}17"},
      {"{he/82}6 has/32 not/99 yet/99 come/53", "", "{he/82}6 has/32 yet/99 not/99 come/53"},
      {"{he/82}6 has/32 not/99 yet/99 come/53", "2.out=0", "{he/82}6 has/32 not/99 yet/99 come/53"},
      // "yet" at the end before the negated verb of its clause; not past a clause start.
      {"{he/82}6 has/32 not/99 come/53 yet/99", "3.N=2", "{he/82}6 has/32 not/99 yet/99 come/53"},
      {"{I/82}6 have/32 not/99 seen/53 {him/82}11 yet/99", "3.N=2", "{I/82}6 have/32 not/99 yet/99 seen/53 {him/82}11"},
      {"{he/82}6 has/32 come/53 yet/99", "", "{he/82}6 has/32 come/53 yet/99"},
      {"{he/82}6 did/32 not/99 say/31 {she/82+49}6 came/52 yet/99", "3.N=2",
       "{he/82}6 did/32 not/99 say/31 {she/82}6 came/52 yet/99"},
      {"{he/82}6 can/32+45 hardly/99 swim/31+39", "", "{he/82}6 hardly/99 can/32 swim/31"},
      {"{English/21 painting/1}0", "", "{painting/1 English/21}0"},
      {"{cats/15}0 ,/99 and/91 {dogs/15}0", "", "{cats/15}0 ,/99 and/91 {dogs/15}0"},
      // "very much" as one adverb: at the end, before an article, or after a
      // verb (past its object pronouns) before a participle.
      {"{I/82}6 like/32 {you/82}11 very/99 much/99", "", "{I/82}6 like/32 {you/82}11 verymuch1/99"},
      {"{I/82}6 was/32 very/99 much/99 surprised/53", "", "{I/82}6 was/32 verymuch1/99 surprised/53"},
      {"{I/82}6 have/32 very/99 much/99 {money/1}11", "", "{I/82}6 have/32 very/99 much/99 {money/1}11"},
  };
  ExpectRuleCases(cases, &TWypowiedzenieEn::ApplyFinalIdiomList, {}, set.Subset);

  EnglishUtterance comma("{cats/15}0 ,/99 and/91 {dogs/15}0", set.Subset);
  comma->ApplyFinalIdiomList();
  EXPECT_EQ(FieldsOf(*comma, "1.out; 2.out"), "1.out=0; 2.out=1");

  // "there was" before no subject: neuter singular, for German the "es" form.
  for (const int target : {kPl, kDe}) {
    EnglishUtterance was("there/99+135 was/32 {a/80 storm/1}0", set.Subset, target);
    was->ApplyFinalIdiomList();
    EXPECT_EQ(was->Word(1)->GenderClass, target == kPl ? 4 : 3);
    EXPECT_EQ(was->Word(1)->VerbNumber, 1);
  }
}

TEST(EnglishFinalIdioms, TheWebSiteContextLastsAsLongAsTheUtteranceList) {
  FixtureDictionarySet set(FinalIdiomFixture(), "final_idioms");
  EnglishUtterance first("{the/80 web_site/1}0 is/32 new/21", set.Subset);
  first->ApplyFinalIdiomList();
  first->ApplyFinalIdiomList();
  EXPECT_EQ(first.List().SiteMentions, std::vector<std::string>{"web site"});

  // A later utterance of the same list: "site" is a web site.
  EnglishUtterance later("{the/80 site/1}0 is/32 down/21", first.List());
  later->ApplyNounRenderings();
  EXPECT_EQ(FieldsOf(*later, "1.forced"), "1.forced=witryna *2");

  // Another list does not know of it.
  EnglishUtterance other("{the/80 site/1}0 is/32 down/21", set.Subset);
  other->ApplyNounRenderings();
  EXPECT_EQ(FieldsOf(*other, "1.forced"), "1.forced=");

  // In the same utterance the phrase is found without the context.
  EnglishUtterance both("{the/80 web_site/1}0 and/91 {the/80 site/1}0", set.Subset);
  both->ApplyNounRenderings();
  EXPECT_EQ(FieldsOf(*both, "4.forced"), "4.forced=witryna *2");
}

}  // namespace
}  // namespace vrk
