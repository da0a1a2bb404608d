// Function words and quantifiers: each rule of the walk with a case where
// it applies and one where its inner condition fails, the deletions and the
// subjunctive mark of the walk's tail, the word helpers (like, left,
// little, one), the time and animal marks and the determiner marks.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::DescribeWords;
using testing_support::EngineLines;
using testing_support::EnglishUtterance;
using testing_support::ExpectFieldCases;
using testing_support::FieldCase;
using testing_support::FieldsOf;
using testing_support::FixtureDictionarySet;
using testing_support::FixtureLines;
using testing_support::RuleTraces;
using testing_support::SetFields;
using testing_support::TestBuildGuard;

constexpr int kPl = kLangPolish;
constexpr int kDe = kLangGerman;
constexpr int kFr = kLangFrench;

std::vector<FixtureLines> Fixture() {
  return {{"engpol5.sg",
           kKindMain,
           EngineLines({"some_#56 jakiś *52, kilka *53, trochę", "any_#56 jakikolwiek *5", "of_#51 z $2",
                        "as_#52 jak #5 tak", "ever_#5 kiedykolwiek", "and_#52 i", "a_#56 jeden *53",
                        "an_#56 jeden *53", "every_#56 każdy *5", "very much_#5 bardzo", "little_#4 mały *5",
                        "a little_#56 trochę", "when_#52 kiedy", "while_#52 podczas gdy",
                        "like_#51 jak #8 lubić *8", "like1_#8 lubić *8", "like2_#51 jak",
                        "leave_#8 zostawić *9", "left_#4 lewy *5", "left0_#4 lewy *5", "left4_#8 zostać *9"})},
          {"eng5.skt",
           kKindCategories,
           {"time$=day,hour,week,time", "animal$=dog", "uncountable$=water", "money$=dollar"}}};
}

void Walk(TWypowiedzenieEn& u) { u.ResolveFunctionWords(); }

