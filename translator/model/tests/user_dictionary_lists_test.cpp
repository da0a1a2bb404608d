// The export and import of a user dictionary, the list of a pair's user
// dictionaries and the do-not-translate words, over a small English-Polish
// set.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "translator/model/user_dictionary_export.h"
#include "translator/model/user_dictionary_list_model.h"
#include "user_dictionary_fixture.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> Utf8(const std::vector<std::u16string>& texts) {
  std::vector<std::string> out;
  for (const auto& text : texts) out.push_back(Utf16ToUtf8(text));
  return out;
}

std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

TEST(ExportSeparators, TheButtonsAndEdits) {
  const struct {
    ExportSeparatorChoice choice;
    const char* headword;
    const char* meaning;
  } cases[] = {
      {{}, "\t", ","},  // the defaults: tabulator and comma
      {{ExportSeparatorChoice::Headword::Other, u" = ", ExportSeparatorChoice::Meaning::Semicolon, u""}, " = ", ";"},
      {{ExportSeparatorChoice::Headword::Other, u"", ExportSeparatorChoice::Meaning::Other, u""}, "", ""},
      {{ExportSeparatorChoice::Headword::Tab, u"ignored", ExportSeparatorChoice::Meaning::Tab, u"x"}, "\t", "\t"},
      {{ExportSeparatorChoice::Headword::Tab, u"", ExportSeparatorChoice::Meaning::Other, u" lub "}, "\t", " lub "},
  };
  for (const auto& c : cases) {
    const TSlownikExportSettings settings = ReadSeparators(c.choice, kLangPolish);
    EXPECT_EQ(settings.HeadwordSeparator, c.headword) << c.headword << "|" << c.meaning;
    EXPECT_EQ(settings.MeaningSeparator, c.meaning) << c.headword << "|" << c.meaning;
  }
}

TEST(UserDictionaryColumns, WidthsFollowTheClientWidth) {
  EXPECT_EQ(UserDictionaryColumnWidths(777), (std::array<int, 4>{271, 310, 116, 77}));
  EXPECT_EQ(UserDictionaryColumnWidths(0), (std::array<int, 4>{0, 0, 0, 0}));
}

class ExportTest : public ::testing::Test {
 protected:
  std::vector<std::string> Lines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back("w" + std::to_string(10 + i) + "_#N1 słowo, wyraz");
    return lines;
  }
  UserDictionaryFixture fixture{TestName(), Lines(25)};
};

// With the defaults an exported line is the headword, a tab and the meanings
// separated by commas; the preview holds entries 0..20.
TEST_F(ExportTest, ExportsLinesWithTheChosenSeparators) {
  TTransSlownikGlowny& user = fixture.User();
  const std::vector<std::u16string> preview = ExportPreview(user, {});
  ASSERT_EQ(preview.size(), 21u);
  EXPECT_EQ(preview[0], u"w10\tsłowo,wyraz");
  EXPECT_EQ(preview[20], u"w30\tsłowo,wyraz");
  const std::string file = fixture.Folder + "out.txt";
  ASSERT_TRUE(ExportToFile(user, {ExportSeparatorChoice::Headword::Other, u" = ",
                                  ExportSeparatorChoice::Meaning::Other, u""}, file));
  const std::string text = ReadFile(file);
  EXPECT_TRUE(text.starts_with("w10 = słowowyraz\nw11 = ")) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
}

// The preview of an import shows 21 rows and leaves the dictionary as it
// was; the import adds the lines' meanings.
TEST_F(ExportTest, ImportPreviewLeavesTheDictionaryUnchanged) {
  const std::string file = fixture.Folder + "in.txt";
  {
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 30; ++i) out << "nowe" << i << ";żółw|gad\r\n";
    out << "\n;pusty\n";
  }
  std::vector<std::u16string> lines;
  ASSERT_TRUE(ReadImportFile(file, lines));
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_EQ(lines[0], u"nowe0;żółw|gad");
  TTransSlownikGlowny& user = fixture.User();
  const ExportSeparatorChoice choice{ExportSeparatorChoice::Headword::Other, u";",
                                     ExportSeparatorChoice::Meaning::Other, u"|"};
  const std::size_t posted = fixture.Broadcasts->posted.size();
  const std::vector<ImportPreviewRow> rows = ImportPreview(user, choice, lines);
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_EQ(rows[0].Headword, u"nowe0");
  EXPECT_EQ(rows[0].Translations, u"żółw; gad");
  EXPECT_EQ(user.Count(), 25);
  EXPECT_EQ(fixture.Broadcasts->posted.size(), posted);
  EXPECT_EQ(fixture.SavedUserLines().size(), 25u);

  ImportLines(user, choice, lines);
  EXPECT_EQ(user.Count(), 55);
  EXPECT_EQ(fixture.SavedUserLines().size(), 55u);
  EXPECT_GT(fixture.Broadcasts->posted.size(), posted);
}

// A file that is not UTF-8 is read as the engine's 8-bit text; one that is
// not there cannot be read.
TEST_F(ExportTest, ImportFilesOfEitherEncoding) {
  const std::string file = fixture.Folder + "cp1250.txt";
  {
    std::ofstream out(file, std::ios::binary);
    out << "kot\t\xBF\xF3\xB3w\n";  // "żółw" in Windows-1250
  }
  std::vector<std::u16string> lines;
  ASSERT_TRUE(ReadImportFile(file, lines));
  EXPECT_EQ(Utf8(lines), (std::vector<std::string>{"kot\tżółw"}));
  EXPECT_FALSE(ReadImportFile(fixture.Folder + "missing.txt", lines));
}

// --- The list of user dictionaries -------------------------------------------

