// The early lexical passes: articles and dates, capitalised words, number
// and unit compounds, fixed phrases, contractions and the first narrowing
// of ambiguous codes, each on row utterances (with fixture dictionaries and
// categories where a rule reads them).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/foundations/language_table.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::DescribeWords;
using testing_support::EngineLines;
using testing_support::EnglishUtterance;
using testing_support::ExpectPassOnRows;
using testing_support::FixtureDictionarySet;
using testing_support::FixtureLines;

// The categories the passes read, and a few entries to re-text into.
FixtureDictionarySet Fixture(const char* folder) {
  return FixtureDictionarySet(
      {{"eng5.skt",
        kKindCategories,
        EngineLines({"weekday$=Monday,Friday,Saturday", "weekdayshort$=Mon,Wed,Fri,Sun", "monthnameshort$=Jan,Feb,Dec",
                     "language$=Polish,English,German"})},
       {"engpol5.sg",
        kKindMain,
        EngineLines({"Wed1_#1 środa *2", "Sun1_#1 niedziela *2", "Jan1_#1 styczeń *14", "wed_#8 poślubić *9", "sun_#1 słońce *3", "Job_#1 Hiob *1", "Black_#1 Black *1",
         "Jan_#1 Jan *1", "Feb_#1 luty *1", "black_#4 czarny *5", "speed_#1 prędkość *2", "job_#1 praca *2",
         "year_#1 rok *11", "five_#55 pięć *53"})}},
      folder);
}

// The words with their spacing, as the output would join them.
std::string Spelt(TWypowiedzenieEn& u) {
  std::string text = u.GetWords()->LeadingText;
  for (int i = 0; i < u.WordCount(); ++i)
    text += u.GetWords()->BeforeAfter(i).Before + u.Word(i)->Text + u.GetWords()->BeforeAfter(i).After;
  return text;
}

// --- Position 1 ---

TEST(EnglishEarlyLexical, QuotedIKeepsNoSentenceCapital) {
  struct Case {
    const char* row;
    bool quoteIntro;
    int capital;
  } cases[] = {
      {"^I", true, 0},
      {"^I", false, 1},
      {"^We", true, 1},
      {"I", true, 0},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row);
    u->FollowsQuoteIntro = c.quoteIntro ? 1 : 0;
    u->FixArticlesAndDates();
    EXPECT_EQ(u->Word(0)->SourceCapital, c.capital) << c.row << " " << c.quoteIntro;
  }
}

TEST(EnglishEarlyLexical, ArticlesLeaveAPolishOutputAndLivesIsAVerb) {
  struct Case {
    int target;
    int articleOutput;
  } cases[] = {{kLangPolish, 0}, {kLangGerman, 1}};
  for (const Case& c : cases) {
    EnglishUtterance u("the/116 dog/1 a/117 cat/1 lives/15 this/105", nullptr, c.target);
    u->FixArticlesAndDates();
    EXPECT_EQ(u->Word(0)->OutputFlag, c.articleOutput) << c.target;
    EXPECT_EQ(u->Word(2)->OutputFlag, c.articleOutput) << c.target;
    EXPECT_EQ(u->Word(5)->OutputFlag, 1) << c.target;
    EXPECT_EQ(DescribeWords(*u), "the/116 dog/1 a/117 cat/1 lives/17 this/105");
  }
}

TEST(EnglishEarlyLexical, ShortWeekdaysAndJanuaryBeforeAMonthAreTheirDateWords) {
  FixtureDictionarySet set = Fixture("early_dates");
  struct Case {
    const char* row;
    const char* expected;
  } cases[] = {
      // The capitalised token is looked up as "wed" (the verb).
      {"^Wed Jan 5", "Wed1/1 Jan1/1 5/80"},
      {"^Sun Feb 5", "Sun1/1 Feb/1 5/80"},
      // The weekday's own base form is in the category.
      {"Mon/1 Jan 5", "Mon/1 Jan1/1 5/80"},
      // No lower-case word took the token: it kept its capital.
      {"Wed/1 Jan 5", "Wed1/1 Jan1/1 5/80"},
      {"Sun/1 Dec 24", "Sun1/1 Dec/1 24/80"},
      // "Jan" before a day of the month is the month; a name elsewhere.
      {"on/90 Jan 5", "on/90 Jan1/1 5/80"},
      {"Jan 50", "Jan/1 50/80"},
      {"Jan came/52", "Jan/1 came/52"},
      // A lower-case "wed" without any capital stays a verb, and so does "Jan".
      {"wed Jan", "wed/31 Jan/1"},
      {"^Wed May", "wed/31 May/1"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row, set.Subset);
    u->FixArticlesAndDates();
    EXPECT_EQ(DescribeWords(*u), c.expected) << c.row;
  }
  // The variants are looked up again and lose the initial-capital flag.
  EnglishUtterance u("^Wed Jan 5", set.Subset);
  u->Word(0)->InitialCapital = 1;
  u->FixArticlesAndDates();
  ASSERT_GT(u->Word(0)->Meanings.Count(), 0);
  EXPECT_EQ(u->Word(0)->Meanings.GetItem(0).Headword, "Wed1");
  EXPECT_EQ(u->Word(0)->InitialCapital, 0);
  ASSERT_GT(u->Word(1)->Meanings.Count(), 0);
  EXPECT_EQ(u->Word(1)->Meanings.GetItem(0).Headword, "Jan1");
}