TEST(EnglishFunctionWords, RulesOneToNine) {
  FixtureDictionarySet set(Fixture(), "function_words");
  const FieldCase cases[] = {
      // due to: a preposition before a verb form, else the adjective out of its group.
      {"due/21 to/90 go/31", "", kPl, "0.text=due2"},
      {"{due/21}17 to/90 {the/80 rain/1}0", "", kPl, "0.text=due1; g0.kind=0"},
      // some of + a plural group: "kilka", "of" dropped unless "them", the
      // genitive or, after a preposition, group flag 22.
      {"some/80 of/90 {the/80 books/15}0", "g2.num=2", kPl, "0.forced=kilka *53; 0.f204=1; 1.out=0; g2.tcase=2"},
      {"some/80 of/90 {them/82}0", "g2.num=2", kPl, "0.forced=kilka *53; 1.out=1; g2.tcase=2"},
      {"in/90 some/80 of/90 {the/80 books/15}0", "g3.num=2", kPl,
       "1.forced=kilka *53; 2.out=0; g3.flag22=1; g3.tcase=0"},
      {"some/80 of/90 {the/80 books/15}0", "g2.num=2", kDe, "0.forced=; 0.f204=0; 1.out=1"},
      {"{all/80}0 of/90 {the/80 books/15}0", "g2.num=2", kPl, "g0.num=2; 0.forced="},
      {"some/80 of/90 {whom/82}0", "", kPl, "0.forced=niektórzy *405; 2.f180=1"},
      {"some/80 of/90 {whom/82}0", "", kDe, "0.forced=; 2.f180=1"},
      {"some/80 of/90 {the/80 water/1}0", "", kPl, "0.forced=trochę; 1.out=1"},
      {"any/80 of/90 {the/80 water/1}0", "", kPl, "0.forced=; 1.out=1"},
      // some by its group and the words after it.
      {"{some/80 20/80+22 books/15}0", "g0.num=2", kPl, "0.forced=jakiś *52; 0.text=some"},
      {"{some/80 20/80+22 books/15}0", "g0.num=2", kDe, "0.forced=; 0.text=some2"},
      {"{some/80}6 say/31", "g0.num=2 1.vt=1", kPl, "0.text=some4"},
      {"{some/80}0 of/90 these/80", "g0.num=2", kPl, "0.text=some2; 1.out=0"},
      {"some/80 {books/15}0", "g1.num=2", kPl, "0.text=some2"},
      {"some/80 {water/1}0", "1.lemma=water", kPl, "0.text=some1"},
      {"some/80 {man/1}0", "", kPl, "0.text=some; 0.forced=jakiś *52"},
      {"some/80 {man/1}0", "", kDe, "0.text=some; 0.forced="},
      {"some/80", "", kPl, "0.text=some3"},
      // both + preposition ... and + the same preposition.
      {"both/80 in/90 {London/1}4 and/91 in/90 {Paris/1}4", "", kPl, "0.text=both3; 3.text=and2"},
      {"both/80 in/90 {London/1}4 and/91 at/90 {home/1}4", "", kPl, "0.text=both; 3.text=and"},
      // as ... as ever; between ... and.
      {"as/91 {good/21}17 as/91 ever/99", "", kPl, "0.forced=tak; 2.forced=jak; 3.forced=zawsze; 0.text=as"},
      {"as/91 {good/21}17 as/91 always/99", "", kPl, "0.forced=; 0.text=as1"},
      {"between/90 {London/1}4 and/91 {Paris/1}0", "", kPl, "g3.kind=5; 2.forced=a"},
      {"between/90 {London/1}4 or/91 {Paris/1}0", "", kPl, "g3.kind=0"},
      // the + comparative ... the + comparative.
      {"the/80 {sooner/21}17 the/80 {better/21}17", "1.deg=1 3.deg=1 0.out=0 2.out=0", kPl,
       "0.text=the2; 0.out=1; 2.text=the3; 2.out=1"},
      {"the/80 {sooner/21}17 the/80 {house/1}0", "1.deg=1", kPl, "0.text=the; 2.text=the"},
      // as + adjective ... as; after a preposition the group takes "as" in.
      {"as/91 big/21 as/91 {John/1}0", "", kPl, "0.text=as1; 2.text=as"},
      {"in/90 as/91 {big/21}17 as/91 {yours/82}0", "", kPl, "1.text=as1; g1.span=1-2; g1.kind=4"},
      {"as/91 big/21 is/32 as/91", "", kPl, "0.text=as"},
      {"as/91 {John/1}0 as/91", "", kPl, "0.text=as"},
      // too.
      {"too/99 big/21", "", kPl, "0.text=too1"},
      {"too/99 much/80", "", kPl, "0.text=too1"},
      {"too/99 tired/51#1", "", kPl, "0.text=too1"},
      {"{me/82}0 too/99", "", kPl, "1.text=too2"},
  };
  ExpectFieldCases(cases, set.Subset, Walk);
}

