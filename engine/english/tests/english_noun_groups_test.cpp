// The building of noun groups: the element kinds and code tables, where a
// group opens, every classification and continuation rule of the scan, the
// span adjustments, the final codes of the words with their provisional
// readings, number, gender and head, the quantifier before "of", and golden
// annotations of whole sentences over a fixture dictionary.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/english/english_pass_code_sets.h"
#include "engine/foundations/language_table.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::DescribeWords;
using testing_support::EnglishUtterance;
using testing_support::FixtureDictionarySet;
using testing_support::FixtureLines;
using testing_support::SetFields;
using testing_support::TestBuildGuard;
using testing_support::WorkingModeGuard;

// The traces of the words, "i:trace" each.
std::string Traces(TWypowiedzenieEn& u) {
  std::string traces;
  for (int i = 0; i < u.WordCount(); ++i) {
    const std::string& t = u.Word(i)->RuleTrace;
    if (t.empty()) continue;
    if (!traces.empty()) traces += ' ';
    traces += std::to_string(i) + ":" + t.substr(1, t.size() - 2);
  }
  return traces;
}

// One row through the pass: its extra fields, the words as the pass leaves
// them (with the features shown) and the traces.
struct Case {
  const char* row;
  const char* fields;
  const char* words;
  const char* traces = "";
};

template <std::size_t N>
void RunCases(const Case (&cases)[N], const FeatureSet& shown = {}, TPodZestawSlownikow* dictionaries = nullptr,
              int target = kLangPolish) {
  TestBuildGuard traces;
  for (const Case& c : cases) {
    EnglishUtterance u(c.row, dictionaries, target);
    SetFields(*u, c.fields);
    u->BuildNounGroups();
    EXPECT_EQ(DescribeWords(*u, shown), c.words) << c.row << " " << c.fields;
    EXPECT_EQ(Traces(*u), c.traces) << c.row << " " << c.fields;
    for (int i = 0; i < u->WordCount(); ++i) EXPECT_FALSE(u->Word(i)->ProvisionalCodeMark) << c.row << " " << i;
  }
}

TEST(EnglishNounGroups, CodeTables) {
  using namespace english_codes;
  ASSERT_EQ(kElementKinds.size(), 8U);
  EXPECT_EQ(kNounGroupCodes.Count(), 52);
  EXPECT_EQ(kNounReadings.size(), 10U);
  EXPECT_EQ(NounReadingOf(27), 21);
  EXPECT_EQ(NounReadingOf(17), 15);
  EXPECT_EQ(NounReadingOf(31), 31);
  // Every code has one kind, by the table, and every code of a kind but 0
  // can open a group (a compass word gets code 2 first).
  EnglishUtterance u("word");
  const int sizes[] = {12, 4, 16, 6, 2, 3, 10, 0};
  for (std::size_t r = 0; r < kElementKinds.size(); ++r)
    EXPECT_EQ(kElementKinds[r].Codes.Count(), sizes[r]) << r;
  for (int code = 0; code <= 255; ++code) {
    u->Word(0)->GrammarCode = code;
    int kind = 0;
    int rows = 0;
    for (const ElementKindRow& row : kElementKinds)
      if (row.Codes.Contains(static_cast<unsigned char>(code))) {
        kind = row.Kind;
        ++rows;
      }
    EXPECT_LE(rows, 1) << code;
    EXPECT_EQ(u->NounGroupElementKind(0), kind) << code;
    if (kind != 0) {
      EXPECT_TRUE(kNounGroupCodes.Contains(static_cast<unsigned char>(code)) || code == 51) << code;
    }
  }
  EXPECT_EQ(u->NounGroupElementKind(-1), 0);
  EXPECT_EQ(u->NounGroupElementKind(1), 0);
}

// Which words open a group.
TEST(EnglishNounGroups, Opening) {
  const Case cases[] = {
      {"runs/32", "", "runs/32"},
      {"is/32 dog/1", "", "is/32 {dog/1}0"},
      {"must/1 go/31", "", "must/1 go/31"},
      {"in/90 dog/1", "", "in/90 {dog/1}4"},
      {"anything_but/99 dogs/15", "", "anything_but/99 {dogs/15}4"},
      // A word of an earlier group stays there, and a new group ends before it.
      {"{dog/1}6 cat/1", "", "{dog/1}6 {cat/1}0"},
      {"the/116 {dog/1}6", "", "{the/116}0 {dog/1}6"},
      // Place adverbs open a group before a noun (or an adjective and a noun).
      {"go/31 home/1", "", "go/31 home/1"},
      {"home/1 town/1*1:1", "", "{home/21 town/1}0"},
      {"home/1 big/21*21:4 town/1*1:1", "", "{home/1}0 {big/21 town/1}0"},
      {"go/31 home/99", "", "go/31 home/99"},
      // A compass word after a preposition opens a group and becomes a noun.
      {"go/31 north/99", "", "go/31 north/99"},
      {"to/90 north/99", "", "to/90 {north/1}4"},
      {"go/31 to/90 the/116 north/27", "", "go/31 to/90 {the/116 north/1}4"},
      {"John's/65 north/65", "", "{John's/65 north/65}0"},
  };
  RunCases(cases);
}

