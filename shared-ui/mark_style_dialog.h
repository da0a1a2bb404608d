// The style-and-colour dialog of the marked words (unknown, untranslated,
// ambiguous): bold, italic and underline, and a colour. It starts from a look
// and gives the chosen one back; a style bit it has no box for (strike-out)
// is kept. GUI thread only.
#pragma once

#include <QDialog>

#include "shared-ui/model/option_bindings.h"

class QCheckBox;
class QPushButton;

namespace vrk {

class MarkSampleLabel;

class MarkStyleDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit MarkStyleDialog(QWidget* parent = nullptr);

  // Shows the dialog modally from `look`; true and the chosen look in it on OK.
  bool Execute(MarkLook& look);
  // The look the controls show now.
  MarkLook ChosenLook() const;
  void SetLook(MarkLook look);

  QCheckBox* chbPogrubienie = nullptr;
  QCheckBox* chbKursywa = nullptr;
  QCheckBox* chbPodkreslenie = nullptr;
  QPushButton* btnKolor = nullptr;
  MarkSampleLabel* lblPrzyklad = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnAnuluj = nullptr;

 private:
  void ChooseColour();
  void ShowLook();

  MarkLook look_;
};

}  // namespace vrk
