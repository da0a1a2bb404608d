// Driver registrations of the Polish verb module.
#include "driver.h"
#include "engine/inflection/polish_verb_module.h"

namespace vrk {
namespace {
using driver::Function;

// The facade the driver's verb module reports to; it only carries switches.
class DriverFacade final : public TBaseOdmiana {
 public:
  void GenerateAll(std::string_view, std::string_view, std::string_view, bool) override {}
};

TOdmianaPolskiCzasownik& Verbs() {
  static DriverFacade facade;
  static TOdmianaPolskiCzasownik verbs(&facade, 1, 0);
  return verbs;
}

void InflectVerbCall(const std::string& lemma, const std::string& code, int gender, int genderClass, int number,
                     int verbNumber, int verbForm, int person, int caseNumber, int voice, int flag, int variant,
                     std::string& result) {
  Verbs().InflectVerb(lemma, code, gender, genderClass, number, verbNumber, verbForm, person, caseNumber, voice,
                      flag, variant, result);
}

VRK_COMMANDS(polish_verbs) {
  Function("InflectVerb", &InflectVerbCall,
           {"lemma", "code", "gender", "genderClass", "number", "verbNumber", "verbForm", "person", "case", "voice",
            "flag", "variant", ">result"});
}

}  // namespace
}  // namespace vrk
