// For tests of X11 code: a virtual X server (Xvfb) of the test's own on a
// free display, and a client of it that presses keys through the XTEST
// extension as the user would. Tests skip, with a message, where Xvfb is not
// installed.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

struct xcb_connection_t;

namespace vrk::x11::testing {

// Whether an Xvfb program is on the PATH.
bool XvfbInstalled();

// Hot-key modifiers, as the hot-key service numbers them.
inline constexpr int kAlt = 1, kControl = 2, kShift = 4;

// A virtual X server for the test program; it ends with the object.
class VirtualServer {
 public:
  VirtualServer();
  ~VirtualServer();
  VirtualServer(const VirtualServer&) = delete;
  VirtualServer& operator=(const VirtualServer&) = delete;
  // ":N" once the server is ready; empty when it could not start.
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

// One client of the server.
class Client {
 public:
  explicit Client(const std::string& display);
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  bool Ok() const;
  xcb_connection_t* Connection() const { return connection_; }
  std::uint32_t Root() const { return root_; }

  std::uint8_t Keycode(std::uint32_t keysym) const;
  // Presses or releases the key of a key symbol.
  void Key(std::uint32_t keysym, bool down);
  void Tap(std::uint32_t keysym);
  // Presses the modifiers and the virtual key, and lets them go again; back
  // once the server has seen them all.
  void Press(int virtualKey, int modifiers);
  // Whether a grab of this client on the root window is granted.
  bool CanGrab(int virtualKey, std::uint16_t mask);
  // Waits until the server has handled every request sent so far.
  void Sync();

 private:
  xcb_connection_t* connection_;
  std::uint32_t root_ = 0;
};

}  // namespace vrk::x11::testing
