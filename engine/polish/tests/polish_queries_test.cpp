// The shared queries of the Polish passes over words, groups and clauses,
// and the utterance's overrides of the common virtual operations, as table
// cases on builder utterances.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "engine/polish/testing/polish_utterance_builder.h"

namespace vrk {
namespace {

using testing_support::PolishTestDictionaries;
using testing_support::PolishUtterance;

// One query on one utterance: its result as a number (bools as 0 and 1).
struct Case {
  const char* text;
  // The query takes the utterance itself, so a row can call whichever method it needs with its own
  // arguments. A bool result turns into 0 or 1 on return.
  std::function<int(TWypowiedzeniePl&)> query;
  int expected;
};

// Each row gets a fresh utterance, so a query cannot influence the next one even if it changes
// words. Without dictionaries the pointer stays null, which is enough for queries that look at the
// words alone.
void RunCases(const char* name, const std::vector<Case>& cases, TPodZestawSlownikow* dictionaries = nullptr) {
  // The row number goes into the message because many rows share one text and the text alone would
  // not identify the failing one.
  int row = 0;
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = dictionaries});
    EXPECT_EQ(c.query(*u), c.expected) << name << " row " << row << ": " << c.text;
    ++row;
  }
}

using U = TWypowiedzeniePl;

// IsFiniteVerb is true for the infinitive code 1 and false for the other codes tried, the reverse
// of what its name suggests. Callers must go by this behaviour.
TEST(PolishQueries, VerbTests) {
  // Each code in a verb group: verbal form, narrow verbal form, the
  // infinitive test (IsFiniteVerb), predicative.
  struct Row {
    int code;
    bool verbal, narrow, infinitive, predicative;
  };
  // Codes 50 and 90 separate the two verbal tests: both are verbal forms but not narrow ones.
  // Inside a verb group IsPredicative agrees with the wide test in each row, so 50 and 90 are
  // predicative too.
  const Row rows[] = {{1, false, false, true, false},  {2, true, true, false, true},   {7, true, true, false, true},
                      {8, false, false, false, false}, {10, false, false, false, false}, {11, true, true, false, true},
                      {13, false, false, false, false}, {19, false, false, false, false}, {34, false, false, false, false},
                      {37, false, false, false, false}, {49, true, true, false, true},  {50, true, false, false, true},
                      {51, false, false, false, false}, {52, false, false, false, false}, {77, true, true, false, true},
                      {79, false, false, false, false}, {88, true, true, false, true},  {90, true, false, false, true},
                      {91, false, false, false, false}, {181, false, false, false, false}};
  for (const Row& r : rows) {
    PolishUtterance u("[V x:" + std::to_string(r.code) + "]");
    EXPECT_EQ(u->IsVerbalForm(0, false), r.verbal) << r.code;
    EXPECT_EQ(u->IsVerbalForm(0, true), r.narrow) << r.code;
    EXPECT_EQ(u->IsFiniteVerb(0), r.infinitive) << r.code;
    EXPECT_EQ(u->IsPredicative(0), r.predicative) << r.code;
    // The utterance has one word, so 1 and -1 lie just outside it on either side, and the queries
    // must answer false there.
    EXPECT_FALSE(u->IsVerbalForm(1, false) || u->IsFiniteVerb(-1) || u->IsPredicative(1)) << r.code;
  }
  // Out of a verb group a finite verb is no predicative.
  PolishUtterance bare("ma:4");
  // The word has a verb code but no group, and the group is what IsPredicative requires.
  EXPECT_FALSE(bare->IsPredicative(0));
  // The size is pinned, so adding or removing a pass means changing this number on purpose.
  EXPECT_EQ(U::PassTable().size(), 90u);
  // "ma" has code 4 and no other word follows, so the search for an infinitive ends with -1.
  EXPECT_EQ(bare->FindInfinitiveVerb(0), -1);
}

