// The editor helpers of the translator application that engine code calls,
// as a small interface the program installs at start-up (its Qt adapter);
// tests and command-line tools use the text-collecting control below. The
// engine never talks to a window system.
//
// An edit control is seen through EditControl: lines can be appended and the
// selection replaced. Text formats are those of the application's format
// conversion: 0 the language's own script, 1 transcription, 2..4
// transliterations, 5 and 6 spellings by ear, 7 the engine's internal form.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// A multi-line edit control of the application, as engine code writes into it.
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
};

// The editor helpers of the application.
class EditorServices {
 public:
  virtual ~EditorServices() = default;
  // Converts the text of a language from its format to the control's format
  // and replaces the control's selection with it. Nothing happens for an
  // empty text.
  virtual void InsertEditText(std::string_view text, EditControl& control, int language, int textFormat,
                              int controlFormat) = 0;
};

// Installs the application's helpers (null restores the default, which
// inserts the text unconverted); Editor() is never null.
void InstallEditorServices(std::shared_ptr<EditorServices> services);
std::shared_ptr<EditorServices> Editor();

// InsertEditText of the installed helpers.
void InsertEditText(std::string_view text, EditControl& control, int language, int textFormat, int controlFormat);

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
