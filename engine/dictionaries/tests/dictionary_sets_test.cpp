#include "engine/dictionaries/dictionary_sets.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "file_test_support.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

const std::string kPairKey = "SOFTWARE\\Varnak\\Test\\enpl";

using testing_support::FixtureFile;
using testing_support::ReadFile;
using testing_support::WriteFile;

fs::path TempDir(const std::string& name) { return testing_support::FreshScratchDir("dictionary_sets", name); }

std::string Folder(const fs::path& dir) { return dir.string() + "/"; }

// Runs as this edition, a test build whose dictionaries lie in `folder`
// (the program folder when it is empty), with another dictionary version
// when one is given; the destructor installs the plain edition again.
class ScopedEdition {
 public:
  explicit ScopedEdition(const std::string& folder, int version = 0, int programKind = kProgramTranslator) {
    TVRKAppConst record = ThisEditionConst();
    record.TestBuild = !folder.empty();
    record.DictionaryFolder = folder;
    if (version > 0) record.DictionaryVersion = version;
    SetAppConst(record);
    SetProgramKind(programKind);
  }
  ~ScopedEdition() {
    SetAppConst(ThisEditionConst());
    SetProgramKind(0);
  }
};

// The files of the English-Polish fixture, by the kind the builder sorts
// them as and the pair it is given.
constexpr FixtureFile kEnglishPolishFiles[] = {
    {"engpol5.sg", kKindMain, kLangEnglish, kLangPolish},
    {"eng5.so", kKindReferences, kLangEnglish, kLangPolish},
    {"engpol5.sp", kKindSecondMain, kLangEnglish, kLangPolish},
    {"engpol5.snw", kKindProperNames, kLangEnglish, kLangPolish},
    {"engpol5.skl", kKindCollocations1, kLangEnglish, kLangPolish},
    {"engpol5.skp", kKindCollocations2, kLangEnglish, kLangPolish},
    {"eng5.skt", kKindCategories, kLangEnglish, kLangPolish},
    {"pol5.skt", kKindCategories, kLangPolish, kLangEnglish},
    {"eng5.sdt", kKindData1, kLangEnglish, kLangPolish},
    {"pol5.sdt", kKindData2, kLangEnglish, kLangPolish},
    {"rus5.str", kKindRussianData, kLangEnglish, kLangPolish},
    {"eng5.swm", kKindSwm, kLangEnglish, kLangPolish},
    {"engpol5.su", kKindUser, kLangEnglish, kLangPolish},
    {"engpol5.szd", kKindSentences, kLangEnglish, kLangPolish},
    {"engpol5.snt", kKindDoNotTranslate, kLangEnglish, kLangPolish},
    {"engpol5.not", kKindNotes, kLangEnglish, kLangPolish},
};

// Builds the fixture's files into the folder (names without ".txt").
void BuildEnglishPolishFiles(const fs::path& dir) {
  testing_support::BuildFixtureFiles("enpl_set", dir, kEnglishPolishFiles);
}

// The plain lines of a list, as UTF-8.
std::vector<std::string> PlainLines(const TSlownikHaslaLocal& list) {
  std::vector<std::string> lines;
  std::string stored;
  for (int i = 0; i < list.Count(); ++i) {
    list.GetStoredLine(i, stored);
    lines.push_back(EngineToUtf8(list.DecodeStoredLine(stored)));
  }
  return lines;
}

