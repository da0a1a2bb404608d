// `vrk dict lookup` and `vrk dict entry`: a word looked up in a dictionary
// file through a dictionary object, as the engine looks it up.
//
//   vrk dict lookup [--kind K] [--pair CODE] [--edition N] [look-up options] FILE WORD
//   vrk dict entry  [--kind K] [--pair CODE] [--edition N] [look-up options] FILE WORD
//
// Look-up options: --allow-lower-first N, --lower-first N, --lower-all N
// (the pass bytes) and --flags N (the relaxation flags). Without them the
// look-up is the plain one of FindWord.
//
// lookup prints whether the word was found, the line index (the hit or the
// insertion point), then every out-field of the options record as
// name=value. entry prints the parsed entry of the line found as an indented
// tree; a word not found is reported on stderr with exit code 1.
#include <array>
#include <iostream>
#include <memory>

#include "dict_subcommand.h"
#include "driver.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_layouts.h"
#include "engine/dictionaries/dictionary_object.h"
#include "engine/dictionaries/entry_tree_text.h"
#include "engine/dictionaries/headword_list.h"
#include "engine/dictionaries/main_format_syntax.h"
#include "engine/dictionaries/search_options.h"
#include "engine/foundations/edition_record.h"

namespace vrk {
namespace {

using driver::UsageError;
using namespace dict_subcommand;

const std::vector<std::string> kLookupOptions = {"allow-lower-first", "lower-first", "lower-all", "flags"};

bool IsMainFormatKind(int kind) {
  return kind == kKindMain || kind == kKindUser || kind == kKindSecondMain || kind == kKindProperNames;
}

// A file's lines and the dictionary object over them, set up as a
// dictionary set sets up the object of the file's kind.
struct OpenDictionary {
  TSlownikHaslaLocal list;
  std::unique_ptr<TTransSlownik> object;
  int kind = 0;
};

void Open(OpenDictionary& d, const DictArgs& args, const std::string& file) {
  const FileIdentity id = ResolveFileIdentity(args, file);
  if (id.edition != EditionNumber()) {
    // The object keys its codec with the running edition.
    TVRKAppConst record = ThisEditionConst();
    record.Edition = id.edition;
    SetAppConst(record);
  }
  OpenList(d.list, args, file);
  const auto layout = FileLayoutOfKind(id.kind);
  d.kind = id.kind;
  const std::array<char, 4> delimiters =
      IsMainFormatKind(id.kind) ? std::array<char, 4>{'#', ';', '\xD7', '$'} : std::array<char, 4>{};
  const int second = id.kind == kKindReferences ? id.second : d.list.SecondLanguage;
  d.object = std::make_unique<TTransSlownik>(id.kind, layout->CodecVariant, d.list.Language, second,
                                             layout->Separator.front(), delimiters, "", std::array<CharSet, 5>{});
  ApplyEntrySyntax(*d.object, id.kind, id.first, id.second);
  d.object->LineCoded = d.list.LineCoded;
  if (layout->RussianOnly) d.object->CompareAlphabet = 0;
  d.object->SetHeadwordList(&d.list);
}

std::uint8_t ByteOption(const DictArgs& args, const std::string& name) {
  auto it = args.options.find(name);
  if (it == args.options.end()) return 0;
  const int n = ParseNumber(it->second, "--" + name);
  if (!InRange(n, 0, 255)) throw UsageError("--" + name + " takes 0..255");
  return static_cast<std::uint8_t>(n);
}

// Looks the word up with the options of the command line.
bool LookUp(OpenDictionary& d, const DictArgs& args, const std::string& verb, TZnajdzOpcje& options) {
  if (args.positional.size() != 2) throw UsageError(UsageOf(verb));
  Open(d, args, args.positional[0]);
  int flags = 0;
  if (auto it = args.options.find("flags"); it != args.options.end()) flags = ParseNumber(it->second, "--flags");
  if (!InRange(flags, 0, 0xFFFF)) throw UsageError("--flags takes 0..65535");
  InitFindOptionsEx(driver::Value<std::string>::Parse(args.positional[1]), ByteOption(args, "allow-lower-first"),
                    ByteOption(args, "lower-first"), ByteOption(args, "lower-all"), static_cast<std::uint16_t>(flags),
                    0, 0, options);
  return d.object->Find(options);
}

int DictLookup(const DictArgs& args) {
  OpenDictionary d;
  TZnajdzOpcje o;
  const bool found = LookUp(d, args, "lookup", o);
  auto text = [](const std::string& engine) { return EngineToUtf8(engine); };
  std::cout << (found ? "true" : "false") << "\n"
            << "index=" << o.Index << "\n"
            << "Query=" << text(o.Query) << "\n"
            << "Tail=" << text(o.Tail) << "\n"
            << "LowerFirst=" << int{o.LowerFirst} << "\n"
            << "LowerAll=" << int{o.LowerAll} << "\n"
            << "FormationPasses=" << int{o.FormationPasses} << "\n";
  PrintFormationFields(o);
  return 0;
}

int DictEntry(const DictArgs& args) {
  OpenDictionary d;
  TZnajdzOpcje o;
  if (!LookUp(d, args, "entry", o)) {
    std::cerr << "vrk: " << args.positional[1] << " is not a headword of " << args.positional[0] << "\n";
    return 1;
  }
  std::string stored;
  std::string line;
  d.list.GetStoredLine(o.Index, stored);
  d.object->DecodeLine(stored, line);
  TTransSlownikSlowo entry;
  entry.Index = o.Index;
  // The main dictionary and the proper names read the phrases of their lines.
  entry.Parse(line, d.kind == kKindMain || d.kind == kKindProperNames, *d.object);
  std::cout << EngineToUtf8(EntryTreeText(entry));
  return 0;
}

VRK_COMMANDS(dict_lookup) {
  const std::string options = "[--kind K] [--pair CODE] [--edition N] [--allow-lower-first N] [--lower-first N] "
                              "[--lower-all N] [--flags N] FILE WORD";
  RegisterVerb("lookup", "dict lookup " + options, kLookupOptions, DictLookup);
  RegisterVerb("entry", "dict entry " + options, kLookupOptions, DictEntry);
}

}  // namespace
}  // namespace vrk