TEST(PolishQueries, TransitivityAndReflexives) {
  // Feature 52 marks a transitive verb, but 68 beside it cancels that; 53 marks an intransitive
  // one. In the reflexive rows the markers are compared exactly: "r" and "R" count, "t" and "C" do
  // not, and a word without meanings is not reflexive.
  RunCases("verb marks",
      {
          {"x#52", [](U& u) { return u.IsTransitive(0); }, 1},
          {"x#52,68", [](U& u) { return u.IsTransitive(0); }, 0},
          {"x#53", [](U& u) { return u.IsTransitive(0); }, 0},
          {"x#53", [](U& u) { return u.IsIntransitive(0); }, 1},
          {"x#52", [](U& u) { return u.IsIntransitive(0); }, 0},
          {"x#52", [](U& u) { return u.IsTransitive(1); }, 0},
          // A reflexive sense: by the entry's flag or by one of the markers.
          {"myje|myć:4~8!", [](U& u) { return u.IsReflexive(0); }, 1},
          {"myje|myć:4~8/*r", [](U& u) { return u.IsReflexive(0); }, 1},
          {"myje|myć:4~8/*R", [](U& u) { return u.IsReflexive(0); }, 1},
          {"myje|myć:4~8/*‰", [](U& u) { return u.IsReflexive(0); }, 1},
          {"myje|myć:4~8/*ř", [](U& u) { return u.IsReflexive(0); }, 1},
          {"myje|myć:4~8/*t", [](U& u) { return u.IsReflexive(0); }, 0},
          {"myje|myć:4~8|myć:4~8/*C", [](U& u) { return u.IsReflexive(0); }, 0},
          {"myje", [](U& u) { return u.IsReflexive(0); }, 0},
      });
}

TEST(PolishQueries, PatternSlots) {
  // Word indexes for the rows below: "kota" 0, "na" 1, "stole" 2, "do" 3, "domów" 4. Both
  // prepositions stand right before a group of kind 4.
  const char* text = "[N11@4 kota/kot:183] na:161 [N4@6 stole/stół:183] do:161 [N4@B domów/dom:183]";
  // A slot "c" with a digit asks for a noun group in that case, and a preposition with a digit
  // asks for that preposition before a group in that case. "do2" at word 3 matches because the
  // group of "domów" has B, the plural letter of case 2. "na2" fails there on the preposition, and
  // "na4" at word 1 fails on the case.
  RunCases("pattern slots",
      {
          {text, [](U& u) { return u.MatchesPatternSlot(0, "c4"); }, 1},
          {text, [](U& u) { return u.MatchesPatternSlot(0, "c1"); }, 0},
          // The case digit stands for its plural letter too.
          {text, [](U& u) { return u.MatchesPatternSlot(4, "c2"); }, 1},
          {text, [](U& u) { return u.MatchesPatternSlot(1, "c6"); }, 0},  // no noun group
          {text, [](U& u) { return u.MatchesPatternSlot(0, "c8"); }, 0},
          // A preposition with the case of the following noun group.
          {text, [](U& u) { return u.MatchesPatternSlot(1, "na6"); }, 1},
          {text, [](U& u) { return u.MatchesPatternSlot(1, "na4"); }, 0},
          {text, [](U& u) { return u.MatchesPatternSlot(3, "do2"); }, 1},
          {text, [](U& u) { return u.MatchesPatternSlot(3, "na2"); }, 0},
          {text, [](U& u) { return u.MatchesPatternSlot(1, "na7"); }, 0},
          // The preposition's sense digits are dropped.
          {"na1:161 [N4@6 stole/stół:183]", [](U& u) { return u.MatchesPatternSlot(0, "na6"); }, 1},
          {"na1:161 [N4@6 stole/stół:183]", [](U& u) { return u.MatchesPatternSlot(0, "na4"); }, 0},
          // Other elements: the common operation (base forms, group kinds).
          {text, [](U& u) { return u.MatchesPatternSlot(2, "stół"_w); }, 1},
          {text, [](U& u) { return u.MatchesPatternSlot(0, "D"); }, 1},
          {text, [](U& u) { return u.MatchesPatternSlot(0, "S"); }, 0},
          {text, [](U& u) { return u.MatchesPatternSlot(9, "c4"); }, 0},
      });
}