TEST(EnglishFunctionWords, RulesTenToThirty) {
  FixtureDictionarySet set(Fixture(), "function_words");
  const FieldCase cases[] = {
      // "a" as the preposition of a frequency, keeping its code.
      {"{50/80+22}0 km/15 an/116 {hour/1}0", "1.saved=17", kPl,
       "2.text=a2; 2.code=116; 2.class=5; g3.kind=4; g3.case=4"},
      {"{three/80+22 times/15}0 a/116 {day/1}0", "1.lemma=time 3.lemma=day", kPl,
       "2.text=a2; 2.out=1; g3.kind=4; g3.case=4; g3.span=3-3"},
      {"{three/80+22 times/15}0 a/116 {day/1}0", "1.lemma=time 3.lemma=day", kDe, "2.text=a2; g3.case=0"},
      {"several_times/15 a/116 {week/1}0", "2.lemma=week", kPl, "1.text=a2"},
      {"{five/80+22 dollars/15}0 an/116 {hour/1}0", "1.lemma=dollar 3.lemma=hour", kPl, "2.text=a2"},
      {"{five/80+22 books/15}0 a/116 {day/1}0", "1.lemma=book 3.lemma=day", kPl, "2.text=a"},
      // "a Mr Smith"; "a third of".
      {"a/116 Mr/1 {Smith/1}0", "0.out=0", kPl, "0.text=a1; 0.out=1"},
      {"{a/116 third/80*80:455}0 of/90 {it/82}0", "0.out=0", kPl, "0.forced=jedna *25; 0.out=1; g0.tgen=3"},
      {"{a/116 third/80*80:455}0 of/90 {it/82}0", "0.out=0", kDe, "0.forced=; 0.out=0; g0.tgen=-1"},
      // still, just, very, only as adjectives, joining or forming a group.
      {"the/80 very/99 {man/1}0", "", kPl, "1.code=21; 1.class=2; g1.span=1-2"},
      {"the/80 only/99 {one/80}0", "", kPl, "1.code=21; g1.span=1-2"},
      {"{it/82}6 is/32 still/99", "1.lemma=be", kPl, "2.code=21; g2.span=2-2"},
      {"{it/82}6 is/32 still/99 here/99", "1.lemma=be", kPl, "2.code=99"},
      // well as the noun after a determiner.
      {"{the/80}0 well/99", "", kPl, "1.text=well2; g0.span=0-1; 1.f183=1"},
      {"very/99 well/99", "", kPl, "1.text=well"},
      // all the more; these/those before a noun group.
      {"all/80 the/80 more/80", "", kPl, "0.text=all3"},
      {"all/80 the/80 same/21", "", kPl, "0.text=all"},
      {"{those/80}0 {people/15}0", "g1.gen=3", kPl, "g0.gen=3; g0.flag21=1"},
      {"{those/80}0 are/32", "", kPl, "g0.flag21=0"},
      // many of which; enough + noun.
      {"many/80 of/90 which/82", "", kPl, "2.tnum=2; 2.f180=1"},
      {"much/80 of/90 which/82", "", kPl, "2.tnum=-1; 2.f180=1"},
      {"{all/80}0 of/90 which/82", "", kPl, "2.f180=0"},
      {"enough/80 {money/1}0", "", kPl, "g1.kind=20"},
      {"enough/80 {big/21}17", "", kPl, "g1.kind=17"},
      // "No smoking"; while/when + -ing.
      {"no2/80 smoking/41", "", kPl, "0.text=no1; 1.tvf=27; 1.ing=2; 1.f12=1"},
      {"no2/80 smoking/41", "", kDe, "0.text=no1; 1.tvf=-1; 1.ing=2"},
      {"no2/80 smoking/41 here/99", "", kPl, "0.text=no2; 1.ing=0"},
      {"while/91 {reading/41}0", "", kPl, "0.ready=podczas; 1.case=2; 1.ing=2; 1.f12=1"},
      {"while/91 {reading/41}0", "", kDe, "0.ready=bei; 0.forced=bei $3; 1.case=3; g1.def=1"},
      {"while/91 {reading/41}0", "", kFr, "0.ready=; 1.case=-1; 1.f12=0"},
      // "It is no use crying": "use" is deleted in the same step.
      {"{it1/82}6 is/32 no2/80 use/1 crying/41", "", kPl,
       "0.out=0; 1.out=0; 2.text=no use; 3.text=crying; 3.f12=1; 3.tvf=27"},
      {"no2/80 use/1 here/99", "", kPl, "0.text=no2; 1.text=use"},
      // every + cardinal + time noun; very much + noun.
      {"every/80 {two/80+22 days/15}0", "2.lemma=day", kPl, "0.forced=co"},
      {"every/80 {one/80+22 day/1}0", "2.lemma=day", kPl, "0.forced="},
      {"very_much/99 money/1", "", kPl, "0.forced=bardzo dużo"},
      {"very_much/99 {it/82}0", "", kPl, "0.forced="},
      // even.
      {"even/99 {numbers/15}0", "", kPl, "0.code=21"},
      {"{it/82}6 is/32 even/99", "1.lemma=be", kPl, "2.code=21"},
      {"{he/82}6 came/52 {even/99}17", "", kPl, "2.code=99; g2.kind=0"},
      // A weekday before a noun; "of my own".
      {"Monday/65+32 trips/15", "", kPl, "0.code=22; 0.f122=1"},
      {"{Monday/65+32}0 trips/15", "", kPl, "0.code=65; 0.f122=0"},
      {"Monday/1+32 meeting/1", "", kPl, "0.code=22"},
      {"of/90 {my/80 own/21}0", "", kPl, "g1.flag20=1; g1.flag24=1"},
      {"for/90 {my/80 own/21}0", "", kPl, "g1.flag20=0"},
  };
  ExpectFieldCases(cases, set.Subset, Walk);
}

