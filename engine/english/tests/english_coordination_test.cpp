// Coordinated verbs take the attributes of the verb they are coordinated
// with (or open a clause of their own); a coordinated noun group takes the
// coordinated counterpart of its partner's kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::EnglishUtterance;
using testing_support::ExpectFieldCases;
using testing_support::ExpectRuleCases;
using testing_support::FieldCase;
using testing_support::FieldsOf;
using testing_support::RuleCase;
using testing_support::SetFields;

void RunCarryTense(TWypowiedzenieEn& u) { u.CarryTenseToCoordinatedVerbs(); }
void RunClassifyGroups(TWypowiedzenieEn& u) { u.ClassifyCoordinatedGroups(); }

// Every row of the code-fit table: each code of the later verb against
// every code of the earlier one; the attributes move only where they fit.
TEST(EnglishCoordination, CodeFitTable) {
  const int codes[] = {31, 32, 35, 41, 51, 52, 53, 56, 57};
  const struct {
    int later;
    std::initializer_list<int> fitting;
  } rows[] = {
      {31, {31, 35}},         {32, {32}},         {35, {31, 35}},
      {41, {41}},             {51, {51, 52, 53}}, {52, {51, 52}},
      {53, {51, 53}},         {56, {31, 35, 51, 52, 53}},
      {57, {31, 35, 57}},
  };
  for (const auto& row : rows) {
    for (int earlier : codes) {
      const std::string text = "{they/82}6 went/" + std::to_string(earlier) + " and/91 stayed/" +
                               std::to_string(row.later);
      EnglishUtterance u(text);
      SetFields(*u, "1.pn=6 1.vt=2 1.va=1 3.pn=3");
      u->CarryTenseToCoordinatedVerbs();
      const bool fits = std::find(row.fitting.begin(), row.fitting.end(), earlier) != row.fitting.end();
      EXPECT_EQ(FieldsOf(*u, "3.pn; 3.vt"), fits ? "3.pn=6; 3.vt=2" : "3.pn=3; 3.vt=0") << text;
    }
  }
}

TEST(EnglishCoordination, CarriedAttributes) {
  const FieldCase cases[] = {
      // "He came in and sat down": person, tense, aspect, voice and inf mark.
      {"{he/82}6 came/32 in/99 and/91 sat/32+49 down/99", "1.pn=3 1.vt=2 1.va=2 1.vox=1 1.inf=1", kLangPolish,
       "4.pn=3; 4.vt=2; 4.va=2; 4.vox=1; 4.inf=1; 4.f49=0"},
      // The tenses of infinitives become the plain one; "let" keeps tense 7.
      {"{we/82}6 try/31 to/90 go/31 and/91 see/31", "3.vt=11", kLangPolish, "5.vt=9"},
      {"{we/82}6 try/31 to/90 go/31 and/91 see/31", "3.vt=99", kLangPolish, "5.vt=9"},
      {"go/31 and/91 let/31", "0.vt=1 2.vt=7", kLangPolish, "2.vt=7"},
      {"go/31 and/91 let/31", "0.vt=1 2.vt=2", kLangPolish, "2.vt=1"},
      // Past inserted adverbs, after "but not", "nor" and a comma.
      {"{he/82}6 sang/52 and/91 then/99 danced/52", "1.vt=2", kLangPolish, "4.vt=2"},
      {"{he/82}6 sang/52 but/91 not/99 danced/52", "1.vt=2", kLangPolish, "4.vt=2"},
      {"{he/82}6 sang/52 ,/91 danced/52", "1.vt=2", kLangPolish, "3.vt=2"},
      // No coordinator before it.
      {"{he/82}6 sang/52 danced/52", "1.vt=2", kLangPolish, "2.vt=0"},
      // The walk passes other words and -ed forms of role 1, stops at a clause start.
      {"{he/82}6 sang/52 {a/80 song/1}11 and/91 danced/52", "1.vt=2", kLangPolish, "5.vt=2"},
      {"{he/82}6 sang/52 tired/52#1 and/91 danced/52", "1.vt=2", kLangPolish, "4.vt=2"},
      {"{he/82}6 sang/52 today/99+49 and/91 danced/52", "1.vt=2", kLangPolish, "4.vt=0"},
      // The verb after "there is" keeps its own attributes.
      {"{he/82}6 came/52 and/91 there/99 was/52", "1.vt=2 1.pn=3 4.lemma=be", kLangPolish, "4.vt=0"},
      // A modal takes the modal before the partner.
      {"{he/82}6 can/31+42 swim/31 or/91 can/31+42", "2.vt=9 1.vt=1 1.pn=3", kLangPolish, "4.vt=1; 4.pn=3"},
  };
  ExpectFieldCases(cases, nullptr, RunCarryTense);
}