TEST(PolishQueries, RelatedSpans) {
  // The clause of i for relations 1, 2, 4, 5, 16, 17, 18; the others as the
  // common operation gives them.
  PolishUtterance u("a b c | d e f");
  // Word 4 is in the second clause, words 3 to 5, so each of these relations must give that span.
  for (int relation : {1, 2, 4, 5, 16, 17, 18}) {
    // The start value -2 is neither an index nor the "nothing" value -1, so an output that was not
    // written would show.
    int first = -2, last = -2;
    u->RelatedSpan(4, relation, first, last);
    EXPECT_EQ(first, 3) << relation;
    EXPECT_EQ(last, 5) << relation;
    // Index 9 is past the end. The variables still hold 3 and 5 from the call before, so -1 in
    // both proves that they are reset.
    u->RelatedSpan(9, relation, first, last);
    EXPECT_EQ(first, -1) << relation;
    EXPECT_EQ(last, -1) << relation;
  }
  int first, last;
  // Relation 0 is not limited to the clause: it gives the whole utterance, words 0 to 5. Relation
  // 14 below gives word 5 alone.
  u->RelatedSpan(4, 0, first, last);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 5);
  u->RelatedSpan(4, 14, first, last);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(last, 5);
}

TEST(PolishQueries, ListEndsAndGroupStarts) {
  // A list end is a word in a noun group that has no noun: "szybkie" alone counts, but with "auto"
  // after it does not. An adjective, a participle (55 or 66) or a form of "który" must be there,
  // so a lone adverb fails. The base form "który06" is accepted and "który14" is not. After a
  // participle "się" and "sobie" are allowed, while "go" spoils it.
  RunCases("list ends",
      {
          {"[N11 szybkie:100]", [](U& u) { return u.IsListEnd(0); }, 1},
          {"[N11 szybkie:100 auto:183]", [](U& u) { return u.IsListEnd(1); }, 0},
          {"[N11 bardzo:168 szybkie:100]", [](U& u) { return u.IsListEnd(0); }, 1},
          {"[N11 bardzo:168]", [](U& u) { return u.IsListEnd(0); }, 0},
          {"[N11 myjący:55]", [](U& u) { return u.IsListEnd(0); }, 1},
          {"[N11 pisany:66]", [](U& u) { return u.IsListEnd(0); }, 1},
          {"[N11 której/który:160]", [](U& u) { return u.IsListEnd(0); }, 1},
          {"[N11 której/który06:160]", [](U& u) { return u.IsListEnd(0); }, 1},
          {"[N11 której/który14:160]", [](U& u) { return u.IsListEnd(0); }, 0},
          {"[N11 myjący:55 się:160]", [](U& u) { return u.IsListEnd(0); }, 1},
          {"[N11 myjący:55 sobie:160]", [](U& u) { return u.IsListEnd(1); }, 1},
          {"[N11 myjący:55 go:160]", [](U& u) { return u.IsListEnd(0); }, 0},
          {"szybkie:100", [](U& u) { return u.IsListEnd(0); }, 0},
          {"[V szybkie:100]", [](U& u) { return u.IsListEnd(0); }, 0},
          {"[N11 szybkie:100]", [](U& u) { return u.IsListEnd(1); }, 0},
      });
  // The search covers the whole clause and not just the words after the index: from word 1 in the
  // last row it returns 0. Kinds 15, 36 and 32 are accepted, kind 11 is not, and a clause with
  // nothing but kind 11 and a verb gives -1.
  RunCases("group starts (every subject kind of the clause)",
      {
          {"[N11 kota] [V ma] [N15 Ala] | [N36 nic]", [](U& u) { return u.FindGroupStart(1, false); }, 2},
          {"[N11 kota] [V ma] [N15 Ala] | [N36 nic]", [](U& u) { return u.FindGroupStart(3, true); }, 3},
          {"[N11 kota] [V ma]", [](U& u) { return u.FindGroupStart(0, false); }, -1},
          {"[N32 Ala] [N11 kota]", [](U& u) { return u.FindGroupStart(1, false); }, 0},
      });
}

