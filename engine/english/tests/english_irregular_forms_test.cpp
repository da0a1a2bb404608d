// Irregular-form meanings, verb forms leaving the noun groups and "what"
// as a determiner: the classes every word records, the meaning choice of
// the still ambiguous words with its fixed choices, the settling of the
// irregular codes, the attributes of the first meaning, and the three
// passes one after the other.
#include <gtest/gtest.h>

#include "engine/foundations/grammar_codes.h"
#include "engine/sentence/word_vocabulary.h"
#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::DescribeWords;
using testing_support::EnglishUtterance;
using testing_support::ExpectFieldCases;
using testing_support::ExpectRuleCases;
using testing_support::FieldCase;
using testing_support::RuleCase;

void Irregular(TWypowiedzenieEn& u) { u.ChooseIrregularFormMeanings(); }

TEST(EnglishIrregularForms, ClassesOfEveryWord) {
  EnglishUtterance u("walk/4 this/105+63 this/105+62 dog/1 in/90");
  u->ChooseIrregularFormMeanings();
  EXPECT_TRUE(u->Word(0)->CanBeVerbMark);
  EXPECT_EQ(u->Word(0)->ClassSet, ClassBit(word_class::Noun) | ClassBit(word_class::Verb));
  EXPECT_EQ(u->Word(1)->ClassSet, ClassBit(word_class::Determiner));
  EXPECT_EQ(u->Word(2)->ClassSet, ClassBit(word_class::Pronoun));
  EXPECT_FALSE(u->Word(3)->CanBeVerbMark);
  EXPECT_EQ(u->Word(3)->ClassSet, ClassBit(word_class::Noun));
  EXPECT_EQ(u->Word(4)->ClassSet, ClassBit(word_class::Preposition));
}

// Step 2: the words still of class 15.
TEST(EnglishIrregularForms, AmbiguousWords) {
  const RuleCase cases[] = {
      // Irregular past forms take a past-form meaning, else a verb meaning.
      {"{I/82}6 saw/10=15*1*31*52", "", "{I/82}6 saw/52", "1:1.ZNACZ"},
      {"{I/82}6 saw/10=15*1*31", "", "{I/82}6 saw/31", "1:1.ZNACZ"},
      // "thought" before "that" with no verb before it in its clause: the verb form.
      {"thought/10=15*1:1*52:8 that/91", "", "thought/52 that/91", "0:1.ZNACZ"},
      {"{I/82}6 said/52 thought/10=15*1:1*52:8 that/91", "", "{I/82}6 said/52 thought/1 that/91", "2:1.ZNACZ"},
      {"{I/82}6 said/52 that/91 thought/10=15*1:1*52:8 that/91+49", "",
       "{I/82}6 said/52 that/91 thought/1 that/91", "3:1.ZNACZ"},
      {"thought/10=15*1:1*52:8", "", "thought/1", "0:1.ZNACZ"},
      // The listed verbs.
      {"{prices/15}0 that/91 cost/4=15*1:1", "", "{prices/15}0 that/91 cost/31", "2:1.ZNACZ"},
      {"is/32 {prices/15}0 that/91 cost/4=15*1:1", "", "is/32 {prices/15}0 that/91 cost/1", "3:1.ZNACZ"},
      {"who/82 live/4=15*1:1", "", "who/82 live/31", "1:1.ZNACZ"},
      {"who/82 wonders/17=15*15:1", "", "who/82 wonders/32", "1:1.ZNACZ"},
      {"{John/1}0 needs/17=15*15:1 to/94 go/31", "", "{John/1}0 needs/32 to/94 go/31", "1:1.ZNACZ"},
      {"{John/1}0 often/99 needs/17=15*15:1 to/94 go/31", "", "{John/1}0 often/99 needs/32 to/94 go/31", "2:1.ZNACZ"},
      {"{John/1}0 needs/17=15*15:1 to/94 {school/1}4", "", "{John/1}0 needs/15 to/94 {school/1}4", "1:1.ZNACZ"},
      {"{John/1}0 cares/17=15*15:1 about/90 {it/82}4", "", "{John/1}0 cares/32 about/90 {it/82}4", "1:1.ZNACZ"},
      {"{people/15}0 plan/4=15*1:1 to/94 go/31", "", "{people/15}0 plan/31 to/94 go/31", "1:1.ZNACZ"},
      {"{John/1}0 plan/4=15*1:1 to/94 go/31", "", "{John/1}0 plan/1 to/94 go/31", "1:1.ZNACZ"},
      {"{people/15}0 care/4=15*1:1 about/90 {it/82}4", "", "{people/15}0 care/31 about/90 {it/82}4", "1:1.ZNACZ"},
      {"force/4=15*1:1 {people/15}0 to/94 go/31", "", "force/31 {people/15}0 to/94 go/31", "0:1.ZNACZ"},
      {"force/4=15*1:1 {people/15}0 to/94 {school/1}4", "", "force/1 {people/15}0 to/94 {school/1}4", "0:1.ZNACZ"},
      // "works", "sounds", "stems" and "leaves" always end as code 32.
      {"{it/82}6 works/17=15*15:1", "", "{it/82}6 works/32", "1:1.ZNACZ"},
      {"{the/116 leaves/17=15*15:1}0", "", "{the/116 leaves/32}0", "1:1.ZNACZ"},
      {"{it/82}6 sounds/17=15*15:1 stems/17=15*15:1", "", "{it/82}6 sounds/32 stems/32", "1:1.ZNACZ 2:1.ZNACZ"},
      // A plural-or-third-person form closing the group after he, she or it,
      // with no verb before it in its clause, is the verb.
      {"{she/82}6 {lives/17=15*15:1}0", "", "{she/82}6 {lives/32}0", "1:1.ZNACZ"},
      {"{he/82}6 {old/21 lives/17=15*15:1}0 here/99", "", "{he/82}6 {old/21 lives/32}0 here/99", "2:1.ZNACZ"},
      {"{I/82}6 saw/52 {she/82}6 {lives/17=15*15:1}0", "", "{I/82}6 saw/52 {she/82}6 {lives/15}0", "3:1.ZNACZ"},
      {"{we/82}6 {lives/17=15*15:1}0", "", "{we/82}6 {lives/15}0", "1:1.ZNACZ"},
      // Code 4 that became 57 is the base form.
      {"cut/4=15*57:8", "", "cut/31", "0:1.ZNACZ"},
      // The traces of the construction.
      {"{dog/1}0 play/4=15*31:8", "1.saved=4", "{dog/1}0 play/31", "1:1.ZNACZ][1+31"},
      {"who/82 plays/17=15*15:1", "1.saved=17", "who/82 plays/15", "1:1.ZNACZ][WHO+15"},
      // Code 81 and words of another class are left.
      {"{that/81=15}0", "", "{that/81}0"},
      {"{the/116 dogs/15}0", "", "{the/116 dogs/15}0"},
  };
  ExpectRuleCases(cases, Irregular);
}

