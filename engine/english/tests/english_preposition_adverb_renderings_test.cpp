// Renderings of prepositions by their construction (with the second
// collocation dictionary as the fallback), "be on" / "be over" as one
// verb, "believed" as a parenthesis, and the reporting passives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dictionaries/cross_references.h"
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
using testing_support::SetFields;

std::vector<FixtureLines> PrepositionFixture() {
  return {{"engpol5.sg",
           kKindMain,
           EngineLines({"for_#51 dla $2", "in_#51 w $6", "from_#51 z $2", "to_#51 do $2", "with_#51 z $5",
                        "out of_#51 z $2", "by_#51 przez $4", "at_#51 przy $6", "concerning_#51 w sprawie $2",
                        "around_#51 wokół $2", "over_#51 nad $5 #5 ponad", "on_#51 na $6", "during_#51 w czasie $2",
                        "side_#1 strona *2", "fairly_#5 dosyć", "ever_#5 kiedykolwiek", "believed_#8 wierzyć *8",
                        "thought_#8 myśleć *8", "told_#8 mówić *8", "is_#8 być *8", "be over_#8 skończyć *9 się",
                        "arrived_#8 dojść *9 $at:do2", "game_#1 gra *2"})},
          {"engpol5.skp",
           kKindCollocations2,
           EngineLines({"during_p. time$ = podczas $2", "for_p. time$ = przez $4 / na $4"})}};
}

constexpr int kPl = kLangPolish;
constexpr int kDe = kLangGerman;

TEST(EnglishPrepositionRenderings, ByConstruction) {
  FixtureDictionarySet set(PrepositionFixture(), "preposition_renderings");
  const FieldCase cases[] = {
      // "in a week" after a future verb.
      {"{he/82}6 comes/32 in/90 {a/80 week/1+161}4", "1.vt=3 g3.num=1", kPl, "2.forced=za $4"},
      {"{he/82}6 comes/32 in/90 {a/80 week/1+161}4", "1.vt=1 g3.num=1", kPl, "2.forced="},
      {"from/90 {John/1+155}4", "", kPl, "0.forced=od $2"},
      {"from/90 {London/1}4", "", kPl, "0.forced=z $2"},
      {"from/90 {the/80 house/1}4", "", kPl, "0.forced="},
      // "to" of a give-type verb gives way to the dative on every target.
      {"{he/82}6 showed/52 {the/80 book/1}11 to/90 {her/82}4", "1.lemma=show 1.vt=2", kDe, "4.out=0; g5.case=3"},
      {"{he/82}6 showed/52 to/90 {her/82}4", "1.lemma=show 1.vt=2", kPl, "2.out=1; g3.case=0"},
      {"{I/82}6 was/32 to/90 {London/1}4", "1.lemma=be 1.va=3 1.vt=2", kPl, "2.ready=w; g3.tcase=6"},
      // "with" + an instrument: the instrumental without "with".
      {"{he/82}6 cut/52 {the/80 bread/1}11 with/90 {a/80 knife/1}4", "1.lemma=cut 1.vt=2", kPl, "4.out=0; g5.case=5"},
      {"{he/82}6 cut/52 {the/80 bread/1}11 with/90 {a/80 fork/1}4", "1.lemma=cut 1.vt=2", kPl, "4.out=1; g5.case=0"},
      {"{he/82}6 filled/52 {the/80 glass/1}11 with/90 {wine/1}4", "1.lemma=fill 1.vt=2", kPl, "4.out=0; g5.case=5"},
      {"{he/82}6 cut/52 {the/80 bread/1}11 with/90 {a/80 knife/1}4", "1.lemma=cut 1.vt=2", kDe, "4.out=1; g5.case=0"},
      {"{he/82}6 left/52 with/90 {no2/80 money/1}4", "1.vt=2", kPl, "2.forced=bez $2"},
      {"{he/82}6 is/32 out_of/90 {the/80 office/1}4", "1.lemma=be 1.vt=1", kPl, "2.forced=poza $5"},
      {"by/90 {the/80 night/1+161}4", "", kPl, "0.forced=przez $4"},
      {"by/90 {Conrad/1+155}4", "", kPl, "0.forced=autorstwa $2"},
      {"{a/80 novel/1}0 by/90 {Conrad/1+155}4", "", kPl, "2.forced="},
      {"at/90 {Harvard/1}4", "", kPl, "0.forced=w $6"},
      {"at/90 {80/80+22}4", "", kPl, "0.forced="},
      {"{he/82}6 died/52 at/90 {80/80+22}4", "1.lemma=die 1.vt=2", kPl, "2.forced=w wieku $2; 3.tgen=1"},
      // "concerning" agrees with the noun before it on every target.
      {"{the/80 report/1}0 concerning/90 {the/80 accident/1}4", "g0.num=1", kDe, "2.forced=; 2.f91=1; 2.tnum=1"},
      {"{the/80 report/1}0 concerning/90 {the/80 accident/1}4", "g0.num=1", kPl, "2.forced=dotyczący *5 $2"},
      {"around/90 {5/80+22}0", "", kPl, "0.forced=około $2"},
      {"over/90 {100/80+22}0", "", kPl, "0.forced=ponad $4"},
      // "on his side": "po jego stronie".
      {"on/90 {his/65+155 side/1}4", "", kPl, "0.forced=po $6; 2.forced=strona *2; 2.f183=1"},
      {"at/90 {his/65+155 side/1}4", "", kPl, "0.forced=u $2; 2.forced=bok *11"},
  };
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::ApplyPrepositionRenderings);

  EnglishUtterance died("{he/82}6 died/52 at/90 {80/80+22}4", set.Subset);
  SetFields(*died, "1.lemma=die 1.vt=2");
  died->ApplyPrepositionRenderings();
  EXPECT_EQ(died->Word(3)->WordsAfter, std::vector<std::string>{" lat"});
}

