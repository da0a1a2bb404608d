// The readings of "that": the top rules, each clause rule, the branches of
// the relative and the conjunction analyses, the corrections, the traces
// and groups of the application, and the query that changes nothing.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::CheckedItems;
using testing_support::DescribeWords;
using testing_support::EnglishUtterance;
using testing_support::FieldsOf;
using testing_support::RuleTraces;
using testing_support::SetFields;
using testing_support::TestBuildGuard;

struct ThatCase {
  const char* row;
  const char* fields;
  int a;               // the "that"
  const char* checks;  // fields after the application ("item=value; ...")
  const char* traces;
  bool quoted = false;  // a '"' in front of "that"
};

void ExpectThatCases(std::span<const ThatCase> cases) {
  TestBuildGuard traces;
  for (const ThatCase& c : cases) {
    EnglishUtterance u(c.row);
    SetFields(*u, c.fields);
    if (c.quoted) u->Word(c.a)->InnerPrefix = "\"";
    const std::string variant = u->ResolveThat(c.a, false);
    EXPECT_EQ(variant, EngineToUtf8(u->Word(c.a)->Text)) << c.row;
    EXPECT_EQ(FieldsOf(*u, CheckedItems(c.checks)), c.checks) << c.row << " / " << c.fields;
    EXPECT_EQ(RuleTraces(*u), c.traces) << c.row << " / " << c.fields;
  }
}

TEST(EnglishThatReadings, TopRules) {
  const ThatCase cases[] = {
      // Nothing verbal before it and a noun after it: the determiner.
      {"that/91 {dog/1}0 barks/32", "", 0, "0.text=that1; g0.span=0-1", "0:THAT1JESTFODALEJ0][THAT+KONCOWAGN"},
      {"that/91 {dog/1}0", "", 0, "0.text=that1", "0:THAT1BRAKFODALEJ0][THAT+KONCOWAGN"},
      // Last word before ":": the conjunction; else the pronoun.
      {"{he/82}6 said/52 that/91 :", "", 2, "2.text=that4; 2.f49=1", ""},
      {"{he/82}6 knows/32 that/91", "", 2, "2.text=that1; g2.span=2-2; g2.gen=4", ""},
  };
  ExpectThatCases(cases);
}

TEST(EnglishThatReadings, ClauseRules) {
  const ThatCase cases[] = {
      // 1: a quoted "That" before "is" opens a clause as the pronoun.
      {"that/91 is/32 true/21", "0.icap 1.lemma=be", 0,
       "0.text=that2; 0.f49=1; g0.span=0-0; g0.gen=4; g0.num=1; g0.kind=0", "", true},
      // Quoted but not before "be": the later rules decide (here the opening reading).
      {"that/91 works/32", "0.icap", 0, "0.text=that1", "0:THAT_INICJALNE_PRZEDCZAS", true},
      // 2 to 5.
      {"to/90 the/80 extent/1 that/91 it/82 works/32", "", 3, "3.text=that3; g3.span=3-3", ""},
      {"{he/82}6 saw/52 that/91 man/1 {in/90 town/1}4", "", 2, "2.text=that1", ""},
      {"{he/82}6 went/52 in/90 that/91 {car/1}0 away/99", "", 3, "3.text=that1; g3.span=3-4", "3:THAT+KONCOWAGN"},
      {"{he/82}6 left/52 because/91 that/91 {man/1}0 came/52", "", 3, "3.text=that1", "3:SPOJNIK+THAT][THAT+KONCOWAGN"},
      {"{he/82}6 left/52 because/91 that/91 is/32 bad/21", "", 3, "3.text=that2", "3:SPOJNIK+THAT"},
      // 6 to 9: a noun after it.
      {"{I/82}6 like/32 that/91 {car/1}0", "", 2, "2.text=that1; g2.span=2-3", "2:THAT1BRAKFODALEJ1][THAT+KONCOWAGN"},
      {"{I/82}6 saw/52 that/91 man/1 there/99 {in/90 town/1}4", "", 2, "2.text=that1",
       "2:THAT1BRAKFODALEJ2"},
      {"{I/82}6 waited/52 until/91 that/91 man/1 came/52", "", 3, "3.text=that1", "3:SPOJNIK+THAT"},
      {"{I/82}6 gave/52 that/91 {book/1}0 away/99 quickly/99", "", 2, "2.text=that1", "2:THAT1BRAKFODALEJ5"},
      // 10: "that is" after nothing verbal, or between commas: a subject pronoun.
      {"that/91 is/32 true/21", "", 0, "0.text=that2; g0.kind=6; g0.gen=4", ""},
      {"{it/82}6 ,=13 that/91 is/32 ,=13 works/32", "", 2, "2.text=that2; g2.kind=6", ""},
      // 11 to 16.
      {"{he/82}6 said/52 nothing/82 that/91 helped/52", "", 3, "3.text=that6", ""},
      {"{he/82}6 saw/52 this/80 that/91 helped/52", "", 3, "3.text=that3", ""},
      {"{he/82}6 said/52 that/91 there/82 is/32 {a/116 man/1}0", "", 2, "2.text=that4; 2.f49=1", ""},
      {"{he/82}6 said/52 that/91 this/80 is/32 true/21", "4.lemma=be", 2, "2.text=that4", ""},
      {"{he/82}6 said/52 that/91 is/32", "3.lemma=be_to", 2, "2.text=that3", ""},
      {"{he/82}6 said/52 that/91 there/82 was/32 {a/116 man/1}0", "4.lemma=be", 2, "2.text=that4", ""},
      {"is/32 that/91 true/21 ?", "", 1, "1.text=that2", ""},
      // 17: an adjective and the last word, a noun, in one group.
      {"{he/82}6 saw/52 that/91 {big/21 dog/1}0", "", 2, "2.text=that1; g2.span=2-4", "2:THAT+KONCOWAGN"},
  };
  ExpectThatCases(cases);
}

