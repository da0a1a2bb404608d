// The roles of -ing forms: each case of the tree reached by a row with its
// role, traces and the groups it leaves; the after-steps on the groups; the
// participle-class pass; the recoding of an adjective left last in its group.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::DescribeWords;
using testing_support::EnglishUtterance;
using testing_support::FieldsOf;
using testing_support::RuleTraces;
using testing_support::SetFields;
using testing_support::TestBuildGuard;
using testing_support::WorkingModeGuard;

// One call of ResolveIngForm with its whole visible effect. Role 1 is the adjectival use, 2 the
// gerund, 3 the adverbial participle, and 0 means undecided.
struct IngCase {
  const char* row;
  // Set after the row is parsed and before the rule runs, for what the row notation does not
  // carry, such as lemma, vox and pn.
  const char* fields;
  int i;  // the -ing word
  int role;
  // The index of the word, a colon, then the rules in the order they fired, joined by "][". An
  // empty string asserts that no rule left a trace, not that no role was given.
  const char* traces;
  const char* words;            // the words afterwards
  // Give both or neither: expected is read only when checks is set, and it is then compared as
  // text.
  const char* checks = nullptr;  // FieldsOf items and their expected text
  const char* expected = nullptr;
};

void ExpectIngCases(std::span<const IngCase> cases) {
  // Held for the whole loop, as in the other tests here that read RuleTraces.
  TestBuildGuard traces;
  for (const IngCase& c : cases) {
    EnglishUtterance u(c.row);
    SetFields(*u, c.fields);
    // Only the word at c.i is resolved. Roles of earlier words that the rule may consult must
    // already be in the row, written as "@2" or "@3".
    u->ResolveIngForm(c.i);
    // The same index is valid afterwards because the rule splits and recodes groups but does not
    // add or remove words in these rows.
    EXPECT_EQ(static_cast<int>(u->Word(c.i)->IngRole), c.role) << c.row;
    EXPECT_EQ(RuleTraces(*u), c.traces) << c.row;
    // The description shows words, codes and groups only. Features, roles and marks such as "=13"
    // are left out, so "running/41+53" comes back as "running/41"; a change in features needs the
    // checks column.
    EXPECT_EQ(DescribeWords(*u), c.words) << c.row;
    if (c.checks != nullptr) {
      EXPECT_EQ(FieldsOf(*u, c.checks), c.expected) << c.row;
    }
  }
}

