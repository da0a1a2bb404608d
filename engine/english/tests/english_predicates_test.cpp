// The rule predicates and walkers of the English utterance, on utterances
// written as rows (SetFields gives the fields rows have no mark for).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::EnglishUtterance;
using testing_support::SetFields;

// A test of one word: the row, its extra fields, the test, the word, the answer.
using Test = std::function<bool(const TWypowiedzenieEn&, int)>;
// The tables fill these members by position, and TEST_OF or TEST_WITH expands to two neighbouring
// initialisers, the name and the lambda. Name and test must therefore stay next to each other and
// in this order, or the case tables stop compiling.
struct TestCase {
  const char* row;
  // Settings for what the row cannot express, separated by spaces. The number before the dot is a
  // zero-based word index, so "1.vt=9" on "he/82 goes/32" changes "goes". With a leading g, as in
  // "g1.num=2", the setting goes to the group at that word. An empty string leaves the row as it
  // was written.
  const char* fields;
  const char* name;
  Test test;
  // Zero-based index of the word asked about, handed to the lambda as the first argument of the
  // predicate. Punctuation written in the row counts as a word: in "well/99 ,=13 does/0" the verb
  // is word 2.
  int i;
  bool expected;
};

// A walk from one word: the row, its extra fields, the walk, the start, where it stops.
using Walk = std::function<int(const TWypowiedzenieEn&, int)>;
// Same positional layout as TestCase, but the callable returns an int. The two types are kept
// apart because the element type of a table is what selects the RunCases overload.
struct WalkCase {
  const char* row;
  const char* fields;
  const char* name;
  Walk walk;
  int i;
  // Often a word index, but the end values differ by walk: -1 can mean that nothing was found or
  // that the walk left the row on the left, and the word count means it ran off the right end, as
  // when FindVerbLike gives 7 on a row of seven words. LastSubjectMark returns the value of a
  // mark, not a position.
  int expected;
};

// The table is taken by reference to an array so that N is deduced from its initialiser. Cases can
// then be added or removed without keeping a count anywhere.
template <std::size_t N>
void RunCases(const TestCase (&cases)[N]) {
  for (const TestCase& c : cases) {
    // The utterance is built anew for each case, so fields set for one case cannot leak into the
    // next even when both use the same row.
    EnglishUtterance u(c.row);
    // The fields are applied after the row has been read, because their indexes refer to words and
    // groups that must already exist.
    SetFields(*u, c.fields);
    // EXPECT_EQ lets the loop go on after a failure, so one run can report several broken cases.
    // All of them fail on this same source line, so the message has to carry the call, the index,
    // the row and the fields to identify the case.
    EXPECT_EQ(c.test(*u, c.i), c.expected) << c.name << "(" << c.i << ") on \"" << c.row << "\" " << c.fields;
  }
}

// Overload for walks. It compares the integer a walk returns, so a wrong stopping place shows up
// as two numbers in the failure text.
template <std::size_t N>
void RunCases(const WalkCase (&cases)[N]) {
  for (const WalkCase& c : cases) {
    EnglishUtterance u(c.row);
    SetFields(*u, c.fields);
    EXPECT_EQ(c.walk(*u, c.i), c.expected) << c.name << "(" << c.i << ") on \"" << c.row << "\" " << c.fields;
  }
}

// One-argument tests and walks by member.
#define TEST_OF(f) #f, [](const TWypowiedzenieEn& u, int i) { return u.f(i); }
// The extra arguments follow the word index, and they are also turned into text so that a failure
// shows the whole call. TEST_WITH(FindVerb, false, true) with start 3 calls u.FindVerb(3, false,
// true). At least one extra argument is needed, since an empty list would leave a trailing comma
// in the call; TEST_OF serves that case. The lambda captures nothing, so the arguments cannot be
// local variables of the test.
#define TEST_WITH(f, ...) #f "(" #__VA_ARGS__ ")", [](const TWypowiedzenieEn& u, int i) { return u.f(i, __VA_ARGS__); }

