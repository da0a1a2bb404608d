// The virtual-key codes of the keyboard interface (desktop_services.h) as X
// key symbols, and back.
#pragma once

#include <cstdint>

namespace vrk::x11 {

// The key symbol of a virtual key: letters (as their lower-case symbol),
// digits, F1 to F24, the arrows, page keys, Home, End, Insert, Delete, the
// numeric pad, punctuation and the other named keys; 0 for a code without one.
std::uint32_t KeysymOfVirtualKey(int virtualKey);

// The virtual key of a key symbol (letters in either case); 0 for none.
int VirtualKeyOfKeysym(std::uint32_t keysym);

}  // namespace vrk::x11
