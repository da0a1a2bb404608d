// Driver registrations of the Polish numeral and pronoun modules (their
// paradigms: vrk paradigm).
#include <string>
#include <string_view>

#include "driver.h"
#include "engine/inflection/polish_inflection_facade.h"

namespace vrk {
namespace {
using driver::Function;

// Forwards to the shared inflection object and hands the form back through result instead of a
// return value.
void InflectNumeralCall(std::string_view word, std::string_view code, int caseNumber, int number, int gender,
                        bool flag, std::string& result) {
  PolishInflection().InflectNumeral(word, code, caseNumber, number, gender, flag, result);
}

// Takes neither number nor gender, unlike the numeral call; the bool afterPreposition follows the
// case directly.
void InflectPronounCall(std::string_view word, std::string_view code, int caseNumber, bool afterPreposition,
                        std::string& result) {
  PolishInflection().InflectPronoun(word, code, caseNumber, afterPreposition, result);
}

// The names must keep the order of the wrapper parameters, with ">" marking the output string at
// the end.
VRK_COMMANDS(polish_numerals_pronouns) {
  Function("InflectNumeral", &InflectNumeralCall, {"word", "code", "case", "number", "gender", "flag", ">result"});
  Function("InflectPronoun", &InflectPronounCall, {"word", "code", "case", "afterPreposition", ">result"});
}

}  // namespace
}  // namespace vrk
