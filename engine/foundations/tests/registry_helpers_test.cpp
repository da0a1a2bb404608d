/*
 * Runs the registry helpers against a private store: reads that try the current user before the
 * local machine, writes to both roots, opening and closing of handles, and reads with a default.
 * The fixture sets the store up before each test body, and the tests count on kKey being absent at
 * the start. Values pass between helpers and plain Registry objects through that store, so each
 * side checks the other.
 */
#include "engine/foundations/registry_helpers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/registry/sqlite_registry_store.h"

namespace vrk {
namespace {

constexpr const char* kKey = "Software\\Varnak\\Test";

class RegistryHelpersTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so this member is created before the
  // body runs and destroyed after it.
  ScopedPrivateRegistry store_{VRK_TEST_TMP};
};

TEST_F(RegistryHelpersTest, UserFirstReadsFallBackToLocalMachine) {
  struct Case {
    const char* name;
    bool inUser, inMachine;
    bool found;
    // For "Neither" the expected -1 is the starting value, which shows that a failed read leaves
    // the output alone.
    std::int32_t value;
  } cases[] = {
      {"UserOnly", true, false, true, 10},
      {"MachineOnly", false, true, true, 20},
      {"Both", true, true, true, 10},
      {"Neither", false, false, false, -1},
  };
  for (const auto& c : cases) {
    if (c.inUser) {
      // The two roots get different numbers, so the result tells which one answered: "Both" must
      // give the user's 10, not the machine's 20.
      ASSERT_TRUE(RegWriteInteger(RegistryRoot::CurrentUser, kKey, c.name, 10));
    }
    if (c.inMachine) {
      ASSERT_TRUE(RegWriteInteger(RegistryRoot::LocalMachine, kKey, c.name, 20));
    }
    std::int32_t value = -1;
    EXPECT_EQ(RegReadIntegerUserFirst(kKey, c.name, value), c.found) << c.name;
    EXPECT_EQ(value, c.value) << c.name;
  }
  std::int32_t value = -1;
  EXPECT_FALSE(RegReadIntegerUserFirst("Software\\Nowhere", "Both", value));

  ASSERT_TRUE(RegWriteBool(RegistryRoot::LocalMachine, kKey, "Flag", true));
  bool flag = false;
  EXPECT_TRUE(RegReadBoolUserFirst(kKey, "Flag", flag));
  EXPECT_TRUE(flag);

  {
    Registry reg;
    reg.SetRootKey(RegistryRoot::LocalMachine);
    // The key already exists under this root thanks to the writes above, so the open does not ask
    // for creation.
    ASSERT_TRUE(reg.OpenKey(kKey, false));
    reg.WriteString("Katalog", "/opt/vrk/");
  }
  std::string folder;
  EXPECT_TRUE(RegReadStringUserFirst(kKey, "Katalog", folder));
  EXPECT_EQ(folder, "/opt/vrk/");
}

// The return value says whether the value exists, not whether it could be read as the wanted type.
// A caller must therefore give the output a sensible start value, as with 99 here.
TEST_F(RegistryHelpersTest, AValueOfAnotherTypeCountsAsFoundAndLeavesTheOutput) {
  {
    Registry reg;
    // No root is set, so this relies on the default being the current user, where the reads below
    // look.
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    reg.WriteString("Text", "7");
    reg.WriteInteger("Number", 7);
  }
  std::int32_t number = 99;
  EXPECT_TRUE(RegReadInteger(RegistryRoot::CurrentUser, kKey, "Text", number));
  EXPECT_EQ(number, 99);
  bool flag = false;
  EXPECT_TRUE(RegReadBool(RegistryRoot::CurrentUser, kKey, "Text", flag));
  EXPECT_FALSE(flag);
  std::string text = "unchanged";
  EXPECT_TRUE(RegReadString(RegistryRoot::CurrentUser, kKey, "Number", text));
  EXPECT_EQ(text, "unchanged");
  // A value of the wrong type under the current user still stops the fall-back.
  ASSERT_TRUE(RegWriteInteger(RegistryRoot::LocalMachine, kKey, "Text", 5));
  // The local machine holds a readable 5 under the same name, yet number keeps its 99.
  EXPECT_TRUE(RegReadIntegerUserFirst(kKey, "Text", number));
  EXPECT_EQ(number, 99);
}

TEST_F(RegistryHelpersTest, WriteBothStopsWhenTheUserWriteFails) {
  // A current-user database that cannot be opened: its path is a folder.
  RegistryLocation broken = PrivateRegistryLocation(store_.Folder());
  std::filesystem::create_directories(broken.currentUser);
  // Keeps the working store so that it can be put back after the failing writes.
  auto healthy = InstalledRegistryStore();
  InstallRegistryStore(std::make_shared<SqliteRegistryStore>(broken));
  EXPECT_FALSE(RegWriteBoolBoth(kKey, "Both", true));
  EXPECT_FALSE(RegWriteIntegerBoth(kKey, "Count", 3));
  InstallRegistryStore(healthy);

  Registry machine(true);
  machine.SetRootKey(RegistryRoot::LocalMachine);
  // The user write comes first and its failure ends the call, so the machine root must not even
  // have the key.
  EXPECT_FALSE(machine.KeyExists(kKey));  // never touched

  // This call removes a folder only when it is empty, so the failed writes must have left nothing
  // inside.
  std::filesystem::remove(broken.currentUser);
  EXPECT_TRUE(RegWriteIntegerBoth(kKey, "Count", 3));
  std::int32_t user = 0, local = 0;
  EXPECT_TRUE(RegReadInteger(RegistryRoot::CurrentUser, kKey, "Count", user));
  EXPECT_TRUE(RegReadInteger(RegistryRoot::LocalMachine, kKey, "Count", local));
  EXPECT_EQ(user, 3);
  EXPECT_EQ(local, 3);
}

TEST_F(RegistryHelpersTest, OpenAndCloseAHandle) {
  std::unique_ptr<Registry> reg;
  EXPECT_FALSE(OpenRegistryKey(reg, RegistryRoot::CurrentUser, kKey, true));  // read-only never creates
  // A failed open still hands back a Registry object, which can be asked about keys and has to be
  // closed; closing resets the pointer to null.
  ASSERT_TRUE(reg);
  EXPECT_FALSE(reg->KeyExists(kKey));
  EXPECT_TRUE(CloseRegistryKey(reg));
  EXPECT_FALSE(reg);

  // Opening for writing creates the key that the read-only open above could not find, which is why
  // the later read-only open succeeds.
  ASSERT_TRUE(OpenRegistryKey(reg, RegistryRoot::CurrentUser, kKey, false));
  RegWriteIntegerSafe(*reg, "Size", 12);
  RegWriteBoolSafe(*reg, "On", true);
  RegWriteStringSafe(*reg, "Name", "Arial");
  CloseRegistryKey(reg);

  ASSERT_TRUE(OpenRegistryKey(reg, RegistryRoot::CurrentUser, kKey, true));
  EXPECT_EQ(reg->ReadInteger("Size"), 12);
  RegWriteIntegerSafe(*reg, "Size", 99);  // read-only: silently skipped
  EXPECT_EQ(reg->ReadInteger("Size"), 12);
  EXPECT_TRUE(CloseRegistryKey(reg));
}

TEST_F(RegistryHelpersTest, DefaultsStandInForMissingAndUnreadableValues) {
  Registry reg;
  ASSERT_TRUE(reg.OpenKey(kKey, true));
  reg.WriteInteger("Number", 4);
  reg.WriteString("Text", "abc");
  EXPECT_EQ(RegReadIntegerDef(reg, "Number", 1), 4);
  EXPECT_EQ(RegReadIntegerDef(reg, "Missing", 1), 1);
  EXPECT_EQ(RegReadIntegerDef(reg, "Text", 1), 1);
  // The default is false, so true can only come from the stored 4: any nonzero integer would not
  // prove more. For "Text" the true is the default itself.
  EXPECT_TRUE(RegReadBoolDef(reg, "Number", false));
  EXPECT_TRUE(RegReadBoolDef(reg, "Text", true));
  EXPECT_EQ(RegReadStringDef(reg, "Text", "d"), "abc");
  EXPECT_EQ(RegReadStringDef(reg, "Number", "d"), "d");
  EXPECT_EQ(RegReadStringDef(reg, "Missing", "d"), "d");

  // With no key open the read falls back to its default instead of failing.
  Registry closed;
  EXPECT_EQ(RegReadIntegerDef(closed, "Number", 8), 8);
  RegWriteStringSafe(closed, "Text", "x");  // no key open: ignored
}

}  // namespace
}  // namespace vrk