TEST(EnglishNounGroups, Dates) {
  FixtureDictionarySet set({{"eng5.skt", kKindCategories, {"time$=year,years,day,days"}}}, "noun_groups");
  const Case cases[] = {
      {"in/90 1999/80+34 cars/15", "", "in/90 {1999/80}4 {cars/15}0"},
      {"from/90 1999/80+34 cars/15", "", "from/90 {1999/80}4 {cars/15}0"},
      {"by/90 May/1+33 1999/80+34", "", "by/90 {May/1}4 {1999/80}0"},
      {"in/90 May/1+33 cars/15", "", "in/90 {May/1}4 {cars/15}0"},
      {"on/90 5/80+22 May/1+33 2005/80+34", "", "on/90 {5/80 May/1}4 {2005/80}0"},
      {"on/90 5/80+22 May/1+33 cars/15", "", "on/90 {5/80 May/1}4 {cars/15}0"},
      {"in/90 two/80+22 years/15 cars/15", "", "in/90 {two/80 years/15}4 {cars/15}0"},
      {"for/90 two/80+22 years/15 cars/15", "", "for/90 {two/80 years/15 cars/15}4"},
      // The month takes the day and the year; every day of a month counts.
      {"on/90 May/1+33 5/80+25 2005/80+34", "", "on/90 {May/1 5/80 2005/80}4"},
      {"on/90 May/1+33 5/80+25 ,=13 2005/80+34", "", "on/90 {May/1 5/80 , 2005/80}4"},
      {"on/90 May/1+33 28/80+25 cars/15", "", "on/90 {May/1 28/80}4 {cars/15}0"},
      {"on/90 May/1+33 32/80+25 2005/80+34", "", "on/90 {May/1}4 {32/80 2005/80}0"},
      // "her" before "last" and a time is no possessive of the time.
      {"her/104 last/129 year/1", "", "{her/104}0 {last/129 year/1}0"},
      {"her/80 next/21 day/1", "", "{her/80}0 {next/21 day/1}0"},
      {"her/104 last/129 car/1", "", "{her/104 last/129 car/1}0"},
      {"her/80 last/21 car/1", "", "{her/80 last/21 car/1}0"},
  };
  RunCases(cases, {}, set.Subset);
}

