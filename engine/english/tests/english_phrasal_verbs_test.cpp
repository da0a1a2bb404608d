// Phrasal verbs joined through the cross-reference dictionary, and
// prepositional phrases joined into one word through the main dictionary.
#include <gtest/gtest.h>

#include "engine/foundations/language_table.h"
#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::DescribeWords;
using testing_support::EngineLines;
using testing_support::EnglishUtterance;
using testing_support::ExpectRuleCases;
using testing_support::FieldsOf;
using testing_support::FixtureDictionarySet;
using testing_support::RuleCase;
using testing_support::SetFields;

// Phrasal verbs of a small main dictionary and the forms that lead to them.
FixtureDictionarySet& PhrasalVerbSet() {
  static FixtureDictionarySet set(
      {{"engpol5.sg", kKindMain,
        EngineLines({"put off_#8 odkładać *8", "put up_#8 wystawiać *8", "put up with_#8 znosić *8",
                     "switch off_#8 wyłączać *8", "look into_#8 badać *8", "run into_#8 wpadać *8 na $4",
                     "arrive at_#8 dochodzić *8 do $2", "care for_#8 lubić *8", "give up_{NOPRIOR} #8 rzucać *8",
                     "give back_#8 oddawać *8", "make up one's mind_#8 decydować *8 się",
                     "live on_#8 żyć *8 z $2", "wait for_#8 czekać *8 na $4", "grow into_#8 wrastać *8",
                     "be back_#8 wracać *8", "be off_#8 wychodzić *8", "be about_#8 dotyczyć *8 $2",
                     "be over_#8 kończyć *8 się", "be late_#8 spóźniać *8 się", "come on_#8 chodzić *8",
                     "come in_#8 wstępować *8", "let go_#8 puszczać *8"})},
       {"eng5.so", kKindReferences,
        EngineLines({"put off\\Aput off", "put up\\Aput up", "put up with\\Aput up with",
                     "switch off\\Aswitch off", "switched off\\Aswitch off", "looked into\\Alook into",
                     "ran into\\Arun into", "arrive at\\Aarrive at", "cared for\\Acare for",
                     "give up\\Agive up", "give back\\Agive back", "make up one's mind\\Amake up one's mind",
                     "live on\\Alive on", "wait for\\Await for", "grow into\\Agrow into", "is back\\Abe back",
                     "is off\\Abe off",
                     "is about\\Abe about", "is over\\Abe over", "is late\\Abe late", "came on\\Acome on",
                     "came in\\Acome in", "let go\\Alet go"})}},
      "phrasal_verbs_joins");
  return set;
}

// Pass 35 over words whose code can stand for a verb (the mark an earlier pass sets).
void RunJoinPhrasalVerbs(TWypowiedzenieEn& u) {
  for (int i = 0; i < u.WordCount(); ++i)
    if (u.CodeCanBeClass(i, word_class::Verb)) u.Word(i)->CanBeVerbMark = true;
  u.JoinPhrasalVerbs();
}

