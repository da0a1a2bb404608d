// The roles of -ed forms: each rule, the remaining analyses and the
// fallback reached by a case with its role, score and trace; the
// application of the role; the query flag.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::DescribeWords;
using testing_support::EnglishUtterance;
using testing_support::RuleTraces;
using testing_support::SetFields;
using testing_support::TestBuildGuard;

// One row of a table. SetFields applies `fields` once the utterance has been built from `row`, and
// `p` counts words from zero across group borders: in "{the/116 book/1}0 ,=13 called/51 {Emma/1}0"
// the article, the noun and the comma take 0 to 2, so "called" is 3. In the tables role 1 goes
// with score 0, and role 2 with 100 or, in one fallback row, 10.
struct EdCase {
  const char* row;
  const char* fields;
  int p;          // the -ed word
  int role;       // the -ed role afterwards
  int score;
  const char* traces;
  bool quoteIntro = false;  // the utterance follows "..., \""
};

// Each case gets an utterance of its own, so a role or group changed by one row can't reach the
// next, while one trace guard spans the whole loop. The checks are EXPECT, so a failing row is
// reported by its text and the rows after it still run.
void ExpectEdCases(std::span<const EdCase> cases) {
  TestBuildGuard traces;
  for (const EdCase& c : cases) {
    EnglishUtterance u(c.row);
    SetFields(*u, c.fields);
    // This has to be set before the word is resolved, because it can decide the outcome:
    // "painted/51 {the/116 door/1}0" gives role 1 and score 0 without the flag, role 2 and score
    // 100 with it.
    u->FollowsQuoteIntro = c.quoteIntro ? 1 : 0;
    // The second argument false applies the result. With true the utterance would stay as it was
    // and no trace would be written, so the two checks after the score would have nothing to read.
    const int score = u->ResolveEdForm(c.p, false);
    EXPECT_EQ(score, c.score) << c.row;
    EXPECT_EQ(static_cast<int>(u->Word(c.p)->EdRole), c.role) << c.row;
    EXPECT_EQ(RuleTraces(*u), c.traces) << c.row;
  }
}

