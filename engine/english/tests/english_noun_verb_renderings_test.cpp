// Fixed renderings of nouns by their neighbours, adjectives with their
// preposition, the reflexive possessive and verb idioms, for a Polish
// target and for a German one (which keeps only the marks).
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
using testing_support::FieldCase;
using testing_support::FixtureDictionarySet;
using testing_support::FixtureLines;
using testing_support::SetFields;

std::vector<FixtureLines> RenderingFixture() {
  return {{"engpol5.sg",
           kKindMain,
           EngineLines({"people_#1 ludzie *4", "number_#1 liczba *2", "figure_#1 postać *2", "figures_#1 postać *2",
                        "point_#1 punkt *0", "times_#1 czasy *4", "time_#1 czas *0", "way_#1 droga *2",
                        "keen_#4 chętny *5", "on_#51 na $6", "conceived_#4 poczęty *5", "our_#56 nasz *52",
                        "their_#56 ich", "my_#56 mój *52", "your_#56 twój *52", "his_#56 jego", "her1_#56 jej",
                        "different_#4 różny *5", "brought_#8 przynieść *9", "stopped_#8 zatrzymać *9",
                        "care_#8 troszczyć *8 się", "succeeded_#8 udać *9 się", "are_#8 być *8", "is_#8 być *8",
                        "asked_#8 zapytać *9", "consider_#8 rozważać *8", "considered_#8 rozważać *8",
                        "find_#8 znajdować *8", "found_#8 znaleźć *9", "successful_#4 udany *5",
                        "years old_#4 letni *5", "am_#8 być *8", "asked a question_#8 zadawać *8"})}};
}

constexpr int kPl = kLangPolish;
constexpr int kDe = kLangGerman;

void RunRenderingPasses(TWypowiedzenieEn& u) {
  u.ApplyNounRenderings();
  u.ApplyModifierRenderings();
  u.ApplyVerbIdioms();
}

TEST(EnglishNounVerbRenderings, Nouns) {
  FixtureDictionarySet set(RenderingFixture(), "noun_verb_renderings");
  const FieldCase cases[] = {
      // "a people": a nation, marked again as the head; not after a cardinal.
      {"{a/80 people/15}0", "", kPl, "1.forced=lud *11; 1.code=1; 1.f183=1"},
      {"{a/80 people/15}0", "", kDe, "1.forced=; 1.code=1; 1.f183=1"},
      {"{another/80 5/80+22 people/15}0", "", kPl, "2.forced=; 2.code=15"},
      // "number": before a cardinal, or "of" + a singular or plural group.
      {"{number/1}0 {5/80+22}0", "", kPl, "0.forced=numer *11"},
      {"{the/80 number/1}0 of/90 {cars/15}4", "g3.num=2", kPl, "1.forced=liczba *2"},
      {"{the/80 number/1}0 of/90 {the/80 car/1}4", "g3.num=1", kPl, "1.forced=numer *11"},
      {"{figure/1}0 {5/80+22}0", "", kPl, "0.forced=cyfra *2"},
      {"{figures/15}0", "0.lemma=figure g0.num=2", kPl, "0.forced=cyfra *2"},
      {"{the/80 big/21 figures/15}0", "2.lemma=figure g0.num=2", kPl, "2.forced="},
      // "3 point 5": the decimal point; number and case on every target.
      {"{3/80+22}0 {point/1}0 {5/80+22}0", "", kPl, "1.forced=kropka; 1.tnum=1; 1.case=1"},
      {"{3/80+22}0 {point/1}0 {5/80+22}0", "", kDe, "1.forced=; 1.tnum=1; 1.case=1"},
      {"{5/80+22 times/15}0", "", kPl, "1.forced=razy *46"},
      {"{times/15}0", "", kPl, "0.forced=czasy *4"},
      {"{the/80 first/21 time/1}0", "", kPl, "2.forced=raz *11"},
      {"{the/80 time/1}0", "", kPl, "1.forced="},
      {"{the/80 way/1}6 is/32 to/94 work/31", "2.lemma=be", kPl, "1.forced=sposób *11"},
  };
  ExpectFieldCases(cases, set.Subset, RunRenderingPasses);
}

