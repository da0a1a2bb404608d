// The dictionaries of the live page tests: the page set of fixtures (seven
// English-Polish lines) built into a test's folder and loaded as the
// translator loads them, in a private registry, with the English engine.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/english/english_engine.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/testing/fixture_dictionary_files.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk::testing_support {

class PageSet {
 public:
  // `sources`: the folder of the set's sources; `scratch`: a folder of the test's own.
  PageSet(const std::filesystem::path& sources, const std::filesystem::path& scratch, std::string& error) {
    namespace fs = std::filesystem;
    registry_ = std::make_unique<ScopedPrivateRegistry>(scratch.string());
    const fs::path dir = scratch / "dictionaries";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path folder = sources.lexically_normal();
    loaded_ = fs::is_directory(folder) && BuildFixtureDictionaries(folder, dir, kLangEnglish, kLangPolish, error);
    if (!fs::is_directory(folder)) error = folder.string() + " is missing";
    LoadFixtureFolder(dir, kLangEnglish, kLangPolish);
    InstallEnglishEngine();
    Settings().TrybPracy = 0;
  }
  ~PageSet() {
    DictionarySets().Clear();
    SetAppConst(ThisEditionConst());
    SetProgramKind(0);
    registry_.reset();
  }
  PageSet(const PageSet&) = delete;
  PageSet& operator=(const PageSet&) = delete;
  bool Loaded() const { return loaded_; }

 private:
  std::unique_ptr<ScopedPrivateRegistry> registry_;
  bool loaded_ = false;
};

}  // namespace vrk::testing_support