// A noun of class 15 that ends its group becomes the head.
TEST(EnglishIrregularForms, HeadOfGroup) {
  EnglishUtterance u("{the/116 dogs/17=15*15:1}0");
  u->ChooseIrregularFormMeanings();
  EXPECT_EQ(DescribeWords(*u, FeatureSet{}.Include(feature::GroupHead).Include(7)), "{the/116 dogs/15+7+183}0");
  EXPECT_EQ(u->GroupOf(1)->Number, 2);
}

// Steps 3 and 4, for every word.
TEST(EnglishIrregularForms, IrregularCodes) {
  const RuleCase cases[] = {
      {"broken/21", "0.saved=11", "broken/53"},
      {"broken/21", "0.saved=10", "broken/21"},
      {"will/32 saw/31*31*52", "", "will/32 saw/31"},
      {"to/94 saw/31*52*31", "", "to/94 saw/31"},
      {"{I/82}6 saw/31*31*52", "", "{I/82}6 saw/52"},
      {"saw/53*31*51", "", "saw/51"},
      {"sawed/53*31*51", "", "sawed/53"},
      {"upset/1", "", "upset/21"},
      {"upset/31", "", "upset/31"},
  };
  ExpectRuleCases(cases, Irregular);
  // "thought" keeps its code and puts its first verb-form meaning in front.
  EnglishUtterance u("thought/52*1*31*52");
  u->Word(0)->BaseForm = "thought";
  u->ChooseIrregularFormMeanings();
  EXPECT_EQ(u->Word(0)->GrammarCode, 52);
  EXPECT_EQ(u->Word(0)->Meanings.GetItem(0).GrammarCode, 31);
}

// After the walk every word has its first meaning's number and features.
TEST(EnglishIrregularForms, FirstMeaningAttributes) {
  EnglishUtterance u("{trousers/15*15}0 {dog/1*1}0");
  MeaningNumber(u->Word(0)->Meanings.GetItem(0)) = 2;
  MeaningNounFeatures(u->Word(0)->Meanings.GetItem(0)).Include(155);
  u->ChooseIrregularFormMeanings();
  EXPECT_EQ(u->Word(0)->Number, 2);
  EXPECT_TRUE(u->Word(0)->HasFeature(155));
  EXPECT_FALSE(u->Word(1)->HasFeature(155));
}

