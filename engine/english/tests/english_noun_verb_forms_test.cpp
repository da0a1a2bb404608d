// The noun or verb reading of ambiguous forms: each context test true and
// false, the three code steps, every rule of the main walk, the provisional
// adjective readings and the traces, on utterances written as rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/english/english_pass_code_sets.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::DescribeWords;
using testing_support::EnglishUtterance;
using testing_support::FixtureDictionarySet;
using testing_support::FixtureLines;
using testing_support::SetFields;
using testing_support::TestBuildGuard;

// A context test of one word: the row, its extra fields, the test, the
// word, the answer, and the trace it leaves on the word ("" for none).
using Test = std::function<bool(TWypowiedzenieEn&, int)>;
// One row of a context-test table. RunCases builds the utterance from row, applies fields, calls
// test on word i, then compares the answer and the trace. The tables fill these members by
// position, so moving or adding one means changing the tables and TEST_OF as well.
struct TestCase {
  const char* row;
  // Settings laid over the row once it is built, as word index, dot, field and value: "1.saved=23"
  // gives word 1 the saved code 23. They carry state that the row text does not show.
  const char* fields;
  const char* name;
  Test test;
  // Counts from 0, and punctuation takes a place of its own: in "would ,=13 though ,=13 cost/4"
  // the word "cost" is 4.
  int i;
  bool expected;
  // Written without the space that RuleTrace has on each side. A test that answers false may still
  // leave a trace, so this is independent of the expected answer.
  const char* trace;
};

// Expands to two initialisers, the method's name as text and a lambda that calls it, which fill
// name and test together. The failure message therefore cannot name a different method from the
// one called. Use it directly between fields and i.
#define TEST_OF(f) #f, [](TWypowiedzenieEn& u, int i) { return u.f(i); }

// Runs a table of context tests. The array is taken by reference so that its length is deduced and
// no count has to be kept in step with the rows. Without a dictionaries argument the utterances
// are built with a null set.
template <std::size_t N>
void RunCases(const TestCase (&cases)[N], TPodZestawSlownikow* dictionaries = nullptr) {
  // Held for the whole loop, since RuleTrace is compared below. MainWalk holds one for the same
  // comparison, while the tests that look at words or codes alone do without.
  TestBuildGuard traces;
  for (const TestCase& c : cases) {
    // A new utterance for each case, because a context test can write a trace on its word and that
    // must not reach the next row.
    EnglishUtterance u(c.row, dictionaries);
    SetFields(*u, c.fields);
    // The same row can appear twice with different fields, such as "old/21 remains/17 old/21", so
    // the message needs the fields and the index as well as the row to identify the case.
    const std::string where = std::string(c.name) + "(" + std::to_string(c.i) + ") on \"" + c.row + "\" " + c.fields;
    // An EXPECT rather than an ASSERT, so one wrong answer does not hide the results of the rows
    // after it.
    EXPECT_EQ(c.test(*u, c.i), c.expected) << where;
    // Read after the call above, which is what writes the trace. The whole string is compared, so
    // a second or unexpected trace on the word fails too. An expected "[NEED+4]" is matched as "
    // [NEED+4] ", and an empty one as an empty string with no padding.
    EXPECT_EQ(u->Word(c.i)->RuleTrace, std::string(c.trace).empty() ? "" : " " + std::string(c.trace) + " ") << where;
  }
}

// Pins the sizes of the shared code sets, so that adding or dropping a code there shows up here
// and not just as a changed reading somewhere in the pass.
TEST(EnglishNounVerbForms, CodeSets) {
  using namespace english_codes;
  EXPECT_EQ(kVerbFormCodes.Count(), 13);
  EXPECT_EQ(kNounDeterminerCodes.Count(), 9);
  EXPECT_EQ(kObjectCodes.Count(), 16);
  // Both object sets hold 16 codes, so the counts cannot tell them apart. The membership checks
  // below do: this one has 125 and lacks 102, while the plain set has 102.
  EXPECT_EQ(kObjectCodesWith125.Count(), 16);
  EXPECT_TRUE(kObjectCodesWith125.Contains(static_cast<unsigned char>(125)));
  EXPECT_FALSE(kObjectCodesWith125.Contains(static_cast<unsigned char>(102)));
  EXPECT_TRUE(kObjectCodes.Contains(static_cast<unsigned char>(102)));
}

