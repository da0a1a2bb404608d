// Relative clauses: the relative word's variant, group, number and gender
// (for the Polish "który"), a stranded preposition put before it, and the
// bounds of an inserted relative clause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_kinds.h"
#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::EnglishUtterance;
using testing_support::ExpectFieldCases;
using testing_support::FieldCase;
using testing_support::FieldsOf;
using testing_support::EngineLines;
using testing_support::FixtureDictionarySet;

void RunRelativePronouns(TWypowiedzenieEn& u) { u.AnalyseRelativePronouns(); }
void RunRelativeClauses(TWypowiedzenieEn& u) { u.MarkRelativeClauses(); }

std::vector<std::string> RelativeLines() {
  return EngineLines({"who1_#50 który *52", "who2_#50 kto *51", "whom1_#50 który *52", "which_#50 który *52, co *51",
                      "that3_#50 który *52, co *51", "whose1_#50 który *52"});
}

TEST(EnglishRelatives, VariantsAndGroups) {
  FixtureDictionarySet set({{"engpol5.sg", kKindMain, RelativeLines()}}, "relatives");
  const FieldCase cases[] = {
      // "The girl who sings": a subject of its own.
      {"{the/80 girl/1}0 who/82 sings/32", "3.pn=3 g1.gen=1", kLangPolish,
       "2.text=who1; 2.f48=1; g2.span=2-2; g2.kind=6; g2.mark=3; g2.num=1; g2.gen=1"},
      {"{nobody/82}0 who/82 knows/32", "", kLangPolish, "1.text=who2; g1.kind=6"},
      // An object: the subject after it gets its mark.
      {"{the/80 man/1}0 whom/82 {I/82}0 saw/52", "", kLangPolish, "2.text=whom1; g2.kind=11; g2.flag2=1; g3.kind=6"},
      {"{the/80 man/1}0 whom/82 saw/52", "", kLangPolish, "g2.kind=11"},
      // "the man who I spoke to": the preposition goes before the relative.
      {"{the/80 man/1}0 who/82 {I/82}0 spoke/52 to/90", "", kLangPolish,
       "2.text=to; 3.text=who1; g3.kind=4; 5.text=spoke"},
      {"{the/80 man/1}0 who/82 {I/82}0 want/31 to/90 go/31", "6.vt=9", kLangPolish, "2.text=who1; g2.kind=11"},
      {"{the/80 man/1}0 who/82 {I/82}0 spoke/52 to/90 {him/82}4", "", kLangPolish, "2.text=who1"},
      // After a preposition: prepositional; "many of whom".
      {"{the/80 house/1}0 in/90 which/82 {I/82}6 live/31", "", kLangPolish, "3.f48=1; g3.kind=4; g4.kind=6"},
      // "those who", "those which": the antecedent's gender.
      {"{those/82}0 who/82 came/52", "g0.gen=4", kLangPolish, "g0.gen=0"},
      {"{those/82}0 which/82 fell/52", "g0.gen=4", kLangPolish, "g0.gen=1"},
      // In a question only "who" and "which" right after a noun are relatives;
      // none without a word before it in a noun group.
      {"{the/80 man/1}0 who/82 came/52 ?", "", kLangPolish, "2.text=who1; 2.f48=1"},
      {"tell/31 {the/80 man/1}0 what/82 happened/52 ?", "", kLangPolish, "3.text=what; 3.f48=0"},
      {"{you/82}6 know/31 who/82 came/52 ?", "", kLangPolish, "2.text=who; 2.f48=0"},
      {"who/82 came/52", "", kLangPolish, "0.text=who; 0.f48=0"},
      {"that3/82 fell/52", "", kLangPolish, "0.f48=1; g0.gen=4"},
      // "whose" after a noun: a genitive relative of the noun's gender before
      // the subject of its clause, or before its object when a subject follows.
      {"{the/80 girl/1}0 {whose/81 father/1}0 came/52", "g1.gen=3", kLangPolish,
       "2.text=whose1; 2.f48=1; g2.span=2-2; g2.kind=20; g2.gen=3; g3.span=3-3; g3.kind=6; g3.mark=3"},
      {"{the/80 man/1}0 {whose/81 car/1}0 {I/82}0 bought/52", "", kLangPolish,
       "2.text=whose1; g2.kind=20; g3.kind=11; g4.kind=6; g4.mark=1"},
      // A question word, or "whose" after a verb, stays as it is.
      {"{whose/81 book/1}0 is/32 {this/105}0 ?", "", kLangPolish, "0.text=whose; 0.f48=0"},
      {"{I/82}0 know/31 {whose/81 book/1}0", "", kLangPolish, "2.text=whose; 2.f48=0"},
  };
  ExpectFieldCases(cases, set.Subset, RunRelativePronouns);
}