// Many cases come in pairs that differ in a single mark, which pins down the condition that
// decides the answer. "go/31" is verb-like with vt=7, but not with vt=8, nor with vt=7 and inf=1
// together. When a predicate changes, look for the pair around the failing case first.
TEST(EnglishPredicates, VerbTests) {
  // The fields and the marks of the row work together here. With vt=2, "walked/51" is verb-like
  // just when the row also gives it #2, and IsPredicateVerb draws the same line between
  // "gone/51#2" and "gone/51". IsFiniteVerb wants inf=1 as well as a fitting vt: 9 and 99 pass, 5
  // does not, and tvf=1 turns a passing case into a failing one while tvf=0 changes nothing.
  const TestCase cases[] = {
      // Conjugated verbs: the fixed list by text, whatever the code.
      {"he/82 must2/0 go/31", "", TEST_OF(IsConjugatedVerb), 1, true},
      {"wouldst/0", "", TEST_OF(IsConjugatedVerb), 0, true},
      {"he/82 runs/32", "", TEST_OF(IsConjugatedVerb), 1, true},
      {"walked/52", "", TEST_OF(IsConjugatedVerb), 0, true},
      {"he/82 goes/32", "1.vt=9", TEST_OF(IsConjugatedVerb), 1, false},
      {"in_order_to/90 go/31", "", TEST_OF(IsConjugatedVerb), 1, false},
      {"go/31", "", TEST_OF(IsConjugatedVerb), 0, true},
      {"broken/53", "", TEST_OF(IsConjugatedVerb), 0, false},
      {"walking/41", "", TEST_OF(IsConjugatedVerb), 0, false},
      {"walked/52#1", "", TEST_OF(IsConjugatedVerb), 0, false},
      {"dog/1", "", TEST_OF(IsConjugatedVerb), 0, false},
      // Verb-like: the operator without code, or a verb code in a tense.
      {"did/0", "0.op", TEST_OF(IsVerbLike), 0, true},
      {"did/0", "0.op 0.inf=1", TEST_OF(IsVerbLike), 0, false},
      {"did/0", "", TEST_OF(IsVerbLike), 0, false},
      {"runs/32", "0.vt=1", TEST_OF(IsVerbLike), 0, true},
      {"runs/32", "0.vt=6", TEST_OF(IsVerbLike), 0, true},
      {"runs/32", "", TEST_OF(IsVerbLike), 0, false},
      {"go/31", "0.vt=7", TEST_OF(IsVerbLike), 0, true},
      {"go/31", "0.vt=7 0.inf=1", TEST_OF(IsVerbLike), 0, false},
      {"go/31", "0.vt=8", TEST_OF(IsVerbLike), 0, false},
      {"walked/51#2", "0.vt=2", TEST_OF(IsVerbLike), 0, true},
      {"walked/51", "0.vt=2", TEST_OF(IsVerbLike), 0, false},
      {"walked/53", "0.vt=2", TEST_OF(IsVerbLike), 0, false},
      // Slot 3 is slot 20.
      {"runs/32", "0.vt=1", TEST_WITH(IsVerbalForm, true), 0, true},
      {"runs/32", "", TEST_WITH(IsVerbalForm, false), 0, false},
      // Slot 4 tests for an infinitive.
      {"go/31", "0.inf=1 0.vt=9", TEST_OF(IsFiniteVerb), 0, true},
      {"going/41", "0.inf=1 0.vt=99", TEST_OF(IsFiniteVerb), 0, true},
      {"go/31", "0.inf=1 0.vt=9 0.tvf=1", TEST_OF(IsFiniteVerb), 0, false},
      {"go/31", "0.inf=1 0.vt=9 0.tvf=0", TEST_OF(IsFiniteVerb), 0, true},
      {"go/31", "0.vt=9", TEST_OF(IsFiniteVerb), 0, false},
      {"go/31", "0.inf=1 0.vt=5", TEST_OF(IsFiniteVerb), 0, false},
      // Predicate verbs, candidates and verbal words.
      {"x/1", "0.op", TEST_OF(IsPredicateVerb), 0, true},
      {"came/35", "", TEST_OF(IsPredicateVerb), 0, true},
      {"been/53+36", "", TEST_OF(IsPredicateVerb), 0, true},
      {"gone/51#2", "", TEST_OF(IsPredicateVerb), 0, true},
      {"gone/51", "", TEST_OF(IsPredicateVerb), 0, false},
      {"dog/1", "", TEST_OF(IsPredicateVerb), 0, false},
      {"go/31", "", TEST_OF(IsPredicateCandidate), 0, true},
      {"to/90 go/31", "", TEST_OF(IsPredicateCandidate), 1, false},
      {"go/31", "0.inf=1 0.vt=9", TEST_OF(IsPredicateCandidate), 0, false},
      {"goes/32", "", TEST_OF(IsPredicative), 0, true},
      {"did/0", "0.op", TEST_OF(IsPredicative), 0, false},
      {"did/0", "0.op", TEST_OF(IsVerbalWord), 0, false},
      {"swimming/41@2", "", TEST_OF(IsVerbalWord), 0, true},
      {"swimming/41@3", "", TEST_OF(IsVerbalWord), 0, true},
      {"{swimming/41@1}27", "", TEST_OF(IsVerbalWord), 0, true},
      {"{swimming/41@1}0", "", TEST_OF(IsVerbalWord), 0, false},
      {"swimming/41@2", "", TEST_OF(IsGerundLike), 0, true},
      {"swimming/41", "0.vt=98", TEST_OF(IsGerundLike), 0, true},
      {"swim/31", "0.tvf=9", TEST_OF(IsGerundLike), 0, true},
      {"swimming/41@1", "", TEST_OF(IsGerundLike), 0, false},
      {"so_as_to/90 go/31", "", TEST_OF(IsToInfinitive), 1, true},
      {"to/90 going/41", "", TEST_OF(IsToInfinitive), 1, false},
      {"go/31", "", TEST_OF(IsToInfinitive), 0, false},
      // Transitivity and the compound marks.
      {"x/31+52", "", TEST_WITH(IsTransitiveVerb, true), 0, true},
      {"x/31+52+53", "", TEST_WITH(IsTransitiveVerb, true), 0, false},
      {"x/31+52+53", "", TEST_WITH(IsTransitiveVerb, false), 0, true},
      {"x/31+53", "", TEST_WITH(IsIntransitiveVerb, true), 0, true},
      {"x/31+52+53", "", TEST_WITH(IsIntransitiveVerb, true), 0, false},
      {"x/31+52", "", TEST_WITH(IsIntransitiveVerb, false), 0, false},
      {"x/31+52+53", "", TEST_OF(IsAmbitransitiveVerb), 0, true},
      {"x/31+52", "", TEST_OF(IsAmbitransitiveVerb), 0, false},
      {"x/31+45", "", TEST_OF(IsCompoundAuxiliary), 0, true},
      {"x/31+47", "", TEST_OF(IsCompoundAuxiliary), 0, true},
      {"x/31+41", "", TEST_OF(IsCompoundAuxiliary), 0, false},
      {"x/31+41", "", TEST_OF(IsCompoundMainVerb), 0, true},
      {"x/31+36", "", TEST_OF(IsCompoundMainVerb), 0, true},
      {"x/31+42", "", TEST_OF(IsCompoundMainVerb), 0, false},
      {"has/0+43 going/41+37", "", TEST_WITH(CompoundPartsMatch, 0), 1, true},
      {"has/0+42 going/41+37", "", TEST_WITH(CompoundPartsMatch, 0), 1, false},
      // Degrees.
      {"bigger/28", "0.deg=1", TEST_OF(IsComparative), 0, true},
      {"biggest/29", "0.deg=2", TEST_OF(IsComparative), 0, false},
      {"biggest/29", "0.deg=2", TEST_OF(IsSuperlative), 0, true},
      {"the_most/99 beautiful/21", "", TEST_OF(IsSuperlative), 1, true},
      {"most/99 beautiful/21", "", TEST_OF(IsSuperlative), 1, false},
      // Numerals.
      {"first/21", "", TEST_OF(IsOrdinal), 0, true},
      {"the_First/21", "", TEST_OF(IsOrdinal), 0, true},
      {"first/1", "", TEST_OF(IsOrdinal), 0, false},
      {"5th/80+22+23", "", TEST_OF(IsOrdinal), 0, true},
      {"five/80+22", "", TEST_OF(IsOrdinal), 0, false},
      {"five/80+22", "", TEST_OF(IsCardinal), 0, true},
      {"5th/80+22+23", "", TEST_OF(IsCardinal), 0, false},
      {"1999/80+22+30", "", TEST_OF(IsCardinal), 0, false},
      // A numeral by its code and first sense.
      {"five/80*80:55", "", TEST_OF(IsCardinal), 0, true},
      {"fifth/80*80:455", "", TEST_OF(IsCardinal), 0, false},
      {"fifth/80*80:455", "", TEST_OF(IsOrdinal), 0, true},
      {"some/80*80:56", "", TEST_OF(IsCardinal), 0, false},
      {"five/1*80:55", "", TEST_OF(IsCardinal), 0, false},
  };
  // In the transitivity cases the flag asks for an exclusive answer: a verb with both +52 and +53
  // fails IsTransitiveVerb with true and passes with false, and the intransitive test refuses it
  // with true as well. For numerals, code and first sense must agree: "five/80*80:55" is a
  // cardinal, "five/1*80:55" is not, and "fifth/80*80:455" is an ordinal instead.
  RunCases(cases);
}

// Each row puts the auxiliary at word 0, and the predicate is asked from the verb, with the
// auxiliary's index as the second argument. Code 31 fits "can" but not "has", code 53 fits "has"
// but not "can", while code 13 fits both "had" and "will". An auxiliary index of -1 gives false
// even though the verb itself exists.
TEST(EnglishPredicates, AuxiliaryFitsTheVerbForm) {
  const TestCase cases[] = {
      {"can/0 go/31", "", TEST_WITH(AuxiliaryFitsForm, 0), 1, true},
      {"does/0 x/4", "", TEST_WITH(AuxiliaryFitsForm, 0), 1, true},
      {"has/0 gone/53", "", TEST_WITH(AuxiliaryFitsForm, 0), 1, true},
      {"had4/0 gone/51", "", TEST_WITH(AuxiliaryFitsForm, 0), 1, true},
      {"can/0 gone/53", "", TEST_WITH(AuxiliaryFitsForm, 0), 1, false},
      {"has/0 go/31", "", TEST_WITH(AuxiliaryFitsForm, 0), 1, false},
      {"is/0 go/31", "", TEST_WITH(AuxiliaryFitsForm, 0), 1, false},
      {"can/0 dog/1", "", TEST_WITH(AuxiliaryFitsForm, 0), 1, false},
      // Forms that are a base form or a past participle take either auxiliary.
      {"had/0 x/13", "", TEST_WITH(AuxiliaryFitsForm, 0), 1, true},
      {"will/0 x/13", "", TEST_WITH(AuxiliaryFitsForm, 0), 1, true},
      {"having/0 x/14", "", TEST_WITH(AuxiliaryFitsForm, 0), 1, true},
      {"had4/0 x/56", "", TEST_WITH(AuxiliaryFitsForm, 0), 1, true},
      {"could/0 x/57", "", TEST_WITH(AuxiliaryFitsForm, 0), 1, true},
      {"go/31", "", TEST_WITH(AuxiliaryFitsForm, -1), 0, false},
  };
  // These cases need a parsed utterance, while the subject cases below work on bare codes and
  // text, so they have a table and a loop of their own.
  RunCases(cases);

  // The verb is given by its code and its text. The text matters where the code is 0: subject 17
  // accepts "are" and refuses "is". Where there is a code, the code has to suit the subject: 15
  // takes 31 but not 32, and 5 refuses 31. Subjects 3 and 16 are refused with 32 and 31, although
  // those codes pass for 1 and 15.
  struct SubjectCase {
    int subject, verb;
    const char* text;
    bool expected;
  } subjects[] = {
      {1, 32, "", true},    {4, 0, "is", true},   {5, 0, "doth", true},   {5, 31, "go", false},
      {15, 31, "", true},   {17, 0, "are", true}, {15, 0, "ain't", true}, {15, 32, "runs", false},
      {17, 0, "is", false}, {3, 32, "is", false}, {16, 31, "are", false},
  };
  // VerbFitsSubjectCode is static, so no utterance is built. The message prints all three inputs,
  // which is the only way to tell which entry failed.
  for (const SubjectCase& c : subjects)
    EXPECT_EQ(TWypowiedzenieEn::VerbFitsSubjectCode(c.subject, c.verb, c.text), c.expected)
        << c.subject << " " << c.verb << " " << c.text;
}

