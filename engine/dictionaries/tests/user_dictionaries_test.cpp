/*
 * Checks the list of user dictionaries from two sides: what it reads from and writes to the
 * registry, and what it does to the dictionary files on disk. The registry tests store items by
 * hand through WriteItem and WriteCurrent, load a list and compare what Locations returns, while
 * the file tests work in a folder obtained from TempDir. FailingStore wraps the installed store so
 * that a save can be made to break off at a chosen value write. What a save has stored is read
 * back through a fresh list object, because a list that has loaded once ignores later loads that
 * are not forced.
 */
#include "engine/dictionaries/user_dictionaries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/registry_access.h"
#include "file_test_support.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

// Written without a leading backslash, as LoadFromRegistry expects it; the helpers below and the
// code under test put the backslash in front themselves.
const std::string kKey = "SOFTWARE\\Varnak\\Test\\enpl";

using testing_support::ReadFile;
using testing_support::WriteFile;

fs::path TempDir(const std::string& name) { return testing_support::FreshScratchDir("user_dictionaries", name); }

// Writes item n of the stored list.
void WriteItem(int n, const std::string& location, const std::string& description) {
  // The ASSERT_TRUE below returns from this helper only, so the calling test goes on after a
  // failed open and then fails on its own checks.
  Registry registry;
  ASSERT_TRUE(registry.OpenKey("\\" + kKey + "\\Slownik" + std::to_string(n), true));
  registry.WriteString("Lokalizacja", location);
  registry.WriteString("Opis", description);
}

// The index goes into the list key itself, beside the item keys, and is not checked here, so a
// test can store one that is out of range.
void WriteCurrent(int current) {
  Registry registry;
  ASSERT_TRUE(registry.OpenKey("\\" + kKey, true));
  registry.WriteInteger("Biezacy", current);
}

// Keeps the list order, so a single comparison with a vector checks the number of items, their
// order and their locations.
std::vector<std::string> Locations(const TSlownikiUzytkownika& list) {
  std::vector<std::string> out;
  for (const auto& item : list.Items) out.push_back(item->Location);
  return out;
}

// Items are read up to the first missing key; the default location comes
// first when it is not listed; the current index is repaired; a second load
// without force keeps what the first one read.
TEST(UserDictionaries, LoadFromRegistry) {
  ScopedPrivateRegistry store(VRK_TEST_TMP);
  WriteItem(0, "/d/a.su", "A");
  WriteItem(1, "/d/b.su", "B");
  // Number 2 is left out on purpose: loading stops at the first missing number, so /d/d.su must
  // not appear although its key exists.
  WriteItem(3, "/d/d.su", "D");
  WriteCurrent(7);

  TSlownikiUzytkownika listed;
  // The default differs from item 0 only in letter case, so it counts as listed and nothing is
  // inserted. The stored index 7 lies outside 0 to 1 and becomes 0.
  listed.LoadFromRegistry(kKey, "/D/A.SU", false, "default");
  EXPECT_EQ(Locations(listed), (std::vector<std::string>{"/d/a.su", "/d/b.su"}));
  EXPECT_EQ(listed.Items[0]->Description, "A");
  EXPECT_TRUE(listed.Items[0]->IsDefault);
  EXPECT_FALSE(listed.Items[1]->IsDefault);
  EXPECT_EQ(listed.Current, 0);
  EXPECT_TRUE(listed.ListLoaded);
  EXPECT_FALSE(listed.ListModified);

  // Two stored items and the inserted default make three, so index 2 is just in range. It would be
  // reset to 0 if the range were checked before the default is inserted.
  WriteCurrent(2);
  TSlownikiUzytkownika unlisted;
  unlisted.LoadFromRegistry(kKey, "/home/u/engpol5.su", false, "default");
  EXPECT_EQ(Locations(unlisted), (std::vector<std::string>{"/home/u/engpol5.su", "/d/a.su", "/d/b.su"}));
  EXPECT_EQ(unlisted.Items[0]->Description, "default");
  EXPECT_TRUE(unlisted.Items[0]->IsDefault);
  EXPECT_EQ(unlisted.Current, 2);

  // Filling the gap makes item 3 reachable as well. The load without force still returns at once
  // with three items; the forced one clears the list and reads four stored items, and /other.su
  // goes in front of them as the fifth.
  WriteItem(2, "/d/c.su", "C");
  unlisted.LoadFromRegistry(kKey, "/other.su", false, "x");
  EXPECT_EQ(unlisted.Count(), 3);
  unlisted.LoadFromRegistry(kKey, "/other.su", true, "x");
  EXPECT_EQ(Locations(unlisted),
            (std::vector<std::string>{"/other.su", "/d/a.su", "/d/b.su", "/d/c.su", "/d/d.su"}));

  // No key exists for this list, so the default is its only item. Current is -1 after the
  // clearing, no stored value replaces it, and the range check turns it into 0.
  TSlownikiUzytkownika empty;
  empty.LoadFromRegistry("SOFTWARE\\Varnak\\Test\\plen", "/p.su", false, "");
  EXPECT_EQ(Locations(empty), (std::vector<std::string>{"/p.su"}));
  EXPECT_EQ(empty.Current, 0);
}

