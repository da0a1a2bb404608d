// The shipped set of a pair from the program folder, loaded as the
// translator loads it, for the life of a test (the edition as a test build
// whose dictionary folder is the program folder, a private settings store).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/program_environment.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {

template <int First, int Second>
class ShippedSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TVRKAppConst record = ThisEditionConst();
    record.TestBuild = true;
    record.DictionaryFolder = std::string(VRK_BIN_DIR) + "/";
    SetAppConst(record);
    if (ProgramKind() == 0) SetProgramKind(kProgramTranslator);
    set_ = std::make_unique<TZestawSlownikow>(First, Second);
    set_->LoadFiles(true, false, AppFunctions().GetLanguagesRegistryKey(First, Second),
                    std::string(VRK_BIN_DIR) + "/", false);
  }
  void TearDown() override {
    set_.reset();
    SetAppConst(ThisEditionConst());
  }

  ScopedPrivateRegistry store_{VRK_TEST_TMP};
  std::unique_ptr<TZestawSlownikow> set_;
};

}  // namespace vrk