// The main verbs of all clauses in one walk agree with the query word by word.
TEST(EnglishPrepositionRenderings, ClauseMainVerbsAgreeWithTheQuery) {
  struct Case {
    const char* row;
    const char* fields;
  } cases[] = {
      {"{he/82}6 was/32+44 seen/53+38 in/90 {the/80 park/1}4", "1.vt=2"},
      {"in/90 {the/80 park/1}4 {he/82}6 works/32 and/91+49 {she/82}6 sleeps/32 well/99", "3.vt=1 6.vt=1"},
      {"{the/80 man/1}6 with/90 {a/80 dog/1}4 that/91+49 barks/32", "6.vt=1"},
      {"with/90 {a/80 dog/1}4", ""},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row);
    SetFields(*u, c.fields);
    const std::vector<int> verbs = u->ClauseMainVerbs();
    ASSERT_EQ(static_cast<int>(verbs.size()), u->WordCount()) << c.row;
    for (int i = 0; i < u->WordCount(); ++i)
      EXPECT_EQ(verbs[static_cast<std::size_t>(i)], u->ClauseMainVerb(i, false)) << c.row << " / " << i;
  }
}

TEST(EnglishPrepositionRenderings, ForWithTimeAndTheCollocationFallback) {
  FixtureDictionarySet set(PrepositionFixture(), "preposition_renderings");
  const FieldCase cases[] = {
      // After a past verb "przez", after a present perfect "od" (the
      // collocation fallback then does not run), before a future "na".
      {"{I/82}6 lived/52 for/90 {two/80 years/15+161}4", "1.vt=2", kPl, "2.forced=przez $4"},
      {"{I/82}6 know/32 {him/82}11 for/90 {years/15+161}4", "1.vt=1 1.va=3", kPl, "3.forced=od $2; 1.tvf=1"},
      {"{I/82}6 go/32 for/90 {a/80 week/1+161}4", "1.vt=3", kPl, "2.forced=na $4"},
      {"{I/82}6 go/32 for/90 {a/80 week/1+161}4", "1.vt=3 1.N=1", kPl, "2.forced=przez $4"},
      {"{thank_you/31}0 for/90 {your/80 help/1}4", "", kPl, "1.forced=za $4"},
      // The fallback looks the preposition up in the second collocation dictionary.
      {"during/90 {the/80 week/1+161}4", "", kPl, "0.forced=podczas $2"},
      {"during/90 {the/80 week/1+161}4", "", kDe, "0.forced=podczas $2"},
      {"during/90 {the/80 house/1}4", "", kPl, "0.forced="},
      {"for/90 {the/80 week/1+161}4", "", kPl, "0.forced=przez $4"},
  };
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::ApplyPrepositionRenderings);
}