TEST(PolishQueries, NominalGroupsAndMeanings) {
  // The question is about the whole group, so "dużego" at index 0 passes thanks to "kota" after
  // it. Codes 183, 160, 91 and 250 make a group nominal; 100 alone and 251 do not. Kind 27 is
  // refused even with a noun inside, and so are verb groups and words without a group.
  RunCases("nominal groups",
      {
          {"[N11 dużego:100 kota:183]", [](U& u) { return u.IsInNominalGroup(0); }, 1},
          {"[N27 dużego:100 kota:183]", [](U& u) { return u.IsInNominalGroup(0); }, 0},
          {"[N11 dużego:100]", [](U& u) { return u.IsInNominalGroup(0); }, 0},
          {"[N11 jego:160]", [](U& u) { return u.IsInNominalGroup(0); }, 1},
          {"[N11 pisanie:91]", [](U& u) { return u.IsInNominalGroup(0); }, 1},
          {"[N11 duży:100 dom:250]", [](U& u) { return u.IsInNominalGroup(0); }, 1},
          {"[N11 duży:100 x:251]", [](U& u) { return u.IsInNominalGroup(0); }, 0},
          {"[V kota:183]", [](U& u) { return u.IsInNominalGroup(0); }, 0},
          {"kota:183", [](U& u) { return u.IsInNominalGroup(0); }, 0},
      });
  // A sense with code 5 does not settle the question, so in "~5~9" the 9 after it is still found,
  // and the "%" before a 9 does not hide it. A word without meanings or an index past the end
  // gives false.
  RunCases("the code of the first verb sense",
      {
          {"x|a:4~5~9", [](U& u) { return u.HasVerbSenseCode9(0); }, 1},
          {"x|a:4~%9", [](U& u) { return u.HasVerbSenseCode9(0); }, 1},
          {"x|a:4~8", [](U& u) { return u.HasVerbSenseCode9(0); }, 0},
          {"x|a:4~5", [](U& u) { return u.HasVerbSenseCode9(0); }, 0},
          {"x", [](U& u) { return u.HasVerbSenseCode9(0); }, 0},
          {"x|a:4~9", [](U& u) { return u.HasVerbSenseCode9(1); }, 0},
      });
}

