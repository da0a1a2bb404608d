// A fixture dictionary set for word tests: the UTF-8 source files of one
// folder under the fixtures (or files given by their lines), built with the
// dictionary builder into a scratch folder of the running test and loaded as
// the translator loads them, with a private registry and a test-build
// edition.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/headword_list.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk::testing_support {

// One source file of a fixture set: its name without ".txt" and its kind.
struct FixtureFile {
  const char* Name;
  int Kind;
};

// One file of a fixture set given by its plain engine lines, its name and its kind.
struct FixtureLines {
  std::string Name;
  int Kind;
  std::vector<std::string> Lines;
};

class FixtureDictionarySet {
 public:
  // Builds and loads the files of fixtures/<folder> for English to Polish.
  FixtureDictionarySet(const std::string& folder, const std::vector<FixtureFile>& files) {
    MakeFolder(folder);
    for (const FixtureFile& f : files) {
      std::string error;
      const DictionaryBuildRequest request{f.Kind, kLangEnglish, kLangPolish, ThisEditionConst().Edition, true};
      const bool built = BuildDictionaryFile(std::string(VRK_FIXTURES) + "/" + folder + "/" + f.Name + ".txt",
                                             (dir_ / f.Name).string(), request, error);
      EXPECT_TRUE(built) << f.Name << ": " << error;
    }
    Load();
  }
  // The same with files given by their lines, in a scratch folder of that name.
  FixtureDictionarySet(const std::vector<FixtureLines>& files, const std::string& folder) {
    MakeFolder(folder);
    for (const FixtureLines& f : files) {
      std::string error;
      const DictionaryBuildRequest request{f.Kind, kLangEnglish, kLangPolish, ThisEditionConst().Edition, true};
      std::vector<std::string> stored;
      EXPECT_TRUE(BuildDictionaryLines(f.Lines, request, stored, error)) << f.Name << ": " << error;
      TSlownikHaslaLocal list;
      for (const std::string& line : stored) list.Add(line);
      EXPECT_TRUE(list.SaveToFile((dir_ / f.Name).string(), false)) << f.Name;
    }
    Load();
  }
  ~FixtureDictionarySet() {
    set_.reset();
    SetAppConst(ThisEditionConst());
    SetProgramKind(0);
    registry_.reset();
  }
  FixtureDictionarySet(const FixtureDictionarySet&) = delete;
  FixtureDictionarySet& operator=(const FixtureDictionarySet&) = delete;

  TPodZestawSlownikow* Subset = nullptr;

 private:
  // A private registry and a scratch folder of the running test: the tests
  // may run at the same time.
  void MakeFolder(const std::string& folder) {
    registry_ = std::make_unique<ScopedPrivateRegistry>(VRK_TEST_TMP);
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(VRK_TEST_TMP) / folder / (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  // The set loaded from the folder as the translator loads it.
  void Load() {
    TVRKAppConst record = ThisEditionConst();
    record.TestBuild = true;
    record.DictionaryFolder = dir_.string() + "/";
    SetAppConst(record);
    SetProgramKind(kProgramTranslator);
    set_ = std::make_unique<TZestawSlownikow>(kLangEnglish, kLangPolish);
    set_->LoadFiles(true, false, AppFunctions().GetLanguagesRegistryKey(kLangEnglish, kLangPolish),
                    dir_.string() + "/", false);
    Subset = set_->GetSubset(set_->NewSubsetKey());
  }

  std::unique_ptr<ScopedPrivateRegistry> registry_;
  std::filesystem::path dir_;
  std::unique_ptr<TZestawSlownikow> set_;
};

}  // namespace vrk::testing_support
