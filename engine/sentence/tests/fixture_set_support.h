// A dictionary set for tests: the UTF-8 sources of a fixture folder
// ("<file name>.txt", the kind read from the file's extension) built into a
// scratch folder of the test and loaded into the process's English-Polish set
// as the translator loads it, in a private registry.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/sentence/testing/fixture_dictionary_files.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk::testing_support {

// The bytes of a file of the test's fixtures folder; empty when it cannot be read.
inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(VRK_FIXTURES) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class FixtureSet {
 public:
  // Builds fixtures/<folder> (none when it does not exist) for the test now running and loads it into
  // DictionarySets() for the pair.
  explicit FixtureSet(const std::string& folder, int first = kLangEnglish, int second = kLangPolish)
      : first_(first), second_(second) {
    namespace fs = std::filesystem;
    registry_ = std::make_unique<ScopedPrivateRegistry>(VRK_TEST_TMP);
    dir_ = fs::path(VRK_TEST_TMP) / folder / testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::string error;
    EXPECT_TRUE(BuildFixtureDictionaries(fs::path(VRK_FIXTURES) / folder, dir_, first, second, error)) << error;
    LoadFixtureFolder(dir_, first, second);
  }
  ~FixtureSet() {
    DictionarySets().Clear();
    SetAppConst(ThisEditionConst());
    SetProgramKind(0);
    registry_.reset();
  }
  FixtureSet(const FixtureSet&) = delete;
  FixtureSet& operator=(const FixtureSet&) = delete;

  TZestawSlownikow& Set() { return DictionarySets().GetSet(first_, second_); }
  // A subset under a key of its own.
  TPodZestawSlownikow& NewSubset() { return *Set().GetSubset(Set().NewSubsetKey()); }

 private:
  int first_;
  int second_;
  std::unique_ptr<ScopedPrivateRegistry> registry_;
  std::filesystem::path dir_;
};

}  // namespace vrk::testing_support
