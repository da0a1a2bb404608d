/*
 * Treats a line index as a block number of the edit's document and rewrites a paragraph's text
 * through a cursor.
 */
#include "editor_lines.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "shared-ui/rich_edit.h"

namespace vrk {

int EditorLines::Count() const { return edit_.document()->blockCount(); }

std::u16string EditorLines::Line(int index) const {
  const QTextBlock block = edit_.document()->findBlockByNumber(index);
  return block.isValid() ? block.text().toStdU16String() : std::u16string();
}

void EditorLines::SetLine(int index, std::u16string_view text) {
  const QTextBlock block = edit_.document()->findBlockByNumber(index);
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  // The new text in the format of the line's first character.
  QTextCursor first(block);
  // A block's length counts its separator, so 1 means an empty paragraph, where stepping on would
  // land in the next one.
  if (block.length() > 1) first.movePosition(QTextCursor::NextCharacter);
  const QTextCharFormat format = first.charFormat();
  // The separator stays outside the selection.
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(QString::fromStdU16String(std::u16string(text)), format);
}

}  // namespace vrk
