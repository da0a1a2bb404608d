// Driver registrations of the English irregular-form look-ups.
#include "driver.h"
#include "engine/inflection/english_irregular_forms.h"

namespace vrk {
namespace {
using driver::Function;

// The look-ups are registered directly, without wrappers. Three of them hand their forms back
// through the names marked ">", while EnglishParticipleBase has no such name and gives its answer
// as the return value alone.
VRK_COMMANDS(english_forms) {
  Function("EnglishIrregularVerbForms", &EnglishIrregularVerbForms, {"verb", "firstOnly", ">past", ">participle"});
  Function("EnglishParticipleBase", &EnglishParticipleBase, {"adjective"});
  Function("EnglishIrregularPlural", &EnglishIrregularPlural, {"noun", "firstOnly", ">plural"});
  Function("EnglishIrregularComparison", &EnglishIrregularComparison,
           {"adjective", "firstOnly", ">comparative", ">superlative"});
}

}  // namespace
}  // namespace vrk
