// Subjects, clause starts and agreement: the subject groups and their
// persons, forms of address standing apart, the clause starts between two
// verbs, second subjects and the person-number every verb takes.
#include <gtest/gtest.h>

#include <string>

#include "engine/dictionaries/dictionary_kinds.h"
#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::DescribeWords;
using testing_support::EngineLines;
using testing_support::FixtureDictionarySet;
using testing_support::EnglishUtterance;
using testing_support::ExpectFieldCases;
using testing_support::FieldCase;
using testing_support::SetFields;

// Restores the settings these passes read.
class SubjectSettingsGuard {
 public:
  SubjectSettingsGuard()
      : polish_(Settings().EnZaimekYouEnPl), german_(Settings().EnZaimekYouEnDe), male_(Settings().PodmiotMeski) {}
  ~SubjectSettingsGuard() {
    Settings().EnZaimekYouEnPl = polish_;
    Settings().EnZaimekYouEnDe = german_;
    Settings().PodmiotMeski = male_;
  }

 private:
  std::uint8_t polish_, german_;
  bool male_;
};

TEST(EnglishSubjects, MarkWhileIfClauses) {
  const FieldCase cases[] = {
      {"{I/82}6 smiled/52 while/91 {he/82}0 spoke/52", "", kLangPolish, "2.f49=1"},
      {"{I/82}6 ask/31 if/91 {you1/82}0 really/99 know/31", "", kLangPolish, "2.f49=1"},
      {"{I/82}6 smiled/52 while/91 {he/82}0 speaking/41", "", kLangPolish, "2.f49=0"},
      {"{I/82}6 smiled/52 while/91 in/90 {the/80 car/1}4 spoke/52", "", kLangPolish, "2.f49=0"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::MarkWhileIfClauses);
}

TEST(EnglishSubjects, MarkSubjectGroups) {
  SubjectSettingsGuard guard;
  Settings().PodmiotMeski = true;
  const FieldCase cases[] = {
      // Pronouns and the first group of a clause.
      {"{I/82}0 came/52", "", kLangPolish, "g0.kind=6; g0.mark=1; g0.gen=0"},
      {"{she/82}0 came/52", "", kLangPolish, "g0.kind=6; g0.mark=3; g0.gen=3"},
      {"{they/82}0 came/52", "", kLangPolish, "g0.kind=6; g0.mark=6; g0.num=2; g0.gen=0"},
      {"{you2/82}0 came/52", "", kLangPolish, "0.text=you1; g0.kind=6; g0.mark=2"},
      {"{the/80 dog/1}0 barks/32", "g0.num=1", kLangPolish, "g0.kind=6; g0.mark=3; g0.gen=-1"},
      {"{the/80 dogs/15}0 bark/31", "g0.num=2", kLangPolish, "g0.kind=6; g0.mark=6"},
      {"{the/80 police/1}0 are/32 here/99", "g0.num=1", kLangPolish, "g0.mark=36"},
      {"{the/80 thing/1}0 is/32", "", kLangPolish, "g0.mark=36"},
      {"{swimming/41@2}0 is/32 {fun/1}0", "", kLangPolish, "g0.kind=6; g0.gen=4"},
      {"{you1/82}0 {who/82}0 know/31", "", kLangPolish, "g1.kind=6; g1.mark=2"},
      // Object forms, modifier-only groups and kind 27 are no subjects.
      {"{he/82}6 saw/52 {me/82}0", "", kLangPolish, "g2.kind=0"},
      {"{happy/21}0 came/52", "", kLangPolish, "g0.kind=0"},
      {"{the/80 king/1}6 {himself/82}27 came/52", "", kLangPolish, "g2.kind=27"},
      {"{the/80 girl/1}6 {whose1/82+49}20 {father/1}0 came/52", "", kLangPolish, "g2.kind=20; g3.kind=6"},
      // A group after a verb is a subject before a finite verb of its own.
      {"{he/82}6 said/52 {the/80 man/1}0 left/52", "", kLangPolish, "g2.kind=6; 2.f49=1"},
      {"{he/82}6 saw/52 {the/80 man/1}0 yesterday/99", "", kLangPolish, "g2.kind=0; 2.f49=0"},
      {"{he/82}6 saw/52 {the/80 man/1}0 {himself/82}27 leave/52", "", kLangPolish, "g2.kind=6"},
      {"{I/82}6 saw/52 {the/80 man/1}0 go/31", "1.lemma=see", kLangPolish, "g2.kind=0"},
      {"{I/82}6 saw/52 {the/80 man/1}0 go/31", "", kLangPolish, "g2.kind=6"},
      {"{I/82}6 saw/52 {the/80 man/1}0 going/41", "", kLangPolish, "g2.kind=0"},
      {"{I/82}6 know/31 {the/80 man/1}0 went/52", "4.out=0", kLangPolish, "g2.kind=0"},
      // Coordinated subjects after a conjunction.
      {"{he/82}6 said/52 that/91 {John/1}0 and/91 {Mary/1}0 left/52", "", kLangPolish,
       "g3.kind=6; g5.kind=6; 2.f49=1; g3.mark=36"},
      {"{I/82}6 think/31 {John/1}0 and/91 {Mary/1}0 left/52", "", kLangPolish, "g2.kind=0; g4.kind=6"},
      // After an inverted operator, "there have been" and "do".
      {"is/32 {the/80 man/1}0 here/99 ?", "0.op 0.inv", kLangPolish, "g1.kind=6"},
      {"there/99 have/31 been/51 {problems/15}0", "", kLangPolish, "g3.kind=6"},
      {"{he/82}6 was/52 {the/80 man/1}0", "1.op", kLangPolish, "g2.kind=0"},
      // The subject of a clause that resumes after an inserted relative
      // clause, or shares the clause before it, stands there: the group
      // after its operator is no subject.
      {"{the/80 man/1}6 {who1/82+49+108}6 came/52 is/32+49+130 {my/80 brother/1}0", "4.op", kLangPolish,
       "g5.kind=0"},
      {"{he/82}6 came/52 and/91+49+129 is/32 {my/80 brother/1}0", "3.op", kLangPolish, "g4.kind=0"},
      {"{the/80 man/1}6 {who1/82+49+108}6 came/52 is/32+49 {my/80 brother/1}0", "4.op", kLangPolish,
       "g5.kind=6"},
      // After a form of "have" without a subject: an object.
      {"have/31 {a/80 car/1}0", "", kLangPolish, "g1.kind=11"},
      {"have/31 {the/80 men/15}0 {food/1}0", "", kLangPolish, "g1.kind=6"},
      // No verb before: the group after "and" + prepositional group before "," and a pronoun is not.
      {"in/90 {the/80 morning/1}4 and/91 {the/80 evening/1}0 , {I/82}0 work/31", "", kLangPolish,
       "g4.kind=0; g7.kind=6"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::MarkSubjectGroups);

  Settings().PodmiotMeski = false;
  EnglishUtterance female("{I/82}0 came/52");
  female->MarkSubjectGroups();
  EXPECT_EQ(female->GroupOf(0)->Gender, 3);
  EnglishUtterance german("{I/82}0 came/52", nullptr, kLangGerman);
  german->MarkSubjectGroups();
  EXPECT_EQ(german->GroupOf(0)->Gender, -1);
}

// "till" read as a preposition before a group with a verb of its own is the
// conjunction, and the group the subject of its clause.
TEST(EnglishSubjects, TillBeforeAClause) {
  const FieldCase cases[] = {
      {"{we/82}6 wait/31 till/90*90*91 {he/82}4 comes/32", "4.vt=1", kLangPolish, "2.code=91; g3.kind=6"},
      {"{we/82}6 waited/52 till/90*90*91 {the/80 train/1}4 came/52", "1.vt=2 5.vt=2", kLangPolish,
       "2.code=91; g3.kind=6"},
      {"till/90*90*91 {he/82}4 comes/32 , {we/82}0 wait/31", "2.vt=1 5.vt=1", kLangPolish,
       "0.code=91; g1.kind=6; g4.kind=6"},
      {"{we/82}6 stayed/52 till/90*90*91 {the/80 end/1}4", "1.vt=2", kLangPolish, "2.code=90; g3.kind=4"},
      {"{we/82}6 stayed/52 till/90*90*91 {the/80 end/1}4 {he/82}6 came/52", "1.vt=2 6.vt=2", kLangPolish,
       "2.code=90"},
      // Without a conjunction reading it stays a preposition.
      {"{we/82}6 wait/31 till/90*90 {he/82}4 comes/32", "4.vt=1", kLangPolish, "2.code=90; g3.kind=4"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::MarkSubjectGroups);
}

TEST(EnglishSubjects, Vocatives) {
  const FieldCase cases[] = {
      // "Yes, sir!"
      {"yes/86 , {sir/1+165}0 !", "", kLangPolish, "g2.kind=46"},
      {"yes/86 , {sir/1+165}0 .", "", kLangPolish, "g2.kind=46"},
      {"yes/86 , {sir/1+165}0", "", kLangPolish, "g2.kind=46"},
      {"yes/86 , {sir/1+165}0 , come/31", "", kLangPolish, "g2.kind=46"},
      {"oh/86 {sir/1+165}0 , come/31", "", kLangPolish, "g1.kind=6"},
      {"come/31 here/99 , {my/80 boy/1+155}0 .", "", kLangPolish, "g3.kind=46"},
      {"o/86 {king/1+155}0 , hear/31", "", kLangPolish, "g1.kind=46"},
      {"^No/86 , {sir/1+165}0 !", "", kLangPolish, "g2.kind=46"},
      // A first name or a longer group is no vocative.
      {"come/31 here/99 , {John/1+155+166}0 .", "", kLangPolish, "g3.kind=0"},
      {"come/31 here/99 , {the/80 boy/1+155}0 .", "", kLangPolish, "g3.kind=0"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::MarkSubjectGroups);
}

TEST(EnglishSubjects, ClauseStartsBetweenVerbs) {
  const FieldCase cases[] = {
      {"{I/82}6 know/31 {he/82}6 left/52", "1.vt=1 3.vt=2", kLangPolish, "2.f49=1; 3.f49=0"},
      {"{I/82}6 came/52 and/91 went/52", "1.vt=2 3.vt=2", kLangPolish, "2.f49=1; 2.f129=1"},
      {"{I/82}6 know/31 that/91 {he/82}0 left/52", "1.vt=1 4.vt=2", kLangPolish, "2.f49=1; 3.f49=0"},
      {"{I/82}6 saw/52 {the/80 man/1}0 left/52", "1.vt=2 4.vt=2", kLangPolish, "2.f49=1"},
      {"{I/82}6 think/31 there/99 is/32", "1.vt=1 3.vt=1 3.lemma=be", kLangPolish, "2.f49=1; 3.f49=0"},
      {"{I/82}6 came/52 went/52", "1.vt=2 2.vt=2", kLangPolish, "2.f49=1; 2.f129=1"},
      // A clause start on a word that is no verb ends the clause.
      {"{I/82}6 came/52 {he/82+49}6 went/52", "1.vt=2 3.vt=2", kLangPolish, "3.f49=0; 3.f129=0"},
      // An auxiliary and its main verb count as one.
      {"{I/82}6 have/0+42 gone/53+36 and/91 left/52", "1.op 4.vt=2", kLangPolish, "2.f49=0; 3.f49=1"},
      {"{he/82}6 has/0+42 been/0+36+43 working/41+37", "1.op 2.op 3.vt=1", kLangPolish, "2.f49=0; 3.f49=0"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::MarkClauseStartsBetweenVerbs);
}

TEST(EnglishSubjects, SecondSubjects) {
  const FieldCase cases[] = {
      {"{he/82}6 said/52 {the/80 man/1}0 in/90 {the/80 car/1}4 left/52", "", kLangPolish,
       "g2.kind=6; 2.f49=1; g2.mark=36"},
      {"{he/82}6 said/52 {me/82}0 in/90 {the/80 car/1}4 left/52", "", kLangPolish, "g2.kind=0"},
      {"{he/82}6 said/52 {the/80 man/1}0 left/52", "", kLangPolish, "g2.kind=0"},
      // Reported speech: '"...", said the man'.
      {"hello/86 , said/52 {the/80 man/1+155}0", "2.lemma=say", kLangPolish, "1.f49=1; g3.kind=6"},
      {"hello/86 , said/52 {the/80 man/1}0", "2.lemma=say", kLangPolish, "1.f49=0; g3.kind=0"},
      {"hello/86 , said/52 {the/80 man/1+155}0 and/91 left/52", "2.lemma=say 6.vt=2", kLangPolish, "g3.kind=0"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::MarkSecondSubjects);
}

TEST(EnglishSubjects, MatchVerbToSubject) {
  SubjectSettingsGuard guard;
  Settings().EnZaimekYouEnPl = 3;
  Settings().EnZaimekYouEnDe = 2;
  const FieldCase cases[] = {
      // "John and Mary were there": the coordinated partner makes it plural.
      {"{John/1}6 and/91 {Mary/1}6 were/52 there/99", "g0.mark=3 g2.mark=3 3.pn=245613", kLangPolish, "3.pn=6"},
      {"{John/1}6 and/91 {Mary/1}6 came/52", "g0.mark=3 g2.mark=3", kLangPolish, "3.pn=6"},
      {"{John/1}6 came/52", "g0.mark=3", kLangPolish, "1.pn=3"},
      {"{John/1+166}6 and/91 {Mary/1+166}6 went/51", "g0.mark=3 g2.mark=3 g0.tp=3", kLangPolish, "3.pn=6"},
      // "The police are here": 36 is not among 2456, 6 comes without a 3 before it.
      {"{the/80 police/1}6 are/32 here/99", "g0.mark=36 2.pn=2456", kLangPolish, "2.pn=6; 2.f99=1"},
      {"{the/80 police/1}6 were/52 here/99", "g0.mark=36 2.pn=245613", kLangPolish, "2.pn=6"},
      {"{the/80 crew/1}6 was/52 here/99", "g0.mark=36 2.pn=31", kLangPolish, "2.pn=3; 2.f99=0"},
      // "There is a man": without a subject 36 for "be" after "there".
      {"there/99 is/32 {a/80 man/1}0", "1.lemma=be", kLangPolish, "1.pn=36"},
      {"there/99 is/32 {a/80 man/1}0", "1.lemma=be 1.pn=3", kLangPolish, "1.pn=3"},
      {"came/52", "", kLangPolish, "0.pn=3"},
      // The digits the form allows.
      {"{I/82}6 am/31", "g0.mark=1 1.pn=1", kLangPolish, "1.pn=1"},
      {"{I/82}6 was/52", "g0.mark=1 1.pn=31", kLangPolish, "1.pn=1"},
      {"{they/82}6 was/52", "g0.mark=6 1.pn=31", kLangPolish, "1.pn=6"},
      {"{we/82}6 are/32", "g0.mark=4 1.pn=2456", kLangPolish, "1.pn=4"},
      {"{we/82}6 were/52", "g0.mark=4 1.pn=245613", kLangPolish, "1.pn=4"},
      {"were/52", "0.pn=245613", kLangPolish, "0.pn=6"},
      {"goes/32", "0.pn=3", kLangPolish, "0.pn=3"},
      {"{it/82}6 go/31", "g0.mark=3 1.pn=12456", kLangPolish, "1.pn=6"},
      {"go/31", "0.pn=1245", kLangPolish, "0.pn=1"},
      {"{Tom/1}6 and/91 {Ann/1}6 came/52", "g0.mark=3 g2.mark=3 g0.tp=2", kLangPolish, "3.pn=3"},
      {"{Tom/1}6 and/91 {Ann/1}6 were/52", "g0.mark=3 g2.mark=3 g0.tp=2 3.pn=245613", kLangPolish, "3.pn=6"},
      // "you" with its form of address, the imperative by the setting.
      {"{you1/82}6 go/31", "g0.mark=2 g0.tp=3", kLangPolish, "1.pn=2; 1.tp=3"},
      {"{you1/82}6 {all2/80}27 go/31", "g0.mark=2", kLangPolish, "2.pn=5"},
      {"go/31 !", "0.pn=2 0.vt=7", kLangPolish, "0.tp=3"},
      {"go/31 !", "0.pn=2 0.vt=7", kLangGerman, "0.tp=6"},
      {"go/31 !", "0.pn=2 0.vt=7", kLangFrench, "0.tp=0"},
      // The subject after the verb; the passive participle takes the person too.
      {"is/32 {he/82}6 here/99", "g1.mark=3", kLangPolish, "0.pn=3"},
      {"{he/82}6 was/52+44 seen/53+38", "g0.mark=3 1.pn=31", kLangPolish, "1.pn=3; 2.pn=3"},
      // A clause that shares the subject of the one before it.
      {"{he/82}6 came/52 and/91+49+129 went/52", "g0.mark=6", kLangPolish, "3.pn=6"},
      {"{he/82}6 came/52 and/91+49 went/52", "g0.mark=6", kLangPolish, "3.pn=3; 1.pn=6"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::MatchVerbToSubject);

  // Every imperative row of the Polish and German settings.
  const int polish[] = {2, 2, 5, 3, 3, 6, 6, 6};
  for (int setting = 0; setting < 8; ++setting) {
    Settings().EnZaimekYouEnPl = static_cast<std::uint8_t>(setting);
    EnglishUtterance u("go/31 !");
    SetFields(*u, "0.pn=2 0.vt=7");
    u->MatchVerbToSubject();
    EXPECT_EQ(u->Word(0)->TargetPersonNumberCode, polish[setting]) << setting;
  }
  const int german[] = {2, 5, 6};
  for (int setting = 0; setting < 3; ++setting) {
    Settings().EnZaimekYouEnDe = static_cast<std::uint8_t>(setting);
    EnglishUtterance u("go/31 !", nullptr, kLangGerman);
    SetFields(*u, "0.pn=2 0.vt=7");
    u->MatchVerbToSubject();
    EXPECT_EQ(u->Word(0)->TargetPersonNumberCode, german[setting]) << setting;
  }
}

// A singular subject that Polish renders in the plural ("everyone" -
// "wszyscy") makes its group plural in Polish, so the verb is plural there.
TEST(EnglishSubjects, PluralInPolish) {
  FixtureDictionarySet set({{"engpol5.sg", kKindMain, EngineLines({"everyone_#50 wszyscy *51, każdy *52",
                                                                     "nobody_#50 nikt *51"})}},
                           "plural_subjects");
  const FieldCase cases[] = {
      {"{everyone/82}6 came/52", "g0.mark=3", kLangPolish, "1.pn=3; g0.tnum=2"},
      {"{everyone/82}6 except/90 {me/82}4 came/52", "g0.mark=3", kLangPolish, "3.pn=3; g0.tnum=2"},
      {"{nobody/82}6 came/52", "g0.mark=3", kLangPolish, "1.pn=3; g0.tnum=0"},
      {"{everyone/82}6 came/52", "g0.mark=3", kLangGerman, "1.pn=3; g0.tnum=0"},
  };
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::MatchVerbToSubject);
}

TEST(EnglishSubjects, WithoutVerbsNothingChanges) {
  const char* row = "{the/80 old/21 house/1}0 on/90 {the/80 hill/1}4";
  EnglishUtterance u(row);
  u->MarkWhileIfClauses();
  u->MarkClauseStartsBetweenVerbs();
  u->MarkSecondSubjects();
  u->MatchVerbToSubject();
  EXPECT_EQ(DescribeWords(*u, FeatureSet{49, 129, 130}), "{the/80+49 old/21 house/1}0 on/90 {the/80 hill/1}4");
  for (int i = 0; i < u->WordCount(); ++i) EXPECT_EQ(u->Word(i)->PersonNumberCode, 0);
}

}  // namespace
}  // namespace vrk
