// What a program asks of its X display besides the hot key: the root window
// of its screen and the state of Caps Lock.
#pragma once

#include <cstdint>

struct xcb_connection_t;

namespace vrk::x11 {

// The root window of the screen the connection was opened on (the screen
// DISPLAY names, else the first); 0 without a usable connection.
std::uint32_t DefaultRootWindow(xcb_connection_t* connection);

// Whether Caps Lock is on (the lock modifier is set); false without a usable
// connection.
bool CapsLockOn(xcb_connection_t* connection, std::uint32_t rootWindow);

}  // namespace vrk::x11
