#include "translator/model/dictionary_archive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/dictionaries/user_dictionaries.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "platform/registry/sqlite_registry_store.h"
#include "workspace_samples.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

const std::string kFixtures = std::string(VRK_FIXTURES) + "/archive/";

std::string ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& file, std::string_view data) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

// The bytes of a ".hex" fixture: two hex digits a byte, "#" comments.
std::string HexFixture(const std::string& name) {
  std::istringstream in(ReadFile(kFixtures + name));
  std::string bytes;
  for (std::string line; std::getline(in, line);) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    for (std::string word; words >> word;) bytes += static_cast<char>(std::stoi(word, nullptr, 16));
  }
  return bytes;
}

// Every file of a folder with its contents, by name.
std::map<std::string, std::string> FolderFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadFile(entry.path().string());
  return files;
}

// A test build of this edition (the collection then needs no installed
// program) with a private registry.
class ArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TVRKAppConst record = ThisEditionConst();
    record.TestBuild = true;
    SetAppConst(record);
    folder_ = ScratchFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    registry_ = std::make_unique<ScopedPrivateRegistry>(folder_ + "registry");
  }
  void TearDown() override {
    registry_.reset();
    SetAppConst(ThisEditionConst());
  }

  // An archive of records written by the encoder, in the scratch folder.
  std::string ArchiveOf(const std::vector<ArchiveRecord>& records, std::int32_t programId = 23) {
    const std::string file = folder_ + "test.asu";
    WriteFile(file, EncodeArchive({programId, 1, 0}, records));
    return file;
  }

  std::string folder_;
  std::unique_ptr<ScopedPrivateRegistry> registry_;
};