// What a save writes reads back the same, and the stored list is replaced
// whole: a shorter list leaves no stale items behind.
TEST(UserDictionaries, SaveAndReload) {
  ScopedPrivateRegistry store(VRK_TEST_TMP);
  const fs::path dir = TempDir("save");
  WriteItem(0, "/d/a.su", "A");
  WriteItem(1, "/d/b.su", "B");
  WriteItem(2, "/d/c.su", "C");

  TSlownikiUzytkownika list;
  // The load also remembers kKey in the list, which is why the save further down can pass an empty
  // key.
  list.LoadFromRegistry(kKey, "/d/a.su", false, "");
  ASSERT_TRUE(list.RemoveDictionary(2, true));
  // With false as the last argument the location is tested for writing, so the folder has to
  // exist; the file itself is not left there.
  ASSERT_TRUE(list.AddDictionary((dir / "new.su").string(), std::string("Nowy słownik"_w), false));
  list.SetCurrent(2);
  // Removing item 1 moves new.su from index 2 to index 1. RemoveDictionary does not adjust
  // Current, so the next line sets it to the new place.
  ASSERT_TRUE(list.RemoveDictionary(1, true));
  list.SetCurrent(1);
  EXPECT_TRUE(list.ListModified);
  ASSERT_TRUE(list.SaveToRegistry(""));
  EXPECT_FALSE(list.ListModified);

  TSlownikiUzytkownika again;
  again.LoadFromRegistry(kKey, "/d/a.su", false, "");
  // Three items were stored and two are saved. If Slownik2 had survived the save, it would follow
  // Slownik1 without a gap and be read here as a third item.
  EXPECT_EQ(Locations(again), (std::vector<std::string>{"/d/a.su", (dir / "new.su").string()}));
  EXPECT_EQ(again.Items[1]->Description, std::string("Nowy słownik"_w));
  EXPECT_EQ(again.Current, 1);
  Registry registry(true);
  EXPECT_FALSE(registry.KeyExists("\\" + kKey + "\\Slownik2"));
}

// A store that fails the n-th value write, standing for a save cut off in the
// middle.
class FailingStore : public RegistryStore {
 public:
  // Shares ownership of the wrapped store. failAt counts from 1: with 1 the first value write
  // throws, with 7 the seventh.
  FailingStore(std::shared_ptr<RegistryStore> inner, int failAt) : inner_(std::move(inner)), failAt_(failAt) {}
  bool KeyExists(RegistryRoot r, const RegistryPath& p) override { return inner_->KeyExists(r, p); }
  void CreateKey(RegistryRoot r, const RegistryPath& p) override { inner_->CreateKey(r, p); }
  bool DeleteKey(RegistryRoot r, const RegistryPath& p) override { return inner_->DeleteKey(r, p); }
  std::vector<std::string> SubkeyNames(RegistryRoot r, const RegistryPath& p) override {
    return inner_->SubkeyNames(r, p);
  }
  std::vector<std::string> ValueNames(RegistryRoot r, const RegistryPath& p) override {
    return inner_->ValueNames(r, p);
  }
  std::optional<RegistryValue> ReadValue(RegistryRoot r, const RegistryPath& p, std::string_view n) override {
    return inner_->ReadValue(r, p, n);
  }
  // Only value writes are counted; creating and deleting keys pass straight through. The counter
  // is raised before the comparison and goes on rising afterwards, so exactly one write fails in
  // the life of the object.
  void WriteValue(RegistryRoot r, const RegistryPath& p, std::string_view n, const RegistryValue& v) override {
    if (++writes_ == failAt_) throw RegistryError("disk full");
    inner_->WriteValue(r, p, n, v);
  }
  bool DeleteValue(RegistryRoot r, const RegistryPath& p, std::string_view n) override {
    return inner_->DeleteValue(r, p, n);
  }
  // Transactions reach the wrapped store, so undoing a broken save is the work of the real store
  // and not of this class.
  void BeginTransaction(RegistryRoot r) override { inner_->BeginTransaction(r); }
  void EndTransaction(RegistryRoot r, bool commit) override { inner_->EndTransaction(r, commit); }

