// The dictionary kinds beyond the look-up, through the driver:
//
//   vrk dict category [--pair CODE] [--edition N] FILE KEY VALUE
//       whether VALUE is a value of category KEY (after the references
//       between categories are expanded), then the key's values
//   vrk memory add --pair CODE [--edition N] FILE SENTENCE TRANSLATION
//       stores a translation in a sentence-memory file (made when missing)
//   vrk memory find --pair CODE [--edition N] [--level L] FILE SENTENCE
//       looks a sentence up at a similarity level (100, 90, 80, 70)
//
// memory prints whether the sentence is stored, the line index, then the
// stored sentence and each translation with their marks.
#include <filesystem>
#include <iostream>
#include <memory>

#include "dict_subcommand.h"
#include "driver.h"
#include "engine/dictionaries/category_dictionary.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_layouts.h"
#include "engine/dictionaries/headword_list.h"
#include "engine/dictionaries/sentence_memory.h"
#include "engine/foundations/edition_record.h"

namespace vrk {
namespace {

using driver::Args;
using driver::UsageError;
using namespace dict_subcommand;

std::string Text(std::string_view engine) { return EngineToUtf8(engine); }
std::string Arg(const std::string& utf8) { return driver::Value<std::string>::Parse(utf8); }

// Keys the line codec of the objects with the edition of the command line.
void UseEditionOf(const FileIdentity& id) {
  if (id.edition == EditionNumber()) return;
  TVRKAppConst record = ThisEditionConst();
  record.Edition = id.edition;
  SetAppConst(record);
}

// Gives an object its list as a dictionary set does.
void Attach(TTransSlownik& object, TSlownikHaslaLocal& list) {
  object.LineCoded = list.LineCoded;
  object.SetHeadwordList(&list);
}

int DictCategory(const DictArgs& args) {
  if (args.positional.size() != 3) throw UsageError(UsageOf("category"));
  const FileIdentity id = ResolveFileIdentity(args, args.positional[0]);
  if (id.kind != kKindCategories) throw UsageError("not a category file (kind 6): " + args.positional[0]);
  UseEditionOf(id);
  TSlownikHaslaLocal list;
  OpenList(list, args, args.positional[0]);
  TTransSlownikKategorii categories(FileLayoutOfKind(id.kind)->CodecVariant, list.Language, list.Language);
  Attach(categories, list);
  categories.ExpandCategories();
  const std::string key = Arg(args.positional[1]);
  std::cout << (categories.HasValue(Arg(args.positional[2]), key) ? "true" : "false") << "\n"
            << "values=" << Text(categories.Values(key)) << "\n";
  return 0;
}

// The command line of `vrk memory`.
struct MemoryArgs {
  DictArgs dict;
  int level = 100;
};

MemoryArgs ParseMemoryArgs(Args args) {
  MemoryArgs parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (!a.starts_with("--")) {
      parsed.dict.positional.push_back(a);
      continue;
    }
    if (a != "--pair" && a != "--edition" && a != "--level") throw UsageError("unknown option: " + a);
    if (i + 1 >= args.size()) throw UsageError("missing value of " + a);
    if (a == "--level") {
      parsed.level = ParseNumber(args[++i], a);
    } else {
      parsed.dict.options[a.substr(2)] = args[++i];
    }
  }
  if (!parsed.dict.options.count("pair")) throw UsageError("memory needs --pair");
  parsed.dict.options["kind"] = std::to_string(kKindSentences);
  return parsed;
}

void PrintSentence(const TTransSlownikZdanZdanie& sentence) {
  std::cout << "sentence=" << Text(sentence.Text) << "\n";
  for (int i = 0; i < sentence.Translations.Count(); ++i)
    std::cout << "translation=" << Text(sentence.Translations.GetItem(i)->Text) << "\n";
}

constexpr const char* kMemoryUsage =
    "memory add --pair CODE [--edition N] FILE SENTENCE TRANSLATION | memory find --pair CODE [--edition N] "
    "[--level L] FILE SENTENCE";

int Memory(Args args) {
  if (args.empty() || (args[0] != "add" && args[0] != "find")) throw UsageError(std::string("usage: vrk ") + kMemoryUsage);
  const bool add = args[0] == "add";
  const MemoryArgs parsed = ParseMemoryArgs(args.subspan(1));
  if (parsed.dict.positional.size() != (add ? 3u : 2u)) throw UsageError(std::string("usage: vrk ") + kMemoryUsage);
  const std::string& file = parsed.dict.positional[0];
  const FileIdentity id = ResolveFileIdentity(parsed.dict, file);
  UseEditionOf(id);
  TSlownikHaslaLocal list;
  ConfigureListForKind(list, kKindSentences, id.first, id.second, id.edition, ThisEditionConst().LineCoded);
  if (std::filesystem::exists(file) && !list.LoadFromFile(file, false)) throw std::runtime_error("cannot read " + file);
  TTransSlownikZdan memory(FileLayoutOfKind(kKindSentences)->CodecVariant, id.first, id.second);
  Attach(memory, list);

  const std::string sentence = Arg(parsed.dict.positional[1]);
  int index = 0;
  if (add) {
    memory.AddSentence(sentence, Arg(parsed.dict.positional[2]));
    if (!list.SaveToFile(file, false)) throw std::runtime_error("cannot write " + file);
  }
  const bool found = memory.FindSentenceAtLevel(sentence, add ? 100 : parsed.level, index);
  std::cout << (found ? "true" : "false") << "\nindex=" << index << "\n";
  if (found) PrintSentence(memory.GetSentence(index));
  return 0;
}

VRK_COMMANDS(dict_kinds) {
  RegisterVerb("category", "dict category [--pair CODE] [--edition N] FILE KEY VALUE", {}, DictCategory);
  driver::RegisterSubcommand("memory", kMemoryUsage, Memory);
}

}  // namespace
}  // namespace vrk