// The rules of the scan that classify a word.
TEST(EnglishNounGroups, Classification) {
  const Case cases[] = {
      // Dashes are passed; so is a hyphen between two parts of a token.
      {"big/21 -=13 dog/1", "", "{big/21}0 - {dog/1}0"},
      {"x/1+144+145 -=13+144 is/32+144+146", "", "{x/1 - is/32}0"},
      // An operator ends the group; "a lot of" is an adjectival word.
      {"dog/1 must/1", "", "{dog/1}0 must/1"},
      {"a_lot_of/80 people/15", "", "{a_lot_of/80 people/15}0"},
      {"a_lot_of/80 them/103", "", "{a_lot_of/80 them/103}0"},
      // A question word at the start of a question.
      {"what/105 fine/22 ?", "", "{what/105}0 {fine/22}0"},
      {"what/105 fine/22", "", "{what/105 fine/22}0"},
      // "the above", "the other".
      {"the/116 above/99 list/1", "", "{the/116 above/99 list/1}0"},
      {"the/116 other/80 fine/22", "", "{the/116 other/80}0 {fine/22}0"},
      {"the/116 other/80 cars/15", "", "{the/116 other/80 cars/15}0"},
      // "the one" goes on as a determiner, "the ones" ends the group.
      {"the/116 one/80 fine/22", "", "{the/116 one/80}0 {fine/22}0"},
      {"the/116 ones/15 fine/22", "", "{the/116 ones/15}0 {fine/22}0"},
      {"all/119 the/116 cars/15", "", "{all/119 the/116 cars/15}0"},
      {"the/116 whole/21 day/1", "", "{the/116 whole/21 day/1}0"},
      {"such/80 a/117 day/1", "", "{such/80 a/117 day/1}0"},
      {"many/125 others/15 people/15", "", "{many/125 others/15}0 {people/15}0"},
      {"many/125 cars/15 people/15", "", "{many/125 cars/15 people/15}0"},
      {"one/80 such/110 case/1", "", "{one/80 such/110 case/1}0"},
      {"big/21 such/110 case/1", "", "{big/21}0 {such/110 case/1}0"},
      {"this/105 other/80 car/1", "", "{this/105 other/80 car/1}0"},
      // After a possessive, a plural determiner goes on.
      {"John's/65 many/125 friends/15", "", "{John's/65 many/125 friends/15}0"},
      {"big/21 many/125 friends/15", "", "{big/21}0 {many/125 friends/15}0"},
      // A pronoun ends the group before it.
      {"the/116 he/101", "", "{the/116}0 {he/101}0"},
      // Code 129 goes on after an adjective, "the" or a possessive.
      {"the/116 last/129 cars/15", "", "{the/116 last/129 cars/15}0"},
      {"her1/104 last/129 cars/15", "", "{her1/104 last/129 cars/15}0"},
      {"5/80 same/129", "", "{5/80}0 {same/129}0"},
      {"said/21 Monday/1+32", "", "{said/21}0 {Monday/1}0"},
      {"the/116 big/21 following/41 cars/15", "", "{the/116 big/21}0 {following/41 cars/15}0"},
      {"the/116 following/41 cars/15", "", "{the/116 following/41 cars/15}0"},
      {"a/117 novel/1 ^Ulysses/1", "", "{a/117 novel/1}0 {Ulysses/1}0"},
      {"a/117 novel/1 ulysses/1", "", "{a/117 novel/1 ulysses/1}0"},
      // "more" after a possessive or demonstrative only before a noun or adjective.
      {"her/104 more/80", "", "{her/104}0 {more/80}0"},
      {"her/104 more/80 than/91", "", "{her/104}0 {more/80}0 than/91"},
      {"this/105 less/80", "", "{this/105}0 {less/80}0"},
      {"this/105 most/80", "", "{this/105}0 {most/80}0"},
      {"her/104 more/80 famous/21 sister/1", "", "{her/104 more/80 famous/21 sister/1}0"},
      {"her/104 many/125 friends/15", "", "{her/104 many/125 friends/15}0"},
      {"the/116 more/80", "", "{the/116 more/80}0"},
  };
  RunCases(cases);
}

// The tail of the classification.
TEST(EnglishNounGroups, ClassificationTail) {
  const Case cases[] = {
      // Place adverbs after a determiner or adjective are taken.
      {"the/116 home/99 team/1", "", "{the/116 home/21 team/1}0"},
      // A numeral (or "little") after a quantifier or determiner.
      {"each/124 two/80=9", "", "{each/124 two/80}0"},
      {"each/124 two/80", "", "{each/124}0 {two/80}0"},
      {"a/117 little/21 water/1", "", "{a/117 little/21 water/1}0"},
      {"many/125 more/21 fine/22", "", "{many/125 more/21}0 {fine/22}0"},
      {"half/1 his/104 cars/15", "", "{half/1 his/104 cars/15}0"},
      {"half/1 the/116 cars/15", "", "{half/1}0 {the/116 cars/15}0"},
      {"5/80+22 more/21 cars/15", "", "{5/80 more/21 cars/15}0"},
      // A personal pronoun alone; a word with "a", "the", "last" or "next" ends before it.
      {"he/101 dog/1", "", "{he/101}0 {dog/1}0"},
      {"dog/1 a_lot/1", "", "{dog/1}0 {a_lot/1}0"},
      {"big/21 dog/1 next_week/1", "", "{big/21 dog/1}0 {next_week/1}0"},
      {"big/21 next_week/1", "", "{big/21 next_week/1}0"},
  };
  RunCases(cases);
}

