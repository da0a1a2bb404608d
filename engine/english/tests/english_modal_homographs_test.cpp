// The modal-homograph pass: "May", "this time", the noun homographs of
// modals, the single-word rules with the person mark, "plane" and the test
// traces, each walk on row utterances.
#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::DescribeWords;
using testing_support::EngineLines;
using testing_support::EnglishUtterance;
using testing_support::ExpectPassOnRows;
using testing_support::FixtureDictionarySet;
using testing_support::PassCase;
using testing_support::SetFields;
using testing_support::TestBuildGuard;
using testing_support::WorkingModeGuard;

// The whole pass on each row.
void ExpectPass(std::initializer_list<PassCase> cases, const FeatureSet& shown = {}) {
  // Without `shown` the expected text leaves feature marks out: the row "5/80+22" is expected back
  // as "5/80". A test that cares about marks passes the features to print.
  ExpectPassOnRows(&TWypowiedzenieEn::ResolveModalsAndFunctionWords, cases, shown);
}

// The next word decides. Before a pronoun, "the", "that" or "God" the word becomes the modal, in
// lower case with code 31. Before a verb form such as is/32 or come/31, or with nothing after it,
// it becomes the noun May1/1. Before a comma or a number it keeps its capital and gets no code.
TEST(EnglishModalHomographs, MayAtTheStartOfASentence) {
  ExpectPass({
      {"^May I/101", "may/31 I/101"},
      {"^May ,", "May ,"},
      {"^May 5/80+22", "May 5/80"},
      {"^May God/1", "may/31 God/1"},
      {"^May he/101=4", "may/31 he/101"},
      {"^May the/116", "may/31 the/116"},
      {"^May that/80", "may/31 that/80"},
      {"^May is/32", "May1/1 is/32"},
      {"^May come/31", "May1/1 come/31"},
      {"^May", "May1/1"},
      // Without the sentence capital the word is left alone.
      {"in May is/32", "in May is/32"},
  });
}

// The joining step is called directly, so no other rule of the pass shapes the result. "at" loses
// its output flag when it stands right before the joined pair; in "at this this time" a second
// "this" separates them and the flag stays 1.
TEST(EnglishModalHomographs, ThisTimeIsOneWordAndAtLeavesTheOutput) {
  struct Row {
    const char* row;
    const char* expected;
    int atOutput;
  } cases[] = {
      {"at this time we", "at this_time/1 we", 0},
      {"by this time we", "by this_time/1 we", 1},
      {"at this this time", "at this this_time/1", 1},
      {"this time this time", "this_time/1 this_time/1", 1},
      {"at time this", "at time this", 1},
  };
  for (const Row& c : cases) {
    EnglishUtterance u(c.row);
    u->JoinThisTime();
    EXPECT_EQ(DescribeWords(*u), c.expected) << c.row;
    // Word 0 is read after the join. In "this time this time" it is the joined word itself, and
    // its flag stays 1.
    EXPECT_EQ(u->Word(0)->OutputFlag, c.atOutput) << c.row;
  }
}

// A determiner or possessive before the word gives the noun, code 1, and a digit added to the text
// names the homograph: "a will" becomes will2/1, "my like" like4/1. "whose" does this for "will"
// and "need", yet "whose can" stays a modal. A digit already there is kept, as in must2/31.
TEST(EnglishModalHomographs, NounHomographsOfModals) {
  ExpectPassOnRows(&TWypowiedzenieEn::ResolveModalHomographs, {
      {"the can", "the can1/1"},
      {"a will", "a will2/1"},
      {"my like", "my like4/1"},
      {"his might", "his might1/1"},
      {"no need", "no need1/1"},
      {"their must", "their must1/1"},
      {"whose will", "whose will2/1"},
      {"whose need", "whose need1/1"},
      {"whose can", "whose can/31"},
      // Modals get the code of a modal.
      {"he can go", "he can/31 go"},
      {"he dare go", "he dare/31 go"},
      {"he ought", "he ought/31"},
      {"he must2", "he must2/31"},
      {"the like", "the like4/1"},
      {"I like", "I like"},
  });
}