TEST(EnglishThatReadings, RelativeAnalysis) {
  const ThatCase cases[] = {
      {"{the/80 book/1}0 that/91 fell/52", "", 2, "2.text=that3; g2.span=2-2", ""},
      {"{the/80 book/1}0 that/91 ,=13", "", 2, "2.text=that3", ""},
      // A subject after it: by the verb after the subject.
      {"{the/80 book/1}0 that/91 {I/82}6 read/52+52", "", 2, "2.text=that3", "2:THAT+KONCOWAGN"},
      {"{the/80 fact/1}0 that/91 {I/82}6 sleep/32+53", "", 2, "2.text=that4; 2.f49=1", "2:THAT+KONCOWAGN"},
      {"{the/80 fact/1}0 that/91 {I/82}6 saw/52+52+53 {him/82}0", "", 2, "2.text=that4", ""},
      // A reflexive sense reads as the conjunction where a transitive verb would not.
      {"{the/80 fact/1}0 that/91 {I/82}6 wash/32+52*32:71", "", 2, "2.text=that4", "2:THAT+KONCOWAGN"},
      {"{the/80 fact/1}0 that/91 {I/82}6 wash/32+52*32:6", "", 2, "2.text=that3", "2:THAT+KONCOWAGN"},
      {"{the/80 fact/1}0 that/91 {I/82}6 was/32 seen/53", "4.vox=2", 2, "2.text=that4", ""},
      {"{the/80 book/1}0 that/91 {I/82}6 read/52+52+53 then/91", "", 2, "2.text=that3", "2:THAT3KONIECZDANIA"},
      {"{the/80 man/1}0 that/91 {I/82}6 obeyed/52+52+53 in/90 {the/80 war/1}4", "4.lemma=obey", 2,
       "2.text=that3", "2:THAT3OBEY"},
      {"{the/80 book/1}0 that/91 {I/82}6 read/52+52+53 ,=13 {he/82}6 left/52", "", 2, "2.text=that3",
       "2:THAT3PRZEC"},
      {"{the/80 fact/1}0 that/91 {I/82}6 know/32+52+53 {Paris/1}0", "", 2, "2.text=that4", ""},
      {"{the/80 fact/1}0 that/91 {he/82}6 is/32 {happy/21}0", "4.lemma=be", 2, "2.text=that4", ""},
      {"{the/80 book/1}0 that/91 {I/82}6 read/52+52+53", "", 2, "2.text=that5; g2.span=2-2", "2:THAT+KONCOWAGN"},
      {"{he/82}6 saw/52 {the/80 book/1}0 that/91 {this/80}0", "", 4, "4.text=that5", "4:THAT+KONCOWAGN"},
      // Correction: "that5" before an -ed form of code 51 is the conjunction.
      {"{he/82}6 had/52 {the/80 idea/1}0 that/91 {painted/51=2 walls/15}0", "", 4, "4.text=that4",
       "4:THAT5>4][THAT+KONCOWAGN"},
  };
  ExpectThatCases(cases);
}

