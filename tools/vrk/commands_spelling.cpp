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
//
//   vrk spellcheck --pair CODE [--folder DIR] [--caret N | --select START,LENGTH]
//                  [--answer A]... [--rest yes|no]
//
// checks standard input (its final line break dropped) as the spelling
// thread checks a pane holding that text, with the stored spelling options,
// and prints what the dialog sees: "ask WORD START" per question, then
// "candidates=" the candidate lines joined by "|" when candidates were
// sought, "rest" for the rest question, "done" at the finish message, and
// last "text=" the resulting text (line breaks as \n). The answers A
// (ignore, ignore-all, change:TEXT, change-all:TEXT, stop) are given in
// order, then ignore; --rest answers the rest question (default yes).
#include <filesystem>
#include <iostream>
#include <iterator>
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
#include "engine/foundations/engine_text.h"
#include "engine/inflection/russian_by_ear.h"
#include "translator/model/spelling_thread.h"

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

constexpr const char* kCheckUsage =
    "spellcheck --pair CODE [--folder DIR] [--caret N | --select START,LENGTH] [--answer A]... [--rest yes|no]";

int ParseCount(const std::string& text, const char* option) {
  const int value = dict_subcommand::ParseNumber(text, option);
  if (value < 0) throw UsageError(std::string(option) + " takes a position of 0 or more");
  return value;
}

int SpellCheck(driver::Args args) {
  const UsageError usage(std::string("usage: vrk ") + kCheckUsage);
  std::string pairCode;
  std::string folder;
  int start = 0;
  int length = 0;
  bool placed = false;
  ScriptedSpellingQuestions dialog;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (i + 1 >= args.size()) throw usage;
    const std::string& value = args[++i];
    if (a == "--pair") {
      pairCode = value;
    } else if (a == "--folder") {
      folder = value;
    } else if (a == "--caret" && !placed) {
      start = ParseCount(value, "--caret");
      placed = true;
    } else if (a == "--select" && !placed) {
      const std::size_t comma = value.find(',');
      if (comma == std::string::npos) throw usage;
      start = ParseCount(value.substr(0, comma), "--select");
      length = ParseCount(value.substr(comma + 1), "--select");
      placed = true;
    } else if (a == "--answer") {
      ScriptedSpellingQuestions::Step step;
      if (!ScriptedSpellingQuestions::ParseStep(value, step)) throw UsageError("not an answer: " + value);
      dialog.Steps.push_back(std::move(step));
    } else if (a == "--rest" && (value == "yes" || value == "no")) {
      dialog.RestAnswer = value == "yes";
    } else {
      throw usage;
    }
  }
  if (pairCode.empty()) throw usage;
  int first = 0;
  int second = 0;
  dict_subcommand::ParsePair(pairCode, first, second);
  const int pair = LanguagesToPair(first, second);
  if (pair == 0) throw UsageError("no language pair " + pairCode);
  if (folder.empty()) folder = ProgramFolder();
  if (!std::filesystem::is_directory(folder)) throw UsageError("no such folder: " + folder);

  std::string input(std::istreambuf_iterator<char>(std::cin), {});
  if (input.ends_with("\r\n"))
    input.resize(input.size() - 2);
  else if (input.ends_with('\n') || input.ends_with('\r'))
    input.pop_back();

  folder = dict_subcommand::UseDictionaryFolder(folder, nullptr);
  TTransUstawienia& settings = Settings();
  settings.SetDefaults(kProgramTranslator, {});
  settings.LoadForProgram(true);
  settings.DataFolder = folder;
  InstallDictionarySetsForSettings();

  PlainTextSpellingPane pane(Utf8ToUtf16(input));
  pane.Select(start, length);
  {
    TSprawdzPisownieThread thread(pane, dialog, pair);
    dialog.Thread = &thread;
    thread.Start();
    thread.WaitFor();
    if (thread.FatalException()) std::rethrow_exception(thread.FatalException());
  }
  for (const std::string& line : dialog.Lines) std::cout << line << "\n";
  std::string text = Utf16ToUtf8(pane.Text());
  std::string shown;
  for (char c : text) {
    if (c == '\r')
      shown += "\\n";
    else
      shown += c;
  }
  std::cout << "text=" << shown << "\n";
  DictionarySets().Clear();
  return 0;
}

VRK_COMMANDS(spelling) {
  driver::RegisterSubcommand("spell", kUsage, Spell);
  driver::RegisterSubcommand("spellcheck", kCheckUsage, SpellCheck);
}

}  // namespace
}  // namespace vrk