TEST(EnglishRelatives, NumberOfWhich) {
  FixtureDictionarySet set({{"engpol5.sg", kKindMain, RelativeLines()}}, "relatives");
  const FieldCase cases[] = {
      // A plural verb after it makes it plural and the verb plural.
      {"{the/80 girls/15}0 who/82 sing/31", "3.pn=12456 g1.num=1", kLangPolish, "g2.num=2; 3.pn=6"},
      {"{the/80 girls/15}0 who/82 sing/31", "3.pn=2456 g1.num=1", kLangPolish, "g2.num=2; 3.pn=6"},
      {"{the/80 girls/15}0 who/82 were/52", "3.pn=1 g1.num=1", kLangPolish, "g2.num=2; 3.pn=6"},
      {"{the/80 girls/15}0 who/82 sings/32", "3.pn=3 g1.num=2", kLangPolish, "g2.num=1"},
      // Otherwise the antecedent's number.
      {"{the/80 girls/15}0 who/82 sings/32", "3.pn=1 g1.num=2", kLangPolish, "g2.num=2; 3.pn=1"},
      {"{the/80 girls/15}0 who/82 {I/82}0 saw/52", "g1.num=2 g1.gen=1", kLangPolish, "g2.num=2; g2.gen=1"},
  };
  ExpectFieldCases(cases, set.Subset, RunRelativePronouns);
}

// A relative word inside a noun group it does not end ends it there; the
// rest is a group of its own again. Without a dictionary no word reads
// "który", so the relative keeps the gender it is given.
TEST(EnglishRelatives, WithoutDictionary) {
  const FieldCase cases[] = {
      {"{the/80 man/1}0 {who/82 John/1}0 loves/32", "4.vt=1", kLangPolish,
       "g2.span=2-2; g3.span=3-3; g2.kind=11; g3.kind=6; 3.f183=1"},
      {"{the/80 man/1}0 {what/82 John/1}0 loves/32", "4.vt=1", kLangPolish, "g2.span=2-3"},
      // An -ed form after a subject relative and before a further verb is the
      // clause's past verb: out of its group, and the relative its subject.
      {"{the/80 dog/1}0 which/82 {barked/53*51}17 is/32 here/99", "4.vt=1", kLangPolish,
       "2.f48=1; 3.code=51; 3.ed=2; 3.vt=2; g3.kind=0; g2.kind=6"},
      {"{the/80 woman/1}0 who/82 {called/21*51}6 was/52 here/99", "4.vt=2", kLangPolish,
       "2.text=who1; 3.code=51; 3.ed=2; g2.kind=6"},
      // No verb after it, or no verb reading: as it was.
      {"{the/80 dog/1}0 which/82 {barked/53*51}17", "", kLangPolish, "3.code=53; 3.ed=0"},
      {"{the/80 woman/1}0 who/82 {tired/21}6 was/52 here/99", "4.vt=2", kLangPolish, "3.code=21"},
      // "many of whom": persons, a partitive relative, prepositional.
      {"{many/82}0 of/90 whom/82 came/52", "", kLangPolish, "2.text=whom1; 2.f180=1; g2.kind=4; g2.gen=0; g2.flag20=1"},  };
  ExpectFieldCases(cases, nullptr, RunRelativePronouns);
}