 private:
  std::shared_ptr<RegistryStore> inner_;
  int failAt_;
  // Counts over all keys and roots together, which is why every round of the test needs a new
  // FailingStore.
  int writes_ = 0;
};

// A save that fails part way keeps the stored list as it was and the list
// in memory marked modified, for every point of failure.
TEST(UserDictionaries, FailedSaveKeepsTheStoredList) {
  ScopedPrivateRegistry store(VRK_TEST_TMP);
  WriteItem(0, "/d/a.su", "A");
  WriteItem(1, "/d/b.su", "B");
  WriteCurrent(1);
  // Kept so that each round can wrap the real store and put it back afterwards.
  const auto sqlite = InstalledRegistryStore();
  // Three items and the current index: seven value writes.
  for (int failAt = 1; failAt <= 7; ++failAt) {
    // Each round starts from what is stored, so it relies on the round before having left /d/a.su
    // and /d/b.su in place.
    TSlownikiUzytkownika list;
    list.LoadFromRegistry(kKey, "/d/a.su", false, "");
    ASSERT_TRUE(list.RemoveDictionary(1, true));
    // The last argument true skips the write test, so these paths need not exist on the machine.
    ASSERT_TRUE(list.AddDictionary("/d/x.su", "X", true));
    ASSERT_TRUE(list.AddDictionary("/d/y.su", "Y", true));
    // The stored index is 1, so a changed index that slipped through a failed save would show up
    // below.
    list.SetCurrent(2);
    // Installed only around the save. The writes come as location and description of items 0, 1
    // and 2, then the index: failAt 4 breaks at the description of item 1, failAt 7 at the index.
    InstallRegistryStore(std::make_shared<FailingStore>(sqlite, failAt));
    EXPECT_FALSE(list.SaveToRegistry("")) << failAt;
    EXPECT_TRUE(list.ListModified) << failAt;
    InstallRegistryStore(sqlite);
    // A new object is needed, since the list above still holds its changed items in memory.
    TSlownikiUzytkownika stored;
    stored.LoadFromRegistry(kKey, "/d/a.su", false, "");
    EXPECT_EQ(Locations(stored), (std::vector<std::string>{"/d/a.su", "/d/b.su"})) << failAt;
    EXPECT_EQ(stored.Current, 1) << failAt;
  }
}

// Adding and changing compare locations without regard to letter case.
TEST(UserDictionaries, AddAndChangeByLocation) {
  const fs::path dir = TempDir("add");
  TSlownikiUzytkownika list;
  ASSERT_TRUE(list.AddDictionary("/d/Moje.su", "mine", true));
  ASSERT_TRUE(list.AddDictionary("/d/other.su", "other", true));
  // Cleared by hand so that the check below can show that refused additions leave the flag alone.
  list.ListModified = false;

  EXPECT_FALSE(list.AddDictionary("/D/MOJE.SU", "again", true));
  EXPECT_EQ(list.LastError, kUserDictionaryListed);
  // The folder is missing, so the test file cannot be created and the write test fails before an
  // item is appended.
  EXPECT_FALSE(list.AddDictionary((dir / "no-such-folder" / "x.su").string(), "x", false));
  EXPECT_EQ(list.LastError, kUserDictionaryCannotWrite);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_FALSE(list.ListModified);
  // The wide form turns the location into UTF-8 and the description into the engine's Polish text,
  // hence the two different expected forms below.
  EXPECT_TRUE(list.AddDictionaryW(Utf8ToUtf16((dir / "łódź.su").string()), u"Łódź", false));
  EXPECT_EQ(list.LastError, kUserDictionaryNoError);
  EXPECT_EQ(list.Items[2]->Location, (dir / "łódź.su").string());
  EXPECT_EQ(list.Items[2]->Description, std::string("Łódź"_w));
  EXPECT_FALSE(fs::exists(dir / "łódź.su"));

  list.ListModified = false;
  // The same location apart from case changes the description only; the spelling stored first,
  // /d/Moje.su, stays.
  EXPECT_TRUE(list.ChangeDictionary(0, "/d/MOJE.su", "renamed"));
  EXPECT_EQ(list.Items[0]->Location, "/d/Moje.su");
  EXPECT_EQ(list.Items[0]->Description, "renamed");
  EXPECT_TRUE(list.ListModified);
  EXPECT_FALSE(list.ChangeDictionary(0, "/d/OTHER.su", "taken"));
  EXPECT_EQ(list.LastError, kUserDictionaryListed);
  // Three items are listed by now, so 3 is the first index out of range; -1 checks the other end.
  EXPECT_FALSE(list.ChangeDictionary(3, "/d/z.su", "z"));
  EXPECT_FALSE(list.RemoveDictionary(-1, true));
  EXPECT_EQ(list.GetItem(3), nullptr);
  EXPECT_EQ(list.GetItem(-1), nullptr);
}

