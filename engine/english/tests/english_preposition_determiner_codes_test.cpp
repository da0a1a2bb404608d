// The preposition, adverb and determiner code passes (positions 8, 9, 11,
// 12 and 13) on row utterances, with a fixture main dictionary for the
// phrasal test.
#include <gtest/gtest.h>

#include <string>

#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::DescribeWords;
using testing_support::EngineLines;
using testing_support::EnglishUtterance;
using testing_support::ExpectPassOnRows;
using testing_support::FixtureDictionarySet;
using testing_support::SetFields;
using testing_support::TestBuildGuard;

// --- Position 8 ---

TEST(EnglishPrepositionDeterminerCodes, PrepositionOrAdverb) {
  // Each row pairs the input with the words expected after the pass. The number after the slash is
  // the word's code and the numbers after each "*" are its readings, so "over/99*99*90" stands at
  // 99 but may also be 90. The expected side shows the word and its code alone: readings, and
  // marks such as "+144" or "=8", are left out of it.
  ExpectPassOnRows(&TWypowiedzenieEn::ResolvePrepositionAdverbPairs,
             {
                 // The preposition before a participle, which becomes adjectival.
                 {"over/99*99*90 done/51", "over/90 done/53"},
                 {"x/99*99*90 done/51", "x/90 done/53"},
                 {"x/99*99*90 dog/1", "x/99 dog/1"},
                 // After a preposition: an adverb.
                 {"at/90 over/90*90*99 dog/1", "at/90 over/99 dog/1"},
                 {"at/90 x/90*90*99", "at/90 x/99"},
                 {"at/90 in/90*90*99 done/51", "at/90 in/90 done/53"},
                 {"till done/51", "till done/53"},
                 {"until reached/53", "until reached/53"},
                 {"until reaching/41", "until reaching/41"},
                 {"till dog/1", "till dog/1"},
             });
  // The rows above compare codes but not the role, so it is checked here for both ways a
  // participle is reached: "done" (word 1) follows "until", and "reached" (word 3) follows a word
  // that the same pass first has to settle as 90.
  EnglishUtterance u("until done/51 x/99*99*90 reached/51");
  u->ResolvePrepositionAdverbPairs();
  EXPECT_EQ(u->Word(1)->EdRole, 1);
  EXPECT_EQ(u->Word(3)->EdRole, 1);
}

// "over" after a particle is an adverb unless the verb and the particle make
// a phrase of the main dictionary.
TEST(EnglishPrepositionDeterminerCodes, OverAfterAParticleOfAPhrasalVerb) {
  // The only phrase entry is "look" with "at", so the lemma of word 0 decides whether verb and
  // particle make a phrase.
  FixtureDictionarySet set({{"engpol5.sg", kKindMain, EngineLines({"look at_#8 patrzeć *8 na $4"})}}, "over");
  // The last two cases each change one thing in the second: the lemma "see" has no phrase, and the
  // verb code 31 instead of 51 fails although the phrase exists. Either is enough to turn "over"
  // into 99.
  struct Row {
    const char* row;
    const char* lemma;
    int overCode;
    // The word after "over" shows the knock-on effect: "done" goes from 51 to 53 because "over"
    // stayed a preposition, while "dog" keeps 1 in every case.
    int afterCode;
  } cases[] = {
      {"looked/51 at/90 over/90*90*99 done/51", "look", 90, 53},
      {"looked/51 at/90 over/90*90*99 dog/1", "look", 90, 1},
      {"looked/51 at/90 over/90*90*99 dog/1", "see", 99, 1},
      {"looked/31 at/90 over/90*90*99 dog/1", "look", 99, 1},
  };
  for (const Row& c : cases) {
    EnglishUtterance u(c.row);
    u->Dictionaries = set.Subset;
    // The row gives only the form "looked", so the lemma has to be set before the pass runs.
    SetFields(*u, std::string("0.lemma=") + c.lemma);
    u->ResolvePrepositionAdverbPairs();
    // The lemma belongs in the message because two cases share the same row text and differ in
    // nothing else.
    EXPECT_EQ(u->Word(2)->GrammarCode, c.overCode) << c.row << " " << c.lemma;
    // Feature 15 has to go with the adverb code: set when "over" ends as 99, absent when it stays
    // 90.
    EXPECT_EQ(u->Word(2)->HasFeature(15), c.overCode == 99) << c.row << " " << c.lemma;
    EXPECT_EQ(u->Word(3)->GrammarCode, c.afterCode) << c.row << " " << c.lemma;
  }
}

