// The global hot key on X11: a key grab on the root window, made on the
// program's own xcb connection (under Qt, the application's), and recognised
// in the key-press events of that connection (a native event filter hands
// them over). Each key is grabbed together with its Caps Lock and Num Lock
// variants, so the locks never hide a hot key.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/foundations/application_services.h"

struct xcb_connection_t;

namespace vrk::x11 {

class X11HotKeys final : public HotKeyService {
 public:
  // Grabs on this root window of the connection (which stays the caller's,
  // and must outlive this object).
  X11HotKeys(xcb_connection_t* connection, std::uint32_t rootWindow);
  ~X11HotKeys() override;
  X11HotKeys(const X11HotKeys&) = delete;
  X11HotKeys& operator=(const X11HotKeys&) = delete;

  // Registers a virtual key with modifiers (1 Alt, 2 Control, 4 Shift)
  // under an id. False when the key has no key on this keyboard, when this
  // program has the combination registered already, or when another program
  // holds it.
  bool Register(int id, int key, int modifiers) override;
  // Releases every combination registered under the id.
  void Unregister(int id) override;

  // The id of the hot key that an event of the connection (an
  // xcb_generic_event_t) presses; nothing for any other event.
  std::optional<int> HotKeyOfEvent(const void* event) const;

 private:
  struct Grab {
    int id;
    int key;
    int modifiers;
    std::uint16_t mask;                  // its X modifiers
    std::vector<std::uint8_t> keycodes;  // the keys that type it
    std::vector<std::uint16_t> grabbed;  // the mask with each lock variant
  };

  // Grabs every key of the combination with every lock variant; false (and
  // nothing grabbed) when one is refused.
  bool GrabAll(Grab& grab);
  void UngrabAll(const Grab& grab);
  std::uint16_t NumLockMask();

  xcb_connection_t* connection_;
  std::uint32_t root_;
  std::vector<Grab> grabs_;
};

// The X modifiers of the hot-key modifiers (1 Alt, 2 Control, 4 Shift).
std::uint16_t ModifierMask(int modifiers);

}  // namespace vrk::x11