// The same two rows serve many walks, so a change to either string moves the expected indexes of
// many cases. In kTwoClauses the words run from 0 "the" to 6 "sleeps", and the "and" with +49 at
// word 3 belongs to the second clause: ClauseStartBefore gives 3 from word 3 and from word 6, but
// 0 from word 2.
TEST(EnglishPredicates, ClauseWalkers) {
  // Two clauses: 0..2 and 3..6.
  const char* kTwoClauses = "{the/80 dog/1}6 runs/32 and/91+49 {the/80 cat/1}6 sleeps/32";
  // ClauseVerb does not go by the verb code alone. Without these fields it answers -1 from word 3,
  // although "sleeps/32" stands at word 6 of that clause; with them it answers 6.
  const char* kVerbs = "2.vt=1 6.vt=1";
  // A compound form: "has" perfect auxiliary, "been" perfect main verb and
  // continuous auxiliary, "going" continuous main verb.
  const char* kCompound = "{he/82}6 has/0+42 been/53+36+43 going/41+37";
  // CompoundAuxiliaryOf goes left through the linked pairs of kCompound: from "going" at 3 it
  // passes "been" at 2 and ends at "has" at 1, and with true it ends at 2. For CompoundMainVerbOf,
  // true does not mean a single link, which would give 2 from word 1: the answer there is -1, and
  // from word 2 it is 3.
  const WalkCase cases[] = {
      {kTwoClauses, kVerbs, TEST_OF(ClauseVerb), 0, 2},
      {kTwoClauses, kVerbs, TEST_OF(ClauseVerb), 2, 2},
      {kTwoClauses, kVerbs, TEST_OF(ClauseVerb), 3, 6},
      {kTwoClauses, "", TEST_OF(ClauseVerb), 3, -1},
      {kTwoClauses, kVerbs, TEST_OF(ClausePredicateVerb), 4, 6},
      {kTwoClauses, kVerbs, TEST_OF(FindSubjectInClause), 2, 0},
      {kTwoClauses, kVerbs, TEST_OF(FindSubjectInClause), 6, 4},
      {"runs/32 and/91+49 sleeps/32", "", TEST_OF(FindSubjectInClause), 2, -1},
      {kTwoClauses, kVerbs, TEST_OF(ClauseStartBefore), 6, 3},
      {kTwoClauses, kVerbs, TEST_OF(ClauseStartBefore), 3, 3},
      {kTwoClauses, kVerbs, TEST_OF(ClauseStartBefore), 2, 0},
      {kTwoClauses, kVerbs, TEST_WITH(FindVerbLike, true), 3, 2},
      {kTwoClauses, kVerbs, TEST_WITH(FindVerbLike, false), 3, 6},
      {kTwoClauses, "", TEST_WITH(FindVerbLike, false), 0, 7},
      {kTwoClauses, "", TEST_WITH(FindVerbLike, true), 6, -1},
      {kCompound, "1.op", TEST_WITH(CompoundAuxiliaryOf, false), 3, 1},
      {kCompound, "1.op", TEST_WITH(CompoundAuxiliaryOf, true), 3, 2},
      {kCompound, "1.op", TEST_WITH(CompoundAuxiliaryOf, false), 2, 1},
      {kCompound, "1.op", TEST_WITH(CompoundAuxiliaryOf, false), 0, 0},
      {"going/41+37", "", TEST_WITH(CompoundAuxiliaryOf, false), 0, 0},
      // A chain whose first auxiliary is missing ends at the last one found.
      {"been/53+36+43 going/41+37", "", TEST_WITH(CompoundAuxiliaryOf, false), 1, 0},
      {kCompound, "1.op", TEST_WITH(CompoundMainVerbOf, false), 1, 3},
      {kCompound, "1.op", TEST_WITH(CompoundMainVerbOf, true), 1, -1},
      {kCompound, "1.op", TEST_WITH(CompoundMainVerbOf, true), 2, 3},
      {kCompound, "1.op", TEST_WITH(MainVerbOf, false), 1, 3},
      {kCompound, "1.op", TEST_WITH(MainVerbOf, false), 0, 0},
      {kCompound, "1.op", TEST_WITH(MainVerbOf, false), -1, -1},
      {kCompound, "1.op", TEST_OF(ClauseAuxiliary), 3, 1},
      {kCompound, "1.op", TEST_WITH(ClauseMainVerb, false), 0, 3},
      {kCompound, "", TEST_WITH(ClauseMainVerb, false), 0, -1},
      // An infinitive after a modal: "want to go" from "want".
      {"want/31 to/90 go/31", "0.vt=1 2.vt=9", TEST_WITH(MainVerbOf, true), 0, 2},
      {"want/31 to/90 go/31", "0.vt=1 2.vt=1", TEST_WITH(MainVerbOf, true), 0, 0},
      // The infinitive after "to" words, past adverbs and compound auxiliaries.
      {"so_as_to/90 really/99 quickly/99 go/31", "3.vt=9", TEST_OF(FindInfinitiveVerb), 0, 3},
      {"so_as_to/90 really/99 quickly/99 go/31", "3.vt=11", TEST_OF(FindInfinitiveVerb), 0, 3},
      {"so_as_to/90 really/99 quickly/99 go/31", "3.vt=98", TEST_OF(FindInfinitiveVerb), 0, 3},
      {"so_as_to/90 really/99 quickly/99 go/31", "3.vt=99", TEST_OF(FindInfinitiveVerb), 0, 3},
      {"so_as_to/90 really/99 quickly/99 go/31", "3.vt=5", TEST_OF(FindInfinitiveVerb), 0, -1},
      {"to/90 ,=13 really/99 ,=13 go/31", "4.vt=9", TEST_OF(FindInfinitiveVerb), 0, 4},
      {"to/90 have/31+42 gone/53+36", "1.inf=1 2.vt=11", TEST_OF(FindInfinitiveVerb), 0, 2},
      {"to/90 have/31+42 gone/53+36", "2.vt=11", TEST_OF(FindInfinitiveVerb), 0, -1},
      {"go/31 to/90", "0.vt=9", TEST_OF(FindInfinitiveVerb), 0, -1},
      // The subject of the clause, or with follow of a clause it shares.
      {"{he/82}6 came/52 and/91+49+129 went/52", "", TEST_WITH(FindGroupStart, true), 3, 0},
      {"{he/82}6 came/52 and/91+49+129 went/52", "", TEST_WITH(FindGroupStart, false), 3, -1},
      {"{he/82}6 came/52 and/91+49 went/52", "", TEST_WITH(FindGroupStart, true), 3, -1},
      {"{he/82}6 came/52 ,=13+49 {she/82}6 sat/52 and/91+49+130 went/52", "", TEST_WITH(FindGroupStart, true), 6, 0},
      {"{he/82}6 came/52 ,=13+49 {she/82}6 sat/52 and/91+49+129 went/52", "", TEST_WITH(FindGroupStart, true), 6, 3},
      {"and/91+130 went/52", "", TEST_WITH(FindGroupStart, true), 1, -1},
      {"came/52 {he/82}6", "", TEST_WITH(FindGroupStart, true), 0, -1},
      {"{he/82}6 came/52", "", TEST_WITH(FindGroupStart, false), 1, 0},
      // Verbs from a word on.
      {"{the/80 dog/1}0 barks/32 loudly/99", "", TEST_WITH(FindVerb, false, false), 0, 2},
      {"{the/80 dog/1}0 barks/32 loudly/99", "", TEST_WITH(FindVerb, false, true), 3, 2},
      {"{the/80 dog/1}0 barks/32 loudly/99", "", TEST_WITH(FindVerb, true, false), 2, 2},
      {"{the/80 dog/1}0 barks/32 loudly/99", "", TEST_WITH(FindVerb, true, true), 1, -1},
      // Tested first even from outside the list, then walked on.
      {"{the/80 dog/1}0 barks/32 loudly/99", "", TEST_WITH(FindVerb, false, false), -1, 2},
      {"{the/80 dog/1}0 barks/32 loudly/99", "", TEST_WITH(FindConjugatedVerb, false), 3, 4},
      {"{the/80 dog/1}0 barks/32 loudly/99", "", TEST_WITH(FindConjugatedVerb, true), 3, 2},
      {"{the/80 dog/1}0 barks/32 loudly/99", "", TEST_WITH(FindPredicateVerb, false), 0, 2},
      {"{the/80 dog/1}0 barks/32 loudly/99", "", TEST_WITH(FindPredicateVerb, false), 3, 4},
      {"to/90 go/31 goes/32", "", TEST_WITH(FindPredicateCandidate, false), 0, 2},
      {"{the/80 dog/1}0 barks/32 loudly/99", "", TEST_WITH(FindBareNounGroup, true), 3, 0},
      {"{the/80 dog/1}0 barks/32 loudly/99", "", TEST_WITH(FindBareNounGroup, false), 2, 4},
      {"in/90 {the/80 house/1}4 {he/82}6", "", TEST_WITH(FindBareNounGroup, false), 0, 3},
      // Subject marks to the left.
      {"{he/82}6 said/52 that/91 {she/82}6 left/52", "g0.mark=3 g3.mark=1", TEST_OF(LastSubjectMark), 4, 1},
      {"{he/82}6 said/52 that/91 {she/82}6 left/52", "g0.mark=3 g3.mark=1", TEST_OF(LastSubjectMark), 2, 3},
      {"{he/82}6 said/52 that/91 {she/82}6 left/52", "g0.mark=3", TEST_OF(LastSubjectMark), 4, 3},
      {"runs/32", "", TEST_OF(LastSubjectMark), 0, 0},
  };
  // FindGroupStart with true may borrow a subject from an earlier clause. In "he came , she sat
  // and went", asked at word 6, +129 on "and" leads to "she" at 3 and +130 one clause further back
  // to "he" at 0; when no such clause exists the answer is -1. LastSubjectMark takes the nearest
  // marked group on the left and passes over unmarked ones, so with only g0.mark=3 it still gives
  // 3 from word 4.
  RunCases(cases);
}

