// The noun-group adjustments: groups cut and joined around determiners,
// names, years and "one", the hidden time preposition, adverbial time and
// measure groups, and the attribute normalisations.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::DescribeWords;
using testing_support::EnglishUtterance;
using testing_support::FixtureDictionarySet;
using testing_support::FixtureLines;
using testing_support::SetFields;

// Runs single passes of TWypowiedzenieEn over utterances written as rows and checks the words,
// codes and groups they leave. Table tests give their cases to RunPass, which builds an utterance,
// sets extra word fields, calls the pass through a member pointer and compares the resulting
// description. Results that the description does not carry, such as group flags, word class,
// suffix words and grammatical case, are read from utterances built separately after the tables.
// NormaliseWordAttributes has its own loop because its results are word fields. Utterances are
// never reused between cases; those of the last test share one fixture dictionary set.
struct PassCase {
  const char* row;
  // Values a row does not write, as word index, field name and value: "1.snap=2" sets snap on word
  // 1. Indexes count the words before the pass, which may insert some.
  const char* fields;
  const char* expected;
};

// Only these features appear in an expected row. Features 25 and 32 are input to some cases but
// are not listed here, so "{Monday/1+32}0" comes back as "{Monday/1}50" whether or not the pass
// kept 32.
const FeatureSet kShown{30, 34, 62, 122, 183};

void RunPass(const PassCase* begin, const PassCase* end, void (TWypowiedzenieEn::*pass)()) {
  for (const PassCase* c = begin; c != end; ++c) {
    EnglishUtterance u(c->row);
    // The fields must be set before the pass runs, since it reads them.
    SetFields(*u, c->fields);
    ((*u).*pass)();
    // The message gives the fields as well as the row, because one row can occur with different
    // fields: "painted/53 {red/1}0" changes with snap=2 and stays as it is without it.
    EXPECT_EQ(DescribeWords(*u, kShown), c->expected) << c->row << " / " << c->fields;
  }
}