// Many rows come in near pairs where one neighbour decides. "please" with the readings 87 and 31
// is 31 before "dogs/15" but 87 before "sit/31"; "means/15" becomes 32 after "it" but stays 15
// after "the"; "later/21" becomes 99 after "I" but not after "dog".
TEST(EnglishPrepositionDeterminerCodes, ParticlesAndSingleWords) {
  ExpectPassOnRows(&TWypowiedzenieEn::ResolvePrepositionAdverbPairs,
             {
                 {"please/31*86*31 sit/31", "please/87 sit/31"},
                 {"I please/87*87*31 dogs/15", "I please/31 dogs/15"},
                 {"I please/31*87*31 sit/31", "I please/87 sit/31"},
                 {"to please/87*87*31", "to please/31"},
                 {"do not please/87*87*31", "do not please/31"},
                 {"did please/31*87*31", "did please/87"},
                 {"as/91", "as/87"},
                 {"as_good_as/99", "as_good_as/87"},
                 {"in/90 providing/32*32*41", "in/90 providing/41"},
                 {"providing/32*32*41 them", "providing/41 them"},
                 {"his providing/32*32*41", "his providing/41"},
                 {"dog/1 providing/32*32*41", "dog/1 providing/32"},
                 {"it means/15 that", "it means/32 that"},
                 {"the/80=8 means/15 that", "the/80 means/15 that"},
                 {"x/51+144", "x/53"},
                 {"x/51", "x/51"},
                 {"I later/21 went/51", "I later/99 went/51"},
                 {"they best/21 go/31", "they best/21 go/31"},
                 {"dog/1 later/21 went/51", "dog/1 later/21 went/51"},
                 {"in/90 that/91", "in/90 that/80"},
             });
}

// --- Position 9 ---

TEST(EnglishPrepositionDeterminerCodes, SavesAmbiguousCodes) {
  struct Row {
    const char* row;
    const char* expected;
    int word;
    // The saved value is the code from before the pass, even where the pass changes it: "pours"
    // goes from 17 to 32 and saves 17. A word may also be saved without changing, as "it x/27"
    // shows. 0 means that nothing was saved, which holds for "x/51+66" although its code becomes
    // 53.
    int saved;
  } cases[] = {
      {"pours/17 into", "pours/32 into", 0, 17},
      {"pour/4 out", "pour/4 out", 0, 4},
      {"dog/1", "dog/1", 0, 0},
      {"x/51+66", "x/53", 0, 0},
      {"x/51", "x/51", 0, 0},
      {"the/116 x/27", "the/116 x/21", 1, 27},
      {"it x/27", "it x/27", 1, 27},
  };
  for (const Row& c : cases) {
    EnglishUtterance u(c.row);
    // Word 0 gets this lemma in every case, including rows such as "dog/1", so the lemma alone
    // must not cause a change or a save.
    SetFields(*u, "0.lemma=pour");
    u->SaveAmbiguousCodes();
    EXPECT_EQ(DescribeWords(*u), c.expected) << c.row;
    EXPECT_EQ(u->Word(c.word)->SavedGrammarCode, c.saved) << c.row;
  }
}

// --- Position 11 ---

TEST(EnglishPrepositionDeterminerCodes, WordsAfterASingularDeterminer) {
  // Codes 5, 9, 23, 26 and 4 settle as 2, 8, 21, 25 and 1 after the determiner. Code 17 becomes 32
  // once a noun has come before it. The scan does not get past a verb ("went/52") or an adjective
  // that follows the noun, so "park" keeps 4 in those rows, as it does with no determiner at all.
  ExpectPassOnRows(&TWypowiedzenieEn::ResolveAfterDeterminers,
             {
                 {"a car/1 park/4", "a car/1 park/1"},
                 {"a car/1 parks/17", "a car/1 parks/32"},
                 {"a big/21 dog/1 barks/17", "a big/21 dog/1 barks/32"},
                 {"this big/21 dog/1 big/21 park/4", "this big/21 dog/1 big/21 park/4"},
                 {"one x/5 y/9 z/23 w/26 v/4", "one x/2 y/8 z/21 w/25 v/1"},
                 {"each/124 park/4", "each/124 park/1"},
                 {"an old/21 dog/1 went/52 park/4", "an old/21 dog/1 went/52 park/4"},
                 {"x/1 park/4", "x/1 park/4"},
             });
}

