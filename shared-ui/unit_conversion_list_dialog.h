// TfrmKonwersjaLista: the unit conversions applied while translating, per
// direction. A direction lists its rules ("inch -> centimetre"); a rule is
// added from a unit to one of the same group, or the selected one deleted.
// Changes go into the settings' conversion lists at once (the settings
// store them when the program saves). Made once per program; GUI thread
// only.
#pragma once

#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vrk {

class TfrmKonwersjaLista final : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmKonwersjaLista(QWidget* parent = nullptr);

  // Fills the directions (the first chosen), its rules and the units, and
  // shows the dialog modally.
  void Execute();
  void ApplyTexts();
  // Refills the parts (each follows the choice above it).
  void FillDirections();
  void FillRules();
  void FillToUnits();

  QComboBox* cmbKierunek = nullptr;
  QListWidget* lsbLista = nullptr;
  QComboBox* cmbJednostkiZ = nullptr;
  QComboBox* cmbJednostkiNa = nullptr;
  QPushButton* btnDodaj = nullptr;
  QPushButton* btnUsun = nullptr;
  QPushButton* btnZamknij = nullptr;
  QLabel* lblKierunek = nullptr;
  QLabel* lblLista = nullptr;
  QLabel* lblKonwertujZ = nullptr;
  QLabel* lblKonwertujNa = nullptr;

 private:
  void FillFromUnits();
  void Add();
  void Delete();

  std::vector<int> fromUnits_;  // the units of cmbJednostkiZ's items
  std::vector<int> toUnits_;    // the units of cmbJednostkiNa's items
};

}  // namespace vrk