// The name of a file in the folder: the version wanted, the lower versions
// down to 1, the name without a number only at version 1; user files in the
// folder given, installed files in the dictionary folder.
TEST(DictionarySets, FileNames) {
  const fs::path dir = TempDir("names");
  const fs::path user = TempDir("names-user");
  struct Case {
    int version;
    std::vector<std::string> present;
    int kind;
    int language;
    int second;
    bool userFolder;
    std::string expected;
  } cases[] = {
      {5, {"engpol5.sg"}, kKindMain, kLangEnglish, kLangPolish, false, "engpol5.sg"},
      {5, {"engpol3.sg", "engpol2.sg"}, kKindMain, kLangEnglish, kLangPolish, false, "engpol3.sg"},
      {5, {"engpol.sg"}, kKindMain, kLangEnglish, kLangPolish, false, "engpol5.sg"},
      {5, {"engpol6.sg"}, kKindMain, kLangEnglish, kLangPolish, false, "engpol5.sg"},
      {1, {"engpol.sg"}, kKindMain, kLangEnglish, kLangPolish, false, "engpol.sg"},
      {1, {"engpol1.sg", "engpol.sg"}, kKindMain, kLangEnglish, kLangPolish, false, "engpol1.sg"},
      {5, {}, kKindMain, kLangPolish, kLangEnglish, false, "poleng5.sg"},
      {5, {}, kKindReferences, kLangEnglish, kLangEnglish, false, "eng5.so"},
      {5, {}, kKindData2, kLangPolish, kLangEnglish, false, "pol5.sdt"},
      {5, {}, kKindRussianData, kLangRussian, kLangRussian, false, "rus5.str"},
      {5, {}, kKindCollocations2, kLangEnglish, kLangPolish, false, "engpol5.skp"},
      {5, {"engpol4.su"}, kKindUser, kLangEnglish, kLangPolish, true, "engpol4.su"},
      {5, {}, kKindSentences, kLangEnglish, kLangPolish, true, "engpol5.szd"},
  };
  for (const auto& c : cases) {
    const fs::path where = c.userFolder ? user : dir;
    fs::remove_all(dir);
    fs::remove_all(user);
    fs::create_directories(dir);
    fs::create_directories(user);
    for (const auto& name : c.present) WriteFile(where / name, "a_b\n");
    ScopedEdition edition(Folder(dir), c.version);
    EXPECT_EQ(DictionaryFileName(c.kind, c.language, Folder(user), false, c.second), Folder(where) + c.expected)
        << c.expected << " at version " << c.version;
  }

  {
    // Installed files ignore the user folder; external files get no folder
    // and no fallback.
    ScopedEdition edition(Folder(dir));
    WriteFile(dir / "engpol3.sg", "a_b\n");
    EXPECT_EQ(DictionaryFileName(kKindMain, kLangEnglish, Folder(user), false, kLangPolish),
              Folder(dir) + "engpol3.sg");
    EXPECT_EQ(DictionaryFileName(kKindMain, kLangEnglish, "", true, kLangPolish), "engpol5.sg");
    EXPECT_EQ(DictionaryFileName(kKindSentences, kLangEnglish, Folder(user), true, kLangPolish),
              Folder(user) + "engpol5.szd");
    // Test builds take the last of the main dictionaries without extension
    // or with the extension "txt".
    WriteFile(dir / "engpol_a.txt", "a_b\n");
    WriteFile(dir / "engpolb", "a_b\n");
    WriteFile(dir / "engpol_c.doc", "a_b\n");
    EXPECT_EQ(DictionaryFileName(kKindMain, kLangEnglish, "", false, kLangPolish), Folder(dir) + "engpolb");
    EXPECT_EQ(DictionaryFileName(kKindSecondMain, kLangEnglish, "", false, kLangPolish), Folder(dir) + "engpol5.sp");
  }
  {
    // Outside test builds the program folder holds the installed files.
    ScopedEdition edition("");
    EXPECT_EQ(DictionaryFileName(kKindMain, kLangEnglish, Folder(user), false, kLangPolish),
              ProgramFolder() + "engpol5.sg");
  }
}

// A set per ordered pair, made once; its lists are named by its first language.
TEST(DictionarySets, OneSetPerOrderedPair) {
  ScopedEdition edition(Folder(TempDir("pairs")));
  TZestawySlownikow sets;
  TZestawSlownikow& enpl = sets.GetSet(kLangEnglish, kLangPolish);
  EXPECT_EQ(&sets.GetSet(kLangEnglish, kLangPolish), &enpl);
  TZestawSlownikow& plen = sets.GetSet(kLangPolish, kLangEnglish);
  EXPECT_NE(&plen, &enpl);
  EXPECT_EQ(&sets.GetSetForPair(LanguagesToPair(kLangPolish, kLangEnglish)), &plen);
  EXPECT_EQ(sets.Count(), 2);
  EXPECT_EQ(sets.GetItem(1)->Set.get(), &plen);
  EXPECT_EQ(sets.GetItem(2), nullptr);
  EXPECT_EQ(sets.SetLanguages(), (std::vector<std::pair<int, int>>{{kLangEnglish, kLangPolish}, {kLangPolish, kLangEnglish}}));

  struct Case {
    const TSlownikHaslaLocal& list;
    std::string name;
  } cases[] = {
      {plen.MainList, "poleng5.sg"},     {plen.ReferenceList, "pol5.so"},    {plen.DataList1, "pol5.sdt"},
      {plen.DataList2, "eng5.sdt"},      {plen.CategoryList2, "eng5.skt"},   {plen.RussianDataList, "rus5.str"},
      {enpl.MainList, "engpol5.sg"},     {enpl.CollocationList2, "engpol5.skp"}, {enpl.SwmList, "eng5.swm"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fs::path(DictionaryFileName(c.list.Kind, c.list.Language, "", c.list.External, c.list.SecondLanguage))
                  .filename()
                  .string(),
              c.name);
}

// Keys from 5 per set; a known key gives its subset, a released key a new one.
TEST(DictionarySets, SubsetKeys) {
  ScopedEdition edition(Folder(TempDir("keys")));
  TZestawySlownikow sets;
  EXPECT_EQ(sets.NewSubsetKey(kLangEnglish, kLangPolish), 5);
  EXPECT_EQ(sets.NewSubsetKey(kLangEnglish, kLangPolish), 6);
  EXPECT_EQ(sets.NewSubsetKey(kLangPolish, kLangEnglish), 5);
  EXPECT_EQ(sets.NewSubsetKey(kLangEnglish, kLangPolish), 7);

  TPodZestawSlownikow* window = sets.GetSubset(kLangEnglish, kLangPolish, kSubsetKeyWindows);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Key, kSubsetKeyWindows);
  EXPECT_EQ(window->FirstLanguage, kLangEnglish);
  EXPECT_EQ(sets.GetSubset(kLangEnglish, kLangPolish, kSubsetKeyWindows), window);
  TPodZestawSlownikow* translation = sets.GetSubsetForPair(LanguagesToPair(kLangEnglish, kLangPolish), 5);
  EXPECT_NE(translation, window);
  TZestawSlownikow& set = sets.GetSet(kLangEnglish, kLangPolish);
  EXPECT_EQ(set.SubsetCount(), 2);
  // Both subsets read the set's one main list through objects of their own.
  EXPECT_NE(window->Main.get(), translation->Main.get());
  EXPECT_EQ(window->Main->HeadwordList, &set.MainList);
  EXPECT_EQ(translation->Main2->HeadwordList, &set.MainList);
  EXPECT_EQ(translation->User->HeadwordList, &set.UserList);

  translation->Release();
  EXPECT_EQ(set.SubsetCount(), 1);
  EXPECT_EQ(set.FindSubset(5), nullptr);
  EXPECT_EQ(set.FindSubset(kSubsetKeyWindows), window);
  EXPECT_NE(sets.GetSubset(kLangEnglish, kLangPolish, 5), nullptr);
  EXPECT_EQ(set.SubsetCount(), 2);
  EXPECT_EQ(set.NewSubsetKey(), 8);
}

