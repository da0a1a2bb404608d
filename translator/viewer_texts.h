// The interface texts of the dictionary viewer's windows as Qt strings, in
// the current interface language.
#pragma once

#include <QString>

#include "engine/foundations/interface_texts.h"
#include "engine/foundations/settings_object.h"

namespace vrk {

inline QString ViewerText(int number) {
  return QString::fromStdU16String(GetInterfaceTextW(Settings().JezykInterfejsu, number, false));
}

}  // namespace vrk
