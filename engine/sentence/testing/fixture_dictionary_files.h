// The dictionary files of a fixture folder: each UTF-8 source
// "<file name>.txt" (the kind read from the file name's extension) built
// into a folder, and that folder loaded into the process's set of a pair as
// the translator loads it, for tests, fuzz targets and tools.
#pragma once

#include <filesystem>
#include <string>

#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"

namespace vrk::testing_support {

// Builds every source of `sources` (none when it does not exist) into
// `target`; false with the source and the error of the first that fails.
inline bool BuildFixtureDictionaries(const std::filesystem::path& sources, const std::filesystem::path& target,
                                     int first, int second, std::string& error) {
  namespace fs = std::filesystem;
  for (const auto& source : fs::exists(sources) ? fs::directory_iterator(sources) : fs::directory_iterator()) {
    if (source.path().extension() != ".txt") continue;
    const fs::path file = target / source.path().stem();
    const std::string extension = file.extension().string().substr(1);
    int kind = -1;
    for (int k = 0; k < kDictionaryKindCount && kind < 0; ++k)
      if (DictionaryKinds[static_cast<std::size_t>(k)].Extension == extension) kind = k;
    const DictionaryBuildRequest request{kind, first, second, ThisEditionConst().Edition, true};
    if (!BuildDictionaryFile(source.path().string(), file.string(), request, error)) {
      error = source.path().string() + ": " + error;
      return false;
    }
  }
  return true;
}

// The edition as a test build whose dictionaries are in `folder`, the
// translator's program kind, and the pair's set loaded from the folder.
inline void LoadFixtureFolder(const std::filesystem::path& folder, int first, int second) {
  TVRKAppConst record = ThisEditionConst();
  record.TestBuild = true;
  record.DictionaryFolder = folder.string() + "/";
  SetAppConst(record);
  SetProgramKind(kProgramTranslator);
  DictionarySets().GetSet(first, second).LoadFiles(true, false, AppFunctions().GetLanguagesRegistryKey(first, second),
                                                   folder.string() + "/", false);
}

}  // namespace vrk::testing_support
