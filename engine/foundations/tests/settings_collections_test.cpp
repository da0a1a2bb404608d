/*
 * Exercises the lists behind the settings: languages, translation pairs, temporary documents kept
 * in the registry, and help files offered in a menu. Documents go out through SaveToRegistry as a
 * count plus numbered subkeys, which the tests then damage before loading into a second list. Help
 * files follow a fixed path: the list is built from the files on disk, its entries are added to a
 * menu, and only then are captions applied.
 */
#include "engine/foundations/settings_collections.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/foundations/registry_access.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {
namespace {

// The set has 16 bits, for languages 0 to 15, while the list may hold larger numbers. Language 20
// has to be passed over, because std::bitset::test throws for a position outside the set.
TEST(LanguageListTest, ContainsAnyOf) {
  TJezyki list;
  // An empty list matches nothing, even when every bit is set.
  EXPECT_FALSE(list.ContainsAnyOf(std::bitset<16>().set()));
  list.Add(1);
  list.Add(20);
  EXPECT_FALSE(list.ContainsAnyOf({}));
  EXPECT_TRUE(list.ContainsAnyOf(std::bitset<16>().set(1)));
  EXPECT_FALSE(list.ContainsAnyOf(std::bitset<16>().set().reset(1)));  // 20 never matches
  EXPECT_EQ(list.IndexOfLanguage(20), 1);
  EXPECT_EQ(list.IndexOfLanguage(2), -1);
  EXPECT_EQ(list.GetItem(2), nullptr);
  TTranslationPairs pairs;
  pairs.Add(1);
  EXPECT_EQ(pairs.GetItem(0)->SourceLanguage(), 1);
  EXPECT_EQ(pairs.GetItem(0)->TargetLanguage(), 0);
  EXPECT_EQ(pairs.IndexOfPair(2), -1);
}

class TempDocumentsTest : public ::testing::Test {
 protected:
  ScopedPrivateRegistry store_{VRK_TEST_TMP};
};

TEST_F(TempDocumentsTest, AMissingSubkeyIsSkippedAndTheRestRead) {
  const std::string key = "SOFTWARE\\Varnak\\Test\\Trans";
  TPlikiTymczasowe docs;
  // Name, direction and width differ per document, so the test can tell which ones survived the
  // gap.
  for (int i = 0; i < 3; ++i) {
    auto& doc = docs.Add();
    doc.TempFileName = "doc" + std::to_string(i);
    doc.Direction = static_cast<std::uint8_t>(i);
    doc.OknoZdaniaLeftWidth = 100 + i;
    doc.SlownikWOknie = 2;
  }
  docs.SaveToRegistry(key);
  Registry reg;
  ASSERT_TRUE(reg.DeleteKey("\\" + key + "\\TempFile1"));
  ASSERT_TRUE(reg.OpenKey("\\" + key + "\\TempFile2", false));
  // The saved value was 2, so the 0 expected after loading is the default, neither the old value
  // nor a clamped 3.
  reg.WriteInteger("SlownikWOknie", 3);  // out of range: not taken
  TPlikiTymczasowe loaded;
  loaded.LoadFromRegistry(key);
  ASSERT_EQ(loaded.Count(), 2);
  EXPECT_EQ(loaded.GetItem(0)->TempFileName, "doc0");
  EXPECT_EQ(loaded.GetItem(0)->SlownikWOknie, 2);
  // Positions close up: the document stored as TempFile2 becomes item 1.
  EXPECT_EQ(loaded.GetItem(1)->TempFileName, "doc2");
  EXPECT_EQ(loaded.GetItem(1)->OknoZdaniaLeftWidth, 102);
  EXPECT_EQ(loaded.GetItem(1)->SlownikWOknie, 0);
  EXPECT_TRUE(loaded.GetItem(1)->SledzSlowa);
}

// A damaged count reads only as far as the stored documents go, so a huge
// one costs nothing.
TEST_F(TempDocumentsTest, ACountBeyondTheStoredDocumentsEndsWithThem) {
  const std::string key = "SOFTWARE\\Varnak\\Test\\Trans";
  TPlikiTymczasowe docs;
  for (int i = 0; i < 3; ++i) docs.Add().TempFileName = "doc" + std::to_string(i);
  docs.SaveToRegistry(key);
  Registry reg;
  ASSERT_TRUE(reg.DeleteKey("\\" + key + "\\TempFile1"));
  ASSERT_TRUE(reg.OpenKey("\\" + key, false));
  // The count is the largest 32-bit integer while two subkeys remain, 0 and 2. Loading may not
  // stop at the first gap, or doc2 would be lost, nor try every index up to the count.
  reg.WriteInteger("TempFilesCount", 2147483647);
  TPlikiTymczasowe loaded;
  loaded.LoadFromRegistry(key);
  ASSERT_EQ(loaded.Count(), 2);
  EXPECT_EQ(loaded.GetItem(1)->TempFileName, "doc2");
}

// A menu item that keeps its children.
class TestMenu final : public MenuItem {
 public:
  MenuItem* InsertItem(int at, std::u16string_view text, int number,
                       std::function<void(MenuItem&)> onClick) override {
    auto child = std::make_unique<TestMenu>();
    child->caption = text;
    child->tag = number;
    // The position is only recorded; children stay in the order of the calls.
    child->position = at;
    child->click = std::move(onClick);
    children.push_back(std::move(child));
    // The returned pointer stays valid when the vector grows, because each child lives in its own
    // allocation; the menu keeps ownership.
    return children.back().get();
  }
  void SetCaption(std::u16string_view text) override { caption = text; }
  int Tag() const override { return tag; }

  std::u16string caption;
  int tag = 0;
  int position = 0;
  std::function<void(MenuItem&)> click;
  std::vector<std::unique_ptr<TestMenu>> children;
};

TEST(HelpFilesTest, OnlyPresentFilesOfTheEditionAreOfferedOnce) {
  const std::string folder = std::string(VRK_TEST_TMP) + "/help/";
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "gram_enpl.chm") << "x";
  std::ofstream(folder + "czas_en.chm") << "x";
  TPlikiPomocy files;
  // Edition 22 gets no entries although both files exist, so presence on disk alone is not enough.
  BuildHelpFiles(files, 22, folder);
  EXPECT_EQ(files.Count(), 0);
  BuildHelpFiles(files, 23, folder);
  ASSERT_EQ(files.Count(), 2);
  EXPECT_EQ(files.GetItem(0)->FileName, folder + "gram_enpl.chm");
  TestMenu help;
  files.AddMenuItems(help, 3);
  // The repeated call must not insert the items again. Positions count up from the given 3, so the
  // second item lands at 4.
  files.AddMenuItems(help, 3);
  ASSERT_EQ(help.children.size(), 2u);
  EXPECT_EQ(help.children[1]->position, 4);
  // No menu is passed here: the captions reach the items added earlier, so the menu must still be
  // alive.
  files.ApplyTexts(1);
  EXPECT_EQ(help.children[0]->caption, u"&English grammar");
  EXPECT_EQ(help.children[1]->caption, u"English irregular verbs");
  std::filesystem::remove(folder + "czas_en.chm");
  // Building again replaces the old entries; appending would leave three instead of one.
  BuildHelpFiles(files, 23, folder);
  EXPECT_EQ(files.Count(), 1);
}

}  // namespace
}  // namespace vrk
