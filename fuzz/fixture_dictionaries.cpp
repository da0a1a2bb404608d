#include "fuzz/fixture_dictionaries.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/program_environment.h"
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
  for (const auto& source : fs::directory_iterator(fs::path(VRK_SOURCE_DIR) / folder)) {
    if (source.path().extension() != ".txt") continue;
    const fs::path target = dir / source.path().stem();
    const std::string extension = target.extension().string().substr(1);
    int kind = -1;
    for (int k = 0; k < kDictionaryKindCount && kind < 0; ++k)
      if (DictionaryKinds[static_cast<std::size_t>(k)].Extension == extension) kind = k;
    std::string error;
    const DictionaryBuildRequest request{kind, first, second, ThisEditionConst().Edition, true};
    if (!BuildDictionaryFile(source.path().string(), target.string(), request, error)) {
      std::fprintf(stderr, "%s: %s\n", source.path().c_str(), error.c_str());
      std::exit(1);
    }
  }
  TVRKAppConst record = ThisEditionConst();
  record.TestBuild = true;
  record.DictionaryFolder = dir.string() + "/";
  SetAppConst(record);
  SetProgramKind(kProgramTranslator);
  DictionarySets().GetSet(first, second).LoadFiles(true, false, AppFunctions().GetLanguagesRegistryKey(first, second),
                                                   dir.string() + "/", false);
}

}  // namespace vrk::fuzz
