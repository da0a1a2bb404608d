#include "fuzz/fixture_dictionaries.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/sentence/testing/fixture_dictionary_files.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk::fuzz {

void LoadFixtureDictionaries(const std::string& folder, int first, int second) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("vrk-fuzz-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Kept to the end of the process (the objects that use it live as long;
  // made whole here, it goes before the statics it uses); the folder goes
  // at exit.
  static const auto registry = std::make_unique<ScopedPrivateRegistry>(dir.string());
  static const fs::path scratch = dir;
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
  });
  std::string error;
  if (!testing_support::BuildFixtureDictionaries(fs::path(VRK_SOURCE_DIR) / folder, dir, first, second, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(1);
  }
  testing_support::LoadFixtureFolder(dir, first, second);
}

}  // namespace vrk::fuzz