TEST(EnglishNounGroups, Continuation) {
  const Case cases[] = {
      // Adverbs are taken, but not "off" and not before a noun after a quantifier.
      {"the/116 very/99 big/21 dog/1", "", "{the/116 very/99 big/21 dog/1}0"},
      {"the/116 soon/99 and/91 often/99 cars/15", "", "{the/116 soon/99 and/91 often/99 cars/15}0"},
      {"the/116 off/99 cars/15", "", "{the/116}0 off/99 {cars/15}0"},
      {"each/124 very/99 dog/1", "", "{each/124}0 very/99 {dog/1}0"},
      {"the/116 dog/1 very/99 big/21", "", "{the/116 dog/1}0 very/99 {big/21}0"},
      // Participles and cardinals joined by "and".
      {"broken/53 and/91 burnt/53 car/1", "", "{broken/53 and/91 burnt/53 car/1}0"},
      {"five/80+22 and/91 six/80+22 cars/15", "", "{five/80 and/91 six/80 cars/15}0"},
      {"other/80 five/80+22 cars/15", "", "{other/80 five/80 cars/15}0"},
      // Coordinated adjectives.
      {"the/116 old/21 and/91 new/21 houses/15", "", "{the/116 old/21 and/91 new/21 houses/15}0"},
      {"the/116 old/21 and/91 the/116 new/21", "", "{the/116 old/21}0 and/91 {the/116 new/21}0"},
      {"red/21 ,=13 and/91 blue/21 cars/15", "", "{red/21 , and/91 blue/21 cars/15}0"},
      {"big/21 and/91 then/99 small/21", "", "{big/21}0 and/91 then/99 {small/21}0"},
      {"big/21 and/91 very/99 small/21 cars/15", "", "{big/21 and/91 very/99 small/21 cars/15}0"},
      {"and/91 big/21 and/91 very/99 small/21 cars/15", "", "and/91 {big/21}0 and/91 very/99 {small/21 cars/15}0"},
      {"best/21 and/91 most/80 loved/53 man/1", "0.deg=2", "{best/21 and/91 most/80 loved/53 man/1}0"},
      {"best/21 and/91 most/80 loved/53 man/1", "", "{best/21}0 and/91 {most/80 loved/53 man/1}0"},
      {"big/21 and/91 more/80 useful/21 tools/15", "", "{big/21 and/91 more/80 useful/21 tools/15}0"},
      {"cheap/21 and/91 fast/1*1:04", "", "{cheap/21 and/91 fast/1}0"},
      {"cheap/21 and/91 fast/1*1:1", "", "{cheap/21}0 and/91 {fast/1}0"},
      {"big/21 and/91 being/41", "", "{big/21}0 and/91 {being/41}0"},
  };
  RunCases(cases);
}

// Whether the group goes on after a quantifier, a modifier or a noun.
TEST(EnglishNounGroups, EndByKind) {
  const Case cases[] = {
      {"some/126 cars/15", "", "{some/126 cars/15}0"},
      {"some/126 fine/22", "", "{some/126}0 {fine/22}0"},
      {"these/110 5/80", "", "{these/110 5/80}0"},
      {"these/110 broken/51 cars/15", "", "{these/110 broken/51 cars/15}0"},
      {"these/110 broken/51 ran/52", "", "{these/110}0 broken/51 ran/52"},
      {"dog/1 what/109 broken/51 car/1", "", "{dog/1}0 {what/109 broken/51 car/1}0"},
      {"what/109 broken/51 car/1", "", "{what/109}0 broken/51 {car/1}0"},
      // After a modifier.
      {"stone/2*2:1 wall/1", "", "{stone/21 wall/1}0"},
      {"stone/2*2:1 Monday/1+32", "", "{stone/21}0 {Monday/1}0"},
      {"fine/2*2:4 broken/51 glass/1", "", "{fine/21 broken/51 glass/1}0", "1:[ED_PO_SA]"},
      {"top/2 5/80+25", "", "{top/21 5/80}0"},
      {"stone/2 running/41", "", "{stone/21}0 {running/41}0", "1:[ING_PO_SA]"},
      // After a noun.
      {"Monday/1+32 meeting/1", "", "{Monday/1 meeting/1}0"},
      {"dog/1 house/1", "", "{dog/1 house/1}0"},
      {"dog/1 fine/2*2:1", "", "{dog/1 fine/1}0"},
      {"dog/1 fine/2*2:4", "", "{dog/1}0 {fine/21}0", "1:[PRZYM_PO_RZECZ]"},
      {"dog/1 official/2", "", "{dog/1 official/1}0"},
      {"dog/1 blessing/41", "", "{dog/1 blessing/41}0"},
      {"dog/1 running/41", "", "{dog/1}0 {running/41}0"},
      {"dog/1 May/1+33", "", "{dog/1}0 {May/1}0"},
  };
  RunCases(cases);
}

TEST(EnglishNounGroups, KindTraceInWorkingMode13) {
  WorkingModeGuard mode(13);
  const Case cases[] = {
      {"each/124 cars/15", "", "{each/124 cars/15}0", "0:[KON=3]"},
      {"stone/2 wall/1", "", "{stone/21 wall/1}0", "0:[KON=4]"},
  };
  RunCases(cases);
}

