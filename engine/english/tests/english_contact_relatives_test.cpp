// Contact relative clauses and verb complements: the inserted relative word
// or conjunction, the stranded preposition, and the verb-complement rules.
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
using testing_support::RuleTraces;
using testing_support::SetFields;
using testing_support::TestBuildGuard;
using testing_support::WorkingModeGuard;

FixtureDictionarySet& Complements() {
  static FixtureDictionarySet set(
      {{"engpol5.sg", kKindMain,
        EngineLines({
            "live_#8 mieszkać *8",
            "stay_#8 mieszkać *8 $in:w6",
            "help_#8 pomagać *8",
            "help1_#8 powstrzymywać *8 się *51",
            "let_#8 pozwalać *8",
            "let1_#8 niech",
            "make_#8 robić *8",
            "find_#8 znajdować *8",
            "find1_#8 uważać *8",
            "fail_#8 zawieść *9",
            "allowed to_#8 móc *8",
            "succeed in_#8 odnieść *9 sukces",
            "chance_#8 ryzykować *8",
            "way_#1 droga *2",
        })}},
      "contact_relatives");
  return set;
}

struct TestCase {
  const char* row;
  const char* fields;
  bool expected;
  const char* traces;
};

TEST(EnglishContactRelatives, IsContactRelativeClause) {
  const TestCase cases[] = {
      // The object is missing after a transitive verb: the relative gap.
      {"{the/80 man/1*1}0 {I/82*82}6 saw/52+52 is/32 here/99", "2.vt=2 3.vt=1", true, "0:NN_VT_BRAKGNB"},
      {"{I/82}6 know/31 {the/80 man/1*1}0 {you/82*82}0 saw/52+52", "1.vt=1 5.vt=2", true, "2:NN_VT_BRAKGNB"},
      // One verb alone makes no relative clause.
      {"{the/80 man/1*1}0 {I/82*82}6 saw/52+52", "3.vt=2", false, ""},
      // An intransitive verb needs its stranded preposition.
      {"{the/80 house/1*1}0 {I/82*82}6 live/31+53 in/90 is/32 big/21", "3.vt=1 5.vt=1", true, ""},
      {"{the/80 house/1*1}0 {I/82*82}6 live/31+53 is/32 big/21", "3.vt=1 4.vt=1", false,
       "0:NN_VI_BRAKWISZĄCEGOPRZYIMKA"},
      // With an object of its own: a two-object verb, or a stranded preposition after the object.
      {"{the/80 man/1*1}0 {I/82*82}6 gave/52+52 {a/80 book/1}0 is/32 here/99", "3.vt=2 3.lemma=give 6.vt=1", true, ""},
      {"{the/80 man/1*1}0 {I/82*82}6 saw/52+52 {a/80 book/1}0 is/32 here/99", "3.vt=2 6.vt=1", false,
       "0:NN_VT_GNB_BRAKWISZĄCEGOPRZYIMKA"},
      // Not after a relative word, before a reflexive, for a time noun, for "be".
      {"{which/82*82}0 {I/82*82}6 saw/52+52 is/32 here/99", "2.vt=2 3.vt=1", false, ""},
      {"{the/80 man/1*1}0 {himself/82*82}0 saw/52+52 is/32 here/99", "3.vt=2 4.vt=1", false, ""},
      {"{the/80 day/1*1+161}0 {I/82*82}6 saw/52+52 is/32 here/99", "3.vt=2 4.vt=1", false, ""},
      {"{the/80 man/1*1}0 {I/82*82}6 was/52 is/32 here/99", "3.vt=2 3.lemma=be 4.vt=1", false, ""},
      // Heads need candidate meanings.
      {"{the/80 man/1}0 {I/82*82}6 saw/52+52 is/32 here/99", "3.vt=2 4.vt=1", false, ""},
  };
  TestBuildGuard traces;
  for (const TestCase& c : cases) {
    EnglishUtterance u(c.row);
    SetFields(*u, c.fields);
    const int i = u->WordIs(0, "I", false, false) ? 2 : 0;
    EXPECT_EQ(u->IsContactRelativeClause(i), c.expected) << c.row;
    EXPECT_EQ(RuleTraces(*u), c.traces) << c.row;
  }
}

