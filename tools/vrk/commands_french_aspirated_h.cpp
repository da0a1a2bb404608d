// Driver registrations of the French aspirated-h list tests.
#include "driver.h"
#include "engine/foundations/french_aspirated_h.h"

namespace vrk {
namespace {
using driver::Function;

VRK_COMMANDS(french_aspirated_h) {
  Function("IsFrenchAspiratedHWord", &IsFrenchAspiratedHWord, {"text"});
  Function("IsFrenchAspiratedHForm", &IsFrenchAspiratedHForm, {"text"});
}

}  // namespace
}  // namespace vrk
