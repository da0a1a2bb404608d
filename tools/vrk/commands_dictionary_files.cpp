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
#include <iostream>

#include "dict_subcommand.h"
#include "driver.h"
#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/headword_list.h"
#include "engine/foundations/edition_record.h"

namespace vrk {
namespace {

using driver::UsageError;
using namespace dict_subcommand;

int DictBuild(const DictArgs& args) {
  if (args.positional.size() != 2) throw UsageError(UsageOf("build"));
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
  if (args.positional.size() != 1) throw UsageError(UsageOf("decode"));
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
  if (args.positional.size() != 2) throw UsageError(UsageOf("find"));
  TSlownikHaslaLocal list;
  OpenList(list, args, args.positional[0]);
  const std::string word = driver::Value<std::string>::Parse(args.positional[1]);
  int index = 0;
  const bool found = list.Find(word, index);
  std::cout << (found ? "true" : "false") << "\nindex=" << index << "\n";
  return 0;
}

VRK_COMMANDS(dictionary_files) {
  RegisterVerb("build", "dict build --kind K --pair CODE [--edition N] SOURCE OUTPUT", {}, DictBuild);
  RegisterVerb("decode", "dict decode [--kind K] [--pair CODE] [--edition N] FILE", {}, DictDecode);
  RegisterVerb("find", "dict find [--kind K] [--pair CODE] [--edition N] FILE WORD", {}, DictFind);
}

}  // namespace
}  // namespace vrk
