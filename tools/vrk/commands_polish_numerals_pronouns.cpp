// Driver registrations of the Polish numeral and pronoun modules (their
// paradigms: vrk paradigm).
#include <string>
#include <string_view>

#include "driver.h"
#include "engine/inflection/polish_numeral_module.h"
#include "engine/inflection/polish_pronoun_module.h"

namespace vrk {
namespace {
using driver::Function;

// The modules the driver calls, with a facade that only owns them.
class DriverModules final : public TBaseOdmiana {
 public:
  DriverModules() : Numerals(this, 9, 0), Pronouns(this, 4, 0) {}
  void GenerateAll(std::string_view, std::string_view, std::string_view, bool) override {}
  TOdmianaPolskiLiczebnik Numerals;
  TOdmianaPolskiZaimek Pronouns;
};

DriverModules& Modules() {
  static DriverModules modules;
  return modules;
}

void InflectNumeralCall(std::string_view word, std::string_view code, int caseNumber, int number, int gender,
                        bool flag, std::string& result) {
  Modules().Numerals.InflectNumeral(word, code, caseNumber, number, gender, flag, result);
}

void InflectPronounCall(std::string_view word, std::string_view code, int caseNumber, bool afterPreposition,
                        std::string& result) {
  Modules().Pronouns.InflectPronoun(word, code, caseNumber, afterPreposition, result);
}

VRK_COMMANDS(polish_numerals_pronouns) {
  Function("InflectNumeral", &InflectNumeralCall, {"word", "code", "case", "number", "gender", "flag", ">result"});
  Function("InflectPronoun", &InflectPronounCall, {"word", "code", "case", "afterPreposition", ">result"});
}

}  // namespace
}  // namespace vrk
