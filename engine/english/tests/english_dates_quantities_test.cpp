// Dates, clock times, "of" phrases and quantities, over a small fixture
// dictionary whose entries take the forced equivalents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::EngineLines;
using testing_support::ExpectFieldCases;
using testing_support::FieldCase;
using testing_support::DescribeWords;
using testing_support::EnglishUtterance;
using testing_support::FieldsOf;
using testing_support::FixtureDictionarySet;
using testing_support::FixtureLines;
using testing_support::SetFields;

std::vector<FixtureLines> DateFixture() {
  return {{"engpol5.sg",
           kKindMain,
           EngineLines({"on_#51 na $6", "at_#51 w $6", "of_#51 z $2", "by_#51 przez $4", "past_#4 przeszły *5 #51 po $6",
                        "half_#1 połowa *2", "quarter_#1 ćwierć *2", "the_#56 ten *52", "many_#56 wiele *53",
                        "much_#56 dużo", "a lot of_#56 dużo", "few_#56 niewiele *53", "most_#56 najwięcej", "percent_#1 procent *19",
                        "is_#8 być *8", "and_#52 i", "five_#55 pięć *53", "fifth_#455 piąty *5", "two_#55 dwa *53",
                        "ten_#55 dziesięć *53", "hundred_#55 sto *53", "twenty_#55 dwadzieścia *53", "thousand_#55 tysiąc *1",
                        "last_#4 ostatni *5", "next_#4 następny *5", "year_#1 rok *11", "day_#1 dzień *1", "proud_#4 dumny *5 $of:z2", "wood_#1 drewno *3",
                        "tea_#1 herbata *2", "cup_#1 filiżanka *2", "May_#1 maj *0", "minutes_#1 minuta *2", "o'clock_#5 godzina"})},
          {"eng5.skt", kKindCategories, {"monthnameshort$=Jan,Feb"}}};
}

constexpr int kPl = kLangPolish;
constexpr int kDe = kLangGerman;
constexpr int kFr = kLangFrench;