TEST(EnglishIrregularForms, VerbsLeaveNounGroups) {
  const RuleCase cases[] = {
      {"{the/116 dog/1 runs/32}0", "", "{the/116 dog/1}0 runs/32"},
      {"{the/116 go/31 dog/1}0", "", "{the/116}0 go/31 {dog/1}0"},
      {"{go/31}0", "", "go/31"},
      {"{the/116 dog/1 has/35}0 {been/52}0", "", "{the/116 dog/1}0 has/35 been/52"},
      {"{the/116 running/41 dog/1}0", "", "{the/116 running/41 dog/1}0"},
      {"{the/116 broken/51 dogs/17}0", "", "{the/116 broken/51 dogs/17}0"},
      // "He still works": an adjective-or-adverb left alone is the verb's adverb.
      {"{he/82}0 {still/21*27:4:5 works/32}0", "1.saved=27", "{he/82}0 still/99 works/32"},
      {"{he/82}0 {old/21*21:4 works/32}0", "1.saved=21", "{he/82}0 {old/21}0 works/32"},
      {"{the/116 still/21*27:4:5 works/32}0", "1.saved=27", "{the/116 still/21}0 works/32"},
  };
  ExpectRuleCases(cases, [](TWypowiedzenieEn& u) { u.DetachVerbsFromNounGroups(); });
  // Every verb form is out of the noun groups afterwards.
  EnglishUtterance u("{the/116 go/31 runs/32 dog/1 has/35 went/52 cat/1}0");
  u->DetachVerbsFromNounGroups();
  for (int i = 0; i < u->WordCount(); ++i) {
    if (u->WordCodeIn(i, {31, 32, 35, 52})) {
      EXPECT_FALSE(u->InNounGroup(i)) << i;
    }
  }
}

TEST(EnglishIrregularForms, WhatBeforeNoun) {
  const FieldCase cases[] = {
      {"{what/82}0 {books/15}0", "", kLangPolish, "0.class=8; 0.f63=1; g0.kind=0; 1.code=15"},
      {"{what/82}0 {good/21 books/15}0", "", kLangPolish, "0.class=8; 0.f63=1"},
      {"{what/82}0 {good/21}17", "", kLangPolish, "0.class=4; 0.f63=0"},
      {"{what/82}0 {he/82}0", "", kLangPolish, "0.class=4; 0.f63=0"},
      {"{what/82}0 {^Jane/1}0 called/51", "", kLangPolish, "0.class=4; 0.f63=0"},
      {"{what/82}0 {^Jane/1}0 said/52", "", kLangPolish, "0.class=8; 0.f63=1"},
      {"what/82 {books/15}0", "", kLangPolish, "0.class=4; 0.f63=0"},
      // Before "be" and a possessive group: its gender and number, flags 21 and 25.
      {"{what/82}0 is/32 {your/104 name/1}0", "1.lemma=be g2.gen=3 g2.num=1", kLangPolish,
       "0.class=8; 0.f63=1; g0.flag21=1; g0.flag25=1; g0.gen=3; g0.num=1"},
      {"{what/82}0 is/32 {the/116 name/1}0", "1.lemma=be g2.gen=3 g2.num=1", kLangPolish,
       "0.class=4; g0.flag21=0; g0.gen=-1"},
      {"{what/82}0 is/32 {your/104}0", "1.lemma=be", kLangPolish, "0.class=4; g0.flag21=0"},
  };
  ExpectFieldCases(cases, nullptr, [](TWypowiedzenieEn& u) { u.ResolveWhatBeforeNoun(); });
  EnglishUtterance u("{what/82}0 {books/15}0");
  testing_support::TestBuildGuard traces;
  u->ResolveWhatBeforeNoun();
  EXPECT_EQ(DescribeWords(*u), "{what/82 books/15}0");
  EXPECT_EQ(testing_support::RuleTraces(*u), "0:WHAT+RZECZ");
}

// The three passes in their order: "saw" chosen, a verb form out of its
// group, "what" a determiner.
TEST(EnglishIrregularForms, ThreePasses) {
  EnglishUtterance u("{what/82}0 {books/15 saw/10=15*1*52}0 {I/82}0");
  u->ChooseIrregularFormMeanings();
  u->DetachVerbsFromNounGroups();
  u->ResolveWhatBeforeNoun();
  EXPECT_EQ(DescribeWords(*u), "{what/82 books/15}0 saw/52 {I/82}0");
}

}  // namespace
}  // namespace vrk