TEST(EnglishRelatives, ClauseBounds) {
  const FieldCase cases[] = {
      // "The man who came yesterday left": the clause is set in, and the comma
      // before the word that resumes the main clause closes it.
      {"{the/80 man/1}0 who1/82+48 came/52+49 yesterday/99+49 left/52", "3.vt=2 5.vt=2", kLangPolish,
       "2.f49=1; 2.f108=1; 3.f49=0; 4.f49=0; 5.f49=1; 5.f130=1; 5.f182=1; 2.f182=0"},
      // The preposition before the relative opens it.
      {"{the/80 house/1}0 in/90 {which/82}4 {I/82}6 live/31 is/32 big/21", "5.vt=1 6.vt=1", kLangPolish,
       "2.f49=1; 2.f108=1; 3.f108=0; 6.f49=1; 6.f130=1"},
      // A compound form: the clause resumes after its main verb.
      {"{the/80 man/1}0 who1/82 has/0+42 gone/51+36 left/52", "3.op 4.vt=2 5.vt=2", kLangPolish,
       "4.f130=0; 5.f130=1"},
      // No verb after the relative clause, or a subject before it.
      {"{the/80 man/1}0 who1/82 came/52", "3.vt=2", kLangPolish, "2.f108=0"},
      {"{the/80 man/1}0 who1/82 came/52 {he/82}6 left/52", "3.vt=2 5.vt=2", kLangPolish, "2.f108=0; 5.f130=0; 5.f182=0"},
      // "whom" in a prepositional group is no relative here.
      {"{the/80 man/1}0 to/90 {whom/82}4 {I/82}6 spoke/52 left/52", "5.vt=2 6.vt=2", kLangPolish, "2.f108=0"},
      // "Whatever he says is true".
      {"{whatever/82}0 {he/82}6 says/32 is/32 true/21", "2.vt=1 3.vt=1", kLangPolish,
       "1.f49=1; 1.f108=1; 3.f49=1; 3.f130=1; 3.f182=1"},
      // "The girl whose father came is here".
      {"{the/80 girl/1}0 {whose1/82}20 {father/1}6 came/52 is/32 here/99", "4.vt=2 5.vt=1", kLangPolish,
       "2.f49=1; 2.f108=1; 5.f49=1; 5.f130=1; 5.f182=1"},
      // "where" after a noun: "The house where I live is old"; not after a verb.
      {"{the/80 house/1}0 where/91 {I/82}6 live/31 is/32 old/21", "4.vt=1 5.vt=1", kLangPolish,
       "2.f108=1; 5.f130=1; 5.f182=1"},
      {"{I/82}6 ask/31 where/91 {he/82}6 lives/32 and/91 go/31", "1.vt=1 4.vt=1 6.vt=1", kLangPolish,
       "2.f108=0; 6.f182=0"},
      // Two relative clauses: the scan goes on after the first.
      {"{the/80 man/1}0 who1/82 came/52 saw/52 {the/80 girl/1}0 who1/82 sang/52 left/52",
       "3.vt=2 4.vt=2 8.vt=2 9.vt=2", kLangPolish, "2.f108=1; 4.f130=1; 7.f108=1; 9.f130=1"},
  };
  ExpectFieldCases(cases, nullptr, RunRelativeClauses);
}

// The subjects of one clause marked again leave the other clauses alone and
// mark that clause as the whole pass does.
TEST(EnglishRelatives, SubjectsOfOneClause) {
  const char* row = "{he/82}6 said/52 {the/80+49 dog/1}0 barks/32";
  EnglishUtterance whole(row);
  whole->MarkSubjectGroups();
  EnglishUtterance part(row);
  part->GroupOf(0)->SetKind(0);
  part->MarkSubjectGroupsIn(2, 4);
  EXPECT_EQ(FieldsOf(*part, "g0.kind"), "g0.kind=0");
  EXPECT_EQ(FieldsOf(*part, "g2.kind"), FieldsOf(*whole, "g2.kind"));
}

}  // namespace
}  // namespace vrk