TEST(EnglishFunctionWords, ThatIngAndEdFormsAreDispatched) {
  TestBuildGuard traces;
  // "that" is decided and applied; an -ed form gets its role.
  EnglishUtterance u("{he/82}6 said/52 that/91 {John/1}0 painted/51 {the/80 door/1}0");
  u->ResolveFunctionWords();
  EXPECT_EQ(FieldsOf(*u, "2.text; 2.f49; 4.ed"), "2.text=that4; 2.f49=1; 4.ed=2");
  // An -ing form is handed on unchanged while its analysis is not built.
  EnglishUtterance ing("{he/82}6 is/32 reading/41");
  ing->ResolveFunctionWords();
  EXPECT_EQ(DescribeWords(*ing), "{he/82}6 is/32 reading/41");
}

TEST(EnglishFunctionWords, TailMarksTheSubjunctiveAndDeletes) {
  const FieldCase cases[] = {
      {"if/91 {I/82}6 were/32", "g1.mark=1", kPl, "2.f64=1"},
      {"if/91 {he/82}6 were/32", "g1.mark=3", kPl, "2.f64=1"},
      {"if/91 {you/82}6 were/32", "g1.mark=2", kPl, "2.f64=0"},
      {"were/32 {I/82}6", "g1.mark=1", kPl, "0.f64=0"},
  };
  ExpectFieldCases(cases, nullptr, Walk);

  // A word marked for deletion goes at the end of its step, and so do the
  // marked words after it; the walk goes on with the next word.
  EnglishUtterance u("a/116 b/1+14 c/1+14 too/99 big/21");
  u->ResolveFunctionWords();
  EXPECT_EQ(FieldsOf(*u, "0.text; 1.text; 2.text"), "0.text=a; 1.text=too1; 2.text=big");
  EXPECT_EQ(u->WordCount(), 3);
}

// A group written through an ungrouped word would be the list's shared
// no-group object: the plural of "some of whom" must not reach the second,
// ungrouped "some".
TEST(EnglishFunctionWords, WritesThroughUngroupedWordsChangeNothing) {
  EnglishUtterance u("some/80 of/90 {whom/82}0 and/91 some/80");
  u->ResolveFunctionWords();
  EXPECT_EQ(FieldsOf(*u, "4.text"), "4.text=some3");
  EXPECT_EQ(u->GetWords()->NoGroup().Number, 0);
}

// One case of a word helper: the row, fields, the word, target, checks.
struct HelperCase {
  const char* row;
  const char* fields;
  int a;
  int target;
  const char* expected;
};

void ExpectHelperCases(std::span<const HelperCase> cases, TPodZestawSlownikow* subset,
                       void (TWypowiedzenieEn::*helper)(int)) {
  for (const HelperCase& c : cases) {
    EnglishUtterance u(c.row, subset, c.target);
    SetFields(*u, c.fields);
    ((*u).*helper)(c.a);
    EXPECT_EQ(FieldsOf(*u, testing_support::CheckedItems(c.expected)), c.expected) << c.row << " / " << c.fields;
  }
}