// The noun reading can come from the word itself (attribute 148 is enough without neighbours),
// from the word before, or from the word after. Adverbs with code 99 may stand between: "was
// really/99 not/99 cost/4" still finds "was" from word 3.
TEST(EnglishNounVerbForms, NounReadingFits) {
  // Many rows come in pairs that differ in one detail. With "clean/23*23:4" before it "cost" is a
  // noun, with "*23:1" it is not. After "a/117 big/2" the plural "cars/17" fits and "cars/4" does
  // not. In "dog , cost and X" the noun reading holds when X has code 1 and fails when it has 31.
  const TestCase cases[] = {
      {"cost/4+148", "", TEST_OF(NounReadingFits), 0, true, ""},
      {"cost/4", "", TEST_OF(NounReadingFits), 0, false, ""},
      {"the/116 cost/4", "", TEST_OF(NounReadingFits), 1, true, ""},
      {"in/90 cost/4", "", TEST_OF(NounReadingFits), 1, true, ""},
      {"John's/65 cost/4", "", TEST_OF(NounReadingFits), 1, true, ""},
      // After "to" only "earth" at the end or before a non-nominal word.
      {"to/90 cost/4 them/103", "", TEST_OF(NounReadingFits), 1, false, ""},
      {"to/90 earth/4", "", TEST_OF(NounReadingFits), 1, true, ""},
      {"to/90 earth/4 the/116", "", TEST_OF(NounReadingFits), 1, false, ""},
      {"old/21 cost/4", "", TEST_OF(NounReadingFits), 1, true, ""},
      {"clean/23*23:4 cost/4", "", TEST_OF(NounReadingFits), 1, true, ""},
      {"clean/23*23:1 cost/4", "", TEST_OF(NounReadingFits), 1, false, ""},
      {"a/117 big/2 cars/17", "", TEST_OF(NounReadingFits), 2, true, ""},
      {"a/117 big/2 cars/4", "", TEST_OF(NounReadingFits), 2, false, ""},
      {"first/99 day/4 the/116", "", TEST_OF(NounReadingFits), 1, true, ""},
      {"first/99 day/4", "", TEST_OF(NounReadingFits), 1, false, ""},
      {"first/80 day/4", "", TEST_OF(NounReadingFits), 1, true, ""},
      // "remains" after a saved code 2 and before a determiner is a verb.
      {"old/21 remains/17 old/21", "0.saved=2", TEST_OF(NounReadingFits), 1, false, ""},
      {"old/21 remains/17 old/21", "", TEST_OF(NounReadingFits), 1, true, ""},
      {"was cost/4", "", TEST_OF(NounReadingFits), 1, true, ""},
      {"cost/4 will", "", TEST_OF(NounReadingFits), 0, true, ""},
      {"they cost/4 will", "", TEST_OF(NounReadingFits), 1, false, ""},
      {"was not/99 cost/4", "", TEST_OF(NounReadingFits), 2, true, ""},
      {"was really/99 not/99 cost/4", "", TEST_OF(NounReadingFits), 3, true, ""},
      {"the/116 very/99 cost/4", "", TEST_OF(NounReadingFits), 2, true, ""},
      {"dog/1 ,=13 cost/4 and/91 cat/1", "", TEST_OF(NounReadingFits), 2, true, ""},
      {"dog/1 ,=13 cost/4 and/91 cat/31", "", TEST_OF(NounReadingFits), 2, false, ""},
  };
  RunCases(cases);
}

// The finite verb may stand on either side, but the sides differ: "not/99" may come between when
// the verb is before the word, while "quickly/99" between the word and a following verb gives
// false.
TEST(EnglishNounVerbForms, FiniteVerbBesideFits) {
  // Codes alone do not decide. "is/32" fails where "runs/32" fits, "gonna/31" fails where "go/31"
  // fits, and "help/4" before "runs/32" fails where "cost/4" fits, so spellings are consulted for
  // the neighbour and for the word itself.
  const TestCase cases[] = {
      {"runs/32 cost/4", "", TEST_OF(FiniteVerbBesideFits), 1, true, ""},
      {"runs/32 not/99 cost/4", "", TEST_OF(FiniteVerbBesideFits), 2, true, ""},
      {"is/32 cost/4", "", TEST_OF(FiniteVerbBesideFits), 1, false, ""},
      {"cost/4 runs/32", "", TEST_OF(FiniteVerbBesideFits), 0, true, ""},
      {"cost/4 must/31", "", TEST_OF(FiniteVerbBesideFits), 0, false, ""},
      {"cost/4 quickly/99 runs/32", "", TEST_OF(FiniteVerbBesideFits), 0, false, ""},
      {"help/4 runs/32", "", TEST_OF(FiniteVerbBesideFits), 0, false, ""},
      {"gonna/31 cost/4", "", TEST_OF(FiniteVerbBesideFits), 1, false, ""},
      {"gonna/1 cost/4", "", TEST_OF(FiniteVerbBesideFits), 1, false, ""},
      {"go/31 cost/4", "", TEST_OF(FiniteVerbBesideFits), 1, true, ""},
  };
  RunCases(cases);
}

// The adjective reading of a code-27 word depends on what precedes it; alone it answers false. The
// exceptions go by spelling: "in/90" allows it and "to/90" does not, "runs/32" allows it and
// "can/32" does not.
TEST(EnglishNounVerbForms, AdjectiveReadingFits) {
  // The last row matters for the traces: with "very/99" between "the" and "back" the answer is
  // false and a trace is left all the same, so a trace on a word is no proof that the reading was
  // accepted.
  const TestCase cases[] = {
      {"the/116 back/27", "", TEST_OF(AdjectiveReadingFits), 1, true, ""},
      {"in/90 back/27", "", TEST_OF(AdjectiveReadingFits), 1, true, ""},
      {"to/90 back/27", "", TEST_OF(AdjectiveReadingFits), 1, false, ""},
      {"good/2*2:4 back/27", "", TEST_OF(AdjectiveReadingFits), 1, true, ""},
      {"good/2*2:1 back/27", "", TEST_OF(AdjectiveReadingFits), 1, false, ""},
      {"runs/32 back/27", "", TEST_OF(AdjectiveReadingFits), 1, true, ""},
      {"can/32 back/27", "", TEST_OF(AdjectiveReadingFits), 1, false, ""},
      {"were back/27", "", TEST_OF(AdjectiveReadingFits), 1, true, ""},
      {"another back/27", "", TEST_OF(AdjectiveReadingFits), 1, true, ""},
      {"each/124 back/27", "", TEST_OF(AdjectiveReadingFits), 1, true, ""},
      {"back/27", "", TEST_OF(AdjectiveReadingFits), 0, false, ""},
      {"the/116 very/99 back/27", "", TEST_OF(AdjectiveReadingFits), 2, false, "[27_RODZ+PRZYSL+27]"},
  };
  RunCases(cases);
}

