// The desktop services the engine's helpers use, as small interfaces that a
// program installs at start-up (its Qt or X11 adapters); tests install scripted
// fakes. The engine itself never talks to a window system.
//
// Without an installed service: the clipboard is empty, key strokes go
// nowhere, no font is known, waiting just sleeps, and documents and addresses
// open through the default opener, which runs `xdg-open` (and programs
// directly) by fork and exec, each argument passed as one argv entry and never
// through a shell.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vrk {

// The system clipboard.
class ClipboardService {
 public:
  virtual ~ClipboardService() = default;
  // The clipboard's text, or nothing when it holds no text.
  virtual std::optional<std::u16string> GetText() = 0;
  virtual void Clear() = 0;
  // Everything the clipboard holds, in every format, for Restore.
  virtual std::any Save() = 0;
  virtual void Restore(const std::any& saved) = 0;
};

// The text the user has selected in whichever program (on X11 the PRIMARY
// selection), read without touching the clipboard.
class SelectionService {
 public:
  virtual ~SelectionService() = default;
  // The selected text, or nothing when no program has a selection.
  virtual std::optional<std::u16string> SelectedText() = 0;
};

// Opens documents and addresses with the desktop's opener and starts programs.
class DesktopOpener {
 public:
  virtual ~DesktopOpener() = default;
  // Opens a file or an address (https:, mailto:) with its application; true
  // when the opener was started.
  virtual bool OpenDocument(const std::string& pathOrAddress) = 0;
  // Starts a program with its arguments; true when it was started.
  virtual bool RunProgram(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

// Virtual-key codes of the keyboard interface (the numbering the helpers and
// the settings store): the adapter maps them to its platform's keys.
namespace vk {
inline constexpr int kEnter = 0x0D;
inline constexpr int kShift = 0x10;
inline constexpr int kControl = 0x11;
inline constexpr int kAlt = 0x12;
inline constexpr int kPageUp = 0x21;
inline constexpr int kPageDown = 0x22;
inline constexpr int kEnd = 0x23;
inline constexpr int kHome = 0x24;
inline constexpr int kLeft = 0x25;
inline constexpr int kUp = 0x26;
inline constexpr int kRight = 0x27;
inline constexpr int kDown = 0x28;
inline constexpr int kInsert = 0x2D;
inline constexpr int kDelete = 0x2E;
inline constexpr int kF1 = 0x70;
}  // namespace vk

// The key and shift state that type a character in the current layout
// (shift bits: 1 Shift, 2 Control, 4 Alt).
struct KeyForCharacter {
  int virtualKey;
  int shiftState;
};

// Keyboard state, keyboard layouts and simulated key strokes.
class KeyboardService {
 public:
  virtual ~KeyboardService() = default;
  // Sends one simulated key event to the program that has the focus.
  virtual void SendKey(int virtualKey, bool down) = 0;
  virtual bool IsKeyDown(int virtualKey) = 0;
  virtual bool IsCapsLockOn() = 0;
  // How the current layout types an engine character, or nothing.
  virtual std::optional<KeyForCharacter> KeyFor(char character) = 0;
  // Loads (without activating) the layout of a Windows layout name such as
  // "00000415"; a handle, or 0 when it cannot be loaded.
  virtual std::uintptr_t LoadLayout(const std::string& layoutName) = 0;
};

// The installed fonts.
class FontCatalogue {
 public:
  virtual ~FontCatalogue() = default;
  // The Windows character-set numbers in which the font family exists.
  virtual std::vector<int> CharsetsOfFamily(const std::string& family) = 0;
};

// Waiting on the UI thread while its messages go on being processed.
class MessagePump {
 public:
  virtual ~MessagePump() = default;
  virtual void ProcessMessagesFor(int milliseconds) = 0;
};

// Installing a service (null restores the default) and getting the installed one.
void InstallClipboardService(std::shared_ptr<ClipboardService> service);
void InstallSelectionService(std::shared_ptr<SelectionService> service);
void InstallDesktopOpener(std::shared_ptr<DesktopOpener> service);
void InstallKeyboardService(std::shared_ptr<KeyboardService> service);
void InstallFontCatalogue(std::shared_ptr<FontCatalogue> service);
void InstallMessagePump(std::shared_ptr<MessagePump> service);

std::shared_ptr<ClipboardService> Clipboard();    // null when none is installed
std::shared_ptr<SelectionService> Selection();    // null when none is installed
std::shared_ptr<DesktopOpener> Opener();          // the default opener when none is installed
std::shared_ptr<KeyboardService> Keyboard();      // null when none is installed
std::shared_ptr<FontCatalogue> Fonts();           // null when none is installed
std::shared_ptr<MessagePump> Messages();          // null when none is installed

// The default opener: `xdg-open` for documents; programs run directly. Each
// starts detached (no zombie is left) through fork and exec; the result says
// whether the exec succeeded.
class XdgOpener final : public DesktopOpener {
 public:
  bool OpenDocument(const std::string& pathOrAddress) override;
  bool RunProgram(const std::string& program, const std::vector<std::string>& arguments) override;
};

// Starts a program detached with exactly these argv entries (argv[0] is the
// program, looked up in PATH when it has no '/'); true when exec succeeded.
bool SpawnDetached(const std::vector<std::string>& argv);

}  // namespace vrk