TEST(EnglishCoordination, PerfectAndContinuousForms) {
  const RuleCase cases[] = {
      // "She has written and published books".
      {"{she/82}6 has/0+42 written/51+36 and/91 published/51#2 {books/15}11", "",
       "{she/82}6 has/0 written/51+36 and/91 published/51+36 {books/15}11", "4:DPerf"},
      // "He is singing and dancing": a group of kind 41 after it becomes an object.
      {"{he/82}6 is/0+43 singing/41+37 and/91 dancing/41@1 {songs/15}41", "",
       "{he/82}6 is/0 singing/41+37 and/91 dancing/41+37 {songs/15}11", "4:DCont"},
  };
  ExpectRuleCases(cases, RunCarryTense, FeatureSet{36, 37});
}

TEST(EnglishCoordination, ConjugatedVerbsThatDoNotFitOpenAClause) {
  const FieldCase cases[] = {
      {"{they/82}6 run/31 and/91 walks/32", "1.pn=6 3.pn=3", kLangPolish, "3.f49=1; 3.pn=3"},
      {"{they/82}6 run/31 and/91 walks/32", "1.pn=3 3.pn=3", kLangPolish, "3.f49=0"},
      // "I run but he walks": a subject between, so no earlier verb is found.
      {"{I/82}6 run/31 but/91 {he/82}6 walks/32", "1.pn=1 4.pn=3", kLangPolish, "4.f49=0"},
  };
  ExpectFieldCases(cases, nullptr, RunCarryTense);
}

// A partner that is coordinated already passes its own kind on: the
// next member of a list ("a dog, a cat and a bird").
TEST(EnglishCoordination, NearPartnerTable) {
  struct Row {
    int partner;
    const char* expected;
  };
  const Row rows[] = {
      {0, "g3.kind=0; g3.flag46=1"},  {6, "g3.kind=0; g3.flag46=1"},  {4, "g3.kind=5; g3.flag46=0"},
      {5, "g3.kind=5; g3.flag46=0"},  {11, "g3.kind=12; g3.flag46=0"}, {12, "g3.kind=12; g3.flag46=0"},
      {20, "g3.kind=21; g3.flag46=0"}, {21, "g3.kind=21; g3.flag46=0"}, {24, "g3.kind=26; g3.flag46=0"},
      {26, "g3.kind=26; g3.flag46=0"}, {58, "g3.kind=26; g3.flag46=0"}, {29, "g3.kind=30; g3.flag46=0"},
      {30, "g3.kind=30; g3.flag46=0"}, {40, "g3.kind=44; g3.flag46=0"}, {41, "g3.kind=45; g3.flag46=0"},
      {44, "g3.kind=44; g3.flag46=0"}, {45, "g3.kind=45; g3.flag46=0"}, {17, "g3.kind=0; g3.flag46=0"},
  };
  for (const Row& row : rows) {
    const std::string text = "{the/80 house/1}" + std::to_string(row.partner) + " and/91 {the/80 garden/1}0";
    EnglishUtterance u(text);
    u->ClassifyCoordinatedGroups();
    EXPECT_EQ(FieldsOf(*u, "g3.kind; g3.flag46"), row.expected) << text;
  }
}

