/*
 * Starts an Xvfb process for a test and drives it through xcb connections. VirtualServer spawns
 * the program and learns its display number through a pipe; that string is what a Client connects
 * to. A Client turns key symbols into key codes and sends them as XTEST input, and Tap and Press
 * finish with a round trip so the server has processed the keys when they return. Clients should
 * go before the server, whose destructor ends the process.
 */
#include "virtual_x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/x11/x11_keys.h"

extern char** environ;

namespace vrk::x11::testing {

bool XvfbInstalled() {
  const char* path = std::getenv("PATH");
  const std::string dirs = path ? path : "/usr/bin:/bin";
  // Runs once more after the last colon: for "/usr/bin:/bin" the entries are 0 to 8 and 9 to 13,
  // then start is 14 and the loop ends.
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    if (::access((dirs.substr(start, end - start) + "/Xvfb").c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

VirtualServer::VirtualServer() {
  int fds[2];
  if (::pipe(fds) != 0) return;
  const std::string displayFd = std::to_string(fds[1]);
  const char* argv[] = {"Xvfb", "-displayfd", displayFd.c_str(), "-nolisten", "tcp", "-screen", "0", "640x480x24",
                        nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child keeps only the write end, whose number it gets as -displayfd; Xvfb then picks a free
  // display itself.
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int failed = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (failed) {
    // The destructor signals any pid above 0, so a failed spawn must not leave a value behind.
    pid_ = 0;
    ::close(fds[0]);
    return;
  }
  // The server writes its display number when it is ready.
  std::string number;
  // Each byte may take up to 10 seconds. If the server dies first, the read meets the end of the
  // pipe, because this process has closed its own write end.
  pollfd wait{fds[0], POLLIN, 0};
  char c;
  while (::poll(&wait, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(fds[0]);
  // "99" becomes ":99". With nothing read the name stays empty, but the destructor still ends the
  // process.
  if (!number.empty()) display_ = ":" + number;
}

VirtualServer::~VirtualServer() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
}

// xcb_connect returns a connection object even when it fails, so Ok asks for its error state and
// the destructor disconnects in both cases.
Client::Client(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {
  if (Ok()) root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

Client::~Client() { xcb_disconnect(connection_); }

bool Client::Ok() const { return connection_ && !xcb_connection_has_error(connection_); }

// Gives the first key code that carries the symbol, or 0 when the keyboard has none.
std::uint8_t Client::Keycode(std::uint32_t keysym) const {
  xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection_);
  xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
  const xcb_keycode_t code = codes ? codes[0] : 0;
  std::free(codes);
  xcb_key_symbols_free(symbols);
  return code;
}

void Client::Key(std::uint32_t keysym, bool down) {
  xcb_test_fake_input(connection_, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, Keycode(keysym), XCB_CURRENT_TIME,
                      XCB_NONE, 0, 0, 0);
  // Only sends the request; waiting for the server is left to Sync.
  xcb_flush(connection_);
}

void Client::Tap(std::uint32_t keysym) {
  Key(keysym, true);
  Key(keysym, false);
  Sync();
}

void Client::Press(int virtualKey, int modifiers) {
  if (modifiers & kControl) Key(0xFFE3, true);
  if (modifiers & kAlt) Key(0xFFE9, true);
  if (modifiers & kShift) Key(0xFFE1, true);
  Key(KeysymOfVirtualKey(virtualKey), true);
  Key(KeysymOfVirtualKey(virtualKey), false);
  // Modifiers are released in the reverse order, after the key, so the key goes down and up with
  // all of them held.
  if (modifiers & kShift) Key(0xFFE1, false);
  if (modifiers & kAlt) Key(0xFFE9, false);
  if (modifiers & kControl) Key(0xFFE3, false);
  Sync();
}

// The checked request waits for the server's verdict. A granted grab isn't released here, so this
// client goes on holding the key.
bool Client::CanGrab(int virtualKey, std::uint16_t mask) {
  const auto cookie = xcb_grab_key_checked(connection_, 1, root_, mask, Keycode(KeysymOfVirtualKey(virtualKey)),
                                           XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
  xcb_generic_error_t* error = xcb_request_check(connection_, cookie);
  std::free(error);
  return error == nullptr;
}

// The server handles a connection's requests in order, so a reply to this one means the earlier
// ones are done; its content doesn't matter.
void Client::Sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

}  // namespace vrk::x11::testing
