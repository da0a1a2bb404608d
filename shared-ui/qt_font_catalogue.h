// The installed fonts (engine/foundations/desktop_services.h) over
// QFontDatabase. A family's Windows character sets come from the writing
// systems Qt finds in it: Latin gives Western (0) and Central European
// (238), Cyrillic gives 204, and so on for the scripts that have a
// character set of their own.
#pragma once

#include "engine/foundations/desktop_services.h"

namespace vrk {

class QtFontCatalogue final : public FontCatalogue {
 public:
  // The character sets, in ascending order; empty for a family that is not
  // installed. The name is matched without regard to case.
  std::vector<int> CharsetsOfFamily(const std::string& family) override;
};

}  // namespace vrk