TEST(EnglishContactRelatives, BoundedAndTwoObjects) {
  {
    // After a conjunction other than when/where/and/or the clause is not taken.
    EnglishUtterance because("because/91 {the/80 man/1*1}0 {I/82*82}6 saw/52+52 left/52");
    SetFields(*because, "4.vt=2 5.vt=2");
    EXPECT_TRUE(because->IsContactRelativeClause(1));
    EXPECT_FALSE(because->IsBoundedContactRelative(1));
    EnglishUtterance when("when/91 {the/80 man/1*1}0 {I/82*82}6 saw/52+52 left/52");
    SetFields(*when, "4.vt=2 5.vt=2");
    EXPECT_TRUE(when->IsBoundedContactRelative(1));
  }
  // Two objects, unless the second reads as a contact relative's subject.
  EnglishUtterance two("{I/82}6 gave/52 {the/80 boy/1}0 {a/80 book/1}0");
  EXPECT_TRUE(two->HasTwoObjects(1, 2, 4));
  EnglishUtterance such("{I/82}6 gave/52 {the/80 boy/1}0 {such/80}0 as/91");
  EXPECT_FALSE(such->HasTwoObjects(1, 2, 4));
  EnglishUtterance relative("{I/82}6 gave/52 {the/80 man/1*1}0 {you/82*82}0 saw/52+52");
  SetFields(*relative, "1.vt=2 5.vt=2 1.lemma=give");
  EXPECT_FALSE(relative->HasTwoObjects(1, 2, 4));
  EnglishUtterance bare("{who/82}0 is/32");
  EXPECT_FALSE(bare->IsBareNonQuestionGroup(0));
}

TEST(EnglishContactRelatives, RuleA) {
  FixtureDictionarySet& set = Complements();
  const FieldCase cases[] = {
      // The object relative: "RELAT1", the accusative, the genitive when negated.
      {"{I/82}6 know/31 {the/80 man/1*1}0 {you/82*82}0 saw/52+52", "1.vt=1 5.vt=2", kLangPolish,
       "4.text=RELAT1; g4.kind=11; g4.case=4; g5.kind=6; g5.case=1"},
      {"{I/82}6 know/31 {the/80 man/1*1}0 {you/82*82}0 saw/52+52", "1.vt=1 5.vt=2 5.N=1", kLangPolish,
       "4.text=RELAT1; g4.case=2"},
      {"{I/82}6 know/31 {the/80 man/1*1}0 {you/82*82}0 saw/52+52", "1.vt=1 5.vt=2 5.N=1", kLangGerman,
       "g4.case=4"},
      {"{I/82}6 like/31 {something/82*82}0 {you/82*82}0 said/52+52", "1.vt=1 4.vt=2", kLangPolish,
       "3.text=RELAT1co"},
      {"{I/82}6 saw/52 {nobody/82*82}0 {I/82*82}0 know/31+52", "1.vt=2 4.vt=1", kLangPolish, "3.text=RELAT1kto"},
      // A stranded preposition moves in front of the relative word ...
      {"{I/82}6 know/31 {the/80 house/1*1}0 {you/82*82}0 live/31+53 in/90", "1.vt=1 5.vt=1", kLangPolish,
       "4.text=in; 5.text=RELAT1; g5.kind=4; 7.text=live"},
      // ... unless the verb governs it: then its rendering leads the group.
      {"{I/82}6 know/31 {the/80 house/1*1}0 {you/82*82}0 stay/31+53 in/90", "1.vt=1 5.vt=1", kLangPolish,
       "4.text=RELAT1; g4.kind=4; g4.lead=w; g4.case=6; 7.out=0"},
      // After say/tell/speak a conjunction.
      {"{I/82}6 told/52 {the/80 man/1*1}0 {you/82*82}0 left/52+53", "1.vt=2 1.lemma=tell 5.vt=2", kLangPolish,
       "4.text=CONJ1; g5.kind=6"},
      // A two-object verb: its own object becomes the indirect one.
      {"{I/82}6 know/31 {the/80 man/1*1}0 {you/82*82}0 gave/52+52 {a/80 book/1}0", "1.vt=1 5.vt=2 5.lemma=give",
       kLangPolish, "4.text=RELAT1; g4.kind=11; g7.kind=16"},
      // "the way" before a personal subject is "sposób".
      {"{I/82}6 like/31 {the/80 way/1*1}0 {she/82*82+155}0 sings/32+52", "1.vt=1 5.vt=1", kLangPolish,
       "3.forced=sposób *11; 4.text=RELAT1"},
      // After "when" as a conjunction nothing is inserted.
      {"when/91 {I/82}6 know/31 {the/80 man/1*1}0 {you/82*82}0 saw/52+52", "2.vt=1 6.vt=2", kLangPolish,
       "5.text=you"},
  };
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::ResolveVerbComplements);
}