TEST(PolishQueries, Walks) {
  // Word indexes: "nie" 0, "nie1" 1, "bardzo" 2, "się" 3, the commas 4 and 5, "w" 6, "domu" 7,
  // "jest" 8.
  const char* text = "nie nie1 bardzo:168 się , , w:161 [N4 domu:183] jest";
  // A walk returns the first word it does not skip, and that may be the start itself: from the
  // comma at 4 SkipNieAndAdverbs gives 4. The flag true turns it backwards, so the commas from 5
  // lead to 3. SkipToNounGroup stops at "domu", while FindBareNounGroupStart passes that group of
  // kind 4 and gives 4. Backwards from word 5 it also gives 4, the start of the group and not its
  // last word.
  RunCases("walks",
      {
          {text, [](U& u) { return u.SkipNieAndAdverbs(0, false); }, 3},
          {text, [](U& u) { return u.SkipNieSieAndAdverbs(0, false); }, 4},
          {text, [](U& u) { return u.SkipNieAndAdverbs(2, true); }, -1},
          {text, [](U& u) { return u.SkipNieAndAdverbs(4, false); }, 4},
          {text, [](U& u) { return u.SkipCommas(4, false); }, 6},
          {text, [](U& u) { return u.SkipCommas(5, true); }, 3},
          {text, [](U& u) { return u.SkipNieAdverbsAndPrepositionalGroups(7, false); }, 8},
          {text, [](U& u) { return u.SkipNieAdverbsAndPrepositionalGroups(0, false); }, 3},
          // Walking off either end: the word count, or -1.
          {"nie , ,", [](U& u) { return u.SkipCommas(1, false); }, 3},
          {"nie nie2", [](U& u) { return u.SkipNieAndAdverbs(0, false); }, 2},
          {"Nie", [](U& u) { return u.SkipNieAndAdverbs(0, false); }, 0},  // compared exactly
          {"a b w:161 [N4 domu] [N11 duży:100 dom]", [](U& u) { return u.SkipToNounGroup(0, false); }, 3},
          {"a b w:161 [N4 domu] [N11 duży:100 dom]", [](U& u) { return u.FindBareNounGroupStart(0, false); }, 4},
          {"a b w:161 [N4 domu] [N11 duży:100 dom]", [](U& u) { return u.FindBareNounGroupStart(5, true); }, 4},
          {"a b w:161 [N4 domu] [N11 duży:100 dom]", [](U& u) { return u.FindBareNounGroupStart(3, true); }, -1},
          {"a b", [](U& u) { return u.SkipToNounGroup(0, false); }, 2},
      });
  const CharSet verbs{4};
  // Words 0 and 1 form the first clause, words 2 to 4 the second; the verbs are 0, 2 and 4.
  const char* clauses = "a:4 b:181 | c:4 d:181 e:4";
  // The first flag says which side is tried first, true meaning after the word; the other side is
  // the fallback. The second flag keeps the search in the clause. From word 1, looking after it
  // first, the answer is 2 across the clause border, but 0 when the border holds. The word itself
  // is not counted, so from word 0 inside its clause the result is -1 although it has code 4.
  RunCases("the nearest code on either side",
      {
          {clauses, [&](U& u) { return u.FindCodeEitherSide(3, verbs, false, false); }, 2},
          {clauses, [&](U& u) { return u.FindCodeEitherSide(3, verbs, true, false); }, 4},
          {clauses, [&](U& u) { return u.FindCodeEitherSide(1, verbs, true, true); }, 0},
          {clauses, [&](U& u) { return u.FindCodeEitherSide(1, verbs, true, false); }, 2},
          {clauses, [&](U& u) { return u.FindCodeEitherSide(0, verbs, true, true); }, -1},
          {clauses, [&](U& u) { return u.FindCodeEitherSide(0, verbs, false, false); }, 2},
          {clauses, [&](U& u) { return u.FindCodeEitherSide(7, verbs, false, false); }, -1},
      });
}