TEST(EnglishNounVerbRenderings, Modifiers) {
  FixtureDictionarySet set(RenderingFixture(), "noun_verb_renderings");
  const FieldCase cases[] = {
      // An adjective with its fixed preposition, only before a prepositional group.
      {"{he/82}6 is/32 {keen/21}17 on/90 {football/1}4", "", kPl,
       "2.forced=pasjonujący *5 się; 3.forced=(nie tłumaczy się) $5; 3.out=1"},
      {"{he/82}6 is/32 {keen/21}17 on/90 {football/1}0", "", kPl, "2.forced=; 3.forced="},
      {"{he/82}6 is/32 {keen/21}17 on/90 {football/1}4", "", kDe, "2.forced=; 3.forced="},
      {"conceived/21+38 as/90", "", kPl, "0.forced=pomyślany *5 $as:jako1"},
      // "our" and "their" of the subject in a one-verb sentence: "swój".
      {"{we/82}6 sold/52 {our/80 house/1}11", "1.vt=2", kPl, "2.forced=swój *52; 2.f11=1"},
      {"{we/82}6 sold/52 {our/80 house/1}11", "1.vt=2", kDe, "2.forced=; 2.f11=1"},
      {"{we/82}6 sold/52 {our/80 house/1}11 and/91 left/52", "1.vt=2 5.vt=2", kPl, "2.forced=; 2.f11=0"},
      {"{you/82}6 sold/52 {our/80 house/1}11", "1.vt=2", kPl, "2.forced=; 2.f11=0"},
      {"{the/80 company/1}6 sold/52 {their/80 shares/15}11", "2.vt=2", kPl, "3.forced=swój *52; 3.f11=1"},
      // Every person's possessive of its own subject pronoun; "their" of a plural subject.
      {"{they/82}6 sold/52 {their/80 car/1}11", "1.vt=2", kPl, "2.forced=swój *52; 2.f11=1"},
      {"{I/82}6 sold/52 {my/80 car/1}11", "1.vt=2", kPl, "2.forced=swój *52; 2.f11=1"},
      {"{he/82}6 sold/52 {his/80 car/1}11", "1.vt=2", kPl, "2.forced=swój *52; 2.f11=1"},
      {"{she/82}6 sold/52 {her1/80 car/1}11", "1.vt=2", kPl, "2.forced=swój *52; 2.f11=1"},
      {"{he/82}6 sold/52 {her1/80 car/1}11", "1.vt=2", kPl, "2.forced=; 2.f11=0"},
      {"{the/80 boys/15}6 sold/52 {their/80 bikes/15}11", "2.vt=2 g0.num=2", kPl, "3.forced=swój *52; 3.f11=1"},
      {"{the/80 boy/1}6 sold/52 {their/80 bikes/15}11", "2.vt=2 g0.num=1", kPl, "3.forced=; 3.f11=0"},
      {"{we/82}6 own/31 {their/80 house/1}11", "1.vt=1 g0.num=2", kPl, "2.forced=; 2.f11=0"},
      // Not after "than", "as", "like", nor after "be".
      {"{he/82}6 is/32 {taller/28}17 than/91 {his/80 brother/1}0", "1.lemma=be", kPl, "4.forced=; 4.f11=0"},
      {"{he/82}6 likes/32 {cars/15}11 like/91 {his/80 father/1}0", "1.lemma=like", kPl, "5.forced=; 5.f11=0"},
      {"{they/82}6 are/32 {their/80 friends/15}24", "1.lemma=be", kPl, "2.forced=; 2.f11=0"},
      {"{I/82}6 like/31 {my/80 car/1}11", "1.vt=1", kPl, "2.forced=swój *52; 2.f11=1"},
      // The hearer's own thing after an imperative; not after another tense.
      {"wash/31 {your/80 hands/15}11", "0.vt=7", kPl, "1.forced=swój *52; 1.f11=1"},
      {"wash/31 {your/80 hands/15}11", "0.vt=1", kPl, "1.forced=; 1.f11=0"},
      {"wash/31 {my/80 hands/15}11", "0.vt=7", kPl, "1.forced=; 1.f11=0"},
      // Never in a subject: "he and his wife came".
      {"{he/82}6 and/91 {his/80 wife/1}6 came/52", "4.vt=2", kPl, "2.forced=; 2.f11=0"},
      {"{a/80 different/21 car/1}0", "", kPl, "1.forced=inny *5"},
      {"{different/21 cars/15}0", "g0.num=2", kPl, "0.forced="},
  };
  ExpectFieldCases(cases, set.Subset, RunRenderingPasses);
}