// Many rules end in the same role and score, so the trace is what proves that a row reached the
// rule it was written for. Near-identical rows mark the edge of a rule: "said he" yields role 2 by
// the reporting-verb rule, but with "sleeps" and `2.vt=1` added it drops to ED(C), role 1 and
// score 0.
TEST(EnglishEdForms, RulesOneToThirtyTwo) {
  const EdCase cases[] = {
      // 2, 3: "there" at a clause start; a reporting verb before a subject pronoun.
      {"there/82 appeared/51 {a/116 man/1}0", "", 1, 2, 100, "1:ED_PO_THERE_POCZZDANIA"},
      {"said/51 he/82", "0.lemma=say", 0, 2, 100, "0:ED_DICENDI_ZAIMEKOS_BRAKCZAS"},
      {"said/51 he/82 sleeps/32", "0.lemma=say 2.vt=1", 0, 1, 0, "0:ED(C)"},
      // 4: at the clause start, unless the utterance follows a quote intro.
      {"painted/51 {the/116 door/1}0", "", 0, 1, 0, "0:ED(C)"},
      {"painted/51 {the/116 door/1}0", "", 0, 2, 100, "0:ED(MA)", true},
      // 5 to 13.
      {"in/90 painted/51 {rooms/15}0", "", 1, 1, 0, "1:ED(C)"},
      {"at/90 this/80 painted/51 {wall/1}0", "", 2, 1, 0, "2:ED(?:PRZYIM_THIS)"},
      {"the/116 painted/51 wall/1", "", 1, 1, 0, "1:ED(G)"},
      {"{John/1}0 painted/51", "1.vox=2", 1, 1, 0, "1:ED(D)"},
      {"{walls/15}0 when/91 painted/51", "", 2, 1, 0, "2:ED(G)"},
      {"{the/116 book/1}0 ,=13 called/51 {Emma/1}0", "", 3, 1, 0, "3:ED(,called-named)"},
      {"{the/116 man/1}0 that3/91 painted/51", "", 3, 2, 100, "3:ED(A)"},
      {"{they/82}6 all2/80 painted/51", "", 2, 2, 100, "2:ED(ZOSP)"},
      {"{John/1}0 had/51", "", 1, 2, 100, "1:ED(HAD)"},
      // 14, 15: next to a verb-like word; after a predicate verb.
      {"{the/116 car/1}0 parked/51 is/32", "3.vt=1", 2, 1, 0, "2:ED(F)"},
      {"{John/1}0 seems/32 tired/51", "", 2, 1, 0, "2:ED(po_foi)"},
      // 16 to 18.
      {"{walls/15}0 as/91 painted/51", "", 2, 1, 0, "2:ED(H)"},
      {"{the/116 wall/1}0 ,=13 painted/51", "", 3, 1, 0, "3:ED(I)"},
      {"{the/116 man/1}0 said/51 ,=13 go/31", "", 2, 2, 100, "2:GNB_ED(said)_,"},
      // 19 to 22: reporting verbs after groups a comma opens, before "there is".
      {"go/31 ,=13 {the/116 man/1}0 asked/51", "4.lemma=ask", 4, 2, 100, "4:,_(OD)_GNB_ED(say/etc)"},
      {"go/31 ,=13 {Mary/1}0 ,=13 {the/116 man/1}0 ,=13 asked/51", "7.lemma=ask", 7, 2, 100,
       "7:,_(OD)_GNB,GNB,_ED(say/etc)"},
      {"go/31 ,=13 {the/116 man/1}0 in/90 {the/116 car/1}4 asked/51", "7.lemma=ask", 7, 2, 100,
       "7:,GNB_GNP_ED(say/etc)"},
      {"{John/1}0 asked/51 there/82 was/32", "1.lemma=ask", 1, 2, 100, "1:ED(say/etc)+thereis"},
      // 23 to 26.
      {"with/90 {the/116 hat/1}4 and/91 painted/51 walls/15", "", 4, 1, 0, "4:(BRAKGNB)_GNP_AO_ED_RZECZ"},
      {"those/80 painted/51 walls/15", "", 1, 1, 0, "1:THESE_ED_RZECZ"},
      {"{he/82}6 saw/52 this/80 painted/51 wall/1", "", 3, 1, 0, "3:THIS_ED_RZECZ"},
      {"{items/15}0 associated/51 with/90 {it/82}4", "", 1, 1, 0, "1:ED_PRZYIM"},
      // 27 to 32.
      {"there/82 is/32 {a/116 house/1}0 painted/51", "1.lemma=be", 4, 1, 0, "4:ED_PO_THEREBE_GNB"},
      {"{walls/15}0 if/91 painted/51", "", 2, 1, 0, "2:ED_PO_IF"},
      {"stayed/53 closed/51", "0.lemma=stay", 1, 1, 0, "1:ED_PO_STAY"},
      {"{it/82}6 was/32 better/21 than/91 expected/51", "1.vt=2 1.lemma=be", 4, 1, 0, "4:ED_PO_THAN"},
      {"{it/82}6 was/32 {old/21}0 and/91 painted/51", "1.lemma=be", 4, 1, 0, "4:ED_PO_BE/BECOME_AND"},
  };
  ExpectEdCases(cases);
}

// The same words are resolved four times, and only the text that ends the utterance before them
// differs. After an exclamation mark, a question mark or a quotation mark "said" scores 100 under
// the reporting-verb rule; after a full stop it falls to ED(C) and 0.
TEST(EnglishEdForms, ReportingVerbAfterAnExclamation) {
  TestBuildGuard traces;
  for (const char* end : {"!", "?", "\"", "."}) {
    EnglishUtterance first("go/31");
    first->GetWords()->TrailingText = end;
    // Building the second utterance on the list of the first is what links them, so that
    // Previous() can find the ending set above. `first` is declared earlier and therefore outlives
    // `u`.
    EnglishUtterance u("said/51 {John/1}0", first.List());
    SetFields(*u, "0.lemma=say");
    // An ASSERT, since without this link the expectations below would say nothing about the
    // preceding mark.
    ASSERT_EQ(u->Previous(), &*first);
    // The string_view compares characters; comparing the two pointers would not.
    const bool mark = std::string_view(end) != ".";
    EXPECT_EQ(u->ResolveEdForm(0, false), mark ? 100 : 0) << end;
    EXPECT_EQ(RuleTraces(*u), mark ? "0:ED(say/etc) 1. słowo po wyp." : "0:ED(C)") << end;
  }
}