// For "all" and "both" the left neighbour is not enough; a suitable verb form must follow too.
// "they were all/119 told/51" gives all2, but before big/21 or the/116 the word stays as it was.
// An adverb in between is looked past, as in "both/121 very/99 gone/53". After a noun, as in "the
// men/15 all/119 went/52", nothing changes.
TEST(EnglishModalHomographs, NextThatOtherAndAllBoth) {
  ExpectPass({
      {"next the", "next/90 the"},
      {"next week", "next/80 week"},
      {"after that", "after that1/1"},
      {"for that", "for that1/1"},
      {"other", "other/81"},
      // "all" and "both" after a subject pronoun, an auxiliary or a modal.
      {"they all/119 went/52", "they all2/119 went/52"},
      {"they were all/119 told/51", "they were all2/119 told/51"},
      {"we were all/119 running/41", "we were all2/119 running/41"},
      {"we had both/121 very/99 gone/53", "we had both2/121 very/99 gone/53"},
      {"you can both/121 go/31", "you can/31 both2/121 go/31"},
      {"they used all/119 go/31", "they used all2/119 go/31"},
      {"all/119 people/15", "all/119 people/15"},
      {"they had all/119 the/116", "they had all/119 the/116"},
      {"the men/15 all/119 went/52", "the men/15 all/119 went/52"},
      {"they were all/119 big/21", "they were all/119 big/21"},
  });
}

// The grammar code ends up as it was given in the row, so a changed class would not show in the
// code. "less/80 dogs/15" ends as a determiner and "more/80 big/21" as an adverb, both with code
// 80; hence the class is checked on its own.
TEST(EnglishModalHomographs, ThatAfterAPrepositionAndMoreMostAsAdverbs) {
  struct Row {
    const char* row;
    int word;
    int wordClass;
    int code;
  } cases[] = {
      {"in/90 that/91", 1, word_class::Determiner, 91},
      {"dog/1 that/91", 1, word_class::Conjunction, 91},
      {"more/80 big/21", 0, word_class::Adverb, 80},
      {"most/80 quickly/99", 0, word_class::Adverb, 80},
      {"the/116 most/80 dogged/25", 1, word_class::Adverb, 80},
      {"less/80 dogs/15", 0, word_class::Determiner, 80},
      {"more/80 tea/1*1:14", 0, word_class::Adverb, 80},
      {"dog/1 least/80 dogged/25", 1, word_class::Determiner, 80},
  };
  for (const Row& c : cases) {
    EnglishUtterance u(c.row);
    u->ResolveModalsAndFunctionWords();
    EXPECT_EQ(u->Word(c.word)->WordClass, c.wordClass) << c.row;
    EXPECT_EQ(u->Word(c.word)->GrammarCode, c.code) << c.row;
  }
}

// In the expected text 49 is the clause start and 155 the person mark. A preposition before a
// relative takes the clause start itself when it opens the row or follows a comma: "the man ,
// to/90 whom" marks "to", while without the comma neither word gets 49. "when/91" opens a clause
// before "he" but not before going/41.
TEST(EnglishModalHomographs, SubordinatorsAndRelativesOpenClauses) {
  ExpectPass(
      {
          {"the man who came", "the+49 man+155 who+49+155 came"},
          {"the man when/91 going/41", "the+49 man+155 when/91 going/41"},
          {"the man when/91 he", "the+49 man+155 when/91+49 he+155"},
          {"it is where/99", "it+49 is where/91+49"},
          {"because/91 of", "because/91+49 of"},
          {"the man to/90 whom", "the+49 man+155 to/90 whom+155"},
          {"the man , to/90 whom", "the+49 man+155 , to/90+49 whom+155"},
          {"in/90 which", "in/90+49 which"},
          {"to/90 who", "to/90+49 who+155"},
          {"what", "what+49"},
      },
      FeatureSet{feature::ClauseStart, feature::Person});
}