// --- Position 2 ---

TEST(EnglishEarlyLexical, CapitalisedCommonWords) {
  FixtureDictionarySet set = Fixture("early_capitals");
  struct Case {
    const char* row;
    const char* expected;
    int word;
    int sourceCapital;
    int initialCapital;
  } cases[] = {
      // At the start of a sentence: looked up lower-cased, the capital kept.
      {"^Job done", "job/1 done/1", 0, 1, 0},
      // Word 0 without the source capital gets the initial-capital flag.
      {"Job done", "job/1 done/1", 0, 0, 1},
      // Inside the sentence only with the source capital.
      {"the ^Job", "the/1 job/1", 1, 1, 0},
      {"the Job", "the/1 Job/1", 1, 0, 0},
      // "Black" before a weekday.
      {"on Black Friday", "on/1 black/21 Friday/1", 1, 0, 1},
      {"on Black Sunday", "on/1 Black/1 Sunday/1", 1, 0, 0},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row, set.Subset);
    u->ResolveCapitalisedWords();
    EXPECT_EQ(DescribeWords(*u), c.expected) << c.row;
    EXPECT_EQ(u->Word(c.word)->SourceCapital, c.sourceCapital) << c.row;
    EXPECT_EQ(u->Word(c.word)->InitialCapital, c.initialCapital) << c.row;
  }
  EnglishUtterance black("on Black Friday", set.Subset);
  black->ResolveCapitalisedWords();
  EXPECT_EQ(black->Word(2)->InitialCapital, 1);
}

TEST(EnglishEarlyLexical, HadAfterANumberWordAndMoneyBeforeMillions) {
  ExpectPassOnRows(&TWypowiedzenieEn::ResolveCapitalisedWords, {
      {"two/80*80:55 had/31", "two/80 had/52"},
      // A number token or an ordinal before "had" is no such number word.
      {"2/80+22 had/31", "2/80 had/31"},
      {"second/80*80:455 had/31", "second/80 had/31"},
      {"$5/80+27 million/80", "$5/80 million/80"},
      {"$5/1+27 million/1", "$5/80 million/1"},
      {"$5/1+27 thousand/1", "$5/1 thousand/1"},
  });
}

// --- Position 3 ---

