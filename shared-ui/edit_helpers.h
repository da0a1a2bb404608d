// The editor helpers: one way to read and write the text of any of the
// programs' edit controls (the rich edit, other text edits, line edits, grid
// cells, list items) whatever text format the control shows.
//
// Text crosses these helpers as 8-bit text of a language in one of the text
// formats (0 the language's own script, 1 transcription, 2..4
// transliterations, 5 and 6 spellings by ear, 7 engine text) and is converted
// to and from the control's format and its UTF-16 text. Every Qt control is
// Unicode, so no text is ever typed by keystrokes or copied line by line.
// Positions are the control's own, 0-based, unless a helper says 1-based.
// Controls of another kind are left alone (setters) or give empty text and
// -1 (getters). UI thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/foundations/editor_services.h"
#include "rich_edit.h"

class QListWidget;
class QTableWidget;
class QWidget;

namespace vrk {

// The language whose code page converts a control's text: Polish for a
// control that shows a format other than the script, else the language.
int CodePageLanguage(int language, int format);

// The whole text of a control in a text format (paragraph breaks as CR LF).
std::string GetEditText(const QWidget* control, int language, int textFormat, int controlFormat);
// Replaces the whole text, or the selection, with text in a text format.
void SetEditText(QWidget* control, std::string_view text, int language, int textFormat, int controlFormat);
void InsertEditText(QWidget* control, std::string_view text, int language, int textFormat, int controlFormat);
// Replaces the selection with UTF-16 text.
void InsertEditTextW(QWidget* control, std::u16string_view text);

// A grid cell's and a list item's text, converted the same way; the list
// item may carry a UTF-16 suffix.
void SetGridCell(QTableWidget* grid, int column, int row, std::string_view text, int language, int textFormat,
                 int controlFormat);
void AddListItem(QListWidget* list, std::string_view text, int language, int textFormat, int controlFormat,
                 std::u16string_view suffix = {});

// count characters from the 1-based start, in the wanted format (paragraph
// breaks as CR); as UTF-16.
std::string GetEditTextRange(const QWidget* control, int start, int count, int wantedFormat, int controlFormat,
                             int language);
std::u16string GetEditTextRangeW(const QWidget* control, int start, int count);

// The character under a point of the rich edit's viewport, -1 past the end
// of its line.
int CharIndexAtPoint(RichEdit& edit, int x, int y);
// The word under a point: the text of 200 characters from 99 before the
// character there (not before the first), and the word around that character
// by the word rule of the engine; its absolute start and end (exclusive),
// -1 and -1 when there is none.
std::string GetWordAtPoint(RichEdit& edit, int x, int y, int language, int controlFormat, int& start, int& end);

// The start of the paragraph holding the position and the position of its
// break (the end of the text for the last one).
void ParagraphBounds(const QWidget* control, int position, int& start, int& end);

int GetSelStart(const QWidget* control);
void SetSelStart(QWidget* control, int position);
void SetSelLength(QWidget* control, int length);
int GetEditTextLength(const QWidget* control);

// How FindEditText searches.
struct FindOptions {
  bool WholeWord = false;
  bool MatchCase = false;
};
// The first occurrence of 8-bit text of a language within start..start+length
// (length -1: to the end) of a rich edit; -1 when absent and for other controls.
int FindEditText(const QWidget* control, std::string_view text, int language, FindOptions options, int start,
                 int length);

// Begins (begin set) or ends an update of a rich edit: it redraws once at the
// end of the outermost one.
void BeginEditUpdate(QWidget* control, bool begin);
// Read-only and plain-text mode of rich edits; other controls are left alone.
bool GetEditReadOnly(const QWidget* control);
void SetEditReadOnly(QWidget* control, bool readOnly);
void SetRichEditPlainText(QWidget* control, bool plain);

// The engine's editor helpers over the programs' controls, installed at
// start-up: text goes into a rich edit converted from its format.
class QtEditorServices final : public EditorServices {
 public:
  void InsertEditText(std::string_view text, EditControl& control, int language, int textFormat,
                      int controlFormat) override;
  // Converts 8-bit text of a language between two text formats: unchanged
  // when they are equal, when the source format is one that cannot be read
  // back (1, 5, 6) and for every language but Russian.
  std::string ConvertTextFormat(std::string_view text, int language, int from, int to) override;
};

}  // namespace vrk
