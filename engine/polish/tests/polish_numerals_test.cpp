// Numerals and times on builder utterances: the counted group joining the
// numeral's (Polish 5 and more, the thousand words, Russian 2-4 and the
// genitive plural numbers), German measure phrases, spans before "temu",
// clock times and years, and the adjustments of an English target.
#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "engine/polish/testing/polish_utterance_builder.h"
#include "polish_lookup_support.h"

namespace vrk {
namespace {

using testing_support::PolishTestDictionaries;
using testing_support::PolishUtterance;
using testing_support::PolishUtteranceOptions;
using testing_support::ProfilesGuard;

// The groups as "0-1:AD:2:8" (span, codes, number, "8" with flag 8), blank-separated.
std::string Groups(PolishUtterance& u) {
  // The result is compared as one string, so a group left over after a merge, or a missing one,
  // fails a case just as a wrong code does.
  std::string out;
  for (int g = 0; g < u->GetWords()->GroupCount(); ++g) {
    const TCustomWypGrupa& group = *u->Group(g);
    // Nothing is added when flag 8 is unset, so an expected "0-1:AD:0" also states that the group
    // has not been marked as counted.
    out += (g ? " " : "") + std::to_string(group.First) + "-" + std::to_string(group.Last) + ":" +
           EngineToUtf8(group.CaseNumberCodes) + ":" + std::to_string(group.Number) + (group.HasFlag(8) ? ":8" : "");
  }
  return out;
}

TEST(PolishNumerals, TheCountedGroupAndTheCount) {
  struct Case {
    const char* text;
    const char* groups;
  };
  // Letters stand for plural cases and digits for singular ones, and the noun's code decides the
  // merge: after "pięć" a noun with B joins and gives 0-1, while one with A stays 1-1:A:0 although
  // the numeral still gets number 2 and flag 8. The two "pięciu" rows with "chłopców" differ in
  // the numeral's #25 and its outcome: with it the group becomes ABD:2:8, without it B:0 is left
  // as it was.
  const Case cases[] = {
      // "pięć domów": one group in the genitive plural of the count.
      {"[N@AB pięć/pięć:151] [N@B&rdz=1 domów/dom:181]", "0-1:AD:2:8"},
      {"[N@AB pięć/pięć:151] [N@A&rdz=1 domy/dom:181]", "0-0:AB:2:8 1-1:A:0"},
      // "dwa domy" is one group already and stays as it is.
      {"[N@AD dwa/dwa:152 domy/dom:181]", "0-1:AD:0"},
      // "dwa tysiące złotych": the thousand word with its numeral counts.
      {"[N@AD dwa/dwa:152 tysiące/tysiąc:181] [N@B złotych/złoty:181]", "0-2:AD:2:8"},
      {"[N@AD pięciu/pięć:165#25 tysiącom/tysiąc:181] [N@B złotych/złoty:181]", "0-2:AD:2:8"},
      {"[N@AD kilka/kilka:165 tysięcy/tysiąc:181] [N@B złotych/złoty:181]", "0-1:AD:0 2-2:B:0"},
      // A thousand word with its numeral and nothing counted.
      {"[N@B pięć/pięć:151 tysięcy/tysiąc:181]", "0-1:AD:2:8"},
      // A numeral word with its genitive plural noun.
      {"[N@B pięciu/pięć:165#25 chłopców/chłopiec:181]", "0-1:ABD:2:8"},
      {"[N@B pięciu/pięć:165 chłopców/chłopiec:181]", "0-1:B:0"},
      // A numeral alone is plural.
      {"[N@14 sto/sto:151]", "0-0:14:2:8"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->AgreeNumerals();
    EXPECT_EQ(Groups(u), c.groups) << c.text;
  }
}

// Gender 1 is written on the noun's group and not on the numeral's, so finding it on the merged
// group shows that it came from the counted side.
TEST(PolishNumerals, TheMergedGroupTakesTheCountedGendersAndHead) {
  PolishUtterance u("[N@AB pięć/pięć:151#183] [N@B&rdz=1 dużych/duży:100 domów/dom:181]");
  u->AgreeNumerals();
  EXPECT_EQ(Groups(u), "0-2:AD:2:8");
  EXPECT_EQ(u.GroupOf(0).Gender, 1);
  // The head must end up on the noun, the last of the three words, and not on the numeral that
  // opens the merged group.
  EXPECT_TRUE(u.Word(2).HasFeature(feature::GroupHead));
  EXPECT_FALSE(u.Word(0).HasFeature(feature::GroupHead));

  // With nothing counted there is no noun to take a gender from, so the group's gender stays 0.
  PolishUtterance sto("[N@14 sto/sto:152]");
  sto->AgreeNumerals();
  EXPECT_EQ(sto.GroupOf(0).Gender, 0);
}

TEST(RussianNumerals, TwoToFourAndTheGenitivePlural) {
  struct Case {
    const char* text;
    const char* groups;
  };
  // Figures are judged by their ending: 2 and 32 join a noun with code 2, but 12 does not, and 25
  // joins a noun with code B where 21 does not. The codes of the result differ too: "dva" and
  // "dvadcat'_dva" leave the group at 1, while 2, 32, 25 and "pât'" turn it into AD.
  const Case cases[] = {
      {"[N@1 dva/dva:151] [N@2&rdz=1 doma/dom:181]", "0-1:1:2:8"},
      {"[N@1 2#22] [N@2 doma/dom:181]", "0-1:AD:2:8"},
      {"[N@1 32#22] [N@2 doma/dom:181]", "0-1:AD:2:8"},
      {"[N@1 12#22] [N@2 doma/dom:181]", "0-0:1:0 1-1:2:0"},
      {"[N@1 dvadcat'_dva/dvadcat'_dva:151] [N@2 doma/dom:181]", "0-1:1:2:8"},
      // The adjective between them, or after the noun, joins too.
      {"[N@1 dva/dva:151] [N@B bol'šix/bol'šoj:112] [N@2 doma/dom:181]", "0-2:1:2:8"},
      {"[N@1 dva/dva:151] [N@2 doma/dom:181] [N@B bol'šix/bol'šoj:112]", "0-2:1:2:8"},
      // "21 dom" counts with the nominative; "25 domov" with the genitive plural.
      {"[N@1 21#22] [N@B domov/dom:181]", "0-0:1:0 1-1:B:0"},
      {"[N@1 25#22] [N@B domov/dom:181]", "0-1:AD:2:8"},
      {"[N@1 pât'/pât':151] [N@B domov/dom:181]", "0-1:AD:2:8"},
  };
  for (const Case& c : cases) {
    // The source has to be named here, because the Polish cases above rely on the builder's
    // default.
    PolishUtterance u(c.text, {.Source = kLangRussian, .Target = kLangPolish});
    u->AgreeNumerals();
    EXPECT_EQ(Groups(u), c.groups) << c.text;
  }
}

TEST(PolishNumerals, GermanMeasurePhrasesTakeTheNominative) {
  struct Case {
    const char* text;
    bool measure;
  };
  // Both the measure word and the noun's number count: "litr" takes a singular genitive (2) but
  // not the plural B that "kilogram" accepts, and "kosz" is no measure at all.
  const Case cases[] = {
      {"[N@1 kilogram/kilogram:181] [N@B jabłek/jabłko:187]", true},
      {"[N@1 litr/litr:181] [N@2 mleka/mleko:187]", true},
      {"[N@1 litr/litr:181] [N@B jabłek/jabłko:187]", false},
      {"[N@1 kosz/kosz:181] [N@B jabłek/jabłko:187]", false},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Target = kLangGerman});
    u->MarkGermanMeasurePhrases();
    // GroupOf takes the position of a word, so this is the group of the measured noun, not of the
    // measure word before it.
    const TCustomWypGrupa& g = u.GroupOf(1);
    // A measure phrase needs all four together: kind 20, flag 15, the source code rewritten from B
    // or 2 to 1, and target case 1.
    EXPECT_EQ(g.Kind == 20 && g.HasFlag(15) && g.CaseNumberCodes == "1" && g.TargetCase == 1, c.measure) << c.text;
  }
  // The same words without the German target keep kind 0, so the pass checks the target itself.
  PolishUtterance english("[N@1 kilogram/kilogram:181] [N@B jabłek/jabłko:187]");
  english->MarkGermanMeasurePhrases();
  EXPECT_EQ(english.GroupOf(1).Kind, 0);
}

TEST(PolishNumerals, SpansBeforeTemu) {
  struct Case {
    const char* text;
    int kind;
  };
  // Kind 50 needs a counted span and "temu" or "nazad" right after it; "rok" without a numeral
  // stays 0. A group that already has a kind, 11 here, keeps it.
  const Case cases[] = {
      {"[N@AD dwa/dwa:152 lata/rok:181] temu/temu:168", 50},
      {"[N@AD dwa/dwa:152 lata/rok:181] nazad/nazad:168", 50},
      {"[N11@AD dwa/dwa:152 lata/rok:181] temu/temu:168", 11},
      {"[N@AD dwa/dwa:152 lata/rok:181] później/później:168", 0},
      {"[N@1 rok/rok:181] temu/temu:168", 0},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->MarkAgoPhrases();
    EXPECT_EQ(u.GroupOf(0).Kind, c.kind) << c.text;
  }
}

class PolishClockTimes : public ::testing::Test {
 protected:
  // These are the entries the pass switches words to: "o" becomes "o1G" before an hour, and
  // "godzina" becomes "godzina1".
  PolishClockTimes() { d.Main({"o1G_#75 at *51", "godzina1_#2 o'clock *5"}); }
  // Declared before the dictionaries, so it is constructed first and destroyed after them.
  ProfilesGuard profiles;
  PolishTestDictionaries d;
};

TEST_F(PolishClockTimes, OrdinalsBecomeTheHour) {
  struct Case {
    const char* text;
    int ordinal;
    const char* rendering;  // of the ordinal; "" left alone
    const char* before;     // the word before the group afterwards
  };
  // The ordinals are added up: 20 + 4 gives 24 and is still an hour, 20 + 5 gives 25 and leaves
  // every word alone. "do" and "ok." allow the hour but keep their own text, unlike "o".
  const Case cases[] = {
      {"o:161 [N@6 piątej/piąty:122]", 1, "5", "o1G"},
      {"O:161 [N@6 piątej/piąty:122]", 1, "5", "o1G"},
      // The preposition with the digits its case gave it.
      {"o1:161 [N@6 piątej/piąty:122]", 1, "5", "o1G"},
      {"do:161 [N@2 piątej/piąty:122]", 1, "5", "do"},
      {"ok.:161 [N@2 piątej/piąty:122]", 1, "5", "ok."},
      {"o:161 [N@6 dwudziestej/dwudziesty:122 pierwszej/pierwszy:122]", 1, "21", "o1G"},
      {"o:161 [N@6 dwudziestej/dwudziesty:122 czwartej/czwarty:122]", 1, "24", "o1G"},
      // Past 24, after another preposition, in another form: no hour.
      {"o:161 [N@6 dwudziestej/dwudziesty:122 piątej/piąty:122]", 1, "", "o"},
      {"w:161 [N@6 piątej/piąty:122]", 1, "", "w"},
      {"o:161 [N@6 piątym/piąty:121]", 1, "", "o"},
      {"o:161 [N@6 setnej/setny:122]", 1, "", "o"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = &d.Subset});
    u->ResolveClockTimesAndYears();
    EXPECT_EQ(EngineToUtf8(u.Word(c.ordinal).ReadyRendering), c.rendering) << c.text;
    EXPECT_EQ(EngineToUtf8(u.Word(0).Text), c.before) << c.text;
    // The sum is written on the first ordinal, so the second must be silenced or it would be
    // output after "21". The conversion to std::string makes this a comparison of text, not of
    // pointers.
    if (std::string(c.rendering) == "21") {
      EXPECT_EQ(u.Word(2).OutputFlag, 0) << c.text;
    }
  }
}