// The objects of a subset: kinds, separators, delimiters, codec variants,
// languages and character sets by the table of the set.
TEST(DictionarySets, SubsetObjects) {
  ScopedEdition edition(Folder(TempDir("objects")));
  TZestawSlownikow set(kLangEnglish, kLangPolish);
  TPodZestawSlownikow& s = *set.GetSubset(kSubsetKeyWindows);
  struct Case {
    const char* name;
    const TTransSlownik* object;
    int kind;
    char separator;
    std::array<char, 4> delimiters;
    int variant;
    int language;
    int second;
    const TSlownikHaslaLocal* list;
  } cases[] = {
      {"Main", s.Main.get(), 0, '_', {'#', ';', '\xD7', '$'}, 1, 1, 0, &set.MainList},
      {"Main2", s.Main2.get(), 0, '_', {'#', ';', '\xD7', '$'}, 1, 1, 0, &set.MainList},
      {"SecondMain", s.SecondMain.get(), 4, '_', {'#', ';', '\xD7', '$'}, 4, 1, 0, &set.SecondMainList},
      {"User", s.User.get(), 2, '_', {'#', ';', '\xD7', '$'}, 3, 1, 0, &set.UserList},
      {"ProperNames", s.ProperNames.get(), 10, '_', {'#', ';', '\xD7', '$'}, 4, 1, 0, &set.ProperNameList},
      {"References", s.References.get(), 1, '\\', {}, 2, 1, 0, &set.ReferenceList},
      {"Collocations1", s.Collocations1.get(), 7, '_', {0, ';', 0, 0}, 4, 1, 0, &set.CollocationList1},
      {"Collocations2", s.Collocations2.get(), 7, '_', {0, ';', 0, 0}, 4, 1, 0, &set.CollocationList2},
      {"Categories1", s.Categories1.get(), 6, '=', {0, ',', 0, 0}, 4, 1, 1, &set.CategoryList1},
      {"Categories2", s.Categories2.get(), 6, '=', {0, ',', 0, 0}, 4, 0, 0, &set.CategoryList2},
      {"Sentences", s.Sentences.get(), 9, '\x14', {0, '\x15', 0, 0}, 4, 1, 0, &set.SentenceList},
      {"DoNotTranslate", s.DoNotTranslate.get(), 11, '_', {}, 4, 1, 1, &set.DoNotTranslateList},
      {"Notes", s.Notes.get(), 17, '_', {}, 4, 1, 0, &set.NotesList},
      {"Data1", s.Data1.get(), 12, '_', {}, 4, 1, 1, &set.DataList1},
      {"Data2", s.Data2.get(), 13, '_', {}, 4, 0, 0, &set.DataList2},
      {"RussianData", s.RussianData.get(), 14, '_', {}, 4, 6, 6, &set.RussianDataList},
      {"Swm", s.Swm.get(), 12, '_', {}, 4, 1, 1, &set.SwmList},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.object->Kind, c.kind) << c.name;
    EXPECT_EQ(c.object->Separator, c.separator) << c.name;
    EXPECT_EQ(c.object->EntryDelimiters, c.delimiters) << c.name;
    EXPECT_EQ(c.object->CodecVariant, c.variant) << c.name;
    EXPECT_EQ(c.object->Language, c.language) << c.name;
    EXPECT_EQ(c.object->SecondLanguage, c.second) << c.name;
    EXPECT_TRUE(c.object->LineCoded) << c.name;
    EXPECT_EQ(c.object->HeadwordList, c.list) << c.name;
    // The shared list reads its headwords as the object does.
    EXPECT_EQ(c.list->CodecVariant, c.variant) << c.name;
    EXPECT_EQ(c.list->Separator, std::string(1, c.separator)) << c.name;
  }
  EXPECT_EQ(s.RussianData->CompareAlphabet, 0);
  // The English-Polish entry syntax: set 1 "{", set 12 byte 166 (so not in set 9).
  EXPECT_TRUE(s.Main->CharSetNo(1).Contains('{'));
  EXPECT_TRUE(s.SecondMain->CharSetNo(1).Contains('{'));
  EXPECT_FALSE(s.Main->CharSetNo(9).Contains('\xA6'));
  EXPECT_TRUE(s.Main->CharSetNo(9).Contains('#'));
  EXPECT_EQ(s.Main->BodyMarker, "``");
  EXPECT_TRUE(set.MainList.CutSet.Contains('{'));
  EXPECT_TRUE(s.User->CharSetNo(1).Empty());
  EXPECT_TRUE(s.User->CharSetNo(9).Contains(','));
  EXPECT_TRUE(s.User->CharSetNo(4).Contains('('));
  EXPECT_FALSE(s.User->CharSetNo(4).Contains('['));
  EXPECT_TRUE(s.User->BodyMarker.empty());
  EXPECT_EQ(s.ObjectOfKind(kKindNotes), s.Notes.get());
  EXPECT_EQ(s.ObjectOfKind(kKindSwm), s.Swm.get());
  EXPECT_EQ(s.ObjectOfKind(3), nullptr);

  // German-Polish: the tail marker on the two main objects only.
  TZestawSlownikow dePl(kLangGerman, kLangPolish);
  TPodZestawSlownikow& d = *dePl.GetSubset(1);
  EXPECT_EQ(d.Main->TailMarker, "{\xB1\xCA");
  EXPECT_EQ(d.Main2->TailMarker, "{\xB1\xCA");
  EXPECT_TRUE(d.SecondMain->TailMarker.empty());
  EXPECT_TRUE(d.ProperNames->TailMarker.empty());
}

