// Driver registrations of the interface text table.
#include "driver.h"
#include "engine/foundations/interface_texts.h"

namespace vrk {
namespace {
using driver::Function;

VRK_COMMANDS(interface_texts) {
  Function("GetInterfaceText", &GetInterfaceText, {"language", "number"});
}

}  // namespace
}  // namespace vrk