// These predicates look to the left of the word asked about, and what they differ in is where they
// stop and whether the word itself counts. HasVerbBefore includes the word itself, so it is true
// at the verb at 2.
TEST(EnglishPredicates, ClauseAndSentenceTests) {
  // The +49 on word 3 is a barrier for HasVerbBefore and HasSubjectBefore: at word 4 the verb
  // "runs" of the first clause no longer counts, and at word 3 neither does the subject "the dog".
  // HasBareNounGroupBefore is different, for in "he and in the house" it still finds "he" from
  // word 4, across the same kind of mark.
  const char* kTwoClauses = "{the/80 dog/1}6 runs/32 and/91+49 {the/80 cat/1}6 sleeps/32";
  // For HasRelativeClauseWord the place of "where" decides. After a verb, as in "lives where", it
  // does not count, but it does once an "and" with +49 opens a new clause before it. The word
  // asked about is included, so a lone "where" is true at its own index.
  const TestCase cases[] = {
      {kTwoClauses, "", TEST_OF(HasVerbBefore), 4, false},
      {kTwoClauses, "", TEST_OF(HasVerbBefore), 6, true},
      {kTwoClauses, "", TEST_OF(HasVerbBefore), 2, true},
      {kTwoClauses, "", TEST_OF(HasSubjectBefore), 3, false},
      {kTwoClauses, "", TEST_OF(HasSubjectBefore), 5, true},
      {"in/90 {the/80 house/1}4 {he/82}6", "", TEST_OF(HasBareNounGroupBefore), 2, false},
      {"in/90 {the/80 house/1}4 {he/82}6", "", TEST_OF(HasBareNounGroupBefore), 3, true},
      {"{he/82}6 and/91+49 in/90 {the/80 house/1}4", "", TEST_OF(HasBareNounGroupBefore), 4, true},
      {"{the/80 man/1}0 who/82 came/52", "", TEST_OF(HasRelativeClauseWord), 3, true},
      {"{the/80 man/1}0 who/82 came/52", "", TEST_OF(HasRelativeClauseWord), 1, false},
      {"{the/80 man/1}0 RELAT1/82 {I/82}6 saw/52", "", TEST_OF(HasRelativeClauseWord), 4, true},
      {"where/99 {he/82}6 lives/32", "", TEST_OF(HasRelativeClauseWord), 2, true},
      {"lives/32 where/99", "", TEST_OF(HasRelativeClauseWord), 1, false},
      {"lives/32 and/91+49 where/99", "", TEST_OF(HasRelativeClauseWord), 2, true},
      {"where/99 and/91 lives/32", "", TEST_OF(HasRelativeClauseWord), 1, true},
      {"where/99", "", TEST_OF(HasRelativeClauseWord), 0, true},
      // Question starts: only adverbs, conjunctions and interjections before,
      // after an opening "well ," or "hey ,".
      {"well/99 ,=13 does/0 {he/82}6 know/31 ?", "", TEST_OF(IsQuestionStart), 2, true},
      {"hey/86 ,=13 does/0 {he/82}6 know/31 ?", "", TEST_OF(IsQuestionStart), 2, true},
      {"well/99 ,=13 does/0 {he/82}6 know/31", "", TEST_OF(IsQuestionStart), 2, false},
      {"yes/99 ,=13 does/0 {he/82}6 know/31 ?", "", TEST_OF(IsQuestionStart), 2, false},
      {"so/91 does/0 {he/82}6 know/31 ?", "", TEST_OF(IsQuestionStart), 1, true},
      {"{he/82}6 does/0 know/31 ?", "", TEST_OF(IsQuestionStart), 1, false},
      {"does/0 {he/82}6 know/31 ?", "", TEST_OF(IsQuestionStart), 0, true},
      {"does/0 {he/82}6 know/31 ?", "", TEST_OF(IsInvertedQuestionVerb), 2, true},
      {"does/0 not/99 {he/82}6 know/31 ?", "", TEST_OF(IsInvertedQuestionVerb), 3, true},
      {"does/0 {he/82}6 know/31", "", TEST_OF(IsInvertedQuestionVerb), 2, false},
      {"has/0 {he/82}6 know/31 ?", "", TEST_OF(IsInvertedQuestionVerb), 2, false},
      {"{he/82}6 does/0 know/31 ?", "", TEST_OF(IsInvertedQuestionVerb), 2, false},
      // The inverted question of a clause: auxiliary, subject, main verb, "?".
      {"has/0+42 {he/82}6 gone/53+36 ?", "0.op", TEST_OF(IsQuestion), 2, true},
      {"has/0+42 {he/82}6 gone/53+36", "0.op", TEST_OF(IsQuestion), 2, false},
      {"has/0+42 {him/82}11 gone/53+36 ?", "0.op", TEST_OF(IsQuestion), 2, false},
      {"{he/82}6 has/0+42 gone/53+36 ?", "1.op", TEST_OF(IsQuestion), 2, false},
      {"{he/82}6 goes/32 ?", "1.vt=1", TEST_OF(IsQuestion), 1, false},
  };
  // The question tests need both the order of the words and a closing "?": leaving out the mark
  // turns a true case into a false one. IsQuestion also wants a subject group between auxiliary
  // and main verb, so "{he/82}6" passes and "{him/82}11" fails. IsInvertedQuestionVerb checks that
  // the auxiliary fits the verb form, which is why "does he know" passes and "has he know" does
  // not.
  RunCases(cases);
}