// ", and" before the last member: the member before the comma hands its
// kind on ("a cat, a dog, and a horse"; "in the house, the garden, and the yard").
TEST(EnglishCoordination, LastMemberAfterCommaAnd) {
  const FieldCase cases[] = {
      {"{a/80 cat/1}11 ,/91 {a/80 dog/1}12 ,/91 and/91 {a/80 horse/1}0", "", kLangPolish, "g7.kind=12"},
      {"in/90 {the/80 house/1}4 ,/91 {the/80 garden/1}5 ,/91 and/91 {the/80 yard/1}0", "", kLangPolish, "g8.kind=5"},
      {"{a/80 cat/1}17 ,/91 {a/80 dog/1}17 ,/91 and/91 {a/80 horse/1}0", "", kLangPolish, "g7.kind=0"},
  };
  ExpectFieldCases(cases, nullptr, RunClassifyGroups);
}

TEST(EnglishCoordination, FarPartnerTable) {
  struct Row {
    int partner;
    int expected;
  };
  const Row rows[] = {
      {4, 54},  {5, 54},  {11, 55}, {12, 55}, {20, 59}, {21, 59}, {24, 58}, {26, 58}, {29, 57}, {30, 57},
      {40, 56}, {44, 56}, {41, 60}, {45, 60}, {54, 4},  {59, 4},  {0, 0},   {6, 0},
  };
  for (const Row& row : rows) {
    // "a book of poems and a pen": "a pen" is coordinated with "a book".
    const std::string text =
        "{a/80 book/1}" + std::to_string(row.partner) + " of/90 {poems/15}4 and/91 {a/80 pen/1}0";
    EnglishUtterance u(text);
    u->ClassifyCoordinatedGroups();
    EXPECT_EQ(FieldsOf(*u, "g5.kind"), "g5.kind=" + std::to_string(row.expected)) << text;
  }
}

TEST(EnglishCoordination, CoordinatedGroups) {
  const FieldCase cases[] = {
      // "the house of my father and the house of my mother": same head.
      {"{the/80 house/1}11 of/90 {father/1}4 and/91 {the/80 house/1}0", "", kLangPolish, "g5.kind=55"},
      {"{the/80 house/1}11 of/90 {father/1}4 and/91 {the/80 garden/1}0", "", kLangPolish, "g5.kind=5"},
      // The far partner counts only when the near one has no article.
      {"{a/80 book/1}11 of/90 {a/80 friend/1}4 and/91 {a/80 pen/1}0", "", kLangPolish, "g6.kind=5"},
      // Left alone: a subject, a clause start, a relative word, a feature-161 partner.
      {"{the/80 house/1}4 and/91 {the/80 garden/1}6", "", kLangPolish, "g3.kind=6"},
      {"{the/80 house/1}4 and/91 {the/80+49 garden/1}0", "", kLangPolish, "g3.kind=0"},
      {"{the/80 house/1}4 and/91 {which/82+48}0", "", kLangPolish, "g3.kind=0"},
      {"{the/80 house/1+161}4 and/91 {the/80 garden/1}0", "", kLangPolish, "g3.kind=0"},
      {"{the/80 house/1+161}4 and/91 {the/80 garden/1+161}0", "", kLangPolish, "g3.kind=5"},
      // A group without a noun head after a noun partner is no coordinated part.
      {"{the/80 house/1}4 and/91 {big/21}0", "", kLangPolish, "g3.kind=0"},
      {"{him/82}4 and/91 {the/80 garden/1}0", "", kLangPolish, "g2.kind=5"},
      // After a comma: not with a first prepositional group of the utterance,
      // nor with a group of modifiers only.
      {"{house/1}4 ,/91 {the/80 garden/1}0", "", kLangPolish, "g2.kind=0"},
      {"in/90 {house/1}11 ,/91 {the/80 garden/1}0", "", kLangPolish, "g3.kind=12"},
      {"{big/21}11 ,/91 {old/21}0", "", kLangPolish, "g2.kind=0"},
      {"{big/21}11 and/91 {old/21}0", "", kLangPolish, "g2.kind=12"},
      // The third member of a list.
      {"in/90 {the/80 house/1}4 ,/91 {the/80 garden/1}5 ,/91 and/91 {the/80 yard/1}0", "", kLangPolish,
       "g9.kind=5"},
      {"in/90 {the/80 house/1}4 ,/91 {the/80 garden/1}11 ,/91 and/91 {the/80 yard/1}0", "", kLangPolish,
       "g9.kind=0"},
  };
  ExpectFieldCases(cases, nullptr, RunClassifyGroups);
}

}  // namespace
}  // namespace vrk