TEST(PolishQueries, SubjectsObjectsAndClauses) {
  // Word indexes: "idzie" 0, "Ala" 1, "psa" 2, "Kraków" 3, the comma 4, "który" 5, "stoi" 6. The
  // three clauses start at 0, 2 and 4.
  const char* text = "[V idzie:4] [N6 Ala] | [N11 psa] [N19 Kraków] | , [N6 który/który:160] stoi:4";
  // The index names a clause and not a position to search from, so any word of the clause would
  // do. The second clause has kinds 11 and 19, an object and a place name, and gives no subject
  // even with all switches on. A relative argument needs a form of "który" in a suitable group:
  // kinds 6, 11 and 35 serve, kind 20 does not, and "jaki" is not accepted. A digit after the base
  // form, as in "który5", does no harm.
  RunCases("clauses",
      {
          // The first subject candidate, also after the verb.
          {text, [](U& u) { return u.FindSubjectInClause(0, true, false, false, false, false); }, 1},
          {text, [](U& u) { return u.FindSubjectInClause(2, true, true, true, true, true); }, -1},
          {text, [](U& u) { return u.HasSubjectInClause(0, true, false, false, false, false); }, 1},
          {text, [](U& u) { return u.HasSubjectInClause(3, true, true, true, true, true); }, 0},
          {text, [](U& u) { return u.FindSubjectInClause(9, true, true, true, true, true); }, -1},
          {text, [](U& u) { return u.ClauseHasObjectGroup(3); }, 1},
          {text, [](U& u) { return u.ClauseHasObjectGroup(0); }, 0},
          {text, [](U& u) { return u.IsInPlaceNameGroup(3); }, 1},
          {text, [](U& u) { return u.IsInPlaceNameGroup(2); }, 0},
          {text, [](U& u) { return u.ClauseHasPlaceNameGroup(2); }, 1},
          {text, [](U& u) { return u.ClauseHasPlaceNameGroup(5); }, 0},
          {text, [](U& u) { return u.ClauseHasRelativeArgument(6); }, 1},
          {text, [](U& u) { return u.ClauseHasRelativeArgument(0); }, 0},
          {"[N6 dom] | , [N11 którego/który:160] widzę", [](U& u) { return u.ClauseHasRelativeArgument(3); }, 1},
          {"[N6 dom] | , [N20 którego/który:160] widzę", [](U& u) { return u.ClauseHasRelativeArgument(3); }, 0},
          {"[N6 dom] | , [N6 jaki/jaki:160] jest", [](U& u) { return u.ClauseHasRelativeArgument(3); }, 0},
          {"[N35 która/który5:160] jest", [](U& u) { return u.ClauseHasRelativeArgument(1); }, 1},
          {"[N6 który/który3:160] jest", [](U& u) { return u.ClauseHasRelativeArgument(0); }, 1},
      });
  // The five switches: subject kinds; 15 and 34; 35; 36; 32.
  struct Row {
    int kind;
    // The order is the order of the arguments of IsSubjectCandidate, so swapping two entries would
    // test another switch without a compile error.
    std::array<bool, 5> switches;
    bool candidate;
  };
  // Each switch opens its own kinds and none of the others: kind 35 is refused with the other four
  // on, and kind 32 likewise. The first covers 6, 9, 10 and 31. Kind 11 stays refused with all
  // five.
  const Row rows[] = {
      {6, {true, false, false, false, false}, true},   {9, {true, false, false, false, false}, true},
      {10, {true, false, false, false, false}, true},  {31, {true, false, false, false, false}, true},
      {6, {false, true, true, true, true}, false},     {15, {true, false, false, false, false}, false},
      {15, {false, true, false, false, false}, true},  {34, {false, true, false, false, false}, true},
      {35, {false, false, true, false, false}, true},  {35, {true, true, false, true, true}, false},
      {36, {false, false, false, true, false}, true},  {32, {false, false, false, false, true}, true},
      {32, {true, true, true, true, false}, false},    {11, {true, true, true, true, true}, false},
  };
  for (const Row& r : rows) {
    PolishUtterance u("[N" + std::to_string(r.kind) + " x]");
    const auto& s = r.switches;
    EXPECT_EQ(u->IsSubjectCandidate(0, s[0], s[1], s[2], s[3], s[4]), r.candidate) << r.kind;
  }
  PolishUtterance ungrouped("x");
  // Without a group there is no kind to compare, so all switches together change nothing.
  EXPECT_FALSE(ungrouped->IsSubjectCandidate(0, true, true, true, true, true));
}

TEST(PolishQueries, VerbsAndNounsOfClausesAndGroups) {
  // In the first row "jest" is marked as not written and is passed over, so "ma" at 1 is found.
  // The verb at 2 is not written either, but voice 1 makes it count; with voice 2 it does not.
  // LastNounOfGroup takes any index of the group: asked at the adjective, word 1, it returns the
  // noun at 0, and with two nouns it returns the later one.
  RunCases("verbs and nouns",
      {
          // The first finite verb written or of voice 1.
          {"[V jest:4&out=0] ma:4 | idzie:4&out=0&vox=1", [](U& u) { return u.FindVerbInClause(0); }, 1},
          {"[V jest:4&out=0] ma:4 | idzie:4&out=0&vox=1", [](U& u) { return u.FindVerbInClause(2); }, 2},
          {"jest:4&out=0&vox=2 iść:1", [](U& u) { return u.FindVerbInClause(0); }, -1},
          {"pies:181", [](U& u) { return u.FindVerbInClause(0); }, -1},
          {"[N11 dom:181 duży:100]", [](U& u) { return u.LastNounOfGroup(1); }, 0},
          {"[N11 dom:181 kot:183 duży:100]", [](U& u) { return u.LastNounOfGroup(0); }, 1},
          {"[N11 duży:100]", [](U& u) { return u.LastNounOfGroup(0); }, -1},
          {"dom:181", [](U& u) { return u.LastNounOfGroup(0); }, -1},
      });
}

