// TfrmKonwJedn, the unit converter: a family of units (length, area,
// capacity, mass, temperature), a number in one unit of it and its value in
// another, with 0 to 9 decimals. Shown without being modal, on top of the
// other windows; made once at start-up. GUI thread only.
#pragma once

#include <QDialog>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vrk {

class TfrmKonwJedn final : public QDialog {
  Q_OBJECT

 public:
  TfrmKonwJedn();

  // Fills both unit boxes with the names of the chosen family's units in a
  // language and selects the first of each.
  void FillUnits(int language);
  // The result for the number, the two units and the decimals chosen.
  void Compute();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ApplyTexts();
  void FamilyChosen();

  QGroupBox* rgJedn_ = nullptr;
  QButtonGroup* families_ = nullptr;
  QComboBox* cmbJednostki1_ = nullptr;
  QComboBox* cmbJednostki2_ = nullptr;
  QLineEdit* edtLiczba_ = nullptr;
  QLabel* lblRowne_ = nullptr;
  QLineEdit* edtWynik_ = nullptr;
  QLabel* lblCyfry_ = nullptr;
  QSpinBox* updCyfry_ = nullptr;
  QPushButton* btnZamknij_ = nullptr;
  std::vector<int> units_;  // the unit numbers of the boxes' entries
};

}  // namespace vrk
