/*
 * Moves text between Qt edit widgets and 8-bit text in one of several text formats. Reading starts
 * at PositionText, which gives one UTF-16 unit per control position, and passes through
 * FromControl; writing passes through ToControl and ends in a replacement, an insertion, a grid
 * cell or a list item. The kind of widget is found by casts on each call, and nothing is
 * remembered between calls. Selection and paragraph helpers count in the same positions.
 */
#include "edit_helpers.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/russian_notation.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {

namespace {

// QString copies the characters, so the view may end right after the call; the explicit size means
// no terminator is needed.
QString ToQString(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// The document of a text edit of either kind (the rich edit is one).
QTextDocument* DocumentOf(const QWidget* control) {
  if (auto* edit = qobject_cast<const QTextEdit*>(control)) return edit->document();
  if (auto* plain = qobject_cast<const QPlainTextEdit*>(control)) return plain->document();
  return nullptr;
}

// Gives a copy of the widget's cursor: moving it changes nothing on screen until SetCursorOf hands
// it back. Other widgets give a null cursor.
QTextCursor CursorOf(const QWidget* control) {
  if (auto* edit = qobject_cast<const QTextEdit*>(control)) return edit->textCursor();
  if (auto* plain = qobject_cast<const QPlainTextEdit*>(control)) return plain->textCursor();
  return {};
}

void SetCursorOf(QWidget* control, const QTextCursor& cursor) {
  if (auto* edit = qobject_cast<QTextEdit*>(control)) edit->setTextCursor(cursor);
  if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) plain->setTextCursor(cursor);
}

// A control's whole text, one character a position (paragraph breaks as CR).
std::u16string PositionText(const QWidget* control) {
  if (auto* rich = qobject_cast<const RichEdit*>(control)) return rich->Text();
  if (const QTextDocument* document = DocumentOf(control)) {
    // Raw text marks a paragraph break with the single unit U+2029. Swapping it for CR one for one
    // keeps every index equal to a cursor position: in "a", break, "b" the "b" stays at 2.
    std::u16string text = document->toRawText().toStdU16String();
    std::replace(text.begin(), text.end(), u'\u2029', u'\r');
    return text;
  }
  if (auto* line = qobject_cast<const QLineEdit*>(control)) return line->text().toStdU16String();
  return {};
}

// The text formats differ only for Russian, which has more than one notation.
std::string ConvertFormat(std::string_view text, int language, int from, int to) {
  return ConvertRussianNotation(text, language, from, to);
}

// Wide text of a control in a text format, as 8-bit text of the language.
std::string FromControl(std::u16string_view wide, int language, int textFormat, int controlFormat) {
  // The code page must fit the format the control shows, so the text becomes 8-bit first and
  // changes format afterwards; ToControl runs the two steps in reverse.
  return ConvertFormat(WideToAnsiText(wide, CodePageLanguage(language, controlFormat)), language,
                           controlFormat, textFormat);
}

// 8-bit text in a text format as the control's wide text.
std::u16string ToControl(std::string_view text, int language, int textFormat, int controlFormat) {
  return AnsiToWideText(ConvertFormat(text, language, textFormat, controlFormat),
                        CodePageLanguage(language, controlFormat), true);
}

void ReplaceAll(QWidget* control, std::u16string_view text) {
  // Must come before the document branch: a RichEdit is a QTextEdit too and would otherwise be
  // caught there.
  if (auto* rich = qobject_cast<RichEdit*>(control)) return rich->SetText(text);
  if (QTextDocument* document = DocumentOf(control)) {
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    cursor.insertText(ToQString(text));
    return;
  }
  if (auto* line = qobject_cast<QLineEdit*>(control)) line->setText(ToQString(text));
}

}  // namespace

int CodePageLanguage(int language, int format) { return format != kTextFormatScript ? 0 : language; }

std::string GetEditText(const QWidget* control, int language, int textFormat, int controlFormat) {
  std::u16string text;
  // Breaks grow from CR to CR LF here, so offsets in the result are not control positions: three
  // units "a", CR, "b" become four.
  for (char16_t c : PositionText(control)) {
    if (c == u'\r')
      text += u"\r\n";
    else
      text += c;
  }
  return FromControl(text, language, textFormat, controlFormat);
}

