/*
 * Pins down the constants that make up an edition: the built-in record of edition 23, the order of
 * its profiles, the records looked up by id, and the feature and log settings read from the
 * installed record. SetAppConst replaces shared state that EditionNumber, AppConst, AppFunctions
 * and the feature tests read afterwards. Tests that call it therefore use EditionTest, whose
 * TearDown puts the edition's own record back.
 */
#include "engine/foundations/edition_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/subject_domains.h"

namespace vrk {
namespace {

// Installs a record for one test and the edition's own record afterwards.
class EditionTest : public ::testing::Test {
 protected:
  void TearDown() override { SetAppConst(ThisEditionConst()); }
};

TEST(ThisEdition, RecordOfEditionTwentyThree) {
  const TVRKAppConst& r = ThisEditionConst();
  EXPECT_EQ(r.Edition, 23);
  EXPECT_FALSE(r.TestBuild);
  EXPECT_TRUE(r.LineCoded);
  EXPECT_FALSE(r.OldReferenceCodes);
  EXPECT_TRUE(r.DictionaryFolder.empty());
  // Bit n of a set stands for number n: 0b10100 has features 2 and 4, which FeatureTests expects
  // too, and Pairs 0b110 below holds pairs 1 and 2.
  EXPECT_EQ(r.EditionFeatures.to_ulong(), 0b10100u);
  EXPECT_EQ(r.EditionTestFeatures.to_ulong(), 0u);
  EXPECT_EQ(r.VersionMajor, 5);
  EXPECT_EQ(r.VersionMinor, 0);
  EXPECT_EQ(r.VersionBuild, 1);
  EXPECT_EQ(r.ShortName, "tarvik");
  EXPECT_EQ(r.VersionText, "5.0");
  EXPECT_EQ(r.FirstLanguage, 1);
  EXPECT_EQ(r.SecondLanguage, 0);
  EXPECT_EQ(r.DictionaryVersion, 5);
  EXPECT_EQ(r.FirstLanguageFeatures.to_ulong(), 0b11u);
  EXPECT_EQ(r.SecondLanguageFeatures.to_ulong(), 0b1u);
  EXPECT_EQ(r.DefaultPair, 1);
  EXPECT_EQ(r.Pairs.to_ulong(), 0b110u);
  EXPECT_EQ(r.DefaultInterfaceLanguage, 0);
  EXPECT_EQ(r.InterfaceLanguages.to_ulong(), 0b11u);
  EXPECT_EQ(r.NotesLanguage, 0);
  EXPECT_EQ(r.TranslatorExe, "Tarvik.exe");
  EXPECT_EQ(r.WebTranslatorExe, "Netvik.exe");
  EXPECT_EQ(r.UpdaterExe, "UpdateLumo.exe");
  EXPECT_FALSE(r.RegistryName.empty());
  EXPECT_EQ(r.ProductKey, "SOFTWARE\\Varnak\\" + r.RegistryName);
  EXPECT_EQ(r.ReleasedModes.to_ulong(), 0x1FFFu);
  EXPECT_EQ(r.OpenFormats, CharSet({1, 2, 3, 4, 6}));
  EXPECT_EQ(r.SaveFormats, CharSet({2, 3, 4, 5, 6}));
  EXPECT_EQ(r.ProfileCount, 122);
  EXPECT_FALSE(r.LogEnabled);
  EXPECT_TRUE(r.LogFileName.empty());
}

TEST(ThisEdition, ProfileOrderFollowsTheLabels) {
  const TVRKAppConst& r = ThisEditionConst();
  // The start the order is known by.
  const std::vector<int> start = {0, 59, 122, 48, 111, 1, 58, 73, 74, 2};
  EXPECT_TRUE(std::equal(start.begin(), start.end(), r.ProfileOrder.begin()));
  // Profile 0, then every domain but 106 once, in label order; -1 after.
  std::set<int> seen;
  for (int i = 1; i < r.ProfileCount; ++i) {
    const int d = r.ProfileOrder[static_cast<std::size_t>(i)];
    // ASSERT, because d is used as an index into the labels further down.
    ASSERT_TRUE(InRange(d, 1, 122)) << i;
    EXPECT_NE(d, 106);
    EXPECT_TRUE(seen.insert(d).second) << d;
    // The entry before i = 1 is profile 0, which has no label, so comparing starts at 2. Labels
    // count from domain 1, so domain 59 is at index 58. The strict comparison also rules out two
    // equal labels.
    if (i > 1) {
      const auto& labels = DomainLabels();
      const std::string_view before = labels[static_cast<std::size_t>(r.ProfileOrder[static_cast<std::size_t>(i - 1)] - 1)];
      const std::string_view here = labels[static_cast<std::size_t>(d - 1)];
      EXPECT_LT(std::string(before), std::string(here)) << i;
    }
  }
  EXPECT_EQ(seen.size(), 121u);
  for (int i = r.ProfileCount; i < kProfileOrderSize; ++i) EXPECT_EQ(r.ProfileOrder[static_cast<std::size_t>(i)], -1) << i;
  EXPECT_EQ(BuiltInProfileOrder().size(), 122u);
  EXPECT_EQ(BuiltInProfileOrder().back(), r.ProfileOrder[121]);
}

TEST(GetProductConst, TableRules) {
  std::set<std::string> keys;
  int withRecord = 0;
  for (int id = -2; id <= 30; ++id) {
    if (id == 13) continue;
    TVRKAppConst record;
    // A marker value: GetProductConst leaves the record untouched for an id without an edition, so
    // a surviving -77 means nothing was filled in.
    record.Edition = -77;
    GetProductConst(id, record);
    const bool expected = InRange(id, 1, 26) && id != 5 && id != 7;
    EXPECT_EQ(record.Edition != -77, expected) << id;
    if (!expected) continue;
    ++withRecord;
    EXPECT_FALSE(record.TranslatorExe.empty()) << id;
    EXPECT_FALSE(record.RegistryName.empty()) << id;
    EXPECT_EQ(record.ProductKey, "SOFTWARE\\Varnak\\" + record.RegistryName) << id;
    EXPECT_GT(record.DictionaryVersion, 0) << id;
    keys.insert(record.ProductKey);
  }
  // Ids 1 to 26 without 5, 7 and the skipped 13 leave 23 records.
  EXPECT_EQ(withRecord, 23);
  EXPECT_EQ(keys.size(), 22u);  // ids 2 and 3 share one record
  TVRKAppConst two, three;
  GetProductConst(2, two);
  GetProductConst(3, three);
  EXPECT_EQ(two.ProductKey, three.ProductKey);
  TVRKAppConst own;
  GetProductConst(23, own);
  EXPECT_EQ(own.ProductKey, ThisEditionConst().ProductKey);
  EXPECT_EQ(own.ProfileOrder, ThisEditionConst().ProfileOrder);
}

TEST(GetProductConst, IdThirteenRaises) {
  TVRKAppConst record;
  // The message is compared as well as the type, which EXPECT_THROW alone would not do. FAIL
  // covers the case where the call returns normally.
  try {
    GetProductConst(13, record);
    FAIL() << "no exception";
  } catch (const EditionError& e) {
    EXPECT_STREQ(e.what(), "Error - undef appid !");
  }
}

TEST_F(EditionTest, SetAppConstInstallsTheEdition) {
  TVRKAppConst r = ThisEditionConst();
  r.Edition = 21;
  r.FirstLanguage = 2;
  r.SecondLanguage = 1;
  SetAppConst(r);
  EXPECT_EQ(EditionNumber(), 21);
  EXPECT_EQ(EditionFirstLanguage(), 2);
  EXPECT_EQ(EditionSecondLanguage(), 1);
  EXPECT_EQ(AppConst().Edition, 21);
  // The marker carries the edition number, so SetAppConst has to rebuild it: 21 here, and 23 again
  // after the second call. The number after the colon and the time vary, so a pattern stands for
  // them.
  EXPECT_TRUE(std::regex_match(AppFunctions().TranslatedMarker,
                               std::regex(R"(<!-- Translated: \[21:\d{1,5}\] \[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\] -->)")))
      << AppFunctions().TranslatedMarker;
  SetAppConst(ThisEditionConst());
  EXPECT_EQ(EditionNumber(), 23);
  EXPECT_TRUE(AppFunctions().TranslatedMarker.starts_with("<!-- Translated: [23:"));
}

TEST_F(EditionTest, FeatureTests) {
  SetAppConst(ThisEditionConst());
  struct Case {
    int bit;
    bool edition;
  } cases[] = {{0, false}, {1, false}, {2, true}, {3, false}, {4, true}, {7, false}, {8, false}, {-1, false}};
  // Bit numbers outside the set, -1 and 8, have to answer false and not raise.
  for (const auto& c : cases) {
    EXPECT_EQ(EditionHasFeature(c.bit), c.edition) << c.bit;
    EXPECT_FALSE(EditionHasTestFeature(c.bit)) << c.bit;
  }
  struct LanguageCase {
    int language;
    int bit;
    bool has;
  } languageCases[] = {
      {1, 0, true}, {1, 1, true}, {1, 2, false}, {0, 0, true}, {0, 1, false}, {2, 0, false}, {1, 8, false},
  };
  for (const auto& c : languageCases)
    EXPECT_EQ(EditionLanguageHasFeature(static_cast<std::uint8_t>(c.language), c.bit), c.has)
        << c.language << " " << c.bit;
  EXPECT_EQ(GetEditionLanguages().to_ulong(), 0b11u);

  TVRKAppConst r = ThisEditionConst();
  r.EditionTestFeatures.set(1);
  // 129 & 0x7F is 1, so the set holds pairs 1, 25 and 28. GetEditionLanguages follows from the
  // pairs, not from FirstLanguage and SecondLanguage, which keep their values here; language 0 is
  // in the result as well.
  r.Pairs.reset().set(25).set(28).set(129 & 0x7F);
  SetAppConst(r);
  EXPECT_TRUE(EditionHasTestFeature(1));
  // Russian, English and German.
  EXPECT_EQ(GetEditionLanguages().to_ulong(), (1u << 6) | (1u << 1) | (1u << 3) | (1u << 0));
}

TEST_F(EditionTest, LogSwitchOnlyInTestBuilds) {
  // Matching ignores case but keeps the case of the file name, and it goes by the start of the
  // argument, so /Logging counts and /lo does not. The last switch wins: /log after /log:a drops
  // the name a and returns to the default.
  struct Case {
    bool testBuild;
    std::vector<std::string> arguments;
    bool enabled;
    std::string fileName;  // "*" for the program's file name + ".log"
  } cases[] = {
      {true, {"/log:trace.txt"}, true, "trace.txt"},
      {true, {"/LOG:Trace.txt"}, true, "Trace.txt"},
      {true, {"/log"}, true, "*"},
      {true, {"/Logging"}, true, "*"},
      {true, {"/log:a", "x", "/log:b"}, true, "b"},
      {true, {"/log:a", "/log"}, true, "*"},
      {true, {"log", "/lo"}, false, ""},
      {false, {"/log:trace.txt"}, false, ""},
      {false, {"/log"}, false, ""},
  };
  for (const auto& c : cases) {
    // Starting from a fresh copy with logging off keeps the result of one row from reaching the
    // next.
    TVRKAppConst r = ThisEditionConst();
    r.TestBuild = c.testBuild;
    SetAppConst(r);
    // Writes into the installed record and depends on its TestBuild, so SetAppConst has to come
    // first.
    ReadLogSwitch(c.arguments);
    const std::string expected = c.fileName == "*" ? GetProgramFileName() + ".log" : c.fileName;
    EXPECT_EQ(AppConst().LogEnabled, c.enabled) << c.arguments.front() << " test build " << c.testBuild;
    EXPECT_EQ(AppConst().LogFileName, expected) << c.arguments.front() << " test build " << c.testBuild;
  }
}

}  // namespace
}  // namespace vrk
