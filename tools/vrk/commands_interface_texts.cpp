// Driver registrations of the interface text table.
#include "driver.h"
#include "engine/foundations/interface_texts.h"

namespace vrk {
namespace {
using driver::Function;

// The wide look-ups as the windows call them, reading by the given language.
std::u16string GetInterfaceTextWCall(int language, int number) { return GetInterfaceTextW(language, number, false); }
std::u16string UnitKindTextCall(int language, int kind) { return UnitKindText(language, kind, false); }

VRK_COMMANDS(interface_texts) {
  Function("GetInterfaceText", &GetInterfaceText, {"language", "number"});
  Function("GetInterfaceTextW", &GetInterfaceTextWCall, {"language", "number"});
  Function("ConvertRussianColumnText", &ConvertRussianColumnText, {"text"});
  Function("UnitKindText", &UnitKindTextCall, {"language", "kind"});
}

}  // namespace
}  // namespace vrk
