// The English group operations and the group and list classes, on
// utterances written as rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::DescribeWords;
using testing_support::EnglishUtterance;

// An operation on a row and the words it leaves, with the head mark (183)
// and the clause start (49) shown.
struct OperationCase {
  const char* row;
  std::function<void(TWypowiedzenieEn&)> operation;
  const char* expected;
};

void RunCases(const OperationCase* begin, const OperationCase* end) {
  for (const OperationCase* c = begin; c != end; ++c) {
    EnglishUtterance u(c->row);
    c->operation(*u);
    EXPECT_EQ(DescribeWords(*u, FeatureSet{feature::GroupHead, feature::ClauseStart}), c->expected) << c->row;
  }
}

TEST(EnglishGroups, JoinAndLeaveNounGroups) {
  const auto regroupAdverb = [](int i) { return [i](TWypowiedzenieEn& u) { u.RegroupAdverb(i); }; };
  const auto groupAdjective = [](int i) { return [i](TWypowiedzenieEn& u) { u.GroupAdjective(i); }; };
  const auto groupThat = [](int i) { return [i](TWypowiedzenieEn& u) { u.GroupThat(i); }; };
  const auto groupNoun = [](int i) { return [i](TWypowiedzenieEn& u) { u.GroupNoun(i); }; };
  const auto remove = [](int i) { return [i](TWypowiedzenieEn& u) { u.RemoveFromNounGroup(i); }; };
  const auto clauseStart = [](int i) { return [i](TWypowiedzenieEn& u) { u.MarkClauseStart(i); }; };
  const OperationCase cases[] = {
      // A preposition, an adverb, "and", an adverb and a noun group: the
      // group reaches back over the adverbs and becomes prepositional.
      {"in/90 very/99 and/91 quite/99 {big/21 houses/15}0", regroupAdverb(3),
       "in/90+49 {very/99 and/91 quite/99 big/21 houses/15}4"},
      {"very/99 and/91 quite/99 {big/21 houses/15}0", regroupAdverb(2),
       "very/99+49 and/91 quite/99 {big/21 houses/15}0"},
      {"{the/80 house/1 here/99}0", regroupAdverb(2), "{the/80+49 house/1}0 here/99"},
      {"in/90 {here/99}0", regroupAdverb(1), "in/90+49 here/99"},
      // A noun group of modifiers only does not take the adverb.
      {"in/90 very/99 {big/21}17", regroupAdverb(1), "in/90+49 very/99 {big/21}17"},

      {"old/21 {house/1}0", groupAdjective(0), "{old/21+49 house/1}0"},
      {"in/90 old/21 {house/1}0", groupAdjective(1), "in/90+49 {old/21 house/1}4"},
      {"old/21 and/91 {new/21 houses/15}6", groupAdjective(0), "{old/21+49 and/91 new/21 houses/15}6"},
      // "new" is no group yet: "old" becomes a group of its own.
      {"old/21 and/91 new/21 {houses/15}6", groupAdjective(0), "{old/21+49}17 and/91 new/21 {houses/15}6"},
      {"broken/53#1 {glass/1}0", groupAdjective(0), "{broken/53+49 glass/1}0"},
      {"in/90 very/99 old/21 {houses/15}0", groupAdjective(2), "in/90+49 {very/99 old/21 houses/15}4"},
      {"in/90 old/21", groupAdjective(1), "in/90+49 {old/21}4"},
      {"tall/21 runs/32", groupAdjective(0), "{tall/21+49}17 runs/32"},
      {"{a/80 dog/1}0 called/21+49 Rex/1", groupAdjective(2), "{a/80+49 dog/1}0 {called/21}27 Rex/1"},
      {"runs/32 fast/99", groupAdjective(0), "runs/32+49 fast/99"},

      {"that/91 {dog/1}6 barks/32", groupThat(0), "{that/91+49 dog/1}6 barks/32"},
      {"that/91 barks/32", groupThat(0), "{that/91+49}0 barks/32"},
      {"this/80 barks/32", groupThat(0), "this/80+49 barks/32"},

      {"{the/80 garden/1}0 house/1", groupNoun(2), "{the/80+49 garden/1 house/1+183}0"},
      {"in/90 houses/15", groupNoun(1), "in/90+49 {houses/15+183}4"},
      {"big/21 houses/15", groupNoun(0), "big/21+49 houses/15"},

      // The middle word of three leaves two one-word groups, each its own head.
      {"{big/21 old/21 house/1+183}0", remove(1), "{big/21+49+183}0 old/21 {house/1+183}0"},
      {"{the/80 house/1}0", remove(0), "the/80+49 {house/1}0"},
      {"{the/80 big/21 very/99 house/1}0", remove(3), "{the/80+49 big/21+183}0 very/99 house/1"},
      {"{the/80 big/21 house/1+183}0 x/1", remove(0), "the/80+49 {big/21 house/1+183}0 x/1"},
      {"x/1 {it/82}6", remove(1), "x/1+49 it/82"},

      {"x/1 and/91 {the/80 dog/1}0 barks/32", clauseStart(3), "x/1+49 and/91+49 {the/80 dog/1}0 barks/32"},
      {"x/1 and/91 , now/99 , {the/80 dog/1}0", clauseStart(6), "x/1+49 and/91+49 , now/99 , {the/80 dog/1}0"},
      {"x/1 ran/52 {the/80 dog/1}0", clauseStart(3), "x/1+49 ran/52 {the/80+49 dog/1}0"},
      {"x/1 ran/52", clauseStart(1), "x/1+49 ran/52+49"},
  };
  RunCases(std::begin(cases), std::end(cases));
}