TEST(EnglishPrepositionDeterminerCodes, WordsAfterAPluralDeterminer) {
  TestBuildGuard testBuild;
  struct Row {
    const char* row;
    const char* expected;
    // Index of the word that became a verb (31), or -1 when none did. The noun readings chosen
    // before it leave no trace: in "ten car/4 parts/17 dog/1" two codes change and the trace stays
    // empty.
    int traced;
  } cases[] = {
      // The plural noun marks the noun; the words before it take their noun
      // readings and a word after it that may be a verb is one.
      {"these car/4 parts/15 cost/4", "these car/1 parts/15 cost/31", 3},
      {"those big/5 men/15 run/4", "those big/2 men/15 run/31", 3},
      {"many/125 old/21 cars/15", "many/125 old/21 cars/15", -1},
      {"two cars/17 run/4", "two cars/15 run/31", 2},
      {"ten car/4 parts/17 dog/1", "ten car/1 parts/15 dog/1", -1},
      {"these cars/15 old/21", "these cars/15 old/21", -1},
      {"these park/4 went/52", "these park/4 went/52", -1},
      {"a_number_of men/60 run/4", "a_number_of men/60 run/31", 2},
      {"these x/1 went/52 cars/15", "these x/1 went/52 cars/15", -1},
  };
  for (const Row& c : cases) {
    EnglishUtterance u(c.row);
    u->ResolveAfterDeterminers();
    EXPECT_EQ(DescribeWords(*u), c.expected) << c.row;
    // Every word is compared, so a trace on the wrong word fails too. With -1 no index matches and
    // all traces must be empty.
    for (int i = 0; i < u->WordCount(); ++i)
      EXPECT_EQ(u->Word(i)->RuleTrace, i == c.traced ? " [THESE] " : "") << c.row << " " << i;
  }
}

// A scan passes "one" when it reads as a noun: then the scan of "one" takes
// the rest of the phrase on the words as the first scan left them. After a
// long run of such determiners the scans end at the next determiner instead,
// so that the pass stays linear.
TEST(EnglishPrepositionDeterminerCodes, NestedDeterminersWithinAndBeyondTheStepBudget) {
  // The scan from "a" already turns "x" from 5 into 2. The scan from "one" then meets a noun
  // followed by the adjective "y", stops there, and "w" keeps 4.
  const std::string nested = "a car/1 one/1 x/5 y/21 w/4";
  EnglishUtterance shortRow(nested);
  shortRow->ResolveAfterDeterminers();
  EXPECT_EQ(DescribeWords(*shortRow), "a car/1 one/1 x/2 y/21 w/4");
  std::string row;
  // The 200 determiners take indexes 0 to 199, so the nested phrase starts at 200, with "x" at 203
  // and "w" at 205.
  for (int k = 0; k < 200; ++k) row += "one/21 ";
  EnglishUtterance longRow(row + nested);
  longRow->ResolveAfterDeterminers();
  EXPECT_EQ(longRow->Word(0)->GrammarCode, 21);
  EXPECT_EQ(longRow->Word(199)->GrammarCode, 21);
  EXPECT_EQ(longRow->Word(203)->GrammarCode, 2);
  // This is where the two rows differ. The scan from "a" now ends at "one", so "x" is still 5 when
  // the scan from "one" begins, and that scan runs on to "w" and makes it 1 instead of leaving it
  // at 4.
  EXPECT_EQ(longRow->Word(205)->GrammarCode, 1);
}

// --- Position 12 ---

