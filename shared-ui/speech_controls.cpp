/*
 * Lets speech code read and move the selection of two kinds of Qt edit through one interface. Both
 * adapters clamp what they are given, so a range that runs past the text is shortened.
 */
#include "speech_controls.h"

#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

namespace vrk {

LineEditSpeechControl::LineEditSpeechControl(QLineEdit* edit) : edit_(edit) {}

TextEditSpeechControl::TextEditSpeechControl(QTextEdit* edit) : edit_(edit) {}

int LineEditSpeechControl::SelStart() const {
  if (!edit_) return 0;
  // With nothing selected, selectionStart() is -1, so the caret position stands in for it.
  return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}

int LineEditSpeechControl::SelLength() const { return edit_ && edit_->hasSelectedText() ? edit_->selectionLength() : 0; }

void LineEditSpeechControl::SetSelection(int start, int length) {
  if (!edit_) return;
  const int size = static_cast<int>(edit_->text().size());
  start = std::clamp(start, 0, size);
  length = std::clamp(length, 0, size - start);
  if (length == 0) {
    edit_->deselect();
    edit_->setCursorPosition(start);
  } else {
    edit_->setSelection(start, length);
  }
}

int TextEditSpeechControl::SelStart() const { return edit_ ? edit_->textCursor().selectionStart() : 0; }

int TextEditSpeechControl::SelLength() const {
  if (!edit_) return 0;
  const QTextCursor cursor = edit_->textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

void TextEditSpeechControl::SetSelection(int start, int length) {
  if (!edit_) return;
  QTextCursor cursor = edit_->textCursor();
  // This cursor is a copy, so moving it to the end to learn the last position leaves the widget's
  // selection alone.
  cursor.movePosition(QTextCursor::End);
  const int end = cursor.position();
  start = std::clamp(start, 0, end);
  cursor.setPosition(start);
  // The anchor stays at start and the caret goes to the end: with end 10, start 8 and length 5
  // select 8..10.
  cursor.setPosition(std::clamp(start + std::max(length, 0), start, end), QTextCursor::KeepAnchor);
  edit_->setTextCursor(cursor);
}

}  // namespace vrk
