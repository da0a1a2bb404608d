#include "x11_keys.h"

#include <array>

namespace vrk::x11 {
namespace {

struct KeyPair {
  int virtualKey;
  std::uint32_t keysym;
};

// The keys that are neither letters, digits nor function keys.
constexpr std::array<KeyPair, 46> kNamedKeys{{
    {0x08, 0xFF08},  // BackSpace
    {0x09, 0xFF09},  // Tab
    {0x0C, 0xFF0B},  // Clear
    {0x0D, 0xFF0D},  // Return
    {0x10, 0xFFE1},  // Shift
    {0x11, 0xFFE3},  // Control
    {0x12, 0xFFE9},  // Alt
    {0x13, 0xFF13},  // Pause
    {0x14, 0xFFE5},  // Caps Lock
    {0x1B, 0xFF1B},  // Escape
    {0x20, 0x0020},  // space
    {0x21, 0xFF55},  // Page Up
    {0x22, 0xFF56},  // Page Down
    {0x23, 0xFF57},  // End
    {0x24, 0xFF50},  // Home
    {0x25, 0xFF51},  // Left
    {0x26, 0xFF52},  // Up
    {0x27, 0xFF53},  // Right
    {0x28, 0xFF54},  // Down
    {0x2C, 0xFF61},  // Print
    {0x2D, 0xFF63},  // Insert
    {0x2E, 0xFFFF},  // Delete
    {0x5D, 0xFF67},  // Menu
    {0x6A, 0xFFAA},  // KP_Multiply
    {0x6B, 0xFFAB},  // KP_Add
    {0x6C, 0xFFAC},  // KP_Separator
    {0x6D, 0xFFAD},  // KP_Subtract
    {0x6E, 0xFFAE},  // KP_Decimal
    {0x6F, 0xFFAF},  // KP_Divide
    {0x90, 0xFF7F},  // Num Lock
    {0x91, 0xFF14},  // Scroll Lock
    {0xBA, 0x003B},  // semicolon
    {0xBB, 0x003D},  // equal
    {0xBC, 0x002C},  // comma
    {0xBD, 0x002D},  // minus
    {0xBE, 0x002E},  // period
    {0xBF, 0x002F},  // slash
    {0xC0, 0x0060},  // grave
    {0xDB, 0x005B},  // bracketleft
    {0xDC, 0x005C},  // backslash
    {0xDD, 0x005D},  // bracketright
    {0xDE, 0x0027},  // apostrophe
    {0xE2, 0x003C},  // less (the key left of Z on European keyboards)
    {0x5B, 0xFFEB},  // Super_L (the left Windows key)
    {0x5C, 0xFFEC},  // Super_R
    {0x0D, 0xFF8D},  // KP_Enter reads as Return
}};

constexpr int kNumpad0 = 0x60;
constexpr std::uint32_t kKeypad0 = 0xFFB0;
constexpr int kF1 = 0x70;
constexpr std::uint32_t kKeysymF1 = 0xFFBE;
constexpr int kFunctionKeys = 24;

}  // namespace

std::uint32_t KeysymOfVirtualKey(int virtualKey) {
  if (virtualKey >= '0' && virtualKey <= '9') return static_cast<std::uint32_t>(virtualKey);
  if (virtualKey >= 'A' && virtualKey <= 'Z') return static_cast<std::uint32_t>(virtualKey - 'A' + 'a');
  if (virtualKey >= kNumpad0 && virtualKey < kNumpad0 + 10) return kKeypad0 + static_cast<std::uint32_t>(virtualKey - kNumpad0);
  if (virtualKey >= kF1 && virtualKey < kF1 + kFunctionKeys) return kKeysymF1 + static_cast<std::uint32_t>(virtualKey - kF1);
  for (const auto& pair : kNamedKeys)
    if (pair.virtualKey == virtualKey) return pair.keysym;
  return 0;
}

int VirtualKeyOfKeysym(std::uint32_t keysym) {
  if (keysym >= '0' && keysym <= '9') return static_cast<int>(keysym);
  if (keysym >= 'a' && keysym <= 'z') return static_cast<int>(keysym - 'a' + 'A');
  if (keysym >= 'A' && keysym <= 'Z') return static_cast<int>(keysym);
  if (keysym >= kKeypad0 && keysym < kKeypad0 + 10) return kNumpad0 + static_cast<int>(keysym - kKeypad0);
  if (keysym >= kKeysymF1 && keysym < kKeysymF1 + kFunctionKeys) return kF1 + static_cast<int>(keysym - kKeysymF1);
  for (const auto& pair : kNamedKeys)
    if (pair.keysym == keysym) return pair.virtualKey;
  return 0;
}

}  // namespace vrk::x11