TEST_F(PolishClockTimes, TheWordGodzina) {
  struct Case {
    const char* text;
    int ordinal, godzina;
  };
  // Beside "godzina" the ordinal needs no preposition, may stand on either side, and may be
  // nominative, as in the last row.
  const Case cases[] = {
      {"[N@6 piątej/piąty:122] [N@6 godzinie/godzina:183]", 0, 1},
      {"o:161 [N@6 godzinie/godzina:183] [N@6 piątej/piąty:122]", 2, 1},
      {"[N@1 piąta/piąty:120] [N@1 godzina/godzina:183]", 0, 1},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = &d.Subset});
    u->ResolveClockTimesAndYears();
    EXPECT_EQ(EngineToUtf8(u.Word(c.ordinal).ReadyRendering), "5") << c.text;
    EXPECT_EQ(EngineToUtf8(u.Word(c.godzina).BaseForm), "godzina1") << c.text;
    EXPECT_TRUE(u.GroupOf(c.godzina).HasFlag(4)) << c.text;
  }
}

TEST_F(PolishClockTimes, TimeOfDayAfterTheHour) {
  // An hour in figures switches the preposition just as an ordinal does, and "rano" is then
  // released from its noun group.
  PolishUtterance u("o:161 [N@14 5#25] [N@1 rano/rano:187]", {.Dictionaries = &d.Subset});
  u->ResolveClockTimesAndYears();
  EXPECT_EQ(EngineToUtf8(u.Word(0).Text), "o1G");
  EXPECT_FALSE(u->IsInGroup(2));
}

