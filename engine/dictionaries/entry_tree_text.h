// A parsed entry written out as an indented tree, one field per line, for
// the engine driver and the tests. Fields at their initial values are left
// out; every word slot is shown.
#pragma once

#include <string>

#include "dictionary_entry.h"

namespace vrk {

// The tree of an entry (engine text, lines ending in '\n').
std::string EntryTreeText(const TTransSlownikSlowo& entry);

}  // namespace vrk
