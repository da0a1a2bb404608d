// Driver registrations of word formation and the cross-reference dictionary.
//
//   vrk dict refs [--pair CODE] [--edition N] FILE WORD
//   vrk dict unknown --pair CODE [--edition N] [look-up options] FILE WORD
//
// refs looks a form up in a cross-reference file (kind 1) with plain options
// and prints whether it was found, the line index, then every reference in
// priority order as form, form code (Hungarian: code/second code), headword
// and priority, separated by tabs. unknown runs the unknown-word analysis of
// the pair (the second language picks the rules and the texts) on the word
// and prints the result, the out-fields of the options and the references
// of the base rewritten by the rule. Look-up options: --allow-lower-first N,
// --lower-first N, --lower-all N (the pass bytes), --flags N (relaxations and
// rule classes), --no-prefix 1 (no prefix pass).
#include <iostream>

#include "dict_subcommand.h"
#include "driver.h"
#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_layouts.h"
#include "engine/dictionaries/headword_list.h"
#include "engine/dictionaries/word_formation.h"
#include "engine/foundations/edition_record.h"

namespace vrk {
namespace {
using driver::Function;
using driver::UsageError;
using namespace dict_subcommand;

// A cross-reference file and the object over it.
struct OpenReferences {
  TSlownikHaslaLocal list;
  std::unique_ptr<TTransSlownikOdwolan> object;
};

void Open(OpenReferences& d, DictArgs args, const std::string& file) {
  args.options["kind"] = std::to_string(kKindReferences);
  const FileIdentity id = ResolveFileIdentity(args, file);
  if (id.edition != EditionNumber()) {
    // The object keys its codec with the running edition.
    TVRKAppConst record = ThisEditionConst();
    record.Edition = id.edition;
    SetAppConst(record);
  }
  OpenList(d.list, args, file);
  const auto layout = FileLayoutOfKind(kKindReferences);
  d.object = std::make_unique<TTransSlownikOdwolan>(kKindReferences, layout->CodecVariant, id.first, id.second,
                                                    layout->Separator.front(), std::array<char, 4>{}, "",
                                                    std::array<CharSet, 5>{});
  d.object->LineCoded = d.list.LineCoded;
  d.object->SetHeadwordList(&d.list);
}

std::uint8_t ByteOption(const DictArgs& args, const std::string& name) {
  auto it = args.options.find(name);
  if (it == args.options.end()) return 0;
  const int n = ParseNumber(it->second, "--" + name);
  if (!InRange(n, 0, 255)) throw UsageError("--" + name + " takes 0..255");
  return static_cast<std::uint8_t>(n);
}

int DictRefs(const DictArgs& args) {
  if (args.positional.size() != 2) throw UsageError(UsageOf("refs"));
  OpenReferences d;
  Open(d, args, args.positional[0]);
  int index = 0;
  const bool found = d.object->FindReferences(driver::Value<std::string>::Parse(args.positional[1]), index);
  std::cout << (found ? "true" : "false") << "\nindex=" << index << "\n";
  PrintReferences(*d.object);
  return 0;
}

int DictUnknown(const DictArgs& args) {
  if (args.positional.size() != 2) throw UsageError(UsageOf("unknown"));
  if (!args.options.count("pair")) throw UsageError("dict unknown needs --pair");
  OpenReferences d;
  Open(d, args, args.positional[0]);
  int flags = 0;
  if (auto it = args.options.find("flags"); it != args.options.end()) flags = ParseNumber(it->second, "--flags");
  if (!InRange(flags, 0, 0xFFFF)) throw UsageError("--flags takes 0..65535");
  TZnajdzOpcje o;
  InitFindOptionsEx(driver::Value<std::string>::Parse(args.positional[1]), ByteOption(args, "allow-lower-first"),
                    ByteOption(args, "lower-first"), ByteOption(args, "lower-all"), static_cast<std::uint16_t>(flags),
                    1, ByteOption(args, "no-prefix") != 0 ? 0 : 1, o);
  const bool formed = d.object->AnalyzeUnknownWord(o);
  auto text = [](const std::string& engine) { return EngineToUtf8(engine); };
  std::cout << (formed ? "true" : "false") << "\n"
            << "FormationPasses=" << int{o.FormationPasses} << "\n"
            << "Query=" << text(o.Query) << "\n";
  PrintFormationFields(o);
  if (formed) PrintReferences(*d.object);
  return 0;
}

VRK_COMMANDS(dict_entries) {
  Function("UnknownWordPasses", &UnknownWordPasses, {"language", "secondLanguage"});
  Function("RuleCount", &RuleCount, {"language", "secondLanguage", "kind"});
  RegisterVerb("refs", "dict refs [--pair CODE] [--edition N] FILE WORD", {}, DictRefs);
  RegisterVerb("unknown",
               "dict unknown --pair CODE [--edition N] [--allow-lower-first N] [--lower-first N] [--lower-all N] "
               "[--flags N] [--no-prefix 1] FILE WORD",
               {"allow-lower-first", "lower-first", "lower-all", "flags", "no-prefix"}, DictUnknown);
}

}  // namespace
}  // namespace vrk
