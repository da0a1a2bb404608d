// Objects, predicative complements and group cases: the indirect and the
// direct object, the complements of copulas, and the case every noun group
// carries into the target.
#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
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

TEST(EnglishObjectsGroupCases, MarkDoubleObjects) {
  const FieldCase cases[] = {
      // Two objects: indirect and direct, both with group flag 0.
      {"{I/82}6 gave/52 {the/80 boy/1}0 {a/80 book/1}0", "1.lemma=give", kLangPolish,
       "g2.kind=16; g2.flag0=1; g4.kind=11; g4.flag0=1"},
      {"{I/82}6 gave/52 not/99 {the/80 boy/1}0 {a/80 book/1}0", "1.lemma=give", kLangPolish, "g3.kind=16; g5.kind=11"},
      // "have" and "say" take no two objects; a time noun is no object.
      {"{I/82}6 have/31 {a/80 dog/1}0 {a/80 cat/1}0", "", kLangPolish, "g2.kind=11; g4.kind=0"},
      {"{I/82}6 saw/52 {the/80 boy/1}0 {this/80 week/1+161}0", "1.lemma=see", kLangPolish, "g2.kind=11; g4.kind=0"},
      // One object: a person after tell/show/promise is indirect.
      {"{I/82}6 told/52 {him/82}0", "1.lemma=tell", kLangPolish, "g2.kind=16"},
      {"{I/82}6 told/52 {the/80 man/1+155}0", "1.lemma=tell", kLangPolish, "g2.kind=16"},
      {"{I/82}6 told/52 {the/80 story/1}0", "1.lemma=tell", kLangPolish, "g2.kind=11"},
      {"{I/82}6 saw/52 {him/82}0", "1.lemma=see", kLangPolish, "g2.kind=11"},
      // A group already marked is left as it is.
      {"{I/82}6 told/52 {him/82}11", "1.lemma=tell", kLangPolish, "g2.kind=11"},
      // The object of a gerund after it.
      {"reading/41 {books/15}11", "0.vt=98", kLangPolish, "g1.kind=41"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::MarkDoubleObjects);
}

TEST(EnglishObjectsGroupCases, SetGroupKindAfterIng) {
  struct Case {
    const char* row;
    const char* fields;
    const char* expected;
  };
  const Case cases[] = {
      // Gerunds: their object (41, 43 for modifiers only), two objects (16 + 41).
      {"reading/41@2 {books/15}0", "", "g1.kind=41"},
      {"being/41@2 {happy/21}0", "", "g1.kind=42; g1.case=1"},
      {"being/41@2 {a/80 friend/1}0", "", "g1.kind=40; g1.case=1"},
      {"giving/41@2 {the/80 boy/1}0 {a/80 book/1}0", "0.lemma=give", "g1.kind=16; g3.kind=41"},
      // Participles: adjectival or adverbial roles only.
      {"sleeping/41@1 {children/15}0", "", "g1.kind=40"},
      {"sleeping/41@3 {quiet/21}0", "", "g1.kind=42"},
      {"sleeping/41 {children/15}0", "", "g1.kind=0"},
      // Not after a subject pronoun, a clause-opening subject, or inside a group.
      {"reading/41@2 {he/82}0", "", "g1.kind=0"},
      {"reading/41@2 {the/80+49 boy/1}6", "", "g1.kind=6"},
      {"{the/80 reading/41@2 room/1}0 {books/15}0", "", "g3.kind=0"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row);
    testing_support::SetFields(*u, c.fields);
    u->SetGroupKindAfterIng(0);
    EXPECT_EQ(FieldsOf(*u, testing_support::CheckedItems(c.expected)), c.expected) << c.row;
  }
}

TEST(EnglishObjectsGroupCases, MarkPredicativeComplements) {
  const FieldCase cases[] = {
      {"{he/82}6 is/32 {happy/21}0", "", kLangPolish, "g2.kind=17"},
      {"{he/82}6 seems/32 {happy/21}0", "1.lemma=seem", kLangPolish, "g2.kind=17"},
      {"{he/82}6 sings/32 {happy/21}0", "1.lemma=sing", kLangPolish, "g2.kind=0"},
      {"{he/82}6 is/32 {a/80 teacher/1}0", "", kLangPolish, "g2.kind=24"},
      // "become" in every form, by its base form too.
      {"{he/82}6 became/52 {a/80 teacher/1}11", "1.lemma=become", kLangPolish, "g2.kind=24"},
      {"{he/82}6 became/52 {a/80 teacher/1}11", "1.lemma=becomes", kLangPolish, "g2.kind=11"},
      {"{he/82}6 is/32 {a/80 teacher/1}0 and/91 {a/80 poet/1}0", "", kLangPolish, "g2.kind=24; g5.kind=0"},
      // Closed by a relative word, by feature 43, and not for a time noun.
      {"{he/82}6 is/32 who/82 {a/80 teacher/1}0", "", kLangPolish, "g3.kind=0"},
      {"{he/82}6 is/32+43 {a/80 teacher/1}0", "", kLangPolish, "g2.kind=0"},
      {"{it/82}6 is/32 {this/80 week/1+161}0", "", kLangPolish, "g2.kind=0"},
      // "it is ... that": kind 25 and group flag 21 on "it".
      {"{it/82}6 is/32 {a/80 pity/1}0", "1.lemma=be", kLangPolish, "g2.kind=25; g0.flag21=1"},
      {"{he/82}6 is/32 {a/80 pity/1}0", "1.lemma=be", kLangPolish, "g2.kind=24; g0.flag21=0"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::MarkPredicativeComplements);
}

// The default case of a noun group by its kind, one row per kind.
TEST(EnglishObjectsGroupCases, CaseByKind) {
  struct Row {
    int kind;
    int polish, german;   // the case (0 when none is set)
    const char* flags;    // the flags expected besides
  };
  const Row rows[] = {
      {3, 1, 1, ""},   {6, 1, 1, ""},   {9, 1, 1, ""},   {25, 1, 1, ""},  {33, 1, 1, ""},  {20, 2, 2, ""},
      {41, 2, 4, ""},  {43, 2, 4, ""},  {10, 4, 4, ""},  {40, 4, 4, ""},  {42, 4, 4, ""},  {11, 4, 4, ""},
      {16, 3, 3, ""},  {17, 1, 1, ""},  {28, 1, 1, ""},  {46, 7, 7, ""},  {5, 0, 0, "22"}, {12, 0, 0, "22"},
      {21, 0, 0, "22"}, {26, 0, 0, "22"}, {30, 0, 0, "22"}, {44, 0, 0, "22"}, {45, 0, 0, "22"}, {27, 0, 0, "22"},
      {54, 0, 0, "28"}, {60, 0, 0, "28"}, {0, 0, 0, ""},
  };
  for (const Row& r : rows) {
    for (const int target : {kLangPolish, kLangGerman}) {
      const std::string row = "{dog/1}" + std::to_string(r.kind);
      EnglishUtterance u(row, nullptr, target);
      u->AssignGroupCases();
      const int expected = target == kLangPolish ? r.polish : r.german;
      EXPECT_EQ(u->GroupOf(0)->Case, expected) << "kind " << r.kind << " target " << target;
      if (*r.flags != '\0') {
        EXPECT_TRUE(u->GroupOf(0)->HasFlag(std::stoi(r.flags))) << "kind " << r.kind;
      }
    }
  }
}

TEST(EnglishObjectsGroupCases, AssignGroupCases) {
  const FieldCase cases[] = {
      // Object pronouns in a group of kind 0, the pronoun check after case 1.
      {"{I/82}6 know/31 {him/82}0", "", kLangPolish, "g2.case=4"},
      {"{I/82}6 see/31 {them/82}17", "", kLangPolish, "g2.case=4"},
      // After as/like/than the nominative, not after "like1".
      {"{he/82}6 runs/32 like/91 {a/80 horse/1}11", "", kLangPolish, "g3.case=1"},
      {"{I/82}6 like1/31 {the/80 horse/1}11", "1.lemma=like1", kLangPolish, "g2.case=4"},
      // An object pronoun compared after "be" keeps the nominative; after
      // another verb the pronoun check makes it the accusative.
      {"{he/82}6 is/32 {taller/28}17 than/91 {me/82}24", "1.lemma=be 1.vt=1", kLangPolish, "g4.case=1"},
      {"{she/82}6 is/32 as/99 {old/21}17 as/91 {him/82}0", "1.lemma=be 1.vt=1", kLangPolish, "g5.case=1"},
      {"{she/82}6 likes/32 {him/82}11 more/99 than/91 {me/82}0", "1.lemma=like 1.vt=1", kLangPolish, "g5.case=4"},
      // The object of a negated verb: genitive for Polish, accusative for
      // German; a second object keeps the accusative.
      {"{I/82}6 do/31+42 not/99 see/31+36 {the/80 dog/1}11", "3.N=1", kLangPolish, "g4.case=2"},
      {"{I/82}6 do/31+42 not/99 see/31+36 {the/80 dog/1}11", "3.N=1", kLangGerman, "g4.case=4"},
      {"{I/82}6 do/31 not/99 give/31 {the/80 boy/1}11 {a/80 book/1}11", "3.N=1 3.vt=1", kLangPolish,
       "g4.case=2; g6.case=4"},
      {"{I/82}6 do/31 not/99 see/31 {RELAT1/82}11", "3.N=1 3.vt=1", kLangPolish, "g4.case=4"},
      // A case set by a governor turns to the genitive too, target case with it.
      {"{I/82}6 do/31 not/99 see/31 {the/80 dog/1}11", "3.N=1 3.vt=1 g4.case=4", kLangPolish, "g4.case=2"},
      // A subject pronoun takes the nominative; code 101 makes a subject.
      {"{I/82}6 saw/52 {he/82}11", "", kLangPolish, "g2.case=1"},
      {"{it/101}11 rains/32", "", kLangPolish, "g0.kind=6; g0.case=1"},
      // A plural subject with "is" gives a singular complement; "are" a plural one.
      {"{the/80 dogs/15}6 is/32 {happy/21}17", "g0.num=2", kLangPolish, "g3.num=1; g3.flag35=1"},
      {"{the/80 dog/1}6 are/31 {happy/21}17", "g0.num=1 2.vt=1", kLangPolish, "g3.num=2"},
      {"{you1/82}6 are/31 {happy/21}17", "g0.num=1 1.vt=1", kLangPolish, "g2.num=1"},
      // A coordinated complement shares the case of the one before it.
      {"{he/82}6 is/32 {happy/21}17 and/91 {rich/21}0", "", kLangPolish, "g4.case=1; g4.flag22=1"},
      // The last member of a coordinated chain takes the case of those before it.
      {"{he/82}6 has/32 {a/80 dog/1}11 ,/99 {a/80 cat/1}12 and/91 {a/80 bird/1}0", "", kLangPolish,
       "g2.case=4; g5.flag22=1; g8.flag22=1; g8.case=0"},
      {"{he/82}6 has/32 {a/80 dog/1}11 and/91 {a/80 bird/1}0", "", kLangPolish, "g5.flag22=0"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::AssignGroupCases);
}

// A fixture with a "fail" whose Polish begins with "nie".
TEST(EnglishObjectsGroupCases, NegativeVerbMeaning) {
  FixtureDictionarySet set({{"engpol5.sg", kKindMain, EngineLines({"miss_#8 nie trafić *9", "see_#8 widzieć *8"})}},
                           "group_cases");
  const FieldCase cases[] = {
      {"{I/82}6 miss/31 {the/80 bus/1}11", "1.vt=1", kLangPolish, "g2.case=2"},
      {"{I/82}6 see/31 {the/80 bus/1}11", "1.vt=1", kLangPolish, "g2.case=4"},
  };
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::AssignGroupCases);
}

TEST(EnglishObjectsGroupCases, PredicateNoun) {
  struct Case {
    const char* row;
    int target;
    bool nominativeSwitch;
    int expected;
  };
  const Case cases[] = {
      // A pronoun subject: the instrumental for Polish, unless the switch keeps the nominative.
      {"{he/82}6 is/32 {a/80 teacher/1}24", kLangPolish, false, 5},
      {"{he/82}6 is/32 {a/80 teacher/1}24", kLangPolish, true, 1},
      {"{he/82}6 is/32 {a/80 teacher/1}24", kLangGerman, false, 1},
      // "there is": no instrumental.
      {"there/99 is/32 {a/80 teacher/1}24", kLangPolish, false, 1},
      // A noun subject with a determiner and "a" before the predicate.
      {"{this/80 man/1}6 is/32 {a/80 teacher/1}24", kLangPolish, false, 5},
      // "this" as the subject and a definite predicate: the nominative.
      {"{this/82}6 is/32 {my/80 house/1}24", kLangPolish, false, 1},
      // "are" after a singular subject reads as the nominative, but not
      // after "you", whose verb is always "are".
      {"{team/1}6 are/31 {a/80 family/1}24", kLangPolish, false, 1},
      {"{you1/82}6 are/31 {a/80 teacher/1}24", kLangPolish, false, 5},
  };
  for (const Case& c : cases) {
    const bool saved = Settings().PredicateNominative;
    Settings().PredicateNominative = c.nominativeSwitch;
    EnglishUtterance u(c.row, nullptr, c.target);
    testing_support::SetFields(*u, "1.vt=1");
    u->AssignGroupCases();
    EXPECT_EQ(u->GroupOf(u->WordCount() - 1)->Case, c.expected) << c.row << " / " << c.target;
    Settings().PredicateNominative = saved;
  }
  // After "become" the instrumental whatever the subject ("to staje się problemem").
  for (const char* lemma : {"become", "be"}) {
    EnglishUtterance u("{it/82}6 becomes/32 {a/80 problem/1}24", nullptr, kLangPolish);
    testing_support::SetFields(*u, std::string("1.vt=1 1.lemma=") + lemma);
    u->AssignGroupCases();
    EXPECT_EQ(u->GroupOf(2)->Case, std::string(lemma) == "become" ? 5 : 1) << lemma;
  }
}

}  // namespace
}  // namespace vrk
