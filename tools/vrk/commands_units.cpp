// Driver registrations of the units of measure.
#include "driver.h"
#include "engine/foundations/quantities_units.h"

namespace vrk {
namespace {
using driver::Function;

VRK_COMMANDS(units) {
  Function("ConvertUnit", &ConvertUnit, {"fromUnit", "toUnit", "value"});
  Function("UnitFromName", &UnitFromName, {"name", "language"});
}

}  // namespace
}  // namespace vrk