TEST(EnglishEarlyLexical, NumberUnitCompounds) {
  const FeatureSet shown{134, 144, 145, 146, 205};
  struct Case {
    const char* row;
    const char* expected;
    int hyphenOutput;
    int hyphenTranslate;
    const char* hyphenReady;
  } cases[] = {
      // A number token: the hyphen stays as a literal.
      {"5/80+22+145 -+144 year/1+146 plan/1", "5/80+134+145+205 -+144 year/22+134+146 plan/1", 1, 0, "-"},
      // A number word: the hyphen leaves the output.
      {"five/80*80:55+145 -+144 year/1+146 plan/1", "five/80+134+145+205 -+134+144 year/22+134+146 plan/1", 0, 1,
       ""},
      // No number, or no unit: nothing.
      {"big/21+145 -+144 year/1+146", "big/21+145 -+144 year/1+146", 1, 1, ""},
      {"5/80+22+145 -+144 plan/1+146", "5/80+145 -+144 plan/1+146", 1, 1, ""},
      // A unit that is no part of the token.
      {"5/80+22 - year/1", "5/80 - year/1", 1, 1, ""},
      // An age: "-old" leaves the list and the unit ends the token.
      {"10/80+22+144+145 -+144 year/1+144+145 -+144 old/21+144+146 car/1",
       "10/80+134+144+145+205 -+144 year/22+134+144+146 car/1", 1, 0, "-"},
      {"ten/80*80:55+144+145 -+144 year/1+144+145 -+144 old/21+144+146 car/1",
       "ten/80+134+144+145+205 -+134+144 year/22+134+144+146 car/1", 0, 1, ""},
      // "-old" after no unit stays.
      {"10/80+22+144+145 -+144 plan/1+144+145 -+144 old/21+144+146",
       "10/80+144+145 -+144 plan/1+144+145 -+144 old/21+144+146", 1, 1, ""},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row);
    u->JoinNumberUnitCompounds();
    EXPECT_EQ(DescribeWords(*u, shown), c.expected) << c.row;
    const TWypSlowoEn& hyphen = *u->Word(1);
    EXPECT_EQ(hyphen.OutputFlag, c.hyphenOutput) << c.row;
    EXPECT_EQ(hyphen.TranslateFlag, c.hyphenTranslate) << c.row;
    EXPECT_EQ(hyphen.ReadyRendering, c.hyphenReady) << c.row;
  }
}

TEST(EnglishEarlyLexical, NumberWordAndUnitBeforeANounAreOneToken) {
  const FeatureSet shown{134, 144, 145, 146, 205};
  struct Case {
    const char* row;
    const char* expected;
  } cases[] = {
      // The number of the token governs no case ("dziesięciodolarowy banknot").
      {"ten/80*80:55 dollar/1 bill/1", "ten/80+134+144+145+205 dollar/22+134+144+146 bill/1"},
      {"ten/80*80:55 dollar/1 bills/15", "ten/80+134+144+145+205 dollar/22+134+144+146 bills/15"},
      // A noun that may still be read as a verb.
      {"ten/80*80:55 dollar/1 bill/4", "ten/80+134+144+145+205 dollar/22+134+144+146 bill/4"},
      // Before a verb, or with a number token, the words stay apart.
      {"ten/80*80:55 dollar/1 went/51", "ten/80 dollar/1 went/51"},
      {"ten/80*80:55 dollar/1 buys/32", "ten/80 dollar/1 buys/32"},
      {"10/80+22 dollar/1 bill/1", "10/80 dollar/1 bill/1"},
      // "second" of "second-rate" before an adjective.
      {"second/4+145 -+144 rate/21+146", "second/21+145 -+144 rate/21+146"},
      {"second/4+145 -+144 rate/1+146", "second/4+145 -+144 rate/1+146"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row);
    u->JoinNumberUnitCompounds();
    EXPECT_EQ(DescribeWords(*u, shown), c.expected) << c.row;
  }
  EnglishUtterance u("ten/80*80:55 dollar/1 bill/1");
  u->JoinNumberUnitCompounds();
  EXPECT_EQ(u->GetWords()->BeforeAfter(0).After, "");
  EXPECT_EQ(u->GetWords()->BeforeAfter(1).Before, "");
  EXPECT_EQ(u->GetWords()->BeforeAfter(1).After, " ");
}

// A unit whose number and hyphen are nested in it.
TEST(EnglishEarlyLexical, NestedNumberAndHyphenJoinTheUnit) {
  struct Case {
    const char* number;
    int numberCode;
    bool numberToken;
    int unitCode;
  } cases[] = {{"5", 80, true, 22}, {"big", 21, false, 1}};
  for (const Case& c : cases) {
    EnglishUtterance u("year/1 plan/1");
    TWypSlowoEn& unit = *u->Word(0);
    unit.SubWordList = std::make_unique<TWypSlowaEn>(kLangEnglish, kLangPolish, nullptr);
    for (const char* text : {c.number, "-"})
      unit.SubWordList->AddWord(text, "", "", {}, false, 0, 1, FeatureSet{feature::VerbatimToken});
    TCustomWypSlowo& number = *unit.SubWordList->GetWord(0);
    number.SetWorkText(c.number);
    number.GrammarCode = c.numberCode;
    if (c.numberToken) number.IncludeFeature(feature::Number);
    unit.SubWordList->GetWord(1)->SetWorkText("-");
    u->JoinNumberUnitCompounds();
    EXPECT_EQ(unit.GrammarCode, c.unitCode) << c.number;
    EXPECT_EQ(number.HasFeature(205), c.numberToken) << c.number;
    EXPECT_EQ(unit.SubWordList->GetWord(1)->ReadyRendering, c.numberToken ? "-" : "") << c.number;
  }
}