TEST_F(PolishClockTimes, AGermanDateTakesAm) {
  PolishUtterance u("[N@1 5#22] maja/maj:181#33", {.Target = kLangGerman});
  u->ResolveClockTimesAndYears();
  EXPECT_EQ(u.GroupOf(0).TargetCase, 3);
  // This is an ASSERT because the next line indexes the vector, which must not happen when it is
  // empty.
  ASSERT_EQ(u.GroupOf(0).LeadingWords.size(), 1u);
  EXPECT_EQ(u.GroupOf(0).LeadingWords[0], "am");
}

TEST(PolishYears, TheYearWordForEachTarget) {
  struct Case {
    const char* text;
    int target;
    const char* order;  // the texts afterwards, "-" for a word not output
  };
  // The marks 30 and 34 alone do not make a year, since 20 with both stays in place before "rok";
  // nor does 2005 count without them, as the last row shows.
  const Case cases[] = {
      {"w:161 [N@6 2005#30,34] roku/rok:181", kLangEnglish, "w 2005 -"},
      {"W1:161 [N@6 2005#30,34] roku/rok:181", kLangEnglish, "W1 2005 -"},
      {"w:161 [N@6 2005#30,34] roku/rok:181", kLangFrench, "w 2005 -"},
      {"w:161 [N@6 2005#30,34] roku/rok:181", kLangGerman, "w 2005 roku"},
      {"[N@1 2005#30,34] r.", kLangEnglish, "2005 -"},
      {"[N@1 2005#30,34] r.", kLangGerman, "2005 r."},
      // The year word goes before the year for English.
      {"[N@1 2005#30,34] rok/rok:181 był/być:16", kLangEnglish, "rok 2005 był"},
      {"[N@1 2005#30,34] rok/rok:181 był/być:16", kLangGerman, "2005 rok był"},
      {"[N@1 20#30,34] rok/rok:181 życia/życie:187", kLangEnglish, "20 rok życia"},
      {"[N@1 2005:181] rok/rok:181", kLangEnglish, "2005 rok"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Target = c.target});
    u->ResolveClockTimesAndYears();
    std::string order;
    // A dropped year word keeps its position with OutputFlag 0, so it shows as "-"; a moved one
    // changes its place in the list.
    for (int i = 0; i < u->WordCount(); ++i)
      order += (i ? " " : "") + (u.Word(i).OutputFlag ? EngineToUtf8(u.Word(i).Text) : std::string("-"));
    EXPECT_EQ(order, c.order) << c.text << " " << c.target;
  }
}

