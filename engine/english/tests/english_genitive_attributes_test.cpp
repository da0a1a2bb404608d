// Genitive attributes for a Polish target and the Saxon genitive for a
// German one, with the word-order setting on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "english_pass_checks.h"
#include "english_test_support.h"
#include "engine/foundations/settings_object.h"

namespace vrk {
namespace {

using testing_support::CheckedItems;
using testing_support::DescribeWords;
using testing_support::EngineLines;
using testing_support::EnglishUtterance;
using testing_support::FieldsOf;
using testing_support::FixtureDictionarySet;
using testing_support::FixtureLines;
using testing_support::SetFields;

// Restores the two settings of the genitive attributes.
class GenitiveSettingsGuard {
 public:
  GenitiveSettingsGuard(bool reorder, bool enabled)
      : reorder_(Settings().EnZmieniajSzykEnPlPrzydawkaDopelniaczowa), enabled_(Settings().GenitiveAttributesEnabled) {
    Settings().EnZmieniajSzykEnPlPrzydawkaDopelniaczowa = reorder;
    Settings().GenitiveAttributesEnabled = enabled;
  }
  ~GenitiveSettingsGuard() {
    Settings().EnZmieniajSzykEnPlPrzydawkaDopelniaczowa = reorder_;
    Settings().GenitiveAttributesEnabled = enabled_;
  }
  GenitiveSettingsGuard(const GenitiveSettingsGuard&) = delete;
  GenitiveSettingsGuard& operator=(const GenitiveSettingsGuard&) = delete;