class UserDictionaryListTest : public ::testing::Test {
 protected:
  UserDictionaryFixture fixture{TestName(), {"cat_#N1 kot", "dog_#N1 pies"}};
  UserDictionaryListModel list;
};

// The default dictionary comes first; a missing file counts 0 entries, an
// unreadable one -1. The default can be made active, not changed or deleted.
TEST_F(UserDictionaryListTest, RowsCountsAndButtons) {
  ASSERT_TRUE(list.SetDirection(1));
  std::u16string error;
  ASSERT_TRUE(list.Apply(AddDictionaryMode::New, -1, Utf8ToUtf16(fixture.Folder + "nowy.suz"), u"Nowy słownik", error));
  fs::create_directories(fixture.Folder + "folder.suz");
  ASSERT_TRUE(list.Apply(AddDictionaryMode::Open, -1, Utf8ToUtf16(fixture.Folder + "folder.suz"), u"", error));
  const std::vector<UserDictionaryRow> rows = list.Rows();
  ASSERT_EQ(rows.size(), 3u);
  const std::u16string folder = Utf8ToUtf16(fixture.Folder.substr(0, fixture.Folder.size() - 1));
  EXPECT_EQ(rows[0].Location, u"engpol5.su (" + folder + u")");
  EXPECT_EQ(rows[0].Entries, 2);
  EXPECT_TRUE(rows[0].Active);
  EXPECT_EQ(rows[1].Description, u"Nowy słownik");
  EXPECT_EQ(rows[1].Entries, 0);
  EXPECT_EQ(rows[2].Entries, -1);

  EXPECT_FALSE(list.CanChange(1, 0));
  EXPECT_TRUE(list.CanChange(1, 1));
  EXPECT_FALSE(list.CanChange(2, 1));
  EXPECT_FALSE(list.CanSetActive(1, 0));
  EXPECT_TRUE(list.CanSetActive(1, 1));

  // Listed already: the list's error text, the list unchanged.
  EXPECT_FALSE(list.Apply(AddDictionaryMode::Open, -1, Utf8ToUtf16(fixture.Folder + "NOWY.SUZ"), u"", error));
  EXPECT_EQ(error, u"Błąd: podany plik już istnieje. Wybierz inny plik.");
  EXPECT_EQ(list.Count(), 3);
  ASSERT_TRUE(list.Apply(AddDictionaryMode::Change, 1, list.LocationOf(1), u"Inny opis", error));
  EXPECT_EQ(list.DescriptionOf(1), u"Inny opis");
}

// Deleting the active dictionary makes the first one active first; deleting
// one before the active keeps the same one active.
TEST_F(UserDictionaryListTest, DeletingTheActiveDictionary) {
  list.SetDirection(1);
  std::u16string error;
  for (const char* name : {"a.suz", "b.suz", "c.suz"})
    ASSERT_TRUE(list.Apply(AddDictionaryMode::New, -1, Utf8ToUtf16(fixture.Folder + name), u"", error));
  {
    std::ofstream out(fixture.Folder + "c.suz");
  }
  list.SetActive(3);
  EXPECT_TRUE(list.Rows()[3].Active);
  ASSERT_TRUE(list.Delete(1));  // before the active one
  EXPECT_EQ(list.Count(), 3);
  EXPECT_TRUE(list.Rows()[2].Active);
  EXPECT_EQ(list.LocationOf(2), Utf8ToUtf16(fixture.Folder + "c.suz"));
  ASSERT_TRUE(list.Delete(2));  // the active one
  EXPECT_EQ(list.Count(), 2);
  EXPECT_TRUE(list.Rows()[0].Active);
  EXPECT_FALSE(fs::exists(fixture.Folder + "c.suz"));
  EXPECT_EQ(fixture.User().Count(), 2);  // the default dictionary's lines again
}

// --- Do-not-translate words ------------------------------------------------------

TEST_F(UserDictionaryListTest, DoNotTranslateWords) {
  DoNotTranslateModel words;
  ASSERT_TRUE(words.SetDirection(2));  // Polish to English: the words are Polish
  EXPECT_FALSE(DoNotTranslateModel::CanAdd(u"   "));
  EXPECT_TRUE(DoNotTranslateModel::CanAdd(u" a "));
  bool added = false;
  EXPECT_EQ(words.Add(u"   ", false, false, added), -1);
  EXPECT_EQ(words.Add(u"  Tarvik ", false, true, added), 0);
  EXPECT_TRUE(added);
  EXPECT_EQ(words.Add(u"ŻÓŁW", true, false, added), 1);
  EXPECT_TRUE(added);
  EXPECT_EQ(Utf8(words.Lines()), (std::vector<std::string>{"Tarvik [z odmianą]", "żółw [ignoruj wielkość liter]"}));
  EXPECT_EQ(words.Add(u"Tarvik", false, false, added), 0);
  EXPECT_FALSE(added);
  Settings().SetInterfaceLanguage(kLangEnglish);
  EXPECT_EQ(Utf8(words.Lines())[1], "żółw [ignore]");
  Settings().SetInterfaceLanguage(kLangPolish);
  EXPECT_TRUE(words.Delete(0));
  EXPECT_FALSE(words.Delete(5));
  EXPECT_EQ(words.Lines().size(), 1u);
}

TEST_F(UserDictionaryListTest, DirectionItemsOfTheEditionsPairs) {
  const std::vector<DirectionItem> items = DirectionItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Caption, u"Angielski -> Polski");
  EXPECT_EQ(DirectionIndex(items, items[1].Pair), 1);
  EXPECT_EQ(DirectionIndex(items, 9), -1);
}

}  // namespace
}  // namespace vrk