TEST(PolishQueries, WordOrderSettingOfTheTarget) {
  // Settings() gives a reference to settings that live beyond this test, so what is written here
  // would reach later tests if it were not put back at the end.
  TTransUstawienia& s = Settings();
  // The order of the five values has to stay the same as in the restoring assignment at the end,
  // since they are matched by position.
  const auto saved = std::array{s.PlZmieniajSzykPlEn, s.PlZmieniajSzykPlDe, s.PlZmieniajSzykPlFr,
                                s.PlZmieniajSzykPlIt, s.PlZmieniajSzykPlEs};
  for (const bool on : {true, false}) {
    s.PlZmieniajSzykPlEn = s.PlZmieniajSzykPlDe = s.PlZmieniajSzykPlFr = s.PlZmieniajSzykPlIt = on;
    // The Spanish switch stays on in both rounds, yet the expected answer for Spanish is false:
    // the query does not read it.
    s.PlZmieniajSzykPlEs = true;
    for (int target : {kLangEnglish, kLangGerman, kLangFrench, kLangItalian, kLangSpanish, kLangRussian}) {
      PolishUtterance u("x", {.Target = target});
      // Spanish and Russian targets give false whatever the switches say; the four others follow
      // the common value of this round.
      const bool named = target != kLangSpanish && target != kLangRussian;
      EXPECT_EQ(u->ReorderSettingForTarget(), named && on) << target << " " << on;
    }
  }
  // Each target reads its own switch.
  s.PlZmieniajSzykPlEn = s.PlZmieniajSzykPlDe = s.PlZmieniajSzykPlFr = s.PlZmieniajSzykPlIt = false;
  // With just the German switch on, a query that read the switch of another language would give
  // the wrong answer in one of the two checks below.
  s.PlZmieniajSzykPlDe = true;
  EXPECT_TRUE(PolishUtterance("x", {.Target = kLangGerman})->ReorderSettingForTarget());
  EXPECT_FALSE(PolishUtterance("x", {.Target = kLangEnglish})->ReorderSettingForTarget());
  // The checks above are EXPECT and not ASSERT, so a failure does not leave the test early and
  // this line still puts the settings back.
  std::tie(s.PlZmieniajSzykPlEn, s.PlZmieniajSzykPlDe, s.PlZmieniajSzykPlFr, s.PlZmieniajSzykPlIt,
           s.PlZmieniajSzykPlEs) = std::tuple(saved[0], saved[1], saved[2], saved[3], saved[4]);
}

TEST(PolishQueries, NewTextsOfWords) {
  // The first word starts with the implied subject "ono4", which belongs to the old form.
  PolishUtterance u("należy&imp=ono4 dom");
  u->SetWordText(0, "należeć"_w);
  EXPECT_EQ(u.Word(0).Text, "należeć"_w);
  // A new text makes the implied subject of the old form invalid, so SetWordText has to drop it
  // along with the text.
  EXPECT_TRUE(u.Word(0).ImpliedSubject.empty());
  // An index past the end is ignored: no word is added and the count stays at 2.
  u->SetWordText(5, "x");
  EXPECT_EQ(u->WordCount(), 2);
}

// The dictionaries of the look-up queries: a main dictionary, a
// supplementary one, a user dictionary and the cross-references.
class PolishLookupQueries : public ::testing::Test {
 protected:
  PolishLookupQueries() {
    dictionaries.Main({"należeć_#8 belong *8", "dom_#1 house *1"});
    dictionaries.Supplementary({"jeść_#8 eat *8"});
    dictionaries.User({"kot_#10 cat *1"});
    // The form "domu" is no headword; it can be found just through this reference to "dom".
    dictionaries.References({"domu\\Adom"});
  }
  PolishTestDictionaries dictionaries;
};