// The cases handled before the position in the clause is looked at: continuous forms, roles given
// earlier, "being", "worth", "having", and forms next to a dash or inside a split token.
TEST(EnglishIngForms, TransitivityTracesAndTheFirstCases) {
  // A role given earlier does not end the work: "reading/41@2 books" leaves no trace and keeps
  // role 2, yet it is still split so that "books" becomes a group of code 41. "Being" shows the
  // effect of context: after the noun "painting" it gets role 1 and out=0, after "by" it gets role
  // 2 with target number 1 and gender 4. In both the participle after it moves to a group of code
  // 42.
  const IngCase cases[] = {
      // Transitivity traces; a continuous form is left to the auxiliaries.
      {"in/90 {running/41+53 water/1}4", "", 1, 1, "1:PRZYM_ING_RZECZ(I)][ING_I", "in/90 {running/41 water/1}4"},
      {"{his/80 reading/41+52+53*41:6:7}0", "", 1, 2, "1:ING_TI][ING_KONCZY_GN (S)", "{his/80 reading/41}0"},
      {"{his/80 reading/41+52+53*41:7:6}0", "", 1, 2, "1:ING_IT][ING_KONCZY_GN (S)", "{his/80 reading/41}0"},
      {"{he/82}6 is/32 running/41+37+52", "", 2, 0, "", "{he/82}6 is/32 running/41"},
      // A role an earlier rule gave stays; the groups are still adjusted to it.
      {"while/91 {reading/41@2 books/15}0", "", 1, 2, "", "while/91 {reading/41}0 {books/15}41"},
      // "being" before a one-word participle group: after a noun, after a preposition.
      {"{the/116 painting/1 being/41}0 {restored/51}0", "", 2, 1, "", "{the/116 painting/1 being/41}0 {restored/51}42",
       "2.out; 3.f21", "2.out=0; 3.f21=1"},
      {"by/90 {being/41}4 {seen/51}0", "", 1, 2, "1:PRZYIMEK_ING_I (S?)", "by/90 {being/41}4 {seen/51}42",
       "1.tnum; 1.tgen; g1.gen; g2.flag20; g2.case", "1.tnum=1; 1.tgen=4; g1.gen=4; g2.flag20=1; g2.case=1"},
      {"{he/82}6 left/52 ,=13 {being/41}0 {tired/51}0", "", 3, 3, "", "{he/82}6 left/52 , {being/41}0 {tired/51}42"},
      // "worth" + -ing in one group: the -ing form splits off.
      {"{worth/21 reading/41}24", "", 1, 2, "1:ING_WORTH (S)", "{worth/21}17 {reading/41}20"},
      // "having": after a preposition a gerund, else an adverbial participle.
      {"after/90 having/41+35 seen/51", "", 1, 2, "1:ING_HAVING (D)][PRZYIMEK_ING_I (S?)",
       "after/90 {having/41}0 seen/51"},
      {"{he/82}6 left/52 ,=13 having/41+35 seen/51", "", 3, 3, "3:ING_HAVING (D)",
       "{he/82}6 left/52 , having/41 seen/51"},
      // The last part of a split token inside a group; a dash beside it; "and ,".
      {"{self/1 cleaning/41+146+52+53 oven/1}0", "", 1, 1, "1:ING_IT][-_ING (A)", "{self/1 cleaning/41 oven/1}0",
       "1.f52; 1.f53", "1.f52=0; 1.f53=1"},
      {"{he/82}6 left/52 -=13 {singing/41}0", "", 3, 2, "3:ING_- (S)", "{he/82}6 left/52 - {singing/41}0",
       "g3.gen; 3.f183", "g3.gen=4; 3.f183=1"},
      {"{he/82}6 sang/52 and/91 ,=13 dancing/41", "", 4, 3, "4:AND_,_ING (D)",
       "{he/82}6 sang/52 and/91 , dancing/41"},
      // The meeting list before a noun; a word in no group keeps role 0.
      {"{a/116 meeting/41 room/1}0", "", 1, 2, "1:ING_PRZEDRZECZSLOWA", "{a/116 meeting/41 room/1}0", "1.f13; 1.f58",
       "1.f13=1; 1.f58=1"},
      {"{he/82}6 sang/52 dancing/41", "", 2, 0, "", "{he/82}6 sang/52 dancing/41"},
  };
  ExpectIngCases(cases);
}

// Here the -ing form opens its group, and the word before that group chooses the role.
TEST(EnglishIngForms, GroupStartAfterVerbPrepositionOrNoun) {
  // The verb's lemma can decide by itself: "went running" gives role 1, "emerged smiling" role 3.
  // The noun after the form counts too, as "with surprising news" stays one group with role 1,
  // while "with using force" is split and gives role 2. When "living here" is split, the flag
  // written as "!0" stays with "living", so g1.flag0 is 1 and g2.flag0 is 0.
  const IngCase cases[] = {
      {"{he/82}6 went/52 {running/41}0", "1.lemma=go", 2, 1, "", "{he/82}6 went/52 {running/41}0"},
      {"{he/82}6 was/32 seen/51 {leaving/41 home/1}0", "2.lemma=see 2.vox=2", 3, 1, "",
       "{he/82}6 was/32 seen/51 {leaving/41 home/1}17"},
      {"{he/82}6 lay/52 {sleeping/41}0", "1.lemma=lie", 2, 1, "", "{he/82}6 lay/52 {sleeping/41}0"},
      {"{he/82}6 saw/52 {sleeping/41+53 dogs/15}0", "", 2, 1, "2:ING_I][CZAS_ING_RZECZPL (S/A)",
       "{he/82}6 saw/52 {sleeping/41 dogs/15}0"},
      {"{he/82}6 was/32 heard/51 {singing/41}0", "2.lemma=hear 2.vox=2", 3, 3, "",
       "{he/82}6 was/32 heard/51 {singing/41}0"},
      {"with/90 {surprising/41 news/1}4", "", 1, 1, "1:PRZYM_ING_RZECZ(I)", "with/90 {surprising/41 news/1}4"},
      {"{it/82}6 emerged/52 {smiling/41}0", "1.lemma=emerge", 2, 3, "", "{it/82}6 emerged/52 {smiling/41}0"},
      // A gerund opening its group splits from its object.
      {"{he/82}6 had/52 {riding/41 horses/15}0", "1.lemma=have1", 2, 2, "2:CZAS_ING_RZECZPL (S/A)][HAVE1+ING+15",
       "{he/82}6 had/52 {riding/41}0 {horses/15}41"},
      {"with/90 {using/41 force/1}4", "", 1, 2, "1:PRZYM_ING_RZECZ(I)][WITH_ING_NIEOSOBA][PRZYIMEK_ING_I (S?)",
       "with/90 {using/41}4 {force/1}41"},
      // After a noun.
      {"{the/116 arms/15}0 {smuggling/41}0", "", 2, 2, "2:ING_INGPORZECZ", "{the/116 arms/15}0 {smuggling/41}0"},
      {"{the/116 board/1}0 {meeting/41}0", "", 2, 2, "2:ING_INGPORZECZSTH", "{the/116 board/1}0 {meeting/41}0"},
      {"{the/116 man/1}0 {waiting/41}0", "", 2, 1, "2:ING_RZECZZAIMEK (A)][ING_SAM_GN",
       "{the/116 man/1}0 {waiting/41}27"},
      {"{people/15}0 {living/41 here/1}6!0", "", 1, 1, "1:ING_RZECZZAIMEK (A)][BG_ING_MIEDZYGN",
       "{people/15}0 {living/41}27 {here/1}40", "g1.flag0; g2.flag0", "g1.flag0=1; g2.flag0=0"},
      // "building" alone after a noun is the noun.
      {"{the/116 house/1}0 {building/41}0", "", 2, 2, "2:ING_RZECZZAIMEK (A)][ING_SAM_GN",
       "{the/116 house/1}0 {building/41}27"},
      // A predicate verb after it.
      {"{smoking/41}0 kills/32", "1.vt=1", 0, 2, "0:ING_CZAS (S)", "{smoking/41}0 kills/32"},
  };
  ExpectIngCases(cases);
}

