// Conditional, temporal and purpose clauses: the person-marked Polish
// conjunctions ("gdybym", "jak gdybyś", "abyśmy"), the fixed verb form, the
// future after "when" and "until", and "unless"/"lest" with the negated verb.
#include <gtest/gtest.h>

#include <string>

#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::EnglishUtterance;
using testing_support::ExpectFieldCases;
using testing_support::FieldCase;
using testing_support::FieldsOf;
using testing_support::SetFields;

void RunConditionalClauses(TWypowiedzenieEn& u) { u.ResolveConditionalClauses(); }

// Every row of the person table, for each of the three conjunctions.
TEST(EnglishConditionalClauses, PersonTable) {
  struct Row {
    int person;
    const char* ifRendering;
    const char* asIfRendering;
    const char* purposeRendering;
  };
  const Row rows[] = {
      {1, "gdybym", "jak gdybym", "abym"},
      {2, "gdybyś", "jak gdybyś", "abyś"},
      {4, "gdybyśmy", "jak gdybyśmy", "abyśmy"},
      {5, "gdybyście", "jak gdybyście", "abyście"},
      {3, "", "", "aby"},
      {6, "", "", "aby"},
  };
  for (const Row& row : rows) {
    const std::string person = std::to_string(row.person);
    {
      EnglishUtterance u("if/91 {we/82}6 had/52 {money/1}0 {we/82}6 would/31 buy/31");
      SetFields(*u, "2.vt=2 2.pn=" + person);
      u->ResolveConditionalClauses();
      EXPECT_EQ(FieldsOf(*u, "0.text; 0.ready; 2.f65; 2.tvf"),
                std::string("0.text=if2; 0.ready=") + row.ifRendering + "; 2.f65=1; 2.tvf=11")
          << person;
    }
    {
      EnglishUtterance u("as_if/91 {we/82}6 knew/52");
      SetFields(*u, "2.vt=2 2.pn=" + person);
      u->ResolveConditionalClauses();
      EXPECT_EQ(FieldsOf(*u, "0.ready; 2.f65; 2.tvf"),
                std::string("0.ready=") + row.asIfRendering + "; 2.f65=1; 2.tvf=11")
          << person;
    }
    {
      EnglishUtterance u("so_that/91 {we/82}6 can/31 go/31");
      SetFields(*u, "2.pn=" + person);
      u->ResolveConditionalClauses();
      EXPECT_EQ(FieldsOf(*u, "0.ready; 2.f65; 2.tvf; 3.tvf"),
                std::string("0.ready=") + row.purposeRendering + "; 2.f65=1; 2.tvf=11; 3.tvf=-1")
          << person;
    }
  }
}

TEST(EnglishConditionalClauses, UnrealConditions) {
  const FieldCase cases[] = {
      // The target person goes before the verb's own.
      {"if/91 {you1/82}6 had/52 {it/82}0 {you1/82}6 would/31 know/31", "2.vt=2 2.pn=3 2.tp=2", kLangPolish,
       "0.ready=gdybyś"},
      // The subjunctive mark stands for "would".
      {"if/91 {I/82}6 were/52+64 {rich/21}0", "2.vt=2 2.pn=1", kLangPolish, "0.text=if2; 0.ready=gdybym"},
      // Neither "would"/"should" nor the subjunctive: a real condition.
      {"if/91 {I/82}6 had/52 known/51", "2.vt=2 2.pn=1", kLangPolish, "0.text=if; 0.ready=; 2.f65=0; 2.tvf=-1"},
      {"if/91 {I/82}6 have/31 {money/1}0 {I/82}6 would/31 buy/31", "2.vt=1 2.pn=1", kLangPolish,
       "0.text=if; 2.tvf=-1"},
      // Another target: the variant and the mark, no Polish rendering.
      {"if/91 {I/82}6 had/52 {money/1}0 {I/82}6 should/31 buy/31", "2.vt=2 2.pn=1", kLangGerman,
       "0.text=if2; 0.ready=; 2.f65=1; 2.tvf=-1"},
      {"as_though/91 {I/82}6 knew/52", "2.pn=1", kLangPolish, "0.ready=jak gdybym"},
      {"as_if/91 {we/82}0", "", kLangPolish, "0.ready="},
  };
  ExpectFieldCases(cases, nullptr, RunConditionalClauses);
}

TEST(EnglishConditionalClauses, FutureAfterWhenAndUntil) {
  const FieldCase cases[] = {
      {"when/91 {he/82}6 comes/32 {I/82}6 will/31 tell/31 {him/82}0", "2.vt=1", kLangPolish, "2.vt=3"},
      {"when/91 {he/82}6 comes/32 {I/82}6 tell/31 {him/82}0", "2.vt=1", kLangPolish, "2.vt=1"},
      {"when/91 {he/82}6 came/52 {I/82}6 will/31 tell/31", "2.vt=2", kLangPolish, "2.vt=2"},
      {"until/91 {he/82}6 comes/32", "2.vt=1", kLangPolish, "2.vt=3"},
      {"as_soon_as/91 {he/82}6 comes/32", "2.vt=1", kLangGerman, "2.vt=3"},
      {"before/91 {he/82}6 came/52", "2.vt=2", kLangPolish, "2.vt=2"},
  };
  ExpectFieldCases(cases, nullptr, RunConditionalClauses);
}

TEST(EnglishConditionalClauses, PurposeWrittenAsTwoWords) {
  const FieldCase cases[] = {
      // "so" "that": the Polish conjunction stands for both.
      {"so/99 that/91 {we/82}6 can/31 go/31", "3.pn=4", kLangPolish, "0.out=0; 0.code=87; 1.ready=abyśmy"},
      {"in_order/99 that/91 {he/82}6 can/31", "3.pn=3", kLangPolish, "0.out=0; 1.ready=aby"},
      // A "that" already read as the conjunction: "so" stays.
      {"so/99 that4/91 {we/82}6 can/31", "3.pn=4", kLangPolish, "0.out=1; 1.ready=abyśmy"},
      // No verb after it.
      {"so_that/91 {we/82}0", "", kLangPolish, "0.ready="},
  };
  ExpectFieldCases(cases, nullptr, RunConditionalClauses);
}

TEST(EnglishConditionalClauses, UnlessAndLest) {
  const FieldCase cases[] = {
      {"unless/91 {he/82}6 comes/32", "", kLangPolish, "0.text=unless1; 2.N=1"},
      {"lest/91 {he/82}6 fall/31", "", kLangPolish, "0.text=lest1; 2.N=1"},
      // An auxiliary hands the negation on to its verb as well.
      {"unless/91 {he/82}6 does/0=1 really/99 come/31", "2.op", kLangPolish, "0.text=unless1; 2.N=1; 4.N=1"},
      // Negated already, or no verb after the group: nothing.
      {"unless/91 {he/82}6 comes/32", "2.N=2", kLangPolish, "0.text=unless; 2.N=2"},
      {"unless/91 {he/82}6 {the/80 man/1}0", "", kLangPolish, "0.text=unless"},
  };
  ExpectFieldCases(cases, nullptr, RunConditionalClauses);
}

}  // namespace
}  // namespace vrk
