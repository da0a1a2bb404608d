// The editor helpers of the translator application that engine code calls,
// as a small interface the program installs at start-up (its Qt adapter);
// tests and command-line tools use the text-collecting control below (and the
// fakes of application_service_fakes.h). The engine never talks to a window
// system.
//
// An edit control is seen through EditControl: lines can be appended, the
// selection replaced, and the attributes that the settings' helpers set (read
// only state, fonts, text attributes, baseline) reached. Text formats are
// those of the application's format conversion: 0 the language's own script,
// 1 transcription, 2..4 transliterations, 5 and 6 spellings by ear, 7 the
// engine's internal form.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// The text formats of the format conversion.
inline constexpr int kTextFormatScript = 0;
inline constexpr int kTextFormatEngine = 7;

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

// The control is a single-line edit, or a rich edit (Unicode or plain).
bool IsEditKind(ControlKind kind);
bool IsRichEditKind(ControlKind kind);
// The control takes wide text (a Unicode edit or rich edit).
bool IsUnicodeKind(ControlKind kind);

// A rectangle on the screen (edges included).
struct ScreenRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// A control of the application, as engine code writes into it. Only
// AddLine and ReplaceSelection are required; a control without one of the
// other attributes keeps the defaults (kind Other, tag 0, not read-only, the
// attribute calls ignored).
class EditControl {
 public:
  virtual ~EditControl() = default;
  // Brackets a run of changes, so the control redraws once.
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}
  // Appends one line of engine text.
  virtual void AddLine(std::string_view line) = 0;
  // Replaces the selection (inserts at the caret) with engine text.
  virtual void ReplaceSelection(std::string_view text) = 0;

  virtual ControlKind Kind() const { return ControlKind::Other; }
  // The tag number of the control (the language of an edit field).
  virtual int Tag() const { return 0; }
  virtual bool ReadOnly() const { return false; }
  virtual void SetReadOnly(bool /*readOnly*/) {}
  // Replaces the selection with wide text.
  virtual void ReplaceSelectionW(std::u16string_view /*text*/) {}
  // Sends one character message: the byte as the character code, repeat count 1.
  virtual void SendCharacter(unsigned char /*code*/) {}
  // The control's own font.
  virtual TFont Font() const { return {}; }
  virtual void SetFont(const TFont& /*font*/) {}
  // Rich edits: the default text attributes and those of the selection.
  virtual TFont DefaultAttributes() const { return {}; }
  virtual void SetDefaultAttributes(const TFont& /*attributes*/) {}
  virtual TFont SelectionAttributes() const { return {}; }
  virtual void SetSelectionAttributes(const TFont& /*attributes*/) {}
  // Raises (positive) or lowers the selected text by this many twips; only
  // the offset changes.
  virtual void SetSelectionOffset(int /*twips*/) {}
  virtual std::uint32_t BackgroundColor() const { return kColorWhite; }
  // The control's client area in screen coordinates.
  virtual ScreenRect ClientRectOnScreen() const { return {}; }
};

// --- The editor helpers ----------------------------------------------------------

// The editor helpers of the application. The defaults are those of a program
// without the application: no format conversion, the text inserted as it is.
class EditorServices {
 public:
  virtual ~EditorServices() = default;
  // Converts the text of a language from its format to the control's format
  // and replaces the control's selection with it: Unicode controls get wide
  // text in the language's code page, others the 8-bit text. Nothing happens
  // for an empty text.
  virtual void InsertEditText(std::string_view text, EditControl& control, int language, int textFormat,
                              int controlFormat) = 0;
  // Converts a text of a language written in a non-Latin script between two
  // text formats; other languages and equal formats come back unchanged.
  virtual std::string ConvertTextFormat(std::string_view text, int language, int from, int to);
  // Replaces the selection with wide text (8-bit in the language's code page
  // for controls without Unicode).
  virtual void InsertEditTextW(std::u16string_view text, EditControl& control, int language);
  // The read-only state of a rich edit; false for any other control.
  virtual bool GetEditReadOnly(const EditControl& control);
  // Sets the read-only state of a rich edit; other controls are left alone.
  virtual void SetEditReadOnly(EditControl& control, bool readOnly);
  // Kind 0 superscript (+60 twips), 1 subscript (-60), 2 normal (0).
  virtual void SetSelectionBaseline(EditControl& control, int kind);
};

// Installs the application's helpers (null restores the default, which
// inserts the text unconverted); Editor() is never null.
void InstallEditorServices(std::shared_ptr<EditorServices> services);
std::shared_ptr<EditorServices> Editor();

// The calls of the installed helpers.
void InsertEditText(std::string_view text, EditControl& control, int language, int textFormat, int controlFormat);
std::string ConvertTextFormat(std::string_view text, int language, int from, int to);
void InsertEditTextW(std::u16string_view text, EditControl& control, int language);
bool GetEditReadOnly(const EditControl& control);
void SetEditReadOnly(EditControl& control, bool readOnly);
void SetSelectionBaseline(EditControl& control, int kind);

// An edit control that collects its text: the caret always stands at the
// end, AddLine writes a line and its line break, ReplaceSelection writes text
// without one.
class TextLinesControl final : public EditControl {
 public:
  void AddLine(std::string_view line) override;
  void ReplaceSelection(std::string_view text) override;
  // The whole text, lines ended by '\n'.
  const std::string& Text() const { return text_; }
  // The text cut into lines; a last line without its break counts as a line.
  std::vector<std::string> Lines() const;
  void Clear() { text_.clear(); }

 private:
  std::string text_;
};

}  // namespace vrk
