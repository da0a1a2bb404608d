// The global hot key on a virtual X server (Xvfb): the grab on the root
// window, its key presses with and without the locks, and the combinations
// another program holds; the display's root window and Caps Lock. Skipped
// where Xvfb is not installed.
#include "platform/x11/x11_hot_keys.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include "platform/x11/testing/virtual_x_server.h"
#include "platform/x11/x11_display.h"
#include "platform/x11/x11_keys.h"

namespace vrk::x11 {
namespace {

using testing::Client;
using testing::kAlt;
using testing::kControl;
using testing::kShift;
using testing::VirtualServer;
using testing::XvfbInstalled;

constexpr int kF10 = 0x79, kF11 = 0x7A, kF12 = 0x7B;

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

TEST_F(X11HotKeysTest, TheDisplaysRootWindowAndCapsLock) {
  ::setenv("DISPLAY", server_->Display().c_str(), 1);
  EXPECT_EQ(DefaultRootWindow(program_->Connection()), program_->Root());
  EXPECT_FALSE(CapsLockOn(program_->Connection(), program_->Root()));
  user_->Tap(0xFFE5);
  EXPECT_TRUE(CapsLockOn(program_->Connection(), program_->Root()));
  user_->Tap(0xFFE5);
  EXPECT_FALSE(CapsLockOn(program_->Connection(), program_->Root()));
  EXPECT_EQ(DefaultRootWindow(nullptr), 0u);
  EXPECT_FALSE(CapsLockOn(nullptr, 0));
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
