// TfraOpcjeKlawiaturaTemplate: the keyboard page of the options dialogs (the
// translation options and the dictionary viewer's). Per language of the
// edition: whether its special-letter shortcuts are on and which shortcut
// types each letter, in a grid of letters and shortcuts; Russian in two
// variants (a layout on the Polish keyboard, and the Russian keyboard). The
// page edits a working copy (keyboard_shortcuts.h) that OK stores; only the
// keep-layout switch acts at once when it is checked. GUI thread only.
#pragma once

#include "shared-ui/model/keyboard_shortcuts.h"
#include "shared-ui/options_page_frame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

namespace vrk {

class TfraOpcjeKlawiaturaTemplate final : public OptionsPageFrame {
  Q_OBJECT

 public:
  explicit TfraOpcjeKlawiaturaTemplate(QWidget* parent = nullptr);

  void LoadSettings() override;
  void StoreSettings() override;
  void ArrangeControls() override;
  void ApplyTexts();
  // After the settings were loaded: which switches the edition offers.
  void ApplyVisibility();

  // The language the grid shows (-1 before the first load).
  int SelectedLanguage() const;
  const KeyboardShortcutsCopy& WorkingCopy() const { return copy_; }

  QLabel* lblSkrotyJezyk = nullptr;
  QComboBox* cmbSkrotyJezyk = nullptr;
  QLabel* lblUklad = nullptr;
  QComboBox* cmbUklad = nullptr;
  QCheckBox* chbKlawiaturaWlaczSkroty = nullptr;
  QCheckBox* chbKlawiaturaBlokujUklad = nullptr;
  QTableWidget* sgrSkroty = nullptr;
  QLabel* lblSkrotInfo = nullptr;
  QCheckBox* chbCzcionkaW2K = nullptr;
  QCheckBox* chbLiteryPodobne = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowGrid();
  void LanguageChosen();
  bool GridKeyDown(int virtualKey, int shiftState);

  KeyboardShortcutsCopy copy_;
  std::vector<int> languages_;  // the languages of cmbSkrotyJezyk's items
};

}  // namespace vrk