// The walk of a pass answers as the search from the start, whatever the
// order of the words asked about, also after the pass deletes a word.
TEST(EnglishPredicates, RelativeWordWalkAnswersAsTheSearch) {
  // The rows cover a word that opens the row, one inside it, one that follows a +49 mark, and a
  // row with no such word, where both ways of asking must agree on false throughout.
  const char* rows[] = {"{the/80 man/1}0 who/82 came/52 and/91 sat/52",
                        "lives/32 where/99 and/91+49 where/99 {he/82}6 lives/32",
                        "where/99 {he/82}6 lives/32", "{he/82}6 sleeps/32"};
  for (const char* row : rows) {
    EnglishUtterance u(row);
    const int n = u->WordCount();
    // RelativeWordWalk keeps state between calls of At, so the two directions need an object each.
    // Sharing one would mix the orders, and neither a purely rising nor a purely falling series of
    // questions would be tested.
    TWypowiedzenieEn::RelativeWordWalk forwards;
    TWypowiedzenieEn::RelativeWordWalk backwards;
    // HasRelativeClauseWord searches afresh on each call and so serves as the reference. The
    // backward walk is asked about n - 1 - i in the same round; on a row of four words the pairs
    // of indexes are 0 and 3, 1 and 2, 2 and 1, 3 and 0.
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(forwards.At(*u, i), u->HasRelativeClauseWord(i)) << row << " " << i;
      EXPECT_EQ(backwards.At(*u, n - 1 - i), u->HasRelativeClauseWord(n - 1 - i)) << row << " " << n - 1 - i;
    }
    // The word count is one past the last word. The walk must answer false there even after it has
    // been over the whole row.
    EXPECT_FALSE(forwards.At(*u, n));
  }
  // All three deletions lie before word 3, the place the walk has already reached, so they change
  // words it has already dealt with. Index 1 removes "who", index 2 removes "where", and index 0
  // only shifts both to the left.
  for (const int deleted : {0, 1, 2}) {
    EnglishUtterance u("{he/82}6 who/82 where/99 lives/32 there/3");
    TWypowiedzenieEn::RelativeWordWalk walk;
    // The answer is not used. The call is there to give the walk a state reaching to word 3 before
    // the deletion; without it WordDeleted would be tried on a fresh walk with nothing to correct.
    walk.At(*u, 3);
    u->GetWords()->DeleteWord(deleted);
    // A walk is not told of changes to the word list by the list itself, so whoever deletes a word
    // has to report it. The index is the one the word had before the deletion, the same value that
    // went to DeleteWord.
    walk.WordDeleted(deleted);
    // Asking starts again at 0, to the left of the place reached before, so this checks both the
    // corrected state and going back. WordCount is read after the deletion, since the row now has
    // four words instead of five.
    for (int i = 0; i < u->WordCount(); ++i)
      EXPECT_EQ(walk.At(*u, i), u->HasRelativeClauseWord(i)) << deleted << " " << i;
  }
}

// A skip returns the first word it does not pass over, so a result equal to the start means that
// nothing was skipped. Going left it can return -1, and going right it can return the word count,
// which callers have to check before using the result as an index.
TEST(EnglishPredicates, SkipWalkers) {
  // A comma is passed only as part of a closed pair with something inside. From the comma at 1,
  // "goes , very quickly , home" gives 5, but without the second comma, or with two commas side by
  // side, the walk stays at 1. SkipNotAndAdverbs takes one "not", before or after the adverbs: in
  // "is not very not big" it stops at 3, on the second one.
  const WalkCase cases[] = {
      // Inserted adverbs: a comma-enclosed run counts with its closing comma.
      {"goes/32 ,=13 very/99 quickly/99 ,=13 home/1", "", TEST_WITH(SkipInsertedAdverbs, false), 1, 5},
      {"goes/32 ,=13 very/99 quickly/99 home/1", "", TEST_WITH(SkipInsertedAdverbs, false), 1, 1},
      {"goes/32 ,=13 ,=13 home/1", "", TEST_WITH(SkipInsertedAdverbs, false), 1, 1},
      {"goes/32 very/99 quickly/99 home/1", "", TEST_WITH(SkipInsertedAdverbs, false), 1, 3},
      {"x/1 ,=13 very/99 ,=13 ,=13 quite/99 ,=13 y/1", "", TEST_WITH(SkipInsertedAdverbs, false), 1, 7},
      {"x/1 ,=13 very/99 ,=13 now/99 y/1", "", TEST_WITH(SkipInsertedAdverbs, false), 1, 5},
      {"home/1 ,=13 very/99 ,=13 goes/32", "", TEST_WITH(SkipInsertedAdverbs, true), 3, 0},
      {"very/99 quickly/99", "", TEST_WITH(SkipInsertedAdverbs, false), 0, 2},
      {"very/99 quickly/99", "", TEST_WITH(SkipInsertedAdverbs, true), 1, -1},
      // "not" before or after the adverbs.
      {"is/32 not/99 very/99 big/21", "", TEST_WITH(SkipNotAndAdverbs, false), 1, 3},
      {"is/32 very/99 not/87 big/21", "", TEST_WITH(SkipNotAndAdverbs, false), 1, 3},
      {"is/32 not/87 very/99 not/87 big/21", "", TEST_WITH(SkipNotAndAdverbs, false), 1, 3},
      {"big/21 not/87 is/32", "", TEST_WITH(SkipNotAndAdverbs, true), 1, 0},
      // Adjuncts: prepositional phrases, adverbs, words used as prepositions.
      {"went/52 ,=13 in/90 {the/80 morning/1}4 ,=13 home/1", "", TEST_WITH(SkipAdjuncts, false, false, false), 1, 6},
      {"went/52 ,=13 in/90 {the/80 morning/1}4 home/1", "", TEST_WITH(SkipAdjuncts, false, false, false), 1, 1},
      {"went/52 ,=13 ,=13 home/1", "", TEST_WITH(SkipAdjuncts, false, false, false), 1, 1},
      {"went/52 in/90 {the/80 morning/1}4 home/1", "", TEST_WITH(SkipAdjuncts, false, false, false), 1, 4},
      {"went/52 very/99 quickly/99 home/1", "", TEST_WITH(SkipAdjuncts, false, false, true), 1, 3},
      {"went/52 very/99 quickly/99 home/1", "", TEST_WITH(SkipAdjuncts, false, false, false), 1, 1},
      {"home/1 in/90 {the/80 morning/1}4 went/52", "", TEST_WITH(SkipAdjuncts, true, false, false), 3, 0},
      {"went/52 near/23*90:51 {the/80 house/1}0 home/1", "", TEST_WITH(SkipAdjuncts, false, true, false), 1, 4},
      {"went/52 near/23*90:51 {the/80 house/1}0 home/1", "", TEST_WITH(SkipAdjuncts, false, false, false), 1, 1},
      {"went/52 near/23*1:1 {the/80 house/1}0 home/1", "", TEST_WITH(SkipAdjuncts, false, true, false), 1, 1},
      {"went/52 near/23*90:51 {the/80 house/1}0", "", TEST_WITH(SkipAdjuncts, true, true, false), 1, 0},
      {"went/52 very/99 ,=13 in/90 {the/80 morning/1}4 ,=13 often/99 home/1", "", TEST_WITH(SkipAdjunctRun, false), 1,
       8},
      {"went/52 and/91 ,=13 often/99 home/1", "", TEST_WITH(SkipAdjunctsAndConjunctions, false), 1, 4},
      {"went/52 often/99 and/91 in/90 {May/1}4 home/1", "", TEST_WITH(SkipAdjunctsAndConjunctions, false), 1, 5},
      // Groups.
      {"in/90 {the/80 house/1}4 on/90 {the/80 hill/1}4 x/1", "", TEST_WITH(SkipPrepositionalGroups, false), 1, 3},
      {"in/90 {the/80 house/1}4 {the/80 hill/1}5 x/1", "", TEST_WITH(SkipPrepositionalGroups, false), 1, 5},
      {"in/90 {the/80 house/1}4 on/90 {the/80 hill/1}4 x/1", "", TEST_WITH(SkipPrepositionalGroups, true), 4, -1},
      {"{the/80 dog/1}0 {he/82}6 runs/32", "", TEST_WITH(SkipBareNounGroups, false), 0, 3},
      {"{the/80 dog/1}0 {he/82}6 runs/32", "", TEST_WITH(SkipBareNounGroups, true), 2, -1},
      {"runs/32 {the/80 dog/1}0 of/90 {the/80 man/1}11 x/1", "", TEST_WITH(SkipNounPhrases, false), 1, 6},
      {"runs/32 {the/80 dog/1}0 of/90 {the/80 man/1}11 x/1", "", TEST_WITH(SkipNounPhrases, true), 5, 0},
      {"runs/32 x/1", "", TEST_WITH(SkipNounPhrases, false), 0, 0},
      // The subject of an inversion: from the word after operator 0.
      {"does/0 {the/80 man/1}6 know/31", "0.op 0.inv", TEST_WITH(SkipInvertedSubject, 1), 0, 3},
      {"does/0 {the/80 man/1}6 know/31", "0.op", TEST_WITH(SkipInvertedSubject, 1), 0, 1},
      {"does/0 {the/80 man/1}6 of/90 {the/80 house/1}11 know/31", "0.inv", TEST_WITH(SkipInvertedSubject, 1), 0, 6},
      {"does/0 that/82 {man/1}6 know/31", "0.inv", TEST_WITH(SkipInvertedSubject, 1), 0, 3},
      {"does/0 ,=13 in/90 {the/80 end/1}4 ,=13 {he/82}6 know/31", "", TEST_WITH(SkipInvertedSubject, 1), 0, 6},
      {"does/0 ,=13 though/91 ,=13 {he/82}6", "", TEST_WITH(SkipInvertedSubject, 1), 0, 4},
      {"are/0 {they/82}6 all2/82 here/99", "0.inv", TEST_WITH(SkipInvertedSubject, 1), 0, 4},
      {"are/0 {they/82}6 all2/82 here/99", "", TEST_WITH(SkipInvertedSubject, 2), 0, 3},
      {"is/0 {he/82}6 about/99 to/90", "0.inv", TEST_WITH(SkipInvertedSubject, 1), 0, 2},
      {"are/0 {he/82}6 and/91 {she/82}6 here/99", "0.inv", TEST_WITH(SkipInvertedSubject, 1), 0, 5},
  };
  // SkipAdjuncts takes the direction and then two permissions: the first lets a word such as
  // "near/23*90:51" open a phrase, the second lets plain adverbs be skipped. In
  // SkipInvertedSubject the subject is passed only with the inv field on the operator: "does the
  // man know" gives 3 with it and 1 with op alone. A comma-enclosed insertion is passed without
  // it, and "about" before "to" is left standing, giving 2.
  RunCases(cases);
}

