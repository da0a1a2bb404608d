// What the document translator's Qt tests share: a small English-Polish
// dictionary that a test build of the program reads, and file contents.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/english/english_engine.h"
#include "engine/foundations/program_environment.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/tests/viewer_test_dictionaries.h"

namespace vrk::testing {

// The settings of the program as loaded (no dictionaries yet), and a test
// build whose dictionaries are ten lines built into the test's folder.
inline void StartDokvikTestProgram() {
  StartUiTestProgram(kProgramDocumentTranslator);
  const std::filesystem::path dictionaries = std::filesystem::path(VRK_TEST_TMP) / "dictionaries";
  std::filesystem::create_directories(dictionaries);
  BuildDictionary(dictionaries, "engpol5.sg", kKindMain,
                  {"the_#56 ten *52", "a_#56 jeden *53, jakiś *52", "and_#52 i, oraz, a", "cat_#1 kot *10",
                   "dog_#1 pies *10", "house_#1 dom *11", "big_#4 duży *5", "red_#4 czerwony *5", "my_#56 mój *52"});
  TVRKAppConst record = ThisEditionConst();
  record.TestBuild = true;
  record.DictionaryFolder = dictionaries.string() + "/";
  SetAppConst(record);
  InstallDictionarySetsForSettings();
  InstallEnglishEngine();
  Settings().DataFolder = dictionaries.string() + "/";
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A golden file of the fixtures.
inline std::string Golden(const std::string& name) {
  return ReadFile(std::filesystem::path(VRK_FIXTURES) / "golden" / name);
}

}  // namespace vrk::testing