// The English-Polish fixture loads into its set; a word is found through a
// subset in every dictionary it lies in.
TEST(DictionarySets, LoadsTheEnglishPolishFiles) {
  ScopedPrivateRegistry store(VRK_TEST_TMP);
  const fs::path dir = TempDir("load");
  BuildEnglishPolishFiles(dir);
  ScopedEdition edition(Folder(dir));
  TZestawSlownikow set(kLangEnglish, kLangPolish);
  TPodZestawSlownikow* early = set.GetSubset(1);
  early->Main->CachedEntryIndex = 3;
  EXPECT_FALSE(set.IsLoaded());
  set.LoadFiles(true, false, kPairKey, Folder(dir), false);
  EXPECT_TRUE(set.IsLoaded());
  EXPECT_EQ(early->Main->CachedEntryIndex, -1);

  struct Count {
    const char* name;
    const TSlownikHaslaLocal& list;
    int lines;
  } counts[] = {
      {"Main", set.MainList, 5},          {"References", set.ReferenceList, 3},
      {"SecondMain", set.SecondMainList, 2}, {"ProperNames", set.ProperNameList, 2},
      {"Collocations1", set.CollocationList1, 2}, {"Collocations2", set.CollocationList2, 2},
      {"Categories1", set.CategoryList1, 2}, {"Categories2", set.CategoryList2, 1},
      {"Data1", set.DataList1, 2},        {"Data2", set.DataList2, 2},
      {"RussianData", set.RussianDataList, 1}, {"Swm", set.SwmList, 1},
      {"User", set.UserList, 2},          {"Sentences", set.SentenceList, 1},
      {"DoNotTranslate", set.DoNotTranslateList, 2}, {"Notes", set.NotesList, 0},
  };
  for (const auto& c : counts) EXPECT_EQ(c.list.Count(), c.lines) << c.name;

  // The default user dictionary is the pair's file in the user folder.
  ASSERT_EQ(set.UserDictionaries.Count(), 1);
  EXPECT_EQ(set.UserDictionaries.GetItem(0)->Location, Folder(dir) + "engpol5.su");

  TPodZestawSlownikow& s = *set.GetSubset(set.NewSubsetKey());
  struct Lookup {
    const char* object;
    TTransSlownik* dictionary;
    std::string word;
    bool found;
  } lookups[] = {
      {"Main", s.Main.get(), "bank", true},         {"Main", s.Main.get(), "apple", true},
      {"Main", s.Main.get(), "gizmo", false},       {"Main2", s.Main2.get(), "zebra", true},
      {"User", s.User.get(), "gizmo", true},        {"SecondMain", s.SecondMain.get(), "tram", true},
      {"ProperNames", s.ProperNames.get(), "London", true}, {"References", s.References.get(), "houses", true},
      {"Data2", s.Data2.get(), "się", true}, {"DoNotTranslate", s.DoNotTranslate.get(), "IBM", true},
  };
  for (const auto& l : lookups) {
    int index = -1;
    EXPECT_EQ(l.dictionary->FindWord(Utf8ToEngine(l.word), index), l.found) << l.object << " " << l.word;
  }
  int index = -1;
  ASSERT_TRUE(s.Main->FindWord("bank", index));
  EXPECT_EQ(EngineToUtf8(s.Main->GetBody(index)), "#N1 bank, brzeg");
  ASSERT_TRUE(s.User->FindWord("bank", index));
  EXPECT_EQ(EngineToUtf8(s.User->GetBody(index)), "#N1 mój bank");
  // Prepared after loading: categories expanded, collocations one a line.
  EXPECT_EQ(s.Categories1->Values("animal$"), "dog,cat,sparrow,owl");
  EXPECT_TRUE(s.DoNotTranslate->IsNotTranslated("Linux", true));
}

