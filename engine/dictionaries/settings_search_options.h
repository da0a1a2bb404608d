// The search options of a look-up prepared with the settings' relaxations
// for the language of the dictionaries.
#pragma once

#include <string_view>

#include "search_options.h"

namespace vrk {

// Sets the query and the passes and flags that the settings give the
// language; Index and AllowPrefixFormation stay as the caller set them.
void InitSearchOptions(int language, std::string_view word, bool allowLowerFirst, TZnajdzOpcje& options);

}  // namespace vrk