// The trace alone does not settle a case here: "fixed/53 and painted" and "fixed/52 and painted"
// both leave 4:ED_AOP, yet the first gives role 1 with 0 and the second role 2 with 100. The
// reverse also occurs: `1.vox=2` on "sat" changes the trace but neither role nor score.
TEST(EnglishEdForms, RemainingObjectAndTransitiveAnalyses) {
  const EdCase cases[] = {
      // A bare noun group after the word; with feature 52 the word loses 53.
      {"{John/1}0 painted/51+52+53 {the/116 door/1}0", "", 1, 2, 100, "1:ED(MA)"},
      // After a prepositional group: nothing verbal before, or a verb.
      {"with/90 {the/116 brush/1}4 painted/51", "", 3, 1, 0, "3:ED(NOGNB)"},
      {"with/90 {the/116 brush/1}4 rested/51 {the/116 dog/1}0", "", 3, 2, 100, "3:ED_INITGNP_ED_OKRESLNIK_SPEC"},
      {"{he/82}6 sat/52 in/90 {the/116 car/1}4 painted/51", "1.vt=2", 5, 1, 0, "5:ED(M)"},
      {"{he/82}6 sat/52 in/90 {the/116 car/1}4 painted/51", "1.vt=2 1.vox=2", 5, 1, 0,
       "5:ED_PO_PASSIVE+GNP][ED(M)"},
      // Objects.
      {"{he/82}6 is/32 {a/116 man/1}0 trusted/51", "1.lemma=be", 4, 1, 0, "4:ED(L)"},
      {"{he/82}6 said/52 {the/116 man/1}0 painted/51", "1.lemma=say", 4, 2, 100, "4:ED(CZASMOWA_GNB_ED)"},
      {"{John/1}0 arrived/51+53", "", 1, 2, 100, "1:ED(M)"},
      {"{the/116 letter/1}0 written/51 by/90 {John/1}4", "", 2, 1, 0, "2:ED(N1)"},
      {"{John/1}0 believed/51 that/91", "", 1, 2, 100, "1:ED_THAT(N1A)"},
      // Transitive verbs.
      {"{John/1}0 painted/51+52 quickly=3 {the/116 door/1}0", "", 1, 2, 100, "1:ED(N2)"},
      {"{John/1}0 wanted/51+52 to/94 go/31", "", 1, 2, 100, "1:ED(N3)"},
      {"{John/1}0 watched/51+52 leave/31", "1.lemma=watch", 1, 2, 100, "1:ED(N3B)"},
      {"{John/1}0 painted/51+52 in/90 {the/116 hall/1}4 sleeps/32", "5.vt=1", 1, 1, 0, "1:ED(no_gnb_orzecz)"},
      {"{the/116 door/1}0 fixed/53 and/91 painted/51+52", "", 4, 1, 0, "4:ED_AOP"},
      {"{the/116 door/1}0 fixed/52 and/91 painted/51+52", "", 4, 2, 100, "4:ED_AOP"},
      {"{John/1}0 painted/51+52", "", 1, 1, 0, "1:ED(T)_A"},
  };
  ExpectEdCases(cases);
}

// Small changes in a row switch the analysis. After "left/53", "painted" with features 52 and 53
// gives role 1 through ED(R1), and without them role 2 through ED(R2).
TEST(EnglishEdForms, RelativeAndNoObjectAnalyses) {
  const EdCase cases[] = {
      {"{the/116 house/1}0 which/82 painted/51", "", 3, 2, 100, "3:ED(which)"},
      {"{the/116 man/1}0 who/82 painted/51", "", 3, 2, 100, "3:ED(which/who)"},
      {"{John/1}0 painted/51 {the/116 door/1}50", "", 1, 2, 100, "1:ED(O1)"},
      {"{he/82}6 sleeps/32 {the/116 room/1}0 painted/51", "1.vt=1", 4, 1, 0, "4:ED(P)"},
      {"with/90 {the/116 car/1}4 left/53 painted/51+52+53", "", 4, 1, 0, "4:ED(R1)"},
      {"with/90 {the/116 car/1}4 left/53 painted/51", "", 4, 2, 100, "4:ED(R2)"},
      {"{the/116 room/1}0 painted/51 finished/51+52", "", 2, 2, 100, "2:ED(S)"},
      {"{the/116 room/1}0 painted/51 today=3 sleeps/32", "4.vt=1", 2, 1, 0, "2:ED(Q)"},
  };
  ExpectEdCases(cases);
}