TEST_F(PolishLookupQueries, HeadwordsOfTheDictionaries) {
  TPodZestawSlownikow* d = &dictionaries.Subset;
  // The first three rows reach different dictionaries: "dom" is in the main one, "kot" in the user
  // one, and "domu" is found through the cross-references. "pies" is in none of them.
  RunCases("dictionaries",
      {
          {"x", [](U& u) { return u.IsInDictionaries("dom", kLangPolish); }, 1},
          {"x", [](U& u) { return u.IsInDictionaries("kot", kLangPolish); }, 1},
          {"x", [](U& u) { return u.IsInDictionaries("domu", kLangPolish); }, 1},
          {"x", [](U& u) { return u.IsInDictionaries("pies", kLangPolish); }, 0},
      },
      d);
  PolishUtterance without("x");
  // An utterance built without dictionaries answers false for a word that was found above.
  EXPECT_FALSE(without->IsInDictionaries("dom", kLangPolish));
}

// RepointMeanings gives a word a new base form and makes its meanings follow. User meanings are
// kept as they are, and the result is false when they leave nothing to repoint.
TEST_F(PolishLookupQueries, RepointedMeanings) {
  TPodZestawSlownikow* d = &dictionaries.Subset;
  struct Row {
    const char* text;
    const char* headword;
    bool result;
    std::vector<std::string> meanings;  // headword and kind of each meaning
  };
  // The first row has three meanings. "należy" takes the entry of "należeć", "nalec" from the user
  // dictionary (kind 2) stays, and "należ" is removed, which leaves two. "jeść" is not in the main
  // dictionary, so it comes from the supplementary one with kind 4.
  const Row rows[] = {
      // The first meaning outside the user dictionary takes the entry; the
      // later ones outside it go.
      {"należy|należy:4|nalec:4^u|należ:4", "należeć", true, {"należeć 0", "nalec 2"}},
      {"je|jeść:4", "jeść", true, {"jeść 4"}},
      // Only user meanings: nothing but the base form changes.
      {"kot|kot:183^u", "dom", false, {"kot 2"}},
      // Without meanings the word gets one.
      {"dom", "dom", true, {"dom 0"}},
      // A headword neither dictionary holds leaves the meaning as it was.
      {"x|y:4", "zzz", true, {"y 0"}},
  };
  for (const Row& r : rows) {
    PolishUtterance u(r.text, {.Dictionaries = d});
    EXPECT_EQ(u->RepointMeanings(0, Utf8ToEngine(r.headword)), r.result) << r.text;
    std::vector<std::string> meanings;
    for (int m = 0; m < u.Word(0).Meanings.Count(); ++m) {
      const TZnaczenie& meaning = u.Word(0).Meanings.GetItem(m);
      meanings.push_back(EngineToUtf8(meaning.Headword) + " " + std::to_string(meaning.DictionaryKind));
    }
    EXPECT_EQ(meanings, r.meanings) << r.text;
    // The base form changes in all rows, also where the result is false or the headword has no
    // entry. A caller that gets false must not take it to mean that the word is unchanged.
    EXPECT_EQ(EngineToUtf8(u.Word(0).BaseForm), r.headword) << r.text;
  }
  // The repointed meaning holds the entry of the headword.
  PolishUtterance u("należy|należy:4", {.Dictionaries = d});
  // The checks below read the repointed meaning, so the test has to stop here if the call fails.
  ASSERT_TRUE(u->RepointMeanings(0, "należeć"_w));
  const TTransSlownikSlowo& entry = u.Word(0).Meanings.GetItem(0).Entry();
  // The count must be certain before the first subrecord is read, hence ASSERT again.
  ASSERT_EQ(entry.Subrecords.Count(), 1);
  EXPECT_EQ(entry.Subrecords.GetItem(0)->Code, "8");
  // The utterance has one word, so index 3 is outside it and nothing is repointed.
  EXPECT_FALSE(u->RepointMeanings(3, "dom"));
}

}  // namespace
}  // namespace vrk
