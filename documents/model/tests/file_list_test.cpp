/*
 * Checks the file list first in memory, then through a registry set up for the test. The fixture
 * gives each test an emptied folder of its own, and MakeFile puts real files there because loading
 * drops entries whose input file does not exist. Store writes subkeys directly, which allows
 * contents that saving would not produce, such as gaps and values of the wrong type. StoredSubkeys
 * looks at the result without going through the list.
 */
#include "documents/model/file_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/foundations/registry_access.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

// Has no leading backslash, so loading and saving must add it themselves; Store and StoredSubkeys
// put it in front by hand.
constexpr const char* kBase = "Software\\Test\\Dokvik";

class FileListStore : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(VRK_TEST_TMP) / testing::UnitTest::GetInstance()->current_test_info()->name();
    // The folder bears the test's name, so tests do not share files, and clearing it removes what
    // an earlier run left.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }

  // A file that exists.
  std::string MakeFile(const std::string& name) {
    const fs::path path = folder_ / name;
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path) << "text";
    return path.string();
  }
  // Subkey n with the given values (strings, and integers where `number` is set).
  struct Value {
    // `number` decides which field is written: {"Kierunek", "", true, 2} stores the integer 2,
    // {"Kierunek", "two"} stores a text.
    const char* name;
    std::string text;
    bool number = false;
    int integer = 0;
  };
  void Store(int n, const std::vector<Value>& values) {
    Registry reg;
    // A failed ASSERT_TRUE leaves only Store, not the test that called it.
    ASSERT_TRUE(reg.OpenKey("\\" + FileListEntryKey(kBase, n), true));
    for (const Value& v : values) {
      if (v.number)
        reg.WriteInteger(v.name, v.integer);
      else
        reg.WriteString(v.name, v.text);
    }
  }
  std::vector<std::string> StoredSubkeys() {
    Registry reg;
    // A missing base key counts as no subkeys, so the check after saving an empty list holds
    // whether or not the base key itself remains.
    if (!reg.OpenKeyReadOnly(std::string("\\") + kBase)) return {};
    return reg.GetKeyNames();
  }

  // As a member it lives from before SetUp until after the test body, and gtest builds a new
  // fixture object for each test.
  ScopedPrivateRegistry registry_{VRK_TEST_TMP};
  fs::path folder_;
};

TEST(FileListEntries, GetItemAndDeleteRefuseIndexesOutOfRange) {
  TListaPlikow list;
  EXPECT_EQ(list.GetItem(0), nullptr);
  EXPECT_FALSE(list.Delete(0));
  EXPECT_EQ(list.Add(), 0);
  EXPECT_EQ(list.Add(), 1);
  list.GetItem(1)->Nazwa = "b";
  EXPECT_EQ(list.GetItem(-1), nullptr);
  EXPECT_EQ(list.GetItem(2), nullptr);
  EXPECT_FALSE(list.Delete(2));
  EXPECT_TRUE(list.Delete(0));
  // Stops the test here on a wrong count, since the next line dereferences GetItem(0). Entry "b"
  // has moved from index 1 to 0.
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetItem(0)->Nazwa, "b");
  const TPlik fresh;
  EXPECT_TRUE(fresh.Nazwa.empty() && fresh.Kierunek == 0 && !fresh.Przetlumaczony && !fresh.ZmienKodowanie);
}