// GroupThat's pronoun group is neuter and singular; its word a pronoun,
// the determiner of a noun group otherwise.
TEST(EnglishGroups, ThatBecomesPronounOrDeterminer) {
  EnglishUtterance pronoun("that/91 barks/32");
  pronoun->GroupThat(0);
  EXPECT_EQ(pronoun->GroupOf(0)->Gender, 4);
  EXPECT_EQ(pronoun->GroupOf(0)->Number, 1);
  EXPECT_TRUE(pronoun->Word(0)->HasFeature(62));

  EnglishUtterance determiner("that1/91 {running/41}6");
  determiner->GroupThat(0);
  EXPECT_TRUE(determiner->Word(0)->HasFeature(63));
  EXPECT_EQ(determiner->GroupStart(1, false), 0);
}

TEST(EnglishGroups, HeadGivesGenderAndNumber) {
  struct Case {
    const char* row;
    int head;
    bool reset;
    int gender;
    int number;
  };
  const Case cases[] = {
      {"{they/82}0", 0, false, -1, 2},
      {"{whom/82}0", 0, false, -1, 0},
      {"{it/82}0", 0, false, 4, 1},
      {"{PRON1/82}0", 0, false, 4, 1},
      {"{she/82}0", 0, false, 3, 1},
      {"{somebody/82}0", 0, false, 0, 1},
      {"{the/80 dogs/15}0", 1, false, -1, 2},
      {"{swimming/41@2}0", 0, false, 4, 1},
      {"{five/80*80:55}0", 0, false, -1, 2},
      {"{one/80*80:55}0", 0, false, -1, 1},
      {"{fifth/80*80:455}0", 0, false, -1, 1},
      {"{1990/1+22+34}0", 0, false, -1, 1},
      // A verb's text that is a pronoun's is no pronoun.
      {"{them/31}0", 0, false, -1, 1},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row);
    TWypGrupaEn& group = *u->GroupOf(c.head);
    group.Gender = -1;
    u->MarkGroupHead(c.head, c.reset);
    EXPECT_EQ(group.Gender, c.gender) << c.row;
    EXPECT_EQ(group.Number, c.number) << c.row;
    EXPECT_TRUE(u->Word(c.head)->HasFeature(feature::GroupHead)) << c.row;
  }

  // Option 18 gives a feminine group; reset clears what the group had.
  EnglishUtterance u("{nurse/1}0");
  u->Word(0)->IncludeOption(18);
  u->GroupOf(0)->Number = 2;
  u->MarkGroupHead(0, false);
  EXPECT_EQ(u->GroupOf(0)->Gender, 3);
  u->Word(0)->ExcludeOption(18);
  u->MarkGroupHead(0, true);
  EXPECT_EQ(u->GroupOf(0)->Gender, -1);
  EXPECT_EQ(u->GroupOf(0)->Number, 1);
}

