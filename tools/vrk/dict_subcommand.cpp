/*
 * Keeps the verbs of `vrk dict` in one map and serves them through a single driver subcommand: the
 * first argument picks the verb, the rest is split into options and positionals, and the verb's
 * handler returns the exit code. The helpers below work on those parsed arguments; OpenList, for
 * one, settles a file's kind, languages and edition before it configures and loads the list. A bad
 * command line leaves as UsageError, which the driver turns into exit code 2.
 */
#include "dict_subcommand.h"

#include <filesystem>
#include <iostream>

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_layouts.h"
#include "engine/dictionaries/headword_list.h"
#include "engine/dictionaries/search_options.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"

namespace vrk::dict_subcommand {

using driver::Args;
using driver::UsageError;

namespace {

struct Verb {
  std::string usage;
  std::vector<std::string> options;
  VerbHandler handler;
};

// The map is built on first use, so a registration block that runs before main can add its verb
// whatever order the files' statics are initialised in.
std::map<std::string, Verb>& Verbs() {
  static std::map<std::string, Verb> verbs;
  return verbs;
}

std::string AllUsages() {
  std::string usage;
  for (const auto& [name, verb] : Verbs()) usage += (usage.empty() ? "" : " | ") + verb.usage;
  return usage;
}

// An option takes the next argument as its value whatever it looks like, even one that begins with
// "--". A repeated option keeps its last value. With `--kind 3 a.sg` the options hold kind=3 and
// the positionals hold a.sg.
DictArgs ParseDictArgs(const Verb& verb, Args args) {
  DictArgs parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.starts_with("--")) {
      const std::string name = a.substr(2);
      bool known = name == "kind" || name == "pair" || name == "edition";
      for (const auto& option : verb.options) known = known || option == name;
      if (!known) throw UsageError("unknown option: " + a);
      if (i + 1 >= args.size()) throw UsageError("missing value of " + a);
      parsed.options[a.substr(2)] = args[++i];
    } else {
      parsed.positional.push_back(a);
    }
  }
  return parsed;
}

// The language of a two- or three-letter code; -1 when none has it.
int LanguageOfCode(std::string_view code) {
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    // The comparison is exact, case included, and the lowest index wins if two languages share a
    // code.
    const TLangConst& c = LangConsts[static_cast<std::size_t>(lang)];
    if (code == c.Code || code == c.Code3) return lang;
  }
  return -1;
}

// The kind of a file extension (the first kind with it that a set opens).
int KindOfExtension(std::string_view extension) {
  for (int kind = 0; kind < kDictionaryKindCount; ++kind)
    if (DictionaryKinds[static_cast<std::size_t>(kind)].Extension == extension && FileLayoutOfKind(kind)) return kind;
  return -1;
}

}  // namespace

void RegisterVerb(const std::string& name, const std::string& usage, std::vector<std::string> options,
                  VerbHandler handler) {
  // Registering a name again replaces the earlier verb.
  Verbs()[name] = Verb{usage, std::move(options), std::move(handler)};
  // "dict" is registered anew with each verb because the usage text is copied at that moment; the
  // last registration therefore lists them all. The handler reads the map only when it runs, so it
  // finds verbs added after it too.
  driver::RegisterSubcommand("dict", AllUsages(), [](Args args) {
    if (args.empty() || !Verbs().count(args[0])) throw UsageError("usage: vrk " + AllUsages());
    const Verb& verb = Verbs().at(args[0]);
    return verb.handler(ParseDictArgs(verb, args.subspan(1)));
  });
}

// An unregistered name gets the usages of all verbs instead.
std::string UsageOf(const std::string& name) {
  auto it = Verbs().find(name);
  return "usage: vrk " + (it == Verbs().end() ? AllUsages() : it->second.usage);
}

// std::stoi stops at the first character it cannot use, so the count it reports must cover the
// whole text: "12x" uses 2 of 3 characters and is refused. Empty or out-of-range text makes stoi
// throw, which ends in the same UsageError.
int ParseNumber(const std::string& text, const std::string& what) {
  try {
    std::size_t used = 0;
    int n = std::stoi(text, &used);
    if (used == text.size()) return n;
  } catch (const std::exception&) {
  }
  throw UsageError("expected a number for " + what + ": " + text);
}

// "enpl" is cut into "en" and "pl". Both results are written before they are checked, so after a
// throw either may hold -1.
void ParsePair(const std::string& code, int& first, int& second) {
  if (code.size() != 4) throw UsageError("a pair code is two two-letter language codes: " + code);
  first = LanguageOfCode(code.substr(0, 2));
  second = LanguageOfCode(code.substr(2, 2));
  if (first < 0 || second < 0) throw UsageError("unknown language in pair code: " + code);
}

