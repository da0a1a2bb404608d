// A one-line edit that types the special letters of its language with the
// settings' keyboard shortcuts (Ctrl+Alt+A gives "ą" in a Polish edit when
// the Polish shortcuts are on). The language is the edit's tag. It is also
// the engine's EditControl, so the settings' key handler inserts into it.
// GUI thread only.
#pragma once

#include <QLineEdit>
#include <string_view>

#include "engine/foundations/editor_services.h"

namespace vrk {

class LetterLineEdit final : public QLineEdit, public EditControl {
  Q_OBJECT

 public:
  explicit LetterLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

  void SetLanguage(int language) { language_ = language; }

  // --- EditControl --------------------------------------------------------------------
  void AddLine(std::string_view line) override;
  void ReplaceSelection(std::string_view text) override;  // engine text of the edit's language
  void ReplaceSelectionW(std::u16string_view text) override;
  ControlKind Kind() const override { return ControlKind::UnicodeEdit; }
  int Tag() const override { return language_; }
  bool ReadOnly() const override { return isReadOnly(); }
  void SetReadOnly(bool readOnly) override { setReadOnly(readOnly); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int language_ = 0;
};

}  // namespace vrk
