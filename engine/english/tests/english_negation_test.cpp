// Negation: the negation code moves to the word the Polish "nie" stands
// before, from an operator with "not", from negative words and from
// "not to" and "might not".
#include <gtest/gtest.h>

#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::ExpectFieldCases;
using testing_support::FieldCase;

void RunMarkNegation(TWypowiedzenieEn& u) { u.MarkNegation(); }

TEST(EnglishNegation, OperatorWithNot) {
  const FieldCase cases[] = {
      // An operator without a code of its own hands the negation to its verb.
      {"{he/82}6 does/0 not/99 go/31", "1.op", kLangPolish, "1.N=0; 2.code=87; 2.out=0; 3.N=2"},
      {"{he/82}6 does/0 not/99 really/99 go/31", "1.op", kLangPolish, "3.N=0; 4.N=2"},
      {"{he/82}6 has/0 not/99 been/51+36", "1.op", kLangPolish, "3.N=2"},
      // An operator with a code keeps it.
      {"{he/82}6 is/32 not/99 here/99", "1.op", kLangPolish, "1.N=2; 2.out=0; 3.N=0"},
      {"{he/82}6 dared/52 not/99 go/31", "", kLangPolish, "1.N=2; 2.out=0"},
      // No operator, or already negated: "not" stays.
      {"{he/82}6 goes/32 not/99 far/99", "", kLangPolish, "1.N=0; 2.out=1"},
      {"{he/82}6 does/0 go/31", "1.op", kLangPolish, "1.N=0; 2.N=0"},
      {"cannot/0 {he/82}0 go/31", "0.op 0.N=1", kLangPolish, "0.N=0; 2.N=1"},
      // Nothing to take it: the operator keeps it.
      {"{he/82}6 does/0 not/99", "1.op", kLangPolish, "1.N=2"},
  };
  ExpectFieldCases(cases, nullptr, RunMarkNegation);
}

TEST(EnglishNegation, NegativeWords) {
  const FieldCase cases[] = {
      {"{he/82}6 never/99 comes/32", "", kLangPolish, "2.N=3"},
      {"{she/82}6 did/52 nothing_but/82 complain/31", "", kLangPolish, "1.N=3; 3.N=0"},
      {"nor/70 did/52 {he/82}0 go/31", "", kLangPolish, "1.N=3"},
      {"nor/70 {he/82}0", "", kLangPolish, "1.N=0"},
      // "No man knows": the verb after the noun.
      {"{no/80 man/1}6 knows/32", "", kLangPolish, "2.N=3"},
      {"{no/80 man/1}6 swimming/41", "", kLangPolish, "2.N=0"},
      {"{no/80 man/1}6 swimming/41+36", "", kLangPolish, "2.N=3"},
      // A participle after "never" without a main-verb mark.
      {"{he/82}6 has/31 never/99 gone/51", "", kLangPolish, "1.N=0; 3.N=3"},
      {"{he/82}6 has/31 always/99 gone/51", "", kLangPolish, "3.N=0"},
      // The verb before the negative word, past an object pronoun of kind 16.
      {"{I/82}6 saw/52 {nothing/82}0", "", kLangPolish, "1.N=3"},
      {"{I/82}6 gave/52 {him/82}16 {nothing/82}0", "", kLangPolish, "1.N=3; 2.N=0"},
      {"{I/82}6 gave/52 {him/82}0 {nothing/82}0", "", kLangPolish, "1.N=0"},
      // A part of a token, and the verb after a subject group's adjuncts.
      {"{nothing_else/82}6 here/99 mattered/52", "", kLangPolish, "2.N=3"},
      {"{nobody/82}6 here/99 laughed/52", "", kLangPolish, "2.N=3"},
      {"never/99 here/99 laughed/52", "", kLangPolish, "2.N=0"},
      // "no longer", "no more": renamed when they negate a verb.
      {"{he/82}6 works/32 no_longer/99", "", kLangPolish, "1.N=3; 2.text=nolonger1; 2.out=1"},
      {"{he/82}6 works/32 no/99 longer/99", "", kLangPolish, "1.N=3; 2.out=0; 3.out=1"},
      {"{I/82}6 eat/31 no_more/99", "", kLangPolish, "1.N=3; 2.text=nomore1"},
      {"no_longer/99 {the/80 man/1}0", "", kLangPolish, "0.text=no longer"},
      {"{the/80 man/1}0 no/80 longer/99", "", kLangPolish, "2.out=1"},
      // A passive participle hands the negation to its "be".
      {"{it1/82}6 was/32 nowhere/99 seen/51+36+38", "1.lemma=be 1.vt=2", kLangPolish, "1.N=3; 3.N=0"},
      {"{it1/82}6 was/32 nowhere/99 seen/51+36+38", "1.vt=2", kLangPolish, "1.N=0; 3.N=3"},
  };
  ExpectFieldCases(cases, nullptr, RunMarkNegation);
}

TEST(EnglishNegation, InfinitivesAndMightNot) {
  const FieldCase cases[] = {
      {"{he/82}6 tried/52 not/99 to/90 go/31", "4.vt=11", kLangPolish, "2.out=0; 4.N=1"},
      {"{he/82}6 tried/52 not/99 to/90 go/31", "4.vt=9", kLangPolish, "2.out=1; 4.N=0"},
      {"{he/82}6 might/31 not/87 go/31", "1.N=4 2.out=0", kLangPolish, "1.N=0; 3.N=2"},
      {"{he/82}6 might/31 not/87 really/99 go/31", "1.N=4 2.out=0", kLangPolish, "1.N=0; 3.N=0; 4.N=2"},
  };
  ExpectFieldCases(cases, nullptr, RunMarkNegation);
}

// The pass runs twice in the pipeline; the second run changes nothing.
TEST(EnglishNegation, SecondRunKeepsTheMarks) {
  const FieldCase cases[] = {
      {"{he/82}6 does/0 not/99 go/31", "1.op", kLangPolish, "1.N=0; 2.out=0; 3.N=2"},
      {"{he/82}6 works/32 no_longer/99", "", kLangPolish, "1.N=3; 2.text=nolonger1"},
      {"{he/82}6 might/31 not/87 go/31", "1.N=4 2.out=0", kLangPolish, "1.N=0; 3.N=2"},
  };
  ExpectFieldCases(cases, nullptr, [](TWypowiedzenieEn& u) {
    u.MarkNegation();
    u.MarkNegation();
  });
}

}  // namespace
}  // namespace vrk
