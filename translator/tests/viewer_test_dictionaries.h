// The dictionaries of the viewer's Qt tests: files built at test time from
// UTF-8 lines into a folder of the test.
#pragma once

#include <QtGlobal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/english/english_engine.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"

namespace vrk::testing {

// Builds dictionary file `name` of a kind and two languages in `dir`.
inline void BuildDictionary(const std::filesystem::path& dir, const std::string& name, int kind,
                            const std::vector<std::string>& lines, int first = kLangEnglish,
                            int second = kLangPolish) {
  const std::filesystem::path source = dir / (name + ".txt");
  {
    std::ofstream out(source, std::ios::binary);
    for (const auto& line : lines) out << line << "\n";
  }
  std::string error;
  const DictionaryBuildRequest request{kind, first, second, ThisEditionConst().Edition, true};
  if (!BuildDictionaryFile(source.string(), (dir / name).string(), request, error)) qFatal("%s", error.c_str());
}

// A test build of the translator whose dictionaries and user files lie in
// `dir`: the dictionary sets as the settings' loader (none loaded yet), the
// settings' defaults and the English interface.
inline void UseTestBuildFolder(const std::filesystem::path& dir) {
  TVRKAppConst record = ThisEditionConst();
  record.TestBuild = true;
  record.DictionaryFolder = dir.string() + "/";
  SetAppConst(record);
  SetProgramKind(kProgramTranslator);
  InstallDictionarySetsForSettings();
  DictionarySets().Clear();
  Settings().SetDefaults(kProgramTranslator, {});
  Settings().JezykInterfejsu = 1;
  Settings().ApplyInterfaceLanguage();
  Settings().DataFolder = dir.string() + "/";
}

// A test build of the stand-alone viewer whose dictionaries and user files
// lie in `dir`, with the English interface; `testMenus` adds the test
// feature of the developers' menus.
inline void UseTestViewerFolder(const std::filesystem::path& dir, bool testMenus = false) {
  TVRKAppConst record = ThisEditionConst();
  record.TestBuild = true;
  record.DictionaryFolder = dir.string() + "/";
  record.EditionTestFeatures.set(0, testMenus);
  SetAppConst(record);
  InstallDictionarySetsForSettings();
  DictionarySets().Clear();
  SetProgramKind(kProgramDictionaryViewer);
  Settings().SetDefaults(kProgramDictionaryViewer, {});
  Settings().DataFolder = dir.string() + "/";
  Settings().SetInterfaceLanguage(kLangEnglish);
}

// A test build whose English-Polish main dictionary, built from UTF-8
// lines, lies in `dir` and is loaded, with the English engine installed:
// the fixture of the translation runs' tests.
inline void UseEnglishPolishRunDictionary(const std::filesystem::path& dir, const std::vector<std::string>& lines) {
  std::filesystem::create_directories(dir);
  BuildDictionary(dir, "engpol5.sg", kKindMain, lines);
  TVRKAppConst record = ThisEditionConst();
  record.TestBuild = true;
  record.DictionaryFolder = dir.string() + "/";
  SetAppConst(record);
  InstallDictionarySetsForSettings();
  InstallEnglishEngine();
  Settings().DataFolder = dir.string() + "/";
  Settings().LoadDictionaries(kLangEnglish, kLangPolish, true, false);
}

// The run settings of those tests: no direction question, no source copy,
// no kept translation, no temporary copies, no sentence memory, the
// "interrupted" message on.
inline void UsePlainRunSettings() {
  TTransUstawienia& settings = Settings();
  settings.SprawdzajKierunekTekstu = false;
  settings.KopiujTekstZrodlowy = 0;
  settings.ZachowujPrzeklad = false;
  settings.KomunikatKoniecTlumaczenia = true;
  settings.ZapisujPlikiTymczasowe = false;
  settings.TlumaczenieDoArchiwum = false;
}

}  // namespace vrk::testing