TEST(EnglishDatesQuantities, DatesAndClockTimes) {
  FixtureDictionarySet set(DateFixture(), "dates_quantities");
  const FieldCase cases[] = {
      // "on the 5th of May": "on" and "of" are not written; "May" in the genitive.
      {"on/90 the/80 {fifth/80+23}0 of/90 {May/1+33}0", "", kPl,
       "0.forced=(nie tłumacz) $2; 0.out=0; 2.f161=1; 2.f162=1; 2.case=2; 3.out=0; 4.case=2"},
      {"{the/80 fifth/80+23}0 of/90 {May/1+33}0", "", kPl, "1.f161=1; 1.case=-1; 2.out=0; 3.case=2"},
      {"on/90 the/80 {fifth/80+23}0 of/90 {May/1+33}0", "", kDe, "0.forced=(nie tłumacz) $4; 0.out=0; 4.case=1"},
      {"on/90 the/80 {fifth/80+23}0 of/90 {May/1+33}0", "", kFr, "0.forced=; 0.out=1; 3.out=0; 4.case=-1"},
      // "at 5 o'clock": "o" with the locative; "die at 80" keeps "at".
      {"at/90 {5/80+22}0 o'clock/99", "", kPl, "0.forced=o $6; 0.ready=o; 1.f31=1"},
      {"at/90 {5/80+22}0 o'clock/99", "", kDe, "0.forced=um $4; 0.ready=um; 1.f31=1"},
      // "am" and "pm" after the hour name the time of day.
      {"at/90 {9/80+22}0 am/31", "", kPl, "0.ready=o; 2.ready=rano; 2.code=99"},
      {"at/90 {7/80+22}0 pm/1", "", kPl, "2.ready=wieczorem"},
      {"at/90 {3/80+22}0 p.m/1", "", kPl, "2.ready=po południu"},
      {"at/90 {9/80+22}0 am/31", "", kDe, "2.ready=; 2.code=31"},
      {"at/90 {five/80}0 .", "", kPl, "0.forced=o $6; 1.f31=1"},
      {"at/90 {25/80+22}0 .", "", kPl, "0.forced=; 1.f31=0"},
      {"at/90 {5/80+22 people/15}0", "", kPl, "0.forced=; 1.f31=0"},
      {"died/52 at/90 {80/80+22}0 o'clock/99", "0.lemma=die", kPl, "1.forced=; 2.f31=0"},
      // "on" + a date: the genitive only on a month after the day.
      {"on/90 {5/80+22}0 {May/1+33}0", "", kPl, "0.forced=(nie tłumacz) $2; 2.case=2"},
      {"on/90 {12.05.2020/80+30}0 {he/82}6", "", kPl, "0.forced=(nie tłumacz) $2; 2.case=-1"},
      // "on May 5, 2020": the month after the day, the comma not written.
      {"on/90 {May/1+33}0 {5/80+22}0 , {2020/80+34}0", "", kPl,
       "0.forced=(nie tłumacz) $2; 1.text=5; 1.f30=1; 1.f122=1; 2.text=May; 2.case=2; 2.f122=1; 3.out=0; 4.f122=1"},
      {"on/90 Jan/1 5/80+22 {2020/80+34}0", "1.lemma=Jan", kPl, "1.text=5; 2.text=Jan; g1.kind=0; g2.kind=0"},
      {"on/90 {Jan1/1}4 {5/80+22}0", "", kPl, "0.forced=(nie tłumacz) $2; 1.text=5; 2.text=Jan1; 2.case=2"},
      // "on Wed Jan 5": the weekday alone after "on", the date after it bare.
      {"on/90 {Wed1/1+32 Jan1/1}4 {5/80+22}0", "", kPl,
       "0.forced=w $4; 1.text=Wed1; g1.kind=4; g1.case=4; 2.text=5; 2.f30=1; 3.text=Jan1; 3.case=2"},
      {"on/90 {Monday/1+32}4 {May/1+33}0 {5/80+22}0", "", kPl, "0.forced=w $4; 2.text=5; 3.text=May; 3.case=2"},
      {"on/90 {Monday/1+32}4 , {May/1+33 5/80+22}0", "", kPl, "0.forced=w $4; 2.text=,; 3.text=5; 4.text=May; 4.case=2"},
      {"on/90 {Wed1/1+32 Jan1/1}4 {5/80+22}0", "", kDe, "0.forced=; 2.text=Jan1"},
      // "by 2010".
      {"by/90 {2010/80}0", "", kPl, "0.forced=do $2; g1.case=2"},
      {"by/90 {2010/80}0", "", kDe, "0.forced=bis $4; g1.case=4"},
      {"by/90 {5/80+22}0 o'clock/99", "", kPl, "0.forced=do $2; g1.case=2"},
      {"by/90 {5/80+22}0 people/15", "", kPl, "0.forced="},
      {"{May/1+33 2020/80+34}0", "", kPl, "0.code=1; 0.f179=1; 0.f183=1"},
      // "half past 5", "quarter past 5", "at 10 minutes past 5".
      {"{half/1}0 past/90 {5/80+22}0", "", kPl, "0.forced=trzydzieści minut; 1.forced=po $6; 2.f31=1; g2.case=6"},
      {"{half/1}0 past/90 {5/80+22}0", "", kDe, "0.forced=halb; 1.forced=nach $3; g2.case=3"},
      {"{a/80 quarter/1}0 past/90 {5/80+22}0", "", kPl, "1.forced=kwadrans *11; 1.f183=1; 2.forced=po $6; 3.f31=1"},
      {"{half/1}0 -/99 past/90 {5/80+22}0", "", kPl, "0.forced=trzydzieści minut; 3.f31=1"},
      {"at/90 {ten/80 minutes/15}0 past/90 {5/80+22}0", "2.lemma=minute", kPl,
       "0.out=0; 1.f31=0; 2.case=2; g2.case=4; 3.forced=po $6; 4.f31=1"},
      // "minutes" is its own base form; "at a quarter past", "at half past".
      {"at/90 {ten/80 minutes/15}0 past/90 {5/80+22}0", "", kPl, "0.out=0; 2.case=2; g2.case=4; 4.f31=1"},
      {"at/90 {a/117 quarter/1}0 past/90 {5/80+22}0", "", kPl,
       "0.out=0; 2.forced=kwadrans *11; 3.forced=po $6; 4.f31=1; g2.case=4"},
      {"at/90 {half/1}0 past/90 {5/80+22}0", "", kPl, "0.out=0; 1.forced=trzydzieści minut; 3.f31=1"},
      {"at/90 {half/1}0 past/90 {5/80+22}0", "", kDe, "0.out=1; 1.forced=halb"},
      {"{it/82}6 is/32 {5/80+22}0", "", kPl, "1.forced=; 2.f31=1"},
      {"{half/1}0 past/90 {25/80+22}0", "", kPl, "0.forced=; 2.f31=0"},
  };
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::AnalyseDatesAndClockTimes);

  EnglishUtterance moved("on/90 {May/1+33}0 {5/80+22}0 , {2020/80+34}0", set.Subset);
  moved->AnalyseDatesAndClockTimes();
  EXPECT_EQ(DescribeWords(*moved), "on/90 {5/80}0 {May/1}0 , {2020/80}0");
  // One blank stays where the comma before the year is hidden (the blanks
  // stand before the words, as the segmenter leaves them).
  EnglishUtterance spaced("on/90 {May/1+33 5/80+22}4 , {2020/80+34}0", set.Subset);
  for (int i = 0; i < spaced->WordCount(); ++i) {
    spaced->GetWords()->BeforeAfter(i).Before = i == 0 || spaced->WordIs(i, ",", false, false) ? "" : " ";
    spaced->GetWords()->BeforeAfter(i).After.clear();
  }
  spaced->AnalyseDatesAndClockTimes();
  std::string spelt;
  for (int i = 0; i < spaced->WordCount(); ++i)
    if (spaced->Word(i)->OutputFlag != 0)
      spelt += spaced->GetWords()->BeforeAfter(i).Before + spaced->Word(i)->Text + spaced->GetWords()->BeforeAfter(i).After;
  EXPECT_EQ(spelt, " 5 May 2020");
  EnglishUtterance weekday("on/90 {Wed1/1+32 Jan1/1}4 {5/80+22}0", set.Subset);
  weekday->AnalyseDatesAndClockTimes();
  EXPECT_EQ(DescribeWords(*weekday), "on/90 {Wed1/1}4 {5/80}0 {Jan1/1}0");
  EnglishUtterance joined("on/90 {May/1+33}0 5/80+22 {2020/80+34}0", set.Subset);
  joined->AnalyseDatesAndClockTimes();
  EXPECT_EQ(DescribeWords(*joined), "on/90 {5/80 May/1}0 {2020/80}0");
}