// Several of these predicates need a real group, not just a fitting word: "{him/82}11" has object
// form while a bare "him/82" does not, and "praeptime1/90 Monday/1" fails for want of braces
// around "Monday".
TEST(EnglishPredicates, SubjectAndObjectTests) {
  // The first flag of HeadIsNoun admits a head with code 4, so "{the/80 walk/4}0" passes with true
  // and fails with false. The second flag shuts out a head like "he/82", which passes when it is
  // false. The answer is about the head of the group, so it may be asked from another word of it,
  // as at "the" in "{the/80 dog/1}0".
  const TestCase cases[] = {
      {"{he/82}6 runs/32", "", TEST_OF(InSubjectGroup), 0, true},
      {"{he/82}6 runs/32", "", TEST_OF(InSubjectGroup), 1, false},
      {"{him/82}11", "", TEST_OF(InSubjectGroup), 0, false},
      {"{the/80 dog/1}0", "", TEST_WITH(HeadIsNoun, false, true), 0, true},
      {"{he/82}6", "", TEST_WITH(HeadIsNoun, false, true), 0, false},
      {"{he/82}6", "", TEST_WITH(HeadIsNoun, false, false), 0, true},
      {"{the/80 walk/4}0", "", TEST_WITH(HeadIsNoun, true, true), 1, true},
      {"{the/80 walk/4}0", "", TEST_WITH(HeadIsNoun, false, false), 1, false},
      {"{the/80 big/24}0", "", TEST_WITH(HeadIsNoun, true, true), 1, false},
      {"{the/80 dog/1+183 house/1}0", "", TEST_WITH(HeadIsNoun, false, true), 2, true},
      {"dog/1", "", TEST_WITH(HeadIsNoun, true, false), 0, false},
      {"{the/80 man/1+155}0", "", TEST_OF(HeadIsMasculinePersonal), 0, true},
      {"{the/80 dog/1}0", "", TEST_OF(HeadIsMasculinePersonal), 0, false},
      {"praeptime1/90 {Monday/1}4", "", TEST_OF(IsTimePrepositionGroup), 1, true},
      {"on/90 {Monday/1}4", "", TEST_OF(IsTimePrepositionGroup), 1, false},
      {"praeptime1/90 Monday/1", "", TEST_OF(IsTimePrepositionGroup), 1, false},
      // Objects by their form.
      {"{him/82}11", "", TEST_OF(IsObjectFormGroup), 0, true},
      {"saw/52 {her2/82}0", "", TEST_OF(IsObjectFormGroup), 1, true},
      {"{RELAT1kto/82}0", "", TEST_OF(IsObjectFormGroup), 0, true},
      {"{her/82 book/1}0", "", TEST_OF(IsObjectFormGroup), 1, false},
      {"{all2/82}0", "", TEST_OF(IsObjectFormGroup), 0, true},
      {"{all2/82 the/80 men/15}0", "", TEST_OF(IsObjectFormGroup), 2, false},
      {"{himself/82}0", "", TEST_OF(IsObjectFormGroup), 0, true},
      {"{the/80 dog/1}0!1", "", TEST_OF(IsObjectFormGroup), 1, true},
      {"{the/80 dog/1}0!2", "", TEST_OF(IsObjectFormGroup), 1, true},
      {"{three/80 years/15}0 ago/99", "", TEST_OF(IsObjectFormGroup), 0, true},
      {"{the/80 dog/1}0", "", TEST_OF(IsObjectFormGroup), 1, false},
      {"him/82", "", TEST_OF(IsObjectFormGroup), 0, false},
      {"{himself/82}0", "0.out=0", TEST_OF(IsDroppedReflexive), 0, true},
      {"{himself/82}0", "", TEST_OF(IsDroppedReflexive), 0, false},
      {"{the/80 self1/82}0", "1.out=0", TEST_OF(IsDroppedReflexive), 1, false},
      {"himself/82", "0.out=0", TEST_OF(IsDroppedReflexive), 0, false},
      // "there" + "be".
      {"there/99 is/32", "1.lemma=be", TEST_OF(IsThereBe), 0, true},
      {"there/99 really/99 is/32", "2.lemma=be", TEST_OF(IsThereBe), 0, true},
      {"there/99 is/32 going/41", "1.lemma=be_going_to", TEST_OF(IsThereBe), 0, true},
      {"there/99 has/32 not/99 been/53", "1.lemma=have 3.lemma=be", TEST_OF(IsThereBe), 0, true},
      {"there/99 has/32 gone/53", "1.lemma=have", TEST_OF(IsThereBe), 0, false},
      {"here/99 is/32", "1.lemma=be", TEST_OF(IsThereBe), 0, false},
      {"there/99 is/32", "1.lemma=be", TEST_OF(IsBeAfterThere), 1, true},
      {"there/99 has/32 been/53", "1.lemma=have 2.lemma=be", TEST_OF(IsBeAfterThere), 2, true},
      {"there/99 has/32 been/53", "2.lemma=be", TEST_OF(IsBeAfterThere), 2, false},
      {"here/99 is/32", "1.lemma=be", TEST_OF(IsBeAfterThere), 1, false},
      // Coordinators, roles and sense codes.
      {"and/91", "", TEST_OF(IsCoordinator), 0, true},
      {",=13", "", TEST_OF(IsCoordinator), 0, true},
      {"&/91", "", TEST_OF(IsCoordinator), 0, true},
      {"but/91", "", TEST_OF(IsCoordinator), 0, false},
      {"gone/53#1", "", TEST_WITH(EdRoleIs, 1), 0, true},
      {"gone/53#1", "", TEST_WITH(EdRoleIs, 2), 0, false},
      {"going/41@3", "", TEST_WITH(IngRoleIs, 3), 0, true},
      {"trousers/1*1:04", "", TEST_OF(IsCode4Noun), 0, true},
      {"dog/1*1:1", "", TEST_OF(IsCode4Noun), 0, false},
  };
  // IsThereBe is asked at "there" and IsBeAfterThere at the form of "be", so together they check
  // the same construction from both ends. Both rely on the lemma fields: in "there has been" the
  // verb at 2 is refused when word 1 has no lemma "have", because the link back to "there" runs
  // through it. A dropped reflexive needs out=0 and a group of its own.
  RunCases(cases);
}