TEST(EnglishEarlyLexical, TheSpeedOfACompoundIsAGear) {
  FixtureDictionarySet set = Fixture("early_speed");
  struct Case {
    int target;
    const char* expected;
  } cases[] = {{kLangPolish, "bieg"}, {kLangGerman, "prędkość"}};
  for (const Case& c : cases) {
    EnglishUtterance u("5+145 - speed+146 box", set.Subset, c.target);
    u->Word(0)->IncludeFeature(feature::Number);
    u->JoinNumberUnitCompounds();
    u->Word(2)->SelectMeanings();
    u->Word(2)->BuildTranslations();
    EXPECT_EQ(EngineToUtf8(u->Word(2)->FirstEquivalent(false)), c.expected) << c.target;
  }
}

// --- Position 4 ---

TEST(EnglishEarlyLexical, FixedPhrasesSplitOrStay) {
  const FeatureSet shown{5};
  ExpectPassOnRows(&TWypowiedzenieEn::SplitFixedPhrases, {
      // Never split.
      {"in_order_to go/31", "in_order_to go/31"},
      {"for_a_long_time dog/1", "for_a_long_time dog/1"},
      // At once before a noun, a clitic, a noun-first code or a capitalised adjective.
      {"in_short words/15", "in/1+5 short/1 words/15"},
      {"for_good skrot1", "for/1+5 good/1 skrot1"},
      {"on_the_whole house/4*4:1", "on/1+5 the/1 whole/1 house/4"},
      {"x_Y/252 great/21", "x/1+5 Y/1 great/21"},
      {"x_y/252 great/21", "x_y/252 great/21"},
      {"x_y/252 dog/1", "x/1+5 y/1 dog/1"},
      // The list is compared exactly: "of Old" is not "of old".
      {"of_Old great/21", "of_Old great/21"},
      {"in_short ,", "in_short ,"},
      // By the words around them.
      {", but_for you", ", but/1+5 for/1 you"},
      {"but_for you", "but_for you"},
      {"in/90 that_of", "in/90 that/1+5 of/1"},
      {"like/31*31*90 that_of", "like/31 that/1+5 of/1"},
      {"is/32 that_of", "is/32 that_of"},
      {"would like_that", "would like/1+5 that/1"},
      {"I like_that", "I like/1+5 that/1"},
      {"you like_that", "you like_that"},
      {"the north_of England", "the north/1+5 of/1 England"},
      {"big/21 south_of", "big/21 south/1+5 of/1"},
      {"these/105 east_of", "these/105 east/1+5 of/1"},
      {"north_of England", "north_of England"},
      {"go/31 north_of", "go/31 north_of"},
  }, shown);
}

// "Old Polish-English": a language before a hyphen and a language.
TEST(EnglishEarlyLexical, APhraseEndingInALanguageSplitsBeforeAHyphenAndALanguage) {
  FixtureDictionarySet set = Fixture("early_languages");
  struct Case {
    const char* row;
    const char* expected;
  } cases[] = {
      {"old_Polish - English", "old Polish - English"},
      {"old_Polish - big", "old_Polish - big"},
      {"old_car - English", "old_car - English"},
      {"old_Polish , English", "old_Polish , English"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row, set.Subset);
    u->SplitFixedPhrases();
    for (int i = 0; i < u->WordCount(); ++i) u->Word(i)->GrammarCode = -1;
    EXPECT_EQ(DescribeWords(*u), c.expected) << c.row;
  }
}

TEST(EnglishEarlyLexical, ASplitTokenKeepsItsSpacingCapitalsAndPartsInPlace) {
  EnglishUtterance u("in_short ? words/15");
  u->Word(0)->AllCapitals = 1;
  u->SplitFixedPhrases();
  ASSERT_EQ(u->WordCount(), 3);
  EXPECT_EQ(u->GetWords()->BeforeAfter(0).After, " ");
  EXPECT_EQ(u->GetWords()->BeforeAfter(1).After, "? ");
  EXPECT_EQ(u->Word(1)->AllCapitals, 1);
  // A part that falls apart again stays where it stood.
  EnglishUtterance v("the north-west_of England");
  v->SplitFixedPhrases();
  EXPECT_EQ(DescribeWords(*v), "the north/1 - west/1 of/1 England");
  EXPECT_EQ(Spelt(*v), "the north-west of England");
}