TEST(EnglishThatReadings, ConjunctionAnalysis) {
  const ThatCase cases[] = {
      // No conjugated verb right after it.
      {"{he/82}6 said/52 that/91 {he/82}6 left/52", "", 2, "2.text=that4; 2.f49=1", "2:THAT+KONCOWAGN"},
      {"{I/82}6 have1/32 that/91 {book/1}0 here/99 is/32", "", 2, "2.text=that1; g2.span=2-3",
       "2:THAT1JESTFODALEJ3"},
      {"nothing/82 that/91 {he/82}6 did/52", "", 1, "1.text=that6", "1:THAT+KONCOWAGN"},
      {"and/91 that/91 {he/82}6 has/32+42 gone/53", "", 1, "1.text=that4", "1:SPOJNIK+THAT"},
      {"when/91 that/91 {this/80 man/1}0 came/52", "", 1, "1.text=that1",
       "1:THAT1JESTFODALEJ4][WHY/WHEN+THAT][THAT+KONCOWAGN"},
      {"when/91 that/91 {this/80 man/1}0", "", 1, "1.text=that4", "1:WHY/WHEN+THAT][THAT+KONCOWAGN"},
      {"{he/82}6 ,=13 that/91 {he/82}6", "", 2, "2.text=that4", "2:THAT+KONCOWAGN"},
      // A conjugated verb right after it.
      {"so/99 that/91 goes/32 {home/1}0", "", 1, "1.text=that1", "1:THAT_INICJALNE_PRZEDCZAS"},
      {"what/82 did/32+42 that/91 do/31", "", 2, "2.text=that1", "2:THAT_PYTAJACE_PRZEDCZAS"},
      {"{he/82}6 knows/32 {me/82}0 ,=13 that/91 is/32 true/21", "", 4, "4.text=that2", "4:THAT_IS"},
      {"{he/82}6 said/52 that/91 was/32 {good/21}0", "3.lemma=be", 2, "2.text=that2", "2:THAT_POCZAS_BE"},
      {"{he/82}6 thinks/32 that/91 helps/32", "1.lemma=think", 2, "2.text=that2", "2:THAT_POTHINKETC_CZAS"},
      {"{he/82}6 said/52 that/91 helps/32", "", 2, "2.text=that3", "2:THAT_ELSE_PRZEDCZAS][THAT_ELSE_POCZAS"},
      {"{he/82}6 ,=13 that/91 helps/32", "", 2, "2.text=that3", "2:THAT_ELSE_PRZEDCZAS"},
  };
  ExpectThatCases(cases);
}

TEST(EnglishThatReadings, CorrectionsAndApplication) {
  const ThatCase cases[] = {
      // A plural group after the determiner reading: the conjunction.
      {"{he/82}6 likes/32 that/91 {dogs/15}0", "g3.num=2", 2, "2.text=that4; 2.f49=1",
       "2:THAT1BRAKFODALEJ1][THAT+KONCOWAGN"},
      // An adjective ending the clause: the degree word, in the adjective's group.
      {"{it/82}6 is/32 not/99 that/91 {big/21}0", "", 3, "3.text=that7; 3.f63=1; g3.span=3-4", "3:THAT+KONCOWAGN"},
      {"{it/82}6 is/32 not/99 that/91 too/99", "", 3, "3.text=that4", ""},
      // The traces of the word before and after it.
      {"{he/82}6 ,=13 but/91 that/91 helps/32", "", 3, "3.text=that3", "3:THAT_ELSE_PRZEDCZAS][,+BUT+THAT"},
      {"{he/82}6 said/52 that/91 {good/21}0 and/91 bad/21", "", 2, "2.text=that4", "3:THAT+SAMPRZYM+AND"},
      {"{he/82}6 said/52 that/91 well/99 and/91 bad/21", "", 2, "2.text=that4", "3:THAT+SAMPRZYSL+AND"},
  };
  ExpectThatCases(cases);
}

TEST(EnglishThatReadings, QueryChangesNothing) {
  TestBuildGuard traces;
  struct Query {
    const char* row;
    const char* fields;
    int a;
    const char* variant;
    bool quoted;
  };
  const Query queries[] = {
      {"that/91 is/32 true/21", "0.icap 1.lemma=be", 0, "that2", true},
      {"that/91 is/32 true/21", "", 0, "that2", false},
      {"{he/82}6 said/52 that/91 {he/82}6 left/52", "", 2, "that4", false},
      {"that/91 {dog/1}0 barks/32", "", 0, "that1", false},
      {"{it/82}6 is/32 not/99 that/91 {big/21}0", "", 3, "that7", false},
  };
  for (const Query& q : queries) {
    EnglishUtterance u(q.row);
    SetFields(*u, q.fields);
    if (q.quoted) u->Word(q.a)->InnerPrefix = "\"";
    FeatureSet shown;
    shown.Include(49);
    shown.Include(63);
    const std::string before = DescribeWords(*u, shown);
    EXPECT_EQ(u->ResolveThat(q.a, true), q.variant) << q.row;
    EXPECT_EQ(DescribeWords(*u, shown), before) << q.row;
    EXPECT_EQ(RuleTraces(*u), "") << q.row;
  }
}

TEST(EnglishThatReadings, OtherWordsAndVariants) {
  // Another word keeps its text; a variant is decided again.
  EnglishUtterance u("{he/82}6 said/52 that3/91 {he/82}6 left/52");
  EXPECT_EQ(u->ResolveThat(1, false), "said");
  EXPECT_EQ(u->ResolveThat(2, false), "that4");
  EXPECT_TRUE(u->WordHasFeature(2, 49));
  EXPECT_EQ(u->ResolveThat(7, false), "");
}

}  // namespace
}  // namespace vrk
