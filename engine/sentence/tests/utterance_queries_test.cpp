/*
 * Holds a long table of queries against one fixed sentence with hand-set codes, features, groups
 * and clauses, each with the answer it must give. The table only reads the utterance; tests that
 * move marks or change words build their own. Further checks make sure that walks stop at the
 * edges, that head and gender marks go only where they belong, that a repeated lookup replaces a
 * word's meanings, and that headings are told by capitals and word classes. Positions run from 0
 * to 16, so the expected numbers hold only for this word order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/foundations/language_table.h"
#include "utterance_test_support.h"

namespace vrk {
namespace {

using testing_support::HandWord;
using testing_support::TestSubset;
using testing_support::UtteranceBuilder;

// "The old man gave his dog a1 bone, and "it" did not eat in the rose garden?"
// in two clauses and seven groups:
//   G0 0..2  noun, kind 6 (subject), cases "1", gender 1, flag 16, head "man"
//   G1 3..3  verb, kind 20, vc 2
//   G2 4..5  noun, kind 50, no cases
//   G3 6..7  noun, kind 11 (object), cases "4A", case 4, gender 2, flag 17
//   G4 10    noun, kind 6 (subject), cases "1", no gender
//   G5 11..13 verb, kind 20, vc 2, negation 1
//   G6 14..16 noun, kind 4 (prepositional), sub-kind 1, cases "6"
// Words 8 "," and 9 "and" are outside groups; word 9 starts the second clause.
class QueryFixture {
 public:
  QueryFixture() : dictionaries(kLangEnglish, kLangPolish), b(kLangEnglish, kLangPolish, &dictionaries.Subset) {
    // Puts "dog" and "cat" but not "man" into animal$, so the category queries have a member in
    // the sentence (word 5), a member outside it and a word that must fail.
    dictionaries.Categories1({"animal$=dog,cat"});
    // The place in this array is the word number that the queries use, so a word put in or taken
    // out shifts the expected results after it. "The" and "a1" serve the match flags: WordIsOneOf
    // finds word 0 in "<the><a>" when its first flag is true and not otherwise, and word 6 in
    // "<a>" when its second flag is true and not otherwise.
    const HandWord words[] = {
        {.text = "The", .base = "the", .code = 80, .cls = 8},
        {.text = "old", .code = 21, .cls = 2, .before = " "},
        {.text = "man", .code = 1, .cls = 0, .features = {183}, .before = " "},
        {.text = "gave", .base = "give", .code = 52, .cls = 1, .before = " "},
        {.text = "his", .code = 82, .cls = 4, .before = " "},
        {.text = "dog", .code = 4, .cls = 0, .before = " "},
        {.text = "a1", .base = "a", .code = 80, .cls = 8, .before = " "},
        {.text = "bone", .code = 1, .cls = 0, .before = " ", .after = ""},
        {.text = ",", .after = ""},
        {.text = "and", .code = 91, .cls = 6, .features = {49}, .before = " "},
        {.text = "it", .code = 82, .cls = 4, .before = " \"", .after = "\""},
        {.text = "did", .code = 51, .cls = 1, .features = {144, 145}, .before = " "},
        {.text = "not", .code = 99, .cls = 10, .features = {144, 146}, .before = ""},
        {.text = "eat", .code = 31, .cls = 1, .features = {55}, .before = " "},
        {.text = "in", .code = 90, .cls = 5, .before = " "},
        {.text = "the", .code = 80, .cls = 8, .before = " "},
        {.text = "rose garden", .code = 1, .cls = 0, .features = {183}, .before = " ", .after = ""},
    };
    // Word 16, "rose garden", is one word with a space inside. As a whole it is not "<garden>",
    // but WordPartIsOneOf finds that part, and WordUnspacedIsOneOf accepts the part before the
    // space, "<rose>", and refuses "<garden>". Words 11 and 12 are two parts of one token: feature
    // 145 goes with the first and 146 with the last, so LastPartOfToken(11) is 12.
    for (const HandWord& w : words) b.Add(w);
    b.Trailing("?");
    // Groups are numbered in the order of these calls, so GroupIndexOf(5) is 2. With its flag
    // true, GroupStart gives the place just before the group and GroupEnd the one just after: -1
    // for word 1 and 6 for word 4. For a word outside groups, such as 8, the place itself comes
    // back.
    TCustomWypGrupa& g0 = b.Group(0, 2, group_class::Noun, 6, GroupFlagSet().Include(16));
    g0.CaseNumberCodes = "1";
    g0.Gender = 1;
    b.Group(3, 3, group_class::Verb, 20).VerbCode = 2;
    // Has no word with the head feature 183, so NounGroupHead(4) falls back to the last word, 5.
    // Kind 50 is also what InBareNounGroupNotKind50 turns down.
    b.Group(4, 5, group_class::Noun, 50);
    TCustomWypGrupa& g3 = b.Group(6, 7, group_class::Noun, 11, GroupFlagSet().Include(17));
    // Two codes in one string are matched singly: GroupCaseIn on word 7 accepts both "4" and "A".
    // With the last argument true "A" fails and "4" still holds, which agrees with the Case of 4
    // set next.
    g3.CaseNumberCodes = "4A";
    g3.Case = 4;
    g3.Gender = 2;
    // Gender is left unset, which GroupCaseWithoutGender needs: it is true for word 10 and false
    // for word 1, whose group has the same cases but gender 1.
    b.Group(10, 10, group_class::Noun, 6).CaseNumberCodes = "1";
    TCustomWypGrupa& g5 = b.Group(11, 13, group_class::Verb, 20);
    g5.VerbCode = 2;
    g5.Negation = 1;
    TCustomWypGrupa& g6 = b.Group(14, 16, group_class::Noun, 4);
    g6.SubKind = 1;
    g6.CaseNumberCodes = "6";

    TCustomWypSlowo& gave = b.Word(3);
    gave.PersonNumberCode = 3;
    gave.TenseCode = 2;
    gave.AspectCode = 1;
    // A code can stand for several values, one per digit. PersonNumberMatches(3, 135) holds
    // because word 3 has code 3, and 246 fails, while PersonNumberIn(11, CharSet{3}) is 0: it
    // compares the whole 135 with the set.
    b.Word(11).PersonNumberCode = 135;
    b.Word(12).NegationCode = 1;
    TCustomWypSlowo& eat = b.Word(13);
    eat.PersonNumberCode = 4;
    eat.VoiceCode = 2;
    eat.SavedGrammarCode = 32;
    eat.SecondSavedCode = 35;
    b.Word(10).InnerPrefix = "\"";
    b.Meaning(2, "man", 1, 0);
    b.Meaning(7, "bone", 1, 0).GenderCases.SetCases(0, "4");
  }

  // Must be declared before b: members are built in this order and b is given a pointer to the
  // subset. On destruction b goes first, while the subset still exists.
  TestSubset dictionaries;
  UtteranceBuilder<> b;
};

struct Query {
  const char* call;
  std::function<int()> result;
  int expected;
};

// Turns bool and index answers alike into int, so true is written as 1. The query runs in the loop
// at the end, not when the table is built. The lambda captures by reference and must not outlive
// the variables of the test that uses it.
#define Q(expression, expected) Query{#expression, [&] { return static_cast<int>(expression); }, expected}

// Every query of the utterance on the fixture, out-of-range positions included.
TEST(UtteranceQueries, AnswerEveryQueryOfTheFixture) {
  QueryFixture f;
  const TCustomWypowiedzenie& u = f.b.Utterance();
  ASSERT_EQ(u.WordCount(), 17);
  // Packs both ends of a span into one number, start * 100 + end, which is clear as long as
  // positions stay below 100: 909 is 9..9, 916 is 9..16 and 8 is 0..8. For a position outside the
  // sentence both ends are -1, which gives -100 - 1 = -101.
  const auto first = [&](int i, bool subject, bool verb) {
    int a = 0, z = 0;
    u.ClauseSpan(i, a, z, subject, verb);
    return a * 100 + z;
  };
  // The first clause is 0..8 and the second 9..16, so bounds(12) is 916. IsClauseStart takes a set
  // of classes that may stand before the word: word 10 is a clause start once class 6 is allowed,
  // as only "and" precedes it in the clause, and word 11 needs class 4 allowed too.
  const auto bounds = [&](int i) {
    int a = 0, z = 0;
    u.ClauseBounds(i, a, z);
    return a * 100 + z;
  };
  // FindGroup gives the first word of the group it finds, or -1. From word 5 it answers 4, the
  // start of its own group, and 6 when the last flag leaves that group out. From word 7 the next
  // kind 6 group is at 10, but the flag that keeps to the clause gives -1, since the clause ends
  // at 8. Empty sets allow any class or kind.
  const GroupClassSet noun = GroupClassBit(group_class::Noun);
  // Outside the sentence a comparison fails even where the value would match: WordCodeIs(17, -1)
  // is 0 although the spare word has code -1. Some queries answer differently there:
  // IsLastWord(22) is 1, GroupStart(17, true) gives 17 back, and FindWordInRange clips -5..40 to
  // the sentence and finds 16. A word that exists but has no group is another case: GroupVcIn with
  // 0 in the set is 1 at word 8 and 0 at 17.
  const Query queries[] = {
      // Positions and groups.
      Q(u.IsValidWord(0), 1), Q(u.IsValidWord(16), 1), Q(u.IsValidWord(17), 0), Q(u.IsValidWord(-1), 0),
      Q(u.IsFirstWord(0), 1), Q(u.IsFirstWord(-1), 0), Q(u.IsFirstWord(1), 0),
      Q(u.IsLastWord(16), 1), Q(u.IsLastWord(22), 1), Q(u.IsLastWord(15), 0), Q(u.IsLastWord(-1), 0),
      Q(u.IsInGroup(0), 1), Q(u.IsInGroup(8), 0), Q(u.IsInGroup(17), 0), Q(u.IsInGroup(-1), 0),
      Q(u.InSameGroup(0, 2), 1), Q(u.InSameGroup(0, 3), 0), Q(u.InSameGroup(8, 9), 0), Q(u.InSameGroup(2, -1), 0),
      Q(u.IsValidGroup(0), 1), Q(u.IsValidGroup(6), 1), Q(u.IsValidGroup(7), 0), Q(u.IsValidGroup(-1), 0),
      Q(u.GroupIndexOf(5), 2), Q(u.GroupIndexOf(8), -1), Q(u.GroupIndexOf(17), -1),
      // Codes and classes.
      Q(u.WordCodeIn(3, CharSet{52}), 1), Q(u.WordCodeIn(3, CharSet{31}), 0), Q(u.WordCodeIn(-1, CharSet{255}), 0),
      Q(u.WordCodeIs(7, 1), 1), Q(u.WordCodeIs(17, -1), 0),
      Q(u.SavedCodeIs(13, 32), 1), Q(u.SavedCodeIn(13, CharSet{32}), 1), Q(u.SavedCodeIs(17, 0), 0),
      Q(u.SecondSavedCodeIs(13, 35), 1), Q(u.SecondSavedCodeIs(13, 32), 0),
      Q(u.WordClassIn(9, ClassBit(6)), 1), Q(u.WordClassIn(9, ClassBit(5) | ClassBit(0)), 0),
      Q(u.WordClassIn(17, ~WordClassSet{0}), 0), Q(u.WordClassIs(14, 5), 1), Q(u.WordClassIs(-1, 13), 0),
      Q(u.CodeCanBeClassIn(5, ClassBit(0)), 1), Q(u.CodeCanBeClass(5, 1), 1), Q(u.CodeCanBeClass(13, 1), 1),
      Q(u.CodeCanBeClass(13, 0), 0), Q(u.CodeCanBeClass(5, 40), 0), Q(u.CodeCanBeClassIn(8, ~WordClassSet{0}), 0),
      Q(u.CodeInExceptWords(15, CharSet{80}, "<a>", false, false), 1),
      Q(u.CodeInExceptWords(6, CharSet{80}, "<a>", false, true), 0),
      // Texts.
      Q(u.WordIsOneOf(0, "<the><a>", false, false), 0), Q(u.WordIsOneOf(0, "<the><a>", true, false), 1),
      Q(u.WordIsOneOf(6, "<a>", false, false), 0), Q(u.WordIsOneOf(6, "<a>", false, true), 1),
      Q(u.WordIs(13, "eat", false, false), 1), Q(u.WordIs(17, "", false, false), 0),
      Q(u.WordPartIsOneOf(16, "<garden>", false, false), 1), Q(u.WordIsOneOf(16, "<garden>", false, false), 0),
      Q(u.WordUnspacedIsOneOf(16, "<rose>", false, false), 1),
      Q(u.WordUnspacedIsOneOf(16, "<garden>", false, false), 0),
      Q(u.PhraseIsOneOf(11, 2, "<did not>"), 1), Q(u.PhraseIsOneOf(15, 2, "<the rose garden>"), 1),
      Q(u.PhraseIsOneOf(16, 2, "<rose garden >"), 1), Q(u.PhraseIsOneOf(11, 2, "<did>"), 0),
      Q(u.WordsAre(10, {"it", "did", "not"}), 1), Q(u.WordsAre(15, {"the", "rose garden", ""}), 1),
      Q(u.WordsAre(10, {"it", "not"}), 0),
      Q(u.LemmaIsOneOf(3, "<give>"), 1), Q(u.LemmaIs(3, "give"), 1), Q(u.LemmaIs(3, "gave"), 0),
      Q(u.LemmaIs(17, ""), 0),
      Q(u.LeadingPunctuationIsOneOf(10, "<\">"), 1), Q(u.LeadingPunctuationIsOneOf(11, "<\">"), 0),
      Q(u.LemmaInCategory(5, "animal$"), 1), Q(u.LemmaInCategory(2, "animal$"), 0),
      Q(u.WordInCategory(5, "animal$"), 1), Q(u.LemmaInCategory(17, "animal$"), 0),
      Q(u.TextInCategory("cat", "animal$"), 1), Q(u.TextInCategory("man", "animal$"), 0),
      Q(u.IsUnknownCapitalised(0), 1), Q(u.IsUnknownCapitalised(1), 0), Q(u.IsUnknownCapitalised(17), 0),
      // Features and token parts.
      Q(u.WordHasFeature(2, 183), 1), Q(u.WordHasFeature(2, 232), 0), Q(u.WordHasFeature(-1, 183), 0),
      Q(u.WordHasAllFeatures(11, (FeatureSet{144, 145})), 1), Q(u.WordHasAllFeatures(11, (FeatureSet{144, 146})), 0),
      Q(u.WordHasAnyFeature(11, (FeatureSet{146, 145})), 1), Q(u.WordHasAnyFeature(17, (FeatureSet{})), 0),
      Q(u.IsTokenPart(12), 1), Q(u.IsTokenFirstPart(11), 1), Q(u.IsTokenLastPart(12), 1),
      Q(u.IsTokenFirstPart(12), 0), Q(u.IsTokenPart(3), 0),
      Q(u.LastPartOfToken(11), 12), Q(u.LastPartOfToken(12), 12), Q(u.LastPartOfToken(3), 3),
      Q(u.LastPartOfToken(-1), -1),
      Q(u.FindFeatureBack(13, FeatureSet{144}), 12), Q(u.FindFeatureBack(13, (FeatureSet{144, 145})), -1),
      Q(u.FindFeatureBack(5, FeatureSet{144}), -1), Q(u.FindFeatureBack(17, FeatureSet{}), -1),
      // Verb attributes.
      Q(u.PersonNumberMatches(3, 246), 0), Q(u.PersonNumberMatches(3, 135), 1),
      Q(u.PersonNumberMatches(13, 246), 1), Q(u.PersonNumberMatches(17, 0), 0),
      Q(u.PersonNumberIn(3, CharSet{3}), 1), Q(u.PersonNumberIn(11, CharSet{3}), 0),
      Q(u.TenseIs(3, 2), 1), Q(u.TenseEquals(3, 2), 1), Q(u.TenseEquals(17, 0), 0),
      Q(u.TenseIn(3, (CharSet{1, 2})), 1), Q(u.TenseIn(3, CharSet{5}), 0),
      Q(u.PersonNumberAndTenseIn(3, CharSet{3}, CharSet{2}), 1),
      Q(u.PersonNumberAndTenseIn(3, CharSet{3}, CharSet{5}), 0),
      Q(u.AspectIn(3, CharSet{1}), 1), Q(u.AspectIn(17, CharSet{0}), 0),
      Q(u.VoiceIs(13, 2), 1), Q(u.VoiceIs(3, 0), 1), Q(u.VoiceIs(17, 0), 0),
      // The groups of words.
      Q(u.InVerbGroup(3), 1), Q(u.InVerbGroup(2), 0), Q(u.InVerbGroup(8), 0),
      Q(u.InNounGroup(2), 1), Q(u.InNounGroup(3), 0), Q(u.InNounGroup(-1), 0),
      Q(u.InBareNounGroup(5), 1), Q(u.InBareNounGroup(16), 0),
      Q(u.InBareNounGroupNotKind50(5), 0), Q(u.InBareNounGroupNotKind50(7), 1),
      Q(u.InPrepositionalGroup(15), 1), Q(u.InPrepositionalGroup(5), 0),
      Q(u.IsPrepositionWithGroup(14), 1), Q(u.IsPrepositionWithGroup(13), 0), Q(u.IsPrepositionWithGroup(16), 0),
      Q(u.GroupStart(1, false), 0), Q(u.GroupStart(1, true), -1), Q(u.GroupStart(8, true), 8),
      Q(u.GroupStart(17, true), 17), Q(u.GroupEnd(4, false), 5), Q(u.GroupEnd(4, true), 6),
      Q(u.GroupEnd(9, true), 9),
      Q(u.IsGroupStart(0), 1), Q(u.IsGroupStart(1), 0), Q(u.IsGroupEnd(2), 1), Q(u.IsGroupEnd(8), 0),
      Q(u.IsOneWordGroup(3), 1), Q(u.IsOneWordGroup(10), 1), Q(u.IsOneWordGroup(0), 0), Q(u.IsOneWordGroup(8), 0),
      Q(u.IsNounGroupStart(0), 1), Q(u.IsNounGroupStart(3), 0), Q(u.IsNounGroupEnd(7), 1),
      Q(u.IsOneWordNounGroup(10), 1), Q(u.IsOneWordNounGroup(3), 0),
      Q(u.IsVerbGroupStart(11), 1), Q(u.IsVerbGroupEnd(13), 1), Q(u.IsVerbGroupEnd(12), 0),
      Q(u.IsVerbGroupStart(14), 0),
      Q(u.GroupKindIs(0, 6), 1), Q(u.GroupKindIs(8, 0), 0), Q(u.GroupKindIn(7, Kinds({11, 12})), 1),
      Q(u.GroupKindIn(5, Kinds({11})), 0), Q(u.GroupSubkindIs(15, 1), 1), Q(u.GroupSubkindIs(15, 0), 0),
      Q(u.GroupHasFlag(1, 16), 1), Q(u.GroupHasFlag(6, 17), 1), Q(u.GroupHasFlag(8, 16), 0),
      Q(u.GroupHasFlag(1, 48), 0), Q(u.GroupHasFlag(17, 16), 0),
      Q(u.GroupHasAnyFlag(7, GroupFlagSet().Include(16).Include(17)), 1),
      Q(u.GroupIndexHasAnyFlag(0, GroupFlagSet().Include(16)), 1),
      Q(u.GroupIndexHasAnyFlag(7, GroupFlagSet().Include(16)), 0),
      Q(u.GroupIndexHasAnyFlag(-1, GroupFlagSet().Include(16)), 0),
      Q(u.GroupCaseIn(7, "4", false), 1), Q(u.GroupCaseIn(7, "A", true), 0), Q(u.GroupCaseIn(7, "4", true), 1),
      Q(u.GroupCaseIn(7, "A", false), 1), Q(u.GroupCaseIn(3, "1", false), 0), Q(u.GroupCaseIn(5, "3", true), 0),
      Q(u.GroupCaseIn(17, "1", false), 0),
      Q(u.GroupCaseAndGenderIn(1, "1", CharSet{1}, false), 1), Q(u.GroupCaseAndGenderIn(1, "1", CharSet{2}, false), 0),
      Q(u.GroupCaseAndGenderIn(7, "4", CharSet{0}, false), 0), Q(u.GroupCaseAndGenderIn(7, "4", CharSet{0}, true), 1),
      Q(u.GroupCaseAndGenderIn(7, "2", CharSet{2}, true), 0),
      Q(u.GroupCaseWithoutGender(10, "1"), 1), Q(u.GroupCaseWithoutGender(1, "1"), 0),
      Q(u.GroupCaseNumberIn(7, CharSet{4}), 1), Q(u.GroupCaseNumberIn(3, CharSet{0}), 0),
      Q(u.GroupVcIn(3, CharSet{2}), 1), Q(u.GroupVcIn(8, CharSet{0}), 1), Q(u.GroupVcIn(17, CharSet{0}), 0),
      Q(u.NounGroupHead(0), 2), Q(u.NounGroupHead(4), 5), Q(u.NounGroupHead(3), 3), Q(u.NounGroupHead(8), 8),
      Q(u.NounGroupHead(-1), -1),
      Q(u.LinkedGroupWord(0), 6), Q(u.LinkedGroupWord(6), 6), Q(u.LinkedGroupWord(8), 8),
      // Clauses.
      Q(u.IsClauseStart(0, 0), 1), Q(u.IsClauseStart(9, 0), 1), Q(u.IsClauseStart(10, 0), 0),
      Q(u.IsClauseStart(10, ClassBit(6)), 1), Q(u.IsClauseStart(11, ClassBit(6)), 0),
      Q(u.IsClauseStart(11, ClassBit(6) | ClassBit(4)), 1), Q(u.IsClauseStart(17, 0), 0),
      Q(u.IsClauseEnd(8), 1), Q(u.IsClauseEnd(16), 1), Q(u.IsClauseEnd(7), 0), Q(u.IsClauseEnd(-1), 0),
      Q(bounds(5), 8), Q(bounds(12), 916), Q(bounds(-1), -101), Q(bounds(17), -101),
      Q(u.ClauseStart(5), 0), Q(u.ClauseEnd(5), 8), Q(u.ClauseStart(12), 9), Q(u.ClauseEnd(12), 16),
      Q(u.ClauseStart(17), -1), Q(u.ClauseEnd(-1), -1),
      Q(first(9, true, false), 909), Q(first(10, true, false), 916), Q(first(1, true, false), 8),
      Q(first(3, false, true), 8), Q(first(10, false, true), 911), Q(first(17, true, true), -101),
      Q(u.FindWordInRange(0, 16, "<dog>", false, false), 5), Q(u.FindWordInRange(6, 16, "<dog>", false, false), -1),
      Q(u.FindWordInRange(5, 4, "<dog>", false, false), -1),
      Q(u.FindWordInRange(-5, 40, "<rose garden>", false, false), 16),
      Q(u.FindWordInSentence("<it>", false, false), 10), Q(u.FindWordInSentence("<cat>", false, false), -1),
      Q(u.FindWordInClause(12, "<dog>", false, false), -1), Q(u.FindWordInClause(3, "<dog>", false, false), 5),
      Q(u.FindWordInClause(17, "<dog>", false, false), -1),
      Q(u.FindCaseInClause(3, "4"), 6), Q(u.FindCaseInClause(12, "6"), 14), Q(u.FindCaseInClause(12, "4"), -1),
      Q(u.FindCaseInClause(-1, "4"), -1),
      // Walks.
      Q(u.SkipClasses(0, ClassBit(8) | ClassBit(2), false), 2),
      Q(u.SkipClasses(14, ClassBit(5) | ClassBit(8) | ClassBit(0), false), 17),
      Q(u.SkipClasses(2, ClassBit(0) | ClassBit(2) | ClassBit(8), true), -1),
      Q(u.SkipClasses(17, ~WordClassSet{0}, false), 17),
      Q(u.SkipCodes(12, (CharSet{99, 31}), false), 14), Q(u.SkipCodes(13, (CharSet{90, 31}), false), 15),
      Q(u.SkipWords(11, "<did><not>", false), 13), Q(u.SkipWords(12, "<did><not>", true), 10),
      Q(u.FindClass(0, ClassBit(1), false), 3), Q(u.FindClass(4, ClassBit(7), false), 17),
      Q(u.FindClass(16, ClassBit(7), true), -1), Q(u.FindClass(-3, ClassBit(1), false), -3),
      Q(u.FindCode(8, CharSet{31}, false, true), 8), Q(u.FindCode(4, CharSet{31}, false, true), 8),
      Q(u.FindCode(4, CharSet{31}, false, false), 13), Q(u.FindCode(12, CharSet{52}, true, true), 9),
      Q(u.FindCode(12, CharSet{52}, true, false), 3), Q(u.FindCode(14, CharSet{7}, false, true), 17),
      Q(u.FindWord(0, "<dog>", false, false, false), 5), Q(u.FindWord(6, "<dog>", true, false, false), 5),
      Q(u.FindWord(6, "<cat>", false, false, false), 17), Q(u.FindWord(16, "<THE>", true, true, false), 15),
      Q(u.FindLemma(0, "<give>", false), 3), Q(u.FindLemma(2, "<give>", true), -1),
      Q(u.SkipAdverbs(12, false), 13), Q(u.SkipAdverbs(12, true), 11), Q(u.SkipAdverbs(3, false), 3),
      // Group search.
      Q(u.FindGroup(3, noun, 0, false, false, false), 4), Q(u.FindGroup(3, noun, Kinds({11}), false, true, false), 6),
      Q(u.FindGroup(5, noun, 0, false, false, true), 6), Q(u.FindGroup(5, noun, 0, false, false, false), 4),
      Q(u.FindGroup(7, noun, Kinds({6}), false, true, true), -1), Q(u.FindGroup(7, noun, Kinds({6}), false, false, true), 10),
      Q(u.FindGroup(5, noun, Kinds({6}), true, true, true), 0), Q(u.FindGroup(8, 0, 0, false, false, false), 10),
      Q(u.FindGroup(16, 0, 0, false, false, true), -1), Q(u.FindGroup(17, 0, 0, false, false, false), -1),
      Q(u.FindGroupEitherSide(5, noun, Kinds({6}), true, true), 0),
      Q(u.FindGroupEitherSide(12, noun, Kinds({11, 12}), false, false), -1),
      // The texts around words.
      Q(u.TextBeforeContains(10, "\""), 1), Q(u.TextAfterContains(9, "\""), 1), Q(u.TextAfterContains(10, "\""), 1),
      Q(u.TextBeforeContains(11, "\""), 1), Q(u.TextBeforeContains(8, " "), 0), Q(u.TextBeforeContains(9, " "), 1),
      Q(u.TextBeforeContains(-1, "x"), 0), Q(u.TextAfterContains(17, " "), 0),
      Q(u.FinalTextContains("?"), 1), Q(u.FinalTextContains("!"), 0),
      Q(u.FinalTextHasAny(CharSet{'?'}), 1), Q(u.FinalTextHasAny(CharSet{'.'}), 0),
      // Virtual queries of the base.
      Q(u.IsNegated(11), 1), Q(u.IsNegated(12), 1), Q(u.IsNegated(3), 0), Q(u.IsNegated(17), 0),
      Q(u.IsPassive(13), 1), Q(u.IsPassive(3), 0), Q(u.IsPassive(40), 0),
      Q(u.IsTransitive(3), 1), Q(u.IsIntransitive(3), 0), Q(u.IsTransitive(12), 0), Q(u.IsIntransitive(12), 1),
      Q(u.IsReflexive(13), 1), Q(u.IsReflexive(12), 0), Q(u.IsReflexive(-1), 0),
      Q(u.IsVerbOrAdjective(1), 1), Q(u.IsVerbOrAdjective(11), 1), Q(u.IsVerbOrAdjective(13), 0),
      Q(u.IsVerbOrAdjective(17), 0),
      Q(u.IsOrdinal(0), 0), Q(u.IsQuestion(0), 1), Q(u.IsVerbLike(3), 1), Q(u.IsVerbLike(2), 0),
  };
  for (const Query& q : queries) EXPECT_EQ(q.result(), q.expected) << q.call;
}

// The base IsIntransitive is the exact negation of the base IsTransitive.
TEST(UtteranceQueries, IntransitiveNegatesTransitive) {
  QueryFixture f;
  const TCustomWypowiedzenie& u = f.b.Utterance();
  // The range goes one step past each end, to -1 and 17. Exactly one of the two queries is true
  // even where there is no word, so a true answer does not prove that the position is valid.
  for (int i = -1; i <= u.WordCount(); ++i) EXPECT_NE(u.IsTransitive(i), u.IsIntransitive(i)) << i;
}

// Walks end at the first position outside the utterance at the latest.
TEST(UtteranceQueries, WalksStopAtTheEdges) {
  QueryFixture f;
  const TCustomWypowiedzenie& u = f.b.Utterance();
  // Every class bit is set, so no word can stop SkipClasses; the empty set passed to FindClass
  // lets no word match. Both walks therefore run to the edge from each start: 17 going forward and
  // -1 going back.
  const WordClassSet all = ~WordClassSet{0};
  CharSet codes;
  for (int c = 0; c <= 255; ++c) codes.Add(static_cast<unsigned char>(c));
  for (int i = 0; i < u.WordCount(); ++i) {
    EXPECT_EQ(u.SkipClasses(i, all, false), u.WordCount()) << i;
    EXPECT_EQ(u.SkipClasses(i, all, true), -1) << i;
    EXPECT_EQ(u.FindClass(i, 0, false), u.WordCount()) << i;
    EXPECT_EQ(u.FindClass(i, 0, true), -1) << i;
    EXPECT_EQ(u.FindWord(i, "<none>", true, false, false), -1) << i;
  }
  // The spare word's code -1 is in no set, so the code walks also stop.
  EXPECT_EQ(u.SkipCodes(0, codes, false), 8);
}

TEST(UtteranceQueries, MarkGroupHeadMovesTheHeadMark) {
  QueryFixture f;
  TCustomWypowiedzenie& u = f.b.Utterance();
  // The mark has to leave word 2 as well as reach word 1; with two marked words in one group, the
  // answer of NounGroupHead would depend on which is met first.
  u.MarkGroupHead(1, false);
  EXPECT_TRUE(u.WordHasFeature(1, 183));
  EXPECT_FALSE(u.WordHasFeature(2, 183));
  EXPECT_EQ(u.NounGroupHead(0), 1);
  // A word outside groups is left alone; another group's head stays.
  u.MarkGroupHead(8, false);
  EXPECT_FALSE(u.WordHasFeature(8, 183));
  EXPECT_TRUE(u.WordHasFeature(16, 183));
}

// A Polish target's gender of the first equivalent marks person or thing.
TEST(UtteranceQueries, MarkTargetGenderByTheFirstEquivalent) {
  QueryFixture f;
  TCustomWypowiedzenie& u = f.b.Utterance();
  // Without a selected equivalent nothing is known.
  u.MarkTargetGender(5);
  EXPECT_FALSE(u.WordHasFeature(5, 155));
  EXPECT_FALSE(u.WordHasFeature(5, 156));
  u.MarkTargetGender(-1);

  UtteranceBuilder<> en(kLangPolish, kLangEnglish);
  en.Add({.text = "pies"});
  en.Utterance().MarkTargetGender(0);
  EXPECT_FALSE(en.Word(0).HasFeature(155));
}

// Words that find their meanings in a table: "dogs" on the first try,
// "oxen" only on the second.
class TableWord : public WordByWordWord {
 public:
  using WordByWordWord::WordByWordWord;
  // Returns whether any meaning is present, not whether this call added one. The caller must
  // therefore empty Meanings before it asks: word 0 below starts with the meaning "old", which
  // would otherwise count as found for "xyz". For "oxen" the first try gives false and the second
  // adds "ox".
  bool LookUpMeanings(std::string_view text, bool secondTry, bool) override {
    const auto add = [this](const char* headword) {
      TZnaczenie& m = Meanings.GetItem(Meanings.Add());
      m.Headword = headword;
      m.GrammarCode = 1;
      m.WordClass = 0;
    };
    if (!secondTry && text == "dogs") add("dog");
    if (secondTry && text == "oxen") add("ox");
    return Meanings.Count() > 0;
  }
};

class TableList : public WordByWordList {
 public:
  using WordByWordList::WordByWordList;
  // Words made through this list are TableWords, so the virtual lookup that RelookUpWord starts
  // ends in the small table above.
  std::unique_ptr<TCustomWypSlowo> NewWord() override { return std::make_unique<TableWord>(*this); }
};

class TableUtterance : public WordByWordUtterance {
 public:
  explicit TableUtterance(TWypowiedzenia* owner) : WordByWordUtterance(owner), words_(*this) {}
  WordByWordList* GetWords() const override { return &words_; }

 private:
  // Takes the place of the base's list through GetWords. It is mutable because that method is
  // const and still gives out a list that callers change.
  mutable TableList words_;
};

TEST(UtteranceQueries, RelookUpWordAdoptsTheMeaningsFound) {
  UtteranceBuilder<TableUtterance> b(kLangEnglish, kLangPolish);
  b.Add({.text = "xyz", .code = 1, .cls = 0});
  b.Add({.text = "abc", .code = 1, .cls = 0});
  b.Add({.text = "def", .code = 7, .cls = 3});
  b.Meaning(0, "old", 1, 0);
  TCustomWypowiedzenie& u = b.Utterance();
  // Nothing found: the meanings are gone and the text stays.
  EXPECT_FALSE(u.RelookUpWord(0, "xyz", 31, "abc"));
  EXPECT_EQ(b.Word(0).Meanings.Count(), 0);
  EXPECT_EQ(b.Word(0).Text, "xyz");
  // Word 3 does not exist, so the answer is false although the table knows "dogs".
  EXPECT_FALSE(u.RelookUpWord(3, "dogs", 31, "abc"));
  // Found: the base form, the code and its class for every meaning and the word, the new text.
  EXPECT_TRUE(u.RelookUpWord(1, "dogs", 31, "hounds"));
  EXPECT_EQ(b.Word(1).BaseForm, "dog");
  EXPECT_EQ(b.Word(1).Text, "hounds");
  // The given code 31 wins over code 1 from the table, and the class follows from the code: 1
  // instead of 0. Word and meaning must agree, so both are checked.
  EXPECT_EQ(b.Word(1).GrammarCode, 31);
  EXPECT_EQ(b.Word(1).WordClass, 1);
  EXPECT_EQ(b.Word(1).Meanings.GetItem(0).GrammarCode, 31);
  EXPECT_EQ(b.Word(1).Meanings.GetItem(0).WordClass, 1);
  // Found on the second try; no code and no text given: they stay.
  EXPECT_TRUE(u.RelookUpWord(2, "oxen", 0, ""));
  EXPECT_EQ(b.Word(2).BaseForm, "ox");
  EXPECT_EQ(b.Word(2).Text, "def");
  // A code of 0 and an empty text mean no change: the word keeps 7 and "def", while the base form
  // still comes from the meaning.
  EXPECT_EQ(b.Word(2).GrammarCode, 7);
}

TEST(UtteranceQueries, DetectHeading) {
  // The rows differ in what a lower-case word does: "i" of class 6 rules a heading out, "do" of
  // class 5 does not, and a lower-case first word does even when the others have capitals.
  // Punctuation of class 13 and a leading number of class 9 do no harm.
  struct Case {
    std::vector<std::string> words;
    std::vector<int> classes;
    int heading;
  } cases[] = {
      {{"Wielka", "Brytania", "i", "Francja"}, {2, 0, 6, 0}, 0},
      {{"Wielka", "Brytania", ",", "Francja", "-", "Niemcy"}, {2, 0, 13, 0, 13, 0}, 1},
      {{"Podróż", "do", "Francji"}, {0, 5, 0}, 1},
      {{"podróż", "Do", "Francji"}, {0, 5, 0}, 0},
      {{"123", "Nowe", "Miasto"}, {9, 2, 0}, 1},
  };
  for (const Case& c : cases) {
    UtteranceBuilder<> b(kLangPolish, kLangEnglish);
    for (std::size_t k = 0; k < c.words.size(); ++k) b.Add({.text = c.words[k], .cls = c.classes[k]});
    b.Utterance().DetectHeading();
    EXPECT_EQ(b.Utterance().IsHeading, c.heading) << c.words.front() << " " << c.words.back();
  }
  UtteranceBuilder<> empty(kLangPolish, kLangEnglish);
  // Set to 1 first, so the 0 below proves that DetectHeading writes a result for an empty
  // utterance too and does not just return.
  empty.Utterance().IsHeading = 1;
  empty.Utterance().DetectHeading();
  EXPECT_EQ(empty.Utterance().IsHeading, 0);
}

}  // namespace
}  // namespace vrk
