/*
 * Tests two lists: the text profiles, which choose subject domains, and the file formats for
 * opening and saving. A profile has a number and a set of included domains, and the sets of the
 * selected profiles are united into the domains in use. The built-in profiles come from the
 * edition's tables, while user profiles go to the registry and back. The registry tests work on a
 * private store, and one of them swaps in a store that fails partway to show that a save takes
 * effect whole or not at all.
 */
#include "engine/foundations/text_profiles.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/file_formats.h"
#include "engine/foundations/registry_access.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {
namespace {

// Has no leading backslash, as saving and loading expect; tests that open the key themselves put
// one in front.
constexpr const char* kKey = "SOFTWARE\\Varnak\\Test\\Profiles";

// Lists a set in ascending order so that it can be compared and printed. The counter is an int
// because an unsigned char could never reach 256 and the loop would not end.
std::vector<int> Members(const CharSet& set) {
  std::vector<int> members;
  for (int b = 0; b < 256; ++b)
    if (set.Contains(static_cast<unsigned char>(b))) members.push_back(b);
  return members;
}

// The built-in profiles of this edition with their fixed sets applied.
TProfileTekstu BuiltIns() {
  // The profiles have to exist before the fixed sets can be put on them, and both calls must get
  // the same count and order.
  TProfileTekstu profiles;
  const auto& edition = ThisEditionConst();
  AddBuiltInProfiles(profiles, edition.ProfileCount, edition.ProfileOrder);
  ApplyBuiltInProfiles(profiles, edition.ProfileCount, edition.ProfileOrder);
  return profiles;
}

// Gives -1 for an absent number. GetProfile does not refuse -1 but answers with the profile
// fetched last, so a caller unsure of the number has to check first.
int IndexOfNumber(TProfileTekstu& profiles, int number) {
  for (int i = 0; i < profiles.Count(); ++i)
    if (profiles.GetProfile(i)->Number == number) return i;
  return -1;
}

TEST(TextProfilesTest, TheFixedSetTableHasEveryRow) { EXPECT_EQ(FixedProfileSetCount(), 38); }

// Selecting 25 brings its own number and the six others in its fixed set, while 1 brings only
// itself. With nothing selected the result is {0}, but a list without profiles gives an empty set.
TEST(TextProfilesTest, SelectedDomainsAreTheUnionOfNumbersAndSets) {
  struct Case {
    std::vector<int> selected;
    std::vector<int> domains;
  } cases[] = {
      {{}, {0}},
      {{25}, {25, 42, 48, 60, 67, 68, 89}},
      {{105}, {14, 105}},
      {{1}, {1}},
      {{5, 64}, {5, 8, 58, 64}},
  };
  for (const auto& c : cases) {
    // Built anew for each case, since the Selected flags would otherwise add up.
    TProfileTekstu profiles = BuiltIns();
    ASSERT_EQ(profiles.Count(), 122);
    for (int number : c.selected) profiles.GetProfile(IndexOfNumber(profiles, number))->Selected = true;
    EXPECT_EQ(Members(profiles.GetSelectedDomains()), c.domains) << ::testing::PrintToString(c.selected);
  }
  EXPECT_TRUE(TProfileTekstu().GetSelectedDomains().Empty());
}

TEST(TextProfilesTest, SelectByDomainsAndDeleteRemovesTheNumberEverywhere) {
  TProfileTekstu profiles = BuiltIns();
  // Selection goes by a profile's own number and not by its fixed set, and the flag must be off
  // for all the others.
  profiles.SelectByDomains(CharSet{25, 48});
  for (int i = 0; i < profiles.Count(); ++i) {
    const auto& p = *profiles.GetProfile(i);
    EXPECT_EQ(p.Selected, p.Number == 25 || p.Number == 48) << p.Number;
  }
  // Deleting a profile also takes its number out of the sets of the remaining ones, so none of
  // them refers to a profile that is gone. After this the valid indexes end at 120, which is why
  // 121 is refused below.
  ASSERT_TRUE(profiles.DeleteProfile(IndexOfNumber(profiles, 25)));
  EXPECT_EQ(profiles.Count(), 121);
  for (int i = 0; i < profiles.Count(); ++i)
    EXPECT_FALSE(profiles.GetProfile(i)->Includes.Contains(static_cast<unsigned char>(25)));
  EXPECT_FALSE(profiles.DeleteProfile(121));
  EXPECT_FALSE(profiles.DeleteProfile(-1));
}

// An index out of range returns the profile fetched last, or null when there has been none. Adding
// counts as fetching: after the third profile is added, index 9 gives that one and no longer the
// first.
TEST(TextProfilesTest, GetProfileOutOfRangeGivesTheLastFetched) {
  TProfileTekstu profiles;
  EXPECT_EQ(profiles.GetProfile(0), nullptr);
  profiles.AddProfile("a", 131);
  profiles.AddProfile("b", 132);
  TProfilTekstu* first = profiles.GetProfile(0);
  EXPECT_EQ(profiles.GetProfile(5), first);
  EXPECT_EQ(profiles.GetProfile(-1), first);
  profiles.AddProfileW(u"caf\u00e9", 133);
  // The wide name is stored as one-byte text, where é is the single byte \xe9.
  EXPECT_EQ(profiles.GetProfile(9)->Name, "caf\xe9");
}

TEST(TextProfilesTest, BuiltInNamesComeFromTheInterfaceTexts) {
  TProfileTekstu profiles;
  profiles.AddProfile("mine", 131);
  const auto& edition = ThisEditionConst();
  NameBuiltInProfiles(profiles, edition.ProfileCount, edition.ProfileOrder, 1);
  // The user's profile stays first and keeps its name; the built-ins fill the rest.
  EXPECT_EQ(profiles.GetProfile(0)->Name, "mine");
  // The user's profile is counted in, which leaves 121 places for the built-in ones.
  EXPECT_EQ(profiles.Count(), 122);
  const int medicine = IndexOfNumber(profiles, 25);
  // Stops here on -1, because GetProfile would return some other profile and hide the reason for
  // the failure.
  ASSERT_GE(medicine, 0);
  EXPECT_EQ(profiles.GetProfile(medicine)->Name, "medicine");
  // A single '&' marks a shortcut letter and is removed, while a double one stands for a real '&'
  // and becomes one.
  EXPECT_EQ(StripAccelerator("&File && more"), "File & more");
}

// The test framework builds a fresh fixture for each test, so each gets a registry store of its
// own.
class TextProfilesRegistryTest : public ::testing::Test {
 protected:
  ScopedPrivateRegistry store_{VRK_TEST_TMP};
};

TEST_F(TextProfilesRegistryTest, AUserProfileKeepsItsMembersThroughSaveAndLoad) {
  // Puts the profile at positions 0, 1 and 5, so that its place in the list and its number 131
  // cannot be confused. The fillers are numbered from 141 and stay clear of it.
  for (int extra : {0, 1, 5}) {
    TProfileTekstu profiles;
    for (int i = 0; i < extra; ++i) profiles.AddProfile("x", 131 + 10 + i);
    profiles.AddProfile("own", 131);
    profiles.GetProfile(extra)->Includes.Add(static_cast<unsigned char>(132));
    profiles.GetProfile(extra)->Selected = true;
    ASSERT_TRUE(profiles.SaveToRegistry(kKey)) << extra;
    TProfileTekstu loaded;
    loaded.LoadFromRegistry(kKey);
    ASSERT_EQ(loaded.Count(), extra + 1) << extra;
    const auto& own = *loaded.GetProfile(extra);
    EXPECT_EQ(own.Name, "own");
    EXPECT_EQ(own.Number, 131);
    EXPECT_TRUE(own.Selected);
    EXPECT_EQ(Members(own.Includes), (std::vector<int>{131, 132})) << extra;
  }
  // A shorter list leaves no stale subkeys behind.
  TProfileTekstu one;
  // Six profiles are stored from the last round, and saving one must remove the other five keys,
  // or loading would read on into them.
  one.AddProfile("only", 140);
  ASSERT_TRUE(one.SaveToRegistry(kKey));
  TProfileTekstu loaded;
  loaded.LoadFromRegistry(kKey);
  EXPECT_EQ(loaded.Count(), 1);
}

// Loading counts up from Profil0 and stops at the first missing key, so Profil3 is never reached.
// Members are read the same way, but 300 is only skipped for not fitting a byte, and reading goes
// on to 7. As members were stored, the profile's own number 131 is not added.
TEST_F(TextProfilesRegistryTest, LoadingStopsAtAGapAndIgnoresLargeMembers) {
  Registry reg;
  ASSERT_TRUE(reg.OpenKey(std::string("\\") + kKey + "\\Profil0", true));
  reg.WriteInteger("Kod", 131);
  reg.WriteInteger("Zawiera0", 300);
  reg.WriteInteger("Zawiera1", 7);
  reg.WriteInteger("Zawiera3", 9);  // after the gap at 2: not read
  ASSERT_TRUE(reg.OpenKey(std::string("\\") + kKey + "\\Profil1", true));
  // With no "Kod" stored, the number comes out as 1, the position in the list.
  reg.WriteString("Nazwa", "second");
  ASSERT_TRUE(reg.OpenKey(std::string("\\") + kKey + "\\Profil3", true));
  reg.WriteString("Nazwa", "never");
  TProfileTekstu loaded;
  loaded.LoadFromRegistry(kKey);
  ASSERT_EQ(loaded.Count(), 2);
  EXPECT_EQ(Members(loaded.GetProfile(0)->Includes), (std::vector<int>{7}));
  EXPECT_EQ(Members(loaded.GetProfile(1)->Includes), (std::vector<int>{1}));  // nothing stored: its own number
  EXPECT_EQ(loaded.GetProfile(1)->Name, "second");
  EXPECT_EQ(loaded.GetProfile(1)->Number, 1);
}

// A store that passes everything on and fails the n-th value write.
class FailingStore final : public RegistryStore {
 public:
  FailingStore(RegistryStore& inner, int failAt) : inner_(inner), left_(failAt) {}
  bool KeyExists(RegistryRoot r, const RegistryPath& p) override { return inner_.KeyExists(r, p); }
  void CreateKey(RegistryRoot r, const RegistryPath& p) override { inner_.CreateKey(r, p); }
  bool DeleteKey(RegistryRoot r, const RegistryPath& p) override { return inner_.DeleteKey(r, p); }
  std::vector<std::string> SubkeyNames(RegistryRoot r, const RegistryPath& p) override { return inner_.SubkeyNames(r, p); }
  std::vector<std::string> ValueNames(RegistryRoot r, const RegistryPath& p) override { return inner_.ValueNames(r, p); }
  std::optional<RegistryValue> ReadValue(RegistryRoot r, const RegistryPath& p, std::string_view n) override {
    return inner_.ReadValue(r, p, n);
  }
  void WriteValue(RegistryRoot r, const RegistryPath& p, std::string_view n, const RegistryValue& v) override {
    // Counts value writes only; creating and deleting keys pass freely. The throw comes before the
    // inner store is touched, and it happens once, since the counter then goes below zero.
    if (--left_ == 0) throw RegistryError("disk full");
    inner_.WriteValue(r, p, n, v);
  }
  bool DeleteValue(RegistryRoot r, const RegistryPath& p, std::string_view n) override { return inner_.DeleteValue(r, p, n); }
  // Transactions reach the real store, so undoing a failed save is the work of that store and not
  // of this wrapper.
  void BeginTransaction(RegistryRoot r) override { inner_.BeginTransaction(r); }
  void EndTransaction(RegistryRoot r, bool commit) override { inner_.EndTransaction(r, commit); }

