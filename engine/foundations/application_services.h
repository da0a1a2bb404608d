// The services of the application that the engine calls up into: the question
// box, the edit controls and the editor helpers that work on them, the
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
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// --- Fonts and text attributes ----------------------------------------------

// Font styles as a bit set.
inline constexpr int kFontBold = 1;
inline constexpr int kFontItalic = 2;
inline constexpr int kFontUnderline = 4;
inline constexpr int kFontStrikeOut = 8;

// Windows font character sets the settings use.
inline constexpr int kAnsiCharset = 0;
inline constexpr int kDefaultCharset = 1;
inline constexpr int kSymbolCharset = 2;
inline constexpr int kTurkishCharset = 162;
inline constexpr int kRussianCharset = 204;
inline constexpr int kEastEuropeCharset = 238;

// Colours are Windows colour values 0x00BBGGRR.
inline constexpr std::uint32_t kColorBlack = 0x000000;
inline constexpr std::uint32_t kColorRed = 0x0000FF;
inline constexpr std::uint32_t kColorWhite = 0xFFFFFF;

// A font, or the text attributes of a rich edit's text: face, size in points,
// character set, styles and colour.
struct TFont {
  std::string Name = "Arial";
  int Size = 8;
  int Charset = kDefaultCharset;
  int Style = 0;  // kFontBold | kFontItalic | ...
  std::uint32_t Color = kColorBlack;

  bool operator==(const TFont&) const = default;
};

// --- Edit controls -----------------------------------------------------------

// The kinds of control the helpers tell apart: single-line edits, rich edits
// (both with or without Unicode), and anything else.
enum class ControlKind { Other, Edit, UnicodeEdit, RichEdit, UnicodeRichEdit };

// A rectangle on the screen (edges included).
struct ScreenRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// A control of a window as the helpers reach it. The program wraps its
// widgets; attribute calls on a control that has no such attribute are
// ignored by the adapter.
class EditControl {
 public:
  virtual ~EditControl() = default;
  virtual ControlKind Kind() const = 0;
  // The tag number of the control (the language of an edit field).
  virtual int Tag() const = 0;
  virtual bool ReadOnly() const = 0;
  virtual void SetReadOnly(bool readOnly) = 0;

  // Replaces the selection (inserts at the caret) with 8-bit or wide text.
  virtual void ReplaceSelection(std::string_view text) = 0;
  virtual void ReplaceSelectionW(std::u16string_view text) = 0;
  // Sends one character message: the byte as the character code, repeat count 1.
  virtual void SendCharacter(unsigned char code) = 0;
  // Appends a line of text at the end of the control.
  virtual void AppendLine(std::u16string_view line) = 0;

  // The control's own font.
  virtual TFont Font() const = 0;
  virtual void SetFont(const TFont& font) = 0;
  // Rich edits: the default text attributes and those of the selection.
  virtual TFont DefaultAttributes() const = 0;
  virtual void SetDefaultAttributes(const TFont& attributes) = 0;
  virtual TFont SelectionAttributes() const = 0;
  virtual void SetSelectionAttributes(const TFont& attributes) = 0;
  // Raises (positive) or lowers the selected text by this many twips; only
  // the offset changes.
  virtual void SetSelectionOffset(int twips) = 0;
  // The control's background colour.
  virtual std::uint32_t BackgroundColor() const = 0;
  // The control's client area in screen coordinates.
  virtual ScreenRect ClientRectOnScreen() const = 0;
};

// The control is a single-line edit, or a rich edit (Unicode or plain).
bool IsEditKind(ControlKind kind);
bool IsRichEditKind(ControlKind kind);

// --- The editor helpers of the translator -------------------------------------

// Text formats of ConvertTextFormat: 0 the language's own script, 1
// transcription, 2..4 transliterations, 5 and 6 spellings by ear, 7 the
// engine's internal Latin form.
inline constexpr int kTextFormatScript = 0;
inline constexpr int kTextFormatEngine = 7;

// The editor helpers of the translator application.
class EditorServices {
 public:
  virtual ~EditorServices() = default;
  // Converts a text of a language written in a non-Latin script between two
  // text formats; other languages and equal formats come back unchanged.
  virtual std::string ConvertTextFormat(std::string_view text, int language, int from, int to) = 0;
  // Converts the text from its format to the control's format, then replaces
  // the control's selection with it: Unicode controls get wide text in the
  // language's code page, others the 8-bit text.
  virtual void InsertEditText(std::string_view text, EditControl& edit, int language, int textFormat,
                              int controlFormat) = 0;
  // Replaces the selection with wide text (8-bit in the language's code page
  // for controls without Unicode).
  virtual void InsertEditTextW(std::u16string_view text, EditControl& edit, int language) = 0;
  // The read-only state of a rich edit; false for any other control.
  virtual bool GetEditReadOnly(const EditControl& edit) = 0;
  // Sets the read-only state of a rich edit; other controls are left alone.
  virtual void SetEditReadOnly(EditControl& edit, bool readOnly) = 0;
  // Kind 0 superscript (+60 twips), 1 subscript (-60), 2 normal (0).
  virtual void SetSelectionBaseline(EditControl& edit, int kind) = 0;
};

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

void InstallEditorServices(std::shared_ptr<EditorServices> service);
void InstallQuestionDialog(std::shared_ptr<QuestionDialog> service);
void InstallApplicationShell(std::shared_ptr<ApplicationShell> service);
void InstallKeyboardLayouts(std::shared_ptr<KeyboardLayouts> service);
void InstallHotKeyService(std::shared_ptr<HotKeyService> service);
void InstallStartupEntries(std::shared_ptr<StartupEntries> service);
void InstallBroadcastService(std::shared_ptr<BroadcastService> service);

std::shared_ptr<EditorServices> Editor();              // null when none is installed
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
// The text unchanged without editor services.
std::string ConvertTextFormat(std::string_view text, int language, int from, int to);
void InsertEditText(std::string_view text, EditControl& edit, int language, int textFormat, int controlFormat);
void InsertEditTextW(std::u16string_view text, EditControl& edit, int language);
bool GetEditReadOnly(const EditControl& edit);
void SetEditReadOnly(EditControl& edit, bool readOnly);
void SetSelectionBaseline(EditControl& edit, int kind);
void ProcessPendingMessages();

}  // namespace vrk
