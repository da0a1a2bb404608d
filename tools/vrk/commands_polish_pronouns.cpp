// Driver registrations of the Polish pronoun module.
#include <string>
#include <string_view>

#include "driver.h"
#include "engine/inflection/polish_pronoun_module.h"

namespace vrk {
namespace {
using driver::Function;

// The pronoun module the driver calls, with a facade that only owns it.
class DriverPronouns final : public TBaseOdmiana {
 public:
  DriverPronouns() : Pronouns(this, 4, 0) {}
  void GenerateAll(std::string_view, std::string_view, std::string_view, bool) override {}
  TOdmianaPolskiZaimek Pronouns;
};

void InflectPronounCall(std::string_view word, std::string_view code, int caseNumber, bool afterPreposition,
                        std::string& result) {
  static DriverPronouns facade;
  facade.Pronouns.InflectPronoun(word, code, caseNumber, afterPreposition, result);
}

VRK_COMMANDS(polish_pronouns) {
  Function("InflectPronoun", &InflectPronounCall, {"word", "code", "case", "afterPreposition", ">result"});
}

}  // namespace
}  // namespace vrk
