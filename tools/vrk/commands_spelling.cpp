// `vrk spell`: the spelling check of one word against a pair's dictionaries,
// and the spelling by ear of a Russian text.
//
//   vrk spell --pair CODE --folder DIR WORD
//   vrk spell --by-ear N --folder DIR TEXT
//
// DIR is the program folder of a test build (the dictionary files) and the
// user's folder. The first form prints "true" when WORD is known; otherwise
// "false" and then the known spelling candidates, one a line, in order. The
// second loads the Russian-Polish dictionaries and prints TEXT typed by ear
// in notation N (5 or 6) in the engine's transcription, the Russian data
// list and the cross-references consulted.
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "dict_subcommand.h"
#include "driver.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/spelling_check.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/inflection/russian_by_ear.h"

namespace vrk {
namespace {

using driver::UsageError;

constexpr const char* kUsage = "spell --pair CODE --folder DIR WORD | spell --by-ear N --folder DIR TEXT";

// Installs a test build over the folder, with the settings loading the
// dictionary sets from it.
void UseFolder(std::string folder, int firstLanguage, int secondLanguage) {
  folder = dict_subcommand::UseDictionaryFolder(std::move(folder), [&](TVRKAppConst& record) {
    if (firstLanguage >= 0) {
      record.FirstLanguage = static_cast<std::uint8_t>(firstLanguage);
      record.SecondLanguage = static_cast<std::uint8_t>(secondLanguage);
    }
  });
  Settings().DataFolder = folder;
  InstallDictionarySetsForSettings();
}

int Spell(driver::Args args) {
  std::map<std::string, std::string> options;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--pair" || a == "--folder" || a == "--by-ear") {
      if (i + 1 >= args.size()) throw UsageError(std::string("usage: vrk ") + kUsage);
      options[a.substr(2)] = args[++i];
    } else {
      positional.push_back(a);
    }
  }
  if (positional.size() != 1 || !options.count("folder") || options.count("pair") == options.count("by-ear"))
    throw UsageError(std::string("usage: vrk ") + kUsage);
  const std::string text = driver::Value<std::string>::Parse(positional[0]);

  if (options.count("by-ear")) {
    const int notation = dict_subcommand::ParseNumber(options["by-ear"], "--by-ear");
    if (notation != 5 && notation != 6) throw UsageError("--by-ear takes notation 5 or 6");
    UseFolder(options["folder"], kLangPolish, kLangRussian);
    Settings().LoadDictionaries(kLangRussian, kLangPolish, true, false);
    std::string result;
    PhoneticToRussianText(text, notation, true, true, result);
    std::cout << EngineToUtf8(result) << "\n";
    return 0;
  }

  int first = 0;
  int second = 0;
  dict_subcommand::ParsePair(options["pair"], first, second);
  const int pair = LanguagesToPair(first, second);
  if (pair == 0) throw UsageError("no language pair " + options["pair"]);
  UseFolder(options["folder"], -1, -1);
  if (IsWordInDictionaries(text, pair, true)) {
    std::cout << "true\n";
    return 0;
  }
  std::vector<std::string> candidates;
  GenerateSpellingCandidates(text, first, candidates);
  KeepKnownCandidates(pair, candidates);
  std::cout << "false\n";
  for (const std::string& candidate : candidates) std::cout << EngineToUtf8(candidate) << "\n";
  return 0;
}

VRK_COMMANDS(spelling) { driver::RegisterSubcommand("spell", kUsage, Spell); }

}  // namespace
}  // namespace vrk