// Moving a dictionary copies its file and deletes the old one; a move that
// cannot write leaves the item and its file where they were.
TEST(UserDictionaries, ChangeMovesTheFile) {
  const fs::path dir = TempDir("move");
  WriteFile(dir / "old.su", "a_b\nc_d\n");
  TSlownikiUzytkownika list;
  ASSERT_TRUE(list.AddDictionary((dir / "old.su").string(), "d", true));

  // The old file can be read, but the save into the missing folder fails before the deletion is
  // reached, so both the item and the file stay.
  EXPECT_FALSE(list.ChangeDictionary(0, (dir / "missing" / "new.su").string(), "e"));
  EXPECT_EQ(list.LastError, kUserDictionaryCannotWrite);
  EXPECT_EQ(list.Items[0]->Location, (dir / "old.su").string());
  EXPECT_EQ(ReadFile(dir / "old.su"), "a_b\nc_d\n");

  ASSERT_TRUE(list.ChangeDictionary(0, (dir / "new.su").string(), "e"));
  EXPECT_EQ(list.Items[0]->Location, (dir / "new.su").string());
  EXPECT_EQ(list.Items[0]->Description, "e");
  // The file passes through a list of lines on its way, so this also checks that the line breaks
  // come out unchanged.
  EXPECT_EQ(ReadFile(dir / "new.su"), "a_b\nc_d\n");
  EXPECT_FALSE(fs::exists(dir / "old.su"));

  // Without a file there is nothing to move.
  ASSERT_TRUE(list.AddDictionary((dir / "none.su").string(), "n", true));
  // With no old file the change neither reads nor writes, and the new location is taken without a
  // write test.
  ASSERT_TRUE(list.ChangeDictionary(1, (dir / "none2.su").string(), "n2"));
  EXPECT_FALSE(fs::exists(dir / "none2.su"));
}

TEST(UserDictionaries, RemoveKeepsOrDeletesTheFile) {
  const fs::path dir = TempDir("remove");
  WriteFile(dir / "keep.su", "a_b\n");
  WriteFile(dir / "drop.su", "a_b\n");
  TSlownikiUzytkownika list;
  ASSERT_TRUE(list.AddDictionary((dir / "keep.su").string(), "", true));
  ASSERT_TRUE(list.AddDictionary((dir / "drop.su").string(), "", true));
  // Set so that the last check can show that removals leave Current alone, even when the list has
  // become empty.
  list.SetCurrent(1);
  ASSERT_TRUE(list.RemoveDictionary(0, true));
  EXPECT_TRUE(fs::exists(dir / "keep.su"));
  // Index 0 again: after the first removal drop.su has moved up to the front.
  ASSERT_TRUE(list.RemoveDictionary(0, false));
  EXPECT_FALSE(fs::exists(dir / "drop.su"));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Current, 1);
}

