// Driver registrations of the case mapping and character tests.
#include "driver.h"
#include "engine/foundations/case_mapping.h"

namespace vrk {
namespace {
using driver::Function;

VRK_COMMANDS(case_mapping) {
  Function("UpCaseChar1250", &UpCaseChar1250, {"c"});
  Function("LowCaseChar1250", &LowCaseChar1250, {"c"});
  Function("UpperCase1250", &UpperCase1250, {"s"});
  Function("LowerCase1250", &LowerCase1250, {"s"});
  Function("IsUpperCaseChar1250", &IsUpperCaseChar1250, {"c"});
  Function("IsLowerCaseChar1250", &IsLowerCaseChar1250, {"c"});
}

}  // namespace
}  // namespace vrk
