/*
 * Checks how program kinds, language pairs and product numbers turn into switches, registry keys,
 * file names, titles and folders. Most of these answers depend on an edition record shared by the
 * whole process, so the fixtures install it around their tests. The tests on products also set up
 * a private registry and a fake codec, write install folders there and read them back through the
 * product functions. Order matters in them: each value written changes which folder the next call
 * finds.
 */
#include "engine/foundations/program_environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/registry_helpers.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {
namespace {

// Every test runs with this edition installed.
class ProgramEnvironmentTest : public ::testing::Test {
 protected:
  void SetUp() override { SetAppConst(ThisEditionConst()); }
  // VersionTexts installs a changed record, so it has to be put back for whatever runs next in
  // this process.
  void TearDown() override { SetAppConst(ThisEditionConst()); }
};

// Languages are given by number: 0 is Polish and 1 English, so pair 1 is 'enpl' and pair 2 'plen'.
// In the table below each odd pair is followed by its reverse.
struct PairCase {
  int pair;
  int source;
  int target;
};

// The whole pair table.
constexpr PairCase kPairTable[] = {
    {1, 1, 0},  {2, 0, 1},  {3, 3, 0},  {4, 0, 3},  {5, 2, 0},  {6, 0, 2},  {7, 4, 0},  {8, 0, 4},
    {9, 5, 0},  {10, 0, 5}, {11, 6, 0}, {12, 0, 6}, {13, 3, 1}, {14, 1, 3}, {15, 2, 3}, {16, 3, 2},
    {17, 4, 3}, {18, 3, 4}, {19, 4, 1}, {20, 1, 4}, {21, 2, 1}, {22, 1, 2}, {23, 5, 1}, {24, 1, 5},
    {25, 6, 1}, {26, 1, 6}, {27, 6, 3}, {28, 3, 6}, {29, 5, 3}, {30, 3, 5},
};

TEST(LanguagePairs, TableBothWays) {
  for (const auto& c : kPairTable) {
    // No language has the number -1, so a call that writes nothing shows up. The values are set
    // back before the second call for the same reason.
    int source = -1;
    int target = -1;
    PairToLanguages(static_cast<std::uint8_t>(c.pair), source, target);
    EXPECT_EQ(source, c.source) << c.pair;
    EXPECT_EQ(target, c.target) << c.pair;
    // Bit 7 of the pair is ignored.
    source = target = -1;
    PairToLanguages(static_cast<std::uint8_t>(c.pair | 0x80), source, target);
    EXPECT_EQ(source, c.source) << (c.pair | 0x80);
    EXPECT_EQ(target, c.target) << (c.pair | 0x80);
    EXPECT_EQ(LanguagesToPair(c.source, c.target), c.pair) << c.pair;
    EXPECT_EQ(LanguagesToPair(c.source | 0x80, c.target), c.pair) << c.pair;
    EXPECT_EQ(PairSourceLanguage(c.pair), c.source) << c.pair;
    EXPECT_EQ(PairTargetLanguage(c.pair), c.target) << c.pair;
    EXPECT_EQ(ReversePair(ReversePair(c.pair)), c.pair) << c.pair;
    EXPECT_EQ(PairCode(c.pair), LanguageCode(c.source) + LanguageCode(c.target)) << c.pair;
    EXPECT_EQ(PairFromCode(PairCode(c.pair)), c.pair) << c.pair;
  }
}

TEST(LanguagePairs, EdgeCases) {
  // Numbers outside 1 to 30 must leave both outputs as they were. 128 and 255 are 0 and 127 with
  // bit 7 set, so dropping that bit does not make them valid.
  for (int pair : {0, 31, 127, 128, 255}) {
    int source = 9;
    int target = 9;
    PairToLanguages(static_cast<std::uint8_t>(pair), source, target);
    EXPECT_EQ(source, 9) << pair;
    EXPECT_EQ(target, 9) << pair;
  }
  EXPECT_EQ(LanguagesToPair(6, 1), 25);
  EXPECT_EQ(ReversePair(26), 25);
  EXPECT_EQ(ReversePair(25), 26);
  EXPECT_EQ(ReversePair(0), 0);
  for (int language = 0; language < 13; ++language) EXPECT_EQ(LanguagesToPair(language, language), 0) << language;
  EXPECT_EQ(LanguagesToPair(7, 0), 0);  // Hungarian forms no pair
  EXPECT_EQ(LanguagesToPair(2, 4), 0);
  EXPECT_EQ(PairCode(1), "enpl");
  EXPECT_EQ(PairCode(2), "plen");
  // Case does not matter, and letters after the fourth are ignored. A missing second half gives
  // the pair into Polish, as 'en' gives 1, whereas an unknown half such as in 'plxx' gives 0.
  struct CodeCase {
    std::string_view code;
    int pair;
  } codes[] = {{"enpl", 1}, {"ENPL", 1}, {"EnPl", 1}, {"plen", 2}, {"xxpl", 0}, {"plxx", 0}, {"", 0},
               {"en", 1},   {"enplx", 1}, {"ruen", 25}, {"deru", 28}};
  for (const auto& c : codes) EXPECT_EQ(PairFromCode(c.code), c.pair) << c.code;
}

TEST_F(ProgramEnvironmentTest, ProgramSwitches) {
  // A switch is known by how it begins, in any case, and the letters behind it choose the pair.
  // Where they give no pair the program takes, the result is 1: '/transdepl' gives 1, although
  // German to Polish is 3 in the pair table. An argument that is no switch leaves both outputs at
  // -1.
  struct Case {
    std::string argument;
    bool isSwitch;
    int kind;
    int pair;
  } cases[] = {
      {"/transplen", true, 1, 2},   {"/TRANSPLEN", true, 1, 2},   {"/TrAnSpLeN", true, 1, 2},
      {"/transdepl", true, 1, 1},   {"/trans", true, 1, 1},       {"/transenpl", true, 1, 1},
      {"/lexivenpl", true, 5, 1},   {"/lexivplen", true, 5, 2},   {"/netiv", true, 3, 1},
      {"/DOCIVplen", true, 7, 2},   {"/transxx", true, 1, 1},     {"/transcripts/missing.txt", true, 1, 1},
      {"/tran", false, -1, -1},     {"trans", false, -1, -1},     {"-trans", false, -1, -1},
      {"", false, -1, -1},          {"/log", false, -1, -1},      {"/dictionary", false, -1, -1},
  };
  for (const auto& c : cases) {
    int kind = -1;
    int pair = -1;
    EXPECT_EQ(ParseProgramSwitch(c.argument, kind, pair), c.isSwitch) << c.argument;
    EXPECT_EQ(kind, c.kind) << c.argument;
    EXPECT_EQ(pair, c.pair) << c.argument;
  }
}

TEST_F(ProgramEnvironmentTest, AnExistingFileIsNoSwitch) {
  // A file whose absolute path starts with a switch text: only possible at
  // the root of the file system.
  const std::string path = "/trans_vrk_test_" + std::to_string(getpid()) + ".txt";
  {
    // The inner block closes the file before it is parsed. Writing to the root folder often needs
    // special rights, so without them the test is skipped rather than failed.
    std::ofstream out(path);
    if (!out) GTEST_SKIP() << "cannot create " << path;
  }
  int kind = -1;
  int pair = -1;
  // The parse must come before the removal, because it is the file's existence that keeps
  // '/trans...' from being read as a switch. The table above has the opposite case, a path under
  // '/transcripts' with no file behind it.
  const bool isSwitch = ParseProgramSwitch(path, kind, pair);
  std::filesystem::remove(path);
  EXPECT_FALSE(isSwitch);
  EXPECT_EQ(kind, -1);
  EXPECT_EQ(pair, -1);
}

TEST_F(ProgramEnvironmentTest, SwitchesAndSubkeysOfKinds) {
  struct Case {
    int kind;
    std::string_view subkey;
    std::string_view programSwitch;
  } cases[] = {{1, "Trans", "/transenpl"}, {3, "NetIv", "/netivenpl"}, {5, "ExtDict", "/lexivenpl"},
               {7, "TrFile", "/docivenpl"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ProgramKindSubkey(c.kind), c.subkey) << c.kind;
    EXPECT_EQ(ProgramSwitch(c.kind, 1), c.programSwitch) << c.kind;
    int kind = 0;
    int pair = 0;
    // What ProgramSwitch writes must be read back as the same kind and pair; pair 2 is used
    // because 1 is also the fallback.
    EXPECT_TRUE(ParseProgramSwitch(ProgramSwitch(c.kind, 2), kind, pair)) << c.kind;
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(pair, 2);
  }
  // These numbers are no program kinds, and the functions throw for them instead of returning an
  // empty text.
  for (int kind : {0, 2, 4, 6, 8, -1}) {
    try {
      // The exception is caught by hand because EXPECT_THROW checks its type but not its message.
      ProgramKindSubkey(kind);
      ADD_FAILURE() << "no exception for kind " << kind;
    } catch (const EditionError& e) {
      EXPECT_STREQ(e.what(), "Błąd !!!");
    }
    EXPECT_THROW(ProgramSwitch(kind, 1), EditionError) << kind;
    EXPECT_THROW(AppFunctions().GetProgramRegistryKey(kind), EditionError) << kind;
  }
  SetProgramKind(5);
  EXPECT_EQ(ProgramKind(), 5);
}

TEST_F(ProgramEnvironmentTest, KeysAndFileNames) {
  const TVRKAppFunctions& f = AppFunctions();
  // The expected keys are built from the record's own key, so they stay right when that key
  // changes.
  const std::string key = ThisEditionConst().ProductKey;
  EXPECT_EQ(f.GetProgramRegistryKey(1), key + "\\Trans");
  EXPECT_EQ(f.GetProgramRegistryKey(5), key + "\\ExtDict");
  EXPECT_EQ(f.GetPairRegistryKey(1), key + "\\enpl");
  // 130 is pair 2 with bit 7 set, so the key is that of 'plen'.
  EXPECT_EQ(f.GetPairRegistryKey(130), key + "\\plen");
  EXPECT_EQ(f.GetLanguagesRegistryKey(0, 1), key + "\\plen");
  EXPECT_EQ(f.GetPairConversionsRegistryKey(2), key + "\\plen");
  EXPECT_EQ(f.GetProfilesRegistryKey(), key + "\\Profiles");
  EXPECT_EQ(f.GetLanguageRegistryKey(1), key + "\\en");
  // Kind 5 has a help file of its own and the other kinds share one; the second argument is the
  // language of the help, not a pair.
  EXPECT_EQ(f.GetHelpFileName(5, 1), ProgramFolder() + "lexiv_en.chm");
  EXPECT_EQ(f.GetHelpFileName(7, 0), ProgramFolder() + "trans_pl.chm");
  EXPECT_EQ(f.GetHelpFileName(1, 0), ProgramFolder() + "trans_pl.chm");
  EXPECT_EQ(f.GetHelpFileName(3, 1), ProgramFolder() + "trans_en.chm");
  // Source and target are passed as languages, and the flag chooses between the top and the bottom
  // template.
  EXPECT_EQ(f.GetTemplateFileName(1, 0, true), "topenpl.rtf");
  EXPECT_EQ(f.GetTemplateFileName(0, 1, false), "botplen.rtf");
  EXPECT_EQ(f.GetProgramId(1, 1), "TRENPL");
  EXPECT_EQ(f.GetProgramId(3, 2), "TRPLEN");
  // Bit 7 is dropped here too: 129 is pair 1. Kind 5 gets the prefix SL, the other kinds TR.
  EXPECT_EQ(f.GetProgramId(5, 129), "SLENPL");
  EXPECT_EQ(f.GetProgramId(7, 26), "TRENRU");
  EXPECT_EQ(f.GetProductTitle(1), ThisEditionConst().TitleFirstLanguage);
  EXPECT_EQ(f.GetProductTitle(0), ThisEditionConst().TitlePolish);
  // A language other than 1 falls back to the Polish title, here German.
  EXPECT_EQ(f.GetProductTitle(3), ThisEditionConst().TitlePolish);
}

TEST_F(ProgramEnvironmentTest, VersionTexts) {
  EXPECT_EQ(AppFunctions().GetVersionText(false), u" 5.0");
  EXPECT_EQ(AppFunctions().GetVersionText(true), u" 5.0.1");
  TVRKAppConst r = ThisEditionConst();
  r.VersionBuild = 0;
  // A build of 0 is left out even when the build is asked for, while a minor version of 0 is still
  // shown, as in 5.0.
  r.VersionMajor = 12;
  r.VersionMinor = 3;
  SetAppConst(r);
  EXPECT_EQ(AppFunctions().GetVersionText(true), u" 12.3");
}

// A stand-in for the line codec: reverses the text and marks it.
class FakeCodec final : public ProductValueCodec {
 public:
  // The product number is part of the result, so 'abc' becomes '23#cba' for product 23 and
  // something else for product 12. A lookup with the wrong number therefore finds nothing.
  std::string Scramble(std::string_view text, int productId) const override {
    return std::to_string(productId) + "#" + std::string(text.rbegin(), text.rend());
  }
  std::string Unscramble(std::string_view text, int productId) const override {
    const std::string prefix = std::to_string(productId) + "#";
    // A text scrambled for another product, or not at all, comes back as '?', which no test
    // expects as a folder.
    if (!text.starts_with(prefix)) return "?";
    text.remove_prefix(prefix.size());
    return std::string(text.rbegin(), text.rend());
  }
};

class OtherProductsTest : public ProgramEnvironmentTest {
 protected:
  void SetUp() override {
    ProgramEnvironmentTest::SetUp();
    // The codec is handed over by address and belongs to this fixture, so TearDown has to take it
    // out again before the member is destroyed.
    SetProductValueCodec(&codec_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    SetProductValueCodec(nullptr);
    ProgramEnvironmentTest::TearDown();
  }
  // Opens the key, making it when missing, and returns false if that fails, so that a test can
  // stop at a failed setup instead of reporting a wrong answer later.
  static bool Write(RegistryRoot root, std::string_view key, std::string_view name, std::string_view value) {
    Registry reg;
    reg.SetRootKey(root);
    if (!reg.OpenKey(key, true)) return false;
    reg.WriteString(name, value);
    return true;
  }

  // The store must stay declared before the folder, since members are initialised in this order
  // and the folder's path is taken from it.
  ScopedPrivateRegistry store_{VRK_TEST_TMP};
  FakeCodec codec_;
  std::string folder_ = store_.Folder() + "/product23";
};

TEST_F(OtherProductsTest, RegistryKeys) {
  EXPECT_EQ(GetProductRegistryKey(23), ThisEditionConst().ProductKey);
  EXPECT_EQ(GetProductRegistryKey(1), kProductOneRegistryKey);
  EXPECT_EQ(GetProductPairKey(23, 1), ThisEditionConst().ProductKey + "\\enpl");
  EXPECT_EQ(GetProductPairKey(1, 2), std::string(kProductOneRegistryKey) + "\\plen");
  // A product without a known key gives an empty text, but 13 throws.
  EXPECT_EQ(GetProductRegistryKey(5), "");
  EXPECT_THROW(GetProductRegistryKey(13), EditionError);
}

TEST_F(OtherProductsTest, InstallFolderIsReadScrambledUserFirst) {
  const std::string key = GetProductRegistryKey(23);
  // The value's name is scrambled as well as its content, so both have to be written through the
  // codec to be found.
  const std::string name = codec_.Scramble(kInstallFolderValue, 23);
  EXPECT_EQ(ReadProductInstallFolder(23), "");
  EXPECT_EQ(GetProductInstallFolder(23), "");
  EXPECT_FALSE(IsProductInstalled(23));

  // A plain value is not the product's value.
  ASSERT_TRUE(Write(RegistryRoot::LocalMachine, key, kInstallFolderValue, "/plain"));
  EXPECT_EQ(ReadProductInstallFolder(23), "");

  ASSERT_TRUE(Write(RegistryRoot::LocalMachine, key, name, codec_.Scramble("/opt/machine", 23)));
  // Reading gives the folder as it was stored, while the Get function adds the closing slash.
  EXPECT_EQ(ReadProductInstallFolder(23), "/opt/machine");
  EXPECT_EQ(GetProductInstallFolder(23), "/opt/machine/");

  // The machine value written above is still there, so this shows that the current user's value
  // wins.
  ASSERT_TRUE(Write(RegistryRoot::CurrentUser, key, name, codec_.Scramble(folder_, 23)));
  EXPECT_EQ(ReadProductInstallFolder(23), folder_);
  EXPECT_EQ(GetProductInstallFolder(23), folder_ + "/");
  // An existing folder is not enough: the product counts as installed once its program file lies
  // in it.
  EXPECT_FALSE(IsProductInstalled(23));
  std::ofstream(folder_ + "/Tarvik.exe") << "x";
  EXPECT_TRUE(IsProductInstalled(23));

  // Without the codec no scrambled value can be found.
  SetProductValueCodec(nullptr);
  // Both scrambled values are still stored; what is gone is the means to form their name.
  EXPECT_EQ(ReadProductInstallFolder(23), "");
}

TEST_F(OtherProductsTest, ProductOneAndTheOlderProductArePlain) {
  // The value is written plain although the codec is installed, so these products must not pass
  // through it.
  ASSERT_TRUE(Write(RegistryRoot::CurrentUser, kProductOneRegistryKey, kInstallFolderValue, "/opt/one"));
  EXPECT_EQ(GetProductInstallFolder(1), "/opt/one/");
  // The older product reads only HKEY_LOCAL_MACHINE.
  ASSERT_TRUE(Write(RegistryRoot::CurrentUser, kOlderProductRegistryKey, kInstallFolderValue, "/opt/user"));
  // The number -1 stands for the older product, and the user value just written must not be found.
  EXPECT_EQ(ReadProductInstallFolder(-1), "");
  ASSERT_TRUE(Write(RegistryRoot::LocalMachine, kOlderProductRegistryKey, kInstallFolderValue, "/opt/old/"));
  // A folder stored with its closing slash does not get a second one.
  EXPECT_EQ(GetProductInstallFolder(-1), "/opt/old/");
  EXPECT_EQ(ReadProductInstallFolder(2), "");
}

// Points the user's application-data folder somewhere for one test.
class ScopedDataHome {
 public:
  explicit ScopedDataHome(const std::string& folder) {
    // The old value is copied because setenv may invalidate the pointer from getenv. An unset
    // variable leaves previous_ empty, which the destructor must tell apart from one set to an
    // empty text.
    if (const char* old = std::getenv("XDG_DATA_HOME")) previous_ = old;
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
  }
  ~ScopedDataHome() {
    if (previous_) {
      ::setenv("XDG_DATA_HOME", previous_->c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
  }

 private:
  std::optional<std::string> previous_;
};

TEST_F(OtherProductsTest, DataFolder) {
  const std::string dataHome = store_.Folder() + "/data";
  ScopedDataHome home(dataHome);
  const std::string ownFolder = dataHome + "/" + ThisEditionConst().RegistryName + "/";

  // Edition 23 keeps its user files under the application-data folder,
  // which is made when missing.
  EXPECT_EQ(GetProductDataFolder(23), ownFolder);
  EXPECT_TRUE(std::filesystem::is_directory(ownFolder));
  // The second call finds the folder already made and must give the same answer.
  EXPECT_EQ(GetProductDataFolder(23), ownFolder);

  // Products below 13 use their install folder, else the program folder.
  EXPECT_EQ(GetProductDataFolder(12), ProgramFolder());
  // Name and content are scrambled with 12, the number being asked for; with 23 the entry would
  // not be found.
  ASSERT_TRUE(Write(RegistryRoot::CurrentUser, GetProductRegistryKey(12), codec_.Scramble(kInstallFolderValue, 12),
                    codec_.Scramble("/opt/twelve", 12)));
  EXPECT_EQ(GetProductDataFolder(12), "/opt/twelve/");

  // A data folder that cannot be made leaves the install or program folder.
  std::ofstream(store_.Folder() + "/blocked") << "x";
  // A plain file stands where the folder should be, so no folder can be made beneath it. This
  // object saved the setting of the one above and is destroyed first, so the two restore the
  // variable in the right order.
  ScopedDataHome blocked(store_.Folder() + "/blocked");
  // Product 23 has no install folder stored yet, so the program folder is what remains; once one
  // is written below, it comes first.
  EXPECT_EQ(GetProductDataFolder(23), ProgramFolder());
  ASSERT_TRUE(Write(RegistryRoot::CurrentUser, GetProductRegistryKey(23), codec_.Scramble(kInstallFolderValue, 23),
                    codec_.Scramble(folder_, 23)));
  EXPECT_EQ(GetProductDataFolder(23), folder_ + "/");
}

}  // namespace
}  // namespace vrk
