/*
 * Edits the settings' unit conversions through a chain of dependent lists. The chosen direction
 * decides which rules are listed, and the chosen source unit decides which target units are
 * offered. Execute fills both chains before the dialog opens, and later index changes refill the
 * dependent part through signals. The positions in the widgets serve as keys: direction and rule
 * rows go to the model as they are, while unit rows are looked up in fromUnits_ and toUnits_. Add
 * and Delete change the settings at once and then list the rules again.
 */
#include "shared-ui/unit_conversion_list_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/foundations/interface_texts.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/model/unit_conversion_list.h"
#include "shared-ui/option_form_widgets.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"

namespace vrk {

namespace {

QString Wide(const std::u16string& text) { return QString::fromStdU16String(text); }

}  // namespace

TfrmKonwersjaLista::TfrmKonwersjaLista(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmKonwersjaLista"));
  // Returns the widget with its own type, so creating, naming and assigning fit in one statement.
  const auto named = [this](auto* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
  };
  cmbKierunek = named(new QComboBox(this), "cmbKierunek");
  lsbLista = named(new QListWidget(this), "lsbLista");
  cmbJednostkiZ = named(new QComboBox(this), "cmbJednostkiZ");
  cmbJednostkiNa = named(new QComboBox(this), "cmbJednostkiNa");
  btnDodaj = named(new QPushButton(this), "btnDodaj");
  btnUsun = named(new QPushButton(this), "btnUsun");
  btnZamknij = named(new QPushButton(this), "btnZamknij");
  lblKierunek = new QLabel(this);
  lblLista = new QLabel(this);
  lblKonwertujZ = new QLabel(this);
  lblKonwertujNa = new QLabel(this);

  auto* units = new QGridLayout;
  units->addWidget(lblKonwertujZ, 0, 0);
  units->addWidget(cmbJednostkiZ, 0, 1);
  units->addWidget(lblKonwertujNa, 1, 0);
  units->addWidget(cmbJednostkiNa, 1, 1);
  units->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnDodaj);
  buttons->addWidget(btnUsun);
  buttons->addStretch(1);
  buttons->addWidget(btnZamknij);
  auto* column = new QVBoxLayout(this);
  column->addWidget(lblKierunek);
  column->addWidget(cmbKierunek);
  column->addWidget(lblLista);
  column->addWidget(lsbLista, 1);
  column->addLayout(units);
  column->addLayout(buttons);
  resize(380, 420);

  connect(cmbKierunek, &QComboBox::currentIndexChanged, this, [this] { FillRules(); });
  connect(cmbJednostkiZ, &QComboBox::currentIndexChanged, this, [this] { FillToUnits(); });
  connect(lsbLista, &QListWidget::currentRowChanged, this, [this](int row) { btnUsun->setEnabled(row >= 0); });
  connect(btnDodaj, &QPushButton::clicked, this, &TfrmKonwersjaLista::Add);
  connect(btnUsun, &QPushButton::clicked, this, &TfrmKonwersjaLista::Delete);
  // Closing has nothing to commit or undo, since each change is already in the settings; Execute
  // ignores the result of exec.
  connect(btnZamknij, &QPushButton::clicked, this, &QDialog::accept);
  ApplyTexts();
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
}

// Sets the font and captions only. The unit names are read in the current language when the unit
// boxes are filled, so the next Execute renews them.
void TfrmKonwersjaLista::ApplyTexts() {
  const int language = Settings().JezykInterfejsu;
  setFont(InterfaceFont());
  setWindowTitle(InterfaceText(language, 1101));
  lblKierunek->setText(InterfaceText(language, 1102));
  lblLista->setText(InterfaceText(language, 1103));
  lblKonwertujZ->setText(InterfaceText(language, 1104));
  lblKonwertujNa->setText(InterfaceText(language, 1105));
  btnDodaj->setText(InterfaceText(language, 26));
  btnUsun->setText(InterfaceText(language, 27));
  btnZamknij->setText(InterfaceText(language, 25));
}

void TfrmKonwersjaLista::Execute() {
  FillDirections();
  FillFromUnits();
  exec();
}

void TfrmKonwersjaLista::FillDirections() {
  // Clearing and refilling the box moves its current index; with the signals blocked, the rules
  // are filled just once, by the call at the end.
  const QSignalBlocker quiet(cmbKierunek);
  cmbKierunek->clear();
  for (const std::u16string& direction : ConversionDirections(Settings())) cmbKierunek->addItem(Wide(direction));
  cmbKierunek->setCurrentIndex(cmbKierunek->count() > 0 ? 0 : -1);
  FillRules();
}

void TfrmKonwersjaLista::FillRules() {
  lsbLista->clear();
  for (const std::u16string& rule : ConversionRuleTexts(Settings(), cmbKierunek->currentIndex()))
    lsbLista->addItem(Wide(rule));
  lsbLista->setCurrentRow(lsbLista->count() > 0 ? 0 : -1);
  // A list that was empty and stays empty emits no row change, so the button's state is also set
  // here.
  btnUsun->setEnabled(lsbLista->currentRow() >= 0);
}

void TfrmKonwersjaLista::FillFromUnits() {
  const int language = Settings().JezykInterfejsu;
  const QSignalBlocker quiet(cmbJednostkiZ);
  cmbJednostkiZ->clear();
  // Kept in the order of the box's items: row 2 of the box is fromUnits_[2].
  fromUnits_ = ConversionFromUnits();
  for (int unit : fromUnits_) cmbJednostkiZ->addItem(Wide(UnitKindText(language, unit, false)));
  cmbJednostkiZ->setCurrentIndex(cmbJednostkiZ->count() > 0 ? 0 : -1);
  FillToUnits();
}

void TfrmKonwersjaLista::FillToUnits() {
  const int language = Settings().JezykInterfejsu;
  const int from = cmbJednostkiZ->currentIndex();
  cmbJednostkiNa->clear();
  // An empty source box has index -1, which gives no target units and so disables the add button
  // below.
  toUnits_ = from >= 0 && from < static_cast<int>(fromUnits_.size())
                 ? ConversionToUnits(fromUnits_[static_cast<std::size_t>(from)])
                 : std::vector<int>{};
  for (int unit : toUnits_) cmbJednostkiNa->addItem(Wide(UnitKindText(language, unit, false)));
  cmbJednostkiNa->setCurrentIndex(cmbJednostkiNa->count() > 0 ? 0 : -1);
  btnDodaj->setEnabled(!toUnits_.empty());
}

void TfrmKonwersjaLista::Add() {
  const int from = cmbJednostkiZ->currentIndex();
  const int to = cmbJednostkiNa->currentIndex();
  // An index of -1 cast to size_t would read far outside the unit vectors.
  if (from < 0 || to < 0 || cmbKierunek->currentIndex() < 0) return;
  if (AddConversion(Settings(), cmbKierunek->currentIndex(), fromUnits_[static_cast<std::size_t>(from)],
                    toUnits_[static_cast<std::size_t>(to)]))
    FillRules();
}

void TfrmKonwersjaLista::Delete() {
  // The row is the rule's position as ConversionRuleTexts returned it, so the list must not be
  // sorted or filtered. After a deletion the first remaining rule is selected.
  if (DeleteConversion(Settings(), cmbKierunek->currentIndex(), lsbLista->currentRow())) FillRules();
}

}  // namespace vrk
