// The final choice among a Polish word's meanings, the choice of a
// meaning's sense sub-record by the word's verb features, and the helpers
// that carry the first meaning's form features to the word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "engine/polish/testing/polish_utterance_builder.h"
#include "polish_lookup_support.h"

namespace vrk {
namespace {

using testing_support::LookUpList;
using testing_support::ModeGuard;
using testing_support::PolishTestDictionaries;
using testing_support::PolishUtterance;
using testing_support::Ref;

// The meanings of word 0 as "headword/sense index/sub-record codes".
std::vector<std::string> Chosen(TWypSlowoPl& word) {
  std::vector<std::string> items;
  for (int i = 0; i < word.Meanings.Count(); ++i) {
    const TZnaczenie& m = word.Meanings.GetItem(i);
    std::string item = EngineToUtf8(m.Headword) + "/" + std::to_string(m.SenseIndex) + "/";
    for (const auto& sub : m.Entry().Subrecords.Items) item += EngineToUtf8(sub->Code) + ",";
    items.push_back(item);
  }
  return items;
}

TEST(PolishWordChoice, TheEntryCodesOfTheCasesHaveTheirClasses) {
  for (const auto& [code, cls] : {std::pair{"1", word_class::Noun}, std::pair{"8", word_class::Verb}})
    ASSERT_EQ(WordClassOfEntryCode(code, kLangPolish, false, false, ""), cls) << code;
}

TEST(PolishWordChoice, PickSenseRecordFollowsTheVerbFeatures) {
  struct Case {
    const char* text;
    bool fallback;
    bool anyClass;
    int expected;
  };
  // Senses: 0 plain, 1 reflexive "*r", 2 "sobie" "*C", 3 transitive "*t", 4 intransitive "*i".
  const std::string senses = "|robić:4~8~8/*r~8/*C~8/*t~8/*i";
  const Case cases[] = {
      {"robi:4", false, false, 0},
      {"robi:4#69", false, false, 2},
      {"robi:4#55", false, false, 1},
      {"robi:4#68", false, false, 1},
      {"robi:4#52", false, false, 3},
      {"robi:4#53", false, false, 4},
      {"robi:4#52,53", false, false, 0},
  };
  for (const Case& c : cases) {
    PolishUtterance u(std::string(c.text) + senses);
    EXPECT_EQ(u.Word(0).PickSenseRecord(0, c.fallback, 0, c.anyClass), c.expected) << c.text;
  }
  const Case others[] = {
      // The entry parser's reflexive flag counts as reflexive, never as plain.
      {"robi:4#55|robić:4~8~8!", false, false, 1},
      {"robi:4|robić:4~8!~8", false, false, 1},
      {"robi:4#69|robić:4~8/*C!~8/*T", false, false, 1},
      // Nothing marked as asked: the fall-back takes a plain sense ...
      {"robi:4#52|robić:4~8/*r~8", false, false, -1},
      {"robi:4#52|robić:4~8/*r~8", true, false, 1},
      // ... and with the any-class flag a sense of the word's class.
      {"robi:4|robić:4~8/*r", true, false, -1},
      {"robi:4|robić:4~8/*r", true, true, 0},
      // Not a verb: the first sense of the word's class.
      {"dom:181|dom:181~8~1", false, false, 1},
      {"dom:181|dom:181~8", false, false, -1},
      {"dom:181|dom:181~8", true, true, -1},
  };
  for (const Case& c : others) {
    PolishUtterance u(c.text);
    EXPECT_EQ(u.Word(0).PickSenseRecord(0, c.fallback, 0, c.anyClass), c.expected) << c.text;
  }
  PolishUtterance u("robi:4" + senses);
  EXPECT_EQ(u.Word(0).PickSenseRecord(1, false, 0, false), -1);
}

TEST(PolishWordChoice, SelectMeaningsKeepsOneMeaningInTheAutomaticModes) {
  struct Case {
    const char* text;
    int mode;
    std::vector<std::string> chosen;
  };
  const Case cases[] = {
      // Of two meanings of one line and code, the lower mark goes.
      {"x:181|a:181~1|a:181*0~1", 5, {"a/0/1,"}},
      // Senses of other classes go; the only one of a "d" meaning 0 stays.
      {"x:181|a:181~8~1", 5, {"a/0/1,"}},
      {"x:181|a:181*d~8", 5, {"a/0/8,"}},
      {"x:181|a:181~8~12", 5, {"a/0/12,"}},
      // A meaning without senses left goes; with none left, meaning 0 with
      // its first sense comes back.
      {"x:181|a:181~8~8|b:181~1", 5, {"b/0/1,"}},
      {"x:181|a:181~8~8", 0, {"a/-1/8,"}},
      // The first meaning with a sense is kept.
      {"x:181|a:181~1|b:182~1", 0, {"a/0/1,"}},
      {"x:181|a:4~8|b:181~1", 0, {"b/0/1,"}},
      // A raised mark stays; with a sense it goes before raised ones without.
      {"x:181|a:4*3~8|b:181*3~1", 0, {"b/0/1,", "a/-1/8,"}},
      {"x:181|a:181~1|b:182*3~1", 0, {"a/0/1,", "b/0/1,"}},
      // The modes that keep the meanings.
      {"x:181|a:181~1|b:182~1", 1, {"a/0/1,", "b/0/1,"}},
      {"x:181|a:181~1|b:182~1", 8, {"a/0/1,", "b/0/1,"}},
      // Most probable: senses of the word's class from the last meaning on.
      {"x:181|a:181~8~1|b:4~8", 9, {"a/0/1,"}},
      {"x:181|a:181~8", 10, {"a/0/8,"}},
      {"x:181|a:181~8~1|b:181~8", 12, {"a/0/1,"}},
      // A verb without a plain sense: the second pass, then any class.
      {"robi:4|robić:4~8/*r", 0, {"robić/0/8,"}},
  };
  for (const Case& c : cases) {
    const ModeGuard mode(c.mode);
    PolishUtterance u(c.text);
    u.Word(0).SelectMeanings();
    EXPECT_EQ(Chosen(u.Word(0)), c.chosen) << c.text << " mode " << c.mode;
  }
  // A word not to be translated loses every meaning.
  PolishUtterance u("x:181#84|a:181~1");
  u.Word(0).SelectMeanings();
  EXPECT_EQ(u.Word(0).Meanings.Count(), 0);
}

TEST(PolishWordChoice, AUserMeaningThatFitsTheProfilesStandsAlone) {
  PolishTestDictionaries d;
  d.Main({"kot_#10 cat *1"});
  d.User({"kota_#10 kocura", "kota_#10 kotka"});
  d.References({Ref("kota", 209, "kot")});
  LookUpList list(d);
  TWypSlowoPl& kota = list.Add("kota");
  ASSERT_EQ(kota.Meanings.Count(), 2);
  ASSERT_TRUE(kota.MeaningFitsProfiles(0));
  const ModeGuard mode(0);
  kota.SelectMeanings();
  ASSERT_EQ(kota.Meanings.Count(), 1);
  EXPECT_TRUE(kota.Meanings.GetItem(0).IsFromUserDictionary());
}

// --- Feature helpers ---

TEST(PolishWordChoice, TakeNominalFeaturesWithoutMeanings) {
  struct Case {
    const char* text;
    int source;
    std::string cases;
    int gender;
  };
  const Case cases[] = {
      // Numerals: every gender, singular for "1" and ordinals, else plural.
      {"5:151#22", kLangPolish, "ABCDEF", -1},
      {"1:151#22", kLangPolish, "1234567", -1},
      {"5.:151#22,23", kLangPolish, "1234567", -1},
      {"5:165#22", kLangPolish, "ABCDEF", -1},
      {"5:165#22", kLangRussian, "", -1},
      // A year before "r.": masculine inanimate singular.
      {"1999:181#34", kLangPolish, "123456", 1},
      // Otherwise a vowel at the end may be plural.
      {"Ola:181", kLangPolish, "123456ABCDEF", -1},
      {"ĄĘ:181", kLangPolish, "123456ABCDEF", -1},
      {"Bob:181", kLangPolish, "123456", -1},
      {"Bob:181", kLangRussian, "", -1},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Source = c.source});
    TWypSlowoPl& word = u.Word(0);
    word.TakeNominalFeatures();
    EXPECT_EQ(word.CaseCodes(), c.cases) << c.text;
    EXPECT_EQ(word.Gender, c.gender) << c.text;
  }
  PolishUtterance numeral("5:151#22");
  numeral.Word(0).TakeNominalFeatures();
  for (int s = 0; s < 5; ++s) EXPECT_EQ(numeral.Word(0).GenderCases.GetCases(static_cast<std::uint8_t>(s)), "ABCDEF");
  EXPECT_EQ(numeral.Word(0).GenderCases.GetCases(5), "");
  PolishUtterance year("1999:181#34");
  year.Word(0).TakeNominalFeatures();
  EXPECT_EQ(year.Word(0).Number, 1);
  EXPECT_EQ(year.Word(0).GenderCases.GetCases(1), "123456");
}

