/*
 * Gives engine code one set of editor calls whose behaviour the program can replace. The free
 * functions look up the helper through Editor() at the time of the call and forward to it, so a
 * newly installed helper serves the next call. The EditorServices bodies are the defaults for
 * helpers that don't override them, and they choose what to do from the control's kind.
 */
#include "editor_services.h"

#include <mutex>

#include "code_pages.h"
#include "installed_service.h"

namespace vrk {
namespace {

// Inserts the text as it is: without the application there is no format
// conversion.
class PlainEditorServices final : public EditorServices {
 public:
  // Language and both formats are ignored here. An empty text returns early, so the current
  // selection isn't replaced with nothing.
  void InsertEditText(std::string_view text, EditControl& control, int, int, int) override {
    if (!text.empty()) control.ReplaceSelection(text);
  }
};

}  // namespace

void InstallEditorServices(std::shared_ptr<EditorServices> services) { service_slot::Install(std::move(services)); }

// The returned pointer shares ownership, so the helper stays alive for the caller even if another
// one is installed meanwhile.
std::shared_ptr<EditorServices> Editor() {
  static const auto plain = std::make_shared<PlainEditorServices>();
  auto installed = service_slot::Installed<EditorServices>();
  return installed ? installed : plain;
}

void InsertEditText(std::string_view text, EditControl& control, int language, int textFormat, int controlFormat) {
  Editor()->InsertEditText(text, control, language, textFormat, controlFormat);
}

std::string ConvertTextFormat(std::string_view text, int language, int from, int to) {
  return Editor()->ConvertTextFormat(text, language, from, to);
}

void InsertEditTextW(std::u16string_view text, EditControl& control, int language) {
  Editor()->InsertEditTextW(text, control, language);
}

bool GetEditReadOnly(const EditControl& control) { return Editor()->GetEditReadOnly(control); }

void SetEditReadOnly(EditControl& control, bool readOnly) { Editor()->SetEditReadOnly(control, readOnly); }

void SetSelectionBaseline(EditControl& control, int kind) { Editor()->SetSelectionBaseline(control, kind); }

bool IsEditKind(ControlKind kind) { return kind == ControlKind::Edit || kind == ControlKind::UnicodeEdit; }
bool IsRichEditKind(ControlKind kind) { return kind == ControlKind::RichEdit || kind == ControlKind::UnicodeRichEdit; }
bool IsUnicodeKind(ControlKind kind) { return kind == ControlKind::UnicodeEdit || kind == ControlKind::UnicodeRichEdit; }

std::string EditorServices::ConvertTextFormat(std::string_view text, int, int, int) { return std::string(text); }

// The kind decides because a control that keeps EditControl's default ReplaceSelectionW would
// silently drop wide text.
void EditorServices::InsertEditTextW(std::u16string_view text, EditControl& control, int language) {
  if (IsUnicodeKind(control.Kind()))
    control.ReplaceSelectionW(text);
  else
    control.ReplaceSelection(WideToAnsiText(text, language));
}

bool EditorServices::GetEditReadOnly(const EditControl& control) {
  return IsRichEditKind(control.Kind()) && control.ReadOnly();
}

void EditorServices::SetEditReadOnly(EditControl& control, bool readOnly) {
  if (IsRichEditKind(control.Kind())) control.SetReadOnly(readOnly);
}

void EditorServices::SetSelectionBaseline(EditControl& control, int kind) {
  // A kind other than 0 or 1 resets the offset to 0.
  control.SetSelectionOffset(kind == 0 ? 60 : kind == 1 ? -60 : 0);
}

void TextLinesControl::AddLine(std::string_view line) {
  text_ += line;
  text_ += '\n';
}

void TextLinesControl::ReplaceSelection(std::string_view text) { text_ += text; }

// "a\nb" and "a\nb\n" both give two lines, "\n" gives one empty line, and an empty text gives
// none. After an unfinished last line, from becomes size + 1, which ends the loop.
std::vector<std::string> TextLinesControl::Lines() const {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text_.size()) {
    std::size_t end = text_.find('\n', from);
    if (end == std::string::npos) end = text_.size();
    lines.emplace_back(text_.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

}  // namespace vrk