 private:
  bool reorder_, enabled_;
};

std::vector<FixtureLines> GenitiveFixture() {
  return {{"engpol5.sg",
           kKindMain,
           EngineLines({"bus_#1 autobus *0", "station_#1 stacja *2", "factory_#1 fabryka *2", "report_#1 raport *0",
                        "accident_#1 wypadek *0", "fellow_#1 towarzysz *0", "worker_#1 pracownik *0",
                        "friend_#1 przyjaciel *0", "house_#1 dom *0", "man_#1 mężczyzna *03", "big_#4 duży *5",
                        "the_#56 ten *52", "a_#56 jakiś *52", "of_#51 z $2", "mine_#50 mój *52", "Pakistan_#1 Pakistan *0",
                        "car_#1 samochód *0"})}};
}

const FeatureSet kShown{57, 59, 60, 61, 122};

TEST(EnglishGenitiveAttributes, ModifierOfANounHead) {
  FixtureDictionarySet set(GenitiveFixture(), "genitive_attributes");
  struct Case {
    const char* row;
    bool reorder;
    const char* words;
    const char* fields;
  } cases[] = {
      // A common noun before a common noun head: case 2, behind the head with the setting on.
      {"{the/80 bus/1+58 station/1+183}0", true, "{the/80 station/1 bus/1+61}0", "2.case=2; 2.tgen=0; 2.tnum=0"},
      {"{the/80 bus/1+58 station/1+183}0", false, "{the/80 bus/1 station/1}0", "1.case=2; 1.f58=1"},
      // A Saxon genitive right before the head moves with its article.
      {"{the/80 man/1+56 car/1+183}0", true, "{car/1 the/80 man/1+60}0", "2.case=2"},
      {"{the/80 big/21 man/1+56 car/1+183}0", true, "{car/1 the/80 big/21 man/1+60}0", "3.case=2"},
      // "the report on the accident": "o" and the locative behind "report".
      {"{the/80 accident/1+58 report/1+183}0", true, "{the/80 report/1 accident/1+61}0", "2.case=6"},
      // A first name and a surname stay in place; a surname kept as written
      // goes behind the head with its first name.
      {"{John/1+166 Smith/1+169 house/1+183}0", true, "{John/1 Smith/1 house/1}0", "1.case=2"},
      {"{John/1+166 Smith/65+169 house/1+183}0", true, "{house/1 John/1 Smith/65+59+61}0", "1.case=2; 2.case=2"},
      // An unknown capitalised word stays untranslated in place; a listed name is kept too.
      {"{Ford/1+58 factory/1+183}0", true, "{Ford/1+59 factory/1}0", "0.case=2; 0.f58=0"},
      {"{Pakistan/1+58 factory/1+183}0", true, "{factory/1 Pakistan/1+61}0", "1.case=2"},
      // A head that is no noun marks the words before it.
      {"{the/80 bus/1+58 big/21+183}0", true, "{the/80+122 bus/1+122 big/21}0", "1.case=-1"},
  };
  for (const Case& c : cases) {
    GenitiveSettingsGuard guard(c.reorder, true);
    EnglishUtterance u(c.row, set.Subset);
    u->PlaceGenitiveAttributes();
    EXPECT_EQ(DescribeWords(*u, kShown), c.words) << c.row << " / " << c.reorder;
    EXPECT_EQ(FieldsOf(*u, CheckedItems(c.fields)), c.fields) << c.row << " / " << c.reorder;
  }

  GenitiveSettingsGuard guard(true, true);
  EnglishUtterance report("{the/80 accident/1+58 report/1+183}0", set.Subset);
  report->PlaceGenitiveAttributes();
  ASSERT_EQ(report->Word(2)->WordsBefore.size(), 1U);
  EXPECT_EQ(report->Word(2)->WordsBefore[0], "o ");

  // Punctuation split off in front keeps the order.
  EnglishUtterance quoted("{the/80 bus/1+58 station/1+183}0", set.Subset);
  quoted->Word(1)->InnerPrefix = "\"";
  quoted->PlaceGenitiveAttributes();
  EXPECT_EQ(DescribeWords(*quoted, kShown), "{the/80 bus/1 station/1}0");
}

TEST(EnglishGenitiveAttributes, OfAndAPossessivePronoun) {
  FixtureDictionarySet set(GenitiveFixture(), "genitive_attributes");
  GenitiveSettingsGuard guard(true, true);
  EnglishUtterance u("{a/80 friend/1+183}0 of/90 {mine/82}0", set.Subset);
  SetFields(*u, "2.out=0");
  u->PlaceGenitiveAttributes();
  EXPECT_EQ(DescribeWords(*u, kShown), "{of/90+122 mine/82+122 a/80 friend/1}0");

  EnglishUtterance written("{a/80 friend/1+183}0 of/90 {mine/82}0", set.Subset);
  written->PlaceGenitiveAttributes();
  EXPECT_EQ(DescribeWords(*written, kShown), "{a/80 friend/1}0 of/90 {mine/82}0");
}

TEST(EnglishGenitiveAttributes, FellowAndTheSettings) {
  FixtureDictionarySet set(GenitiveFixture(), "genitive_attributes");
  {
    GenitiveSettingsGuard guard(true, true);
    EnglishUtterance fellow("{fellow/1+58 worker/1+183}0", set.Subset);
    fellow->PlaceGenitiveAttributes();
    EXPECT_EQ(FieldsOf(*fellow, "0.forced; 0.f58; 0.f90; 0.tnum; 0.case"),
              "0.forced=kolega *02; 0.f58=0; 0.f90=1; 0.tnum=-1; 0.case=-1");
  }
  {
    // The switch off, or another target: nothing.
    GenitiveSettingsGuard guard(true, false);
    EnglishUtterance off("{the/80 bus/1+58 station/1+183}0", set.Subset);
    off->PlaceGenitiveAttributes();
    EXPECT_EQ(DescribeWords(*off, kShown), "{the/80 bus/1 station/1}0");
    EXPECT_EQ(off->Word(1)->Case, -1);
  }
  GenitiveSettingsGuard guard(true, true);
  EnglishUtterance german("{the/80 bus/1+58 station/1+183}0", set.Subset, kLangGerman);
  german->PlaceGenitiveAttributes();
  EXPECT_EQ(german->Word(1)->Case, -1);
}

TEST(EnglishGenitiveAttributes, SaxonGenitiveForGerman) {
  struct Case {
    const char* row;
    int target;
    const char* words;
    const char* fields;
  } cases[] = {
      // Determiner + possessor + head: head first, then the possessor in case 2.
      {"{the/80 man/1+56 house/1+183}0 is/32", kLangGerman, "{house/1 the/80+57 man/1}0 is/32", "1.case=2; 2.case=2"},
      {"{the/80 old/21 man/1+56 house/1+183}0", kLangGerman, "{house/1 the/80+57 old/21 man/1}0",
       "1.case=2; 2.case=2; 3.case=2"},
      // Without a determiner only the case.
      {"{John/1+56 house/1+183}0", kLangGerman, "{John/1 house/1}0", "0.case=2"},
      {"{my/80 father/1+56 house/1+183}0", kLangGerman, "{house/1 my/80 father/1}0", "1.case=2; 2.case=2"},
      {"{the/80 man/1+56 big/21 house/1+183}0", kLangGerman, "{the/80+57 man/1 big/21 house/1}0", "0.case=2"},
      {"{the/80 man/1+56 house/1+183}0", kLangPolish, "{the/80 man/1 house/1}0", "0.case=-1"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row, nullptr, c.target);
    SetFields(*u, "");
    u->PlaceSaxonGenitiveForGerman();
    EXPECT_EQ(DescribeWords(*u, kShown), c.words) << c.row;
    EXPECT_EQ(FieldsOf(*u, CheckedItems(c.fields)), c.fields) << c.row;
  }
}

}  // namespace
}  // namespace vrk