TEST(EnglishPhrasalVerbs, JoinPhrasalVerbs) {
  const RuleCase cases[] = {
      // Across the object: the particle stays in place, the verb is marked.
      {"{he/82}6 put/31 {the/116 meeting/1}11 off/99", "", "{he/82}6 put_off/31+221 {the/116 meeting/1}11 off/99"},
      {"{he/82}6 give/31 {them/103}11 all/121 back/99", "", "{he/82}6 give_back/31+221 {them/103}11 all/121 back/99"},
      // Directly: the particles leave the list; the longest phrase wins and a
      // prepositional object becomes the object.
      {"switch/31 off/99 {the/116 light/1}11", "", "switch_off/31 {the/116 light/1}11"},
      {"{we/82}6 put/31 up/99 with/90 {him/103}4", "", "{we/82}6 put_up_with/31 {him/103}11"},
      {"make/31 up/99 {my/104 mind/1}11", "", "make_up_one's_mind/31"},
      // A participle before a preposition and its group: only listed pairs
      // join; a refused pair the main dictionary holds leaves a trace.
      {"{he/82}6 looked/51 into/90 {the/116 matter/1}4", "", "{he/82}6 looked_into/51 {the/116 matter/1}11"},
      {"{he/82}6 ran/51 into/90 {the/116 wall/1}4", "1.lemma=run", "{he/82}6 ran/51 into/90 {the/116 wall/1}4",
       "1:ZWROT_BLOKADA_V5"},
      // The exclusion list reads the base forms; an entry without priority never joins.
      {"{they/82}6 arrive/31 at/90 {the/116 station/1}4", "", "{they/82}6 arrive/31 at/90 {the/116 station/1}4"},
      {"{he/82}6 cared/52 for/90 {her/103}4", "1.lemma=care", "{he/82}6 cared/52 for/90 {her/103}4"},
      {"give/31 up/99", "", "give/31 up/99"},
      // The word after the particle: a border or edge after "on", a time noun after "for".
      {"live/31 on/90 {the/116 border/1}4", "3.lemma=border", "live/31 on/90 {the/116 border/1}4"},
      {"wait/31 for/90 {an/117 hour/1+161}4", "", "wait/31 for/90 {an/117 hour/1}4"},
      {"wait/31 for/90 {him/103}4", "", "wait_for/31 {him/103}11"},
      // A date or a time after "on" or "in" is the particle's own object.
      {"came/52 on/90 {5/80+22 May/1+33}4", "", "came/52 on/90 {5/80 May/1}4"},
      {"came/52 on/90 {the/116 5th/80+23}4 of/90 {May/1+33}4", "", "came/52 on/90 {the/116 5th/80}4 of/90 {May/1}4"},
      {"came/52 on/90 {the/116 bus/1}4", "", "came_on/52 {the/116 bus/1}11"},
      {"came/52 in/90 {May/1+33}4", "", "came/52 in/90 {May/1}4"},
      {"came/52 in/90 {May/1+33 1990/80+34}4", "", "came/52 in/90 {May/1 1990/80}4"},
      {"came/52 in/90 {the/116 evening/1+161}4", "", "came/52 in/90 {the/116 evening/1}4"},
      {"came/52 in/90 {the/116 house/1}4", "", "came_in/52 {the/116 house/1}11"},
      // Words between verb and particle: no "grow into"; a passive verb
      // takes no noun group after the phrase.
      {"grow/31 {it/103}11 into/90", "", "grow/31 {it/103}11 into/90"},
      // "let us go" is the imperative of "go", "let him go" the phrase.
      {"let/31 {us/103}11 go/31", "", "let/31 {us/103}11 go/31"},
      {"let/31 {him/103}11 go/31", "", "let_go/31+221 {him/103}11 go/31"},
      {"{it/82}6 was/32 put/53 off/99 {the/116 list/1}4", "2.vox=2", "{it/82}6 was/32 put/53 off/99 {the/116 list/1}4"},
      {"put/31 off/99 {the/116 list/1}4", "", "put_off/31 {the/116 list/1}11"},
      // A particle without output does not join.
      {"switch/31 off/99", "1.out=0", "switch/31 off/99"},
  };
  ExpectRuleCases(cases, RunJoinPhrasalVerbs, FeatureSet{}.Include(221), PhrasalVerbSet().Subset);
}

// Across the object the particle stays silent; directly it is deleted and
// the verb takes the phrase's meanings.
TEST(EnglishPhrasalVerbs, JoinedVerbTakesThePhrase) {
  EnglishUtterance across("{he/82}6 put/31 {the/116 meeting/1}11 off/99", PhrasalVerbSet().Subset, kLangPolish);
  RunJoinPhrasalVerbs(*across);
  EXPECT_EQ(FieldsOf(*across, "1.text; 1.out; 4.out"), "1.text=put off; 1.out=1; 4.out=0");
  ASSERT_GT(across->Word(1)->Meanings.Count(), 0);
  EXPECT_EQ(across->Word(1)->Meanings.GetItem(0).Headword, "put off");

  EnglishUtterance direct("{he/82}6 switched/52 off/99 {the/116 light/1}11", PhrasalVerbSet().Subset, kLangPolish);
  RunJoinPhrasalVerbs(*direct);
  ASSERT_EQ(direct->WordCount(), 4);
  EXPECT_EQ(direct->Word(1)->BaseForm, "switch off");
  EXPECT_EQ(direct->Word(1)->GrammarCode, 52);
}