// --- Position 5 ---

TEST(EnglishEarlyLexical, CliticSBecomesIsHasOrUs) {
  ExpectPassOnRows(&TWypowiedzenieEn::ResolveContractions, {
      {"it skrot1 been", "it has/1 been"},
      {"he skrot1 gone/53*53:7", "he has/1 gone/53"},
      {"it skrot1 done/53*53:6", "it is/1 done/53"},
      {"she skrot1 done/53*53:6", "she has/1 done/53"},
      {"he skrot1 called/53*53:7", "he is/1 called/53"},
      {"nothing skrot1 very/99 gone/53*53:7", "nothing has/1 very/99 gone/53"},
      {"he skrot1 even gone/53*53:7", "he has/1 even gone/53"},
      {"he skrot1 big/21", "he is/1 big/21"},
      {"everyone skrot1 a", "everyone is/1 a"},
      {"everyone/82*82 skrot1 here", "everyone/65 here"},
      {"there skrot1 no", "there is/1 no"},
      {"like_that skrot1 all", "like_that is/1 all"},
      {"let skrot1 go", "let us/1 go"},
  });
  // "is" and "has" get a blank before them (the token had none); "us" too.
  for (const char* row : {"he skrot1 big/21", "let skrot1 go"}) {
    EnglishUtterance u(row);
    u->GetWords()->BeforeAfter(0).After.clear();
    u->ResolveContractions();
    EXPECT_EQ(u->GetWords()->BeforeAfter(1).Before, " ") << row;
  }
}

TEST(EnglishEarlyLexical, CliticSMarksAPossessive) {
  struct Case {
    const char* row;
    bool notInDictionary;
    const char* expected;
    int notInDictionaryAfter;
  } cases[] = {
      // A word without a noun reading that the dictionary knows takes "'s" into its text.
      {"yesterday/99*99 skrot1 news/1", false, "yesterday's/1 news/1", 1},
      {"going/60*41 skrot1 news/1", false, "going/62 news/1", 0},
      {"running/41*41 skrot1 news/1", false, "running/61 news/1", 0},
      // The noun homographs of modals.
      {"the can/31*31*1 skrot1 lid", false, "the can1/65 lid", 1},
      {"the will/31*31*1 skrot1 lid", false, "the will2/65 lid", 1},
      {"the will/31*31 skrot1 lid", false, "the will's/1 lid", 1},
      {"the like/90*90*1 skrot1 lid", false, "the like1/65 lid", 1},
      // Nouns, unknown words, the listed words and pronouns in -body, -one, -thing.
      {"dog/4*31*1 skrot1 lid", false, "dog/65 lid", 0},
      {"dogs/17*32*15 skrot1 lid", false, "dogs/66 lid", 0},
      {"Smith/1 skrot1 lid", true, "Smith/65 lid", 1},
      {"today/99*99 skrot1 news", false, "today/65 news", 0},
      {"somebody/82*82 skrot1 car", false, "somebody/65 car", 0},
      {"anyone/82*82 skrot1 car", false, "anyone/65 car", 0},
      {"ice_cream/31*31 skrot1 van", false, "ice_cream/65 van", 0},
      // "no one" takes "is".
      {"no_one/82*82 skrot1 car", false, "no_one/82 is/1 car", 0},
      // At the start there is nothing to mark.
      {"skrot1 car", false, "car", 0},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row);
    u->Word(0)->NotInDictionary = c.notInDictionary ? 1 : 0;
    u->ResolveContractions();
    EXPECT_EQ(DescribeWords(*u), c.expected) << c.row;
    const int owner = std::string(c.row).starts_with("the ") ? 1 : 0;
    EXPECT_EQ(u->Word(owner)->NotInDictionary, c.notInDictionaryAfter) << c.row;
  }
}