TEST(EnglishAdverbRenderings, OverFairlyEverAndBeOn) {
  FixtureDictionarySet set(PrepositionFixture(), "preposition_renderings");
  const FieldCase cases[] = {
      // "Game over": "Gra skończona", agreeing with the noun; a first word read
      // as an adjective takes its noun reading; a verb stays.
      {"{game/1}0 over/99", "", kPl, "1.forced=skończony *5; 1.code=21; 1.f91=1; 1.case=1"},
      {"{game/21}0 over/99", "", kPl, "0.code=1; 1.forced=skończony *5; 1.code=21"},
      {"{game/21}0 over/99", "", kDe, "1.forced=; 1.code=99"},
      {"come/31 over/99", "", kPl, "0.code=31; 1.forced="},
      {"fairly/99 {good/21}0", "", kPl, "0.forced=dość"},
      {"{no2/80 one/82}6 ever/99 came/52", "", kPl, "2.forced=nigdy *6"},
      {"{nobody/82}6 ever/99 came/52", "", kPl, "1.forced=nigdy *6"},
      {"{no_one/82}6 ever/99 came/52", "", kPl, "1.forced=nigdy *6"},
      {"{nothing/82}6 ever/99 happens/32", "", kPl, "1.forced=nigdy *6"},
      {"{someone/82}6 ever/99 came/52", "", kPl, "1.forced="},
  };
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::ApplyAdverbRenderings);

  struct Case {
    const char* row;
    int target;
    const char* words;
  } joins[] = {
      {"{the/80 film/1}6 is/32 over/99", kPl, "{the/80 film/1}6 is_over/32"},
      {"{the/80 film/1}6 is/32 not/99 over/99", kPl, "{the/80 film/1}6 is_over/32 not/99"},
      {"{the/80 film/1}6 is/32 over/99", kDe, "{the/80 film/1}6 is/32 over/99"},
      {"{the/80 film/1}6 which/82 is/32 over/99", kPl, "{the/80 film/1}6 which/82 is/32 over/99"},
  };
  for (const Case& c : joins) {
    EnglishUtterance u(c.row, set.Subset, c.target);
    SetFields(*u, std::string(c.row).find("which") == std::string::npos ? "2.vt=1 2.lemma=be" : "3.vt=1 3.lemma=be");
    u->ApplyAdverbRenderings();
    EXPECT_EQ(DescribeWords(*u), c.words) << c.row;
  }
  EnglishUtterance joined("{the/80 film/1}6 is/32 over/99", set.Subset);
  SetFields(*joined, "2.vt=1 2.lemma=be");
  joined->ApplyAdverbRenderings();
  EXPECT_EQ(FieldsOf(*joined, "2.forced"), "2.forced=");
  EXPECT_EQ(EngineToUtf8(joined->Word(2)->BaseForm), "be over");
  // "is over" has ended: the past; "is on" stays in the present.
  EXPECT_EQ(FieldsOf(*joined, "2.vt"), "2.vt=2");
  EnglishUtterance on("{the/80 film/1}6 is/32 on/99", set.Subset);
  SetFields(*on, "2.vt=1 2.lemma=be");
  on->ApplyAdverbRenderings();
  EXPECT_EQ(DescribeWords(*on), "{the/80 film/1}6 is_on/32");
  EXPECT_EQ(FieldsOf(*on, "2.vt"), "2.vt=1");
}

