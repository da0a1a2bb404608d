// The services of the application that the engine calls up into (besides the
// edit controls and editor helpers of editor_services.h): the question box, the
// application window (title, icon, cursor, pending messages, screen fonts),
// keyboard layouts, the global hot key, the start of a program at logon, and
// the broadcast of messages to the other running programs.
//
// Each is a small interface that the program installs at start-up (its Qt and
// platform adapters); tests install the scripted fakes of
// application_service_fakes.h. Without an installed service the calls do
// nothing and give neutral results (see each accessor), except the start at
// logon, which defaults to the XDG autostart folder.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor_services.h"

namespace vrk {

// --- The question box --------------------------------------------------------

// Which window a question box is centred over.
enum class DialogOwner { None, ActiveForm, MainForm };

// Question kinds: 0 OK, 1 Yes/No, 2 Yes/No/Cancel (modal); 3 a notice without
// buttons and 4 a notice with one button (not modal, return 0 at once).
inline constexpr int kQuestionOk = 0;
inline constexpr int kQuestionYesNo = 1;
inline constexpr int kQuestionYesNoCancel = 2;
inline constexpr int kQuestionNotice = 3;
inline constexpr int kQuestionNoticeButton = 4;
// Text alignments.
inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignRight = 1;
inline constexpr int kAlignCentre = 2;
// Modal results.
inline constexpr int kModalNone = 0;
inline constexpr int kModalOk = 1;
inline constexpr int kModalCancel = 2;
inline constexpr int kModalYes = 6;
inline constexpr int kModalNo = 7;

// The one question box of the application.
class QuestionDialog {
 public:
  virtual ~QuestionDialog() = default;
  // Shows the box; the modal result for kinds 0..2, 0 for the notices.
  virtual int Ask(DialogOwner owner, std::u16string_view text, bool progressBar, bool dontShowAgain,
                  int alignment, int kind) = 0;
  // Closes a notice shown with kind 3 or 4.
  virtual void Close() = 0;
};

// --- The application window ----------------------------------------------------

// The application object of the program.
class ApplicationShell {
 public:
  virtual ~ApplicationShell() = default;
  // The program runs inside another program (the mail add-in): no title, no icon.
  virtual bool RunsAsLibrary() = 0;
  virtual void SetTitle(std::u16string_view title) = 0;
  // Loads the icon from the program's raw-data resource; false when missing.
  virtual bool LoadIcon(std::string_view resourceName) = 0;
  // Whether the main form is shown at start.
  virtual void SetShowMainForm(bool show) = 0;
  // Makes the Unicode hint window the application's hint window.
  virtual void UseUnicodeHints() = 0;
  // Processes pending messages.
  virtual void ProcessMessages() = 0;
  // The hourglass (true) or the default screen cursor.
  virtual void SetBusyCursor(bool busy) = 0;
  // The screen's hint, icon and menu fonts take this font.
  virtual void ApplyScreenFonts(const TFont& font) = 0;
  // The mouse cursor's screen position.
  virtual void CursorPos(int& x, int& y) = 0;
};

// --- Menus ------------------------------------------------------------------------

// A menu item of a window, as the settings add entries under it.
class MenuItem {
 public:
  virtual ~MenuItem() = default;
  // Creates a Unicode item owned by this one at the position, with its
  // caption, tag and click handler; the new item (owned by the menu).
  virtual MenuItem* InsertItem(int position, std::u16string_view caption, int tag,
                               std::function<void(MenuItem&)> onClick) = 0;
  virtual void SetCaption(std::u16string_view caption) = 0;
  virtual int Tag() const = 0;
};

// --- Keyboard layouts and the hot key --------------------------------------------

// Keyboard layouts of the UI thread.
class KeyboardLayouts {
 public:
  virtual ~KeyboardLayouts() = default;
  virtual std::uintptr_t CurrentLayout() = 0;
  virtual void ActivateLayout(std::uintptr_t layout) = 0;
};

// System-wide hot keys registered with the application window.
class HotKeyService {
 public:
  virtual ~HotKeyService() = default;
  // Registers a key (virtual key code) with modifiers (1 Alt, 2 Control,
  // 4 Shift) under an id; false when another program holds it.
  virtual bool Register(int id, int key, int modifiers) = 0;
  virtual void Unregister(int id) = 0;
  // Whether this desktop has system-wide hot keys at all (Wayland has none:
  // there every Register fails).
  virtual bool Available() const { return true; }
};

// --- Start at logon -----------------------------------------------------------

// The entries that start programs when the user logs on.
class StartupEntries {
 public:
  virtual ~StartupEntries() = default;
  virtual bool Exists(std::string_view name) = 0;
  // Writes the entry that starts the program with these arguments.
  virtual bool Write(std::string_view name, const std::string& program, const std::vector<std::string>& arguments) = 0;
  virtual bool Delete(std::string_view name) = 0;
};

// The default start entries: one "<name>.desktop" file per entry in the XDG
// autostart folder ($XDG_CONFIG_HOME/autostart, else ~/.config/autostart).
class XdgAutostartEntries final : public StartupEntries {
 public:
  bool Exists(std::string_view name) override;
  bool Write(std::string_view name, const std::string& program, const std::vector<std::string>& arguments) override;
  bool Delete(std::string_view name) override;
  // The file of an entry.
  static std::string EntryFile(std::string_view name);
};

// --- Messages to the other running programs ------------------------------------

// Posts a registered message to every running program of the user (this one
// included), without waiting for any of them.
class BroadcastService {
 public:
  virtual ~BroadcastService() = default;
  virtual bool Post(std::string_view messageName, std::int32_t first, std::int32_t second) = 0;
};

// --- Installing ------------------------------------------------------------------

void InstallQuestionDialog(std::shared_ptr<QuestionDialog> service);
void InstallApplicationShell(std::shared_ptr<ApplicationShell> service);
void InstallKeyboardLayouts(std::shared_ptr<KeyboardLayouts> service);
void InstallHotKeyService(std::shared_ptr<HotKeyService> service);
void InstallStartupEntries(std::shared_ptr<StartupEntries> service);
void InstallBroadcastService(std::shared_ptr<BroadcastService> service);

std::shared_ptr<QuestionDialog> Questions();           // null when none is installed
std::shared_ptr<ApplicationShell> Shell();             // null when none is installed
std::shared_ptr<KeyboardLayouts> Layouts();            // null when none is installed
std::shared_ptr<HotKeyService> HotKeys();              // null when none is installed
std::shared_ptr<StartupEntries> Startup();             // the XDG autostart entries when none is installed
std::shared_ptr<BroadcastService> Broadcasts();        // null when none is installed

// The calls of the settings and helpers, each doing nothing (or giving the
// neutral result) without an installed service.

// The question box; kModalNone without a dialog.
int AskQuestion(DialogOwner owner, std::u16string_view text, bool progressBar, bool dontShowAgain, int alignment,
                int kind);
void CloseQuestion();
void ProcessPendingMessages();

// Whether a global hot key can be registered here at all: a hot-key service
// is installed and its desktop has hot keys.
bool GlobalHotKeysAvailable();
// The interface text that says why a hot key was refused: 133, "The selected
// shortcut is used by another application", or, where there are no global
// hot keys, kTextNoGlobalHotKeys.
inline constexpr int kTextNoGlobalHotKeys = 2278;
int HotKeyRefusalText();

}  // namespace vrk