TEST(PolishWordChoice, TakeNominalFeaturesFromTheMeanings) {
  PolishUtterance u("kot|kot:181@1{2=1}|koty:181@A{2=A}|kotu:4@3{2=3}|kotem:181*0@5{2=5}");
  TWypSlowoPl& word = u.Word(0);
  word.Meanings.GetItem(0).Form.Gender = 2;
  word.Meanings.GetItem(0).Form.Number = 1;
  word.Meanings.GetItem(0).Form.Features.Include(feature::SingularWanted);
  word.TakeNominalFeatures();
  EXPECT_EQ(word.Gender, 2);
  EXPECT_EQ(word.Number, 1);
  EXPECT_TRUE(word.HasFeature(feature::SingularWanted));
  // The compatible meanings add their codes; a verb form and the lowest mark do not.
  EXPECT_EQ(word.CaseCodes(), "1A");
  EXPECT_EQ(word.GenderCases.GetCases(2), "1A");

  // Adjectival forms agree with each other, and a lowest mark counts when
  // meaning 0 has it too.
  PolishUtterance a("dobry|dobry:110*0@1{0=1}|dobrego:56*0@2{0=2}|dobrym:181*0@5{0=5}");
  a.Word(0).TakeNominalFeatures();
  EXPECT_EQ(a.Word(0).CaseCodes(), "12");
  // Meaning 0 without gender or number leaves the word's.
  PolishUtterance keep("dom&rdz=1&lba=2|dom:181@1");
  keep.Word(0).TakeNominalFeatures();
  EXPECT_EQ(keep.Word(0).Gender, 1);
  EXPECT_EQ(keep.Word(0).Number, 2);
  // Russian: participles 53-86 agree with adjectives.
  PolishUtterance r("x|a:110@1{0=1}|b:80@2{0=2}|c:60@3", {.Source = kLangRussian});
  r.Word(0).TakeNominalFeatures();
  EXPECT_EQ(r.Word(0).CaseCodes(), "123");
  PolishUtterance p("x|a:110@1{0=1}|b:80@2{0=2}|c:60@3");
  p.Word(0).TakeNominalFeatures();
  EXPECT_EQ(p.Word(0).CaseCodes(), "13");
}

