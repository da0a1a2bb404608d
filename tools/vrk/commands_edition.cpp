// Driver registrations of the edition record and the program environment.
// The driver runs as this edition: its record and the install-folder codec are
// installed when the registrations run.
#include <string>

#include "driver.h"
#include "engine/dictionaries/product_value_codec.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/subject_domains.h"

namespace vrk {
namespace {
using driver::Function;

// AppFunctions() is called each time the command runs, not when it is registered. The same holds
// for the other wrappers of this group.
std::string GetProgramIdCall(int kind, int pair) { return AppFunctions().GetProgramId(kind, pair); }
std::u16string GetVersionTextCall(bool full) { return AppFunctions().GetVersionText(full); }
std::string GetHelpFileNameCall(int kind, int language) { return AppFunctions().GetHelpFileName(kind, language); }
std::string GetTemplateFileNameCall(int language1, int language2, bool top) {
  return AppFunctions().GetTemplateFileName(language1, language2, top);
}
std::string GetProgramRegistryKeyCall(int kind) { return AppFunctions().GetProgramRegistryKey(kind); }

// A domain set given as a comma list of numbers ("3,19").
std::string DomainSetToTextCall(const std::string& members) {
  CharSet set;
  std::size_t from = 0;
  // For "3,19" the first pass takes "3" and moves to position 2; the second finds no comma, takes
  // "19" up to the end and leaves from at 5, past the size of 4. An empty text skips the loop and
  // gives an empty set, and a comma at the very end adds nothing.
  while (from < members.size()) {
    std::size_t comma = members.find(',', from);
    if (comma == std::string::npos) comma = members.size();
    const int member = driver::Value<int>::Parse(members.substr(from, comma - from));
    // The check must precede the cast below: 256 cast to unsigned char would become member 0
    // without any error.
    if (!InRange(member, 0, 255)) throw driver::UsageError("set member out of range: " + members);
    set.Add(static_cast<unsigned char>(member));
    from = comma + 1;
  }
  return DomainSetToText(set);
}

VRK_COMMANDS(edition) {
  // Since this runs with the registrations, a command working for another edition replaces the
  // record later, as Open does for the dict look-ups.
  SetAppConst(ThisEditionConst());
  InstallProductValueCodec();

  Function("PairToLanguages", &PairToLanguages, {"pair", ">source", ">target"});
  Function("LanguagesToPair", &LanguagesToPair, {"source", "target"});
  Function("ReversePair", &ReversePair, {"pair"});
  Function("PairFromCode", &PairFromCode, {"code"});
  Function("PairCode", &PairCode, {"pair"});
  Function("ParseProgramSwitch", &ParseProgramSwitch, {"argument", ">kind", ">pair"});
  Function("ProgramSwitch", &ProgramSwitch, {"kind", "pair"});
  Function("ProgramKindSubkey", &ProgramKindSubkey, {"kind"});
  Function("GetProgramId", &GetProgramIdCall, {"kind", "pair"});
  Function("GetVersionText", &GetVersionTextCall, {"full"});
  Function("GetHelpFileName", &GetHelpFileNameCall, {"kind", "language"});
  Function("GetTemplateFileName", &GetTemplateFileNameCall, {"language1", "language2", "top"});
  Function("GetProgramRegistryKey", &GetProgramRegistryKeyCall, {"kind"});
  Function("DomainCodeToNumber", &DomainCodeToNumber, {"edition", "language", "abbreviation"});
  // Bound to the wrapper, so the set is typed as a comma list of numbers from 0 to 255.
  Function("DomainSetToText", &DomainSetToTextCall, {"domains"});
}

}  // namespace
}  // namespace vrk
