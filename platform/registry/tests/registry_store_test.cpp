/*
 * Checks the registry handle, the SQLite store beneath it and its transactions from the caller's
 * side, by return values and exceptions. The fixtures hold a private store under the test folder;
 * a test writes through one handle and then looks through the same one, a second handle or a
 * second store, so spelling, types, persistence and visibility are seen from outside. Handles work
 * on whichever store is installed, which is shared state, as are the environment variables that
 * choose its folder. Order therefore matters in the tests that change either: replace first, then
 * open handles or ask for the location.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {
namespace {

using Names = std::vector<std::string>;

// The store member is built anew for each test and destroyed after it. The tests count on it
// starting empty: the first one expects Software to be absent.
class RegistryStoreTest : public ::testing::Test {
 protected:
  ScopedPrivateRegistry store_{VRK_TEST_TMP};
};

// The refusals run before the one creating open because the order is the proof: a failed open that
// left part of its path behind would show up as Software in the checks that follow.
TEST_F(RegistryStoreTest, OpenWithoutCreateFailsOnAMissingKeyAndCreatesNothing) {
  Registry reg;
  EXPECT_FALSE(reg.OpenKey("Software\\Varnak\\Trans", false));
  EXPECT_FALSE(reg.HasCurrentKey());
  EXPECT_FALSE(reg.KeyExists("Software"));

  Registry readOnly(true);
  EXPECT_FALSE(readOnly.OpenKey("Software\\Varnak", true));  // a read-only handle never creates
  EXPECT_FALSE(reg.KeyExists("Software"));

  ASSERT_TRUE(reg.OpenKey("Software\\Varnak\\Trans", true));
  EXPECT_EQ(reg.CurrentPath(), "Software\\Varnak\\Trans");
  // The leading backslash makes the path start at the root; without it the lookup would start at
  // the open key Software\Varnak\Trans.
  EXPECT_TRUE(reg.KeyExists("\\Software\\Varnak"));
  // The path exists by now, so the handle that could not create it can open it.
  EXPECT_TRUE(readOnly.OpenKey("Software\\Varnak\\Trans", false));
}

// A path without a leading backslash continues from the open key, so the first two opens join to
// Software\Varnak\Profiles\Profil0, while \Software starts at the root again.
TEST_F(RegistryStoreTest, RelativePathsStartAtTheOpenKey) {
  Registry reg;
  ASSERT_TRUE(reg.OpenKey("Software\\Varnak", true));
  ASSERT_TRUE(reg.OpenKey("Profiles\\Profil0", true));
  EXPECT_EQ(reg.CurrentPath(), "Software\\Varnak\\Profiles\\Profil0");
  ASSERT_TRUE(reg.OpenKey("\\Software", false));
  EXPECT_EQ(reg.CurrentPath(), "Software");
  EXPECT_TRUE(reg.KeyExists("Varnak\\Profiles"));
  // With no key open, the unprefixed path in the next check counts from the root.
  reg.CloseKey();
  EXPECT_TRUE(reg.KeyExists("Software\\Varnak\\Profiles\\Profil0"));
}

// The names use Polish letters because folding ASCII alone would not match Ł with ł or Ó with ó.
TEST_F(RegistryStoreTest, NamesAreComparedWithoutCaseAndKeepTheirSpelling) {
  Registry reg;
  ASSERT_TRUE(reg.OpenKey(std::string("Software\\") + std::string("ŁÓDŹ"_w), true));
  reg.WriteString("Nazwa"_w, "pierwsza"_w);
  reg.WriteString(std::string("ZAŻÓŁĆ"_w), "x");
  reg.WriteString("NAZWA", "druga"_w);  // the same value: replaced, not added
  // Three writes leave two names: the third matched Nazwa, kept its first spelling and place, and
  // replaced its text with druga.
  EXPECT_EQ(reg.GetValueNames(), (Names{"Nazwa", std::string("ZAŻÓŁĆ"_w)}));
  EXPECT_EQ(reg.ReadString("nazwa"), "druga");
  EXPECT_EQ(reg.ReadString(std::string("zażółć"_w)), "x");

  Registry other(true);
  EXPECT_TRUE(other.OpenKey(std::string("software\\") + std::string("łódź"_w), false));
  EXPECT_EQ(other.CurrentPath(), std::string("software\\") + std::string("łódź"_w));  // the path as asked
  other.OpenKey("\\SOFTWARE", false);
  EXPECT_EQ(other.GetKeyNames(), Names{std::string("ŁÓDŹ"_w)});  // the spelling it was made with
}

// Values are also read through the wrong accessor, since a mismatch must throw rather than convert
// or return a default.
TEST_F(RegistryStoreTest, ValuesAreTypedAndNeverConverted) {
  Registry reg;
  ASSERT_TRUE(reg.OpenKey("Typed", true));
  reg.WriteString("Text", "12");
  reg.WriteInteger("Number", -7);
  // A boolean is stored as an integer, which is why the table below expects the Integer type for
  // Flag.
  reg.WriteBool("Flag", true);
  // The length is given because the data begins with a zero byte; built from the literal alone,
  // the string would be empty. The eight bytes are 00, FF, 80, the four letters of zero, and 00.
  const std::string bytes("\x00\xFF\x80zero\x00", 8);
  reg.WriteBinaryData("Blob", bytes);
  reg.WriteString("Empty", "");

  struct Case {
    const char* name;
    RegistryDataType type;
  } types[] = {{"Text", RegistryDataType::String},   {"Number", RegistryDataType::Integer},
               {"Flag", RegistryDataType::Integer},  {"Blob", RegistryDataType::Binary},
               {"Empty", RegistryDataType::String},  {"Missing", RegistryDataType::None}};
  // Missing carries the type None, so one table covers both calls: ValueExists must be true
  // exactly when the type is not None.
  for (const auto& c : types) {
    EXPECT_EQ(reg.GetDataType(c.name), c.type) << c.name;
    EXPECT_EQ(reg.ValueExists(c.name), c.type != RegistryDataType::None) << c.name;
  }

  EXPECT_EQ(reg.ReadInteger("Number"), -7);
  EXPECT_TRUE(reg.ReadBool("Flag"));
  EXPECT_EQ(reg.ReadBinaryData("Blob"), bytes);
  EXPECT_EQ(reg.ReadString("Empty"), "");
  EXPECT_THROW(reg.ReadInteger("Text"), RegistryError);  // "12" is a string, not an integer
  EXPECT_THROW(reg.ReadBool("Text"), RegistryError);
  EXPECT_THROW(reg.ReadString("Number"), RegistryError);
  EXPECT_THROW(reg.ReadBinaryData("Text"), RegistryError);
  EXPECT_THROW(reg.ReadString("Missing"), RegistryError);
  EXPECT_THROW(reg.ReadInteger("Missing"), RegistryError);

  reg.WriteInteger("Text", 5);  // a write replaces the type too
  EXPECT_EQ(reg.ReadInteger("Text"), 5);
  reg.WriteInteger("Flag", 2);
  EXPECT_TRUE(reg.ReadBool("Flag"));  // any value other than 0
}

TEST_F(RegistryStoreTest, EveryByteOfEngineTextSurvives) {
  std::string all;
  // The counter is an int because an unsigned char could not reach 256 and the loop would not end.
  // Zero is left out, which gives 255 bytes.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  Registry reg;
  ASSERT_TRUE(reg.OpenKey("Bytes", true));
  reg.WriteString(all, all);
  EXPECT_EQ(reg.ReadString(all), all);
  EXPECT_EQ(reg.GetValueNames(), Names{all});
}

// Refusals come in two forms: reads and writes throw, while ValueExists and DeleteValue answer
// false.
TEST_F(RegistryStoreTest, ReadsAndWritesNeedAnOpenWritableKey) {
  Registry reg;
  EXPECT_THROW(reg.WriteInteger("x", 1), RegistryError);
  EXPECT_THROW(reg.ReadInteger("x"), RegistryError);
  EXPECT_FALSE(reg.ValueExists("x"));
  ASSERT_TRUE(reg.OpenKey("Key", true));
  reg.WriteInteger("x", 1);

  // The handle itself is writable, so the refusals after this line come from how the key was
  // opened, not from the handle.
  ASSERT_TRUE(reg.OpenKeyReadOnly("\\Key"));
  EXPECT_EQ(reg.ReadInteger("x"), 1);
  EXPECT_THROW(reg.WriteInteger("x", 2), RegistryError);
  EXPECT_FALSE(reg.DeleteValue("x"));

  Registry readOnly(true);
  // Asking to create succeeds here because Key already exists and nothing has to be made.
  ASSERT_TRUE(readOnly.OpenKey("Key", true));
  EXPECT_THROW(readOnly.WriteInteger("x", 2), RegistryError);
  EXPECT_FALSE(readOnly.DeleteKey("Key"));
  EXPECT_EQ(readOnly.ReadInteger("x"), 1);
}

// Keep stands beside Gone to show where the deletion stops: Deep and Deeper must go with Gone,
// while the value 1 in Keep must survive.
TEST_F(RegistryStoreTest, DeletingAKeyTakesItsSubkeysAndValues) {
  Registry reg;
  ASSERT_TRUE(reg.OpenKey("Root\\Keep", true));
  reg.WriteInteger("v", 1);
  ASSERT_TRUE(reg.OpenKey("\\Root\\Gone\\Deep\\Deeper", true));
  reg.WriteInteger("v", 2);
  ASSERT_TRUE(reg.OpenKey("\\Root\\Gone", false));
  reg.WriteString("w", "x");

  // The path is spelled in another case, and the handle still has this very key open.
  EXPECT_TRUE(reg.DeleteKey("\\root\\GONE"));
  EXPECT_FALSE(reg.KeyExists("\\Root\\Gone"));
  EXPECT_FALSE(reg.KeyExists("\\Root\\Gone\\Deep\\Deeper"));
  EXPECT_THROW(reg.WriteInteger("v", 3), RegistryError);  // the open key no longer exists
  EXPECT_FALSE(reg.DeleteKey("\\Root\\Gone"));

  ASSERT_TRUE(reg.OpenKey("\\Root\\Gone\\Deep", true));  // made again: empty
  EXPECT_TRUE(reg.GetValueNames().empty());
  EXPECT_FALSE(reg.HasSubKeys());
  ASSERT_TRUE(reg.OpenKey("\\Root\\Keep", false));
  EXPECT_EQ(reg.ReadInteger("v"), 1);

  // V and v name the same value, so the second deletion finds nothing and returns false.
  EXPECT_TRUE(reg.DeleteValue("V"));
  EXPECT_FALSE(reg.DeleteValue("v"));
  EXPECT_FALSE(reg.ValueExists("v"));
  EXPECT_FALSE(reg.DeleteKey("\\"));  // a root is never deleted
}

// The keys are created out of order so that a sorted listing cannot come about by chance. Sorting
// goes by character, not by number: profil10 precedes Profil2 because '1' sorts before '2'.
TEST_F(RegistryStoreTest, EnumerationOrderIsStable) {
  Registry reg;
  for (const char* name : {"Profil2", "beta", "Alpha", "profil10", "Gamma"}) {
    ASSERT_TRUE(reg.OpenKey(std::string("\\List\\") + name, true));
  }
  ASSERT_TRUE(reg.OpenKey("\\List", false));
  // Subkeys: by their lower-cased names; values: in the order first written.
  EXPECT_EQ(reg.GetKeyNames(), (Names{"Alpha", "beta", "Gamma", "profil10", "Profil2"}));
  EXPECT_TRUE(reg.HasSubKeys());
  // B names the value already written as b, so four writes leave three names: z, b, a.
  for (const char* name : {"z", "b", "a", "B"}) reg.WriteInteger(name, 0);
  EXPECT_EQ(reg.GetValueNames(), (Names{"z", "b", "a"}));
  // Deleting gives up the place in the order: z was first, and once written again it comes last.
  reg.DeleteValue("z");
  reg.WriteInteger("z", 1);
  EXPECT_EQ(reg.GetValueNames(), (Names{"b", "a", "z"}));
}

TEST_F(RegistryStoreTest, RootsAreSeparateAndValuesPersist) {
  {
    // This handle is gone before the checks start, so they cannot depend on it staying open.
    Registry reg;
    reg.SetRootKey(RegistryRoot::LocalMachine);
    ASSERT_TRUE(reg.OpenKey("Software\\Varnak", true));
    reg.WriteString("Katalog", "/opt/vrk");
  }
  Registry user;
  EXPECT_FALSE(user.KeyExists("Software\\Varnak"));

  // A new store over the same folder (another program) sees what was written.
  SqliteRegistryStore again(PrivateRegistryLocation(store_.Folder()));
  // The store takes a path as separate names; the changed case shows that matching without case
  // holds here too, not just through a handle.
  auto value = again.ReadValue(RegistryRoot::LocalMachine, {"SOFTWARE", "varnak"}, "katalog");
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(value->bytes, "/opt/vrk");
  EXPECT_TRUE(again.CheckIntegrity(RegistryRoot::CurrentUser));
}

// The value is written while the database is still writable; then a store over the same folder
// with writing turned off takes over.
TEST_F(RegistryStoreTest, AnInstalledLocalMachineDatabaseIsReadOnly) {
  {
    Registry reg;
    reg.SetRootKey(RegistryRoot::LocalMachine);
    ASSERT_TRUE(reg.OpenKey("Software\\Varnak", true));
    reg.WriteInteger("JezykInterfejsu", 1);
  }
  RegistryLocation installed = PrivateRegistryLocation(store_.Folder());
  installed.localMachineWritable = false;
  InstallRegistryStore(std::make_shared<SqliteRegistryStore>(installed));

  Registry reg;
  reg.SetRootKey(RegistryRoot::LocalMachine);
  ASSERT_TRUE(reg.OpenKey("Software\\Varnak", false));
  EXPECT_EQ(reg.ReadInteger("JezykInterfejsu"), 1);
  EXPECT_THROW(reg.WriteInteger("JezykInterfejsu", 2), RegistryError);
  EXPECT_FALSE(reg.OpenKey("\\Software\\Other", true));
  EXPECT_FALSE(reg.DeleteKey("\\Software"));

  // A missing installed database is an empty root, not a failure.
  installed.localMachine = store_.Folder() + "/absent.db";
  SqliteRegistryStore empty(installed);
  EXPECT_FALSE(empty.KeyExists(RegistryRoot::LocalMachine, {"Software"}));
  EXPECT_TRUE(empty.SubkeyNames(RegistryRoot::LocalMachine, {}).empty());
  // The two lookups above must not have created the file they were pointed at.
  EXPECT_FALSE(std::filesystem::exists(installed.localMachine));
}

TEST(RegistryWithoutStore, OpensFailAndReadsRaise) {
  // The installed store outlives this test, so it is kept here and put back at the end for the
  // tests that follow.
  auto previous = InstalledRegistryStore();
  InstallRegistryStore(nullptr);
  Registry reg;
  // Without a store even a creating open just returns false, whereas a read throws, so a caller
  // has to handle both.
  EXPECT_FALSE(reg.OpenKey("Software", true));
  EXPECT_FALSE(reg.KeyExists("Software"));
  EXPECT_TRUE(reg.GetKeyNames().empty());
  EXPECT_THROW(reg.ReadString("x"), RegistryError);
  InstallRegistryStore(previous);
}

TEST(RegistryLocationTest, TheVariableSelectsAPrivateStore) {
  const char* saved = std::getenv(kRegistryDirVariable);
  // The text is copied because setenv may invalidate what getenv returned; afterwards the pointer
  // is only compared with null.
  std::string savedValue = saved ? saved : "";
  const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
  std::string savedXdgValue = savedXdg ? savedXdg : "";

  ::setenv(kRegistryDirVariable, "/tmp/private-store", 1);
  RegistryLocation loc = DefaultRegistryLocation();
  EXPECT_EQ(loc.currentUser, "/tmp/private-store/current_user.db");
  EXPECT_EQ(loc.localMachine, "/tmp/private-store/local_machine.db");
  EXPECT_TRUE(loc.localMachineWritable);

  ::unsetenv(kRegistryDirVariable);
  ::setenv("XDG_CONFIG_HOME", "/home/someone/.cfg", 1);
  loc = DefaultRegistryLocation();
  EXPECT_EQ(loc.currentUser, "/home/someone/.cfg/vrk/current_user.db");
  EXPECT_EQ(std::filesystem::path(loc.localMachine).parent_path(), std::filesystem::path(VRK_BIN_DIR));
  EXPECT_FALSE(loc.localMachineWritable);

  // No else branch is needed: the variable was unset above, which is already its earlier state if
  // it had no value.
  if (saved) ::setenv(kRegistryDirVariable, savedValue.c_str(), 1);
  if (savedXdg) {
    ::setenv("XDG_CONFIG_HOME", savedXdgValue.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}

}  // namespace
}  // namespace vrk

namespace vrk {
namespace {

class RegistryTransactionTest : public ::testing::Test {
 protected:
  ScopedPrivateRegistry store_{VRK_TEST_TMP};
};

// Three groups run in turn: one abandoned, one nested and committed at both levels, one whose
// inner part is abandoned. After them P\New must be absent, present and still present.
TEST_F(RegistryTransactionTest, AGroupLandsWholeOnCommitAndNotAtAllOtherwise) {
  {
    Registry reg;
    ASSERT_TRUE(reg.OpenKey("P\\Old", true));
    reg.WriteInteger("v", 1);
  }
  {
    RegistryTransaction tx(RegistryRoot::CurrentUser);
    Registry reg;
    ASSERT_TRUE(reg.DeleteKey("\\P\\Old"));
    ASSERT_TRUE(reg.OpenKey("\\P\\New", true));
    reg.WriteInteger("v", 2);
    EXPECT_EQ(reg.ReadInteger("v"), 2);  // the group sees its own writes
    EXPECT_THROW(reg.ReadString("v"), RegistryError);
    // destroyed without Commit: rolled back
  }
  Registry check(true);
  EXPECT_TRUE(check.KeyExists("P\\Old"));
  EXPECT_FALSE(check.KeyExists("P\\New"));
  {
    RegistryTransaction outer(RegistryRoot::CurrentUser);
    {
      RegistryTransaction inner(RegistryRoot::CurrentUser);
      Registry reg;
      ASSERT_TRUE(reg.OpenKey("\\P\\New", true));
      reg.WriteInteger("v", 3);
      EXPECT_TRUE(inner.Commit());
    }
    EXPECT_TRUE(outer.Commit());
  }
  EXPECT_TRUE(check.KeyExists("P\\New"));
  {
    RegistryTransaction outer(RegistryRoot::CurrentUser);
    {
      RegistryTransaction inner(RegistryRoot::CurrentUser);
      Registry reg;
      ASSERT_TRUE(reg.DeleteKey("\\P\\New"));
      // inner rolled back: the whole group is undone, whatever the outer does
    }
    // Commit is expected to return true here although the deletion does not land, so its result
    // alone does not tell whether the group's changes were kept.
    EXPECT_TRUE(outer.Commit());
  }
  EXPECT_TRUE(check.KeyExists("P\\New"));
}

// The group writes a before the thread starts and b after the pause, so a reader that finds both
// has seen the whole group and not its first half.
TEST_F(RegistryTransactionTest, AnotherThreadWaitsForTheGroup) {
  RegistryTransaction tx(RegistryRoot::CurrentUser);
  {
    Registry reg;
    ASSERT_TRUE(reg.OpenKey("\\Q", true));
    reg.WriteInteger("a", 1);
  }
  std::atomic<bool> seen{false};
  bool valueThere = false;
  std::thread other([&] {
    Registry reg(true);
    valueThere = reg.OpenKey("\\Q", false) && reg.ReadInteger("a") == 1 && reg.ReadInteger("b") == 2;
    seen = true;
  });
  // The pause gives the thread time to reach the store. A slow thread makes the next check weaker
  // but cannot make it fail.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(seen.load());
  {
    Registry reg;
    ASSERT_TRUE(reg.OpenKey("\\Q", true));
    reg.WriteInteger("b", 2);
  }
  // Commit has to come before join: the thread waits for the group, so joining first would leave
  // each waiting for the other.
  EXPECT_TRUE(tx.Commit());
  // valueThere is a plain bool; join is what makes reading it here free of a data race, and it
  // keeps the captured locals alive long enough.
  other.join();
  EXPECT_TRUE(valueThere);
}

}  // namespace
}  // namespace vrk
