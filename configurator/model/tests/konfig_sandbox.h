// The sandbox of konfig_sandbox_files.h as a GoogleTest fixture, made
// afresh for every test in a folder named after it.
#pragma once

#include <gtest/gtest.h>

#include "konfig_sandbox_files.h"

namespace vrk::testing {

class KonfigSandbox : public ::testing::Test, public KonfigSandboxFiles {
 public:
  void SetUp() override {
    Make(fs::path(VRK_TEST_TMP) / ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
};

}  // namespace vrk::testing