TEST(EnglishPhrasalVerbs, JoinBePhrasalVerbs) {
  const RuleCase cases[] = {
      {"{she/82}6 is/32 back/99", "1.lemma=be", "{she/82}6 is_back/32"},
      // "not" is passed over, and an adverb on the second try.
      {"{she/82}6 is/32 not/99 back/99", "1.lemma=be", "{she/82}6 is_back/32 not/99"},
      {"{he/82}6 is/32 already/99 off/90", "1.lemma=be", "{he/82}6 is_off/32 already/99"},
      // Not before "to", "about" or "going", and never an excluded phrase.
      {"{it/82}6 is/32 about/90 {money/1}4", "1.lemma=be", "{it/82}6 is/32 about/90 {money/1}4"},
      {"{it/82}6 is/32 over/99", "1.lemma=be", "{it/82}6 is/32 over/99"},
      // "late for" keeps its fixed rendering: no "be late" before it.
      {"{he/82}6 is/32 late/21", "1.lemma=be", "{he/82}6 is_late/32"},
      {"{he/82}6 is/32 late/21 for/90 {school/1}4", "1.lemma=be", "{he/82}6 is/32 late/21 for/90 {school/1}4"},
      // Only "be" and "have" are tried here.
      {"put/31 off/99", "", "put/31 off/99"},
  };
  ExpectRuleCases(cases, [](TWypowiedzenieEn& u) { u.JoinBePhrasalVerbs(); }, {}, PhrasalVerbSet().Subset);
}

TEST(EnglishPhrasalVerbs, JoinPrepositionalPhrases) {
  FixtureDictionarySet set({{"engpol5.sg", kKindMain,
                             EngineLines({"in fact_#598 w rzeczywistości", "in one's opinion_#598 zdaniem $6",
                                          "by heart_#598 na pamięć", "on time_#90 na czas",
                                          "at home_{NOPRIOR} #598 w domu", "in the end_ #598 w końcu #1 koniec",
                                          "all in_#598 wszystko wliczone", "in_#90 w $6", "fact_#1 fakt *1"})}},
                           "phrasal_verbs");
  struct Case {
    const char* row;
    const char* words;
  };
  const Case cases[] = {
      {"{he/82}6 is/32 in/90 {fact/1}4 right/21", "{he/82}6 is/32 in_fact/252 right/21"},
      {"{he/82}6 learnt/52 {it/82}0 by/90 {heart/1}4", "{he/82}6 learnt/52 {it/82}0 by_heart/252"},
      // The possessive is looked up as "one's" and kept as written.
      {"in/90 {my/80 opinion/1}4 {it/82}6 works/32", "in_my_opinion/252 {it/82}6 works/32"},
      {"in/90 {their/80 opinion/1}4", "in_their_opinion/252"},
      // Not a phrase entry: its first sub-record lacks the code, it has no
      // priority, it is missing, or it is on the not-a-phrase list.
      {"in/90 {time/1}4", "in/90 {time/1}4"},
      {"at/90 {home/1}4", "at/90 {home/1}4"},
      {"on/90 {time/1}4", "on/90 {time/1}4"},
      {"all/90 {in/1}4", "all/90 {in/1}4"},
      {"in/90 {the/80 end/1}4", "in_the_end/252"},
      // A word marked as never joined, on either side.
      {"in/90+5 {fact/1}4", "in/90 {fact/1}4"},
      {"in/90 {fact/1+5}4", "in/90 {fact/1}4"},
      // No prepositional group after it, or no preposition.
      {"in/90 {fact/1}0", "in/90 {fact/1}0"},
      {"{fact/1}0 in/90", "{fact/1}0 in/90"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row, set.Subset, kLangPolish);
    u->JoinPrepositionalPhrases();
    EXPECT_EQ(DescribeWords(*u), c.words) << c.row;
  }
}

// The joined word covers the phrase in the source and takes the phrase's meanings.
TEST(EnglishPhrasalVerbs, JoinedPhraseCoversTheSource) {
  FixtureDictionarySet set({{"engpol5.sg", kKindMain, EngineLines({"in one's opinion_#598 zdaniem $6"})}}, "phrasal_verbs");
  EnglishUtterance u("in/90 {my/80 opinion/1}4", set.Subset, kLangPolish);
  const int end = u->Word(2)->SourceEnd;
  u->JoinPrepositionalPhrases();
  ASSERT_EQ(u->WordCount(), 1);
  EXPECT_EQ(u->Word(0)->SourceEnd, end);
  ASSERT_GT(u->Word(0)->Meanings.Count(), 0);
  EXPECT_EQ(u->Word(0)->Meanings.GetItem(0).Headword, "in one's opinion");
}

}  // namespace
}  // namespace vrk