// The earlier of two linked groups (flag 0, kind 16) becomes an object
// group when the later one changes kind or is deleted; a group of kind 27
// starts no clause.
TEST(EnglishGroups, LinkedGroupsReactToChanges) {
  EnglishUtterance changed("gave/52 {him/82}16!0 {books/15}0!0");
  changed->GroupOf(2)->SetKind(6);
  EXPECT_EQ(DescribeWords(*changed), "gave/52 {him/82}11 {books/15}6");
  EXPECT_FALSE(changed->GroupHasFlag(1, 0));
  EXPECT_FALSE(changed->GroupHasFlag(2, 0));

  EnglishUtterance objectKind("gave/52 {him/82}16!0 {books/15}0!0");
  objectKind->GroupOf(2)->SetKind(11);
  EXPECT_TRUE(objectKind->GroupKindIs(1, 16));

  EnglishUtterance deleted("gave/52 {him/82}16!0 {books/15}0!0");
  EXPECT_TRUE(deleted->DeleteOneWordNounGroup(2));
  EXPECT_EQ(DescribeWords(*deleted), "gave/52 {him/82}11 books/15");
  EXPECT_FALSE(deleted->GroupHasFlag(1, 0));
  EXPECT_FALSE(deleted->DeleteOneWordNounGroup(2));

  EnglishUtterance named("x/1 {Rex/1+49}0");
  named->GroupOf(1)->SetKind(27);
  EXPECT_FALSE(named->WordHasFeature(1, feature::ClauseStart));
}

TEST(EnglishGroups, PrepositionalAndSubjectGroups) {
  struct Case {
    const char* row;
    int word;
    bool prepositional;
  };
  const Case cases[] = {
      {"in/90 {the/80 house/1}4", 1, true},
      {"{houses/15}5", 0, true},
      {"{houses/15}10", 0, true},
      {"of/90 {the/80 cats/15}11", 1, true},
      {"with/90 {the/80 cats/15}11", 1, false},
      {"of/90 {cats/15}20", 1, true},
      {"of/90 {cats/15}11 and/91 {dogs/15}12", 3, true},
      {"with/90 {cats/15}11 and/91 {dogs/15}12", 3, false},
      {"of/90 {cats/15}11 , {dogs/15}12 or/91 {mice/15}21", 5, true},
      {"of/90 {cats/15}11 and/91 {dogs/15}6 and/91 {mice/15}21", 5, false},
      {"and/91 {dogs/15}12", 1, false},
      {"{dogs/15}6", 0, false},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row);
    EXPECT_EQ(u->GroupOf(c.word)->IsPrepositionalGroup(), c.prepositional) << c.row;
  }
  for (int kind = 0; kind < kGroupKindCount; ++kind) {
    EnglishUtterance u("{dogs/15}" + std::to_string(kind));
    const bool subject = kind == 6 || kind == 9 || kind == 10 || kind == 25 || kind == 33;
    EXPECT_EQ(u->GroupOf(0)->IsSubjectGroup(), subject) << kind;
  }
}

// Outside the list a word is the spare word and its group the no-group
// object, whose tests are false.
TEST(EnglishGroups, OutsideTheListEveryTestIsFalse) {
  EnglishUtterance u("{five/80*80:55}0");
  for (int i : {-1, 1}) {
    EXPECT_EQ(u->Word(i), &u->GetWords()->SpareWord());
    EXPECT_FALSE(u->Word(i)->IsNumeral());
    EXPECT_FALSE(u->GroupOf(i)->IsSubjectGroup());
    EXPECT_FALSE(u->GroupOf(i)->IsPrepositionalGroup());
    EXPECT_FALSE(u->IsCardinal(i));
    EXPECT_FALSE(u->IsAdjectival(i));
    EXPECT_FALSE(u->IsListEnd(i));
    EXPECT_FALSE(u->GroupAdjective(i));
    EXPECT_FALSE(u->DeleteOneWordNounGroup(i));
  }
  EXPECT_EQ(u->GetWords()->GetGroup(3), &u->GetWords()->NoGroup());
  u->MarkGroupHead(-1, true);
  u->RemoveFromNounGroup(5);
  u->RegroupAdverb(-2);
  u->MarkClauseStart(9);
  EXPECT_EQ(DescribeWords(*u), "{five/80}0");
}

}  // namespace
}  // namespace vrk