TEST(PolishYears, TheMovedYearWordStartsTheYearsGroup) {
  PolishUtterance u("[N@1 2005#30,34] rok/rok:181");
  u->ResolveClockTimesAndYears();
  EXPECT_EQ(u.GroupOf(0).First, 0);
  EXPECT_EQ(u.GroupOf(0).Last, 1);
  // Word 1 is now the year, in the same group 0-1 that "rok" was moved into, so the article code
  // belongs to the whole group.
  EXPECT_EQ(u.GroupOf(1).ArticleCode, 1);

  PolishUtterance french("w:161 [N@6 2005#30,34] roku/rok:181", {.Target = kLangFrench});
  french->ResolveClockTimesAndYears();
  EXPECT_EQ(french.Word(0).ReadyRendering, "en");
}

class PolishEnglishAdjustments : public ::testing::Test {
 protected:
  PolishEnglishAdjustments() {
    d.Main({"mieć_#8 have *8", "z6_#75 of *51"});
    // The pass tells a price or a distance by these category lists; "kot" is in neither and serves
    // as the counterexample.
    d.Categories({"currency$=złoty", "distance$=kilometr"});
  }
  ProfilesGuard profiles;
  PolishTestDictionaries d;
};

TEST_F(PolishEnglishAdjustments, PriceAndDistanceLoseO2) {
  struct Case {
    const char* text;
    bool written;
  };
  // Dropping "o2" takes both a number and a noun from one of the categories; the third row has
  // just the number, the fourth has neither.
  const Case cases[] = {
      {"o2:161 [N@4 5#22 złotych/złoty:181]", false},
      {"o2:161 [N@4 5#22 kilometrów/kilometr:181]", false},
      {"o2:161 [N@4 5#22 kotów/kot:181]", true},
      {"o2:161 [N@4 koty/kot:181]", true},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = &d.Subset});
    u->AdjustForEnglishTarget();
    EXPECT_EQ(u.Word(0).OutputFlag != 0, c.written) << c.text;
  }
  // The pass table holds this step whatever the target, so the method itself must leave a German
  // sentence alone.
  PolishUtterance german("o2:161 [N@4 5#22 złotych/złoty:181]", {.Target = kLangGerman, .Dictionaries = &d.Subset});
  german->AdjustForEnglishTarget();
  EXPECT_EQ(german.Word(0).OutputFlag, 1);
}

