// Auxiliary and modal verbs: infinitive marks, the operator marks, the
// compound forms each operator builds with its main verb, the "be" joins
// and the verb defaults.
#include <gtest/gtest.h>

#include <string>

#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::EnglishUtterance;
using testing_support::ExpectFieldCases;
using testing_support::FieldCase;
using testing_support::FixtureDictionarySet;
using testing_support::SetFields;

TEST(EnglishAuxiliaries, MarkInfinitives) {
  const FieldCase cases[] = {
      // A bare infinitive after a perception verb and its object.
      {"{I/82}6 saw/52 {him/82}0 go/31", "1.lemma=see", kLangPolish, "3.inf=1"},
      {"{I/82}6 saw/52 {him/82}0 go/31", "", kLangPolish, "3.inf=0"},
      {"{I/82}6 saw/52 {he/82}0 go/31", "1.lemma=see", kLangPolish, "3.inf=0"},
      {"gonna/31 go/31", "", kLangPolish, "1.inf=1; 1.vt=9"},
      {"to/90 go/31", "", kLangPolish, "1.inf=1; 0.out=0"},
      {"in_order_to/90 put/35", "", kLangPolish, "1.inf=1; 0.out=0"},
      {"to/90 always/99 go/31", "", kLangPolish, "2.inf=1; 0.out=0"},
      {"to/90 {the/80 house/1}4", "", kLangPolish, "1.inf=0; 0.out=1"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::MarkInfinitives);
}

TEST(EnglishAuxiliaries, MarkOperators) {
  const FieldCase cases[] = {
      // Nothing before the operator: inverted.
      {"must/31 {you1/82}6 go/31 ?", "", kLangPolish, "0.op=1; 0.inv=1; 0.saved2=31; 2.op=0"},
      {"now/99 is/32 {he/82}0 here/99", "", kLangPolish, "1.inv=1"},
      {"is/32 not/99 {he/82}0 coming/41 ?", "", kLangPolish, "0.inv=1; 0.notf=1"},
      // After the subject: not inverted, and no not-follows mark.
      {"{he/82}6 must/31 not/99 go/31", "", kLangPolish, "1.op=1; 1.inv=0; 1.notf=0"},
      {"there/99 is/32 {a/80 man/1}0", "", kLangPolish, "1.inv=0"},
      // A question word before the operator.
      {"{what/82}0 did/52 {you1/82}6 see/31 ?", "", kLangPolish, "1.inv=1; 0.f8=1"},
      {"{I/82}6 know/31 {what/82}0 did/52 happen/31 ?", "", kLangPolish, "3.inv=1; 2.f49=1; 2.f8=1"},
      {"{I/82}6 know/31 {what/82}0 did/52 happen/31", "", kLangPolish, "3.inv=0; 2.f49=0"},
      // "neither do I": for a Polish target "I neither2" and "do" silent.
      {"{neither/80}0 do/31 {I/82}0", "", kLangPolish, "0.text=I; 1.text=neither2; 2.text=do; 2.out=0"},
      {"{neither/80}0 do/31 {I/82}0", "", kLangGerman, "0.text=neither1; 1.inv=1; 1.out=1"},
      {"{neither/80 John/1}0 can/31 {he/82}0", "", kLangPolish, "0.text=neither1; 2.inv=1"},
      // ", so often did we talk".
      {"{we/82}6 met/52 , so/99 often/99 did/52 {we/82}0 talk/31", "", kLangPolish, "5.inv=1; 3.inv=0"},
      {"{I/82}6 wonder/31 , can/31 {you1/82}0 go/31", "", kLangPolish, "3.inv=1"},
      {"{the/80 day/1}0 can/31 {it1/82}0 rain/31", "", kLangPolish, "2.inv=0"},
      // "had the man been": inverted before "been".
      {"{he/82}6 said/52 had/52 {the/80 man/1}0 been/51 there/99", "", kLangPolish, "2.inv=1"},
      {"{he/82}6 said/52 had/52 {the/80 man/1}0 gone/51", "", kLangPolish, "2.inv=0"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::MarkOperators);
}

TEST(EnglishAuxiliaries, ModalsAndFuture) {
  const FieldCase cases[] = {
      // "Must you go?"
      {"must/31 {you1/82}6 go/31 ?", "", kLangPolish,
       "0.inv=1; 0.f45=1; 0.pn=123456; 0.vt=1; 0.va=1; 2.code=31; 2.pn=7; 2.vt=9; 2.inf=1; 2.f39=1"},
      {"{he/82}6 must/31 not/99 go/31", "", kLangPolish, "1.text=must2; 1.notf=0; 3.inf=1; 3.f39=1"},
      {"{he/82}6 cannot/31 go/31", "", kLangPolish, "1.N=1; 2.inf=1"},
      {"{he/82}6 might/31 not/99 go/31", "", kLangPolish, "1.N=4; 1.vt=6; 2.code=87; 2.out=0; 3.inf=1"},
      // A negated "could" in a plain statement is the past; in a question,
      // with a condition or not negated, the conditional.
      {"{she/82}6 could/31 not/99 sleep/31", "", kLangPolish, "1.vt=2; 3.inf=1"},
      {"could/31 not/99 {you/82}6 come/31 ?", "", kLangPolish, "0.vt=6"},
      {"if/91 {I/82}6 could/31 not/99 swim/31", "", kLangPolish, "2.vt=6"},
      {"{I/82}6 could/31 help/31", "", kLangPolish, "1.vt=6"},
      {"{he/82}6 may/31 please/86 go/31", "", kLangPolish, "3.inf=1"},
      // Modal + have + participle: the perfect after a modal.
      {"{he/82}6 could/31 have/31 gone/53", "", kLangPolish,
       "1.vt=6; 1.tvf=2; 2.code=0; 2.vt=9; 2.f42=1; 3.code=53; 3.va=3; 3.vt=9; 3.pn=7; 3.inf=1; 3.f36=1"},
      {"{he/82}6 could/31 have/31 gone/53", "", kLangGerman, "1.tvf=-1; 3.va=3"},
      {"{he/82}6 dare/31 have/31 gone/53", "", kLangPolish, "1.tvf=-1"},
      {"{he/82}6 ought/31 to/90 go/31", "", kLangPolish, "3.pn=8; 3.vt=9; 3.inf=1; 3.f39=1; 1.f45=1"},
      // "used to".
      {"{I/82}6 used/52 to/90 go/31", "", kLangPolish,
       "1.text=used to; 1.vt=2; 1.va=1; 1.f45=1; 2.code=0; 3.inf=1; 3.pn=8; 3.vt=9; 3.f21=1"},
      {"{it/82}6 was/52 used/53 for/90 {cars/15}4", "", kLangPolish, "2.op=0; 2.text=used; 2.vox=2"},
      // would like, will + infinitive, and will without a main verb.
      {"{I/82}6 would/31 like/31 {a/80 coffee/1}0", "", kLangPolish,
       "1.code=0; 1.f46=1; 2.text=like3; 2.code=31; 2.vt=4; 2.pn=123456; 2.f40=1"},
      {"{I/82}6 should/31 like/31 {it/82}0", "", kLangPolish, "1.code=0; 2.text=like3; 2.vt=4"},
      // "like" read as a preposition before its group: still "like3", and
      // its group the object.
      {"{I/82}6 would/31 like/90 {a/80 coffee/1}4", "", kLangPolish,
       "1.code=0; 1.f46=1; 2.text=like3; 2.code=31; 2.vt=4; g3.kind=11"},
      {"would/31 {you1/82}6 like/90 {some/80 tea/1}4 ?", "", kLangPolish, "2.text=like3; g3.kind=11"},
      {"{he/82}6 will/31 come/31", "", kLangPolish,
       "1.code=0; 1.f46=1; 1.pn=123456; 2.code=31; 2.vt=3; 2.inf=1; 2.f40=1"},
      {"{he/82}6 would/31 not/99 come/31", "", kLangPolish, "3.vt=4; 3.inf=1"},
      {"{it/82}6 will/31 .", "", kLangPolish, "1.text=will1; 1.vt=3"},
      {"{I/82}6 would/31 .", "", kLangPolish, "1.text=would1; 1.vt=4"},
      {"{I/82}6 shall/31 .", "", kLangPolish, "1.text=shall1; 1.vt=3"},
      {"{thou/82}6 wouldst/31 .", "", kLangPolish, "1.text=wouldst; 1.vt=4"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::AnalyseAuxiliaries);
}

TEST(EnglishAuxiliaries, HaveAndDo) {
  const FieldCase cases[] = {
      // "He has been working": the perfect on "been", then its continuous.
      {"{he/82}6 has/32 been/51 working/41", "", kLangPolish,
       "1.code=0; 1.f42=1; 2.code=0; 2.pn=3; 2.vt=1; 2.va=3; 2.f36=1; 2.f43=1; 3.va=4; 3.vt=1; 3.pn=3; 3.f37=1"},
      {"{they/82}6 have/31 gone/53", "", kLangPolish, "2.pn=12456; 2.vt=1; 2.va=3"},
      {"{thou/82}6 hast/31 gone/53", "", kLangPolish, "2.pn=25"},
      {"{he/82}6 had/52 had/51 {it/82}0", "", kLangPolish, "2.text=had4; 2.vt=2; 2.va=3; 2.f36=1"},
      {"{he/82}6 has/32 {a/80 car/1 gone/53}0", "", kLangPolish, "1.f42=0"},
      {"{he/82}6 has/32 not/99 always/99 gone/53", "", kLangPolish, "4.f36=1; 4.va=3"},
      // "having done": one noun group.
      {"having/41 done/53 {it/82}0", "", kLangPolish, "1.vt=34; 1.va=3; 1.f35=1; g0.span=0-1; g2.span=2-2"},
      {"{having/41}0 done/53", "", kLangPolish, "g0.span=0-1"},
      {"{having/41}0 {done/53 work/1}0", "", kLangPolish, "g0.span=0-2"},
      // "have" as a full verb.
      {"{I/82}6 have/31 {a/80 car/1}0", "", kLangPolish, "1.pn=12456; 1.vt=1; 1.code=31"},
      {"{he/82}6 has/32 {a/80 car/1}0", "", kLangPolish, "1.pn=3; 1.vt=1"},
      {"{I/82}6 have/31 to/90 go/31", "", kLangPolish, "3.inf=1; 3.pn=8; 3.vt=9; 1.pn=12456"},
      {"{I/82}6 had/52 {my/80 hair/1}0 cut/53", "", kLangPolish, "1.vt=2; 4.f36=0"},
      // do + infinitive.
      {"do/31 {you1/82}6 like/31 {it2/82}0 ?", "", kLangPolish, "0.code=0; 0.f47=1; 2.va=1; 2.vt=0; 2.f41=1"},
      {"{he/82}6 does/32 not/99 know/31", "", kLangPolish, "1.code=0; 3.vt=1; 3.pn=3; 3.va=1; 3.f41=1"},
      {"{I/82}6 did/52 see/31", "", kLangPolish, "2.vt=2; 2.va=1"},
      {"{they/82}6 do/31 go/4", "", kLangPolish, "2.vt=1; 2.pn=12456"},
      {"to/90 do/31 {it/82}0", "", kLangPolish, "1.code=31; 1.f47=0"},
      {"{I/82}6 do/31 {my/80 work/1}0", "", kLangPolish, "1.code=31; 1.f47=0"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::AnalyseAuxiliaries);
}

TEST(EnglishAuxiliaries, Be) {
  const FieldCase cases[] = {
      {"{I/82}6 am/31 here/99", "", kLangPolish, "1.pn=1; 1.vt=1"},
      {"{they/82}6 are/31 here/99", "", kLangPolish, "1.pn=2456"},
      {"{we/82}6 were/52 here/99", "", kLangPolish, "1.pn=245613; 1.vt=2"},
      {"{he/82}6 was/52 here/99", "", kLangPolish, "1.pn=31; 1.vt=2"},
      {"{he/82}6 ain't/31 here/99", "", kLangPolish, "1.pn=312456; 1.vt=1; 1.N=1"},
      // "She is going to leave": one operator "is going to".
      {"{she/82}6 is/32 going/41 to/90 leave/31", "", kLangPolish,
       "1.text=is going to; 1.pn=3; 1.vt=1; 1.va=1; 2.text=leave; 2.vt=9"},
      {"{she/82}6 is/32 gonna/31 leave/31", "", kLangPolish, "1.text=is gonna; 2.text=leave; 2.vt=9"},
      {"{she/82}6 is/32 able/21 to/90 swim/31", "", kLangPolish, "1.text=is able to; 2.text=swim"},
      {"{she/82}6 is/32 about/99 to/90 leave/31", "", kLangPolish, "1.text=is about; 2.text=to; 3.vt=9"},
      {"{he/82}6 is/32 to/90 leave/31", "", kLangPolish, "1.text=is to; 1.va=1; 2.text=leave; 2.vt=9"},
      // "be to" refused after a noun of purpose or "the best thing".
      {"{the/80 plan/1}6 is/32 to/90 leave/31", "", kLangPolish, "2.text=is; 3.text=to"},
      {"{the/80 best/21 thing/1}6 is/32 to/90 leave/31", "1.deg=2", kLangPolish, "3.text=is"},
      // Continuous and passive.
      {"{he/82}6 is/32 working/41", "", kLangPolish, "1.code=0; 1.f43=1; 2.va=2; 2.vt=1; 2.pn=3; 2.f37=1"},
      {"{he/82}6 is/32 being/41 watched/51", "", kLangPolish,
       "2.va=2; 2.f37=1; 2.vox=3; 2.f44=1; 3.vox=2; 3.va=2; 3.pn=3; 3.f38=1"},
      {"{he/82}6 was/52 seen/51", "", kLangPolish,
       "1.vox=3; 1.f44=1; 2.code=53; 2.vox=2; 2.vt=2; 2.pn=31; 2.f38=1; g2.kind=17"},
      {"{he/82}6 was/52 {seen/51 things/15}0", "", kLangPolish, "2.vox=2; g2.span=2-2; g3.span=3-3"},
      {"{he/82}6 is/32 very/99 tired/53", "", kLangPolish, "3.vox=2"},
      // A predicative noun group.
      {"{he/82}6 is/32 {a/80 teacher/1}0", "", kLangPolish, "g2.kind=24"},
      {"{he/82}6 is/32 {happy/21}0", "", kLangPolish, "g2.kind=17"},
      {"{he/82}6 is/32 in/90 {the/80 house/1}4", "", kLangPolish, "g3.kind=4"},
      // Nothing after "used to" or an inverted "be to".
      {"{I/82}6 used/52 to/90", "", kLangPolish, "1.text=used to; 2.code=0"},
      {"is/32 {he/82}0 to/90 ?", "", kLangPolish, "0.text=is to"},
      // "been" that no perfect reached is passed.
      {"been/51 working/41", "", kLangPolish, "1.va=0"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::AnalyseAuxiliaries);
}

// The join of "be going to" returns the word after the operator, so the
// auxiliary before it is not analysed again.
TEST(EnglishAuxiliaries, BeJoinReturnsTheWordAfterTheOperator) {
  for (const char* row : {"{he/82}6 will/31 be/31 going/41 to/90 leave/31", "{he/82}6 will/31 be/31 gonna/31 leave/31"}) {
    EnglishUtterance u(row);
    u->MarkOperators();
    EXPECT_EQ(u->AnalyseWillWould(1), 2) << row;
    EXPECT_EQ(u->AnalyseBe(2), 3) << row;
    EXPECT_EQ(u->Word(3)->Text, "leave") << row;
    EXPECT_EQ(u->Word(3)->TenseCode, 9) << row;
  }
  // The walk goes on at the infinitive: "will" keeps what it had and is not
  // taken for an operator without a main verb.
  const FieldCase cases[] = {
      {"{he/82}6 will/31 be/31 going/41 to/90 leave/31", "", kLangPolish,
       "1.text=will; 1.f46=1; 2.text=be going to; 2.vt=3; 2.inf=1; 3.vt=9"},
      {"{he/82}6 has/32 been/51 going/41 to/90 leave/31", "", kLangPolish,
       "1.text=has; 1.f42=1; 2.text=been going to; 2.va=3; 2.pn=3; 3.vt=9"},
      // The subject between operator and "going" is walked, nothing else.
      {"is/32 {he/82}0 going/41 to/90 leave/31 ?", "", kLangPolish, "0.text=is going to; 0.inv=1; 2.vt=9"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::AnalyseAuxiliaries);
}

// The readings looked up again: have1 to have3, like1 after "do", the "be" phrases.
TEST(EnglishAuxiliaries, ReadingsLookedUpAgain) {
  FixtureDictionarySet set({{"engpol5.sg",
                             kKindMain,
                             {"have_#8 mieć *8", "have1_#8 mieć *8", "have2_#8 musieć *8", "have3_#8 kazać *8",
                              "like_#8 lubić *8", "like1_#8 lubić *8", "be going to_#8 zamierzać *8",
                              "be to_#8 mieć *8", "go_#8 iść *8", "car_#1 samochód *1"}}},
                           "auxiliaries");
  struct Case {
    const char* row;
    int word;
    const char* baseForm;
  } cases[] = {
      {"{I/82}6 have/31 {a/80 car/1}0", 1, "have1"},
      {"{I/82}6 have/31 to/90 go/31", 1, "have2"},
      {"{I/82}6 had/52 {my/80 car/1}0 cut/53", 1, "have3"},
      {"do/31 {you1/82}6 like/31 {it2/82}0 ?", 2, "like1"},
      {"{she/82}6 is/32 going/41 to/90 go/31", 1, "be going to"},
      {"{he/82}6 is/32 to/90 go/31", 1, "be to"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row, set.Subset);
    u->AnalyseAuxiliaries();
    EXPECT_EQ(u->Word(c.word)->BaseForm, c.baseForm) << c.row;
  }
  EnglishUtterance going("{she/82}6 is/32 going/41 to/90 go/31", set.Subset);
  going->AnalyseAuxiliaries();
  EXPECT_EQ(going->Word(1)->Text, "is going to");
}

TEST(EnglishAuxiliaries, SetVerbDefaults) {
  const FieldCase cases[] = {
      // A base form without a subject: the imperative.
      {"go/31 !", "", kLangPolish, "0.vt=7; 0.pn=2; 0.va=1"},
      {"{you1/82}6 please/86 go/31", "g0.mark=2", kLangPolish, "2.vt=7; 2.pn=2"},
      {"{I/82}6 go/31", "g0.mark=1", kLangPolish, "1.vt=1; 1.pn=12456; 1.va=1"},
      {"why/99 go/31 ?", "", kLangPolish, "1.vt=9"},
      {"{they/82}6 be/31", "g0.mark=6", kLangPolish, "1.vt=1; 1.pn=123456"},
      {"{I/82}6 did/52 see/31+41", "g0.mark=1 2.vt=2", kLangPolish, "2.vt=2; 2.pn=123456; 2.va=1"},
      {"{I/82}6 will/31 see/31", "g0.mark=1 2.vt=3 2.inf=1", kLangPolish, "2.vt=3; 2.pn=12456"},
      // Archaic forms carry their person.
      {"{thou/82}6 art/31+16", "g0.mark=2", kLangPolish, "1.vt=1; 1.va=1; 1.pn=2"},
      {"{he/82}6 hath/31+18", "g0.mark=3", kLangPolish, "1.pn=3"},
      {"{thou/82}6 wast/31+17", "g0.mark=2", kLangPolish, "1.vt=2; 1.pn=2"},
      {"{he/82}6 goes/32", "g0.mark=3", kLangPolish, "1.vt=1; 1.va=1; 1.pn=3"},
      // Code 35: past after a third person, present otherwise, "let" alone an imperative.
      {"{he/82}6 put/35 {it/82}0", "g0.mark=3", kLangPolish, "1.vt=2; 1.va=1"},
      {"{I/82}6 put/35 {it/82}0", "g0.mark=1", kLangPolish, "1.vt=1"},
      {"put/35 {it/82}0", "", kLangPolish, "0.vt=7; 0.pn=2"},
      {"{we/82}6 must/31 let/35 {him/82}0", "g0.mark=4", kLangPolish, "2.vt=7"},
      {"{we/82}6 let/35 {him/82}0", "g0.mark=4", kLangPolish, "1.vt=1"},
      {"{he/82}6 went/52", "g0.mark=3", kLangPolish, "1.vt=2; 1.va=1"},
      {"{he/82}6 had/51", "g0.mark=3 1.vt=1", kLangPolish, "1.vt=1"},
      // Neither an operator nor a verb: left alone.
      {"{the/80 walk/1}0", "", kLangPolish, "1.vt=0; 1.pn=0"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::SetVerbDefaults);

  EnglishUtterance question("can/31 {you1/82}6 help/31 ?");
  SetFields(*question, "g1.mark=2");
  question->SetVerbDefaults();
  if (AppConst().TestBuild) {
    EXPECT_NE(question->Word(2)->RuleTrace.find("[OPERINIT+FORMA31]"), std::string::npos);
  }
  EnglishUtterance statement("can/31 {you1/82}6 help/31 .");
  SetFields(*statement, "g1.mark=2");
  statement->SetVerbDefaults();
  EXPECT_EQ(statement->Word(2)->RuleTrace.find("[OPERINIT+FORMA31]"), std::string::npos);
}

TEST(EnglishAuxiliaries, WithoutOperatorsNothingChanges) {
  EnglishUtterance u("{the/80 old/21 house/1}0 on/90 {the/80 hill/1}4");
  u->MarkInfinitives();
  u->AnalyseAuxiliaries();
  for (int i = 0; i < u->WordCount(); ++i) {
    EXPECT_FALSE(u->Word(i)->OperatorMark);
    EXPECT_EQ(u->Word(i)->PersonNumberCode, 0);
    EXPECT_EQ(u->Word(i)->TenseCode, 0);
  }
  EXPECT_EQ(testing_support::DescribeWords(*u), "{the/80 old/21 house/1}0 on/90 {the/80 hill/1}4");
}

}  // namespace
}  // namespace vrk