// In working mode 13 rule A only leaves its trace.
TEST(EnglishContactRelatives, RuleATraceMode) {
  WorkingModeGuard mode(13);
  TestBuildGuard traces;
  EnglishUtterance u("{I/82}6 know/31 {the/80 man/1*1}0 {you/82*82}0 saw/52+52");
  SetFields(*u, "1.vt=1 5.vt=2");
  u->ResolveVerbComplements();
  EXPECT_EQ(u->WordCount(), 6);
  EXPECT_EQ(RuleTraces(*u), "2:NN_VT_BRAKGNB][JEST_NNV");
}

// Every word the utterance had is visited once, also the last ones that an
// insertion pushed on; the inserted word is not visited.
TEST(EnglishContactRelatives, VisitsEveryOriginalWordOnce) {
  FixtureDictionarySet& set = Complements();
  EnglishUtterance u("{the/80 man/1*1}0 {I/82*82}6 saw/52+52 let/31", set.Subset);
  SetFields(*u, "3.vt=2 4.vt=1");
  u->ResolveVerbComplements();
  ASSERT_EQ(u->WordCount(), 6);
  EXPECT_EQ(FieldsOf(*u, "2.text; 5.text"), "2.text=RELAT1; 5.text=let");
  EXPECT_EQ(EngineToUtf8(u->Word(5)->BaseForm), "let1");
}

