#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/foundations/language_table.h"
#include "utterance_test_support.h"
#include "word_test_support.h"

namespace vrk {
namespace {

using testing_support::AddPlain;
using testing_support::Capitals;
using testing_support::GroupOfWords;
using testing_support::Spans;
using testing_support::Spell;
using testing_support::TestSubset;
using testing_support::TestWordList;
using testing_support::Texts;
using testing_support::UtteranceBuilder;
using testing_support::WordsWithFeature;
using Strings = std::vector<std::string>;
using SpanList = std::vector<std::pair<int, int>>;

// A token without letters, digits or joiners goes into the spacing.
TEST(WordList, AddWordKeepsPunctuationInTheSpacing) {
  TestWordList list(kLangEnglish, kLangPolish);
  list.UseTable = false;
  const auto add = [&](const char* text, const char* before, const char* after) {
    return list.AddWord(text, before, after, u"", false, 0, 0, {});
  };
  EXPECT_EQ(add("(", "", " "), nullptr);
  EXPECT_EQ(list.LeadingText, "( ");
  // The first word's before text joins the leading text.
  ASSERT_NE(add("Ala", "  ", ""), nullptr);
  EXPECT_EQ(list.LeadingText, "(   ");
  EXPECT_EQ(list.BeforeAfter(0).Before, "");
  EXPECT_TRUE(list.GetWord(0)->HasFeature(feature::ClauseStart));
  EXPECT_EQ(add(".", "", " "), nullptr);
  EXPECT_EQ(add("!", " ", ""), nullptr);
  EXPECT_EQ(list.BeforeAfter(0).After, ".  !");
  // A comma and a dash are joiners: they make words.
  ASSERT_NE(add(",", "", ""), nullptr);
  ASSERT_NE(add("-", " ", " "), nullptr);
  ASSERT_NE(add("ma", "", ""), nullptr);
  EXPECT_EQ(list.Texts(), (Strings{"Ala", ",", "-", "ma"}));
  EXPECT_EQ(list.WordCount(), 4);
  EXPECT_FALSE(list.GetWord(1)->HasFeature(feature::ClauseStart));
  for (int i = 0; i < list.WordCount(); ++i) EXPECT_EQ(list.GetWord(i)->GetGroup(), &list.NoGroup()) << i;
}

// A word on the do-not-translate list keeps its text and is not looked up.
TEST(WordList, AddWordKeepsWordsOnTheDoNotTranslateList) {
  TestSubset dictionaries(kLangEnglish, kLangPolish);
  dictionaries.DoNotTranslate({"Kodak _ ", "Omega _ F"});
  TestWordList list(kLangEnglish, kLangPolish, &dictionaries.Subset);
  list.Known["dog"] = {1, 0};
  list.Known["Kodak"] = {1, 0};
  testing_support::TestWord& kodak = list.Add("Kodak");
  EXPECT_EQ(kodak.LookUpCalls, 0);
  EXPECT_EQ(kodak.Text, "Kodak");
  EXPECT_TRUE(kodak.HasAllFeatures({82, 83, 84}));
  EXPECT_EQ(kodak.Meanings.Count(), 0);
  testing_support::TestWord& dog = list.Add("dog");
  EXPECT_GT(dog.LookUpCalls, 0);
  EXPECT_FALSE(dog.HasFeature(83));
}

// Insertion: the blank goes where the neighbour lacks one; at 0 the new word
// takes the sentence capital.
TEST(WordList, InsertWordSpacingAndCapital) {
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  AddPlain(b, {"Ala", "ma", "kota"});
  b.Trailing(".");
  TCustomWypSlowa& words = b.Words();
  EXPECT_FALSE(words.InsertWord(4, "x", false, false));
  EXPECT_FALSE(words.InsertWord(-1, "x", false, false));
  ASSERT_TRUE(words.InsertWord(1, "bardzo", false, false));
  EXPECT_EQ(Spell(words), "Ala bardzo ma kota.");
  EXPECT_EQ(words.BeforeAfter(1).Before, " ");
  ASSERT_TRUE(words.InsertWord(0, "Wczoraj", false, false));
  EXPECT_EQ(Spell(words), "Wczoraj Ala bardzo ma kota.");
  EXPECT_EQ(Capitals(words), (std::vector<int>{0}));
  ASSERT_TRUE(words.InsertWord(5, "dziś"_w, false, false));
  EXPECT_EQ(Spell(words), "Wczoraj Ala bardzo ma kota dziś.");
  EXPECT_EQ(words.GetWord(5)->SourceStart, 0);
  EXPECT_EQ(words.GetWord(5)->SourceEnd, 0);

  // After a word whose after text ends with a blank the new word gets a trailing blank.
  UtteranceBuilder<> c(kLangPolish, kLangEnglish);
  c.Add({.text = "Ala", .after = " "});
  c.Add({.text = "ma", .after = ""});
  ASSERT_TRUE(c.Words().InsertWord(1, "już"_w, false, false));
  EXPECT_EQ(c.Words().BeforeAfter(1).Before, "");
  EXPECT_EQ(c.Words().BeforeAfter(1).After, " ");
  EXPECT_EQ(Spell(c.Words()), "Ala już ma");
}

// Which group an inserted word joins, and how the spans move.
TEST(WordList, InsertWordJoinsGroups) {
  struct Case {
    int at;
    bool joinStart, joinEnd;
    std::pair<int, int> span;
    int group;  // the new word's group, -1 for none
  } cases[] = {
      {2, false, false, {1, 4}, 0}, {3, false, true, {1, 4}, 0},  {1, false, false, {2, 4}, -1},
      {1, true, false, {1, 4}, 0},  {4, false, false, {1, 3}, -1}, {4, false, true, {1, 4}, 0},
      {0, true, true, {2, 4}, -1},  {5, true, true, {1, 3}, -1},
  };
  for (const Case& c : cases) {
    UtteranceBuilder<> b(kLangPolish, kLangEnglish);
    AddPlain(b, {"a", "b", "c", "d", "e"});
    b.Group(1, 3, group_class::Noun, 6);
    ASSERT_TRUE(b.Words().InsertWord(c.at, "x", c.joinStart, c.joinEnd)) << c.at;
    EXPECT_EQ(Spans(b.Words()), SpanList{c.span}) << c.at << c.joinStart << c.joinEnd;
    EXPECT_EQ(GroupOfWords(b.Words())[static_cast<std::size_t>(c.at)], c.group) << c.at << c.joinStart << c.joinEnd;
  }
}

TEST(WordList, MoveWordIgnoresMovesOntoItself) {
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  AddPlain(b, {"Ala", "ma", "kota"});
  const std::pair<int, int> moves[] = {{1, 1}, {1, 2}, {3, 0}, {-1, 1}, {0, 4}, {0, -1}};
  for (const auto& [i, j] : moves) {
    b.Words().MoveWord(i, j);
    EXPECT_EQ(Spell(b.Words()), "Ala ma kota") << i << "->" << j;
  }
}

// Moving words keeps the sentence capital on the first word, the clause
// start on the first word of the clause, a blank at every seam and none in
// front of the sentence.
TEST(WordList, MoveWordKeepsCapitalClauseStartAndBlanks) {
  struct Case {
    int i, j;
    std::string spelled;
    std::vector<int> clauseStarts, capitals;
  } cases[] = {
      {0, 3, "ma kota Ala.", {0}, {0}},
      {2, 0, "kota Ala ma.", {0}, {0}},
      {0, 2, "ma Ala kota.", {0}, {0}},
      {1, 3, "Ala kota ma.", {0}, {0}},
  };
  for (const Case& c : cases) {
    UtteranceBuilder<> b(kLangPolish, kLangEnglish);
    AddPlain(b, {"Ala", "ma", "kota"});
    b.Trailing(".");
    b.Words().MoveWord(c.i, c.j);
    EXPECT_EQ(Spell(b.Words()), c.spelled) << c.i << "->" << c.j;
    EXPECT_EQ(WordsWithFeature(b.Words(), feature::ClauseStart), c.clauseStarts) << c.i << "->" << c.j;
    EXPECT_EQ(Capitals(b.Words()), c.capitals) << c.i << "->" << c.j;
  }
}

// Where a move brings two words together that each bring a blank, one
// blank stays (a word inserted at the front keeps its blank after it).
TEST(WordList, MoveWordLeavesOneBlankWhereTwoMeet) {
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  b.Add({.text = "ja", .after = " "});
  b.Add({.text = "bardzo", .before = "", .after = ""});
  b.Add({.text = "lubię", .before = " ", .after = ""});
  b.Add({.text = "kawę", .before = " ", .after = ""});
  b.Words().MoveWord(1, 3);
  EXPECT_EQ(Spell(b.Words()), "ja lubię bardzo kawę");
}

// A word moved between two words of a group joins it; one moved out leaves it.
TEST(WordList, MoveWordRecomputesGroupSpans) {
  struct Case {
    int i, j;
    Strings texts;
    SpanList spans;
  } cases[] = {
      {4, 2, {"a", "b", "e", "c", "d"}, {{1, 4}}},
      {2, 5, {"a", "b", "d", "e", "c"}, {{1, 2}}},
      {0, 2, {"b", "a", "c", "d", "e"}, {{0, 3}}},
  };
  for (const Case& c : cases) {
    UtteranceBuilder<> b(kLangPolish, kLangEnglish);
    AddPlain(b, {"a", "b", "c", "d", "e"});
    b.Group(1, 3, group_class::Noun, 6);
    b.Words().MoveWord(c.i, c.j);
    EXPECT_EQ(Texts(b.Words()), c.texts) << c.i << "->" << c.j;
    EXPECT_EQ(Spans(b.Words()), c.spans) << c.i << "->" << c.j;
  }
}

// A word that opens a quotation leaves the mark where it was.
TEST(WordList, MoveWordLeavesTheQuotationMarkInPlace) {
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  b.Add({.text = "Ala", .after = ""});
  b.Add({.text = "ma", .before = " „", .after = ""});
  b.Add({.text = "kota", .before = " ", .after = "”"});
  b.Add({.text = "dziś", .before = " ", .after = ""});
  b.Words().MoveWord(1, 4);
  EXPECT_EQ(Texts(b.Words()), (Strings{"Ala", "kota", "dziś", "ma"}));
  EXPECT_EQ(Spell(b.Words()), "Ala„ kota” dziś ma");

  // A quoted word that carries both marks takes them along.
  UtteranceBuilder<> c(kLangPolish, kLangEnglish);
  c.Add({.text = "Ala", .after = ""});
  c.Add({.text = "ma", .before = " \"", .after = "\""});
  c.Add({.text = "kota", .before = " ", .after = ""});
  c.Words().MoveWord(1, 3);
  EXPECT_EQ(Spell(c.Words()), "Ala kota \"ma\"");

  // A closing mark stays when the word it follows moves backwards.
  UtteranceBuilder<> d(kLangPolish, kLangEnglish);
  d.Add({.text = "Ala", .after = ""});
  d.Add({.text = "ma", .before = " ", .after = ""});
  d.Add({.text = "kota", .before = " ", .after = "”"});
  d.Add({.text = "dziś", .before = " ", .after = ""});
  d.Words().MoveWord(2, 0);
  EXPECT_EQ(Texts(d.Words()), (Strings{"kota", "Ala", "ma", "dziś"}));
  EXPECT_EQ(d.Words().BeforeAfter(3).Before, "” "_w);
}

// A one-word group moves as a group: the utterance's first before text and
// last after text stay in place.
TEST(WordList, MovingAOneWordGroupKeepsTheOuterSpacing) {
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  AddPlain(b, {"Ala", "ma", "kota"});
  b.Words().BeforeAfter(2).After = "!";
  b.Group(2, 2, group_class::Noun, 6);
  b.Words().MoveWord(2, 0);
  EXPECT_EQ(Spell(b.Words()), "kota Ala ma!");
  EXPECT_EQ(Spans(b.Words()), (SpanList{{0, 0}}));
  EXPECT_EQ(Capitals(b.Words()), (std::vector<int>{0}));
  EXPECT_EQ(WordsWithFeature(b.Words(), feature::ClauseStart), (std::vector<int>{0}));
}

// Moving a group shifts the groups it passes, cuts a group it lands in and
// keeps the group list in order.
TEST(WordList, MoveGroupShiftsAndCutsOtherGroups) {
  struct Case {
    std::vector<std::pair<int, int>> groups;
    int i, j;
    Strings texts;
    SpanList spans;
    std::vector<int> groupOfWords;
  } cases[] = {
      {{{1, 2}, {4, 5}}, 1, 6, {"a", "d", "e", "f", "b", "c"}, {{2, 3}, {4, 5}}, {-1, -1, 0, 0, 1, 1}},
      {{{0, 2}, {4, 4}}, 4, 1, {"a", "e", "b", "c", "d", "f"}, {{0, 0}, {1, 1}}, {0, 1, -1, -1, -1, -1}},
      {{{1, 1}, {3, 4}}, 3, 1, {"a", "d", "e", "b", "c", "f"}, {{1, 2}, {3, 3}}, {-1, 0, 0, 1, -1, -1}},
      // Into its own span: nothing.
      {{{1, 3}}, 2, 3, {"a", "b", "c", "d", "e", "f"}, {{1, 3}}, {-1, 0, 0, 0, -1, -1}},
  };
  for (const Case& c : cases) {
    UtteranceBuilder<> b(kLangPolish, kLangEnglish);
    AddPlain(b, {"a", "b", "c", "d", "e", "f"});
    for (const auto& [f, l] : c.groups) b.Group(f, l, group_class::Noun, 6);
    b.Words().MoveGroup(c.i, c.j);
    EXPECT_EQ(Texts(b.Words()), c.texts) << c.i << "->" << c.j;
    EXPECT_EQ(Spans(b.Words()), c.spans) << c.i << "->" << c.j;
    EXPECT_EQ(GroupOfWords(b.Words()), c.groupOfWords) << c.i << "->" << c.j;
    EXPECT_EQ(Spell(b.Words()).find("  "), std::string::npos) << Spell(b.Words());
  }
}

TEST(WordList, DeleteWordMergesSpacingAndGroups) {
  struct Case {
    int i;
    std::string spelled;
    SpanList spans;
  } cases[] = {
      {1, "Ala kota psa.", {{1, 2}}},  // its one-word group goes
      {2, "Ala ma psa.", {{1, 1}, {2, 2}}},
      {3, "Ala ma kota.", {{1, 1}, {2, 2}}},
      {0, " ma kota psa.", {{0, 0}, {1, 2}}},  // the capital passes on
  };
  for (const Case& c : cases) {
    UtteranceBuilder<> b(kLangPolish, kLangEnglish);
    AddPlain(b, {"Ala", "ma", "kota", "psa"});
    b.Trailing(".");
    b.Group(1, 1, group_class::Verb, 20);
    b.Group(2, 3, group_class::Noun, 11);
    if (c.i == 0) b.Group(0, 0, group_class::Noun, 6);
    ASSERT_TRUE(b.Words().DeleteWord(c.i)) << c.i;
    EXPECT_EQ(Spell(b.Words()), c.spelled) << c.i;
    EXPECT_EQ(Spans(b.Words()), c.spans) << c.i;
    EXPECT_EQ(Capitals(b.Words()), (std::vector<int>{0})) << c.i;
  }
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  EXPECT_FALSE(b.Words().DeleteWord(0));
  // The spacing of the only word goes to the leading text.
  b.Add({.text = "Ala", .after = "!"});
  b.Leading("(");
  ASSERT_TRUE(b.Words().DeleteWord(0));
  EXPECT_EQ(b.Words().LeadingText, "(!");
  // Between two blanks a deleted word leaves one.
  UtteranceBuilder<> d(kLangPolish, kLangEnglish);
  d.Add({.text = "a", .after = ""});
  d.Add({.text = "b", .before = " ", .after = " "});
  d.Add({.text = "c", .after = ""});
  ASSERT_TRUE(d.Words().DeleteWord(1));
  EXPECT_EQ(Spell(d.Words()), "a c");
}

TEST(WordList, DeleteGroupUngroupsItsWords) {
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  AddPlain(b, {"a", "b", "c"});
  b.Group(0, 1, group_class::Noun, 6);
  b.Group(2, 2, group_class::Noun, 11);
  b.Word(0).IncludeFeatures({183, 184, 22});
  b.Word(1).IncludeFeature(184);
  EXPECT_FALSE(b.Words().DeleteGroup(2));
  EXPECT_FALSE(b.Words().DeleteGroup(-1));
  ASSERT_TRUE(b.Words().DeleteGroup(0));
  EXPECT_EQ(GroupOfWords(b.Words()), (std::vector<int>{-1, -1, 0}));
  EXPECT_EQ(b.Word(0).Features, (FeatureSet{49, 22}));
  EXPECT_FALSE(b.Word(1).HasFeature(184));
}

TEST(WordList, AddGroupKeepsTheGroupsInOrder) {
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  AddPlain(b, {"a", "b", "c", "d"});
  TCustomWypSlowa& words = b.Words();
  EXPECT_EQ(words.AddGroup(2, group_class::Noun), 0);
  EXPECT_EQ(words.AddGroup(0, group_class::Verb), 0);
  EXPECT_EQ(words.AddGroup(3, group_class::Noun), 2);
  EXPECT_EQ(words.AddGroup(4, group_class::Noun), -1);
  EXPECT_EQ(Spans(words), (SpanList{{0, 0}, {2, 2}, {3, 3}}));
  EXPECT_EQ(words.GetGroup(0)->GroupClass, group_class::Verb);
  EXPECT_EQ(words.GetGroup(0)->Owner, &words);
  EXPECT_EQ(words.GetGroup(1)->Index(), 1);
  // Out of range: the no-group object.
  EXPECT_EQ(words.GetGroup(-1), &words.NoGroup());
  EXPECT_EQ(words.GetGroup(3), &words.NoGroup());
  EXPECT_EQ(words.GetWord(-1)->GetGroup(), &words.NoGroup());
}

TEST(WordList, TheSpareRecordsHoldNothing) {
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  AddPlain(b, {"a", "b"});
  TCustomWypSlowa& words = b.Words();
  TPrzedPo& current = words.BeforeAfter(1);
  EXPECT_EQ(words.CurrentBeforeAfter, &current);
  words.BeforeAfter(-1).After = "x";
  EXPECT_EQ(words.BeforeAfter(-1).After, "");
  EXPECT_EQ(words.BeforeAfter(2).After, "");
  EXPECT_EQ(words.CurrentBeforeAfter, &current);
  EXPECT_EQ(words.GetWord(2)->Text, "");
  EXPECT_EQ(words.GetWord(2), words.GetWord(-1));
  EXPECT_EQ(Spell(words), "a b");
}

TEST(WordList, CarryInitialCapitalToTheFirstWrittenWord) {
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  AddPlain(b, {"a", "b", "c", "d"});
  b.Word(0).OutputFlag = 0;
  b.Word(1).OutputFlag = 0;
  b.Words().CarryInitialCapital();
  EXPECT_EQ(Capitals(b.Words()), (std::vector<int>{0, 2}));
  // Prefix words make a hidden word count as written.
  UtteranceBuilder<> c(kLangPolish, kLangEnglish);
  AddPlain(c, {"a", "b"});
  c.Word(0).OutputFlag = 0;
  c.Word(1).OutputFlag = 0;
  c.Word(1).AddPrefix("nie");
  c.Words().CarryInitialCapital();
  EXPECT_EQ(Capitals(c.Words()), (std::vector<int>{0, 1}));
  // Without the capital on word 0 nothing happens.
  c.Word(0).SourceCapital = 0;
  c.Word(1).SourceCapital = 0;
  c.Words().CarryInitialCapital();
  EXPECT_TRUE(Capitals(c.Words()).empty());
}

TEST(WordList, ClearEmptiesTheList) {
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  AddPlain(b, {"a", "b"});
  b.Group(0, 1, group_class::Noun, 6);
  b.Leading("(").Trailing(").");
  b.Words().Clear();
  EXPECT_EQ(b.Words().WordCount(), 0);
  EXPECT_EQ(b.Words().GroupCount(), 0);
  EXPECT_EQ(Spell(b.Words()), "");
}

}  // namespace
}  // namespace vrk