TEST(EnglishDatesQuantities, TimeAndOfPhrases) {
  FixtureDictionarySet set(DateFixture(), "dates_quantities");
  const FieldCase cases[] = {
      // "some of the books", "half of the cake".
      {"{some/80}0 of/90 {the/80 books/15}0", "", kPl, "1.forced=z $2; g2.kind=4"},
      {"{some/80}0 of/90 {the/80 books/15}0", "", kDe, "1.forced=; g2.kind=4; g2.case=2"},
      {"{half/80}0 of/90 {the/80 cake/1}0", "", kPl, "1.out=0; g2.kind=0"},
      // "the best of them".
      {"{the/80 best/21}0 of/90 {them/82}0", "1.deg=2", kPl, "2.forced=z $2; g1.flag21=1; g1.flag25=0; g3.kind=4"},
      {"in/90 {the/80 best/21}4 of/90 {them/82}0", "2.deg=2", kPl, "g1.flag21=1; g1.flag25=1"},
      {"{the_most/80 beautiful/21}0 of/90 {them/82}0", "", kPl, "2.forced=z $2; g3.kind=4"},
      // "a table of wood", "a cup of the tea"; a word that governs "of" keeps it.
      {"{a/80 table/1}0 of/90 {wood/1}0", "", kPl, "2.forced=z $2; 2.out=1; g3.kind=20"},
      {"{a/80 cup/1}0 of/90 {tea/1}0", "", kPl, "2.forced=; 2.out=0; g3.kind=20"},
      {"{a/80 cup/1}0 of/90 {tea/1}0", "", kDe, "2.out=1; g3.kind=20"},
      {"{a/80 cup/1}0 of/90 {the/80 tea/1}0", "", kDe, "2.out=0; g3.kind=20"},
      {"{proud/21}17 of/90 {it/82}0", "", kPl, "1.out=1; g2.kind=0"},
      // "last year": the hidden preposition's genitive, "zeszłego roku", "przyszłego roku".
      {"{last/21 year/1}0 .", "", kPl, "0.out=0; 1.forced=zeszły *5; g2.kind=4; g2.case=2"},
      {"{next/21 year/1}0 .", "", kPl, "1.forced=przyszły *5; g2.case=2"},
      {"{next/21 day/1}0 .", "", kPl, "1.forced=; g2.case=2"},
      {"{last/21 year/1}0 .", "", kDe, "1.forced=; g2.kind=4; g2.case=0"},
      {"{that1/81 day/1}0 .", "", kPl, "0.out=0; g2.kind=4; g2.case=2"},
  };
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::MarkTimeAndOfPhrases);

  // "last year": the hidden preposition, not written, before the time group.
  struct TimeCase {
    const char* row;
    const char* expected;
  } times[] = {
      {"{last/21 year/1}0 .", "praep1/1 {last/21 year/1}4"},
      {"{the/80 two/80*80:55 last/21 year/1}0", "{the/80 two/80 last/21 year/1}0"},
      {"{two/80*80:55 last/21 years/15}0", "{two/80 last/21 years/15}0"},
      {"{two/80*80:55 last/21 year/1}0", "praep1/1 {two/80 last/21 year/1}4"},
      {"{last/21 year/1}0 came/52", "{last/21 year/1}0 came/52"},
      {"in/90 {last/21 year/1}4", "in/90 {last/21 year/1}4"},
  };
  for (const TimeCase& c : times) {
    EnglishUtterance u(c.row);
    u->MarkTimeAndOfPhrases();
    EXPECT_EQ(DescribeWords(*u), c.expected) << c.row;
    if (u->WordIs(0, "praep1", false, false)) {
      EXPECT_EQ(u->Word(0)->OutputFlag, 0) << c.row;
    }
  }
}

