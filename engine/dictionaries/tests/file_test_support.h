// Files of the dictionary tests: fresh scratch folders, whole files read and
// written as bytes, and fixture dictionaries built from their UTF-8 sources.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "engine/dictionaries/dictionary_builder.h"
#include "engine/foundations/edition_record.h"

namespace vrk::testing_support {

// The folder `name` under the area's folder of the test scratch space,
// emptied and made anew.
inline std::filesystem::path FreshScratchDir(std::string_view area, const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(VRK_TEST_TMP) / area / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The bytes of a file; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes the bytes as the whole file.
inline void WriteFile(const std::filesystem::path& p, std::string_view s) {
  std::ofstream out(p, std::ios::binary);
  out << s;
}

// A dictionary file of a fixture: its name (the source adds ".txt"), the
// kind the builder sorts it as and the pair it is given.
struct FixtureFile {
  const char* name;
  int kind;
  int first;
  int second;
};

// Builds every file from fixtures/<sourceFolder> into `dir` with this
// edition's number; a file that does not build is a fatal failure (wrap the
// call in ASSERT_NO_FATAL_FAILURE to stop there).
inline void BuildFixtureFiles(const std::string& sourceFolder, const std::filesystem::path& dir,
                              std::span<const FixtureFile> files) {
  for (const FixtureFile& f : files) {
    std::string error;
    const DictionaryBuildRequest request{f.kind, f.first, f.second, ThisEditionConst().Edition, true};
    ASSERT_TRUE(BuildDictionaryFile(std::string(VRK_FIXTURES) + "/" + sourceFolder + "/" + f.name + ".txt",
                                    (dir / f.name).string(), request, error))
        << f.name << ": " << error;
  }
}

}  // namespace vrk::testing_support