TEST(FileListEntries, FileKindsFollowTheInputNameWithoutRegardToCase) {
  struct Case {
    const char* name;
    bool html, xml, doc, txt, notHtml;
  };
  // The dot belongs to the ending, so "/a/htm" is no HTML file, and a ".txt" in a folder name does
  // not count. "DATA.Xml" is both HTML and XML; "report.rtf" is text only in the wider sense.
  const Case cases[] = {
      {"/a/page.HTM", true, false, false, false, false}, {"/a/page.html", true, false, false, false, false},
      {"/a/DATA.Xml", true, true, false, false, false},  {"/a/letter.DOC", false, false, true, false, true},
      {"/a/notes.txt", false, false, false, true, true}, {"/a/report.rtf", false, false, false, false, true},
      {"/a/htm", false, false, false, false, true},      {"/a.txt/readme", false, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPlik entry;
    entry.Nazwa = c.name;
    EXPECT_EQ(entry.IsHtmlFile(), c.html);
    EXPECT_EQ(entry.IsXmlFile(), c.xml);
    EXPECT_EQ(entry.IsDocFile(), c.doc);
    EXPECT_EQ(entry.IsTextFile(false), c.txt);
    EXPECT_EQ(entry.IsTextFile(true), c.notHtml);
  }
}

TEST_F(FileListStore, ASavedListReadsBackWithEveryStoredValue) {
  TListaPlikow list;
  // The second name has letters outside ASCII, which must survive both the registry and the check
  // that the file exists.
  const std::string names[] = {MakeFile("a.txt"), MakeFile("zażółć.htm")};
  for (int i = 0; i < 2; ++i) {
    TPlik& entry = *list.GetItem(list.Add());
    entry.Nazwa = names[i];
    entry.NazwaZapisz = names[i] + ".out";
    // The two entries differ in each stored field, so values swapped between subkeys would show.
    entry.Kierunek = static_cast<std::uint8_t>(i + 1);
    entry.Przetlumaczony = i == 0;
    entry.ZmienKodowanie = i == 1;
    entry.Kodowanie = i == 1 ? 5 : 0;
    // Set on purpose: a mark that was false from the start could not show that loading leaves it
    // out.
    entry.Zaznaczony = true;
  }
  list.SaveToRegistry(kBase);
  TListaPlikow read;
  read.LoadFromRegistry(kBase);
  ASSERT_EQ(read.Count(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const TPlik& a = *list.GetItem(i);
    const TPlik& b = *read.GetItem(i);
    EXPECT_EQ(b.Nazwa, a.Nazwa);
    EXPECT_EQ(b.NazwaZapisz, a.NazwaZapisz);
    EXPECT_EQ(b.Kierunek, a.Kierunek);
    EXPECT_EQ(b.Przetlumaczony, a.Przetlumaczony);
    EXPECT_EQ(b.ZmienKodowanie, a.ZmienKodowanie);
    EXPECT_EQ(b.Kodowanie, a.Kodowanie);
    EXPECT_FALSE(b.Zaznaczony);  // the run's marks are not stored
  }
}

// Subkeys 0, 1, 2 with the file of 1 missing: the entries of 0 and 2, each
// with its own values; a subkey without an input name or with values of
// the wrong type; the numbering's first gap ends the reading.
TEST_F(FileListStore, LoadingSkipsWhatItCannotUseAndStopsAtTheFirstGap) {
  const std::string a = MakeFile("a.txt"), c = MakeFile("c.rtf"), e = MakeFile("e.txt"), f = MakeFile("f.txt");
  Store(0, {{"Nazwa", a}, {"NazwaZapisz", "/out/a"}, {"Kierunek", "", true, 2}});
  Store(1, {{"Nazwa", (folder_ / "gone.txt").string()}, {"NazwaZapisz", "/out/gone"}, {"Kierunek", "", true, 4}});
  Store(2, {{"Nazwa", c},
            {"Przetlumaczony", "", true, 1},
            {"ZmienKodowanie", "", true, 1},
            {"Kodowanie", "", true, 3}});
  Store(3, {{"Kierunek", "", true, 1}, {"NazwaZapisz", "/out/x"}});
  // A text where a number belongs counts as missing, not as damage.
  Store(4, {{"Nazwa", e}, {"Kierunek", "two"}});
  Store(6, {{"Nazwa", f}});
  TListaPlikow list;
  // This entry must be gone after loading; if it stayed, the count would be 4.
  list.Add();
  list.LoadFromRegistry(kBase);
  // Subkeys 0, 2 and 4 remain: the file of 1 is gone, 3 has no input name, and 6 lies behind the
  // gap at 5 although its file exists.
  ASSERT_EQ(list.Count(), 3);
  const TPlik& first = *list.GetItem(0);
  EXPECT_EQ(first.Nazwa, a);
  EXPECT_EQ(first.NazwaZapisz, "/out/a");
  EXPECT_EQ(first.Kierunek, 2);
  EXPECT_FALSE(first.Przetlumaczony);
  const TPlik& second = *list.GetItem(1);
  EXPECT_EQ(second.Nazwa, c);
  EXPECT_TRUE(second.NazwaZapisz.empty());
  // Subkey 2 stores no direction, so the default 0 must appear and not the 2 read just before from
  // subkey 0.
  EXPECT_EQ(second.Kierunek, 0);
  EXPECT_TRUE(second.Przetlumaczony);
  EXPECT_TRUE(second.ZmienKodowanie);
  EXPECT_EQ(second.Kodowanie, 3);
  EXPECT_EQ(list.GetItem(2)->Nazwa, e);
  EXPECT_EQ(list.GetItem(2)->Kierunek, 0);
}

TEST_F(FileListStore, SavingOneEntryOverThreeLeavesOnlySubkeyZero) {
  for (int n = 0; n < 3; ++n) Store(n, {{"Nazwa", MakeFile("old" + std::to_string(n))}});
  TListaPlikow list;
  // The input has to be a real file, or the loading below would skip the entry.
  list.GetItem(list.Add())->Nazwa = MakeFile("new.txt");
  list.SaveToRegistry(kBase);
  EXPECT_EQ(StoredSubkeys(), std::vector<std::string>{"DocIv0"});
  TListaPlikow read;
  read.LoadFromRegistry(kBase);
  ASSERT_EQ(read.Count(), 1);
  EXPECT_EQ(read.GetItem(0)->Nazwa, (folder_ / "new.txt").string());
  // An empty list clears the stored one.
  TListaPlikow().SaveToRegistry(kBase);
  EXPECT_TRUE(StoredSubkeys().empty());
}

TEST_F(FileListStore, WithoutAStoreNothingRaisesAndNothingIsRead) {
  // The installed store is shared by the process, so it is kept here and put back on the last
  // line. The checks between are EXPECT, not ASSERT, so a failure does not skip that line.
  auto store = InstalledRegistryStore();
  InstallRegistryStore(nullptr);
  TListaPlikow list;
  list.GetItem(list.Add())->Nazwa = "x";
  EXPECT_NO_THROW(list.SaveToRegistry(kBase));
  EXPECT_NO_THROW(list.LoadFromRegistry(kBase));
  // Loading clears the list before it touches the registry, so "x" is gone even though nothing
  // could be read.
  EXPECT_EQ(list.Count(), 0);
  InstallRegistryStore(store);
}

}  // namespace
}  // namespace vrk
