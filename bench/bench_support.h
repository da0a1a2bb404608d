// What several benchmarks share: the long English text (the English prose
// of the licence texts every Debian system has, /usr/share/common-licenses,
// repeated until it holds at least a given number of words) and the engine
// set up as a test build over the program folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk::bench {

// The edition as a test build whose dictionaries are the program folder's,
// the translator's program kind, and a private registry in a temporary
// folder of the name.
struct ProgramFolderEnvironment {
  explicit ProgramFolderEnvironment(const std::string& storeName)
      : store((std::filesystem::temp_directory_path() / storeName).string()) {
    TVRKAppConst record = ThisEditionConst();
    record.TestBuild = true;
    record.DictionaryFolder = ProgramFolder();
    SetAppConst(record);
    SetProgramKind(kProgramTranslator);
  }
  ScopedPrivateRegistry store;
};

inline long CountWords(const std::string& text) {
  std::istringstream in(text);
  long n = 0;
  for (std::string word; in >> word;) ++n;
  return n;
}

inline std::string LicenceProse(long minimumWords) {
  namespace fs = std::filesystem;
  std::set<fs::path> files;
  for (const auto& entry : fs::directory_iterator("/usr/share/common-licenses"))
    if (entry.is_regular_file()) files.insert(fs::canonical(entry.path()));
  std::string prose;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    prose += s.str();
  }
  if (CountWords(prose) == 0) throw std::runtime_error("no licence texts in /usr/share/common-licenses");
  std::string all;
  while (CountWords(all) < minimumWords) all += prose;
  return all;
}

}  // namespace vrk::bench
