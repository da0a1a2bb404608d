/*
 * Translates between Windows virtual key codes and Qt keys, and between modifier flags and a small
 * bit mask. Letters, digits and function keys are converted by arithmetic; the rest go through one
 * table that serves both directions, with row kinds that limit some entries to reading.
 * QtKeyboardService answers questions about the current keyboard state, taking the modifiers from
 * Qt and Caps Lock from X11.
 */
#include "qt_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <array>

#include "platform/x11/x11_display.h"

namespace vrk {
namespace {

// How a row of the key table is read.
enum class Row {
  Key,           // the key of its virtual key, both ways
  Alias,         // another Qt key of the same virtual key (read only)
  ShiftedAlias,  // read only, and only with Shift held
};

// With `keypad` set, the row matches only presses that carry Qt's keypad modifier. A row without
// it also matches pad presses, once no pad row has.
struct KeyRow {
  int virtualKey;
  int key;
  bool keypad;
  Row row;
};

// The keys that are neither letters, digits nor function keys. Punctuation
// keys are named by the characters of the US layout; with Shift held Qt
// reports the shifted character, which names the same key.
constexpr std::array<KeyRow, 69> kKeys{{
    {0x08, Qt::Key_Backspace, false, Row::Key},
    {0x09, Qt::Key_Tab, false, Row::Key},
    {0x09, Qt::Key_Backtab, false, Row::Alias},  // Shift+Tab
    {0x0C, Qt::Key_Clear, false, Row::Key},
    {0x0D, Qt::Key_Return, false, Row::Key},
    {0x0D, Qt::Key_Enter, false, Row::Alias},  // the pad's Enter
    {0x10, Qt::Key_Shift, false, Row::Key},
    {0x11, Qt::Key_Control, false, Row::Key},
    {0x12, Qt::Key_Alt, false, Row::Key},
    {0x13, Qt::Key_Pause, false, Row::Key},
    {0x14, Qt::Key_CapsLock, false, Row::Key},
    {0x1B, Qt::Key_Escape, false, Row::Key},
    {0x20, Qt::Key_Space, false, Row::Key},
    {0x21, Qt::Key_PageUp, false, Row::Key},
    {0x22, Qt::Key_PageDown, false, Row::Key},
    {0x23, Qt::Key_End, false, Row::Key},
    {0x24, Qt::Key_Home, false, Row::Key},
    {0x25, Qt::Key_Left, false, Row::Key},
    {0x26, Qt::Key_Up, false, Row::Key},
    {0x27, Qt::Key_Right, false, Row::Key},
    {0x28, Qt::Key_Down, false, Row::Key},
    {0x2C, Qt::Key_Print, false, Row::Key},
    {0x2D, Qt::Key_Insert, false, Row::Key},
    {0x2E, Qt::Key_Delete, false, Row::Key},
    {'1', Qt::Key_Exclam, false, Row::Alias},
    {'2', Qt::Key_At, false, Row::Alias},
    {'3', Qt::Key_NumberSign, false, Row::Alias},
    {'4', Qt::Key_Dollar, false, Row::Alias},
    {'5', Qt::Key_Percent, false, Row::Alias},
    {'6', Qt::Key_AsciiCircum, false, Row::Alias},
    {'7', Qt::Key_Ampersand, false, Row::Alias},
    {'8', Qt::Key_Asterisk, false, Row::Alias},
    {'9', Qt::Key_ParenLeft, false, Row::Alias},
    {'0', Qt::Key_ParenRight, false, Row::Alias},
    {0x5B, Qt::Key_Super_L, false, Row::Key},
    {0x5C, Qt::Key_Super_R, false, Row::Key},
    {0x5D, Qt::Key_Menu, false, Row::Key},
    {0x6A, Qt::Key_Asterisk, true, Row::Key},
    {0x6B, Qt::Key_Plus, true, Row::Key},
    {0x6C, Qt::Key_Comma, true, Row::Key},
    {0x6D, Qt::Key_Minus, true, Row::Key},
    {0x6E, Qt::Key_Period, true, Row::Key},
    {0x6F, Qt::Key_Slash, true, Row::Key},
    {0x0D, Qt::Key_Enter, true, Row::Alias},
    {0x90, Qt::Key_NumLock, false, Row::Key},
    {0x91, Qt::Key_ScrollLock, false, Row::Key},
    {0xBA, Qt::Key_Semicolon, false, Row::Key},
    {0xBA, Qt::Key_Colon, false, Row::Alias},
    {0xBB, Qt::Key_Equal, false, Row::Key},
    {0xBB, Qt::Key_Plus, false, Row::Alias},
    {0xBC, Qt::Key_Comma, false, Row::Key},
    {0xBC, Qt::Key_Less, false, Row::ShiftedAlias},
    {0xBD, Qt::Key_Minus, false, Row::Key},
    {0xBD, Qt::Key_Underscore, false, Row::Alias},
    {0xBE, Qt::Key_Period, false, Row::Key},
    {0xBE, Qt::Key_Greater, false, Row::Alias},
    {0xBF, Qt::Key_Slash, false, Row::Key},
    {0xBF, Qt::Key_Question, false, Row::Alias},
    {0xC0, Qt::Key_QuoteLeft, false, Row::Key},
    {0xC0, Qt::Key_AsciiTilde, false, Row::Alias},
    {0xDB, Qt::Key_BracketLeft, false, Row::Key},
    {0xDB, Qt::Key_BraceLeft, false, Row::Alias},
    {0xDC, Qt::Key_Backslash, false, Row::Key},
    {0xDC, Qt::Key_Bar, false, Row::Alias},
    {0xDD, Qt::Key_BracketRight, false, Row::Key},
    {0xDD, Qt::Key_BraceRight, false, Row::Alias},
    {0xDE, Qt::Key_Apostrophe, false, Row::Key},
    {0xDE, Qt::Key_QuoteDbl, false, Row::Alias},
    // The key left of Z on European keyboards; "<" with Shift is Shift+comma.
    {0xE2, Qt::Key_Less, false, Row::Key},
}};

// The pad digits 0 to 9 take the codes 0x60 to 0x69.
constexpr int kNumpad0 = 0x60;
constexpr int kF1 = 0x70;
// F1 to F24 take the codes 0x70 to 0x87.
constexpr int kFunctionKeys = 24;

}  // namespace

// Gives the one Qt key that stands for a virtual key, and whether it is on the pad. For example,
// 0x63 becomes Key_3 with the pad flag, and 0x73 becomes Key_F4.
QtKey QtKeyOfVirtualKey(int virtualKey) {
  // Qt numbers these keys by their ASCII codes, as the virtual keys do, so the value passes
  // through unchanged.
  if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9')) return {virtualKey, false};
  if (virtualKey >= kNumpad0 && virtualKey < kNumpad0 + 10) return {Qt::Key_0 + (virtualKey - kNumpad0), true};
  if (virtualKey >= kF1 && virtualKey < kF1 + kFunctionKeys) return {Qt::Key_F1 + (virtualKey - kF1), false};
  // Alias rows are skipped, so each code has a single answer: 0xBB gives Key_Equal, not Key_Plus.
  // An unknown code gives a default QtKey.
  for (const KeyRow& row : kKeys)
    if (row.row == Row::Key && row.virtualKey == virtualKey) return {row.key, row.keypad};
  return {};
}

// The reverse direction, which also accepts the shifted characters Qt reports. The modifiers
// decide between keys that share a Qt code: Key_5 gives 0x65 with the keypad modifier and '5'
// without it, and Key_Asterisk gives 0x6A on the pad but '8' elsewhere.
int VirtualKeyOfQtKey(int key, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  const bool shift = modifiers.testFlag(Qt::ShiftModifier);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? kNumpad0 + (key - Qt::Key_0) : key;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
  if (key >= Qt::Key_F1 && key < Qt::Key_F1 + kFunctionKeys) return kF1 + (key - Qt::Key_F1);
  // The pad's own keys first; the pad's Home, arrows and the like are the
  // same keys as the others.
  for (const bool padRows : {true, false}) {
    // Without the keypad modifier the pad rows must not match, or Shift+8 would be read as the
    // pad's multiply key. A pad key with no pad row, such as Home, falls through to the second
    // pass and gives 0x24.
    if (padRows && !keypad) continue;
    // The first matching row wins, so the table's order counts. Key_Less with Shift stops at the
    // comma row, 0xBC, which stands before 0xE2; without Shift that row is passed over and the
    // result is 0xE2.
    for (const KeyRow& row : kKeys)
      if (row.keypad == padRows && row.key == key && (row.row != Row::ShiftedAlias || shift)) return row.virtualKey;
  }
  // Zero means that the key has no virtual key here.
  return 0;
}

int VirtualKeyOfEvent(const QKeyEvent& event) { return VirtualKeyOfQtKey(event.key(), event.modifiers()); }

// Shift is 1, Alt is 2 and Ctrl is 4, so Ctrl+Shift gives 5. Other modifiers, such as the keypad
// flag, are dropped.
int ShiftStateOfModifiers(Qt::KeyboardModifiers modifiers) {
  return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::AltModifier) ? 2 : 0) |
         (modifiers.testFlag(Qt::ControlModifier) ? 4 : 0);
}

