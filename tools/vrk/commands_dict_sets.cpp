// `vrk dict files` and `vrk dict set`: the files a pair's dictionary set
// opens and a look-up through a subset of the loaded set.
//
//   vrk dict files --pair CODE --folder DIR
//   vrk dict set   --pair CODE --folder DIR [--kind K] WORD
//   vrk dict phrase --pair CODE --folder DIR TEXT
//   vrk dict participle --pair CODE --folder DIR WORD
//
// DIR stands for the program folder (the driver runs as a test build whose
// dictionary folder is DIR) and for the user's folder. files prints one line
// per list in loading order: its name, the file names tried, and after "->"
// the one that exists ("-" when none does); names are relative to DIR.
// set loads the set as the translator does (the user dictionaries from the
// registry), takes the windows' subset (key 3) and looks WORD up in its
// object of kind K (default 0, the main dictionary): whether it was found,
// the index (the line, or the insertion point), and the line found.
// phrase prints the length of the longest whole-word start of TEXT that is a
// headword of the subset's user, cross-reference or main dictionary (tried
// in that order), then that start. participle maps a Polish participle or
// verbal noun onto the references of its base form: true or false, then
// each reference kept as `dict refs` prints it.
#include <filesystem>
#include <iostream>

#include "dict_subcommand.h"
#include "driver.h"
#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/program_environment.h"
#include "translator/viewer_core/phrase_lookup.h"

namespace vrk {
namespace {

using driver::UsageError;
using namespace dict_subcommand;

struct SetArgs {
  int first = 0;
  int second = 0;
  std::string folder;
};

// The pair and the folder, with the edition installed as a test build over
// the folder.
SetArgs ReadSetArgs(const DictArgs& args, const std::string& verb) {
  SetArgs s;
  auto pair = args.options.find("pair");
  auto folder = args.options.find("folder");
  if (pair == args.options.end() || folder == args.options.end()) throw UsageError(UsageOf(verb));
  ParsePair(pair->second, s.first, s.second);
  s.folder = UseDictionaryFolder(folder->second, [&](TVRKAppConst& record) { record.Edition = EditionOf(args); });
  return s;
}

std::string Relative(const std::string& name, const std::string& folder) {
  return name.starts_with(folder) ? name.substr(folder.size()) : name;
}

// The windows' subset of the pair's set, loaded from the folder.
TPodZestawSlownikow& LoadedSubset(TZestawSlownikow& set, const SetArgs& s) {
  set.LoadFiles(true, false, AppFunctions().GetLanguagesRegistryKey(s.first, s.second), s.folder, false);
  return *set.GetSubset(kSubsetKeyWindows);
}

int DictFiles(const DictArgs& args) {
  if (!args.positional.empty()) throw UsageError(UsageOf("files"));
  const SetArgs s = ReadSetArgs(args, "files");
  TZestawSlownikow set(s.first, s.second);
  for (const auto& spec : kSetLists) {
    const TSlownikHaslaLocal& list = set.*spec.List;
    const std::string userFolder = spec.IsUserFile() ? s.folder : std::string();
    std::cout << spec.Name;
    for (const auto& name :
         DictionaryFileNameCandidates(list.Kind, list.Language, userFolder, list.External, list.SecondLanguage))
      std::cout << ' ' << Relative(name, s.folder);
    const std::string found =
        DictionaryFileName(list.Kind, list.Language, userFolder, list.External, list.SecondLanguage);
    std::cout << " -> " << (std::filesystem::exists(found) ? Relative(found, s.folder) : "-") << "\n";
  }
  return 0;
}

int DictSet(const DictArgs& args) {
  if (args.positional.size() != 1) throw UsageError(UsageOf("set"));
  const SetArgs s = ReadSetArgs(args, "set");
  int kind = kKindMain;
  if (auto k = args.options.find("kind"); k != args.options.end()) kind = ParseNumber(k->second, "--kind");
  TZestawSlownikow set(s.first, s.second);
  TTransSlownik* dictionary = LoadedSubset(set, s).ObjectOfKind(kind);
  if (dictionary == nullptr) throw UsageError("a set has no dictionary of kind " + std::to_string(kind));
  int index = 0;
  const bool found = dictionary->FindWord(driver::Value<std::string>::Parse(args.positional[0]), index);
  std::string stored;
  std::string line;
  if (found) {
    dictionary->HeadwordList->GetStoredLine(index, stored);
    dictionary->DecodeLine(stored, line);
  }
  std::cout << (found ? "true" : "false") << "\n"
            << "index=" << index << "\n"
            << "line=" << EngineToUtf8(line) << "\n";
  return 0;
}

int DictPhrase(const DictArgs& args) {
  if (args.positional.size() != 1) throw UsageError(UsageOf("phrase"));
  const SetArgs s = ReadSetArgs(args, "phrase");
  TZestawSlownikow set(s.first, s.second);
  TPodZestawSlownikow& subset = LoadedSubset(set, s);
  const std::string text = driver::Value<std::string>::Parse(args.positional[0]);
  const int length = MatchLongestPhrase(subset.References.get(), subset.Main.get(), subset.User.get(), text, 0);
  std::cout << length << "\n" << EngineToUtf8(text.substr(0, static_cast<std::size_t>(length))) << "\n";
  return 0;
}

int DictParticiple(const DictArgs& args) {
  if (args.positional.size() != 1) throw UsageError(UsageOf("participle"));
  const SetArgs s = ReadSetArgs(args, "participle");
  TZestawSlownikow set(s.first, s.second);
  TPodZestawSlownikow& subset = LoadedSubset(set, s);
  if (subset.References == nullptr) throw UsageError("the pair has no cross-reference dictionary");
  const bool found = FindParticipleReferences(*subset.References, driver::Value<std::string>::Parse(args.positional[0]));
  std::cout << (found ? "true" : "false") << "\n";
  if (found) PrintReferences(*subset.References);
  return 0;
}

VRK_COMMANDS(dict_sets) {
  RegisterVerb("files", "dict files --pair CODE --folder DIR", {"folder"}, DictFiles);
  RegisterVerb("set", "dict set --pair CODE --folder DIR [--kind K] WORD", {"folder"}, DictSet);
  RegisterVerb("phrase", "dict phrase --pair CODE --folder DIR TEXT", {"folder"}, DictPhrase);
  RegisterVerb("participle", "dict participle --pair CODE --folder DIR WORD", {"folder"}, DictParticiple);
}

}  // namespace
}  // namespace vrk