// The question may start at any member of the list or at the joining word: "dogs and cats" counts
// two groups from words 0, 1 and 2 alike. A comma followed by "and" is still one join, so "dogs ,
// and cats" is a list of two.
TEST(EnglishPredicates, IsNounGroupList) {
  struct Case {
    const char* row;
    // i is the word asked from and n the number of members wanted. Without an ending the number
    // has to fit: "dogs , cats and mice" is true for 3 and false for 4. A closing ", etc." loosens
    // this, so "dogs and cats , etc" passes even for 5, but it needs its comma and at least two
    // real groups before it.
    int i, n;
    bool expected;
  } cases[] = {
      {"{dogs/15}0 and/91 {cats/15}0", 0, 2, true},
      {"{dogs/15}0 and/91 {cats/15}0", 2, 2, true},
      {"{dogs/15}0 and/91 {cats/15}0", 1, 2, true},
      {"{dogs/15}0 and/91 {cats/15}0", 0, 3, false},
      {"{dogs/15}0 and/91 {cats/15}0 ,=13 etc./99", 0, 3, true},
      {"{dogs/15}0 and/91 {cats/15}0 ,=13 etc/99", 2, 5, true},
      {"{dogs/15}0 and/91 {cats/15}0 etc./99", 0, 3, false},
      {"{dogs/15}0 ,=13 etc./99", 0, 2, false},
      {"{dogs/15}0 ,=13 {cats/15}0 and/91 {mice/15}0", 4, 3, true},
      {"{dogs/15}0 ,=13 {cats/15}0 and/91 {mice/15}0", 4, 4, false},
      {"{dogs/15}0 ,=13 and/91 {cats/15}0", 0, 2, true},
      {"{he/82}6 and/91 {she/82}6", 0, 2, false},
      {"{dogs/15}0 with/90 {cats/15}4", 0, 2, false},
      {"{the/80 dogs/15}0 and/91 {the/80 cats/15}0", 4, 2, true},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row);
    EXPECT_EQ(u->IsNounGroupList(c.i, c.n), c.expected) << c.row << " from " << c.i << " for " << c.n;
  }
}

// The conjunction changes with the person of the word asked about: "żeby" takes a personal ending,
// while "że" gets a separate pronoun. The two can differ for one subject, since with tp=5 "że"
// stays bare but "żeby" becomes "żebyście".
TEST(EnglishPredicates, ClauseConjunctionForEveryPerson) {
  struct Case {
    const char* row;
    const char* fields;
    // The person expected in the result, which need not show in the text. With tp=3 or tp=6 the
    // conjunctions stay plain as for person 3, yet Person is still 2, so callers should read the
    // number and not infer it from the ending.
    int person;
    const char* ze;
    const char* zeby;
  } cases[] = {
      {"{I/82}6", "", 1, "że ja", "żebym"},
      {"{me/82}11", "", 1, "że ja", "żebym"},
      {"{you/82}6", "0.tp=2", 2, "że ty", "żebyś"},
      {"{you1/82}6", "0.tp=3", 2, "że", "żeby"},
      {"{you2/82}11", "0.tp=5", 2, "że", "żebyście"},
      {"{thou/82}6", "0.tp=6", 2, "że", "żeby"},
      // Without a form of address "you" takes the second-person forms.
      {"{thee/82}11", "", 2, "że ty", "żebyś"},
      {"{you/82}6", "0.tp=9", 2, "że ty", "żebyś"},
      {"{he/82}6", "", 3, "że", "żeby"},
      {"{we/82}6", "", 4, "że my", "żebyśmy"},
      {"{us/82}11", "", 4, "że my", "żebyśmy"},
      {"{they/82}6", "g0.num=2", 6, "że", "żeby"},
      {"{the/80 dogs/15}6", "g1.num=2", 6, "że", "żeby"},
      {"runs/32", "", 3, "że", "żeby"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row);
    SetFields(*u, c.fields);
    // The subject stands at the end of each row, so the last index reaches it both in "{I/82}6"
    // and in "{the/80 dogs/15}6". The ungrouped verb "runs" has no person of its own and falls
    // back to 3.
    const int i = u->WordCount() - 1;
    // The three spellings must lead to the same form and person; the trailing C or P must not
    // survive into the text. The result is converted with EngineToUtf8 because the expected
    // strings in the table are UTF-8.
    for (std::string_view conjunction : {"żeby"_w, "żebyC"_w, "żebyP"_w}) {
      const TWypowiedzenieEn::ConjunctionForm form = u->ClauseConjunction(conjunction, i);
      EXPECT_EQ(EngineToUtf8(form.Text), c.zeby) << c.row << " " << c.fields;
      EXPECT_EQ(form.Person, c.person) << c.row << " " << c.fields;
    }
    EXPECT_EQ(EngineToUtf8(u->ClauseConjunction("że"_w, i).Text), c.ze) << c.row << " " << c.fields;
    // A conjunction that is neither "że" nor one of the "żeby" spellings comes back as it was
    // given, whatever the person.
    EXPECT_EQ(EngineToUtf8(u->ClauseConjunction("bo", i).Text), "bo") << c.row;
  }
  EnglishUtterance u("{I/82}6");
  // An index outside the row is allowed on either side. The conjunction then stays without a
  // pronoun, although the only word is "I", and the person is 3.
  EXPECT_EQ(EngineToUtf8(u->ClauseConjunction("że"_w, -1).Text), "że");
  EXPECT_EQ(u->ClauseConjunction("że"_w, 5).Person, 3);
}

// Replacing the text must leave the analysis of the word alone: after "her" becomes "her2", the
// grammar code is still 82. Rules that run later can therefore tell the variants apart by text
// without losing what is known about the word.
TEST(EnglishPredicates, ReplaceWordText) {
  EnglishUtterance u("she/82 saw/52 her/82");
  u->ReplaceWordText(2, "her2", true);
  EXPECT_EQ(u->Word(2)->Text, "her2");
  EXPECT_EQ(u->Word(2)->GrammarCode, 82);
  u->ReplaceWordText(0, "it1", false);
  EXPECT_EQ(u->Word(0)->Text, "it1");
  u->ReplaceWordText(3, "x", true);  // outside: nothing
  // Index 3 equals the word count, so this also shows that writing one past the end does not
  // append a word.
  EXPECT_EQ(u->WordCount(), 3);
}