int EditionOf(const DictArgs& args) {
  auto e = args.options.find("edition");
  return e == args.options.end() ? ThisEditionConst().Edition : ParseNumber(e->second, "--edition");
}

std::string UseDictionaryFolder(std::string folder, const std::function<void(TVRKAppConst&)>& adjust) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  TVRKAppConst record = ThisEditionConst();
  record.TestBuild = true;
  record.DictionaryFolder = folder;
  // `adjust` runs after the two fields above are set and may override them, but the folder
  // returned is the one computed here, not what `adjust` left in the record.
  if (adjust) adjust(record);
  SetAppConst(record);
  // A program kind of 0 counts as unset; one chosen earlier stays.
  if (ProgramKind() == 0) SetProgramKind(kProgramTranslator);
  return folder;
}

// Kind and languages are settled separately, an option winning over the name each time. A file
// with an odd extension but a regular stem therefore needs only --kind.
FileIdentity ResolveFileIdentity(const DictArgs& args, const std::string& file) {
  FileIdentity id;
  const std::filesystem::path path(file);
  if (auto k = args.options.find("kind"); k != args.options.end()) {
    id.kind = ParseNumber(k->second, "--kind");
  } else {
    std::string ext = path.extension().string();
    // The extension comes with its dot, which is dropped: ".sg" is looked up as "sg". An empty one
    // is passed as it is, since substr(1) would throw on it.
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
    // "engpol5" leaves "engpol", read as "eng" and "pol". A stem with three to five letters before
    // its first digit names one language, used for both sides: "eng5" gives "eng" twice. With
    // fewer than three, both stay -1 and the check below throws.
    if (letters.size() >= 3) id.first = LanguageOfCode(letters.substr(0, 3));
    id.second = letters.size() >= 6 ? LanguageOfCode(letters.substr(3, 3)) : id.first;
    if (id.first < 0 || id.second < 0) throw UsageError("cannot tell the languages of " + file + "; give --pair");
  }
  id.edition = EditionOf(args);
  return id;
}

// The list is configured for its kind before the file is loaded. A kind that cannot be configured
// is a usage error (exit code 2), an unreadable file a runtime_error (exit code 1).
void OpenList(TSlownikHaslaLocal& list, const DictArgs& args, const std::string& file) {
  FileIdentity id = ResolveFileIdentity(args, file);
  if (!ConfigureListForKind(list, id.kind, id.first, id.second, id.edition, ThisEditionConst().LineCoded))
    throw UsageError("no dictionary set opens files of kind " + std::to_string(id.kind));
  if (!list.LoadFromFile(file, false)) throw std::runtime_error("cannot read " + file);
}

void PrintReferences(const TTransSlownikOdwolan& references) {
  for (const auto& r : references.FoundReferences.Items) {
    // The int conversion makes the codes print as numbers; a character-sized value would otherwise
    // be streamed as a character.
    std::cout << EngineToUtf8(r->Form) << "\t" << int{r->FormCode};
    if (references.HungarianMode) std::cout << "/" << int{r->SecondCode};
    std::cout << "\t" << EngineToUtf8(r->Headword) << "\t" << r->Priority << "\n";
  }
}

namespace {

// Lists the bits that are set, in ascending order: bits 0, 3 and 7 give "0,3,7", an empty set
// gives an empty string.
template <class Set, int Bits>
std::string Members(const Set& set) {
  std::string s;
  for (int b = 0; b < Bits; ++b)
    if (set.Has(b)) s += (s.empty() ? "" : ",") + std::to_string(b);
  return s;
}

}  // namespace

void PrintFormationFields(const TZnajdzOpcje& o) {
  auto text = [](const std::string& engine) { return EngineToUtf8(engine); };
  std::cout << "FormationQuery=" << text(o.FormationQuery) << "\n"
            << "FormedWord=" << text(o.FormedWord) << "\n"
            << "BaseForm=" << text(o.BaseForm) << "\n"
            << "MeaningValue=" << o.MeaningValue << "\n"
            << "WordValue=" << o.WordValue << "\n"
            << "Features=" << Members<FeatureSet, FeatureSet::kBits>(o.Features) << "\n"
            << "Options=" << Members<OptionSet, OptionSet::kBits>(o.Options) << "\n"
            << "TextBefore=" << text(o.TextBefore) << "\n"
            << "TextAfter=" << text(o.TextAfter) << "\n"
            << "PhraseTemplate=" << text(o.PhraseTemplate) << "\n"
            << "ReplacementTemplate=" << text(o.ReplacementTemplate) << "\n";
}

}  // namespace vrk::dict_subcommand