void SetEditText(QWidget* control, std::string_view text, int language, int textFormat, int controlFormat) {
  ReplaceAll(control, ToControl(text, language, textFormat, controlFormat));
}

void InsertEditText(QWidget* control, std::string_view text, int language, int textFormat, int controlFormat) {
  // Empty text leaves the selection as it is instead of deleting it; InsertEditTextW has no such
  // check.
  if (text.empty()) return;
  InsertEditTextW(control, ToControl(text, language, textFormat, controlFormat));
}

void InsertEditTextW(QWidget* control, std::u16string_view text) {
  if (auto* rich = qobject_cast<RichEdit*>(control)) return rich->ReplaceSelectionW(text);
  if (DocumentOf(control)) {
    QTextCursor cursor = CursorOf(control);
    cursor.insertText(ToQString(text));
    // The copied cursor now stands behind the inserted text, and setting it puts the caret there
    // with nothing selected.
    SetCursorOf(control, cursor);
    return;
  }
  if (auto* line = qobject_cast<QLineEdit*>(control)) line->insert(ToQString(text));
}

void SetGridCell(QTableWidget* grid, int column, int row, std::string_view text, int language, int textFormat,
                 int controlFormat) {
  // The column comes before the row in this signature, while QTableWidget takes the row first.
  // Cells outside the grid are ignored.
  if (!grid || row < 0 || column < 0 || row >= grid->rowCount() || column >= grid->columnCount()) return;
  const QString cell = ToQString(ToControl(text, language, textFormat, controlFormat));
  if (QTableWidgetItem* item = grid->item(row, column))
    item->setText(cell);
  else
    grid->setItem(row, column, new QTableWidgetItem(cell));
}

void AddListItem(QListWidget* list, std::string_view text, int language, int textFormat, int controlFormat,
                 std::u16string_view suffix) {
  if (!list) return;
  // The suffix is joined after the conversion, so it reaches the list unchanged by code page or
  // format.
  list->addItem(ToQString(ToControl(text, language, textFormat, controlFormat) + std::u16string(suffix)));
}

std::u16string GetEditTextRangeW(const QWidget* control, int start, int count) {
  const std::u16string text = PositionText(control);
  // A start below 1 counts as 1. The check below keeps substr from throwing and a negative count
  // from turning into a huge one; a count past the end is cut, so start 3 and count 10 on five
  // units give the last three.
  const std::size_t from = static_cast<std::size_t>(std::max(start, 1) - 1);
  if (from >= text.size() || count <= 0) return {};
  return text.substr(from, static_cast<std::size_t>(count));
}

std::string GetEditTextRange(const QWidget* control, int start, int count, int wantedFormat, int controlFormat,
                             int language) {
  return FromControl(GetEditTextRangeW(control, start, count), language, wantedFormat, controlFormat);
}

int CharIndexAtPoint(RichEdit& edit, int x, int y) { return edit.CharIndexAtPoint(x, y); }

std::string GetWordAtPoint(RichEdit& edit, int x, int y, int language, int controlFormat, int& start, int& end) {
  // Set before anything else, so every early return reports no word.
  start = end = -1;
  const int index = edit.CharIndexAtPoint(x, y);
  if (index < 0) return {};
  constexpr int kWindow = 200;
  constexpr int kBefore = 99;
  // For index 150 the window starts at 151 - 99 = 52 and the character is number 151 - 52 + 1 =
  // 100 in it. For index 10 the start is held at 1 and the character is number 11.
  const int windowStart = std::max(index + 1 - kBefore, 1);  // 1-based
  const std::string text =
      GetEditTextRange(&edit, windowStart, kWindow, kTextFormatEngine, controlFormat, language);
  int wordStart = 0;
  int length = 0;
  std::string word = WordAround(text, language, index + 1 - windowStart + 1, wordStart, length);
  if (word.empty() || wordStart < 1) return {};
  // Both starts are 1-based, hence the two subtractions: window start 52, word start 98 and length
  // 5 give 51 + 97 = 148 and an end of 153.
  start = windowStart - 1 + wordStart - 1;
  end = start + length;
  return word;
}