TEST(EnglishReportingPassives, BelievedGiveTypeAndReportingVerbs) {
  FixtureDictionarySet set(PrepositionFixture(), "preposition_renderings");
  const FieldCase believed[] = {
      {"{he/82}6 is/32+44 believed/53+38 to/94 be/31 {rich/21}17", "1.lemma=be 1.vt=1 1.va=1 2.vox=2 4.vt=9", kPl,
       "1.out=0; 2.forced=, jak się uważa,; 4.tvf=1; 4.f189=1"},
      {"{he/82}6 is/32+44 believed/53+38 to/94 be/31 {rich/21}17", "1.lemma=be 1.vt=1 2.vox=2 4.vt=9", kDe,
       "1.out=1; 2.forced=; 4.tvf=-1"},
      // The negation of the dropped "be" stays with the verb: "nie jest".
      {"{he/82}6 is/32+44 believed/53+38 to/94 be/31 {rich/21}17", "1.lemma=be 1.vt=1 1.N=1 2.vox=2 4.vt=9", kPl,
       "1.out=0; 4.N=1"},
      // "it is believed that ...": a reporting passive, no parenthesis.
      {"{it/82}6 is/32+44 believed/53+38 that/91 {he/82}6 is/32 {rich/21}17", "1.lemma=be 1.vt=1 2.vox=2", kPl,
       "2.forced=; 1.out=1"},
  };
  ExpectFieldCases(believed, set.Subset, &TWypowiedzenieEn::RenderBelievedAsParenthesis);

  // The parenthesis opens with its comma: the blanks before it go, also
  // those of the hidden "be" ("On, jak się uważa, jest bogaty.").
  EnglishUtterance spaced("{he/82}6 is/32+44 believed/53+38 to/94 be/31 {rich/21}17", set.Subset);
  SetFields(*spaced, "1.lemma=be 1.vt=1 2.vox=2 4.vt=9");
  spaced->RenderBelievedAsParenthesis();
  for (int k = 0; k <= 1; ++k) {
    EXPECT_EQ(spaced->GetWords()->BeforeAfter(k).After, "") << k;
    EXPECT_EQ(spaced->GetWords()->BeforeAfter(k + 1).Before, "") << k + 1;
  }
  EXPECT_EQ(spaced->GetWords()->BeforeAfter(2).After, " ");

  const FieldCase cases[] = {
      // "he was given a book": the object in the nominative, the subject in the dative.
      {"{he/82}6 was/32+44 given/53+38 {a/80 book/1}0", "1.vt=2 2.vox=2 2.lemma=give", kDe,
       "g3.case=1; g3.kind=33; g0.case=3; g0.kind=32; 2.pn=3; 1.pn=3"},
      // "she is said to be rich": "mówi się o niej, że jest bogata".
      // The Polish verb is impersonal by its tense: "mówi się", "mówiono".
      {"{she/82+155}6 is/32+44 said/53+38 to/94 be/31 {rich/21}17",
       "1.vt=1 2.vox=2 2.lemma=say 2.vt=1 2.pn=3 4.vt=9", kPl,
       "g0.case=6; g0.flag39=1; 2.f77=1; 2.f132=1; 2.tvf=21; 4.vt=1; 4.pn=3; 4.f189=1; 4.f135=1; 4.f180=1; 1.out=0"},
      {"{she/82+155}6 is/32+44 said/53+38 to/94 be/31 {rich/21}17",
       "1.vt=1 2.vox=2 2.lemma=say 2.vt=1 2.pn=3 4.vt=9", kDe, "g0.case=0; 2.f77=1; 2.tvf=-1; 4.vt=9; 1.out=0"},
      // "she is expected to come": "oczekuje się od niej, że przyjdzie".
      {"{she/82+155}6 is/32+44 expected/53+38 to/94 come/31", "1.vt=1 2.vox=2 2.lemma=expect 2.vt=1 4.vt=9", kPl,
       "g0.case=2; g0.lead=od; 2.tvf=21; 4.vt=3; 4.tvf=3; 4.f135=1"},
      // "he was told to go": "kazano mu iść".
      {"{he/82+155}6 was/32+44 told/53+38 to/94 go/31", "1.vt=2 2.vox=2 2.lemma=tell 2.vt=2 4.vt=11", kPl,
       "g0.case=3; 4.vt=9; 2.forced=kazać *8; 2.f77=1; 2.tvf=22; 1.out=0"},
      {"{he/82+155}6 was/32+44 told/53+38", "1.vt=2 2.vox=2 2.lemma=tell", kDe, "g0.case=3; 2.f77=1; 1.out=0"},
      // After a modal the modal takes the marks and the verb keeps its form.
      {"{she/82+155}6 may/31+45 be/31+44+39 said/53+38+39 to/94 be/31 {rich/21}17",
       "2.vt=1 3.vox=2 3.lemma=say 3.vt=1 5.vt=9", kPl, "3.f77=1; 3.tvf=-1"},
      // "it is said that ...": "mówi się, że ..."; the subject "it" is not written.
      {"{it/82}6 is/32+44 said/53+38 that/91 {he/82}6 is/32 {rich/21}17", "1.vt=1 2.vox=2 2.lemma=say 2.vt=1", kPl,
       "0.out=0; 1.out=0; 2.f77=1; 2.tvf=21"},
      {"{it/82}6 was/32+44 believed/53+38 that/91 {he/82}6 was/32 {rich/21}17",
       "1.vt=2 2.vox=2 2.lemma=believe 2.vt=2", kPl, "0.out=0; 2.forced=uważać *8; 2.tvf=22"},
      {"{it/82}6 is/32+44 thought/53+38 that/91 {he/82}6 is/32 {rich/21}17",
       "1.vt=1 2.vox=2 2.lemma=think 2.vt=1", kPl, "0.out=0; 2.forced=uważać *8; 2.tvf=21"},
      {"{it/82}6 is/32+44 said/53+38 that/91 {he/82}6 is/32 {rich/21}17", "1.vt=1 2.vox=2 2.lemma=say 2.vt=1", kDe,
       "0.out=1; 1.out=0; 2.f77=1; 2.tvf=-1"},
      {"{he/82}6 is/32+44 said/53+38 that/91 {she/82}6 is/32 {rich/21}17", "1.vt=1 2.vox=2 2.lemma=say 2.vt=1", kPl,
       "0.out=1; 2.f77=0; 2.tvf=-1"},
      // "the decision was arrived at": the government of the verb's sense.
      {"{a/80 decision/1}6 was/32+44 arrived/53+38 at/90", "2.vt=2 3.vox=2 3.lemma=arrive", kPl,
       "g0.case=2; g0.kind=32; 4.out=0; 3.f77=1; 2.out=0"},
      {"{he/82}6 was/32 seen/53", "1.vt=2 2.vox=2 2.lemma=see", kPl, "2.f77=0; 1.out=1"},
  };
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::ApplyReportingPassives);

  EnglishUtterance said("{she/82+155}6 is/32+44 said/53+38 to/94 be/31 {rich/21}17", set.Subset);
  SetFields(*said, "1.vt=1 2.vox=2 2.lemma=say 2.vt=1 4.vt=9");
  said->ApplyReportingPassives();
  EXPECT_EQ(said->GroupOf(0)->LeadingWords, std::vector<std::string>{"o"});
  EXPECT_EQ(EngineToUtf8(said->Word(4)->PrefixWords), ", że ");
}