// The write test never changes an existing file and leaves no file behind.
TEST(UserDictionaries, CanWriteLocation) {
  const fs::path dir = TempDir("write");
  WriteFile(dir / "existing.su", "x_y\n");
  // Taken before the write test, since opening an existing file must not move its time either.
  const auto before = fs::last_write_time(dir / "existing.su");
  EXPECT_TRUE(TSlownikiUzytkownika::CanWriteLocation((dir / "existing.su").string()));
  EXPECT_EQ(ReadFile(dir / "existing.su"), "x_y\n");
  EXPECT_EQ(fs::last_write_time(dir / "existing.su"), before);

  EXPECT_TRUE(TSlownikiUzytkownika::CanWriteLocation((dir / "fresh.su").string()));
  EXPECT_FALSE(fs::exists(dir / "fresh.su"));
  EXPECT_FALSE(TSlownikiUzytkownika::CanWriteLocation((dir / "none" / "x.su").string()));
  // A folder exists, so creating the test file fails with EEXIST, and the check for a regular file
  // then refuses it.
  EXPECT_FALSE(TSlownikiUzytkownika::CanWriteLocation(dir.string()));
  EXPECT_FALSE(TSlownikiUzytkownika::CanWriteLocation(""));
}

TEST(UserDictionaries, LineCount) {
  const fs::path dir = TempDir("lines");
  // The last line break ends the third line and does not begin a fourth, so the count is 3.
  WriteFile(dir / "three.su", "a_1\r\nb_2\r\nc_3\r\n");
  WriteFile(dir / "empty.su", "");
  // A folder passes the test for existence but cannot be loaded as lines, which gives -1; a
  // missing file gives 0 without a read.
  fs::create_directories(dir / "folder.su");
  struct Case {
    std::string name;
    int lines;
  } cases[] = {{"three.su", 3}, {"empty.su", 0}, {"missing.su", 0}, {"folder.su", -1}};
  for (const auto& c : cases) {
    TSlownikUzytkownika item;
    item.Location = (dir / c.name).string();
    EXPECT_EQ(item.LineCount(), c.lines) << c.name;
  }
}

// The table holds every error in every column once; the messages come in
// the interface language's column, with the engine's substitute letters
// shown as the accented letters of the language.
TEST(UserDictionaries, ErrorTexts) {
  // Collects the pairs that have a text: 3 errors times 7 columns make 21, so an empty cell lowers
  // the count.
  std::set<std::pair<int, int>> cells;
  for (int error = 1; error <= 3; ++error)
    for (int column = 0; column <= 6; ++column)
      if (!UserDictionaryErrorText(error, column).empty()) cells.insert({error, column});
  EXPECT_EQ(cells.size(), 21u);
  EXPECT_TRUE(UserDictionaryErrorText(0, 0).empty());
  EXPECT_TRUE(UserDictionaryErrorText(4, 0).empty());
  EXPECT_TRUE(UserDictionaryErrorText(1, 7).empty());

  // Language 6 gets the Polish text with the mark in front, shown as ×. Language 7 gets the Polish
  // text without it, so a language without a column of its own still has messages. Errors 0 and 5
  // lie outside 1 to 3 and give an empty text.
  struct Case {
    int error;
    int language;
    std::u16string text;
  } cases[] = {
      {1, 0, u"Błąd: podany plik już istnieje. Wybierz inny plik."},
      {3, 1, u"Error: cannot write file."},
      {1, 2, u"Erreur: le fichier choisi existe déjà. Sélectionnez un autre fichier SVP."},
      {2, 3, u"Fehler: Keine Möglichkeit des Dateilesens in angegebener Lokalisierung."},
      {1, 4, u"Errore: il file somministrato è già esistente. Scegli un'altro file."},
      {3, 4, u"Errore: non si può salvare il file nella localizzazione proposta."},
      {2, 5, u"Error: No se puede leer el archivo en la ubicación señalada."},
      {2, 6, u"×Błąd: nie można odczytać pliku w podanej lokalizacji."},
      {3, 7, u"Błąd: nie można zapisać pliku w podanej lokalizacji."},
      {0, 1, u""},
      {5, 1, u""},
  };
  for (const auto& c : cases) {
    TSlownikiUzytkownika list;
    // The message depends only on this field and the language, so no failing operation is needed
    // to reach it.
    list.LastError = c.error;
    EXPECT_EQ(list.GetErrorTextW(c.language), c.text) << c.error << " " << c.language;
  }
}

}  // namespace
}  // namespace vrk