void ParagraphBounds(const QWidget* control, int position, int& start, int& end) {
  const std::u16string text = PositionText(control);
  const std::size_t at = static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(text.size())));
  // At position 0, at - 1 would wrap round and search the whole text, so that case is split off. A
  // position on a break belongs to the paragraph the break ends: in "ab", CR, "cd" position 2
  // gives 0 and 2, position 3 gives 3 and 5.
  const std::size_t before = at == 0 ? std::u16string::npos : text.find_last_of(u"\r\n", at - 1);
  const std::size_t after = text.find_first_of(u"\r\n", at);
  start = before == std::u16string::npos ? 0 : static_cast<int>(before + 1);
  end = after == std::u16string::npos ? static_cast<int>(text.size()) : static_cast<int>(after);
}

int GetSelStart(const QWidget* control) {
  if (DocumentOf(control)) return CursorOf(control).selectionStart();
  // QLineEdit reports -1 as its selection start when nothing is selected, so the caret stands in
  // for it.
  if (auto* line = qobject_cast<const QLineEdit*>(control))
    return line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
  return -1;
}

void SetSelStart(QWidget* control, int position) {
  if (DocumentOf(control)) {
    QTextCursor cursor = CursorOf(control);
    // QTextCursor refuses a position outside the document, so it is clamped first. Moving without
    // KeepAnchor also drops the selection.
    cursor.setPosition(std::clamp(position, 0, GetEditTextLength(control)));
    SetCursorOf(control, cursor);
  } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
    line->setCursorPosition(position);
  }
}

void SetSelLength(QWidget* control, int length) {
  const int start = GetSelStart(control);
  if (start < 0) return;
  // The selection grows from its current start, so SetSelStart has to be called first. With ten
  // characters, start 7 and length 5 the end is held at 10; a negative length counts as 0.
  const int to = std::clamp(start + std::max(length, 0), start, GetEditTextLength(control));
  if (DocumentOf(control)) {
    QTextCursor cursor = CursorOf(control);
    cursor.setPosition(start);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    SetCursorOf(control, cursor);
  } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
    line->setSelection(start, to - start);
  }
}

int GetEditTextLength(const QWidget* control) {
  // Qt counts a final paragraph separator even in an empty document, so one is taken off.
  if (const QTextDocument* document = DocumentOf(control)) return document->characterCount() - 1;
  if (auto* line = qobject_cast<const QLineEdit*>(control)) return static_cast<int>(line->text().size());
  return 0;
}

int FindEditText(const QWidget* control, std::string_view text, int language, FindOptions options, int start,
                 int length) {
  auto* rich = qobject_cast<const RichEdit*>(control);
  if (!rich) return -1;
  // The sought text is widened with the language's own code page and no format conversion, so it
  // must already be spelled as the control shows it.
  return rich->Find(AnsiToWideText(text, language, true), start, length, options.WholeWord, options.MatchCase);
}

void BeginEditUpdate(QWidget* control, bool begin) {
  auto* rich = qobject_cast<RichEdit*>(control);
  if (!rich) return;
  if (begin)
    rich->BeginUpdate();
  else
    rich->EndUpdate();
}

bool GetEditReadOnly(const QWidget* control) {
  auto* rich = qobject_cast<const RichEdit*>(control);
  return rich && rich->isReadOnly();
}

void SetEditReadOnly(QWidget* control, bool readOnly) {
  if (auto* rich = qobject_cast<RichEdit*>(control)) rich->setReadOnly(readOnly);
}

void SetRichEditPlainText(QWidget* control, bool plain) {
  if (auto* rich = qobject_cast<RichEdit*>(control)) rich->SetPlainTextMode(plain);
}

void QtEditorServices::InsertEditText(std::string_view text, EditControl& control, int language, int textFormat,
                                      int controlFormat) {
  if (text.empty()) return;
  // The vrk:: prefix below is needed because this method hides the free function of the same name.
  if (auto* rich = dynamic_cast<RichEdit*>(&control))
    return vrk::InsertEditText(rich, text, language, textFormat, controlFormat);
  // Another control of the engine's (a collecting one): the text in the
  // control's format, 8-bit.
  control.ReplaceSelection(ConvertFormat(text, language, textFormat, controlFormat));
}

std::string QtEditorServices::ConvertTextFormat(std::string_view text, int language, int from, int to) {
  return ConvertFormat(text, language, from, to);
}

}  // namespace vrk