// The main-format objects read the phrases where the set says so, the proper
// names and the user dictionary are placed against the main dictionary, and
// a change of a user dictionary drops the cached entry of every subset's
// user object before the set reports it.
TEST(DictionarySets, MainFormatObjectsOfASubset) {
  ScopedPrivateRegistry store(VRK_TEST_TMP);
  const fs::path dir = TempDir("main-format");
  BuildEnglishPolishFiles(dir);
  ScopedEdition edition(Folder(dir));
  TZestawSlownikow set(kLangEnglish, kLangPolish);
  int reports = 0;
  set.OnUserDictionaryChanged = [&] { ++reports; };
  set.LoadFiles(true, false, kPairKey, Folder(dir), false);
  TPodZestawSlownikow& a = *set.GetSubset(kSubsetKeyWindows);
  TPodZestawSlownikow& b = *set.GetSubset(set.NewSubsetKey());

  EXPECT_TRUE(a.Main->HasPhrases);
  EXPECT_TRUE(a.ProperNames->HasPhrases);
  EXPECT_FALSE(a.Main2->HasPhrases);
  EXPECT_FALSE(a.SecondMain->HasPhrases);
  EXPECT_FALSE(a.User->HasPhrases);
  EXPECT_EQ(a.ProperNames->MainDictionary, a.Main.get());
  EXPECT_EQ(a.User->MainDictionary, a.Main.get());
  EXPECT_EQ(a.Main->MainDictionary, nullptr);
  EXPECT_FALSE(a.References->OldReferenceCodes);
  // "bank" of the user dictionary stands at main line 1, "gizmo" before line 2.
  EXPECT_EQ(a.User->MergePositions, (std::vector<std::string>{"1", "2"}));
  // "London" and "Thames" stand before main lines 3 and 4, in the subset
  // that placed them and in the one that took the places over.
  EXPECT_EQ(a.ProperNames->MergePositions, (std::vector<std::string>{"3", "4"}));
  EXPECT_EQ(b.ProperNames->MergePositions, (std::vector<std::string>{"3", "4"}));

  // The viewer's merged list: the main dictionary with the user's lines
  // among its own.
  ASSERT_EQ(a.Shown.Count(), 2);
  EXPECT_EQ(a.Shown.Items[0], a.Main.get());
  EXPECT_EQ(a.Shown.Items[1], a.User.get());
  EXPECT_EQ(a.Shown.TotalCount(), 7);
  std::vector<std::string> references, headwords;
  a.Shown.GetMergedPage(0, 7, references, headwords);
  EXPECT_EQ(headwords, (std::vector<std::string>{"apple", "bank", "bank", "gizmo", "house", "set", "zebra"}));

  int index = 0;
  ASSERT_TRUE(a.References->FindReferences("houses", index));
  EXPECT_EQ(EngineToUtf8(a.References->ReferenceAt(index).Headword), "house");
  ASSERT_TRUE(b.Main->FindWord("zebra", index));
  EXPECT_EQ(EngineToUtf8(b.Main->GetEntry(index).Headword), "zebra");

  ASSERT_TRUE(b.User->FindWord("gizmo", index));
  b.User->GetEntry(index);
  EXPECT_EQ(b.User->CachedEntryIndex, index);
  EXPECT_GE(a.User->AddEntry("abacus", "liczydło"_w, "", "", false, "", false, false, CharSet(), 0), 0);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(b.User->CachedEntryIndex, -1);
  EXPECT_TRUE(b.User->FindWord("abacus", index));
  // A quiet add reports nothing.
  a.User->AddEntry("abbey", "opactwo", "", "", false, "", true, false, CharSet(), 0);
  EXPECT_EQ(reports, 1);
}