// In a row the number after the slash is the current code and the starred ones are the codes of
// the word's meanings, in order; ground/4*4*1 moves from code 4 to its second meaning, code 1.
// Many rows come in pairs that differ in one neighbour, so that a rule which fires too widely is
// caught: "will master" gives master/1, but "he will master" gives master/31.
TEST(EnglishModalHomographs, SingleWordCodes) {
  ExpectPass({
      {"ground/4*4*1", "ground/1"},
      // "last" after a modal (past "not"), before "forever" or a number, after a subject.
      {"can not last", "can/31 not last/31"},
      {"he will last", "he will/31 last/31"},
      {"it last forever", "it last/31 forever"},
      {"last 5/80+22", "last/21 5/80"},
      {"he last", "he last/99"},
      {"the last", "the last"},
      {"no ,", "no1/86 ,"},
      {"no and/91", "no1/86 and/91"},
      {"no he", "no1/86 he"},
      {"no", "no1/86"},
      {"no money", "no2/1 money"},
      {"past 5/80+22", "past/21 5/80"},
      {"past it/102", "past/90 it/102"},
      {"the past it/102", "the past/2 it/102"},
      {"past dogs/15", "past/2 dogs/15"},
      {"round it/102", "round/90 it/102"},
      {"dog/1 round", "dog/1 round/99"},
      {"dog/4 outside", "dog/4 outside/99"},
      {"big/21 outside", "big/21 outside/27"},
      {"big/21 round", "big/21 round/27"},
      {"during/90*99*90", "during/90"},
      {"use of", "use/1 of"},
      {"use it", "use it"},
      {"except", "except/90"},
      {"toward", "toward/90"},
      {"free/2*1*21*99", "free/2"},
      {"bound", "bound/51"},
      {"spat", "spat/51"},
      {"rent", "rent/4"},
      {"growing/41*1*41", "growing/41"},
      {"they better go/31", "they better/99 go/31"},
      {"they better dogs/15", "they better dogs/15"},
      {"aged 5/80+22", "aged/53 5/80"},
      {"aged men", "aged men"},
      {"a/117 means", "a/117 means/1"},
      {"a/117 great/21 means", "a/117 great/21 means/1"},
      {"the/116 means", "the/116 means"},
      {"to further the", "to further/31 the"},
      {"will master", "will/31 master/1"},
      {"he will master", "he will/31 master"},
      {"plane lands", "plane/1 lands"},
      {"plane passsenger", "plane/1 passsenger"},
      {"plane passenger", "plane/1 passenger"},
      {"plane flies", "plane flies"},
  });
}

// "mine" turns from code 82 to the noun when a determiner stands before it, even across an
// adjective, and no noun follows. In "a/117 mine/82*82*1 dog/1" the noun comes after, so 82 stays.
TEST(EnglishModalHomographs, MineAndRent) {
  ExpectPass({
      {"a/117 mine/82*82*1", "a/117 mine/1"},
      {"the/116 deep/21 mine/82*82*1", "the/116 deep/21 mine/1"},
      {"it is mine/82*82*1", "it is mine/82"},
      {"a/117 mine/82*82*1 dog/1", "a/117 mine/82 dog/1"},
      {"- mine/82*82*1", "- mine/1"},
  });
  EnglishUtterance u("rent/51*51*4");
  // The headword marks the first meaning, the one with code 51. After the pass it is looked for in
  // second place, which shows that choosing code 4 also changes the order of the meanings.
  u->Word(0)->Meanings.GetItem(0).Headword = "rend";
  u->ResolveModalsAndFunctionWords();
  EXPECT_EQ(u->Word(0)->GrammarCode, 4);
  EXPECT_EQ(u->Word(0)->Meanings.GetItem(1).Headword, "rend");
}