// A participle before the word leaves [EDED_PRZED] and one after it leaves [EDED_PO]. Code 41
// counts before the word but not after it. Some words are refused by spelling: between "men/15"
// and "broken/53", "cost/4" passes and "stand/4" does not.
TEST(EnglishNounVerbForms, ParticipleNeighbourFits) {
  const TestCase cases[] = {
      {"broken/53 remains/17", "", TEST_OF(ParticipleNeighbourFits), 1, false, ""},
      {"broken/53 cost/4", "", TEST_OF(ParticipleNeighbourFits), 1, true, "[EDED_PRZED]"},
      {"running/41 cost/4", "", TEST_OF(ParticipleNeighbourFits), 1, true, "[EDED_PRZED]"},
      {"men/15 stand/4 broken/53", "", TEST_OF(ParticipleNeighbourFits), 1, false, ""},
      {"men/15 cost/4 broken/53", "", TEST_OF(ParticipleNeighbourFits), 1, true, "[EDED_PO]"},
      {"cost/4 broken/51", "", TEST_OF(ParticipleNeighbourFits), 0, true, "[EDED_PO]"},
      {"cost/4 running/41", "", TEST_OF(ParticipleNeighbourFits), 0, false, ""},
  };
  RunCases(cases);
}

// Two tests on the words before. In FollowsModalOrTo a modal or "did" reaches further than "to":
// "did later cost" and "would , though , cost" are accepted, while the same rows with "to" are
// refused.
TEST(EnglishNounVerbForms, FollowsThisOneAnotherAndModalOrTo) {
  // "will cost/4" and "he cost/4" differ just in the spelling of the first word, which has no code
  // in the row, and get opposite answers. Keep both kinds of row when the word lists change.
  const TestCase cases[] = {
      {"this cost/4", "", TEST_OF(FollowsThisOneAnother), 1, true, ""},
      {"each/124 cost/4", "", TEST_OF(FollowsThisOneAnother), 1, true, ""},
      {"the cost/4", "", TEST_OF(FollowsThisOneAnother), 1, false, ""},
      {"will cost/4", "", TEST_OF(FollowsModalOrTo), 1, true, ""},
      {"in_order_to cost/4", "", TEST_OF(FollowsModalOrTo), 1, true, ""},
      {"will not/99 soon/99 cost/4", "", TEST_OF(FollowsModalOrTo), 3, true, ""},
      {"did later cost/4", "", TEST_OF(FollowsModalOrTo), 2, true, ""},
      {"to later cost/4", "", TEST_OF(FollowsModalOrTo), 2, false, ""},
      {"would ,=13 though ,=13 cost/4", "", TEST_OF(FollowsModalOrTo), 4, true, ""},
      {"to ,=13 though ,=13 cost/4", "", TEST_OF(FollowsModalOrTo), 4, false, ""},
      {"he cost/4", "", TEST_OF(FollowsModalOrTo), 1, false, ""},
  };
  RunCases(cases);
}