// The plain "the room painted" is the one row that scores 10 instead of 100 while still taking
// role 2. The same words after a quote intro score 100 through ED(V1), so a change to the fallback
// should keep both rows apart.
TEST(EnglishEdForms, Fallback) {
  const EdCase cases[] = {
      {"{the/116 room/1}0 painted/51", "", 2, 2, 100, "2:ED(V1)", true},
      {"{John/1}0 ,=13 {the/116 room/1}0 \" painted/51", "", 4, 2, 100, "4:PRZEC+GNB+ED][ED(V1)"},
      {"{the/116 room/1}0 that/82+49 painted/51", "", 3, 2, 100, "3:ED_POTHATPOCZ(V?)"},
      {"{the/116 red/21}0 painted/51", "", 2, 1, 0, "2:ED(V2)"},
      {"{the/116 room/1}0 painted/51 walls/1 is/32", "4.op", 2, 1, 0, "2:ED(V?:ED_RZECZ_OPER)"},
      {"{Smith/1+155}0 called/51", "", 1, 2, 100, "1:ED(V3)"},
      // The clause's verb after the name: "called" only names the person.
      {"{the/116 man/1+155}0 called/51 {John/1}0 came/52", "4.vt=2", 2, 1, 0, "2:ED_ELSE][ED(A)"},
      {"{a/117 boy/1+155}0 named/51 {^Tom/1 lives/15}0", "4.saved=17", 2, 1, 0, "2:ED_ELSE][ED(A)"},
      {"{the/116 people/15}0 involved/51", "", 2, 1, 0, "2:ED_ELSE][ED(A)"},
      {"{the/116 man/1}0 supposed/51 to/94 go/31", "", 2, 1, 0, "2:ED_ELSE][ED(A)2"},
      {"{the/116 box/1}0 made/51", "", 2, 1, 0, "2:ED_ELSE][ED(A)3"},
      {"{the/116 room/1}0 painted/51", "", 2, 2, 10, "2:ED_ELSE][ED(V)"},
  };
  ExpectEdCases(cases);
}

TEST(EnglishEdForms, EarlyExitsAndApplication) {
  TestBuildGuard traces;
  {  // A perfect form is settled and left alone; so is a word with a role.
    EnglishUtterance u("the/116 painted/51+36 wall/1");
    // A score of 100 does not imply that a role was stored: the perfect form returns it with
    // EdRole still 0.
    EXPECT_EQ(u->ResolveEdForm(1, false), 100);
    EXPECT_EQ(u->Word(1)->EdRole, 0);
    // The number after # is a role given in advance. The call only reports it, role 1 as 0 and
    // role 2 as 100, and the empty trace shows that no rule ran.
    EnglishUtterance v("the/116 painted/51#1 wall/1 {John/1}0 had/51#2");
    EXPECT_EQ(v->ResolveEdForm(1, false), 0);
    EXPECT_EQ(v->ResolveEdForm(4, false), 100);
    EXPECT_EQ(RuleTraces(*v), "");
  }
  {  // Code 56: the past tense becomes 35 (without a role), the participle 51.
    EnglishUtterance u("{John/1}0 painted/56 {the/116 door/1}0");
    u->ResolveEdForm(1, false);
    EXPECT_EQ(DescribeWords(*u), "{John/1}0 painted/35 {the/116 door/1}0");
    EnglishUtterance v("in/90 painted/56 {rooms/15}0");
    v->ResolveEdForm(1, false);
    EXPECT_EQ(v->Word(1)->GrammarCode, 51);
    EXPECT_EQ(v->Word(1)->EdRole, 1);
  }
  {  // A passive participle that opens a noun group leaves it for a group of its own.
    // The two utterances differ only in `0.vox=2`. With it the participle moves into a new group
    // of kind 0 and "cars" keeps kind 6; without it the group stays whole, although the participle
    // reading is the same.
    EnglishUtterance u("{parked/51 cars/15}6");
    SetFields(*u, "0.vox=2");
    EXPECT_EQ(u->ResolveEdForm(0, false), 0);
    EXPECT_EQ(DescribeWords(*u), "{parked/51}0 {cars/15}6");
    EnglishUtterance v("{parked/51 cars/15}6");
    v->ResolveEdForm(0, false);
    EXPECT_EQ(DescribeWords(*v), "{parked/51 cars/15}6");
  }
  {  // A past tense leaves its noun group.
    // Splitting at the verb makes three parts: "John" and "door" each end up in a group of kind 0,
    // and "painted" stands between them in none.
    EnglishUtterance u("{John/1 painted/51+52 door/1}0");
    EXPECT_EQ(u->ResolveEdForm(1, false), 100);
    EXPECT_EQ(DescribeWords(*u), "{John/1}0 painted/51 {door/1}0");
  }
}

