// The dictionaries of the viewer tests: small dictionaries written as UTF-8
// source lines into a fresh scratch folder and built there at test time,
// loaded as a program loads them (a test build whose dictionary folder and
// user folder are the scratch folder, a private registry).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/dictionaries/cross_references.h"
#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk::viewer_testing {

// One dictionary file to build: its name, kind, languages and UTF-8 lines.
struct SourceFile {
  std::string name;
  int kind;
  int first;
  int second;
  std::vector<std::string> lines;
};

// The English-Polish dictionaries most tests read.
inline std::vector<SourceFile> EnglishPolishFiles() {
  return {
      {"engpol5.sg", kKindMain, kLangEnglish, kLangPolish,
       {"apple_#N1 jabłko", "bank_#N1 bank, brzeg", "book_#N1 książka #V6 rezerwować", "cat_#N1 kot",
        "dog_#N1 pies", "go_#V6 iść, jechać", "house_#N1 dom, budynek", "run_#V6 biec, biegać +, kierować",
        "saw_#N1 piła", "see_#V6 widzieć", "Smith_{cenzus} #N1 Smith", "zebra_#N1 zebra"}},
      // Form codes 52 and 53 are the characters '4' and '5'.
      {"eng5.so", kKindReferences, kLangEnglish, kLangPolish,
       {"went\\4go", "gone\\5go", "saw\\4see", "ran\\4run"}},
      {"engpol5.su", kKindUser, kLangEnglish, kLangPolish, {"bank_#N1 mój bank", "gizmo_#N1 gadżet"}},
  };
}

// The Polish-English dictionaries: "czytałby" is formed from "czytał"
// (form code 16) by the Polish suffix rule.
inline std::vector<SourceFile> PolishEnglishFiles() {
  return {
      {"poleng5.sg", kKindMain, kLangPolish, kLangEnglish, {"czytać_#8 read", "dom_#0 house, home", "kot_#0 cat"}},
      {"pol5.so", kKindReferences, kLangPolish, kLangEnglish, {"czytał\\\x10" "czytać", "domy\\\xC4\xBE" "dom"}},
  };
}

// A test build over a scratch folder of built dictionaries, with a private
// registry; everything is put back at the end.
class ViewerDictionaries {
 public:
  ViewerDictionaries(const std::string& name, const std::vector<SourceFile>& files, int programKind)
      : registry_(VRK_TEST_TMP) {
    dir_ = std::filesystem::path(VRK_TEST_TMP) / "viewer" / name;
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    for (const auto& f : files) Build(f);
    TVRKAppConst record = ThisEditionConst();
    record.TestBuild = true;
    record.DictionaryFolder = Folder();
    SetAppConst(record);
    SetProgramKind(programKind);
    TTransUstawienia& s = Settings();
    savedDataFolder_ = s.DataFolder;
    savedLanguage_ = s.JezykInterfejsu;
    s.DataFolder = Folder();
    s.JezykInterfejsu = kLangEnglish;
    InstallDictionarySetsForSettings();
  }
  ~ViewerDictionaries() {
    DictionarySets().Clear();
    InstallSettingsDictionaries(nullptr);
    Settings().DataFolder = savedDataFolder_;
    Settings().JezykInterfejsu = savedLanguage_;
    SetAppConst(ThisEditionConst());
    SetProgramKind(0);
  }
  ViewerDictionaries(const ViewerDictionaries&) = delete;
  ViewerDictionaries& operator=(const ViewerDictionaries&) = delete;

  std::string Folder() const { return dir_.string() + "/"; }

 private:
  void Build(const SourceFile& f) {
    const std::filesystem::path source = dir_ / (f.name + ".txt");
    {
      std::ofstream out(source, std::ios::binary);
      for (const auto& line : f.lines) out << line << "\n";
    }
    std::string error;
    const DictionaryBuildRequest request{f.kind, f.first, f.second, ThisEditionConst().Edition, true};
    ASSERT_TRUE(BuildDictionaryFile(source.string(), (dir_ / f.name).string(), request, error)) << f.name << ": " << error;
  }

  ScopedPrivateRegistry registry_;
  std::filesystem::path dir_;
  std::string savedDataFolder_;
  std::uint8_t savedLanguage_ = 0;
};

// A source line of a cross-reference file: the form, its form code (a byte,
// written as the character it is in the engine's encoding) and its lemma.
inline std::string ReferenceLine(const std::string& form, int code, const std::string& lemma) {
  return form + "\\" + EngineToUtf8(std::string(1, static_cast<char>(code))) + lemma;
}

// A reference as UTF-8 text, to compare.
struct FoundReference {
  std::string form;
  int code;
  std::string lemma;
  bool operator==(const FoundReference&) const = default;
};

inline void PrintTo(const FoundReference& r, std::ostream* os) { *os << r.form << " [" << r.code << "] " << r.lemma; }

inline std::vector<FoundReference> ReferencesOf(const TOdwolania& references) {
  std::vector<FoundReference> found;
  for (const auto& r : references.Items)
    found.push_back({EngineToUtf8(r->Form), r->FormCode, EngineToUtf8(r->Headword)});
  return found;
}

// The windows' subset of a pair, its dictionaries loaded as the settings
// load them.
inline TPodZestawSlownikow& LoadedSubset(int first, int second) {
  Settings().LoadDictionaries(first, second, false, false);
  return *DictionarySets().GetSubset(first, second, kSubsetKeyWindows);
}

// The headword lines of a page as UTF-8 text.
inline std::vector<std::string> Utf8Lines(const std::vector<std::string>& engineLines) {
  std::vector<std::string> lines;
  for (const auto& l : engineLines) lines.push_back(EngineToUtf8(l));
  return lines;
}

}  // namespace vrk::viewer_testing