// The broadest of the tests: evidence may come from a subject, modal or "to" before the word, from
// an object after it, from a coordinated verb, or from an inverted question. Most answers leave no
// trace, so the few traced rows show which branch was taken.
TEST(EnglishNounVerbForms, VerbReadingFits) {
  // A joined verb must have the matching form: "go/31 and" supports the base form "cost", "go/32
  // and" does not. In a question the operator must agree: "does he cost" fits, "do he cost" and
  // "does you cost" do not. For "clean/4*4:8:4" before "white/21" the answer is true, but listing
  // 5 first, or giving "white" a saved code, turns it to false.
  const TestCase cases[] = {
      {"to cost/4", "", TEST_OF(VerbReadingFits), 1, true, ""},
      {"they cost/4", "", TEST_OF(VerbReadingFits), 1, true, ""},
      {"they often/99 cost/4", "", TEST_OF(VerbReadingFits), 2, true, ""},
      {"both2 cost/4", "", TEST_OF(VerbReadingFits), 1, true, ""},
      {"go/31 and/91 cost/4", "", TEST_OF(VerbReadingFits), 2, true, ""},
      {"go/32 and/91 cost/4", "", TEST_OF(VerbReadingFits), 2, false, ""},
      {"please not/99 cost/4", "", TEST_OF(VerbReadingFits), 2, true, ""},
      // An object after it.
      {"cost/4 the/116", "", TEST_OF(VerbReadingFits), 0, true, ""},
      {"cost/4 many/125", "", TEST_OF(VerbReadingFits), 0, true, ""},
      {"cost/4 5/80+22", "", TEST_OF(VerbReadingFits), 0, false, ""},
      {"5/80+22 cost/4 the/116", "", TEST_OF(VerbReadingFits), 1, false, ""},
      {"cost/4 whose/104", "", TEST_OF(VerbReadingFits), 0, false, ""},
      {"channel/4 5/80*80:55", "", TEST_OF(VerbReadingFits), 0, false, ""},
      {"run/4 5/80*80:55", "", TEST_OF(VerbReadingFits), 0, true, ""},
      // "you" after it, unless an auxiliary follows ("cost you are").
      {"cost/4 you/102", "", TEST_OF(VerbReadingFits), 0, true, ""},
      {"cost/4 you/102 are", "", TEST_OF(VerbReadingFits), 0, false, ""},
      {"cost/4 you/102 really/99 are", "", TEST_OF(VerbReadingFits), 0, false, ""},
      // An adjective without a saved code after a word that is first a verb.
      {"clean/4*4:8:4 white/21", "", TEST_OF(VerbReadingFits), 0, true, ""},
      {"clean/4*5:4:8 white/21", "", TEST_OF(VerbReadingFits), 0, false, ""},
      {"clean/4*4:8:4 white/21", "1.saved=23", TEST_OF(VerbReadingFits), 0, false, ""},
      // After "help", "gonna", "need" ...
      {"help/31 cost/4", "", TEST_OF(VerbReadingFits), 1, true, ""},
      {"need/31 cost/4", "", TEST_OF(VerbReadingFits), 1, true, "[NEED+4]"},
      {"that need/31 cost/4", "", TEST_OF(VerbReadingFits), 2, false, ""},
      {"help/1 cost/4", "", TEST_OF(VerbReadingFits), 1, false, ""},
      // A subject pronoun after an operator that agrees with it.
      {"will you cost/4", "", TEST_OF(VerbReadingFits), 2, true, ""},
      {"did not/99 we cost/4", "", TEST_OF(VerbReadingFits), 3, true, ""},
      {"does he cost/4", "", TEST_OF(VerbReadingFits), 2, true, ""},
      {"do he cost/4", "", TEST_OF(VerbReadingFits), 2, false, ""},
      {"does you cost/4", "", TEST_OF(VerbReadingFits), 2, false, ""},
      // After code 115.
      {"which/115 cost/4 money/1", "", TEST_OF(VerbReadingFits), 1, true, ""},
      {"which/115 cost/4 ,=13", "", TEST_OF(VerbReadingFits), 1, false, "[115+4+PRZEC]"},
      {"which/115 cost/4 quickly/99", "", TEST_OF(VerbReadingFits), 1, false, ""},
      {"cost/4", "", TEST_OF(VerbReadingFits), 0, false, ""},
  };
  RunCases(cases);
}

// A cardinal before a measure after the word: the object reading holds and
// says so.
TEST(EnglishNounVerbForms, VerbReadingBeforeANumberOfMeasures) {
  // Gives the category "measure$" two members, so that "km" is a measure and "cats" is not. The
  // set is declared ahead of the run and outlives the utterances that are handed its Subset.
  FixtureDictionarySet set({{"eng5.skt", kKindCategories, {"measure$=km,mile"}}}, "noun_verb_forms");
  // The first two rows both answer true; the measure changes nothing but the trace. Checking the
  // answer alone would not notice if the category lookup stopped working.
  const TestCase cases[] = {
      {"run/4 five/80*80:55 km", "", TEST_OF(VerbReadingFits), 0, true, "[RZECZCZAS_LICZBA_MIARA]"},
      {"run/4 five/80*80:55 cats", "", TEST_OF(VerbReadingFits), 0, true, ""},
      // A number token is no object.
      {"run/4 5/80 km", "", TEST_OF(VerbReadingFits), 0, false, ""},
  };
  // The category has to be passed in here; with the default null argument the table's own words
  // would be the only input.
  RunCases(cases, set.Subset);
}