TEST(PolishWordChoice, TakeVerbFeaturesFromTheMeanings) {
  PolishUtterance u("idzie|iść:4|iść:4|iść:4*0");
  TWypSlowoPl& word = u.Word(0);
  MeaningForm& first = word.Meanings.GetItem(0).Form;
  first.TenseCode = 1;
  first.PersonNumberCode = 3;
  first.Gender = 0;
  first.PersonSet = CharSet{3};
  first.SecondFeatures.Include(77);
  first.Features.Include(feature::SingularWanted);
  word.TakeVerbFeatures();
  EXPECT_EQ(word.TenseCode, 1);
  EXPECT_EQ(word.PersonNumberCode, 3);
  EXPECT_EQ(word.Gender, 0);
  EXPECT_TRUE(word.PersonSet() == CharSet{3});
  EXPECT_TRUE(word.HasFeature(77));
  EXPECT_FALSE(word.HasFeature(feature::SingularWanted));

  // Later meanings fill what is missing: the tense while the second verb set
  // is empty, the person while the person set is empty and the tense agrees.
  struct Case {
    const char* text;
    int tense0, person0, tense1, person1;
    bool secondSet, personSet;
    int tense, person;
  };
  const Case cases[] = {
      {"x|a:4|b:4", 0, 0, 2, 5, false, false, 2, 5},
      {"x|a:4|b:4", 0, 0, 2, 5, true, false, 0, 0},
      {"x|a:4|b:4", 2, 0, 2, 5, false, true, 2, 0},
      {"x|a:4|b:4", 1, 0, 2, 5, false, false, 1, 0},
      {"x|a:4|b:4*0", 0, 0, 2, 5, false, false, 0, 0},
      {"x|a:4*0|b:4*0", 0, 0, 2, 5, false, false, 2, 5},
  };
  for (const Case& c : cases) {
    PolishUtterance v(c.text);
    TWypSlowoPl& w = v.Word(0);
    MeaningForm& a = w.Meanings.GetItem(0).Form;
    a.TenseCode = c.tense0;
    a.PersonNumberCode = c.person0;
    if (c.secondSet) a.SecondVerbSet = CharSet{1, 55};
    if (c.personSet) a.PersonSet = CharSet{1, 2, 3};
    MeaningForm& b = w.Meanings.GetItem(1).Form;
    b.TenseCode = c.tense1;
    b.PersonNumberCode = c.person1;
    w.TakeVerbFeatures();
    EXPECT_EQ(w.TenseCode, c.tense) << c.text << " " << c.tense0 << c.person0 << c.secondSet << c.personSet;
    EXPECT_EQ(w.PersonNumberCode, c.person) << c.text << " " << c.tense0 << c.person0 << c.secondSet << c.personSet;
  }
  // Meaning 0's gender only with its tense.
  PolishUtterance g("x|a:4");
  g.Word(0).Meanings.GetItem(0).Form.Gender = 3;
  g.Word(0).TakeVerbFeatures();
  EXPECT_EQ(g.Word(0).Gender, -1);
}

