// `vrk dict`: builds a dictionary file from UTF-8 source lines, prints a file
// back as UTF-8 lines, and looks a headword up in a file.
//
//   vrk dict build --kind K --pair CODE [--edition N] SOURCE OUTPUT
//   vrk dict decode [--kind K] [--pair CODE] [--edition N] FILE
//   vrk dict find [--kind K] [--pair CODE] [--edition N] FILE WORD
//
// The pair code is two two-letter language codes ("enpl"). Without --kind and
// --pair, decode and find take them from the file name ("engpol5.sg"). Lines
// are coded as this program's edition says; --edition keys the codec with
// another edition's number.
#include <filesystem>
#include <iostream>
#include <map>

#include "driver.h"
#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_layouts.h"
#include "engine/dictionaries/headword_list.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"

namespace vrk {
namespace {

using driver::Args;
using driver::UsageError;

constexpr const char* kUsage =
    "dict build --kind K --pair CODE [--edition N] SOURCE OUTPUT | dict decode [--kind K] [--pair CODE] "
    "[--edition N] FILE | dict find [--kind K] [--pair CODE] [--edition N] FILE WORD";

// The command line of a dict subcommand: --name value options and the rest.
struct DictArgs {
  std::map<std::string, std::string> options;
  std::vector<std::string> positional;
};

DictArgs ParseDictArgs(Args args) {
  DictArgs parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.starts_with("--")) {
      if (a != "--kind" && a != "--pair" && a != "--edition") throw UsageError("unknown option: " + a);
      if (i + 1 >= args.size()) throw UsageError("missing value of " + a);
      parsed.options[a.substr(2)] = args[++i];
    } else {
      parsed.positional.push_back(a);
    }
  }
  return parsed;
}

int ParseNumber(const std::string& text, const std::string& what) {
  try {
    std::size_t used = 0;
    int n = std::stoi(text, &used);
    if (used == text.size()) return n;
  } catch (const std::exception&) {
  }
  throw UsageError("expected a number for " + what + ": " + text);
}

// The language of a two- or three-letter code; -1 when none has it.
int LanguageOfCode(std::string_view code) {
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    const TLangConst& c = LangConsts[static_cast<std::size_t>(lang)];
    if (code == c.Code || code == c.Code3) return lang;
  }
  return -1;
}

// The two languages of a pair code ("enpl").
void ParsePair(const std::string& code, int& first, int& second) {
  if (code.size() != 4) throw UsageError("a pair code is two two-letter language codes: " + code);
  first = LanguageOfCode(code.substr(0, 2));
  second = LanguageOfCode(code.substr(2, 2));
  if (first < 0 || second < 0) throw UsageError("unknown language in pair code: " + code);
}

// The edition whose number keys the codec: this program's, or --edition.
int EditionOf(const DictArgs& args) {
  auto e = args.options.find("edition");
  return e == args.options.end() ? ThisEditionConst().Edition : ParseNumber(e->second, "--edition");
}

// Where a file's list comes from: its kind and the languages of the pair.
struct FileIdentity {
  int kind = -1;
  int first = -1;
  int second = -1;
  int edition = 0;
};

// The kind of a file extension (the first kind with it that a set opens).
int KindOfExtension(std::string_view extension) {
  for (int kind = 0; kind < kDictionaryKindCount; ++kind)
    if (DictionaryKinds[static_cast<std::size_t>(kind)].Extension == extension && FileLayoutOfKind(kind)) return kind;
  return -1;
}

FileIdentity ResolveFileIdentity(const DictArgs& args, const std::string& file) {
  FileIdentity id;
  const std::filesystem::path path(file);
  if (auto k = args.options.find("kind"); k != args.options.end()) {
    id.kind = ParseNumber(k->second, "--kind");
  } else {
    std::string ext = path.extension().string();
    id.kind = KindOfExtension(ext.empty() ? ext : ext.substr(1));
    if (id.kind < 0) throw UsageError("cannot tell the kind of " + file + "; give --kind");
  }
  if (auto p = args.options.find("pair"); p != args.options.end()) {
    ParsePair(p->second, id.first, id.second);
  } else {
    // "engpol5.sg": the language codes before the version number.
    std::string stem = path.stem().string();
    std::string letters;
    for (char c : stem) {
      if (c >= '0' && c <= '9') break;
      letters += c;
    }
    if (letters.size() >= 3) id.first = LanguageOfCode(letters.substr(0, 3));
    id.second = letters.size() >= 6 ? LanguageOfCode(letters.substr(3, 3)) : id.first;
    if (id.first < 0 || id.second < 0) throw UsageError("cannot tell the languages of " + file + "; give --pair");
  }
  id.edition = EditionOf(args);
  return id;
}

// A list over a file, configured for its kind and loaded.
void OpenList(TSlownikHaslaLocal& list, const DictArgs& args, const std::string& file) {
  FileIdentity id = ResolveFileIdentity(args, file);
  if (!ConfigureListForKind(list, id.kind, id.first, id.second, id.edition, ThisEditionConst().LineCoded))
    throw UsageError("no dictionary set opens files of kind " + std::to_string(id.kind));
  if (!list.LoadFromFile(file, false)) throw std::runtime_error("cannot read " + file);
}

int DictBuild(const DictArgs& args) {
  if (args.positional.size() != 2) throw UsageError(std::string("usage: vrk ") + kUsage);
  if (!args.options.count("kind") || !args.options.count("pair")) throw UsageError("dict build needs --kind and --pair");
  DictionaryBuildRequest request;
  request.Kind = ParseNumber(args.options.at("kind"), "--kind");
  ParsePair(args.options.at("pair"), request.FirstLanguage, request.SecondLanguage);
  request.EditionNumber = EditionOf(args);
  request.LineCoded = ThisEditionConst().LineCoded;
  std::string error;
  if (!BuildDictionaryFile(args.positional[0], args.positional[1], request, error)) {
    std::cerr << "vrk: " << error << "\n";
    return 1;
  }
  return 0;
}

int DictDecode(const DictArgs& args) {
  if (args.positional.size() != 1) throw UsageError(std::string("usage: vrk ") + kUsage);
  TSlownikHaslaLocal list;
  OpenList(list, args, args.positional[0]);
  std::string stored;
  for (int i = 0; i < list.Count(); ++i) {
    list.GetStoredLine(i, stored);
    std::cout << EngineToUtf8(list.DecodeStoredLine(stored)) << "\n";
  }
  return 0;
}

int DictFind(const DictArgs& args) {
  if (args.positional.size() != 2) throw UsageError(std::string("usage: vrk ") + kUsage);
  TSlownikHaslaLocal list;
  OpenList(list, args, args.positional[0]);
  const std::string word = driver::Value<std::string>::Parse(args.positional[1]);
  int index = 0;
  const bool found = list.Find(word, index);
  std::cout << (found ? "true" : "false") << "\nindex=" << index << "\n";
  return 0;
}

VRK_COMMANDS(dictionary_files) {
  driver::RegisterSubcommand("dict", kUsage, [](Args args) {
    if (args.empty()) throw UsageError(std::string("usage: vrk ") + kUsage);
    const DictArgs parsed = ParseDictArgs(args.subspan(1));
    if (args[0] == "build") return DictBuild(parsed);
    if (args[0] == "decode") return DictDecode(parsed);
    if (args[0] == "find") return DictFind(parsed);
    throw UsageError(std::string("usage: vrk ") + kUsage);
  });
}

}  // namespace
}  // namespace vrk