TEST(EnglishGroupAdjustments, AdjustNounGroups) {
  // Many positive rows are followed by near misses that change one condition. The year 2010 is
  // split off when "by" opens the utterance and "rose/52" follows; "rising/41", a leading "so" or
  // the year 3010 each keep the group whole. When a group is cut, the first part keeps the old
  // kind, while the second gets 0 or, after "couple" and "half", 20: "in {half the cake}4" becomes
  // "{half}4 {the cake}20".
  const PassCase cases[] = {
      {"{that/80 kind/80}0", "", "{that/80 kind/1}0"},
      // A weekday alone after a noun is an adverbial of time.
      {"{the/80 meeting/1}0 {Monday/1+32}0", "", "{the/80 meeting/1}0 {Monday/1}50"},
      {"{the/80 old/21}0 {Monday/1+32}0", "", "{the/80 old/21}0 {Monday/1}0"},
      {"a_number_of/80 {people/15}0", "", "a_number_of/80 {people/15}20"},
      // "By 2010 prices rose": the year leaves the subject's group.
      {"by/90 {2010/80+25 prices/15}0 rose/52", "", "by/90 {2010/1+30+34+122}4 {prices/15}0 rose/52"},
      {"by/90 {2010/80+25 prices/15}0 rising/41", "", "by/90 {2010/80 prices/15}0 rising/41"},
      {"so/99 by/90 {2010/80+25 prices/15}0 rose/52", "", "so/99 by/90 {2010/80 prices/15}0 rose/52"},
      {"by/90 {3010/80+25 prices/15}0 rose/52", "", "by/90 {3010/80 prices/15}0 rose/52"},
      // "a small but nice house" is one group, prepositional when its first part was.
      {"{a/80 small/21+183}0 but/91 {nice/21 house/1}0", "", "{a/80 small/21 but/91 nice/21 house/1}0"},
      {"in/90 {a/80 small/21}4 but/91 {nice/21 house/1}0", "", "in/90 {a/80 small/21 but/91 nice/21 house/1}4"},
      {"in/90 that/80 of/90", "", "in/90 {that/80}4 of/90"},
      // A first name after a common noun in the first group starts its own group.
      {"to/90 {the/80 doctor/1 John/1+166}4", "", "to/90 {the/80 doctor/1+183}4 {John/1+183}0"},
      {"{I/82}6 spoke/52 to/90 {the/80 doctor/1 John/1+166}4", "",
       "{I/82}6 spoke/52 to/90 {the/80 doctor/1 John/1}4"},
      {"from/90 {1990/80+34}4 to/90 {1995/80+34 prices/15}4", "",
       "from/90 {1990/80+34}4 to/90 {1995/80+34+183}4 {prices/15}0"},
      // "one" before a participle ends its group.
      {"in/90 {the/80 one/80 chosen/53}4", "", "in/90 {the/80 one/80+183}4 {chosen/53}0"},
      {"{one/80 running/41}0", "", "{one/80+183}0 {running/41}0"},
      {"{one/80 running/41*1}0", "", "{one/80 running/41}0"},
      {"{a/80 couple/1 days/15}0", "", "{a/80 couple/1+183}0 {days/15+183}20"},
      {"in/90 {half/80 the/80 cake/1}4", "", "in/90 {half/80+62+183}4 {the/80 cake/1}20"},
      {"{half/80 the/80 cakes/15}0", "", "{half/80+62+183}0 {the/80 cakes/15}20"},
      {"{channel/1}0 {4/80+22}0", "", "{channel/1 4/80}0"},
      {"{channel/1}0 {fourth/80+22+23}0", "", "{channel/1}0 {fourth/80}0"},
  };
  RunPass(std::begin(cases), std::end(cases), &TWypowiedzenieEn::AdjustNounGroups);

  // The same splits as in the table, repeated for what the description leaves out: flag 2 on the
  // group of "days", and the word class of the first word. "a" ends as a determiner but "half" as
  // a pronoun, although both keep code 80.
  EnglishUtterance couple("{a/80 couple/1 days/15}0");
  couple->AdjustNounGroups();
  EXPECT_TRUE(couple->GroupHasFlag(2, 2));
  EXPECT_EQ(couple->Word(0)->WordClass, word_class::Determiner);
  EnglishUtterance half("{half/80 the/80 cake/1}0");
  half->AdjustNounGroups();
  EXPECT_EQ(half->Word(0)->WordClass, word_class::Pronoun);
}

TEST(EnglishGroupAdjustments, OneJoinsTheAdjectiveBeforeIt) {
  // The join needs both sides to fit: the first group must end in an adjective, and "one" or
  // "ones" must be alone in its group. "dog" breaks the first condition, "one day" the second.
  const PassCase cases[] = {
      {"{the/80 red/21}0 {one/80}0", "", "{the/80 red/21 one/80}0"},
      {"{the/80 red/21}0 {ones/15}0", "", "{the/80 red/21 ones/15}0"},
      {"{the/80 dog/1}0 {one/80}0", "", "{the/80 dog/1}0 {one/80}0"},
      {"{the/80 red/21}0 {one/80 day/1}0", "", "{the/80 red/21}0 {one/80 day/1}0"},
  };
  RunPass(std::begin(cases), std::end(cases), &TWypowiedzenieEn::JoinOneToPrecedingGroup);
}