TEST(EnglishNounVerbRenderings, VerbIdioms) {
  FixtureDictionarySet set(RenderingFixture(), "noun_verb_renderings");
  const FieldCase cases[] = {
      // "bring sb to do": "nakłonić kogoś do zrobienia".
      {"{he/82}6 brought/52 {her/82+155}16 to/94 sign/31", "1.lemma=bring 4.vt=9", kPl,
       "1.forced=nakłonić *9; g2.case=4; 4.vt=98; 4.case=2"},
      {"{he/82}6 brought/52 {her/82+155}16 to/94 sign/31", "1.lemma=bring 4.vt=9", kDe,
       "1.forced=; g2.case=0; 4.vt=9; 4.case=-1"},
      {"{he/82}6 stopped/52+52 smoking/41@2", "1.lemma=stop", kPl, "1.forced=przestać *9; 2.tvf=27"},
      {"{he/82}6 stopped/52+52 smoking/41@2", "1.lemma=stop", kDe, "1.forced=; 2.tvf=-1"},
      // "care for", "would you care for ... ?".
      {"{he/82}6 does/32 not/99 care/31+53 for/90 {jazz/1}4", "3.lemma=care 3.N=1", kPl,
       "3.forced=lubić *8 $for:2"},
      {"would/32+45 {you/82}6 care/31 for/90 {tea/1}4 ?", "2.lemma=care", kPl,
       "2.forced=mieć *8 ochotę $for:na4"},
      {"would/32+45 {you/82}6 care/31 for/90 {tea/1}4", "2.lemma=care", kPl, "2.forced="},
      // "I succeeded": the subject in the dative, on every target.
      {"{I/82+155}6 succeeded/52+53", "1.lemma=succeed", kDe, "g0.case=3; 1.f77=1; 1.f132=1"},
      {"{it/82}6 succeeded/52+53", "1.lemma=succeed", kPl, "g0.case=0; 1.f77=0"},
      // "be" + right / wrong / years old with a person subject.
      {"{you/82+155}6 are/32 right/21", "1.lemma=be", kPl, "1.forced=mieć *8 rację; 2.out=0"},
      {"{you/82+155}6 are/32 right/21", "1.lemma=be", kDe, "1.forced=; 2.out=1"},
      {"{you/82+155}6 are/32 not/99 wrong/21", "1.lemma=be 1.N=1", kPl, "1.forced=mieć *8 rację; 1.N=0; 3.out=0"},
      {"{you/82+155}6 are/32 wrong/21", "1.lemma=be", kPl, "1.forced=nie mieć *8 racji; 2.out=0"},
      {"{it/82}6 is/32 wrong/21", "1.lemma=be", kPl, "1.forced=; 2.out=1"},
      {"{you/82+155}6 are/32 {right/21 people/15}0", "1.lemma=be", kPl, "1.forced="},
      {"{he/82+155}6 is/32 {30/80+22 years_old/21}0", "1.lemma=be", kPl,
       "1.forced=mieć *8 $4; g2.tgen=1; 3.forced=lat"},
      {"{she/82}6 is/32 extremely/99 successful/21", "1.lemma=be", kPl,
       "1.forced=odnosić *8 ogromny *5 sukces *11; 2.out=0; 3.out=0"},
      // be afraid: of something, alone or before a to-infinitive "bać się";
      // before a clause "obawiać się, że".
      {"{she/82}6 is/32 afraid/21 of/90 {dogs/15}4", "1.lemma=be", kPl, "1.forced=bać *8 się $of:2; 2.out=0"},
      {"{he/82}6 is/32 afraid/21", "1.lemma=be", kPl, "1.forced=bać *8 się $of:2; 2.out=0"},
      {"{she/82}6 is/32 afraid/21 to/94 go/31", "1.lemma=be 4.vt=11 4.inf=1", kPl,
       "1.forced=bać *8 się $of:2; 4.vt=9"},
      {"{I/82}6 am/31 afraid/21 {he/82+49}6 left/52", "1.lemma=be", kPl,
       "1.forced=obawiać *8 się; 2.out=0; 3.prefix=, że "},
      {"{he/82}6 is/32 afraid/21 today/99", "1.lemma=be", kPl, "1.forced=; 2.out=1"},
      {"{he/82}6 is/32 afraid/21", "1.lemma=be", kDe, "1.forced=; 2.out=1"},
      // "ask a question" joined across the indirect object: the question is
      // written again after it, its article stays silent.
      {"{he/82}6 asked_a_question/52+221 {me/82+155}16 {a/117 question/1}11", "1.lemma=ask_a_question 3.out=0 4.out=0",
       kPl, "1.forced=zadawać *8; 3.out=0; 4.out=1"},
      {"{he/82}6 asked_a_question/52+221 {me/82+155}16 {a/117 question/1}11", "1.lemma=ask_a_question 3.out=0 4.out=0",
       kDe, "1.forced=; 4.out=0"},
      // "ask sb sth": "pytać kogoś o coś".
      {"{he/82}6 asked/52 {me/82+155}16 {a/80 question/1+156}11", "1.lemma=ask", kPl,
       "1.forced=pytać *8; g2.tcase=4; g3.tcase=4; g3.flag38=1"},
      {"{he/82}6 asked/52 {me/82+155}16 {a/80 question/1+156}11", "1.lemma=ask", kDe, "1.forced=; g3.tcase=0"},
      // "consider sb sth": "uważać za", for persons as for things; the passive "za".
      {"{they/82}6 consider/32 {it/82+156}16 {a/80 problem/1+156}11", "", kPl,
       "1.forced=uważać *8; g2.kind=11; g3.tcase=4; g3.flag38=1"},
      {"{they/82}6 consider/32 {him/82+155}16 {a/80 genius/1+155}11", "", kPl,
       "1.forced=uważać *8; g2.kind=11; g3.tcase=4; g3.flag38=1"},
      {"{he/82}6 is/32+44 considered/53+38 {a/80 genius/1}0", "2.vox=2 2.lemma=consider", kPl,
       "2.forced=uważać *8; g3.tcase=4; g3.flag38=1"},
      {"{I/82}6 find/32 {it/82}16 {easy/117}11", "", kPl, "1.forced=uważać *8; g2.kind=11; g3.tcase=4"},
      {"{he/82}6 was/32+44 found/53+38 missing/21", "2.vox=2 2.lemma=find", kPl, "2.forced=zaginąć *9; 3.out=0"},
  };
  ExpectFieldCases(cases, set.Subset, RunRenderingPasses);

  // The leading words the idioms give.
  EnglishUtterance bring("{he/82}6 brought/52 {her/82+155}16 to/94 sign/31", set.Subset);
  SetFields(*bring, "1.lemma=bring 4.vt=9");
  RunRenderingPasses(*bring);
  EXPECT_EQ(bring->Word(4)->WordsBefore, std::vector<std::string>{"do "});
  EnglishUtterance consider("{they/82}6 consider/32 {him/82+155}16 {a/80 genius/1+155}11", set.Subset);
  RunRenderingPasses(*consider);
  EXPECT_EQ(consider->GroupOf(3)->LeadingWords, std::vector<std::string>{"za"});
}

}  // namespace
}  // namespace vrk