TEST(EnglishPrepositionDeterminerCodes, VerbsAfterPluralDeterminers) {
  // The rows without a determiner test single words in context: "point/4" becomes a verb before
  // "to" but not before "at", and "source/1" does so between a plural noun and "the" but not
  // before "it". "upset" changes from 1 only, not from 4.
  ExpectPassOnRows(&TWypowiedzenieEn::FixVerbAfterPluralDeterminers,
             {
                 {"these run/4", "these run/31"},
                 {"many/125 x/26", "many/125 x/31"},
                 {"these major/4", "these major/4"},
                 {"the run/4", "the run/4"},
                 {"upset/1", "upset/21"},
                 {"upset/4", "upset/4"},
                 {"point/4 to", "point/31 to"},
                 {"point/4 at", "point/4 at"},
                 {"grapple/4 with", "grapple/31 with"},
                 {"men/15 source/1 the/116", "men/15 source/31 the/116"},
                 {"men/15 source/1 it/102", "men/15 source/1 it/102"},
             });
  // A base form that the noun/verb pass read as a noun after "these": the
  // verb, unless a noun or a verb follows.
  struct Row {
    const char* row;
    // "1.saved=4" gives word 1 the state that the pass at position 9 leaves for a word of code 4.
    // The last three cases each drop one condition, the saved code, the plural determiner or the
    // code 1, and the word then keeps its code.
    const char* fields;
    int code;
  } cases[] = {
      {"these work/1 well/99", "1.saved=4", 31},
      {"those look/1 nice/21", "1.saved=4", 31},
      {"these work/1 .", "1.saved=4", 31},
      {"these taste/1 good/2 .", "1.saved=4", 31},
      {"these work/1 boots/15", "1.saved=4", 1},
      {"these work/1 desk/1 lamps/15", "1.saved=4", 1},
      {"these fish/1 are/32", "1.saved=4", 1},
      {"these fish/1 swim/31", "1.saved=4", 1},
      {"these work/1 well/99", "", 1},
      {"the work/1 well/99", "1.saved=4", 1},
      {"these work/15 well/99", "1.saved=4", 15},
  };
  for (const Row& c : cases) {
    EnglishUtterance u(c.row);
    SetFields(*u, c.fields);
    u->FixVerbAfterPluralDeterminers();
    // Only word 1 is checked. A following "good/2" does not count as the noun that blocks the
    // verb, while "boots/15" and "desk/1" do.
    EXPECT_EQ(u->Word(1)->GrammarCode, c.code) << c.row;
  }
}

// --- Position 13 ---

TEST(EnglishPrepositionDeterminerCodes, AdjectiveOrPreposition) {
  // The category lists supply the direction words. "the east/1" stays 1, so being listed is not
  // enough: "to" or "for" has to come before the word.
  FixtureDictionarySet set(
      {{"eng5.skt", kKindCategories, EngineLines({"east$=east,west", "northeast$=northeast,north-east"})}},
      "adjective_preposition");
  // A word with exactly the readings 21 and 90 becomes 90 before an adjective or a determiner, and
  // stays 21 before a noun or at the end. "past" and "toward" go the other way in the same
  // contexts, and a third reading, as in "x/21*21*90*1", leaves the word at 21.
  struct Row {
    const char* row;
    const char* expected;
  } cases[] = {
      {"to/90 east/1", "to/90 east/2"},
      {"for northeast/1", "for northeast/2"},
      {"the east/1", "the east/1"},
      {"5/80+22 - day/1 week/1", "5/80 - day/22 week/1"},
      {"5/80+22 - day/1 went/52", "5/80 - day/1 went/52"},
      {"x/21*21*90 big/21", "x/90 big/21"},
      {"x/21*21*90 the/80=8", "x/90 the/80"},
      {"x/21*21*90 dog/1", "x/21 dog/1"},
      {"x/21*21*90", "x/21"},
      {"past/21*21*90 big/21", "past/21 big/21"},
      {"toward/21*21*90 dog/1", "toward/90 dog/1"},
      {"x/21*21*90*1 big/21", "x/21 big/21"},
  };
  for (const Row& c : cases) {
    EnglishUtterance u(c.row);
    // The utterance is built from the row alone, so it has to be given the dictionaries before the
    // pass looks up "east" and "northeast".
    u->Dictionaries = set.Subset;
    u->ResolveAdjectivePrepositionPairs();
    EXPECT_EQ(DescribeWords(*u), c.expected) << c.row;
  }
}

}  // namespace
}  // namespace vrk