// The two competing readings of a code-17 word, which the pass turns into 15 for a plural noun or
// 32 for a third-person verb. Both tests answer false when the context says nothing, and a lone
// "costs/17" then keeps its code.
TEST(EnglishNounVerbForms, PluralNounAndThirdPersonReadings) {
  // "you" before the word helps the plural noun when it is itself an object: "saw/52 you costs" is
  // true, "dog/1 you costs" false. For the verb, "you" after it is an object unless it starts a
  // new clause: "costs you go/4*4:8" is false, but with "*4:1" it is true. Coordination mirrors
  // the base form: here "runs/32 and" fits and "run/31 and" does not.
  const TestCase cases[] = {
      {"costs/17+148", "", TEST_OF(PluralNounReadingFits), 0, true, ""},
      {"these costs/17", "", TEST_OF(PluralNounReadingFits), 1, true, ""},
      {"so_as_to costs/17", "", TEST_OF(PluralNounReadingFits), 1, true, ""},
      {"many/125 costs/17", "", TEST_OF(PluralNounReadingFits), 1, true, ""},
      {"all/119 costs/17", "", TEST_OF(PluralNounReadingFits), 1, true, ""},
      {"it all/119 costs/17", "", TEST_OF(PluralNounReadingFits), 2, false, ""},
      {"saw/52 you costs/17", "", TEST_OF(PluralNounReadingFits), 2, true, ""},
      {"dog/1 you costs/17", "", TEST_OF(PluralNounReadingFits), 2, false, ""},
      {"such as costs/17", "", TEST_OF(PluralNounReadingFits), 2, true, ""},
      {"the costs/17", "", TEST_OF(PluralNounReadingFits), 1, false, ""},

      {"he costs/17", "", TEST_OF(ThirdPersonVerbFits), 1, true, ""},
      {"nobody costs/17", "", TEST_OF(ThirdPersonVerbFits), 1, true, ""},
      {"he often/99 costs/17", "", TEST_OF(ThirdPersonVerbFits), 2, true, ""},
      {"each/124 costs/17", "", TEST_OF(ThirdPersonVerbFits), 1, true, ""},
      {"runs/32 and/91 costs/17", "", TEST_OF(ThirdPersonVerbFits), 2, true, ""},
      {"run/31 and/91 costs/17", "", TEST_OF(ThirdPersonVerbFits), 2, false, ""},
      {"costs/17 the/116", "", TEST_OF(ThirdPersonVerbFits), 0, true, ""},
      {"costs/17 5/80+22", "", TEST_OF(ThirdPersonVerbFits), 0, false, ""},
      {"costs/17 such/80 as", "", TEST_OF(ThirdPersonVerbFits), 0, false, ""},
      {"costs/17 you/102 well/99", "", TEST_OF(ThirdPersonVerbFits), 0, true, ""},
      {"costs/17 you/102 go/4*4:8", "", TEST_OF(ThirdPersonVerbFits), 0, false, ""},
      {"costs/17 you/102 go/4*4:1", "", TEST_OF(ThirdPersonVerbFits), 0, true, ""},
      {"costs/17 you/102 are", "", TEST_OF(ThirdPersonVerbFits), 0, false, ""},
      {"that costs/17 money/1", "", TEST_OF(ThirdPersonVerbFits), 1, true, "[SYNK17>32_THAT_17_RZECZ]"},
      {"that costs/17 quickly/99", "", TEST_OF(ThirdPersonVerbFits), 1, false, ""},
      {"costs/17", "", TEST_OF(ThirdPersonVerbFits), 0, false, ""},
  };
  RunCases(cases);
}

// The two tests do not exclude each other: "to cut/10" is true for both, so the result in a caller
// depends on which it asks first. Keep that in mind before reordering such calls.
TEST(EnglishNounVerbForms, Code10Readings) {
  // The noun reading also holds at the start of a clause, even past an adverb: "then/99 cut" is
  // true, but with "dog/1" in front it is false. For the verb, a following "the/116" counts as an
  // object and "5/80+22" does not.
  const TestCase cases[] = {
      {"to cut/10", "", TEST_OF(NounReadingOfCode10Fits), 1, true, ""},
      {"those cut/10", "", TEST_OF(NounReadingOfCode10Fits), 1, true, ""},
      {"each/124 cut/10", "", TEST_OF(NounReadingOfCode10Fits), 1, true, ""},
      {"cut/10", "", TEST_OF(NounReadingOfCode10Fits), 0, true, ""},
      {"when/99 cut/10", "", TEST_OF(NounReadingOfCode10Fits), 1, true, ""},
      {"then/99 cut/10", "", TEST_OF(NounReadingOfCode10Fits), 1, true, ""},
      {"dog/1 then/99 cut/10", "", TEST_OF(NounReadingOfCode10Fits), 2, false, ""},
      {"the cut/10", "", TEST_OF(NounReadingOfCode10Fits), 1, false, ""},

      {"will cut/10", "", TEST_OF(VerbReadingOfCode10Fits), 1, true, ""},
      {"will not/99 cut/10", "", TEST_OF(VerbReadingOfCode10Fits), 2, true, ""},
      {"to cut/10", "", TEST_OF(VerbReadingOfCode10Fits), 1, true, ""},
      {"they cut/10", "", TEST_OF(VerbReadingOfCode10Fits), 1, true, ""},
      {"it really/99 cut/10", "", TEST_OF(VerbReadingOfCode10Fits), 2, true, ""},
      {"dog/1 cut/10 the/116", "", TEST_OF(VerbReadingOfCode10Fits), 1, true, ""},
      {"dog/1 cut/10 5/80+22", "", TEST_OF(VerbReadingOfCode10Fits), 1, false, ""},
      {"the cut/10", "", TEST_OF(VerbReadingOfCode10Fits), 1, false, ""},
  };
  RunCases(cases);
}