TEST(EnglishNounGroups, SpanAdjustments) {
  const Case cases[] = {
      // A hyphen between two parts of a token at the end.
      {"all/119 the/116+144+145 -=13+144 x/1+144+146", "", "{all/119 the/116 - x/1}0"},
      // The first part of a token before "-" joins the group of its second part.
      {"well/99+144+145 -=13+144 known/21+144+146", "", "{well/99 - known/21}0"},
      // A determiner takes the number of a token; its hyphen ends no group.
      {"a/117 five/80*80:55+144+145 -=13+144 day/22+144+146 car/2", "", "{a/117 five/80 - day/22 car/1}0"},
      // Trailing coordinators, adverbs and adjectives after a coordinator go.
      {"big/21 soon/99 and/91 often/99", "", "{big/21}0 soon/99 and/91 often/99"},
      {"old/21 and/91 new/21", "", "{old/21}0 and/91 {new/21}0"},
      {"five/80+22+144+145 -=13+144 year-old/21+144", "", "{five/80 - year-old/21}0"},
      {"five/80+22+144+145 -=13+144 old/21+144", "", "{five/80}0 - {old/21}0"},
      // Leading adverbs after a preposition (or code 96).
      {"in/90 very/99 big/21 houses/15", "", "in/90 {very/99 big/21 houses/15}4"},
      {"is/32 very/99 big/21", "", "is/32 very/99 {big/21}0"},
      {"in/90 how/99 big/21", "", "in/90 how/99 {big/21}0"},
      {"in/90 very/99 and/91 too/99 big/21", "", "in/90 {very/99 and/91 too/99 big/21}4"},
      {"in/90 that/91 big/21 house/1", "", "in/90 {that/91 big/21 house/1}4"},
      {"in/90 almost/99 every/124 day/1", "", "in/90 {almost/99 every/124 day/1}4"},
      {"after/96 very/99 big/21 houses/15", "", "after/96 {very/99 big/21 houses/15}0"},
      // The last noun of a prepositional group before a verb is its subject.
      {"in/90 the/116 garden/1 dogs/15 bark/31", "", "in/90 {the/116 garden/1}4 {dogs/15}0 bark/31"},
      {"cats/15 in/90 the/116 garden/1 dogs/15 bark/31", "", "{cats/15}0 in/90 {the/116 garden/1 dogs/15}4 bark/31"},
      // A participle after an adjective, adverbs between nouns and adjectives.
      {"big/21 broken/53", "", "{big/21}0 {broken/53}0"},
      {"big/2 very/99 fine/21", "", "{big/21}0 very/99 {fine/21}0"},
      {"the/116 big/21 very/99 dog/1", "", "{the/116 big/21}0 very/99 {dog/1}0"},
      {"x/2*2:1 ,=13 fast/99 y/1", "", "{x/21}0 , fast/99 {y/1}0"},
      {"the/116 x/3 good/21", "", "{the/116 x/1}0 {good/21}0"},
      // "much" before a word that is no noun leaves the group; a weekday after a noun too.
      {"much/125 fine/21", "", "much/125 {fine/21}0"},
      {"running/41 Monday/1+32", "", "{running/41}0 {Monday/1}0"},
  };
  RunCases(cases);
}