// The word after a possessive clitic keeps the spacing the deletion leaves
// it, whatever its text: "is" and "has" there get no second blank ("the
// dog's is big" once came out with two).
TEST(EnglishEarlyLexical, TheWordAfterAPossessiveKeepsItsSpacing) {
  FixtureDictionarySet set({{"engpol5.sg", kKindMain, EngineLines({"dog_#1 pies *1", "big_#4 duży *5"})}},
                           "early_possessive_spacing");
  EnglishUtterance plain("the dog's big", set.Subset);
  plain->ResolveContractions();
  ASSERT_EQ(DescribeWords(*plain), "the/1 dog/65 big/21");
  for (const char* row : {"the dog's is big", "the dog's has big"}) {
    EnglishUtterance u(row, set.Subset);
    u->ResolveContractions();
    ASSERT_EQ(u->WordCount(), 4) << row;
    EXPECT_EQ(u->GetWords()->BeforeAfter(2).Before, plain->GetWords()->BeforeAfter(2).Before) << row;
    EXPECT_EQ(u->GetWords()->BeforeAfter(1).After, plain->GetWords()->BeforeAfter(1).After) << row;
  }
}

TEST(EnglishEarlyLexical, CliticDBecomesHadOrWould) {
  struct Case {
    const char* row;
    const char* expected;
  } cases[] = {
      {"I skrot2 gone/53", "I had/1 gone/53"},
      {"I skrot2 told/51", "I had/1 told/51"},
      {"I skrot2 go/31", "I would/1 go/31"},
      {"I skrot2 never gone/53", "I had/1 never gone/53"},
      {"I skrot2 hardly_ever gone/11", "I had/1 hardly_ever gone/11"},
      {"I skrot2 never go/31", "I would/1 never go/31"},
      {"I skrot2 soon gone/53", "I would/1 soon gone/53"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row);
    u->GetWords()->BeforeAfter(0).After.clear();
    u->ResolveContractions();
    EXPECT_EQ(DescribeWords(*u), c.expected) << c.row;
    EXPECT_EQ(u->GetWords()->BeforeAfter(1).Before, " ") << c.row;
  }
}

TEST(EnglishEarlyLexical, APluralPhraseBeforeAnApostropheIsPossessive) {
  struct Case {
    const char* row;
    const char* after;
    const char* expected;
    const char* afterAfter;
  } cases[] = {
      {"the United_States/15 army", "'", "the United_States/66 army", ""},
      {"the United_States/1 army", "'", "the United_States/1 army", "'"},
      {"the States/15 army", "'", "the States/15 army", "'"},
      {"the United_States/15 army", " ", "the United_States/15 army", " "},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row);
    u->GetWords()->BeforeAfter(1).After = c.after;
    u->ResolveContractions();
    EXPECT_EQ(DescribeWords(*u), c.expected) << c.row;
    EXPECT_EQ(u->GetWords()->BeforeAfter(1).After, c.afterAfter) << c.row;
  }
}

// --- Position 6 ---

TEST(EnglishEarlyLexical, NarrowsCodesByTheCodeSet) {
  ExpectPassOnRows(&TWypowiedzenieEn::NarrowAmbiguousCodes, {
      {"shot/1*1*11", "shot/11"},
      {"morning/21*21*1", "morning/1"},
      {"x/1*1*51", "x/11"},
      {"x/51*1*51", "x/11"},
      {"x/1*1*52", "x/10"},
      {"x/15*15*32", "x/17"},
      {"x/15*15*17", "x/17"},
      {"x/21*21*51", "x/51"},
      {"x/21*21*53", "x/53"},
      {"x/1*1*35", "x/4"},
      {"x/21*21*41", "x/41"},
      {"x/99*99*41", "x/41"},
      {"x/1*1*21*41", "x/41"},
      // The current code outside the code set, or another set: nothing.
      {"x/5*1*51", "x/5"},
      {"shot/5*1*11", "shot/5"},
      {"x/1*1*51*53", "x/1"},
      {"x/1", "x/1"},
  });
  // A first meaning of lowered priority keeps the participle readings open;
  // user-dictionary meanings are not in the code set.
  EnglishUtterance lowered("x/21*21*51 y/21*21*41");
  lowered->Word(0)->Meanings.GetItem(0).PriorityMark = '1';
  lowered->Word(1)->Meanings.GetItem(0).PriorityMark = '1';
  lowered->NarrowAmbiguousCodes();
  EXPECT_EQ(DescribeWords(*lowered), "x/21 y/21");
  EnglishUtterance user("x/1*1*51");
  user->Word(0)->Meanings.GetItem(1).DictionaryKind = kKindUser;
  user->NarrowAmbiguousCodes();
  EXPECT_EQ(DescribeWords(*user), "x/1");
}

}  // namespace
}  // namespace vrk