// The viewer reads neither the installed lists it does not show nor the
// sentence memory and the do-not-translate list, but its notes.
TEST(DictionarySets, ViewerLoadsItsOwnLists) {
  ScopedPrivateRegistry store(VRK_TEST_TMP);
  const fs::path dir = TempDir("viewer");
  BuildEnglishPolishFiles(dir);
  ScopedEdition edition(Folder(dir), 0, kProgramDictionaryViewer);
  TZestawSlownikow set(kLangEnglish, kLangPolish);
  set.LoadFiles(false, true, kPairKey, Folder(dir), false);
  for (const auto& spec : kSetLists) {
    const bool read = spec.Reader != SetListReader::Full;
    EXPECT_EQ((set.*spec.List).Count() > 0, read) << spec.Name;
  }
  EXPECT_EQ(set.NotesList.Count(), 1);
}

// Saving: the user files are rewritten in place, an emptied one deleted;
// the web-page and document translators write nothing.
TEST(DictionarySets, SavesTheUserFiles) {
  ScopedPrivateRegistry store(VRK_TEST_TMP);
  const fs::path dir = TempDir("save");
  BuildEnglishPolishFiles(dir);
  const std::string dnt = ReadFile(dir / "engpol5.snt");
  {
    ScopedEdition edition(Folder(dir));
    TZestawSlownikow set(kLangEnglish, kLangPolish);
    set.LoadFiles(true, false, kPairKey, Folder(dir), false);
    TPodZestawSlownikow& s = *set.GetSubset(kSubsetKeyWindows);
    set.SentenceList.Clear();
    int index = 0;
    ASSERT_TRUE(s.DoNotTranslate->AddWord("Qt", 0, index));
    set.UserList.Delete(0);
    EXPECT_TRUE(set.SaveUserFiles(true, false));
    EXPECT_FALSE(fs::exists(dir / "engpol5.szd"));
    EXPECT_NE(ReadFile(dir / "engpol5.snt"), dnt);
    // Nothing but the dictionaries themselves is left in the folder.
    for (const auto& entry : fs::directory_iterator(dir))
      EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();

    TZestawSlownikow again(kLangEnglish, kLangPolish);
    again.LoadFiles(true, false, kPairKey, Folder(dir), false);
    EXPECT_EQ(again.SentenceList.Count(), 0);
    EXPECT_EQ(again.DoNotTranslateList.Count(), 3);
    EXPECT_EQ(PlainLines(again.UserList), (std::vector<std::string>{"gizmo_#N1 gadżet"}));
  }
  for (int kind : {kProgramWebTranslator, kProgramDocumentTranslator}) {
    BuildEnglishPolishFiles(dir);
    ScopedEdition edition(Folder(dir), 0, kind);
    TZestawSlownikow set(kLangEnglish, kLangPolish);
    set.LoadFiles(true, false, kPairKey, Folder(dir), false);
    set.SentenceList.Clear();
    set.DoNotTranslateList.Clear();
    EXPECT_TRUE(set.SaveUserFiles(true, false)) << kind;
    EXPECT_TRUE(fs::exists(dir / "engpol5.szd")) << kind;
    EXPECT_EQ(ReadFile(dir / "engpol5.snt"), dnt) << kind;
  }
}