TEST(PolishWordChoice, DeriveFirstMeaningFeaturesTakesAnotherCode) {
  PolishUtterance u("kota|kot:181~10|koto:213~3");
  TWypSlowoPl& word = u.Word(0);
  word.DeriveMeaningFeatures();
  EXPECT_EQ(word.Meanings.GetItem(0).CaseNumberCodes, "1");
  word.DeriveFirstMeaningFeatures(209);
  EXPECT_EQ(word.Meanings.GetItem(0).CaseNumberCodes, LemmaSlotsOfCode(209, kLangPolish, kNoGender));
  EXPECT_EQ(word.Meanings.GetItem(0).GrammarCode, 181);
  EXPECT_EQ(word.Meanings.GetItem(0).Form.Gender, 2);
  word.DeriveFirstMeaningFeatures(0);
  EXPECT_EQ(word.Meanings.GetItem(0).CaseNumberCodes, "1");
  // The other meanings are left as they were; a word without meanings is left alone.
  EXPECT_EQ(word.Meanings.GetItem(1).CaseNumberCodes, LemmaSlotsOfCode(213, kLangPolish, kNoGender));
  PolishUtterance none("x");
  none.Word(0).DeriveFirstMeaningFeatures(181);
  EXPECT_EQ(none.Word(0).Meanings.Count(), 0);
}

}  // namespace
}  // namespace vrk