// The three arrays are read with one index and the loop bound is written out, so a new row needs
// an entry in each array and a higher bound. The rows cover scores 100, 10 and 0.
TEST(EnglishEdForms, QueryChangesNothing) {
  const char* rows[] = {"{John/1}0 painted/56+52+53 {the/116 door/1}0", "{the/116 room/1}0 painted/51",
                        "in/90 painted/51 {rooms/15}0", "{the/116 room/1}0 painted/51 finished/51+52"};
  const int scores[] = {100, 10, 0, 100};
  const int words[] = {1, 2, 1, 2};
  TestBuildGuard traces;
  for (int k = 0; k < 4; ++k) {
    EnglishUtterance u(rows[k]);
    // Features 52, 53 and 54 are included in the snapshot because applying a result can remove a
    // feature, as with 53 in the object analyses; a query that did so would otherwise pass
    // unnoticed.
    const std::string before = DescribeWords(*u, FeatureSet{52, 53, 54});
    EXPECT_EQ(u->ResolveEdForm(words[k], true), scores[k]) << rows[k];
    EXPECT_EQ(DescribeWords(*u, FeatureSet{52, 53, 54}), before) << rows[k];
    EXPECT_EQ(RuleTraces(*u), "") << rows[k];
    // The applying call comes last, since it may change the words. It runs on the utterance just
    // queried, so it also shows that the query foretells the score and leaves nothing behind that
    // alters it.
    EXPECT_EQ(u->ResolveEdForm(words[k], false), scores[k]) << rows[k];
  }
}

// ResolveSubordinators is judged by the words and traces it leaves. Most rows have a counterpart
// that must stay unchanged: "before" turns from 90 into 91, and its group from 4 into 6, when
// "ended/51#2" follows, but not when "ended/41" or another noun group does.
TEST(EnglishEdForms, Subordinators) {
  TestBuildGuard traces;
  const struct {
    const char* row;
    const char* fields;
    const char* words;
    const char* traces;
  } cases[] = {
      // 1. A passive participle that opens a noun group.
      {"{parked/51#1 cars/15}6", "0.vox=2", "{parked/51}0 {cars/15}6", ""},
      {"{parked/51#2 cars/15}6", "0.vox=2", "{parked/51 cars/15}6", ""},
      // 2. "before" opens a clause when a predicate verb follows its group.
      {"before/90 {the/116 war/1}4 ended/51#2", "", "before/91 {the/116 war/1}6 ended/51", "3:ED_poPKD"},
      {"before/90 {the/116 war/1}4 {he/82}6", "", "before/90 {the/116 war/1}4 {he/82}6", ""},
      {"before/90 {the/116 war/1}4 ended/41", "", "before/90 {the/116 war/1}4 ended/41", ""},
      // 4. "that" before a noun, a coordinator and a verb.
      {"that/80 {car/1}0 and/91 runs/32", "3.vt=1", "{that1/80 car/1}0 and/91 runs/32", "0:THAT_RZECZ_AO_FO"},
      {"that/80 {car/1}0 and/91 runs/32", "", "that/80 {car/1}0 and/91 runs/32", ""},
  };
  for (const auto& c : cases) {
    EnglishUtterance u(c.row);
    SetFields(*u, c.fields);
    u->ResolveSubordinators();
    EXPECT_EQ(DescribeWords(*u), c.words) << c.row;
    EXPECT_EQ(RuleTraces(*u), c.traces) << c.row;
  }
}

// "could" starts with tense 6 and "went" with tense 2. When the aspect of "went" is 1, "could"
// takes over the 2; when it is 2, "could" keeps its 6.
TEST(EnglishEdForms, CouldTakesThePastOfItsVerb) {
  for (const int aspect : {1, 2}) {
    EnglishUtterance u("{he/82}6 went/52 and/91 could/0 sleep/31");
    SetFields(*u, "1.vt=2 3.vt=6 3.op");
    // The aspect is set on the earlier verb, word 1, and must be in place before the call, as it
    // alone differs between the two rounds.
    u->Word(1)->AspectCode = aspect;
    u->ResolveSubordinators();
    EXPECT_EQ(u->Word(3)->TenseCode, aspect == 1 ? 2 : 6);
  }
}

}  // namespace
}  // namespace vrk
