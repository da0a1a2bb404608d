// The global hot key on a virtual X server (Xvfb): the grab on the root
// window, its key presses with and without the locks, and the combinations
// another program holds. Skipped where Xvfb is not installed.
#include "platform/x11/x11_hot_keys.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/x11/x11_keys.h"

extern char** environ;

namespace vrk::x11 {
namespace {

constexpr int kAlt = 1, kControl = 2, kShift = 4;
constexpr int kF10 = 0x79, kF11 = 0x7A, kF12 = 0x7B;

bool XvfbInstalled() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    if (::access((dirs.substr(start, end - start) + "/Xvfb").c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// A virtual X server of its own for the test program, on a free display.
class VirtualServer {
 public:
  VirtualServer() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    const std::string displayFd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", displayFd.c_str(), "-nolisten", "tcp", "-screen", "0", "320x240x24", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (failed) {
      pid_ = 0;
      ::close(fds[0]);
      return;
    }
    // The server writes its display number when it is ready.
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char c;
    while (::poll(&wait, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~VirtualServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

// One client of the server.
class Client {
 public:
  explicit Client(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {
    if (Ok()) root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  }
  ~Client() { xcb_disconnect(connection_); }
  bool Ok() const { return connection_ && !xcb_connection_has_error(connection_); }
  xcb_connection_t* Connection() const { return connection_; }
  std::uint32_t Root() const { return root_; }

  xcb_keycode_t Keycode(std::uint32_t keysym) const {
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection_);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
    const xcb_keycode_t code = codes ? codes[0] : 0;
    std::free(codes);
    xcb_key_symbols_free(symbols);
    return code;
  }
  // Types a key through the XTEST extension, as the user would.
  void Key(std::uint32_t keysym, bool down) {
    xcb_test_fake_input(connection_, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, Keycode(keysym), XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
  }
  void Tap(std::uint32_t keysym) {
    Key(keysym, true);
    Key(keysym, false);
  }
  // Presses the modifiers and the key, and lets them go again.
  void Press(int virtualKey, int modifiers) {
    if (modifiers & kControl) Key(0xFFE3, true);
    if (modifiers & kAlt) Key(0xFFE9, true);
    if (modifiers & kShift) Key(0xFFE1, true);
    Tap(KeysymOfVirtualKey(virtualKey));
    if (modifiers & kShift) Key(0xFFE1, false);
    if (modifiers & kAlt) Key(0xFFE9, false);
    if (modifiers & kControl) Key(0xFFE3, false);
    xcb_aux_sync();
  }
  // Whether a grab of this client on the root window is granted.
  bool CanGrab(int virtualKey, std::uint16_t mask) {
    const auto cookie = xcb_grab_key_checked(connection_, 1, root_, mask, Keycode(KeysymOfVirtualKey(virtualKey)),
                                             XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_generic_error_t* error = xcb_request_check(connection_, cookie);
    std::free(error);
    return error == nullptr;
  }

 private:
  void xcb_aux_sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

  xcb_connection_t* connection_;
  std::uint32_t root_ = 0;
};

class X11HotKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed: the X11 hot key is not tested";
    server_ = std::make_unique<VirtualServer>();
    ASSERT_FALSE(server_->Display().empty()) << "Xvfb did not start";
    program_ = std::make_unique<Client>(server_->Display());
    user_ = std::make_unique<Client>(server_->Display());
    ASSERT_TRUE(program_->Ok() && user_->Ok());
    hotKeys_ = std::make_unique<X11HotKeys>(program_->Connection(), program_->Root());
  }
  void TearDown() override {
    hotKeys_.reset();
    user_.reset();
    program_.reset();
    server_.reset();
  }

  // The hot key that the program's next key press is, waiting up to two seconds.
  std::optional<int> NextHotKey() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline) {
      if (xcb_generic_event_t* event = xcb_poll_for_event(program_->Connection())) {
        const auto type = event->response_type & 0x7F;
        const std::optional<int> id = hotKeys_->HotKeyOfEvent(event);
        std::free(event);
        if (type == XCB_KEY_PRESS) return id ? id : std::optional<int>(-1);
        continue;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
  }

  std::unique_ptr<VirtualServer> server_;
  std::unique_ptr<Client> program_, user_;
  std::unique_ptr<X11HotKeys> hotKeys_;
};

TEST_F(X11HotKeysTest, TheHotKeyReachesTheProgramWithAndWithoutTheLocks) {
  // (The server keeps Control+Alt with a function key for itself.)
  ASSERT_TRUE(hotKeys_->Register(7, 'T', kControl | kAlt));
  ASSERT_TRUE(hotKeys_->Register(8, kF10, kShift));
  user_->Press('T', kControl | kAlt);
  EXPECT_EQ(NextHotKey(), 7);
  user_->Tap(0xFF7F);  // Num Lock on
  user_->Press('T', kControl | kAlt);
  EXPECT_EQ(NextHotKey(), 7);
  user_->Tap(0xFFE5);  // and Caps Lock
  user_->Press(kF10, kShift);
  EXPECT_EQ(NextHotKey(), 8);
  user_->Tap(0xFF7F);
  user_->Press(kF10, kShift);
  EXPECT_EQ(NextHotKey(), 8);
  user_->Tap(0xFFE5);
  // Other combinations of the keys are not the program's.
  user_->Press('T', kControl);
  user_->Press(kF10, kControl | kShift);
  EXPECT_EQ(NextHotKey(), std::nullopt);
}

TEST_F(X11HotKeysTest, AKeyAnotherProgramHoldsCannotBeRegistered) {
  ASSERT_TRUE(user_->CanGrab(kF11, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT));
  EXPECT_FALSE(hotKeys_->Register(1, kF11, kControl | kShift));
  // The refused registration holds nothing: the same key with Alt is free.
  EXPECT_TRUE(hotKeys_->Register(1, kF11, kAlt));
  // What the program holds, with its lock variants, no other program gets.
  EXPECT_FALSE(user_->CanGrab(kF11, XCB_MOD_MASK_1));
  EXPECT_FALSE(user_->CanGrab(kF11, XCB_MOD_MASK_1 | XCB_MOD_MASK_LOCK));
}

TEST_F(X11HotKeysTest, UnregisteringReleasesTheKey) {
  ASSERT_TRUE(hotKeys_->Register(3, kF12, kControl));
  EXPECT_FALSE(hotKeys_->Register(4, kF12, kControl)) << "the program holds that combination already";
  EXPECT_TRUE(hotKeys_->Register(4, 'Q', kControl | kAlt));
  hotKeys_->Unregister(3);
  EXPECT_TRUE(user_->CanGrab(kF12, XCB_MOD_MASK_CONTROL));
  EXPECT_FALSE(user_->CanGrab('Q', XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
  hotKeys_.reset();
  EXPECT_TRUE(user_->CanGrab('Q', XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1)) << "the object's end releases its keys";
}

TEST_F(X11HotKeysTest, AKeyWithoutAnXKeyIsRefused) {
  EXPECT_FALSE(hotKeys_->Register(1, 0x07, kControl));
  EXPECT_FALSE(X11HotKeys(nullptr, 0).Register(1, kF10, kControl));
}

TEST(X11Keys, MapVirtualKeysToKeySymbolsAndBack) {
  struct Case {
    int virtualKey;
    std::uint32_t keysym;
  };
  const Case cases[] = {
      {'A', 'a'},       {'Z', 'z'},       {'0', '0'},       {'9', '9'},       {0x70, 0xFFBE},  // F1
      {0x87, 0xFFD5},   {0x25, 0xFF51},   {0x28, 0xFF54},   {0x21, 0xFF55},   {0x22, 0xFF56},  {0x24, 0xFF50},
      {0x23, 0xFF57},   {0x2D, 0xFF63},   {0x2E, 0xFFFF},   {0x60, 0xFFB0},   {0x69, 0xFFB9},  {0x6A, 0xFFAA},
      {0x6F, 0xFFAF},   {0xBA, ';'},      {0xBC, ','},      {0xC0, '`'},      {0xDE, '\''},    {0x0D, 0xFF0D},
      {0x1B, 0xFF1B},   {0x20, ' '},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.virtualKey);
    EXPECT_EQ(KeysymOfVirtualKey(c.virtualKey), c.keysym);
    EXPECT_EQ(VirtualKeyOfKeysym(c.keysym), c.virtualKey);
  }
  EXPECT_EQ(VirtualKeyOfKeysym('Q'), 'Q');
  EXPECT_EQ(VirtualKeyOfKeysym(0xFF8D), 0x0D);  // the pad's Enter
  EXPECT_EQ(KeysymOfVirtualKey(0x07), 0u);
  EXPECT_EQ(KeysymOfVirtualKey(0x88), 0u);  // past F24
  EXPECT_EQ(VirtualKeyOfKeysym(0x1234), 0);
}

}  // namespace
}  // namespace vrk::x11
