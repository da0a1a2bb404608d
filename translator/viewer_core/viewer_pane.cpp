/*
 * Puts dictionary elements and plain lines into an entry pane. WriteElement sends an element
 * through the pane's control, and in TextPane that control is the pane itself. There 8-bit text is
 * decoded by the current character set, wide text goes in as it is, and both meet in Insert, which
 * moves the caret past them.
 */
#include "viewer_pane.h"

#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_fonts.h"

namespace vrk {

namespace {

// The language whose code page a character set stands for.
int LanguageOfCharset(int charset) {
  switch (charset) {
    case kEastEuropeCharset: return kLangPolish;
    case kRussianCharset: return kLangRussian;
    case kTurkishCharset: return kLangTurkish;
    default: return kLangEnglish;
  }
}

}  // namespace

void ViewerPane::WriteElement(const EntryElement& element) {
  EditControl& edit = Control();
  if (element.Wide.empty()) {
    WriteDictionaryElement(edit, element.Text, element.Kind, element.Language, element.LineBefore, element.LineAfter,
                           element.Small);
    return;
  }
  // The kind's look first, then the characters themselves.
  WriteDictionaryElement(edit, "", element.Kind, element.Language, element.LineBefore, false, element.Small);
  // The break after the element was held back above with false, since it would otherwise land
  // before the wide characters.
  edit.ReplaceSelectionW(element.Wide);
  if (element.LineAfter) edit.AddLine("");
}

void TextPane::Insert(std::u16string_view text) {
  text_.insert(caret_, text);
  caret_ += text.size();
}

void TextPane::AddLine(std::string_view line) {
  ReplaceSelection(line);
  Insert(u"\n");
}

void TextPane::ReplaceSelection(std::string_view text) {
  Insert(AnsiToWideText(text, LanguageOfCharset(attributes_.Charset), true));
}

void TextPane::ReplaceSelectionW(std::u16string_view text) { Insert(text); }

void TextPane::Clear() {
  text_.clear();
  caret_ = 0;
}

std::vector<std::string> TextPane::Lines() const {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // Empty text gives no lines, and "a\n\nb" gives "a", an empty line and "b".
  while (from < text_.size()) {
    std::size_t end = text_.find(u'\n', from);
    if (end == std::u16string::npos) end = text_.size();
    lines.push_back(Utf16ToUtf8(std::u16string_view(text_).substr(from, end - from)));
    from = end + 1;
  }
  return lines;
}

}  // namespace vrk