TEST(EnglishNounGroups, FinalCodes) {
  const FeatureSet shown{56, 58, 62, 63};
  const Case cases[] = {
      // Place words: a noun at the end, an adjective before it.
      {"the/116 back/27*27:1", "", "{the/116 back/1}0"},
      {"the/116 back/27*27:1 door/1", "", "{the/116 back/27 door/1}0"},
      // Possessives, nouns before the end, determiners and pronouns.
      {"John's/65 dog/1", "", "{John's/65+56 dog/1}0"},
      {"dog/1 house/1", "", "{dog/1+58 house/1}0"},
      {"x/1+144+145 -=13+144 y/1+144+146", "", "{x/1 - y/1}0"},
      {"many/125 cars/15", "", "{many/125+63 cars/15}0"},
      {"many/125 ran/52", "", "{many/125+62}0 ran/52"},
      // Modifiers inside the group.
      {"broken/2", "0.saved=11", "{broken/1}0"},
      {"a/117 stone/2 wall/1", "", "{a/117 stone/21 wall/1}0"},
      {"a/117 stone/5*5:1 wall/1", "", "{a/117 stone/23 wall/1}0", "1:[KOD_UDAW2]"},
      {"x/2 y/1", "0.saved=11", "{x/51 y/1}0"},
      {"rock/2 / roll/1", "", "{rock/1 roll/1}0"},
      {"title/3+165 ^John/1+166", "", "{title/1 John/1}0"},
      {"x/3 y/1", "", "{x/22 y/1}0"},
      {"x/12 y/1", "", "{x/53 y/1}0"},
      {"big/2 and/91 small/21 cars/15", "", "{big/21 and/91 small/21 cars/15}0"},
      {"big/5*5:4 and/91 small/21 cars/15", "", "{big/23 and/91 small/21 cars/15}0"},
      {"the/116 x/12", "", "{the/116 x/1}0"},
      {"the/116 x/3", "", "{the/116 x/1}0"},
      // Modifiers at the end, by the word before.
      {"the/116 more/80 famous/5*5:4", "", "{the/116 more/80 famous/23}0", "2:[KOD_UDAW2]"},
      {"the/116 more/80 famous/5*5:1", "", "{the/116 more/80 famous/4}0", "2:[KOD_UDAW2]"},
      {"the_more/80 x/2", "", "{the_more/80 x/21}0"},
      {"the/116 dog/1 and/91 x/2", "", "{the/116 dog/1}0 and/91 {x/1}0"},
      {"x/2 and/91 dogs/15", "", "{x/1}0 and/91 {dogs/15}0"},
      {"x/2 and/91 big/21", "", "{x/21}0 and/91 {big/21}0"},
      {"dogs/15 and/91 x/2", "", "{dogs/15}0 and/91 {x/1}0"},
      {"dog/1 x/2 broken/51", "", "{dog/1}0 {x/1}0 broken/51", "2:[ED_PO_SA]"},
      {"dogs/15 and/91 x/2 ,=13 ran/52", "", "{dogs/15}0 and/91 {x/1}0 , ran/52"},
      {"ran/52 dogs/15 and/91 x/2 ,=13 ran/52", "", "ran/52 {dogs/15}0 and/91 {x/21}0 , ran/52"},
      {"in/90 x/2", "", "in/90 {x/1}4"},
      {"the/116 x/2", "", "{the/116 x/1}0"},
      {"state/2", "", "{state/1}0"},
      {"state/5*5:1", "", "{state/4}0", "0:[KOD_UDAW2]"},
      {"x/2", "", "{x/21}0"},
      {"x/5*5:1", "", "{x/23}0", "0:[KOD_UDAW2]"},
  };
  RunCases(cases, shown);
}

// "something new": the adjective after an indefinite pronoun.
TEST(EnglishNounGroups, AdjectiveAfterSomething) {
  for (int target : {kLangPolish, kLangGerman}) {
    EnglishUtterance u("something/82 new/2*21:4", nullptr, target);
    u->Word(0)->IncludeFeature(58);
    u->BuildNounGroups();
    EXPECT_EQ(DescribeWords(*u, {58}), "{something/82}0 {new/21}0") << target;
    const TWypSlowoEn& word = *u->Word(1);
    EXPECT_EQ(word.Case, target == kLangPolish ? 2 : 1) << target;
    EXPECT_EQ(word.TargetGender, target == kLangPolish ? 4 : 3) << target;
    EXPECT_EQ(word.InitialCapital, target == kLangPolish ? 0 : 1) << target;
  }
}

TEST(EnglishNounGroups, ParticipleInsideTheGroup) {
  EnglishUtterance u("the/116 broken/51 glass/1");
  u->BuildNounGroups();
  EXPECT_EQ(DescribeWords(*u), "{the/116 broken/51 glass/1}0");
  EXPECT_EQ(u->Word(1)->EdRole, 1);
  EnglishUtterance last("the/116 broken/51");
  last->BuildNounGroups();
  EXPECT_EQ(last->Word(1)->EdRole, 0);
}

// The provisional noun readings: the code of every word as the groups saw
// it, and the codes given back after.
TEST(EnglishNounGroups, ProvisionalReadingsAndSnapshot) {
  EnglishUtterance u("the/116 cost/4*4:1 rises/17*17:1 run/4");
  u->BuildNounGroups();
  EXPECT_EQ(DescribeWords(*u), "{the/116 cost/4 rises/17}0 run/4");
  const int snapshot[] = {116, 1, 15, 4};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(u->Word(i)->CodeSnapshot, snapshot[i]) << i;
  EXPECT_EQ(u->Word(1)->SavedGrammarCode, 4);
  EXPECT_EQ(u->Word(2)->SavedGrammarCode, 17);
}

