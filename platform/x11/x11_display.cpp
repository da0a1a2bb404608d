/*
 * Asks an X server for the root window of the default screen and, through that root, for the state
 * of Caps Lock. A root of 0 stands for failure and makes the lock query answer false, so one
 * result can be passed straight to the other.
 */
#include "x11_display.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace vrk::x11 {

std::uint32_t DefaultRootWindow(xcb_connection_t* connection) {
  if (!connection || xcb_connection_has_error(connection)) return 0;
  int screen = 0;
  char* host = nullptr;
  int display = 0;
  if (xcb_parse_display(nullptr, &host, &display, &screen) == 0) screen = 0;
  std::free(host);
  std::uint32_t first = 0;
  int index = 0;
  // With DISPLAY ":0.1" the walk stops at index 1; if the server has a single screen it runs out
  // and the first root is returned.
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem > 0; xcb_screen_next(&it), ++index) {
    if (index == 0) first = it.data->root;
    if (index == screen) return it.data->root;
  }
  return first;
}

bool CapsLockOn(xcb_connection_t* connection, std::uint32_t rootWindow) {
  if (!connection || xcb_connection_has_error(connection) || rootWindow == 0) return false;
  // The pointer query reports the modifier state along with the pointer.
  xcb_query_pointer_reply_t* reply =
      xcb_query_pointer_reply(connection, xcb_query_pointer(connection, rootWindow), nullptr);
  if (!reply) return false;
  const bool on = (reply->mask & XCB_MOD_MASK_LOCK) != 0;
  std::free(reply);
  return on;
}

}  // namespace vrk::x11