// The pronoun must be the subject. "will you cost" and "can/31 you cost" keep it so, but after
// "saw/52" it is taken as an object and the answer is false, with [YOU_PO_V] or [IT_PO_V] as the
// trace.
TEST(EnglishNounVerbForms, VerbAfterPronounFits) {
  // The form must agree as well: "you" takes "cost/4" and refuses "costs/17", while "it" does the
  // reverse. A saved code 13 lifts this, so "it cost/4" with "1.saved=13" is true.
  const TestCase cases[] = {
      {"you cost/4", "", TEST_OF(VerbAfterPronounFits), 1, true, ""},
      {"thou not/99 cost/4", "", TEST_OF(VerbAfterPronounFits), 2, true, ""},
      {"will you cost/4", "", TEST_OF(VerbAfterPronounFits), 2, true, ""},
      {"can/31 you cost/4", "", TEST_OF(VerbAfterPronounFits), 2, true, ""},
      {"saw/52 you cost/4", "", TEST_OF(VerbAfterPronounFits), 2, false, "[YOU_PO_V]"},
      {"you costs/17", "", TEST_OF(VerbAfterPronounFits), 1, false, ""},
      {"it costs/17", "", TEST_OF(VerbAfterPronounFits), 1, true, ""},
      {"it cost/4", "", TEST_OF(VerbAfterPronounFits), 1, false, ""},
      {"it cost/4", "1.saved=13", TEST_OF(VerbAfterPronounFits), 1, true, ""},
      {"saw/52 it cut/10", "", TEST_OF(VerbAfterPronounFits), 2, false, "[IT_PO_V]"},
      {"he cost/4", "", TEST_OF(VerbAfterPronounFits), 1, false, ""},
  };
  RunCases(cases);
}

// The code steps: a participle after "by" or a form of "be" or "have".
TEST(EnglishNounVerbForms, CodeSteps) {
  // A table of its own, since the steps return nothing and change the word's code in place. What
  // is compared is the code afterwards, not an answer.
  struct Case {
    const char* row;
    const char* fields;
    // A pointer to member, so that one loop can drive the three steps, which share a signature.
    void (TWypowiedzenieEn::*step)(int);
    int i;
    int code;
  };
  // With "by", "be" or "have" before it the result is 53. Failing that, each code has its own
  // fallback: 57 gives 31, 14 gives 4, and 11 and 13 give 10, or 4 when the saved code is 13. Code
  // 56 stays 56 after "dog/1". "cut/13 the/116 rope/1" gives 31 at the start or after "and/91",
  // but 10 after "dog/1".
  const Case cases[] = {
      {"by broken/11", "", &TWypowiedzenieEn::ResolveCode11, 1, 53},
      {"was broken/11", "", &TWypowiedzenieEn::ResolveCode11, 1, 53},
      {"had not/99 broken/11", "", &TWypowiedzenieEn::ResolveCode11, 2, 53},
      {"dog/1 broken/11", "", &TWypowiedzenieEn::ResolveCode11, 1, 10},
      {"dog/1 broken/11", "1.saved=13", &TWypowiedzenieEn::ResolveCode11, 1, 4},
      {"broken/11", "", &TWypowiedzenieEn::ResolveCode11, 0, 10},

      {"dog/1 set/57", "", &TWypowiedzenieEn::ResolveCode14Or57, 1, 31},
      {"dog/1 set/14", "", &TWypowiedzenieEn::ResolveCode14Or57, 1, 4},
      {"by set/14", "", &TWypowiedzenieEn::ResolveCode14Or57, 1, 53},
      {"have set/57", "", &TWypowiedzenieEn::ResolveCode14Or57, 1, 53},

      {"by cut/13", "", &TWypowiedzenieEn::ResolveCode13Or56, 1, 53},
      {"is cut/56", "", &TWypowiedzenieEn::ResolveCode13Or56, 1, 53},
      {"will cut/13", "", &TWypowiedzenieEn::ResolveCode13Or56, 1, 31},
      {"to never/99 cut/56", "", &TWypowiedzenieEn::ResolveCode13Or56, 2, 31},
      // At the start, before an object: an imperative.
      {"cut/13 the/116 rope/1", "", &TWypowiedzenieEn::ResolveCode13Or56, 0, 31},
      {"and/91 cut/13 the/116 rope/1", "", &TWypowiedzenieEn::ResolveCode13Or56, 1, 31},
      {"cut/13 5/80+22", "", &TWypowiedzenieEn::ResolveCode13Or56, 0, 10},
      {"dog/1 cut/13 the/116 rope/1", "", &TWypowiedzenieEn::ResolveCode13Or56, 1, 10},
      {"cut/13 off/99", "", &TWypowiedzenieEn::ResolveCode13Or56, 0, 56},
      {"dog/1 cut/13", "", &TWypowiedzenieEn::ResolveCode13Or56, 1, 10},
      {"dog/1 cut/13", "1.saved=13", &TWypowiedzenieEn::ResolveCode13Or56, 1, 4},
      {"dog/1 cut/56", "", &TWypowiedzenieEn::ResolveCode13Or56, 1, 56},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row);
    SetFields(*u, c.fields);
    ((*u).*c.step)(c.i);
    // Compares the one word the step was asked about; changes to its neighbours would not be
    // noticed here.
    EXPECT_EQ(u->Word(c.i)->GrammarCode, c.code) << c.row << " " << c.fields;
  }
  // Outside the list nothing happens.
  EnglishUtterance u("dog/1");
  // The three calls cover a negative index, the index just past a one-word list, and one well
  // beyond it. A step has to check its index before it touches a word.
  u->ResolveCode11(-1);
  u->ResolveCode14Or57(1);
  u->ResolveCode13Or56(5);
  EXPECT_EQ(DescribeWords(*u), "dog/1");
}