TEST(EnglishDatesQuantities, Quantities) {
  FixtureDictionarySet set(DateFixture(), "dates_quantities");
  const FieldCase cases[] = {
      {"{many/80 people/15}0", "g0.num=2", kPl, "0.forced=wiele *53; 0.f204=1"},
      {"{many/80}0 who1/82", "g0.num=2", kPl, "0.forced=wielu *53; 0.tgen=0; g0.tgen=0"},
      // The numeral mark holds for every target.
      {"{many/80 people/15}0", "g0.num=2", kDe, "0.forced=; 0.f204=1"},
      {"{much/80 water/1}0", "", kPl, "0.forced="},
      {"with/90 {much/80 money/1}4", "", kPl, "1.forced=duża *5 ilość *2"},
      {"in/90 {few/80 days/15}4", "g1.num=2", kPl, "1.forced=kilka *53; 1.f204=1"},
      {"{few/80 days/15}0", "g0.num=2", kPl, "0.forced="},
      {"{most/80 people/15}0", "", kPl, "0.forced=większość *2; 0.tnum=1"},
      {"{most/80}0 of/90 {the/80 people/15}0", "", kPl, "0.forced=większość *2; 1.out=0"},
      {"{most/80 water/1*1:04}0", "", kPl, "0.forced="},
      // The age after "age of"; 150 is out of range.
      {"at/90 {the/80 age/1}0 of/90 {30/80+22}0", "", kPl, "4.suffix= lat"},
      {"at/90 {the/80 age/1}0 of/90 {150/80+22}0", "", kPl, "4.suffix="},
      {"{5/80+22}0 percent/1", "", kPl, "1.forced=procent *19"},
      {"{5/80+22}0 percent/1", "", kDe, "1.forced=; 1.case=1"},
      {"at/90 {5/80+22}0 .", "", kPl, "1.f31=1"},
      {"died/52 at/90 {5/80+22}0 .", "0.lemma=die", kPl, "2.f31=0"},
      {"at/90 {30/80+22}0 past/90", "", kPl, "0.out=0; 1.f31=0"},
      // "o'clock" is not written in Polish ("o piątej"); German keeps "Uhr".
      {"{5/80+22}0 o'clock/99", "", kPl, "0.f31=1; 1.out=0"},
      {"{5/80+22}0 o'clock/99", "", kDe, "0.f31=1; 1.out=1"},
      // "he is 30": "ma 30 lat"; only for a person.
      {"{he/82+155}6 is/32 {30/80+22}0 .", "1.lemma=be", kPl, "1.forced=mieć *8 $4; 2.suffix= lat; g2.case=4"},
      {"{he/82+155}6 is/32 about/99 {30/80+22}0 .", "1.lemma=be", kPl, "1.forced=mieć *8 $4"},
      {"{it/82}6 is/32 {30/80+22}0 .", "1.lemma=be", kPl, "1.forced=; 2.suffix="},
      {"{he/82+155}6 is/32 {130/80+22}0 .", "1.lemma=be", kPl, "1.forced="},
      {"{he/82+155}6 is/32 {30/80+22}0 .", "1.lemma=be", kDe, "1.forced=; 2.suffix="},
      // "two hundred and five": "and" goes only before a number word.
      {"two/80 hundred/80 and/91 five/80", "", kPl, "2.out=0"},
      {"two/80 hundred/80 and/91 5/80+22", "", kPl, "2.out=1"},
      {"{one/80 thousand/80}0", "", kPl, "0.tnum=1; 1.tnum=1"},
      // "a thousand" is one thousand; a number counts the thousands ("dwa tysiące").
      {"{a/117 thousand/80 books/15}0", "", kPl, "1.tnum=1"},
      {"{two/80 thousand/80 books/15}0", "", kPl, "0.tgen=1; 1.tnum=-1"},
      {"{two/80 books/15}0", "", kPl, "0.tgen=-1"},
      // The tens before the units: only the units count the noun.
      {"{twenty/80 -/99 five/80 books/15}0", "", kPl, "0.f204=0; 2.f204=1"},
      {"{twenty/80 five/80 books/15}0", "", kPl, "0.f204=0; 1.f204=1"},
      {"{twenty/80 books/15}0", "", kPl, "0.f204=1"},
      {"a_thousand/80", "", kPl, "0.tnum=1"},
      // Numerals inside their group.
      {"{five/80 books/15}0", "", kPl, "0.f204=1"},
      {"{the/80 books/15}0", "", kPl, "0.f204=0"},
      {"{fifth/80+23 book/1}0", "", kPl, "0.f204=0"},
      {"{a/80 five/80 years_old/21 boy/1}0", "", kPl, "0.tnum=1; 0.tgen=1; 1.f204=1"},
      {"{5/80+22+27 million/80}0", "", kPl, "0.f204=1; 1.f205=1; 1.tnum=2"},
      {"{two/80+22}0 of/90 {the/80 boys/15}0", "g3.gen=0", kPl, "g0.gen=0; g0.flag21=1"},
  };
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::RenderQuantities);
}

TEST(EnglishDatesQuantities, GroupCaseChoosesDuzoOrWiele) {
  FixtureDictionarySet set(DateFixture(), "dates_quantities");
  struct Row {
    int targetCase, caseNumber;
    const char* forced;
  } rows[] = {{0, 0, "dużo *6"}, {4, 2, "dużo *6"}, {2, 4, "dużo *6"}, {2, 2, "wiele *53"}, {6, 3, "wiele *53"}};
  for (const Row& r : rows) {
    EnglishUtterance u("{a_lot_of/80 water/1}0", set.Subset);
    u->GroupOf(0)->TargetCase = r.targetCase;
    u->GroupOf(0)->Case = r.caseNumber;
    u->RenderQuantities();
    EXPECT_EQ(testing_support::ForcedEquivalent(*u->Word(0)), r.forced) << r.targetCase << " " << r.caseNumber;
  }
}

}  // namespace
}  // namespace vrk