// "z2" turns into "z6", the entry with "of", when "jeden" precedes it; after an ordinary noun such
// as "dom" it stays.
TEST_F(PolishEnglishAdjustments, OneOf) {
  PolishUtterance u("[N@1 jeden/jeden:152] z2:161 [N@B nich/on:160]", {.Dictionaries = &d.Subset});
  u->AdjustForEnglishTarget();
  EXPECT_EQ(EngineToUtf8(u.Word(1).Text), "z6");
  PolishUtterance other("[N@1 dom/dom:181] z2:161 [N@B nich/on:160]", {.Dictionaries = &d.Subset});
  other->AdjustForEnglishTarget();
  EXPECT_EQ(EngineToUtf8(other.Word(1).Text), "z2");
}

TEST_F(PolishEnglishAdjustments, AnAgeInYears) {
  struct Case {
    const char* text;
    int lat;
    bool age;
  };
  const Case cases[] = {
      {"mam 20#22 lat/rok:181", 2, true},
      {"mam 2#22 lata/rok:181", 2, true},
      {"mam 20#22 kotów/kot:181", 2, false},
      {"mam lat/rok:181", 1, false},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = &d.Subset});
    // The text gives "mam" no base form, so it is tied to "mieć" in the fixture dictionary first;
    // this has to come before the pass that looks for an age.
    u->RelookUpWord(0, "mieć"_w, 2, "mam");
    u->AdjustForEnglishTarget();
    // The noun carries the whole of "years old", and the verb's equivalents are forced in the same
    // rows, so both halves change together or not at all.
    EXPECT_EQ(EngineToUtf8(u.Word(c.lat).ReadyRendering), c.age ? "years old" : "") << c.text;
    EXPECT_EQ(u.Word(0).HasFeature(feature::EquivalentsForced), c.age) << c.text;
  }
}

}  // namespace
}  // namespace vrk