TEST(EnglishNounGroups, NumberGenderAndHead) {
  struct Row {
    const char* row;
    const char* words;
    int number;
    int gender;
  };
  const Row rows[] = {
      {"the/116 big/21 red/21 car/1", "{the/116 big/21 red/21 car/1+183}0", 1, -1},
      {"the/116 cars'/61 owners/15", "{the/116 cars'/61 owners/15+183}0", 2, -1},
      {"these/105 three/80+22", "{these/105 three/80+183}0", 2, -1},
      {"it/102", "{it/102+183}0", 1, 4},
      {"they/101", "{they/101+183}0", 2, -1},
      {"the/116 ones/15", "{the/116 ones/15+183}0", 2, -1},
      {"the/116 dozen/1 eggs/15", "{the/116 dozen/1+183 eggs/15}0", 1, -1},
  };
  for (const Row& r : rows) {
    EnglishUtterance u(r.row);
    u->BuildNounGroups();
    EXPECT_EQ(DescribeWords(*u, {183}), r.words) << r.row;
    EXPECT_EQ(u->GroupOf(0)->Number, r.number) << r.row;
    EXPECT_EQ(u->GroupOf(0)->Gender, r.gender) << r.row;
  }
  // A numeral determiner gives a group without gender its target gender.
  EnglishUtterance two("two/80*80:55 cats/15");
  two->BuildNounGroups();
  EXPECT_EQ(two->GroupOf(0)->TargetGender, 1);
  EnglishUtterance none("the/116 cats/15");
  none->BuildNounGroups();
  EXPECT_EQ(none->GroupOf(0)->TargetGender, -1);
}

// A quantifier before "of" takes the gender and flag 21 of the group after
// "of", and mostly its number and flag 25.
TEST(EnglishNounGroups, QuantifierBeforeOf) {
  struct Row {
    const char* row;
    int number;
    bool flag25;
  };
  const Row rows[] = {
      {"some/126 of/90 the/116 books/15", 2, true},
      {"each/124 of/90 them/103", 1, false},
      {"all2/82 of/90 them/103", 2, true},
  };
  for (const Row& r : rows) {
    EnglishUtterance u(r.row);
    u->BuildNounGroups();
    ASSERT_TRUE(u->IsOneWordNounGroup(0)) << DescribeWords(*u);
    u->GroupOf(2)->Gender = 3;
    u->GroupOf(0)->Gender = -1;
    u->GroupOf(0)->Flags.Clear();
    u->GroupOf(0)->Number = 1;
    u->BuildNounGroups();  // the groups stay; the last step runs again
    EXPECT_EQ(u->GroupOf(0)->Gender, 3) << r.row;
    EXPECT_TRUE(u->GroupOf(0)->HasFlag(21)) << r.row;
    EXPECT_EQ(u->GroupOf(0)->HasFlag(25), r.flag25) << r.row;
    EXPECT_EQ(u->GroupOf(0)->Number, r.number) << r.row;
  }
  EnglishUtterance dog("dog/1 of/90 the/116 books/15");
  dog->BuildNounGroups();
  EXPECT_FALSE(dog->GroupOf(0)->HasFlag(21));
}

// Utterances mixed from words of every element kind, coordinators, dashes,
// hyphenated parts, dates, ambiguous codes and groups made before: whatever
// the scan takes and the adjustments give back, each group covers words of
// the utterance, no two groups share a word, each has its head, and no
// provisional reading is left behind.
TEST(EnglishNounGroups, GroupsNeverOverlap) {
  const char* const words[] = {
      "the/116",    "a/117",      "big/21",       "old/2*2:4",    "stone/2*2:1", "dog/1",      "dogs/15",
      "John's/65",  "some/126",   "many/125",     "he/101",       "them/103",    "and/91",     "or/91",
      ",=13",       "-=13+144",   "x/1+144+145",  "y/21+144+146", "very/99",     "back/27",    "north/99",
      "in/90",      "on/90",      "of/90",        "is/32",        "runs/32",     "cost/4*4:1", "costs/17*17:1",
      "cut/10",     "broken/51",  "burnt/53",     "running/41",   "May/1+33",    "5/80+25",    "2005/80+34",
      "one/80",     "other/80",   "such/110",     "much/125",     "Monday/1+32", "that/91",    "after/96",
      "last/129",   "year-old/21", "{cat/1}6",  "{we/101}6"};
  const std::size_t count = std::size(words);
  std::uint32_t state = 12345;
  const auto next = [&state] {
    state = state * 1103515245U + 12345U;
    return state >> 8;
  };
  for (int round = 0; round < 400; ++round) {
    std::string row;
    const std::uint32_t length = 1 + next() % 14;
    for (std::uint32_t n = 0; n < length; ++n) row += std::string(n == 0 ? "" : " ") + words[next() % count];
    EnglishUtterance u(row);
    u->ResolveNounVerbForms();
    u->BuildNounGroups();
    std::vector<int> owner(static_cast<std::size_t>(u->WordCount()), -1);
    TWypSlowaEn& list = *u->GetWords();
    for (int g = 0; g < list.GroupCount(); ++g) {
      const TWypGrupaEn& group = *list.GetGroup(g);
      ASSERT_LE(0, group.First) << row;
      ASSERT_LE(group.First, group.Last) << row;
      ASSERT_LT(group.Last, u->WordCount()) << row;
      int heads = 0;
      for (int i = group.First; i <= group.Last; ++i) {
        EXPECT_EQ(owner[static_cast<std::size_t>(i)], -1) << row << ": word " << i << " in two groups";
        owner[static_cast<std::size_t>(i)] = g;
        if (u->WordHasFeature(i, feature::GroupHead)) ++heads;
      }
      if (group.Kind != 6) {  // 6: made by the row
        EXPECT_EQ(heads, 1) << row << ": group " << g;
      }
    }
    for (int i = 0; i < u->WordCount(); ++i) EXPECT_FALSE(u->Word(i)->ProvisionalCodeMark) << row;
  }
}