// "pray, tell me": the adverb "please".
TEST(EnglishModalHomographs, PrayBeforeAVerbIsPlease) {
  // The dictionary knows "pray" just as "modlić się", so "proszę" and "bitte" have to come from
  // the rule itself. For French the code still becomes 99, but the equivalent stays the one from
  // the dictionary.
  FixtureDictionarySet set({{"engpol5.sg", kKindMain, EngineLines({"pray_#8 modlić *8 się", "tell_#8 mówić *8"})}}, "pray");
  struct Row {
    const char* row;
    int target;
    int code;
    const char* equivalent;
  } cases[] = {
      {"^pray , tell/31", kLangPolish, 99, "proszę"},
      {"^pray tell/31", kLangPolish, 99, "proszę"},
      {"^pray , tell/31", kLangGerman, 99, "bitte"},
      {"^pray , tell/31", kLangFrench, 99, "modlić się"},
      {"so , pray tell/31", kLangPolish, 99, "proszę"},
      {"^pray ,", kLangPolish, 31, "modlić się"},
      {"dogs/15 pray tell/31", kLangPolish, 31, "modlić się"},
      {"^pray for/90", kLangPolish, 31, "modlić się"},
  };
  for (const Row& c : cases) {
    EnglishUtterance u(c.row, set.Subset, c.target);
    // The search has no end test, so a row added here must contain "pray" in lower case. A comma
    // counts as a word: in "so , pray tell/31" the index is 2.
    int pray = 0;
    while (u->Word(pray)->Text != "pray") ++pray;
    // The rows give "pray" no code. It starts as a verb, 31, so the rows that expect 31 check that
    // the rule left it alone.
    u->Word(pray)->SetGrammarCode(31);
    u->ResolveModalsAndFunctionWords();
    EXPECT_EQ(u->Word(pray)->GrammarCode, c.code) << c.row << " " << c.target;
    // Meanings are selected and translated after the pass, so the equivalent checked below follows
    // from the code the pass has left.
    u->Word(pray)->SelectMeanings();
    u->Word(pray)->BuildTranslations();
    EXPECT_EQ(EngineToUtf8(u->Word(pray)->FirstEquivalent(false)), c.equivalent) << c.row << " " << c.target;
  }
}

// Two settings make the phrase a noun: a preposition before it, with "the" in between for
// last_year, or a place at the start or after "and" with a conjugated verb next. An adverb before
// that verb is looked past, but a subject such as he/101 blocks the rule.
TEST(EnglishModalHomographs, TimePhrasesAreNouns) {
  ExpectPass({
      {"in/90 the last_year", "in/90 the last_year/1"},
      {"at/90 each_day", "at/90 each_day/1"},
      {"last_year went/52", "last_year/1 went/52"},
      {"last_year he/101 went/52", "last_year he/101 went/52"},
      {"and/91 last_year went/52", "and/91 last_year/1 went/52"},
      {"last_year very/99 went/52", "last_year/1 very/99 went/52"},
      {"this_month went/52", "this_month/1 went/52"},
      // Not at the start, and not before a conjugated verb.
      {"dog/1 last_year went/52", "dog/1 last_year went/52"},
      {"last_year big/21", "last_year big/21"},
      {"the last_year", "the last_year"},
  });
}

// The number after the colon belongs to the meaning and can decide the outcome: before running/41,
// x/2*2:4 becomes x/21 while x/2*2:1 stays x/2. Traces of several rules gather in one string in
// the order they applied, and the comparison includes the spaces. An empty trace with a changed
// code, as for x/27 before dog/1, means that the rule leaves no trace.
TEST(EnglishModalHomographs, CodeRulesWithTraces) {
  TestBuildGuard testBuild;
  struct Row {
    const char* row;
    const char* expected;
    int word;
    const char* trace;
  } cases[] = {
      {"dog/1 x/2*2:4 running/41", "dog/1 x/21 running/41", 1, " [PRZ] [AS+LICZ_ING] "},
      {"x/2*2:4 five/80+22", "x/21 five/80", 0, " [AS+LICZ_ING] "},
      {"dogs/15 x/2*2:1 y", "dogs/15 x/2 y", 1, " [PRZ] "},
      {"x/2*2:1 running/41", "x/2 running/41", 0, ""},
      {"x/5*5:4 running/41", "x/21 running/41", 0, " [ASV+LICZ_ING] "},
      {"x/5*5:1 running/41", "x/5 running/41", 0, ""},
      {"x/27 dog/1", "x/21 dog/1", 0, ""},
      {"x/27 and y/21", "x/21 and y/21", 0, ""},
      {"x/27 and y/1", "x/27 and y/1", 0, ""},
      {"x/1*1*99", "x/1", 0, " [RZECZ_PRZYSL] "},
      {"the/116 x/31*31:8:31", "the/116 x/1", 1, ""},
      {"he x/31*31:8:31", "he x/31", 1, ""},
      {"a third/80*80:455:31 of", "a third/1 of", 1, ""},
      {"a third/80*80:455 of", "a third/80 of", 1, ""},
  };
  for (const Row& c : cases) {
    EnglishUtterance u(c.row);
    u->ResolveModalsAndFunctionWords();
    EXPECT_EQ(DescribeWords(*u), c.expected) << c.row;
    EXPECT_EQ(u->Word(c.word)->RuleTrace, c.trace) << c.row;
  }
}