TEST(EnglishGroupAdjustments, TimeNounsAndWhat) {
  // The hidden preposition is a new word, praeptime1, placed before the time group, whose kind
  // then becomes 4. A group that already has kind 4 after "on" gets none, and neither does one
  // with a verb right after it. Kind 50, as left by AdjustNounGroups, is accepted like kind 0.
  const PassCase cases[] = {
      // "He came Monday": the hidden preposition; "He came on Monday" keeps its own.
      {"{he/82}6 came/52 {Monday/1+32}0 .", "", "{he/82}6 came/52 praeptime1/1 {Monday/1}4"},
      {"{he/82}6 came/52 on/90 {Monday/1+32}4", "", "{he/82}6 came/52 on/90 {Monday/1}4"},
      {"{he/82}6 came/52 {Monday/1+32}0 came/52", "", "{he/82}6 came/52 {Monday/1}0 came/52"},
      {"{the/80 meeting/1}0 {Monday/1+32}50", "", "{the/80 meeting/1}0 praeptime1/1 {Monday/1}4"},
      // A former modifier after a participle reads as an adjective.
      {"painted/53 {red/1}0", "1.snap=2", "painted/53 {red/21}0"},
      {"painted/53 {red/1}0 and/91 {blue/1}0", "1.snap=2", "painted/53 {red/1}0 and/91 {blue/1}0"},
      {"painted/53 {red/1}0", "", "painted/53 {red/1}0"},
      // "about what happened": a second "what" in a group of its own.
      {"about/90 {what/82}4 happened/52", "", "about/90 {what/82}4 {what/1}0 happened/52"},
      {"about/90 {what/82}4 {it/82}6", "", "about/90 {what/82}4 {it/82}6"},
  };
  RunPass(std::begin(cases), std::end(cases), &TWypowiedzenieEn::MarkTimeNounsAndWhat);

  // The first "what" also receives a comma in SuffixWords, which the table cannot show. Word 1 is
  // still the original "what", as the second one is inserted after it.
  EnglishUtterance what("about/90 {what/82}4 happened/52");
  what->MarkTimeNounsAndWhat();
  EXPECT_EQ(what->Word(1)->SuffixWords, " ,");
  // Two time groups in one utterance: the first insertion moves the later words up by one, and the
  // pass must still reach "Tuesday", which goes from index 4 to 6 in the result.
  EnglishUtterance twice("{he/82}6 came/52 {Monday/1+32}0 and/91 {Tuesday/1+32}50");
  twice->MarkTimeNounsAndWhat();
  EXPECT_EQ(DescribeWords(*twice), "{he/82}6 came/52 praeptime1/1 {Monday/1}4 and/91 praeptime1/1 {Tuesday/1}4");
}

TEST(EnglishGroupAdjustments, AgoAndMeasureGroupsAndMoreMost) {
  // Kind 0 turns into 50 only for a time noun before "ago" or "later". Groups that already have
  // kind 20 or 4 keep it, and "books" is no time noun.
  const PassCase ago[] = {
      {"{two/80 years/15}0 ago/99", "1.lemma=year", "{two/80 years/15}50 ago/99"},
      {"{two/80 days/15}0 later/99", "1.lemma=day", "{two/80 days/15}50 later/99"},
      {"{two/80 years/15}20 ago/99", "1.lemma=year", "{two/80 years/15}20 ago/99"},
      {"in/90 {two/80 years/15}4 ago/99", "2.lemma=year", "in/90 {two/80 years/15}4 ago/99"},
      {"{two/80 books/15}0 ago/99", "", "{two/80 books/15}0 ago/99"},
  };
  RunPass(std::begin(ago), std::end(ago), &TWypowiedzenieEn::MarkAgoAndMeasureGroups);

  // "more" before "water" is renamed more1 with code 1 and stays in the group; alone before an
  // adverb it also loses its group. Before an adjective it is unchanged. The adverb reading is for
  // "most" alone at the end: a following "of", or no verb before it, keeps code 80, and "more" in
  // the same place is left alone.
  const PassCase more[] = {
      {"{more/80}0 quickly/99", "", "more1/1 quickly/99"},
      {"{more/80 water/1*1:04}0", "", "{more1/1 water/1}0"},
      {"{most/80 books/15*15:1}0", "", "{most/80 books/15}0"},
      {"{more/80 beautiful/21}0", "", "{more/80 beautiful/21}0"},
      // "most" alone after a verb or its object: the adverb, out of any group.
      {"like/31 {it/82}0 {most/80*80*99}0", "", "like/31 {it/82}0 most/99"},
      {"like/31 {most/80*80*99}0", "", "like/31 most/99"},
      {"like/31 {most/80*80*99}0 of/90", "", "like/31 {most/80}0 of/90"},
      {"{most/80*80*99}0 came/52", "", "{most/80}0 came/52"},
      {"like/31 {more/80*80*99}0", "", "like/31 {more/80}0"},
  };
  RunPass(std::begin(more), std::end(more), &TWypowiedzenieEn::MarkMoreMostDeterminers);
}

