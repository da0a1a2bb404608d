#include "application_service_fakes.h"

#include "code_pages.h"
#include "russian_notation.h"

namespace vrk {

int ScriptedQuestionDialog::Ask(DialogOwner owner, std::u16string_view text, bool progressBar, bool dontShowAgain,
                                int alignment, int kind) {
  questions.push_back({owner, std::u16string(text), progressBar, dontShowAgain, alignment, kind});
  // Notices return before the queue is read, so a scripted answer is used up only by a modal
  // question.
  if (kind == kQuestionNotice || kind == kQuestionNoticeButton) {
    noticeOpen = true;
    return kModalNone;
  }
  if (answers.empty()) return defaultAnswer;
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

void ScriptedQuestionDialog::Close() {
  noticeOpen = false;
  ++closeCount;
}

void FakeEditControl::ReplaceSelection(std::string_view text) {
  // The attributes, offset and read-only flag are copied into the run, so later changes to the
  // control leave earlier runs as they were. A read-only control still records the text.
  runs.push_back({RunKind::Bytes, std::string(text), {}, selection_, offset_, readOnly_});
}

void FakeEditControl::ReplaceSelectionW(std::u16string_view text) {
  runs.push_back({RunKind::Wide, {}, std::u16string(text), selection_, offset_, readOnly_});
}

void FakeEditControl::SendCharacter(unsigned char code) {
  runs.push_back({RunKind::Character, std::string(1, static_cast<char>(code)), {}, selection_, offset_, readOnly_});
}

void FakeEditControl::AddLine(std::string_view line) { addedLines.emplace_back(line); }

std::u16string FakeEditControl::WideText(int language) const {
  std::u16string text;
  for (const auto& run : runs) text += run.kind == RunKind::Wide ? run.wide : AnsiToWideText(run.bytes, language, true);
  return text;
}

std::string FakeEditorServices::ConvertTextFormat(std::string_view text, int language, int from, int to) {
  calls.push_back("ConvertTextFormat " + std::to_string(language) + " " + std::to_string(from) + " " +
                  std::to_string(to));
  return ConvertRussianNotation(text, language, from, to);
}

void FakeEditorServices::InsertEditText(std::string_view text, EditControl& edit, int language, int textFormat,
                                        int controlFormat) {
  calls.push_back("InsertEditText " + std::to_string(language) + " " + std::to_string(textFormat) + " " +
                  std::to_string(controlFormat));
  // Calls the converter directly rather than ConvertTextFormat, so one insertion adds one log
  // entry. An empty text is logged too, but never reaches the control.
  const std::string converted = ConvertRussianNotation(text, language, textFormat, controlFormat);
  if (text.empty()) return;
  if (IsUnicodeKind(edit.Kind()))
    edit.ReplaceSelectionW(AnsiToWideText(converted, language, true));
  else
    edit.ReplaceSelection(converted);
}

void FakeEditorServices::InsertEditTextW(std::u16string_view text, EditControl& edit, int language) {
  calls.push_back("InsertEditTextW " + std::to_string(language));
  // The qualified call runs the base class's version; an unqualified one would call this override
  // again without end.
  EditorServices::InsertEditTextW(text, edit, language);
}

void FakeEditorServices::SetSelectionBaseline(EditControl& edit, int kind) {
  calls.push_back("SetSelectionBaseline " + std::to_string(kind));
  EditorServices::SetSelectionBaseline(edit, kind);
}

bool FakeHotKeyService::Register(int id, int key, int modifiers) {
  ++registerCalls;
  if (!available) return false;
  if (heldByOthers.count({key, modifiers}) != 0) return false;
  // An id may register its own combination again or move to a new one. With id 1 holding (65, 2),
  // id 2 is refused (65, 2), while id 1 gets true.
  for (const auto& [otherId, combination] : registered)
    if (otherId != id && combination == std::make_pair(key, modifiers)) return false;
  registered[id] = {key, modifiers};
  return true;
}

bool FakeStartupEntries::Write(std::string_view name, const std::string& program,
                               const std::vector<std::string>& arguments) {
  // The program comes first, then its arguments: "app" with {"-q"} is stored as {"app", "-q"},
  // replacing an earlier entry of that name.
  std::vector<std::string> entry{program};
  entry.insert(entry.end(), arguments.begin(), arguments.end());
  entries[std::string(name)] = entry;
  return true;
}

}  // namespace vrk