// With no deciding word in front, the rule looks ahead for a subject and a verb. A verb left
// without another subject makes the -ing form a gerund subject; a clause with its own subject
// makes it an adverbial participle.
TEST(EnglishIngForms, ClauseAnalysis) {
  // "Running he fell" gives role 3, since "he" is the subject. "Running the firm tires" with pn=3
  // on the verb gives role 2, and "the firm" becomes its object in a group of code 41; objects of
  // role 3 get 40. After "and" the role of the earlier form is repeated: "singing" with 2 gives
  // "dancing" 2, "smiling" with 3 gives "waving" 3. Feature 49 must follow the subject: it is
  // cleared on "relatives" once "visiting" is the subject of "bores".
  const IngCase cases[] = {
      // At a clause start, ending its group: what follows decides.
      {"{running/41}0 {he/82}6 fell/52", "", 0, 3, "0:NOWEZDANIE_ING_GNB_V (S)", "{running/41}0 {he/82}6 fell/52"},
      {"{running/41}0 {the/116 firm/1}0 tires/32", "3.pn=3", 0, 2, "0:NOWEZDANIE_ING_GNB_V (S)",
       "{running/41}0 {the/116 firm/1}41 tires/32"},
      {"{seeing/41}0 {the/116 man/1}0 {John/1}0 waved/52", "", 0, 3, "",
       "{seeing/41}0 {the/116 man/1}40 {John/1}0 waved/52"},
      {"{smiling/41}0 slowly/99 {he/82}6 left/52", "", 0, 3, "", "{smiling/41}0 slowly/99 {he/82}6 left/52"},
      {"{walking/41}0 {home/1}0 ,=13 {he/82}6 sang/52", "", 0, 3, "",
       "{walking/41}0 {home/1}40 , {he/82}6 sang/52"},
      {"{swimming/41}0 {daily/1}0", "", 0, 2, "", "{swimming/41}0 {daily/1}41"},
      // At a clause start, opening a longer group: the head and the verb after it.
      {"{working/41 people/15}0 pay/31", "", 0, 1, "", "{working/41 people/15}0 pay/31"},
      {"{reading/41 books/15}0 is/32", "", 0, 2, "", "{reading/41}0 {books/15}41 is/32"},
      {"{he/82}6 knows/32 that4/91 {reading/41+49 books/15}6 is/32", "", 3, 2, "",
       "{he/82}6 knows/32 that4/91 {reading/41}0 {books/15}6 is/32", "3.f49; 4.f49", "3.f49=0; 4.f49=1"},
      // Inside a clause.
      {"in/90 {the/116 end/1}4 ,=13 {saving/41}0 {money/1}0 helps/32", "6.pn=3", 4, 2, "4:ING_GNB_V (S)",
       "in/90 {the/116 end/1}4 , {saving/41}0 {money/1}41 helps/32"},
      {"{he/82}6 said/52 ,=13 {visiting/41}0 {relatives/15+49}0 bores/32", "3.lemma=visit 5.pn=3", 3, 2,
       "3:ING_GNB_V (S)", "{he/82}6 said/52 , {visiting/41}0 {relatives/15}41 bores/32", "4.f49", "4.f49=0"},
      {"in/90 {the/116 end/1}4 ,=13 {working/41}0 at/90 {home/1}4 pays/32", "7.pn=3", 4, 2, "4:ING_GNP_V (S)",
       "in/90 {the/116 end/1}4 , {working/41}0 at/90 {home/1}4 pays/32"},
      {"{he/82}6 left/52 ,=13 {slamming/41}0 {the/116 door/1}0", "", 3, 3, "3:VSZ_,_ING (D)",
       "{he/82}6 left/52 , {slamming/41}0 {the/116 door/1}40"},
      {"{he/82}6 likes/32 {singing/41@2}0 and/91 {dancing/41}0", "", 4, 2, "4:RZECZ_AO_ING (DZIEDZ)",
       "{he/82}6 likes/32 {singing/41}0 and/91 {dancing/41}0"},
      {"{he/82}6 left/52 ,=13 smiling/41@3 ,=13 and/91 {waving/41}0", "", 6, 3, "6:ING_,_AND_ING (DZIEDZ)",
       "{he/82}6 left/52 , smiling/41 , and/91 {waving/41}0"},
      {"{he/82}6 likes/32 {music/1}0 and/91 {dancing/41}0", "", 4, 2, "4:RZECZ_AO_ING (S)",
       "{he/82}6 likes/32 {music/1}0 and/91 {dancing/41}0"},
      {"quickly/99 ,=13 {running/41}0 {home/1}0", "", 2, 3, "2:NOGN+,+ING+GNB", "quickly/99 , {running/41}0 {home/1}40"},
      {"{it/82}6 is/32 worth/21 {trying/41}0", "", 3, 2, "3:ING_WORTH (S)", "{it/82}6 is/32 worth/21 {trying/41}0"},
      {"quickly/99 ,=13 {running/41}0", "", 2, 3, "2:ING_ELSE1 (D)", "quickly/99 , {running/41}0"},
      {"very/99 {interesting/41 books/15}0", "", 1, 1, "1:ING_ELSE2 (A)", "very/99 {interesting/41 books/15}0"},
      // An adverbial participle leaves the group it opens before a noun.
      {"{he/82}6 left/52 ,=13 {slamming/41 doors/15}0", "", 3, 3, "3:VSZ_,_ING (D)",
       "{he/82}6 left/52 , slamming/41 {doors/15}40"},
  };
  ExpectIngCases(cases);
}