// The whole pass on rows: the words as it leaves them, and the traces.
struct PassCase {
  // Input notation, which may carry attributes after "+" and code lists after "*".
  const char* row;
  const char* fields;
  // The words as DescribeWords prints them, which is shorter than the input: "5/80+22" comes back
  // as "5/80", and a saved code set through fields does not appear.
  const char* words;
  const char* traces;  // "i:trace" of the word with a trace, or ""
};

// Runs the whole pass on one row and checks the codes and traces of all its words, so a side
// effect on a neighbour fails the case too. The caller must already hold the trace guard; none is
// created here.
void RunPass(const PassCase& c) {
  EnglishUtterance u(c.row);
  SetFields(*u, c.fields);
  u->ResolveNounVerbForms();
  EXPECT_EQ(DescribeWords(*u), c.words) << c.row << " " << c.fields;
  std::string traces;
  for (int i = 0; i < u->WordCount(); ++i) {
    // The adjective reading of a code-27 word is lent for the duration of the pass. A mark still
    // set here would mean that the word was not handed its own code back.
    EXPECT_FALSE(u->Word(i)->ProvisionalCodeMark) << c.row << ": word " << i;
    // The emptiness check must come first: substr(1, ...) on an empty string throws. For the rest
    // it drops the outer spaces, so the 8 characters of " [17+4] " become the 6 of "[17+4]",
    // recorded for word 0 as "0:[17+4]".
    if (!u->Word(i)->RuleTrace.empty()) traces += (traces.empty() ? "" : " ") + std::to_string(i) + ":" +
                                                  u->Word(i)->RuleTrace.substr(1, u->Word(i)->RuleTrace.size() - 2);
  }
  EXPECT_EQ(traces, c.traces) << c.row << " " << c.fields;
}

// Shows how the separate tests and steps combine, which the tables above cannot: a word refused by
// one rule may be settled by another. In "saw/52 you cost/4 the/116" the pronoun rule refuses and
// leaves its trace, yet the object after the word still makes it 31.
TEST(EnglishNounVerbForms, MainWalk) {
  TestBuildGuard traces;
  // In "the/116 back/27 door/4" the lent adjective reading lets "door" become 1, and "back" is 27
  // again in the result. After "have" the ambiguous codes go to their nominal partners: 23 to 21,
  // 6 to 3, 9 to 8, 24 to 22 and 26 to 25. The saved code picks among results: after "will",
  // "cut/10" gives 52 with saved 10 and 35 with saved 13. In the last two rows both words stay
  // undecided, and the trace sits on the first.
  const PassCase cases[] = {
      // A code-27 word after "the" reads as an adjective while the pass
      // runs and gets its code back at the end.
      {"the/116 back/27 door/4", "1.saved=27", "the/116 back/27 door/1", ""},
      {"back/27 door/4", "0.saved=27", "back/27 door/4", ""},
      // Without a saved code the word still gets its 27 back.
      {"the/116 back/27", "", "the/116 back/27", ""},
      // A verb after a subject pronoun (its own subject).
      {"you cost/4", "", "you cost/31", ""},
      {"you cost/4", "1.saved=13", "you cost/35", ""},
      {"it costs/17", "", "it costs/32", ""},
      {"it cut/10", "1.saved=10", "it cut/52", ""},
      {"saw/52 you cost/4 the/116", "", "saw/52 you cost/31 the/116", "2:[YOU_PO_V]"},
      // Noun or verb: a determiner, "be" or "have" before it gives the noun;
      // a modal or "to" the verb.
      {"the/116 cost/4", "", "the/116 cost/1", ""},
      {"is cost/4", "", "is cost/1", ""},
      {"have clean/23", "", "have clean/21", ""},
      {"have model/6", "", "have model/3", ""},
      {"have part/9", "", "have part/8", ""},
      {"have set/24", "", "have set/22", ""},
      {"have light/26", "", "have light/25", ""},
      {"this cost/4", "", "this cost/1", ""},
      {"runs/32 cost/4", "", "runs/32 cost/1", ""},
      {"broken/53 cost/4", "", "broken/53 cost/1", "1:[EDED_PRZED]"},
      {"will cost/4", "", "will cost/31", ""},
      {"will cost/4", "1.saved=13", "will cost/35", ""},
      {"to/90 cost/4", "", "to/90 cost/31", ""},
      {"to/90 earth/4", "", "to/90 earth/1", ""},
      {"they cost/4", "", "they cost/31", ""},
      {"cost/4", "", "cost/4", ""},
      {"cost/4+148", "", "cost/1", ""},
      // Plural noun or third person.
      {"these costs/17", "", "these costs/15", ""},
      {"to/90 costs/17", "", "to/90 costs/15", ""},
      {"he costs/17", "", "he costs/32", ""},
      {"nobody costs/17", "", "nobody costs/32", ""},
      {"something costs/17", "", "something costs/32", ""},
      {"costs/17 the/116", "", "costs/32 the/116", ""},
      {"dog/1 costs/17 the/116", "", "dog/1 costs/32 the/116", ""},
      {"that costs/17 money/1", "", "that costs/32 money/1", "1:[SYNK17>32_THAT_17_RZECZ]"},
      {"dog/1 costs/17 broken/53", "", "dog/1 costs/15 broken/53", "1:[EDED_PO]"},
      {"costs/17", "", "costs/17", ""},
      // Code 10 by its saved code.
      {"the/116 cut/10", "1.saved=10", "the/116 cut/1", ""},
      {"the/116 cut/10", "1.saved=11", "the/116 cut/2", ""},
      {"the/116 cut/10", "1.saved=13", "the/116 cut/2", ""},
      {"will cut/10", "1.saved=10", "will cut/52", ""},
      {"will cut/10", "1.saved=13", "will cut/35", ""},
      {"dog/1 cut/10", "1.saved=10", "dog/1 cut/10", ""},
      // The code steps come first: code 11 after a noun becomes 10, which
      // then reads as a past tense before an object.
      {"dog/1 broken/11 the/116", "1.saved=11", "dog/1 broken/52 the/116", ""},
      {"was broken/11", "", "was broken/53", ""},
      // A code-13 word after a determiner is settled by the code step.
      {"the/116 need/13", "1.saved=13", "the/116 need/1", ""},
      // A code-51 form after a determiner is a participle, with a second one
      // after "a ... and".
      {"the/116 broken/51", "", "the/116 broken/53", ""},
      {"a/117 broken/51 and burnt/51 car/1", "", "a/117 broken/53 and burnt/53 car/1", ""},
      {"the/116 broken/51 and burnt/51 car/1", "", "the/116 broken/53 and burnt/51 car/1", ""},
      {"the/116 very/99 broken/51", "", "the/116 very/99 broken/53", ""},
      {"each/124 broken/51", "", "each/124 broken/51", ""},
      {"one/80 broken/51", "", "one/80 broken/51", ""},
      {"some/126 broken/51", "", "some/126 broken/51", ""},
      {"^many/125 broken/51", "", "many/125 broken/51", ""},
      {"many/125 broken/51", "", "many/125 broken/53", ""},
      {"they all/119 broken/51", "", "they all/119 broken/51", ""},
      {"cats/15 all/119 broken/51", "", "cats/15 all/119 broken/53", ""},
      {"all/119 had/51", "", "all/119 had/51", ""},
      {"5/80+22 had/51", "", "5/80 had/51", ""},
      {"5/80+22 broken/51", "", "5/80 broken/53", ""},
      {"dog/1 broken/51", "", "dog/1 broken/51", ""},
      // The traces of the last walk.
      {"costs/17 cost/4", "", "costs/17 cost/4", "0:[17+4]"},
      {"cost/4 costs/17", "", "cost/4 costs/17", "0:[4+17]"},
  };
  for (const PassCase& c : cases) RunPass(c);
}

