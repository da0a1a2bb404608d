// The keys of the keyboard interface (engine/foundations/desktop_services.h)
// over Qt: virtual-key codes to Qt::Key and back, Qt's modifiers as shift
// states, and the keyboard service the engine's helpers ask.
//
// Virtual keys name keys, not characters: a Qt key event with Shift held
// reports the shifted character of the US layout ("@" for Shift+2), which
// reads back as its key ('2'); the numeric pad is told apart by Qt's keypad
// modifier.
#pragma once

#include <Qt>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/foundations/desktop_services.h"

class QKeyEvent;
struct xcb_connection_t;

namespace vrk {

// A Qt key as a key event carries it.
struct QtKey {
  int key = 0;          // a Qt::Key, 0 for none
  bool keypad = false;  // on the numeric pad (Qt::KeypadModifier)
  bool operator==(const QtKey&) const = default;
};

// The Qt key of a virtual key: letters, digits, F1 to F24, the arrows, page
// keys, Home, End, Insert, Delete, the numeric pad, punctuation (as on the US
// layout) and the other named keys; key 0 for a code without one.
QtKey QtKeyOfVirtualKey(int virtualKey);

// The virtual key of a Qt key with the event's modifiers; 0 for none.
int VirtualKeyOfQtKey(int key, Qt::KeyboardModifiers modifiers);
int VirtualKeyOfEvent(const QKeyEvent& event);

// Qt's modifiers as shift-state bits (1 Shift, 2 Alt, 4 Control), and back.
int ShiftStateOfModifiers(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers ModifiersOfShiftState(int shiftState);

// The keyboard as the engine's helpers see it. Keys are never simulated:
// the selection of another program is read without Control+C and Alt needs
// no release, so SendKey does nothing and KeyFor knows no key. Keyboard
// layouts are the desktop's; none is loaded (LoadLayout gives 0). Caps Lock
// is read from the X server, and is off elsewhere.
class QtKeyboardService final : public KeyboardService {
 public:
  // The X connection to read Caps Lock from (null: none).
  explicit QtKeyboardService(xcb_connection_t* connection = nullptr);

  void SendKey(int virtualKey, bool down) override;
  // Shift, Control and Alt as Qt sees them; any other key reads as up.
  bool IsKeyDown(int virtualKey) override;
  bool IsCapsLockOn() override;
  std::optional<KeyForCharacter> KeyFor(char character) override;
  std::uintptr_t LoadLayout(const std::string& layoutName) override;

 private:
  xcb_connection_t* connection_;
  std::uint32_t root_ = 0;
};

}  // namespace vrk
