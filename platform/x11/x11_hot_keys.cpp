/*
 * Turns hot-key registrations into X key grabs and matches incoming key presses against them.
 * Register translates the virtual key into key codes and the modifiers into an X mask, has GrabAll
 * claim each pairing on the root window, and stores the result in grabs_, which HotKeyOfEvent
 * searches. Each entry keeps the exact codes and masks it grabbed, so Unregister and the
 * destructor release those even if the keyboard mapping has changed since. The destructor still
 * talks to the server.
 */
#include "x11_hot_keys.h"

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "x11_keys.h"

namespace vrk::x11 {
namespace {

constexpr std::uint32_t kNumLockKeysym = 0xFF7F;
// The modifiers a hot key is told apart by; the locks (and any other) are ignored.
constexpr std::uint16_t kHotKeyModifiers = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The key codes that type a key symbol on this keyboard.
std::vector<std::uint8_t> KeycodesOf(xcb_connection_t* connection, std::uint32_t keysym) {
  std::vector<std::uint8_t> codes;
  if (keysym == 0) return codes;
  xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection);
  if (!symbols) return codes;
  if (xcb_keycode_t* list = xcb_key_symbols_get_keycode(symbols, keysym)) {
    for (const xcb_keycode_t* code = list; *code != XCB_NO_SYMBOL; ++code)
      if (std::find(codes.begin(), codes.end(), *code) == codes.end()) codes.push_back(*code);
    std::free(list);
  }
  xcb_key_symbols_free(symbols);
  return codes;
}

}  // namespace

// Modifiers 5 (Alt and Shift) give XCB_MOD_MASK_1 | XCB_MOD_MASK_SHIFT, which is 0x08 | 0x01 =
// 0x09.
std::uint16_t ModifierMask(int modifiers) {
  std::uint16_t mask = 0;
  if (modifiers & 1) mask |= XCB_MOD_MASK_1;
  if (modifiers & 2) mask |= XCB_MOD_MASK_CONTROL;
  if (modifiers & 4) mask |= XCB_MOD_MASK_SHIFT;
  return mask;
}

X11HotKeys::X11HotKeys(xcb_connection_t* connection, std::uint32_t rootWindow)
    : connection_(connection), root_(rootWindow) {}

X11HotKeys::~X11HotKeys() {
  for (const auto& grab : grabs_) UngrabAll(grab);
}

std::uint16_t X11HotKeys::NumLockMask() {
  // The modifier that Num Lock sets is the one whose keys include Num Lock's key.
  const std::vector<std::uint8_t> numLock = KeycodesOf(connection_, kNumLockKeysym);
  if (numLock.empty()) return 0;
  Reply<xcb_get_modifier_mapping_reply_t> mapping(
      xcb_get_modifier_mapping_reply(connection_, xcb_get_modifier_mapping(connection_), nullptr), &std::free);
  if (!mapping) return 0;
  const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(mapping.get());
  const int perModifier = mapping->keycodes_per_modifier;
  // The reply is a flat table of eight rows, one per modifier bit, with perModifier codes in each.
  // Num Lock's key found in row 4 gives 1 << 4 = 0x10, which is Mod2.
  for (int modifier = 0; modifier < 8; ++modifier)
    for (int i = 0; i < perModifier; ++i)
      if (std::find(numLock.begin(), numLock.end(), codes[modifier * perModifier + i]) != numLock.end())
        return static_cast<std::uint16_t>(1u << modifier);
  return 0;
}

bool X11HotKeys::GrabAll(Grab& grab) {
  // X matches a grab's modifiers exactly, so each lock state needs a grab of its own. For Alt
  // (0x08) with Num Lock on 0x10 the masks are 0x08, 0x0A, 0x18 and 0x1A.
  grab.grabbed = {grab.mask, static_cast<std::uint16_t>(grab.mask | XCB_MOD_MASK_LOCK)};
  if (const std::uint16_t numLock = NumLockMask()) {
    grab.grabbed.push_back(grab.mask | numLock);
    grab.grabbed.push_back(grab.mask | numLock | XCB_MOD_MASK_LOCK);
  }
  // All requests are sent before the first check, so the server's answers are not awaited one grab
  // at a time.
  std::vector<xcb_void_cookie_t> cookies;
  for (std::uint8_t code : grab.keycodes)
    for (std::uint16_t mask : grab.grabbed)
      cookies.push_back(
          xcb_grab_key_checked(connection_, 1, root_, mask, code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
  bool granted = true;
  for (auto cookie : cookies)
    if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
      granted = false;  // another program holds the combination (BadAccess)
      std::free(error);
    }
  // Some of the grabs may have succeeded before one was refused; releasing the whole set leaves no
  // half-registered combination behind.
  if (!granted) UngrabAll(grab);
  return granted;
}

void X11HotKeys::UngrabAll(const Grab& grab) {
  if (!connection_) return;
  // Waits until the server has released them all, so the keys are free for
  // other programs once this returns.
  std::optional<xcb_void_cookie_t> last;
  // The server handles a connection's requests in order, so checking the last one alone confirms
  // that the earlier ones are done too.
  for (std::uint8_t code : grab.keycodes)
    for (std::uint16_t mask : grab.grabbed) last = xcb_ungrab_key_checked(connection_, code, root_, mask);
  if (last) std::free(xcb_request_check(connection_, *last));
}

bool X11HotKeys::Register(int id, int key, int modifiers) {
  if (!connection_ || xcb_connection_has_error(connection_)) return false;
  if (std::any_of(grabs_.begin(), grabs_.end(),
                  [&](const Grab& g) { return g.key == key && g.modifiers == modifiers; }))
    return false;
  Grab grab{id, key, modifiers, ModifierMask(modifiers), KeycodesOf(connection_, KeysymOfVirtualKey(key)), {}};
  if (grab.keycodes.empty() || !GrabAll(grab)) return false;
  grabs_.push_back(std::move(grab));
  return true;
}

void X11HotKeys::Unregister(int id) {
  for (auto it = grabs_.begin(); it != grabs_.end();) {
    if (it->id == id) {
      UngrabAll(*it);
      it = grabs_.erase(it);
    } else {
      ++it;
    }
  }
}

std::optional<int> X11HotKeys::HotKeyOfEvent(const void* event) const {
  if (!event) return std::nullopt;
  const auto* generic = static_cast<const xcb_generic_event_t*>(event);
  // The top bit marks events sent by another client; masking it off lets 0x82 count as a key press
  // (2).
  if ((generic->response_type & 0x7F) != XCB_KEY_PRESS) return std::nullopt;
  const auto* press = static_cast<const xcb_key_press_event_t*>(event);
  if (press->root != root_) return std::nullopt;
  // The state also carries locks and mouse buttons. Alt with Num Lock on 0x10 arrives as 0x18 and
  // is reduced to 0x08, the mask stored in the grab.
  const std::uint16_t mask = press->state & kHotKeyModifiers;
  for (const auto& grab : grabs_)
    if (grab.mask == mask && std::find(grab.keycodes.begin(), grab.keycodes.end(), press->detail) != grab.keycodes.end())
      return grab.id;
  return std::nullopt;
}

}  // namespace vrk::x11