// A user file that exists but cannot be read (here: zero-filled, as a crash
// can leave it) is left as it is by every later save, changed list or
// emptied list alike, and the save says so.
TEST(DictionarySets, DamagedUserFileSurvivesASave) {
  ScopedPrivateRegistry store(VRK_TEST_TMP);
  const fs::path dir = TempDir("damaged");
  BuildEnglishPolishFiles(dir);
  const std::string damaged = std::string("bank_#N1 b") + std::string(40, '\0') + "\n";
  struct Case {
    const char* name;
    TSlownikHaslaLocal TZestawSlownikow::*list;
  } cases[] = {{"engpol5.su", &TZestawSlownikow::UserList},
               {"engpol5.szd", &TZestawSlownikow::SentenceList},
               {"engpol5.snt", &TZestawSlownikow::DoNotTranslateList}};
  for (const auto& c : cases) {
    BuildEnglishPolishFiles(dir);
    WriteFile(dir / c.name, damaged);
    ScopedEdition edition(Folder(dir));
    TZestawSlownikow set(kLangEnglish, kLangPolish);
    set.LoadFiles(true, false, kPairKey, Folder(dir), false);
    TSlownikHaslaLocal& list = set.*c.list;
    EXPECT_EQ(list.Count(), 0) << c.name;
    EXPECT_TRUE(set.IsUnreadableFile(list)) << c.name;
    EXPECT_FALSE(set.IsUnreadableFile(set.MainList)) << c.name;
    // Emptied, or holding a line added since: the file stays as it is.
    EXPECT_FALSE(set.SaveUserFiles(true, false)) << c.name;
    EXPECT_EQ(ReadFile(dir / c.name), damaged) << c.name;
    list.Add(list.EncodePlainLine("new_#N1 nowy"));
    EXPECT_FALSE(set.SaveUserFiles(true, false)) << c.name;
    EXPECT_EQ(ReadFile(dir / c.name), damaged) << c.name;
    // The other user files are saved all the same.
    EXPECT_GT(set.UserList.Count() + set.SentenceList.Count(), 0) << c.name;
  }
}

// A save that cannot write is reported and leaves the old file.
TEST(DictionarySets, FailedSaveIsReported) {
  ScopedPrivateRegistry store(VRK_TEST_TMP);
  const fs::path dir = TempDir("unwritable");
  BuildEnglishPolishFiles(dir);
  const fs::path userDir = TempDir("unwritable-user");
  fs::copy_file(dir / "engpol5.su", userDir / "mine.su");
  ScopedEdition edition(Folder(dir));
  TZestawSlownikow set(kLangEnglish, kLangPolish);
  set.LoadFiles(true, false, kPairKey, Folder(dir), false);
  ASSERT_TRUE(set.UserDictionaries.AddDictionary((userDir / "mine.su").string(), "mine", true));
  set.UserDictionaries.SetCurrent(1);
  set.ReloadUserDictionary();
  EXPECT_EQ(set.UserList.FileName, (userDir / "mine.su").string());
  EXPECT_EQ(set.UserList.Count(), 2);
  // The folder is replaced by a file: nothing can be written into it.
  fs::rename(userDir, dir / "moved");
  WriteFile(userDir, "not a folder");
  set.UserList.Delete(0);
  EXPECT_FALSE(set.SaveUserFiles(true, false));
  EXPECT_EQ(ReadFile(userDir), "not a folder");
  // The list went to the registry all the same, with its new current item.
  TSlownikiUzytkownika stored;
  stored.LoadFromRegistry(kPairKey, Folder(dir) + "engpol5.su", false, "");
  EXPECT_EQ(stored.Count(), 2);
  EXPECT_EQ(stored.GetItem(1)->Location, (userDir / "mine.su").string());
  EXPECT_EQ(stored.Current, 1);
}

// Two programs with the same user dictionary: the one that changed nothing
// does not write its stale copy over the other's saved change, and a change
// of its own is written.
TEST(DictionarySets, AnUnchangedUserFileIsNotWrittenBack) {
  ScopedPrivateRegistry store(VRK_TEST_TMP);
  const fs::path dir = TempDir("two-programs");
  BuildEnglishPolishFiles(dir);
  ScopedEdition edition(Folder(dir));
  TZestawSlownikow first(kLangEnglish, kLangPolish);
  TZestawSlownikow second(kLangEnglish, kLangPolish);
  first.LoadFiles(true, false, kPairKey, Folder(dir), false);
  second.LoadFiles(true, false, kPairKey, Folder(dir), false);
  const std::string file = first.UserList.FileName;
  ASSERT_FALSE(file.empty());
  ASSERT_EQ(second.UserList.FileName, file);
  const int count = first.UserList.Count();
  ASSERT_GT(count, 0);

  first.UserList.Delete(0);
  ASSERT_TRUE(first.SaveUserFiles(true, false));
  const std::string saved = ReadFile(file);
  EXPECT_TRUE(second.SaveUserFiles(true, false));
  EXPECT_EQ(ReadFile(file), saved);
  // Saving again after its own save writes nothing either.
  EXPECT_TRUE(first.SaveUserFiles(true, false));
  EXPECT_EQ(ReadFile(file), saved);

  // A change of the second program's own is saved (its whole list).
  second.UserList.Delete(second.UserList.Count() - 1);
  ASSERT_TRUE(second.SaveUserFiles(true, false));
  TZestawSlownikow third(kLangEnglish, kLangPolish);
  third.LoadFiles(true, false, kPairKey, Folder(dir), false);
  EXPECT_EQ(third.UserList.Count(), count - 1);
  EXPECT_NE(ReadFile(file), saved);
}