// Every test is false and every walk stops for an index outside the list,
// on words that would pass the tests inside it.
TEST(EnglishPredicates, IndexesOutsideTheList) {
  // The row has 17 words, from "does" at 0 to "?" at 16, and the fixed indexes used further down
  // refer to it: 3 is the first comma, 6 is "go", 14 is "there" and 15 is "is". Inserting a word
  // means adjusting those numbers and the fields as well.
  EnglishUtterance u(
      "does/0+42 {he/82}6 not/99 ,=13 really/99 ,=13 go/31+52+53+36 in/90 {the/80 morning/1}4 and/91+49+129 "
      "{dogs/15}0 and/91 {first/21}0 there/99 is/32 ?");
  // The fields make words inside the row pass, so that a false answer outside comes from the index
  // and not from a row without candidates. Word 6 needs both vt and inf for IsFiniteVerb, word 15
  // needs its lemma for IsThereBe, and the group at word 1 carries the mark that LastSubjectMark
  // finds.
  SetFields(*u, "0.op 0.inv 6.vt=9 6.inf=1 15.lemma=be 15.vt=1 g1.mark=3");
  const int n = u->WordCount();
  // Each lambda binds the same utterance by reference and takes just the index. Predicates with
  // two word indexes are asked with the bad index in either place, the other being a valid word,
  // so that each argument is checked on its own.
  const std::function<bool(int)> tests[] = {
      [&](int i) { return u->IsVerbalForm(i, false); },
      [&](int i) { return u->IsFiniteVerb(i); },
      [&](int i) { return u->IsOrdinal(i); },
      [&](int i) { return u->IsQuestion(i); },
      [&](int i) { return u->IsVerbLike(i); },
      [&](int i) { return u->IsPredicative(i); },
      [&](int i) { return u->IsListEnd(i); },
      [&](int i) { return u->EdRoleIs(i, 0); },
      [&](int i) { return u->IngRoleIs(i, 0); },
      [&](int i) { return u->IsCoordinator(i); },
      [&](int i) { return u->IsToInfinitive(i); },
      [&](int i) { return u->IsComparative(i); },
      [&](int i) { return u->IsSuperlative(i); },
      [&](int i) { return u->IsAdjectival(i); },
      [&](int i) { return u->IsCardinal(i); },
      [&](int i) { return u->IsCode4Noun(i); },
      [&](int i) { return u->IsTransitiveVerb(i, false); },
      [&](int i) { return u->IsIntransitiveVerb(i, false); },
      [&](int i) { return u->IsAmbitransitiveVerb(i); },
      [&](int i) { return u->IsCompoundAuxiliary(i); },
      [&](int i) { return u->IsCompoundMainVerb(i); },
      [&](int i) { return u->CompoundPartsMatch(i, 0) || u->CompoundPartsMatch(6, i); },
      [&](int i) { return u->IsGerundLike(i); },
      [&](int i) { return u->IsConjugatedVerb(i); },
      [&](int i) { return u->IsPredicateVerb(i); },
      [&](int i) { return u->IsPredicateCandidate(i); },
      [&](int i) { return u->IsVerbalWord(i); },
      [&](int i) { return u->AuxiliaryFitsForm(i, 0) || u->AuxiliaryFitsForm(6, i); },
      [&](int i) { return u->IsThereBe(i); },
      [&](int i) { return u->IsBeAfterThere(i); },
      [&](int i) { return u->IsDroppedReflexive(i); },
      [&](int i) { return u->HeadIsNoun(i, true, false); },
      [&](int i) { return u->HeadIsMasculinePersonal(i); },
      [&](int i) { return u->InSubjectGroup(i); },
      [&](int i) { return u->IsTimePrepositionGroup(i); },
      [&](int i) { return u->IsObjectFormGroup(i); },
      [&](int i) { return u->IsNounGroupList(i, 1); },
      [&](int i) { return u->HasVerbBefore(i); },
      [&](int i) { return u->HasSubjectBefore(i); },
      [&](int i) { return u->HasBareNounGroupBefore(i); },
      [&](int i) { return u->HasRelativeClauseWord(i); },
      [&](int i) { return u->IsQuestionStart(i); },
      [&](int i) { return u->IsInvertedQuestionVerb(i); },
  };
  // Walks that stay where they start outside the list.
  const std::function<int(int, bool)> staying[] = {
      [&](int i, bool back) { return u->SkipInsertedAdverbs(i, back); },
      [&](int i, bool back) { return u->SkipNotAndAdverbs(i, back); },
      [&](int i, bool back) { return u->SkipAdjuncts(i, back, true, true); },
      [&](int i, bool back) { return u->SkipAdjunctRun(i, back); },
      [&](int i, bool back) { return u->SkipAdjunctsAndConjunctions(i, back); },
      [&](int i, bool back) { return u->SkipPrepositionalGroups(i, back); },
      [&](int i, bool back) { return u->SkipBareNounGroups(i, back); },
      [&](int i, bool back) { return u->SkipNounPhrases(i, back); },
      [&](int i, bool) { return u->SkipInvertedSubject(0, i); },
      [&](int i, bool back) { return u->FindPredicateVerb(i, back); },
      [&](int i, bool back) { return u->FindPredicateCandidate(i, back); },
      [&](int i, bool) { return u->CompoundAuxiliaryOf(i, false); },
      [&](int i, bool) { return u->MainVerbOf(i, true); },
  };
  // Walks that answer -1 (or 0, or the end index) for "none".
  const std::function<int(int)> none[] = {
      [&](int i) { return u->FindInfinitiveVerb(i); },
      [&](int i) { return u->FindGroupStart(i, true); },
      [&](int i) { return u->ClauseVerb(i); },
      [&](int i) { return u->ClausePredicateVerb(i); },
      [&](int i) { return u->ClauseAuxiliary(i); },
      [&](int i) { return u->FindSubjectInClause(i); },
      [&](int i) { return u->CompoundMainVerbOf(i, false); },
      [&](int i) { return u->ClauseMainVerb(i, true); },
  };
  // The four indexes lie directly outside the row and further out, on both sides: with 17 words
  // they are -5, -1, 17 and 20. The near ones catch comparisons that are off by one, the far ones
  // a check that only knows -1 or the word count.
  for (int i : {-5, -1, n, n + 3}) {
    for (std::size_t k = 0; k < std::size(tests); ++k) EXPECT_FALSE(tests[k](i)) << "test " << k << " at " << i;
    // The lambdas have no names, so the message gives the position in the array, counted from 0.
    for (std::size_t k = 0; k < std::size(staying); ++k) {
      // These walks must hand back the bad index unchanged and not pull it to the nearest word.
      // Both directions are tried, because from -1 going right and from 17 going left the next
      // step would enter the row.
      EXPECT_EQ(staying[k](i, false), i) << "walk " << k << " at " << i;
      EXPECT_EQ(staying[k](i, true), i) << "walk " << k << " back at " << i;
    }
    for (std::size_t k = 0; k < std::size(none); ++k) EXPECT_EQ(none[k](i), -1) << "walk " << k << " at " << i;
    // 0 here is the value for no mark, not word 0. The next line also expects 0, but there it is a
    // position, the start of the row.
    EXPECT_EQ(u->LastSubjectMark(i), 0) << i;
    EXPECT_EQ(u->ClauseStartBefore(i), 0) << i;
    // The answer depends on the direction alone, n to the right and -1 to the left, even where the
    // row lies ahead. From -1 going right FindVerbLike gives 17 although word 0 is verb-like.
    // FindVerb behaves differently: in the walker cases above it starts at -1 and does find the
    // verb at 2.
    EXPECT_EQ(u->FindConjugatedVerb(i, false), n) << i;
    EXPECT_EQ(u->FindConjugatedVerb(i, true), -1) << i;
    EXPECT_EQ(u->FindVerbLike(i, false), n) << i;
    EXPECT_EQ(u->FindBareNounGroup(i, true), -1) << i;
  }
  // The words inside pass: the row is not trivially false.
  EXPECT_TRUE(u->IsVerbLike(0));
  EXPECT_TRUE(u->IsFiniteVerb(6));
  // From the comma at 3 the walk passes the comma, "really" and the closing comma at 5, and stops
  // on "go" at 6.
  EXPECT_EQ(u->SkipInsertedAdverbs(3, false), 6);
  // The word asked about is the infinitive itself, not a "to" word before it, so there is nothing
  // to find from here even though the word passes IsFiniteVerb.
  EXPECT_EQ(u->FindInfinitiveVerb(6), -1);
  // From the last word the search goes all the way back to the group at word 1, past the unmarked
  // groups between them, and returns its mark.
  EXPECT_EQ(u->LastSubjectMark(n - 1), 3);
  EXPECT_TRUE(u->IsThereBe(14));
}

}  // namespace
}  // namespace vrk
