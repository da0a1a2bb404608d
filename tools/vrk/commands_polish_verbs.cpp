// Driver registrations of the Polish verb module.
#include "driver.h"
#include "engine/inflection/polish_inflection_facade.h"

namespace vrk {
namespace {
using driver::Function;

// Ten int parameters stand in a row, so the compiler can't catch two that are swapped; their order
// must agree here, in the forwarded call and in the registered names. Both flag and variant are
// int, though the noun wrapper has a bool variant.
void InflectVerbCall(const std::string& lemma, const std::string& code, int gender, int genderClass, int number,
                     int verbNumber, int verbForm, int person, int caseNumber, int voice, int flag, int variant,
                     std::string& result) {
  PolishInflection().InflectVerb(lemma, code, gender, genderClass, number, verbNumber, verbForm, person, caseNumber,
                                 voice, flag, variant, result);
}

VRK_COMMANDS(polish_verbs) {
  Function("InflectVerb", &InflectVerbCall,
           {"lemma", "code", "gender", "genderClass", "number", "verbNumber", "verbForm", "person", "case", "voice",
            "flag", "variant", ">result"});
}

}  // namespace
}  // namespace vrk
