// The Polish engine in the driver: installed as the utterance class of
// Polish and Russian source text when the driver starts, and its queries
// that need no utterance:
//
//   vrk call GendersAgree G1 G2
//   vrk call ImpliedSubjectGender MARKER CODE     (CODE: the verb's grammar code)
//   vrk call ImpliedSubjectNumber MARKER
//   vrk call FindCollocability PREPOSITION FORM   (out: baseForms, caseCodes)
#include "driver.h"
#include "engine/polish/polish_engine.h"
#include "engine/polish/polish_utterance.h"

namespace vrk {
namespace {

VRK_COMMANDS(polish_engine) {
  InstallPolishEngine();
  using driver::Function;
  using U = TWypowiedzeniePl;
  Function("GendersAgree", &U::GendersAgree, {"g1", "g2"});
  Function("ImpliedSubjectGender", &U::ImpliedSubjectGenderOfCode, {"marker", "code"});
  Function("ImpliedSubjectNumber", &U::ImpliedSubjectNumber, {"marker"});
  Function("FindCollocability", &U::FindCollocability, {"preposition", "form", ">baseForms", ">caseCodes"});
}

}  // namespace
}  // namespace vrk