// The day number after a month name: a code-51 word after a number after
// a month keeps its past form.
TEST(EnglishNounVerbForms, PastFormAfterADate) {
  // Makes "May" a month name. The pass finds this in the dictionary set, not in the word's code,
  // which is 1 for "May" and "day" alike.
  FixtureDictionarySet set({{"eng5.skt", kKindCategories, {"monthname$=May,June"}}}, "noun_verb_forms");
  EnglishUtterance u("May/1 5/80+22 opened/51", set.Subset);
  u->ResolveNounVerbForms();
  EXPECT_EQ(DescribeWords(*u), "May/1 5/80 opened/51");
  // The counterpart: same codes, but "day" is not in the category, so the number acts as a
  // determiner and "opened" becomes the participle 53.
  EnglishUtterance other("day/1 5/80+22 opened/51", set.Subset);
  other->ResolveNounVerbForms();
  EXPECT_EQ(DescribeWords(*other), "day/1 5/80 opened/53");
}

// Words outside the list read as nothing, so an utterance of one word keeps
// its code unless the word itself decides.
TEST(EnglishNounVerbForms, OneWordAndEmptyUtterances) {
  // With no words there is no index 0 to read, so the pass must cope with missing neighbours and
  // with a missing first word.
  EnglishUtterance empty("");
  empty->ResolveNounVerbForms();
  EXPECT_EQ(empty->WordCount(), 0);
  // One word for each of five ambiguous codes. The row is also the expected text, so whatever the
  // pass tries on the way has to be undone or left out by the end.
  for (const char* row : {"cost/4", "cut/10", "costs/17", "broken/51", "back/27"}) {
    EnglishUtterance u(row);
    u->ResolveNounVerbForms();
    EXPECT_EQ(DescribeWords(*u), row);
  }
  EnglishUtterance cut("cut/10");
  // The same "cut/10" stayed as it was in the loop above; the saved code is the one difference.
  // With 10 saved, the code-10 rule applies and turns the word into 1.
  cut->Word(0)->SavedGrammarCode = 10;
  cut->ResolveNounVerbForms();
  EXPECT_EQ(DescribeWords(*cut), "cut/1");  // the clause start reads as a noun
}

}  // namespace
}  // namespace vrk
