// The dictionary kinds beyond the look-up, through the driver:
//
//   vrk dict export [--kind K] [--pair CODE] [--edition N] [--last N]
//                   [--separator S] [--meanings S] FILE
//       the entries of a main-format file as delimited lines: headword, the
//       separator (a tab unless given), the meanings joined by ";" (or S);
//       with --last N only the entries 0..N
//   vrk dict import [--kind K] [--pair CODE] [--edition N] [--preview N]
//                   [--separator S] [--meanings S] FILE TEXTFILE
//       adds the meanings of such UTF-8 lines to the file (made when
//       missing) and prints its entry count; with --preview N it prints the
//       import preview of the lines 0..N instead and leaves the file alone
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
#include <fstream>
#include <iostream>
#include <memory>

#include "dict_subcommand.h"
#include "driver.h"
#include "engine/dictionaries/category_dictionary.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_layouts.h"
#include "engine/dictionaries/generic_entries.h"
#include "engine/dictionaries/headword_list.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/dictionaries/main_format_syntax.h"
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

bool IsMainFormatKind(int kind) {
  return kind == kKindMain || kind == kKindUser || kind == kKindSecondMain || kind == kKindProperNames;
}

// A main-format file's lines and its object, set up as a dictionary set
// sets up the object of the kind.
struct MainFormatFile {
  TSlownikHaslaLocal list;
  std::unique_ptr<TTransSlownikGlowny> object;
};

void OpenMainFormat(MainFormatFile& f, const DictArgs& args, const std::string& file, bool mayBeMissing) {
  const FileIdentity id = ResolveFileIdentity(args, file);
  if (!IsMainFormatKind(id.kind)) throw UsageError("not a main-format file (kind 0, 2, 4 or 10): " + file);
  UseEditionOf(id);
  ConfigureListForKind(f.list, id.kind, id.first, id.second, id.edition, ThisEditionConst().LineCoded);
  if ((!mayBeMissing || std::filesystem::exists(file)) && !f.list.LoadFromFile(file, false))
    throw std::runtime_error("cannot read " + file);
  f.object = std::make_unique<TTransSlownikGlowny>(id.kind, FileLayoutOfKind(id.kind)->CodecVariant, id.first,
                                                   id.second, '_', std::array<char, 4>{'#', ';', '\xD7', '$'}, "",
                                                   std::array<CharSet, 5>{});
  ApplyEntrySyntax(*f.object, id.kind, id.first, id.second);
  f.object->HasPhrases = id.kind == kKindMain || id.kind == kKindProperNames;
  Attach(*f.object, f.list);
}

TSlownikExportSettings SeparatorsOf(const DictArgs& args) {
  TSlownikExportSettings settings;
  if (auto it = args.options.find("separator"); it != args.options.end()) settings.HeadwordSeparator = Arg(it->second);
  if (auto it = args.options.find("meanings"); it != args.options.end()) settings.MeaningSeparator = Arg(it->second);
  if (settings.HeadwordSeparator.empty() || settings.MeaningSeparator.empty())
    throw UsageError("the separators must not be empty");
  return settings;
}

int NumberOption(const DictArgs& args, const std::string& name) {
  auto it = args.options.find(name);
  return it == args.options.end() ? 0 : ParseNumber(it->second, "--" + name);
}

int DictExport(const DictArgs& args) {
  if (args.positional.size() != 1) throw UsageError(UsageOf("export"));
  MainFormatFile f;
  OpenMainFormat(f, args, args.positional[0], false);
  std::vector<std::string> lines;
  f.object->ExportToList(SeparatorsOf(args), lines, NumberOption(args, "last"));
  for (const auto& line : lines) std::cout << Text(line) << "\n";
  return 0;
}

int DictImport(const DictArgs& args) {
  if (args.positional.size() != 2) throw UsageError(UsageOf("import"));
  const TSlownikExportSettings settings = SeparatorsOf(args);
  const int preview = NumberOption(args, "preview");
  std::ifstream in(args.positional[1], std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + args.positional[1]);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(Arg(line));
  }
  MainFormatFile f;
  const std::string& file = args.positional[0];
  OpenMainFormat(f, args, file, true);
  if (preview > 0) {
    TCustomSlownikHasloItems items(f.object->Alphabet, f.object->SecondAlphabet);
    f.object->ImportFromList(settings, lines, &items, preview);
    for (int i = 0; i < items.Count(); ++i) {
      const TCustomSlownikHaslo& entry = *items.GetItem(i)->Entry;
      std::string meanings;
      const TCustomSlownikPodrekord* sub = entry.Subrecords.GetItem(0);
      for (int m = 0; sub != nullptr && m < sub->Meanings.Count(); ++m)
        meanings += (m ? "; " : "") + sub->Meanings.GetItem(m)->GetText();
      std::cout << Text(entry.GetHeadword()) << ": " << Text(meanings) << "\n";
    }
    return 0;
  }
  f.object->ImportFromList(settings, lines, nullptr, 0);
  if (!f.list.SaveToFile(file, false)) throw std::runtime_error("cannot write " + file);
  std::cout << "entries=" << f.object->Count() << "\n";
  return 0;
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
  RegisterVerb("export",
               "dict export [--kind K] [--pair CODE] [--edition N] [--last N] [--separator S] [--meanings S] FILE",
               {"last", "separator", "meanings"}, DictExport);
  RegisterVerb("import",
               "dict import [--kind K] [--pair CODE] [--edition N] [--preview N] [--separator S] [--meanings S] "
               "FILE TEXTFILE",
               {"preview", "separator", "meanings"}, DictImport);
  RegisterVerb("category", "dict category [--pair CODE] [--edition N] FILE KEY VALUE", {}, DictCategory);
  driver::RegisterSubcommand("memory", kMemoryUsage, Memory);
}

}  // namespace
}  // namespace vrk