 private:
  // Only a reference, so the wrapped store must outlive this object.
  RegistryStore& inner_;
  int left_;
};

// The new list is longer than the old one and fails midway, so a save without a transaction would
// leave a mixture. SaveToRegistry turns the exception into false, and loading must still give the
// two old profiles.
TEST_F(TextProfilesRegistryTest, AFailedSaveLeavesTheStoredProfiles) {
  TProfileTekstu profiles;
  profiles.AddProfile("kept0", 131);
  profiles.AddProfile("kept1", 132);
  ASSERT_TRUE(profiles.SaveToRegistry(kKey));
  TProfileTekstu more;
  more.AddProfile("new0", 133);
  more.AddProfile("new1", 134);
  more.AddProfile("new2", 135);
  InstallRegistryStore(std::make_shared<FailingStore>(store_.Store(), 6));  // fails inside the second profile
  EXPECT_FALSE(more.SaveToRegistry(kKey));
  // The fixture owns the store, so this pointer gets a deleter that does nothing; the usual one
  // would delete the store a second time.
  InstallRegistryStore(std::shared_ptr<RegistryStore>(&store_.Store(), [](RegistryStore*) {}));
  TProfileTekstu loaded;
  loaded.LoadFromRegistry(kKey);
  ASSERT_EQ(loaded.Count(), 2);
  EXPECT_EQ(loaded.GetProfile(0)->Name, "kept0");
  EXPECT_EQ(loaded.GetProfile(1)->Name, "kept1");
}

TEST(FileFormatsTest, BuildNameAndFilter) {
  TFormatyPlikow open, save;
  const auto& edition = ThisEditionConst();
  BuildFileFormats(open, save, edition.OpenFormats, edition.SaveFormats);
  ASSERT_EQ(open.Count(), 5);
  ASSERT_EQ(save.Count(), 5);
  NameFileFormats(open, save, 1);
  EXPECT_EQ(open.GetFormat(0)->Description, "All documents");
  EXPECT_EQ(save.GetFormat(3)->Description, "Word document");
  // Unlike the profile list, this one answers an index out of range with null.
  EXPECT_EQ(open.GetFormat(9), nullptr);
  TFormatyPlikow two;
  *two.GetFormat(two.Add()) = TFormatPliku{2, "Rich text format", "*.rtf", "rtf"};
  *two.GetFormat(two.Add()) = TFormatPliku{6, "Any file", "*.*", ""};
  // Each format adds its description with the mask in brackets, a bar, the mask again and a
  // closing bar.
  EXPECT_EQ(two.GetFilter(), "Rich text format (*.rtf)|*.rtf|Any file (*.*)|*.*|");
  EXPECT_TRUE(two.Delete(1));
  EXPECT_FALSE(two.Delete(1));
}

// The extension decides first, and the given type only settles a tie: "report.txt" is index 1 for
// type 3 and index 2 for type 4, but "letter.doc" is 3 even with type 2. A recognised extension is
// cut from the name unless the name has another dot; dots in directories do not count. Unknown
// extensions go to *.*, and an empty name follows the type, or gives 0 if the type is not listed.
TEST(FileFormatsTest, IndexForFileInTheSaveList) {
  TFormatyPlikow open, save;
  const auto& edition = ThisEditionConst();
  BuildFileFormats(open, save, edition.OpenFormats, edition.SaveFormats);
  // Save list: 2 rtf, 3 txt, 4 txt, 5 doc, 6 *.*
  struct Case {
    const char* name;
    int type;
    int index;
    const char* after;
  } cases[] = {
      {"report.txt", 4, 2, "report"},
      {"report.TXT", 3, 1, "report"},
      {"a.b.txt", 3, 1, "a.b.txt"},
      {"x.pdf", 2, 4, "x.pdf"},
      {"", 5, 3, ""},
      {"", 1, 0, ""},
      {"noext", 2, 4, "noext"},
      {"letter.doc", 2, 3, "letter"},
      {"/home/a.b/report.rtf", 2, 0, "/home/a.b/report"},
      {"/home/a.b/noext", 2, 4, "/home/a.b/noext"},
  };
  for (const auto& c : cases) {
    // A copy, because the call may shorten the name it is given.
    std::string name = c.name;
    EXPECT_EQ(save.IndexForFile(name, c.type), c.index) << c.name << " " << c.type;
    EXPECT_EQ(name, c.after) << c.name << " " << c.type;
  }
  // Without a *.* entry there is nothing to catch an unknown extension, so the first format is
  // taken and the name keeps its extension.
  TFormatyPlikow onlyRtf;
  *onlyRtf.GetFormat(onlyRtf.Add()) = TFormatPliku{2, "", "*.rtf", "rtf"};
  std::string name = "x.pdf";
  EXPECT_EQ(onlyRtf.IndexForFile(name, 2), 0);
  EXPECT_EQ(name, "x.pdf");
}

}  // namespace
}  // namespace vrk