// The inverse of ShiftStateOfModifiers, with the same bit values: 6 gives Alt and Ctrl. Bits above
// these three are ignored.
Qt::KeyboardModifiers ModifiersOfShiftState(int shiftState) {
  Qt::KeyboardModifiers modifiers;
  if (shiftState & 1) modifiers |= Qt::ShiftModifier;
  if (shiftState & 2) modifiers |= Qt::AltModifier;
  if (shiftState & 4) modifiers |= Qt::ControlModifier;
  return modifiers;
}

QtKeyboardService::QtKeyboardService(xcb_connection_t* connection)
    : connection_(connection), root_(x11::DefaultRootWindow(connection)) {}

void QtKeyboardService::SendKey(int, bool) {}

bool QtKeyboardService::IsKeyDown(int virtualKey) {
  // Asks the window system for the state at this moment; keyboardModifiers() would give the state
  // as of the last event Qt handled.
  const Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
  switch (virtualKey) {
    case vk::kShift:
      return modifiers.testFlag(Qt::ShiftModifier);
    case vk::kControl:
      return modifiers.testFlag(Qt::ControlModifier);
    case vk::kAlt:
      return modifiers.testFlag(Qt::AltModifier);
    // Only the three modifiers can be queried this way, so any other key is reported as not down.
    default:
      return false;
  }
}

// Qt's keyboard modifiers have no flag for Caps Lock, so its state is read over the X11
// connection.
bool QtKeyboardService::IsCapsLockOn() { return x11::CapsLockOn(connection_, root_); }

std::optional<KeyForCharacter> QtKeyboardService::KeyFor(char) { return std::nullopt; }

std::uintptr_t QtKeyboardService::LoadLayout(const std::string&) { return 0; }

}  // namespace vrk