// A chain of coordinated adjectives without a noun is cut into groups of one
// word each; the chain is walked once however often its words are scanned.
TEST(EnglishNounGroups, LongChains) {
  std::string row = "the/116";
  for (int i = 0; i < 2000; ++i) row += " big/21 and/91";
  row += " small/21";
  EnglishUtterance u(row);
  u->BuildNounGroups();
  EXPECT_EQ(u->GetWords()->GroupCount(), 2001);
  EXPECT_TRUE(u->InSameGroup(0, 1));
  EXPECT_TRUE(u->IsOneWordNounGroup(3));
  EXPECT_TRUE(u->IsOneWordNounGroup(u->WordCount() - 1));
}

TEST(EnglishNounGroups, EmptyAndOutside) {
  EnglishUtterance empty("");
  empty->BuildNounGroups();
  EXPECT_EQ(empty->WordCount(), 0);
  EXPECT_EQ(empty->GetWords()->GroupCount(), 0);
}

// Whole sentences over a fixture dictionary (meanings and dictionary
// classes from it, the ambiguous codes from the row): the codes the saving
// pass keeps, the noun or verb readings, the groups, and the annotation.
TEST(EnglishNounGroups, GoldenAnnotations) {
  FixtureDictionarySet set("noun_groups", {{"engpol5.sg", kKindMain}, {"eng5.skt", kKindCategories}});
  struct Row {
    const char* row;
    const char* annotation;
  };
  const Row rows[] = {
      // "rise", still a noun or a verb, reads as a noun while the groups are
      // built and ends the group after "of" (a later pass takes it out).
      {"the/116 prices/17 of/90 the/116 old/21 houses/17 rise/4",
       "  ||  { - (rdz:3,lba:2,casus:0) the [116] prices [15] } of [90] "
       "{ P (rdz:1,lba:1,casus:0) the [116] old [21] houses [15] (P) rise [4] } "},
      // The quantifier takes the gender and number of the group after "of".
      {"some/126 of/90 the/116 books/17",
       "  ||  { - (rdz:3,lba:2,casus:0) some [126] (Z) } of [90] { P (rdz:3,lba:2,casus:0) the [116] books [15] } "},
      {"we/101 cost/13 the/116 new/21 house/4 in/90 the/116 garden/1",
       "  ||  { - (rdz:-1,lba:1,casus:0) we [101] } cost [35] (pn:0,vt:0,va:0,vox:0,N:0,inf:0) "
       "{ - (rdz:1,lba:1,casus:0) the [116] new [21] house [1] } in [90] { P (rdz:1,lba:1,casus:0) the [116] garden [1] } "},
      // The last noun before the verb is left to be the subject; the month
      // takes its day and year.
      {"in/90 the/116 garden/1 dogs/15 bark/31 on/90 May/1+33 5/80+25 2005/80+34",
       "  ||  in [90] { P (rdz:1,lba:1,casus:0) the [116] garden [1] } { - (rdz:1,lba:2,casus:0) dogs [15] } "
       "bark [31] (pn:0,vt:0,va:0,vox:0,N:0,inf:0) on [90] "
       "{ P (rdz:-1,lba:1,casus:0) May [1] (P) 5 [80] (LICZ) 2005 [80] (LICZ DATA) } "},
  };
  for (const Row& r : rows) {
    EnglishUtterance u(r.row, set.Subset);
    for (int i = 0; i < u->WordCount(); ++i)
      if (u->WordClassIs(i, word_class::FromMeaning)) u->Word(i)->SavedGrammarCode = u->Word(i)->GrammarCode;
    u->ResolveNounVerbForms();
    u->BuildNounGroups();
    u->BuildAnnotation();
    EXPECT_EQ(u->Annotation, r.annotation) << r.row;
  }
}

}  // namespace
}  // namespace vrk
