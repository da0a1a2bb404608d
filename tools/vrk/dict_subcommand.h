// The `vrk dict` subcommand: each verb (build, decode, find, lookup, entry,
// ...) registers itself here; the verbs share the reading of their command
// line and the opening of a dictionary file.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "driver.h"

namespace vrk {

class TSlownikHaslaLocal;
class TTransSlownikOdwolan;
struct TVRKAppConst;
struct TZnajdzOpcje;

namespace dict_subcommand {

// The command line of a dict verb: --name value options and the rest.
struct DictArgs {
  std::map<std::string, std::string> options;
  std::vector<std::string> positional;
};

// Runs a verb with its parsed command line; returns the exit code.
using VerbHandler = std::function<int(const DictArgs&)>;

// Registers `vrk dict NAME`: its usage line and the options it takes
// (without "--"; --kind, --pair and --edition are taken by every verb).
void RegisterVerb(const std::string& name, const std::string& usage, std::vector<std::string> options,
                  VerbHandler handler);

// The usage of one verb, for its UsageError.
std::string UsageOf(const std::string& name);

int ParseNumber(const std::string& text, const std::string& what);
// The two languages of a pair code ("enpl").
void ParsePair(const std::string& code, int& first, int& second);
// The edition whose number keys the codec: this program's, or --edition.
int EditionOf(const DictArgs& args);

// Installs this edition as a test build whose dictionary folder is `folder`
// (given its closing '/'), `adjust` changing the record first, and the
// translator as the program kind unless one is set; returns the folder.
std::string UseDictionaryFolder(std::string folder, const std::function<void(TVRKAppConst&)>& adjust = {});

// Where a file's list comes from: its kind and the languages of the pair.
struct FileIdentity {
  int kind = -1;
  int first = -1;
  int second = -1;
  int edition = 0;
};
// The identity from --kind and --pair, else from the file name ("engpol5.sg").
FileIdentity ResolveFileIdentity(const DictArgs& args, const std::string& file);
// A list over a file, configured for its kind and loaded.
void OpenList(TSlownikHaslaLocal& list, const DictArgs& args, const std::string& file);

// The references found, one line each: form, form code (Hungarian: code/
// second code), headword and priority, separated by tabs.
void PrintReferences(const TTransSlownikOdwolan& references);

// What a search or a word formation left in its options, from the formed
// word's query on, one "Name=value" line each.
void PrintFormationFields(const TZnajdzOpcje& o);

}  // namespace dict_subcommand
}  // namespace vrk