// The remaining positions: the form closes a group that other words open, or stands between them.
TEST(EnglishIngForms, GroupEndAndInsideCases) {
  // Before a noun head the form stays inside, so "the sleeping dog" is one group with role 1. "A
  // running cold" has no noun after the form: it gets role 2, and "cold" moves to a group of its
  // own with code 43. "The following are" has no noun at all, so the group takes code 28 and
  // number 2 to agree with the verb.
  const IngCase cases[] = {
      {"{nothing/82 more/99 interesting/41}0", "", 2, 1, "", "{nothing/82 more/99 interesting/41}0"},
      {"{the/116 following/41}0 are/32", "", 1, 1, "", "{the/116 following/41}28 are/32", "g1.gen; g1.num",
       "g1.gen=4; g1.num=2"},
      {"{the/116 coming/41}0 {week/1+161}0", "", 1, 1, "", "{the/116 coming/41}28 {week/1}40"},
      {"{his/80 painting/41+52+53}0 {walls/15}0", "", 1, 2, "1:ING_IT][ING_KONCZY_GN (S)",
       "{his/80 painting/41}0 {walls/15}41", "1.f12; 1.f53", "1.f12=1; 1.f53=0"},
      {"{a/116 running/41 cold/21}0", "", 1, 2, "1:ING_WSRODKU_GN (S)", "{a/116 running/41}0 {cold/21}43",
       "1.f183", "1.f183=1"},
      {"{the/80 sleeping/41 dog/1}0", "", 1, 1, "1:ING_WSRODKU_GN (A)", "{the/80 sleeping/41 dog/1}0"},
  };
  ExpectIngCases(cases);
}