// Neighbouring person words are marked separately, and dog/1 after them is not. The capitalised
// "Man" gets the clause start but no person mark.
TEST(EnglishModalHomographs, PersonWordsAreMarkedWhateverRuleApplied) {
  ExpectPass(
      {
          {"man/1 woman/1 dog/1", "man/1+49+155 woman/1+155 dog/1"},
          {"who", "who+49+155"},
          {"no_one came", "no_one+49+155 came"},
          {"Man/1", "Man/1+49"},
      },
      FeatureSet{feature::ClauseStart, feature::Person});
  // The base form is tested.
  EnglishUtterance u("men/15");
  // The text stays "men"; just the lemma matches the "man" of the rows above.
  SetFields(*u, "0.lemma=man");
  u->ResolveModalsAndFunctionWords();
  EXPECT_TRUE(u->Word(0)->HasFeature(feature::Person));
}

TEST(EnglishModalHomographs, DriveIsANounFirstInItsDomain) {
  EnglishUtterance u("drive/4*4:8:1");
  TZnaczenie& meaning = u->Word(0)->Meanings.GetItem(0);
  meaning.DictionaryKind = kKindMain;
  // This is a reference to the shared settings, not a copy, so the profile added below is visible
  // to the pass.
  TProfileTekstu& profiles = Settings().Profiles;
  const int profile = profiles.AddProfile("drives", 19);
  // Both rounds use the same utterance, so the order of the subrecords carries over. The
  // unselected round must come first, while "8" still leads; the selected one then brings "1" to
  // the front.
  for (bool selected : {false, true}) {
    profiles.GetProfile(profile)->Selected = selected;
    u->ResolveModalsAndFunctionWords();
    EXPECT_EQ(u->Word(0)->Meanings.GetItem(0).Entry().Subrecords.GetItem(0)->Code, selected ? "1" : "8")
        << selected;
  }
  // The settings outlive this test, so the profile has to go. The check above is an EXPECT, which
  // does not end the test when it fails, so this line is still reached.
  profiles.DeleteProfile(profile);
}

// The test build alone is not enough: the row "x/5 y/41" leaves a mark in mode 13 and nothing in
// mode 0. The neighbour counts on either side, as "y/41 x/17" shows, and its code selects the
// mark: 41, 51 and 53 give three different ones.
TEST(EnglishModalHomographs, TestTracesOnlyInTheTestMode) {
  TestBuildGuard testBuild;
  struct Row {
    int mode;
    const char* row;
    const char* trace;
  } cases[] = {
      {13, "x/5 y/41", " [%%%] "},
      {13, "y/41 x/17", " [%%%] "},
      {13, "x/9 y/51", " [@@@] "},
      {13, "y/53 x/23", " [###] "},
      {13, "x/26 y/1", ""},
      {0, "x/5 y/41", ""},
  };
  for (const Row& c : cases) {
    // The guard is made inside the loop, before the pass runs, so that each row is walked in its
    // own mode.
    WorkingModeGuard mode(c.mode);
    EnglishUtterance u(c.row);
    u->ResolveModalsAndFunctionWords();
    // The trace is read on "x", which is the first or the second word; rows here must keep to two
    // words for this test to find it.
    const int x = u->Word(0)->Text == "x" ? 0 : 1;
    EXPECT_EQ(u->Word(x)->RuleTrace, c.trace) << c.mode << " " << c.row;
  }
}

}  // namespace
}  // namespace vrk