TEST(EnglishContactRelatives, RulesBToP) {
  FixtureDictionarySet& set = Complements();
  const FieldCase cases[] = {
      // C: fail at / fail to.
      {"{he/82}6 fail/52 at/90 {the/80 exam/1}4", "1.vt=2", kLangPolish,
       "g0.tcase=3; 1.forced=nie udać *9 się; 1.tp=3; 1.f99=1; 1.f101=1; 2.out=0; g3.tcase=1"},
      {"{he/82}6 fail/52 to/90 come/31", "1.vt=2", kLangPolish, "1.forced=nie zdołać *9"},
      {"{he/82}6 fail/52 to/90 come/31", "1.vt=2 1.N=1", kLangPolish, "1.forced="},
      // D: chance to.
      {"{he/82}6 chance/52 to/90 meet/31 {her/82}0", "1.vt=2", kLangPolish, "1.tp=3; g0.tcase=3"},
      {"{he/82}6 chance/52 to/90 meet/31 {her/82}0", "1.vt=2", kLangGerman, "1.tp=0; g0.tcase=0"},
      // F: succeed in.
      {"{he/82}6 succeed_in/52 {passing/41@2}11", "1.vt=2", kLangPolish,
       "g0.tcase=3; 1.forced=udać *9 się; 1.tp=3; g2.tcase=1; 2.f20=1"},
      // E: let us / let him.
      {"let/31 {us/82}11 go/31", "", kLangPolish, "0.code=0; 0.out=0; 2.vt=7; 2.pn=4; g1.kind=6; g1.tcase=1"},
      {"let/31 {him/82}11 go/31", "", kLangPolish, "2.vt=1; g1.kind=6; g1.tp=3"},
      {"let/31 {him/82}11 go/31", "", kLangGerman, "2.vt=9; g1.kind=11"},
      // G: a bare infinitive after a verb of perception or causation.
      {"{I/82}6 saw/52 {him/82}11 go/31", "1.lemma=see 1.vt=2 3.inf=1", kLangPolish,
       "2.prefix=, jak ; g2.kind=9; 3.vt=2; 3.pn=3"},
      {"{I/82}6 saw/52 {them/82}11 go/31", "1.lemma=see 1.vt=2 3.inf=1 g2.num=2", kLangPolish, "3.pn=6"},
      {"{I/82}6 make/52 {him/82}11 work/31", "3.inf=1", kLangPolish,
       "g2.kind=16; 3.vt=9; 3.inf=1; 1.forced=kazać *8"},
      // H: be allowed to.
      {"{he/82}6 is/32+42 allowed_to/51+36 go/31", "2.lemma=be_allowed_to", kLangPolish,
       "2.forced=móc *89; g0.kind=9; g0.tcase=3"},
      // I, J, K: reported clauses without "that".
      {"{I/82}6 think/31 {he/82}0 is/32 right/21", "1.lemma=think 3.vt=1", kLangPolish,
       "g2.lead=, że; 2.f49=1; 2.f135=1; 2.f180=1; g2.kind=6"},
      {"{I/82}6 know/31+52 {he/82}0 is/32 right/21", "1.lemma=know 3.vt=1", kLangGerman,
       "g2.lead=; g2.kind=0; 1.f52=0; 1.f53=1"},
      {"{I/82}6 think/31 there/99 is/32 {a/80 cat/1}0", "1.lemma=think 3.vt=1 3.lemma=be", kLangPolish,
       "2.prefix=, że ; 2.f49=1"},
      // K: the clause's verb after adjuncts.
      {"{I/82}6 say/31 {he/82}0 often/99 in/90 {the/80 morning/1}4 comes/32", "1.lemma=say 7.vt=1", kLangPolish,
       "g2.lead=, że; 2.f49=1; g2.kind=6"},
      // L: tell + object + clause.
      {"{I/82}6 told/52 {him/82}16 {he/82}6 was/52 ill/21", "1.lemma=tell 4.vt=2", kLangPolish, "g3.lead=, że; 3.f49=1"},
      // M: say + time + clause.
      {"{he/82}6 said/52 yesterday/99 {she/82}0 was/52 ill/21", "1.lemma=say 4.vt=2", kLangPolish,
       "2.prefix=, że ; 2.f49=1; g3.kind=6"},
      // N: wish + clause.
      {"{I/82}6 wish/31 {you/82}0 were/52 here/99", "1.lemma=wish 1.vt=1 3.vt=2", kLangPolish,
       "2.prefix=, ; 2.f49=1; g2.kind=6; 3.tvf=10"},
      // O: find it + participle.
      {"{I/82}6 find/31 {it/82}0 {difficult/53}0", "", kLangPolish, "g2.kind=11; g3.kind=27"},
      // P: "what" after a predicative verb.
      {"{I/82}6 know/31 what/82 {he/82}6 wants/32", "4.vt=1", kLangPolish,
       "2.text=that2; g2.kind=11; 3.text=what; 3.f49=1; 3.f182=1"},
      {"{it/82}6 is/32 what/82 {he/82}6 wants/32", "1.lemma=be 4.vt=1", kLangPolish, "g2.kind=24"},
  };
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::ResolveVerbComplements);
}

TEST(EnglishContactRelatives, LexicalRelookUps) {
  FixtureDictionarySet& set = Complements();
  struct Case {
    const char* row;
    const char* fields;
    int word;
    const char* lemma;
  };
  const Case cases[] = {
      {"{I/82}6 help/31 laughing/41", "1.vt=1", 1, "help1"},
      {"{I/82}6 find/31 {it/82}0 {difficult/53}0", "", 1, "find1"},
      {"let/31 {him/82}11 go/31", "", 0, "let1"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row, set.Subset);
    SetFields(*u, c.fields);
    u->ResolveVerbComplements();
    EXPECT_EQ(EngineToUtf8(u->Word(c.word)->BaseForm), c.lemma) << c.row;
  }
  EnglishUtterance u("{I/82}6 help/31 laughing/41", set.Subset);
  u->ResolveVerbComplements();
  EXPECT_EQ(u->Word(2)->IngRole, 2);
}

}  // namespace
}  // namespace vrk