TEST(EnglishGroupAdjustments, NormaliseWordAttributes) {
  // One word with the given code and target language, then the four fields expected after the
  // pass. Code 116 shows that the target matters: OutputFlag is 0 for Polish and 1 for German.
  struct Case {
    int code;
    int target;
    int output, edRole, degree, verbForm;
  } cases[] = {
      {116, kLangPolish, 0, 0, 0, -1}, {117, kLangPolish, 0, 0, 0, -1}, {116, kLangGerman, 1, 0, 0, -1},
      {53, kLangPolish, 1, 1, 0, -1},  {28, kLangPolish, 1, 0, 1, -1},  {29, kLangPolish, 1, 0, 2, -1},
      {21, kLangPolish, 1, 0, 0, -1},  {60, kLangPolish, 1, 0, 0, 9},   {62, kLangGerman, 1, 0, 0, -1},
  };
  for (const Case& c : cases) {
    EnglishUtterance u("x/" + std::to_string(c.code), nullptr, c.target);
    // Degree starts at 2, so the expected 0 for code 21 proves that the pass clears an old value,
    // and the 1 for code 28 that it overwrites one.
    SetFields(*u, "0.deg=2");
    u->NormaliseWordAttributes();
    const TWypSlowoEn& w = *u->Word(0);
    EXPECT_EQ(w.OutputFlag, c.output) << c.code;
    EXPECT_EQ(w.EdRole, c.edRole) << c.code;
    EXPECT_EQ(w.Degree, c.degree) << c.code;
    EXPECT_EQ(w.TargetVerbForm, c.verbForm) << c.code;
  }
  // Feature 36 changes the result for code 53: EdRole is 1 in the table above but 0 here.
  EnglishUtterance perfect("x/53+36");
  perfect->NormaliseWordAttributes();
  EXPECT_EQ(perfect->Word(0)->EdRole, 0);
}

// The categories the passes read, in a small fixture set.
TEST(EnglishGroupAdjustments, CategoriesOfTimeAndMeasure) {
  // The set is declared before the utterances that use its Subset, so it is destroyed after them.
  FixtureDictionarySet set({{"engpol5.sg", kKindMain, {"day_#1 dzien *0", "metre_#1 metr *0", "couple_#1 para *2"}},
                            {"eng5.skt", kKindCategories, {"time$=day,week", "measure$=metre,mile"}}},
                           "group_adjustments");
  EnglishUtterance couple("{a/80 couple/1 days/15}0", set.Subset);
  // The lemma is set by hand because the time$ list holds "day", not the "days" of the row.
  SetFields(*couple, "2.lemma=day");
  couple->AdjustNounGroups();
  EXPECT_EQ(couple->GroupOf(1)->Case, 4);
  // Same words and lemma with German as the target: the group of "couple" keeps case 0 instead of
  // getting 4.
  EnglishUtterance german("{a/80 couple/1 days/15}0", set.Subset, kLangGerman);
  SetFields(*german, "2.lemma=day");
  german->AdjustNounGroups();
  EXPECT_EQ(german->GroupOf(1)->Case, 0);

  // A measure noun before an adjective gives kind 51. The next utterance puts "ago" after the same
  // group, and since "metre" is in measure$ but not in time$, the kind stays 0.
  EnglishUtterance measure("{ten/80 metres/15}0 long/21", set.Subset);
  SetFields(*measure, "1.lemma=metre");
  measure->MarkAgoAndMeasureGroups();
  EXPECT_EQ(measure->GroupOf(1)->Kind, 51);
  EnglishUtterance notMeasure("{ten/80 metres/15}0 ago/99", set.Subset);
  SetFields(*notMeasure, "1.lemma=metre");
  notMeasure->MarkAgoAndMeasureGroups();
  EXPECT_EQ(notMeasure->GroupOf(1)->Kind, 0);
}

}  // namespace
}  // namespace vrk