// The walk of the function words passes what it knows of the words before
// each -ing and -ed form; the roles are those of direct calls word by word.
TEST(EnglishIngForms, TheWalkGivesTheRolesOfDirectCalls) {
  TestBuildGuard traces;
  // The rows hold several forms where a later one may depend on an earlier one: a coordinated
  // "smiling" and "waving", or "painted" repeated in a new clause. That is where knowledge passed
  // along by the walk could drift from a fresh look at the words.
  const char* rows[] = {
      "{he/82}6 left/52 ,=13 smiling/41 ,=13 and/91 {waving/41}0",
      "{the/116 man/1}0 who/82 painted/51+52 and/91 {the/116 boy/1}0 painted/51+52",
      "{the/116 house/1}0 which/82 painted/51 {he/82}6 painted/51+52 there/99",
      "{John/1}0 painted/51+52 ,=13 {walking/41}0 {home/1}0 ,=13 {he/82}6 sang/52",
  };
  for (const char* row : rows) {
    // Two utterances are built from the same row because resolving changes words and groups in
    // place.
    EnglishUtterance walked(row);
    walked->ResolveFunctionWords();
    EnglishUtterance direct(row);
    // Left to right, as the role of an earlier form can decide a later one: "waving" after "and"
    // takes over role 3 from "smiling". Another order would ask about roles not yet given.
    for (int i = 0; i < direct->WordCount(); ++i) {
      // The code is read at the moment of the visit, so a word recoded by an earlier step is
      // treated by its new code.
      if (direct->WordCodeIs(i, 41))
        direct->ResolveIngForm(i);
      else if (direct->WordCodeIs(i, 51))
        direct->ResolveEdForm(i, false);
    }
    EXPECT_EQ(DescribeWords(*walked), DescribeWords(*direct)) << row;
    EXPECT_EQ(RuleTraces(*walked), RuleTraces(*direct)) << row;
    // The printed words do not show roles, so a difference in roles alone would pass the
    // comparison above.
    for (int i = 0; i < direct->WordCount(); ++i) {
      EXPECT_EQ(walked->Word(i)->IngRole, direct->Word(i)->IngRole) << row << " " << i;
      EXPECT_EQ(walked->Word(i)->EdRole, direct->Word(i)->EdRole) << row << " " << i;
    }
  }
}

// The mode adds a trace and changes no rule: in mode 13 "INGNIEKONCZY" comes before the same final
// "ING_ELSE2 (A)".
TEST(EnglishIngForms, OpenGroupTraceOnlyInWorkingModeThirteen) {
  TestBuildGuard traces;
  for (const int mode : {0, 13}) {
    // Constructed inside the loop, so each mode ends with its own iteration.
    WorkingModeGuard guard(mode);
    EnglishUtterance u("very/99 {interesting/41 books/15}0");
    u->ResolveIngForm(1);
    EXPECT_EQ(RuleTraces(*u), mode == 13 ? "1:INGNIEKONCZY][ING_ELSE2 (A)" : "1:ING_ELSE2 (A)") << mode;
  }
}