// An empty user list whose file was not there does not delete the file
// another program has made since.
TEST(DictionarySets, AnUnchangedEmptyListLeavesANewFile) {
  TSlownikHaslaLocal list;
  const fs::path dir = TempDir("absent-user-file");
  const std::string file = (dir / "mine.su").string();
  EXPECT_FALSE(list.LoadFromFile(file, false));
  EXPECT_TRUE(list.UnchangedSinceFile());
  WriteFile(file, "made by another program\n");
  EXPECT_TRUE(list.UnchangedSinceFile());
  list.Add("a line");
  EXPECT_FALSE(list.UnchangedSinceFile());
  ASSERT_TRUE(list.SaveToFile(file, false));
  EXPECT_TRUE(list.UnchangedSinceFile());
}

// Switching the current user dictionary and reloading reads the other file.
TEST(DictionarySets, ReloadsTheCurrentUserDictionary) {
  ScopedPrivateRegistry store(VRK_TEST_TMP);
  const fs::path dir = TempDir("switch");
  BuildEnglishPolishFiles(dir);
  std::string error;
  WriteFile(dir / "other.txt", "other_#N1 inny\n");
  ASSERT_TRUE(BuildDictionaryFile((dir / "other.txt").string(), (dir / "other.su").string(),
                                  {kKindUser, kLangEnglish, kLangPolish, ThisEditionConst().Edition, true}, error));
  ScopedEdition edition(Folder(dir));
  TZestawSlownikow set(kLangEnglish, kLangPolish);
  set.LoadFiles(true, false, kPairKey, Folder(dir), false);
  TPodZestawSlownikow& s = *set.GetSubset(kSubsetKeyWindows);
  int index = 0;
  ASSERT_TRUE(set.UserDictionaries.AddDictionary((dir / "other.su").string(), "other", true));
  set.UserDictionaries.SetCurrent(1);
  s.User->CachedEntryIndex = 0;
  set.ReloadUserDictionary();
  EXPECT_EQ(s.User->CachedEntryIndex, -1);
  EXPECT_TRUE(s.User->FindWord("other", index));
  EXPECT_FALSE(s.User->FindWord("gizmo", index));
  set.UserDictionaries.SetCurrent(5);
  set.ReloadUserDictionary();
  EXPECT_EQ(set.UserList.Count(), 0);
}

// Windows and translation threads take, use and release subsets at once.
TEST(DictionarySets, SubsetsFromManyThreads) {
  ScopedPrivateRegistry store(VRK_TEST_TMP);
  const fs::path dir = TempDir("threads");
  BuildEnglishPolishFiles(dir);
  ScopedEdition edition(Folder(dir));
  TZestawySlownikow sets;
  sets.GetSet(kLangEnglish, kLangPolish).LoadFiles(true, false, kPairKey, Folder(dir), false);
  std::atomic<int> misses{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 30; ++i) {
        const bool reversed = (t + i) % 5 == 0;
        const int first = reversed ? kLangPolish : kLangEnglish;
        const int second = reversed ? kLangEnglish : kLangPolish;
        TPodZestawSlownikow* s = sets.GetSubset(first, second, sets.NewSubsetKey(first, second));
        int index = 0;
        if (!reversed && !s->Main->FindWord("house", index)) ++misses;
        sets.GetSubset(kLangEnglish, kLangPolish, kSubsetKeyWordCheck);
        s->Release();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(misses, 0);
  EXPECT_EQ(sets.GetSet(kLangEnglish, kLangPolish).SubsetCount(), 1);
  EXPECT_EQ(sets.Count(), 2);
}

// The settings load a pair's dictionaries through the installed sets.
TEST(DictionarySets, SettingsLoadThroughTheSets) {
  ScopedPrivateRegistry store(VRK_TEST_TMP);
  const fs::path dir = TempDir("settings");
  BuildEnglishPolishFiles(dir);
  ScopedEdition edition(Folder(dir));
  InstallDictionarySetsForSettings();
  auto loader = InstalledSettingsDictionaries();
  ASSERT_NE(loader, nullptr);
  EXPECT_FALSE(loader->IsSetLoaded(kLangEnglish, kLangPolish));
  loader->LoadFiles(kLangEnglish, kLangPolish, true, false, false, Folder(dir), kPairKey);
  EXPECT_TRUE(loader->IsSetLoaded(kLangEnglish, kLangPolish));
  const int pair = LanguagesToPair(kLangEnglish, kLangPolish);
  EXPECT_EQ(loader->CurrentUserDictionary(pair), 0);
  int index = 0;
  EXPECT_TRUE(DictionarySets().GetSubsetForPair(pair, kSubsetKeyWindows)->Main->FindWord("zebra", index));
  InstallSettingsDictionaries(nullptr);
  DictionarySets().Clear();
}

}  // namespace
}  // namespace vrk
