#include "shared-ui/letter_line_edit.h"

#include <QKeyEvent>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_keys.h"

namespace vrk {

void LetterLineEdit::AddLine(std::string_view line) { ReplaceSelection(line); }

void LetterLineEdit::ReplaceSelection(std::string_view text) { ReplaceSelectionW(EngineToWide(text, language_, false)); }

void LetterLineEdit::ReplaceSelectionW(std::u16string_view text) {
  insert(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

// The key-down handler inserts a mapped letter itself; the key's own
// character is then swallowed, as the key-press handler would.
void LetterLineEdit::keyPressEvent(QKeyEvent* event) {
  TTransUstawienia& settings = Settings();
  int key = VirtualKeyOfEvent(*event);
  settings.MappedKeyPending = false;
  settings.HandleEditKeyDownDefault(this, key, ShiftStateOfModifiers(event->modifiers()));
  if (settings.MappedKeyPending) {
    settings.MappedKeyPending = false;
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace vrk