TEST(EnglishFunctionWords, Like) {
  FixtureDictionarySet set(Fixture(), "function_words");
  const HelperCase cases[] = {
      // A subject pronoun, "do" or a modal before it: the verb.
      {"{I/82}6 like/90 {tea/1}0", "", 1, kPl, "1.code=31; 1.lemma=like1; 1.text=like"},
      {"{he/82}6 does/32 not/99 like/90 {tea/1}0", "1.op 1.vt=1", 3, kPl, "3.code=31; 3.lemma=like1"},
      {"{he/82}6 does/32 like/90 {tea/1}0", "1.vt=1", 2, kPl, "2.text=like2"},
      {"{I/82}6 can/33 like/90", "1.op", 2, kPl, "2.code=31; 2.pn=7; 2.vt=9; 2.inf=1; 2.f39=1; 1.f45=1"},
      // Else the preposition after "be", a noun of code 1, a verb or ",".
      {"{it/82}6 is/32 like/90 {a/116 dream/1}0", "1.lemma=be", 2, kPl, "2.text=like2"},
      {"{a/116 man/1}0 like/90 {him/82}0", "", 2, kPl, "2.text=like2"},
      {"{he/82}6 sang/52 loudly/99 like/90 {a/116 bird/1}0", "", 3, kPl, "3.text=like2"},
      // A plural subject and no verb before it: the verb.
      {"{people/15}0 like/90 {tea/1}0", "", 1, kPl, "1.text=like1"},
      {"{the/80 people/15}0 here/99 like/90 {tea/1}0", "", 3, kPl, "3.text=like2"},
      // At the start, before a subject pronoun and no verb-like word: its object.
      {"like/90 {it1/82}6", "", 0, kPl, "0.text=like1; 1.text=it2; g1.kind=11"},
      {"like/90 {you1/82}6", "", 0, kPl, "1.text=you2; g1.kind=11"},
      // The group the preposition reading led becomes the verb's object.
      {"{I/82}6 like/90 {tea/1}4", "", 1, kPl, "1.code=31; g2.kind=11"},
      {"{he/82}6 does/32 not/99 like/90 {tea/1}4", "1.op 1.vt=1", 3, kPl, "3.code=31; g4.kind=11"},
      {"{he/82}6 sang/52 like/90 {a/116 bird/1}4", "", 2, kPl, "2.text=like2; g3.kind=4"},
  };
  ExpectHelperCases(cases, set.Subset, &TWypowiedzenieEn::ResolveLike);
}

TEST(EnglishFunctionWords, Left) {
  FixtureDictionarySet set(Fixture(), "function_words");
  const HelperCase cases[] = {
      {"{he/82}6 has/32 left/52", "", 2, kPl, "2.lemma=leave; 2.code=53"},
      {"there/82 is/32 {nothing/82}0 left/52", "1.lemma=be", 3, kPl, "3.lemma=left4; 3.code=53; 3.ed=1"},
      {"{it/82}6 is/32 left/52", "1.lemma=be", 2, kPl, "2.lemma=left4; 2.code=53; g2.span=2-2"},
      {"{he/82}6 left/52 {the/80 room/1}0", "", 1, kPl, "1.lemma=leave; 1.code=52; g2.kind=11"},
      {"left/52 {the/80 room/1}0", "", 0, kPl, "0.lemma=leave; 0.code=51"},
      {"{the/80 left/21 hand/1}0", "", 1, kPl, "1.lemma=left0; 1.code=21; g1.span=0-2"},
      {"{John/1}0 left/52", "", 1, kPl, "1.lemma=left4; 1.code=51"},
      {"{he/82}6 saw/52 {the/80 man/1}0 left/52 by/90 {John/1}4", "", 4, kPl,
       "4.lemma=leave; 4.code=53; 4.ed=1"},
      {"{he/82}6 saw/52 {the/80 man/1}0 left/52", "", 4, kPl, "4.lemma=left4; 4.code=52"},
  };
  ExpectHelperCases(cases, set.Subset, &TWypowiedzenieEn::ResolveLeft);
}

TEST(EnglishFunctionWords, Little) {
  FixtureDictionarySet set(Fixture(), "function_words");
  const HelperCase cases[] = {
      {"{a_little/80 girl/1+155}0", "", 0, kPl, "0.forced=mały *5"},
      // Inside its group both renderings, each preferred ("+").
      {"{a_little/80 water/1}0", "", 0, kPl, "0.forced=+0  trochę; 0.f205=0"},
      {"{a_little/80 old/21}0", "", 0, kPl, "0.forced=+0  trochę; 0.f205=1"},
      {"{he/82}6 slept/52 a_little/80", "", 2, kPl, "2.forced=trochę"},
      {"{the/80 little/21 house/1}0", "", 1, kPl, "1.forced=mały *5"},
      {"little/21 {girls/15}0", "g1.num=2", 0, kPl, "0.forced=mały *5"},
      {"little/21 {Tom/1}0", "", 0, kPl, "0.forced=mały *5"},
      {"little/21 {money/1}0", "", 0, kPl, "0.forced=mało *6"},
      {"little/21 better/21", "", 0, kPl, "0.forced=mało *6"},
      {"{little/21}0 about/90", "", 0, kPl, "0.forced=mało *6"},
      {"little/21 about/90", "", 0, kPl, "0.forced="},
      {"{the/80 little/21 house/1}0", "", 1, kDe, "1.forced="},
  };
  ExpectHelperCases(cases, set.Subset, &TWypowiedzenieEn::ResolveLittle);
}