// The codes after "*" are the meanings a word offers, and the pass keeps the one that suits its
// use. The role comes from "@" in the row, so no -ing rule has to run first.
TEST(EnglishIngForms, ParticipleClassChoosesTheMeaningOfTheRole) {
  // "The tired man" turns 51 into 21, while "has not tired" turns it into 53. The governing verb
  // can matter: after "continue to be" the form "praised" stays 51, after "hope to be" it becomes
  // 21. Words with the same role can still differ: "growing" stays 41 where "amazing" becomes 21.
  // For role 3 the meaning 99 is taken, but 21 is refused and the word stays 41.
  const struct {
    const char* row;
    const char* fields;
    const char* words;
  } cases[] = {
      // -ed forms whose meanings are a verb and an adjective.
      {"{the/116 tired/51*51*21 man/1}0", "", "{the/116 tired/21 man/1}0"},
      {"{he/82}6 has/32 not/99 tired/51*51*21", "", "{he/82}6 has/32 not/99 tired/53"},
      {"{he/82}6 tired/51+36*51*21", "", "{he/82}6 tired/51"},
      {"{he/82}6 tired/51#2*21*51", "", "{he/82}6 tired/51"},
      {"{he/82}6 was/32 advised/51*51*21", "2.vox=2", "{he/82}6 was/32 advised/51"},
      {"continue/31 to/94 be/31+44 praised/51+38*51*21", "0.lemma=continue 3.vox=2",
       "continue/31 to/94 be/31 praised/51"},
      {"hope/31 to/94 be/31+44 praised/51+38*51*21", "0.lemma=hope 3.vox=2", "hope/31 to/94 be/31 praised/21"},
      {"{the/116 tired/51*31*21 man/1}0", "", "{the/116 tired/21 man/1}0"},
      // No choice: other classes, one meaning, another code.
      {"{the/116 tired/51*51*1 man/1}0", "", "{the/116 tired/51 man/1}0"},
      {"{the/116 tired/51*51 man/1}0", "", "{the/116 tired/51 man/1}0"},
      {"{the/116 tired/1*51*21}0", "", "{the/116 tired/1}0"},
      // -ing forms by their role.
      {"{the/116 growing/41@1*41*21 pile/1}0", "", "{the/116 growing/41 pile/1}0"},
      {"{the/116 amazing/41@1*41*21 pile/1}0", "", "{the/116 amazing/21 pile/1}0"},
      {"{his/80 painting/41@2*41*1}0", "", "{his/80 painting/1}0"},
      {"{he/82}6 left/52 smiling/41@3*41*99", "", "{he/82}6 left/52 smiling/99"},
      {"{he/82}6 left/52 smiling/41@3*41*21", "", "{he/82}6 left/52 smiling/41"},
      {"{he/82}6 is/32 having/41+35*1*41", "", "{he/82}6 is/32 having/41"},
  };
  for (const auto& c : cases) {
    EnglishUtterance u(c.row);
    SetFields(*u, c.fields);
    // The pass takes no index and goes through the utterance itself, so rows may hold the word at
    // any position.
    u->ResolveParticipleClass();
    EXPECT_EQ(DescribeWords(*u), c.words) << c.row;
  }
}

// A gerund is given a target number and gender for its verbal noun. Once the noun meaning is
// chosen they no longer apply, as the noun brings its own.
TEST(EnglishIngForms, GerundNounMeaningDropsItsTargetForm) {
  EnglishUtterance u("{his/80 painting/41@2+183*41*1}0");
  // Number 1 and gender 4 are what the gerund rule sets after a preposition in "by being seen".
  // They differ from the cleared values 0 and -1, so the reset can be seen.
  u->Word(1)->TargetNumber = 1;
  u->Word(1)->TargetGender = 4;
  u->ResolveParticipleClass();
  // Feature 183 survives the change of code from 41 to 1; only the target form is dropped.
  EXPECT_EQ(FieldsOf(*u, "1.code; 1.tnum; 1.tgen; 1.f183"), "1.code=1; 1.tnum=0; 1.tgen=-1; 1.f183=1");
}

// When the verb leaves the group, its last adjective may have to serve as the noun, as in "the old
// poor worked".
TEST(EnglishIngForms, AdjectiveLeftLastBeforeAPastTenseBecomesTheHead) {
  // The first row turns "poor" from 21 into 1. It stays 21 when it is the only adjective, in the
  // second row, and when the verb form is marked "#1" instead of "#2", in the third.
  const struct {
    const char* row;
    const char* words;
  } cases[] = {
      {"{the/116 old/21 poor/21 worked/51#2}0", "{the/116 old/21 poor/1}0 worked/51"},
      {"{the/116 poor/21 worked/51#2}0", "{the/116 poor/21}0 worked/51"},
      {"{the/116 old/21 poor/21 worked/51#1}0", "{the/116 old/21 poor/21}0 worked/51"},
  };
  for (const auto& c : cases) {
    EnglishUtterance u(c.row);
    // Both indexes are set because "poor" is word 2 in the longer rows and word 1 in the short
    // one.
    SetFields(*u, "2.saved=2 1.saved=2");
    // The verb is the last word in these rows: index 3 in the longer ones, 2 in the short one.
    // Removing it is what triggers the recoding, so no other pass is run.
    u->RemoveFromNounGroup(u->WordCount() - 1);
    EXPECT_EQ(DescribeWords(*u), c.words) << c.row;
  }
}

}  // namespace
}  // namespace vrk
