/*
 * Builds the surroundings the user-dictionary tests run in. The constructor compiles small
 * dictionaries from text lines into a scratch folder, then replaces process-wide state with test
 * values: edition record, program kind, dictionary sets, services and settings. User() loads a
 * pair and hands out the live dictionary, while SavedUserLines() reads the files through a
 * separate set, so a test can compare memory with disk. The destructor resets the shared state, so
 * two fixtures must not be alive at once.
 */
#include "user_dictionary_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "workspace_samples.h"

namespace vrk {

// Post("x", 1, 2) is kept as "x 1 2"; the result is true for every message.
bool RecordingBroadcasts::Post(std::string_view messageName, std::int32_t first, std::int32_t second) {
  posted.push_back(std::string(messageName) + " " + std::to_string(first) + " " + std::to_string(second));
  return true;
}

void BuildTestDictionary(const std::string& file, int kind, int first, int second,
                         const std::vector<std::string>& lines) {
  const std::string source = file + ".txt";
  {
    // The inner scope closes the stream, so the whole text is on disk before the builder opens it.
    std::ofstream out(source, std::ios::binary);
    for (const auto& line : lines) out << line << "\n";
  }
  std::string error;
  const DictionaryBuildRequest request{kind, first, second, ThisEditionConst().Edition, true};
  // A failed ASSERT leaves just this function: the source text stays in the folder and the caller
  // carries on.
  ASSERT_TRUE(BuildDictionaryFile(source, file, request, error)) << error;
  std::filesystem::remove(source);
}

UserDictionaryFixture::UserDictionaryFixture(const std::string& name, const std::vector<std::string>& userLines)
    : Folder(ScratchFolder(name)), Registry(Folder + "registry") {
  BuildTestDictionary(Folder + "engpol5.sg", kKindMain, kLangEnglish, kLangPolish,
                      {"apple_#N1 jabłko", "bank_#N1 bank, brzeg", "cat_#N1 kot", "go_#V6 iść"});
  BuildTestDictionary(Folder + "poleng5.sg", kKindMain, kLangPolish, kLangEnglish, {"kot_#N1 cat"});
  // With no user lines no .su file is written, so the set starts without a user dictionary file.
  if (!userLines.empty()) BuildTestDictionary(Folder + "engpol5.su", kKindUser, kLangEnglish, kLangPolish, userLines);
  TVRKAppConst record = ThisEditionConst();
  record.TestBuild = true;
  record.DictionaryFolder = Folder;
  SetAppConst(record);
  SetProgramKind(kProgramTranslator);
  InstallDictionarySetsForSettings();
  DictionarySets().Clear();
  InstallBroadcastService(Broadcasts);
  InstallQuestionDialog(Questions);
  Questions->defaultAnswer = kModalYes;
  Settings().SetDefaults(kProgramTranslator, {});
  Settings().ApplyInterfaceLanguage();
  Settings().DataFolder = Folder;
}

UserDictionaryFixture::~UserDictionaryFixture() {
  // The sets are emptied while the test's edition record and services are still installed; the
  // record goes back afterwards.
  DictionarySets().Clear();
  InstallBroadcastService(nullptr);
  InstallQuestionDialog(nullptr);
  InstallSettingsDictionaries(nullptr);
  SetAppConst(ThisEditionConst());
  SetProgramKind(0);
}

TTransSlownikGlowny& UserDictionaryFixture::User(int pair) {
  Settings().LoadPairDictionaries(pair, true, false);
  return *DictionarySets().GetSubsetForPair(pair, kSubsetKeyWindows)->User;
}

std::vector<std::string> UserDictionaryFixture::SavedUserLines() const {
  // A set of its own reads the files as a new start of the program would.
  TZestawSlownikow set(kLangEnglish, kLangPolish);
  set.LoadFiles(true, false, AppFunctions().GetLanguagesRegistryKey(kLangEnglish, kLangPolish), Folder, false);
  std::vector<std::string> lines;
  std::string stored;
  for (int i = 0; i < set.UserList.Count(); ++i) {
    // The stored form is decoded to engine text, then to UTF-8, to match the literals in the
    // tests.
    set.UserList.GetStoredLine(i, stored);
    lines.push_back(EngineToUtf8(set.UserList.DecodeStoredLine(stored)));
  }
  return lines;
}

}  // namespace vrk