// A passive participle that reads as an adjective ("said" as "wyżej
// wspomniany") is still the reporting verb of its verb meaning.
TEST(EnglishReportingPassives, AParticipleReadAsAnAdjective) {
  FixtureDictionarySet set(
      {{"engpol5.sg", kKindMain, EngineLines({"said_#4 wyżej wspomniany", "say_#8 mówić *8", "rich_#4 bogaty *5"})},
       {"eng5.so", kKindReferences,
        {ComposeReferenceLine("said", 21, 0, kReferenceSeparator, 50, false, "said"),
         ComposeReferenceLine("said", 51, 0, kReferenceSeparator, 50, false, "say")}}},
      "reporting_adjective");
  const FieldCase cases[] = {
      {"{she/82+155}6 is/32+44 said/21+38 to/94 be/31 {rich/21}17", "1.vt=1 2.vox=2 2.vt=1 2.pn=3 4.vt=9", kPl,
       "2.lemma=say; 2.class=1; 2.f77=1; 2.tvf=21; g0.case=6; 4.f189=1; 1.out=0"},
      {"{it/82}6 is/32+44 said/21+38 that/91 {he/82}6 is/32 {rich/21}17", "1.vt=1 2.vox=2 2.vt=1", kPl,
       "2.lemma=say; 2.class=1; 0.out=0; 1.out=0"},
  };
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::ApplyReportingPassives);
}

}  // namespace
}  // namespace vrk
