// Driver registrations of the Polish inflection modules, and the subcommand
//
//   vrk paradigm [--name] [--display | --export] "LEMMA *CODE"
//
// which prints every form of a lemma, one line per slot as "slot=form" with
// the variants separated by " / " (the slot names the module displays), or
// with --display the paradigm display, or with --export the forms export
// (cross-reference lines, then the warnings). --name declines a noun as a
// proper name.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "driver.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/string_toolkit.h"
#include <mutex>

#include "engine/inflection/polish_adjective_module.h"
#include "engine/inflection/polish_inflection_facade.h"
#include "engine/inflection/polish_noun_module.h"
#include "engine/inflection/polish_numeral_module.h"

namespace vrk {
namespace {
using driver::Function;

// Supplies the shared object from PolishInflection() that a plain function address can't carry.
// The form comes back through result, which the registration marks with ">".
void InflectNounCall(std::string_view lemma, std::string_view code, int caseNumber, int number, bool variant,
                     int gender, std::string& result) {
  PolishInflection().InflectNoun(lemma, code, caseNumber, number, variant, gender, result);
}

void DeclineUnknownNameCall(std::string_view name, int kind, int caseNumber, std::string& result) {
  PolishInflection().DeclineUnknownName(name, kind, caseNumber, result);
}

void InflectAdjectiveCall(std::string_view word, std::string_view code, int caseNumber, int number, int gender,
                          int degree, bool adverbFlag, bool nounFlag, bool variant, std::string& result) {
  PolishInflection().InflectAdjective(word, code, caseNumber, number, gender, degree, adverbFlag, nounFlag, variant,
                                      result);
}

// CompareAdjective is called on the class itself, so this wrapper needs no inflection object,
// unlike the others here.
void CompareAdjectiveCall(std::string_view word, std::string_view code, int degree, std::string& result) {
  TOdmianaPolskiPrzymiotnik::CompareAdjective(word, code, degree, result);
}

// Text stays in the engine's encoding until this point and becomes UTF-8 only as it is written.
void PrintLine(std::string_view engineText) { std::cout << EngineToUtf8(engineText) << "\n"; }

int Paradigm(driver::Args args) {
  bool nameFlag = false;
  bool display = false;
  bool exportForms = false;
  std::string entry;
  for (const std::string& arg : args) {
    if (arg == "--name") {
      nameFlag = true;
    } else if (arg == "--display") {
      display = true;
    } else if (arg == "--export") {
      exportForms = true;
    } else if (entry.empty() && !arg.starts_with("--")) {
      // Only the first argument without leading dashes becomes the entry. A second one, or an
      // unknown option, falls through to the usage error, so a lemma and code with a space between
      // them must be quoted as one argument.
      entry = driver::Value<std::string>::Parse(arg);
    } else {
      throw driver::UsageError("usage: vrk paradigm [--name] [--display | --export] \"LEMMA *CODE\"");
    }
  }
  if (entry.empty() || (display && exportForms))
    throw driver::UsageError("usage: vrk paradigm [--name] [--display | --export] \"LEMMA *CODE\"");
  std::string lemma, code;
  SplitAtAsterisk(entry, lemma, code, true);
  TOdmianaPolski& inflection = PolishInflection();
  // Held until the function returns, because the output pointers, flags and prepared forms used
  // below live in the shared inflection object.
  std::scoped_lock lock(inflection.Lock());
  bool isNoun = false;
  // The call also reports through isNoun whether the code selects a noun, which later decides if
  // --name has an effect.
  TBaseModulOdmiany* module = &inflection.ModuleForCode(code, isNoun);
  if (display || exportForms) {
    TextLinesControl view;
    std::vector<std::string> lines, messages;
    inflection.DisplayForms = display;
    inflection.ExportForms = true;
    // Both modes run the same GenerateAll; what differs is which of the two targets is set, the
    // view for --display or the list for --export. Messages are collected in either case.
    inflection.FormsView = display ? &view : nullptr;
    inflection.FormList = exportForms ? &lines : nullptr;
    inflection.Messages = &messages;
    inflection.GenerateAll(lemma, code, lemma, nameFlag);
    // The three pointers refer to locals of this block, so they are cleared before those go out of
    // scope; the shared object would otherwise keep dangling addresses.
    inflection.FormsView = nullptr;
    inflection.FormList = nullptr;
    inflection.Messages = nullptr;
    for (const std::string& line : display ? view.Lines() : lines) PrintLine(line);
    for (const std::string& message : messages) PrintLine(message);
    return 0;
  }
  // Assigned in both directions, so a flag left on the module by an earlier call is cleared when
  // --name is absent or the code is no noun.
  module->NameFlag = isNoun && nameFlag;
  if (!module->Prepare(lemma, code, lemma, "", "")) {
    std::cerr << "vrk: " << EngineToUtf8(std::string("Błąd: "_w) + lemma + " *" + code) << "\n";
    return 1;
  }
  // An adjectival numeral ("dwudziesty pierwszy") keeps its forms in its
  // first adjective module.
  const TBaseModulOdmiany* shown = module;
  if (module == inflection.Modules.Numerals.get() && inflection.Modules.Numerals->IsAdjectival)
    shown = inflection.Modules.Numerals->FirstAdjective.get();
  // Slots are listed from position 1. SlotNames goes by the position i, whereas ExistingSlots and
  // GetForm go by the slot number stored there: if SlotList[3] is 7, the line takes name 3 and
  // form 7.
  for (int i = 1; i <= shown->SlotCount; ++i) {
    const int slot = shown->SlotList[static_cast<std::size_t>(i)];
    for (int row = shown->FirstRow; row <= shown->LastRow; ++row) {
      if (!shown->ExistingSlots[static_cast<std::size_t>(row)].Contains(slot)) continue;
      std::string line = shown->SlotNames[static_cast<std::size_t>(i)];
      // The row number is shown only when the module has several rows: with rows 1 to 2 a line
      // reads "name (1)=form", with a single row "name=form".
      if (shown->FirstRow != shown->LastRow) line += " (" + std::to_string(row) + ")";
      line += "=" + shown->GetForm(slot, row, 1);
      // Variant 1 is already in the line, so this starts at 2. Empty variants are skipped one by
      // one, so a filled variant after a gap is still printed.
      for (int w = 2; w <= kMaxVariants; ++w)
        if (!shown->GetForm(slot, row, w).empty()) line += " / " + shown->GetForm(slot, row, w);
      PrintLine(line);
    }
  }
  return 0;
}

VRK_COMMANDS(polish_inflection) {
  // The variant flag precedes the gender here, while InflectAdjective takes it last before the
  // result.
  Function("InflectNoun", &InflectNounCall, {"lemma", "code", "case", "number", "variant", "gender", ">result"});
  Function("DeclineUnknownName", &DeclineUnknownNameCall, {"name", "kind", "case", ">result"});
  Function("InflectAdjective", &InflectAdjectiveCall,
           {"word", "code", "case", "number", "gender", "degree", "adverb", "noun", "variant", ">result"});
  Function("CompareAdjective", &CompareAdjectiveCall, {"word", "code", "degree", ">result"});
  // The order is gender, number, case, the reverse of the case, number, gender run in
  // InflectAdjective.
  Function("AdjectiveSlot", &AdjectiveSlot, {"gender", "number", "case"});
  driver::RegisterSubcommand("paradigm", "paradigm [--name] [--display | --export] \"LEMMA *CODE\"", &Paradigm);
}

}  // namespace
}  // namespace vrk
