// The shipped dictionaries loaded as the translator loads them: the set of
// each pair finds every file it opens in the program folder, common words in
// the main dictionary, and inflected forms through the cross-references to
// headwords of the main dictionary.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/search_options.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/program_environment.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {
namespace {

constexpr int kPolish = 0;
constexpr int kEnglish = 1;

// The edition as a test build whose dictionary folder is the program folder
// of the build, for the life of a test.
class ShippedSets : public ::testing::Test {
 protected:
  void SetUp() override {
    TVRKAppConst record = ThisEditionConst();
    record.TestBuild = true;
    record.DictionaryFolder = Folder();
    SetAppConst(record);
    if (ProgramKind() == 0) SetProgramKind(kProgramTranslator);
  }
  void TearDown() override { SetAppConst(ThisEditionConst()); }

  static std::string Folder() { return std::string(VRK_BIN_DIR) + "/"; }

  // Loads the set of a pair from the program folder.
  static void Load(TZestawSlownikow& set, int first, int second) {
    set.LoadFiles(true, false, AppFunctions().GetLanguagesRegistryKey(first, second), Folder(), false);
  }

  ScopedPrivateRegistry store_{VRK_TEST_TMP};
};

TEST_F(ShippedSets, EveryInstalledFileOfBothPairsExists) {
  for (auto [first, second] : {std::pair{kEnglish, kPolish}, std::pair{kPolish, kEnglish}}) {
    TZestawSlownikow set(first, second);
    for (const SetListSpec& spec : kSetLists) {
      if (spec.IsUserFile()) continue;
      const TSlownikHaslaLocal& list = set.*spec.List;
      const std::string name = DictionaryFileName(list.Kind, list.Language, "", list.External, list.SecondLanguage);
      EXPECT_TRUE(std::filesystem::exists(name)) << spec.Name << " " << name;
    }
  }
}

TEST_F(ShippedSets, EnglishWordsAndTheirFormsAreFound) {
  TZestawSlownikow set(kEnglish, kPolish);
  Load(set, kEnglish, kPolish);
  TPodZestawSlownikow& subset = *set.GetSubset(kSubsetKeyWindows);
  // Headwords with their first rendering.
  const std::pair<const char*, const char*> words[] = {
      {"house", "#1 dom *11"}, {"dog", "#1 pies *10"}, {"go", "#8 iść *8"}, {"better", "#4 lepszy *5"},
      {"child", "#1 dziecko *3"}};
  for (const auto& [word, first] : words) {
    SCOPED_TRACE(word);
    int index = 0;
    ASSERT_TRUE(subset.Main->FindWord(word, index));
    EXPECT_TRUE(EngineToUtf8(subset.Main->GetBody(index)).starts_with(first)) << EngineToUtf8(subset.Main->GetBody(index));
  }
  // Forms that lead to a headword of the main dictionary.
  subset.References->TargetDictionaries = {subset.Main.get()};
  const std::pair<const char*, const char*> forms[] = {
      {"went", "go"}, {"children", "child"}, {"better", "good"}, {"gone", "go"}, {"mice", "mouse"}};
  for (const auto& [form, headword] : forms) {
    SCOPED_TRACE(form);
    TZnajdzOpcje options;
    InitFindOptions(form, 0, options);
    ASSERT_TRUE(subset.References->Find(options));
    bool found = false;
    for (int i = 0; i < subset.References->FoundReferences.Count(); ++i)
      if (subset.References->FoundReferences.GetItem(i)->Headword == headword) found = true;
    EXPECT_TRUE(found) << "to " << headword;
  }
}

TEST_F(ShippedSets, PolishFormsLeadToTheirHeadwords) {
  TZestawSlownikow set(kPolish, kEnglish);
  Load(set, kPolish, kEnglish);
  TPodZestawSlownikow& subset = *set.GetSubset(kSubsetKeyWindows);
  subset.References->TargetDictionaries = {subset.Main.get()};
  const std::pair<std::string_view, std::string_view> forms[] = {
      {"psa", "pies"},           {"domu", "dom"},        {"poszedł"_w, "pójść"_w}, {"dzieci", "dziecko"},
      {"kotem", "kot"},          {"ludźmi"_w, "człowiek"_w}, {"dobrego", "dobry"},   {"idę"_w, "iść"_w},
      {"mężczyzn"_w, "mężczyzna"_w}};
  for (const auto& [form, headword] : forms) {
    SCOPED_TRACE(EngineToUtf8(form));
    TZnajdzOpcje options;
    InitFindOptions(form, 0, options);
    ASSERT_TRUE(subset.References->Find(options));
    bool found = false;
    for (int i = 0; i < subset.References->FoundReferences.Count(); ++i)
      if (subset.References->FoundReferences.GetItem(i)->Headword == headword) found = true;
    EXPECT_TRUE(found) << "to " << EngineToUtf8(headword);
  }
}

}  // namespace
}  // namespace vrk