TEST(EnglishFunctionWords, One) {
  const HelperCase cases[] = {
      // The impersonal "one" is not written in Polish.
      {"one/80 can/33 {see/31}0", "", 0, kPl, "0.out=0; 1.f132=1"},
      {"one/80 can/33 {see/31}0", "", 0, kDe, "0.out=1; 1.f132=0"},
      {"one/80 is/32 {enough/80}0", "", 0, kDe, "0.text=one1"},
      {"one/80 is/32 {enough/80}0", "", 0, kPl, "0.text=one1"},
      {"one/80 is/32 {a/116 man/1}0", "", 0, kPl, "0.text=one; 0.out=1"},
      {"one/80 says/32", "", 0, kPl, "0.text=one; 0.out=0; 1.f132=1"},
      // Its group: "one of", the noun it stands for, an ordinal after it.
      {"{one/80}0 of/90 {them/82}0", "", 0, kPl, "g0.flag21=1"},
      {"{the/80 red/21 car/1}0 and/91 {the/80 blue/21 one/80}0", "g0.gen=1", 6, kPl, "g6.gen=1; 6.ref=2; 6.out=0"},
      {"{the/80 car/1}0 and/91 {the/80 blue/21 one/80}0", "g0.gen=1", 5, kDe, "g5.gen=1; 5.ref=-1; 5.out=1"},
      {"{one/80}24", "", 0, kPl, "g0.flag35=1"},
      {"{one/80 third/80+22+23}0", "", 0, kPl, "g0.tgen=3"},
      {"{one/80 third/80+22+23}0", "", 0, kDe, "g0.tgen=-1"},
  };
  ExpectHelperCases(cases, nullptr, &TWypowiedzenieEn::ResolveOne);

  // No noun before it: the last noun of the previous utterance gives the gender.
  EnglishUtterance first("{the/80 car/1}0 is/32 red/21");
  first->GroupOf(1)->Gender = 2;
  EnglishUtterance u("{this/80 one/80}0 is/32 blue/21", first.List());
  u->ResolveOne(1);
  EXPECT_EQ(u->GroupOf(1)->Gender, 2);
}

TEST(EnglishFunctionWords, TimeAndAnimalNouns) {
  FixtureDictionarySet set(Fixture(), "function_words");
  EnglishUtterance u("{day/1}0 {dog/1}0 {house/1}0", set.Subset);
  SetFields(*u, "0.lemma=day 1.lemma=dog 2.lemma=house");
  u->MarkTimeAndAnimalNouns();
  EXPECT_EQ(FieldsOf(*u, "0.f161; 0.f163; 1.f161; 1.f163; 2.f161; 2.f163"),
            "0.f161=1; 0.f163=0; 1.f161=0; 1.f163=1; 2.f161=0; 2.f163=0");
}

TEST(EnglishFunctionWords, DeterminerFeatures) {
  const FieldCase cases[] = {
      {"{a/116 house/1}0", "", kPl, "1.f157=1; 1.f158=0; 1.f159=0"},
      {"{much/80 water/1}0", "", kPl, "1.f158=1; 1.f157=0"},
      {"{some/80 water/1}0", "", kPl, "1.f158=1"},
      {"{some/80 books/15}0", "", kPl, "1.f158=0; 1.f157=1; 1.f160=1"},
      // A bare singular noun in a clause with a verb and an article.
      {"{water/1}0 is/32 in/90 {the/80 glass/1}4", "1.vt=1", kPl,
       "0.f158=1; 4.f158=0; 4.f157=0; 4.f159=1"},
      {"{water/1}0 is/32 in/90 {a/80 glass/1}4", "", kPl, "0.f158=0"},
      {"{water/1}0 is/32 good/21 {a/116 glass/1}0", "1.vt=1", kPl, "0.f158=1"},
      {"{water/1}0 is/32 good/21 {a/116+49 glass/1}0", "1.vt=1", kPl, "0.f158=0"},
      {"{water/1}0", "", kPl, "0.f157=0; 0.f158=0"},
      {"{the/80 books/15}0", "", kPl, "1.f157=1; 1.f160=1; 1.f159=1"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::MarkDeterminerFeatures);
}

}  // namespace
}  // namespace vrk