TEST_F(ArchiveTest, UserFileNamesCarryBothLanguagesAndTheVersion) {
  const struct {
    int kind, first, second;
    const char* name;
  } cases[] = {
      {0, kLangEnglish, kLangPolish, "engpol5.su"},  {0, kLangPolish, kLangEnglish, "poleng5.su"},
      {1, kLangEnglish, kLangPolish, "engpol5.suz"}, {2, kLangPolish, kLangEnglish, "poleng5.not"},
      {3, kLangEnglish, kLangPolish, "engpol5.szd"}, {4, kLangEnglish, kLangPolish, "engpol5.snt"},
      {5, kLangEnglish, kLangPolish, ""},            {-1, kLangEnglish, kLangPolish, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UserFileName(23, c.kind, c.first, c.second), c.name) << "kind " << c.kind << " " << c.first;
}

TEST_F(ArchiveTest, DisplayTextsAndDefaultDescriptionsByColumn) {
  EXPECT_EQ(ArchiveText(1, kLangPolish), u"Słownik użytkownika translatora");
  EXPECT_EQ(ArchiveText(5, kLangEnglish), u"Not translated words dictionary");
  EXPECT_EQ(ArchiveText(11, kLangPolish), u"polsko");
  EXPECT_EQ(ArchiveText(17, kLangEnglish), u"russian");
  EXPECT_EQ(ArchiveText(21, kLangPolish), u"polski");
  EXPECT_EQ(ArchiveText(27, kLangPolish), u"rosyjski");
  int shown = 0;
  for (int id = -1; id <= 31; ++id) shown += ArchiveText(id, kLangEnglish).empty() ? 0 : 1;
  EXPECT_EQ(shown, 19);  // 1-5, 11-17, 21-27
  EXPECT_TRUE(ArchiveText(6, kLangPolish).empty());
  EXPECT_TRUE(ArchiveText(31, kLangPolish).empty());
  // Languages without a column of their own read the Polish one.
  EXPECT_EQ(ArchiveTextColumn(7), 0);
  EXPECT_EQ(ArchiveTextColumn(6), 6);
  EXPECT_EQ(ArchiveText(2, 12), u"Słownik użytkownika słownika zewnętrznego");

  EXPECT_EQ(EngineToUtf8(DefaultUserDictionaryDescription(kLangPolish)), "(słownik domyślny)");
  EXPECT_EQ(EngineToUtf8(DefaultUserDictionaryDescription(kLangEnglish)), "(default dictionary)");
  EXPECT_EQ(EngineToUtf8(DefaultUserDictionaryDescription(2)), "(dictionnaire de l'utilisateur par défaut)");
  EXPECT_EQ(EngineToUtf8(DefaultUserDictionaryDescription(5)), "(diccionario preseleccionado)");
  const std::string_view russianEdition = DefaultUserDictionaryDescription(6);
  EXPECT_EQ(russianEdition.size(), 31u);
  EXPECT_EQ(russianEdition.front(), '\xD7');
  EXPECT_EQ(EngineToUtf8(russianEdition.substr(1)), "(domyślny słownik użytkownika)");
}

// The fixture's three files collected (the default user dictionary from the
// pair's list), saved, read back and restored give the fixture's bytes.
TEST_F(ArchiveTest, TheFixtureArchiveRoundTripsByteForByte) {
  const std::string expected = HexFixture("three_files.asu.hex");
  TZainstalowaneSlowniki collected;
  collected.Collect(23, kLangEnglish, kLangPolish, kLangPolish, kFixtures + "user_files");
  ASSERT_EQ(collected.Count(), 3);
  EXPECT_EQ(collected.GetItem(0)->DisplayText(),
            u"Słownik użytkownika translatora (angielsko-polski) [(słownik domyślny)]");
  EXPECT_EQ(collected.GetItem(1)->DisplayText(), u"Słownik notatek (polsko-angielski)");
  EXPECT_EQ(collected.GetItem(2)->DisplayText(), u"Słownik słów nietłumaczonych (angielsko-polski)");
  ASSERT_TRUE(collected.SaveToFile(folder_ + "saved.asu"));
  EXPECT_EQ(ReadFile(folder_ + "saved.asu"), expected);

  const DecodedArchive decoded = DecodeArchive(expected);
  EXPECT_TRUE(decoded.Complete);
  EXPECT_EQ(EncodeArchive(decoded.Header, decoded.Records), expected);

  const std::string restoreFolder = folder_ + "restored/";
  fs::create_directories(restoreFolder);
  TZainstalowaneSlowniki archive;
  ASSERT_TRUE(archive.LoadFromFile(folder_ + "saved.asu", restoreFolder));
  archive.InterfaceLanguage = kLangEnglish;
  EXPECT_EQ(archive.ProgramId, 23);
  ASSERT_EQ(archive.Count(), 3);
  EXPECT_EQ(archive.GetItem(0)->DisplayText(), u"Standard user dictionary (english-polish) [(słownik domyślny)]");
  EXPECT_EQ(archive.GetItem(0)->Path, restoreFolder + "engpol5.su");
  for (const ArchiveRestoreStep& step : RestoreSelected(archive, kLangPolish, {}))
    EXPECT_EQ(step.Outcome, RestoreOutcome::Restored) << step.StoredName;
  EXPECT_EQ(FolderFiles(restoreFolder), FolderFiles(kFixtures + "user_files"));

  TZainstalowaneSlowniki again;
  again.Collect(23, kLangEnglish, kLangPolish, kLangPolish, restoreFolder);
  ASSERT_TRUE(again.SaveToFile(folder_ + "again.asu"));
  EXPECT_EQ(ReadFile(folder_ + "again.asu"), expected);
}

TEST_F(ArchiveTest, NothingSelectedWritesTheHeaderOnly) {
  TZainstalowaneSlowniki collected;
  collected.Collect(23, kLangEnglish, kLangEnglish, kLangPolish, kFixtures + "user_files");
  ASSERT_EQ(collected.Count(), 3);
  collected.GetItem(1)->Selected = false;
  ASSERT_TRUE(collected.SaveToFile(folder_ + "two.asu"));
  EXPECT_EQ(DecodeArchive(ReadFile(folder_ + "two.asu")).Records.size(), 2u);
  for (const auto& item : collected.Items) item->Selected = false;
  ASSERT_TRUE(collected.SaveToFile(folder_ + "none.asu"));
  const std::string bytes = ReadFile(folder_ + "none.asu");
  EXPECT_EQ(bytes, HexFixture("three_files.asu.hex").substr(0, kArchiveHeaderSize));
  TZainstalowaneSlowniki archive;
  EXPECT_TRUE(archive.LoadFromFile(folder_ + "none.asu", folder_));
  EXPECT_EQ(archive.Count(), 0);
  EXPECT_EQ(archive.ProgramId, 23);
}

// Both directions are collected: a notes file of the reverse direction is an
// item of its own, after the forward one; a missing file at save time is
// stored with 0 bytes and restored as an empty file.
TEST_F(ArchiveTest, CollectsBothDirectionsAndStoresAMissingFileEmpty) {
  const std::string data = folder_ + "data/";
  fs::create_directories(data);
  WriteFile(data + "engpol5.not", "a_b\n");
  WriteFile(data + "poleng5.not", "c_d\n");
  WriteFile(data + "poleng5.suz", "e_f\n");
  TZainstalowaneSlowniki files;
  files.Collect(23, kLangEnglish, kLangEnglish, kLangPolish, data);
  ASSERT_EQ(files.Count(), 3);
  EXPECT_EQ(files.GetItem(0)->DisplayText(), u"External user dictionary (polish-english)");
  EXPECT_EQ(files.GetItem(1)->StoredName(), "engpol5.not");
  EXPECT_EQ(files.GetItem(2)->StoredName(), "poleng5.not");
  fs::remove(data + "engpol5.not");
  ASSERT_TRUE(files.SaveToFile(folder_ + "a.asu"));
  const DecodedArchive decoded = DecodeArchive(ReadFile(folder_ + "a.asu"));
  ASSERT_EQ(decoded.Records.size(), 3u);
  EXPECT_EQ(decoded.Records[1].Data, "");

  const std::string into = folder_ + "into/";
  fs::create_directories(into);
  TZainstalowaneSlowniki archive;
  ASSERT_TRUE(archive.LoadFromFile(folder_ + "a.asu", into));
  archive.GetItem(2)->Selected = false;  // unchecked: not restored
  RestoreSelected(archive, kLangEnglish, {});
  EXPECT_EQ(FolderFiles(into), (std::map<std::string, std::string>{{"poleng5.suz", "e_f\n"}, {"engpol5.not", ""}}));
}

// A damaged archive offers the records read completely; no length or count
// reads past the end of the file, however large it claims to be.
TEST_F(ArchiveTest, ABrokenArchiveOffersTheCompleteRecords) {
  const std::string whole = HexFixture("three_files.asu.hex");
  const std::size_t firstEnd = kArchiveHeaderSize + 4 + 4 + 14 + 22 + 4 + 22;
  for (std::size_t size = 0; size < whole.size(); ++size) {
    const DecodedArchive decoded = DecodeArchive(std::string_view(whole).substr(0, size));
    const std::size_t complete = size < firstEnd ? 0 : size < firstEnd + 56 ? 1 : 2;
    EXPECT_EQ(decoded.Records.size(), complete) << size << " bytes";
    EXPECT_EQ(decoded.Complete, size == kArchiveHeaderSize || size == firstEnd || size == firstEnd + 56)
        << size << " bytes";
    EXPECT_EQ(decoded.Header.ProgramId, size >= 4 ? 23 : 0);
  }
  // Lengths beyond the file and a negative byte count break the record off.
  const auto withInt = [&](std::size_t at, std::int32_t value) {
    std::string bytes = whole;
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
  };
  const std::size_t nameLength = kArchiveHeaderSize + 8;
  const std::size_t dataCount = firstEnd - 22;
  for (const std::string& bytes : {withInt(nameLength, 0x7FFFFFFF), withInt(dataCount, 0x7FFFFFF0),
                                   withInt(dataCount, -5), withInt(firstEnd + 8, 1 << 30)}) {
    const DecodedArchive decoded = DecodeArchive(bytes);
    EXPECT_FALSE(decoded.Complete);
    EXPECT_LE(decoded.Records.size(), 1u);
  }
  // A length of 0 or less is an empty string.
  const DecodedArchive empty = DecodeArchive(withInt(kArchiveHeaderSize + 8, -3).erase(nameLength + 4, 10));
  ASSERT_GE(empty.Records.size(), 1u);
  EXPECT_EQ(empty.Records[0].Name, "");

  WriteFile(folder_ + "cut.asu", whole.substr(0, firstEnd + 30));
  TZainstalowaneSlowniki archive;
  EXPECT_FALSE(archive.LoadFromFile(folder_ + "cut.asu", folder_));
  EXPECT_EQ(archive.Count(), 1);
}

// Names that are not bare file names are refused: not offered, and nothing
// outside the data folder (nor inside it) is made or changed for them.
TEST_F(ArchiveTest, RefusedNamesNeverTouchAFile) {
  const std::string data = folder_ + "data/";
  fs::create_directories(data);
  const std::string outside = folder_ + "outside.su";
  WriteFile(outside, "kept");
  const std::string absolute = folder_ + "absolute.su";
  const std::vector<std::string> bad = {"../outside.su", absolute, "sub/x.su", "a\\b.su", std::string("x\0y.su", 6),
                                        "..", "", "...su"};
  std::vector<ArchiveRecord> records;
  for (const std::string& name : bad) records.push_back({2, 1, name, "", 0, "evil"});
  records.insert(records.begin() + 2, {2, 1, "engpol5.not", "", 0, "good"});
  TZainstalowaneSlowniki archive;
  ASSERT_TRUE(archive.LoadFromFile(ArchiveOf(records), data));
  ASSERT_EQ(archive.Count(), 1);
  ASSERT_EQ(archive.Refused.size(), bad.size());
  EXPECT_EQ(archive.Refused[0].Name, "../outside.su");
  EXPECT_EQ(archive.Refused[2].Position, 1);

  const auto before = FolderFiles(folder_);
  const std::vector<ArchiveRestoreStep> steps = RestoreSelected(archive, kLangEnglish, [](auto&) { return true; });
  ASSERT_EQ(steps.size(), bad.size() + 1);
  EXPECT_TRUE(steps[0].Refused);
  EXPECT_EQ(steps[2].StoredName, "engpol5.not");
  EXPECT_EQ(steps[2].Outcome, RestoreOutcome::Restored);
  EXPECT_EQ(FolderFiles(folder_), before);
  EXPECT_EQ(ReadFile(outside), "kept");
  EXPECT_FALSE(fs::exists(absolute));
  EXPECT_EQ(FolderFiles(data), (std::map<std::string, std::string>{{"engpol5.not", "good"}}));
  EXPECT_FALSE(fs::exists(data + "sub"));
}

// A file that is there is replaced only on a yes; either way no temporary
// file stays behind. A symbolic link there is replaced itself, never the
// file it points to.
TEST_F(ArchiveTest, AnExistingFileIsReplacedOnlyOnAYes) {
  const std::string data = folder_ + "data/";
  fs::create_directories(data);
  WriteFile(data + "engpol5.snt", "old");
  WriteFile(folder_ + "target", "target");
  fs::create_symlink(folder_ + "target", data + "engpol5.not");
  const std::string file = ArchiveOf({{4, 1, "engpol5.snt", "", 0, "new"}, {2, 1, "engpol5.not", "", 0, "note"}});
  TZainstalowaneSlowniki archive;
  ASSERT_TRUE(archive.LoadFromFile(file, data));
  std::vector<std::string> asked;
  auto steps = RestoreSelected(archive, kLangEnglish, [&](const TZainstalowanySlownik& item) {
    asked.push_back(item.StoredName());
    return false;
  });
  EXPECT_EQ(asked, (std::vector<std::string>{"engpol5.snt", "engpol5.not"}));
  EXPECT_EQ(steps[0].Outcome, RestoreOutcome::Kept);
  EXPECT_EQ(ReadFile(data + "engpol5.snt"), "old");
  steps = RestoreSelected(archive, kLangEnglish, [](auto&) { return true; });
  EXPECT_EQ(steps[1].Outcome, RestoreOutcome::Restored);
  EXPECT_EQ(ReadFile(data + "engpol5.snt"), "new");
  EXPECT_FALSE(fs::is_symlink(data + "engpol5.not"));
  EXPECT_EQ(ReadFile(data + "engpol5.not"), "note");
  EXPECT_EQ(ReadFile(folder_ + "target"), "target");
  EXPECT_EQ(FolderFiles(data).size(), 2u);
  // The restore itself never replaces without leave.
  EXPECT_EQ(archive.GetItem(0)->Restore(kLangEnglish, false), RestoreOutcome::Kept);
}

// A user dictionary outside the data folder is archived with its name only,
// restored into the data folder and listed for its pair, once: a path listed
// already (in any letter case) is not added again.
TEST_F(ArchiveTest, ARestoredUserDictionaryJoinsItsPairsList) {
  const std::string data = folder_ + "data/";
  const std::string elsewhere = folder_ + "elsewhere/";
  fs::create_directories(data);
  fs::create_directories(elsewhere);
  WriteFile(elsewhere + "Moje.suz", "x_y\n");
  const std::string key = GetProductPairKey(23, 1);
  TSlownikiUzytkownika list;
  list.LoadFromRegistry(key, data + "engpol5.su", true, "");
  ASSERT_TRUE(list.AddDictionaryW(Utf8ToUtf16(elsewhere + "Moje.suz"), u"Moje słowa", true));
  ASSERT_TRUE(list.SaveToRegistry(key));

  TZainstalowaneSlowniki files;
  files.Collect(23, kLangEnglish, kLangEnglish, kLangPolish, data);
  ASSERT_EQ(files.Count(), 1);
  EXPECT_EQ(files.GetItem(0)->StoredName(), "Moje.suz");
  EXPECT_EQ(files.GetItem(0)->DisplayText(), u"Standard user dictionary (english-polish) [Moje słowa]");
  ASSERT_TRUE(files.SaveToFile(folder_ + "a.asu"));

  TZainstalowaneSlowniki archive;
  ASSERT_TRUE(archive.LoadFromFile(folder_ + "a.asu", data));
  RestoreSelected(archive, kLangEnglish, {});
  EXPECT_EQ(ReadFile(data + "Moje.suz"), "x_y\n");
  const auto listed = [&] {
    TSlownikiUzytkownika stored;
    stored.LoadFromRegistry(key, data + "engpol5.su", true, "");
    std::vector<std::string> locations;
    for (int i = 0; i < stored.Count(); ++i) locations.push_back(stored.GetItem(i)->Location);
    return locations;
  };
  EXPECT_EQ(listed(), (std::vector<std::string>{data + "engpol5.su", elsewhere + "Moje.suz", data + "Moje.suz"}));

  // Listed already, in other letters: not listed twice.
  TSlownikiUzytkownika upper;
  upper.LoadFromRegistry(GetProductPairKey(23, 2), data + "poleng5.su", true, "");
  ASSERT_TRUE(upper.AddDictionary(data + "INNY.SU", "", true));
  ASSERT_TRUE(upper.SaveToRegistry(GetProductPairKey(23, 2)));
  TZainstalowaneSlowniki other;
  ASSERT_TRUE(other.LoadFromFile(ArchiveOf({{0, 0, "inny.su", "", 1, "z"}}), data));
  RestoreSelected(other, kLangEnglish, {});
  TSlownikiUzytkownika reverse;
  reverse.LoadFromRegistry(GetProductPairKey(23, 2), data + "poleng5.su", true, "");
  EXPECT_EQ(reverse.Count(), 2);
}

// An archive of another edition has no data folder: nothing of it is
// restored. A file that cannot be opened leaves the program id 0.
TEST_F(ArchiveTest, AnotherEditionsArchiveRestoresNothing) {
  TZainstalowaneSlowniki archive;
  ASSERT_TRUE(archive.LoadFromFile(ArchiveOf({{2, 1, "engpol5.not", "", 0, "n"}}, 7)));
  EXPECT_EQ(archive.ProgramId, 7);
  ASSERT_EQ(archive.Count(), 1);
  EXPECT_TRUE(archive.GetItem(0)->Path.empty());
  EXPECT_EQ(archive.GetItem(0)->Restore(kLangEnglish, true), RestoreOutcome::Failed);

  EXPECT_FALSE(archive.LoadFromFile(folder_ + "missing.asu"));
  EXPECT_EQ(archive.ProgramId, 0);
  EXPECT_EQ(archive.Count(), 0);
}

// A file that cannot be read at save time fails the save and leaves the
// archive that was there.
TEST_F(ArchiveTest, AFailedSaveKeepsTheOldArchive) {
  const std::string data = folder_ + "data/";
  fs::create_directories(data + "engpol5.not");  // a folder where a file should be
  WriteFile(folder_ + "old.asu", "old");
  TZainstalowaneSlowniki files;
  files.Collect(23, kLangEnglish, kLangEnglish, kLangPolish, data);
  ASSERT_EQ(files.Count(), 1);
  EXPECT_FALSE(files.SaveToFile(folder_ + "old.asu"));
  EXPECT_EQ(ReadFile(folder_ + "old.asu"), "old");
  EXPECT_EQ(FolderFiles(folder_).size(), 1u);
}

TEST_F(ArchiveTest, ItemsByIndex) {
  TZainstalowaneSlowniki files;
  EXPECT_EQ(files.GetItem(0), nullptr);
  EXPECT_EQ(files.Add(), 0);
  EXPECT_EQ(files.Add(), 1);
  EXPECT_TRUE(files.GetItem(1)->Selected);
  EXPECT_EQ(files.GetItem(1)->Owner, &files);
  EXPECT_FALSE(files.Delete(2));
  EXPECT_TRUE(files.Delete(0));
  EXPECT_EQ(files.Count(), 1);
  files.GetItem(0)->Kind = 5;
  EXPECT_TRUE(files.GetItem(0)->DisplayText().empty());
  files.Clear();
  EXPECT_EQ(files.Count(), 0);
}

}  // namespace
}  // namespace vrk
