/*
 * A small non-modal window, kept on top, that converts a number from one unit to another within a
 * chosen family of units. The checked family decides which units fill both boxes, and a change to
 * the number, a unit or the digit count converts again at once. The shared state is the list of
 * unit codes, whose order matches the rows of both boxes, so the boxes and that list must be
 * filled together. Conversions run only while the window is visible; showing it triggers the first
 * one.
 */
#include "unit_converter_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "engine/foundations/interface_texts.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "translator/model/unit_converter.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

constexpr int kCaptionText = 1091;
constexpr int kFamiliesText = 1092;
constexpr int kCloseText = 25;
constexpr int kDefaultDigits = 2;

// Takes a separator from the system locale only when it is exactly one UTF-16 unit; an empty or
// longer one leaves the default of NumberSeparators in place.
NumberSeparators SystemSeparators() {
  const QLocale locale = QLocale::system();
  NumberSeparators separators;
  if (const QString point = locale.decimalPoint(); point.size() == 1) separators.Decimal = point.front().unicode();
  if (const QString group = locale.groupSeparator(); group.size() == 1) separators.Thousands = group.front().unicode();
  return separators;
}

}  // namespace

TfrmKonwJedn::TfrmKonwJedn() {
  setObjectName(QStringLiteral("TfrmKonwJedn"));
  setModal(false);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);

  rgJedn_ = new QGroupBox(this);
  rgJedn_->setObjectName(QStringLiteral("rgJedn"));
  families_ = new QButtonGroup(this);
  auto* familyRow = new QHBoxLayout(rgJedn_);
  // The button id is the index into UnitFamilies; ApplyTexts finds the buttons by it and FillUnits
  // passes the checked id on as the family.
  for (int i = 0; i < static_cast<int>(UnitFamilies.size()); ++i) {
    auto* button = new QRadioButton(rgJedn_);
    button->setObjectName(QStringLiteral("rgJedn%1").arg(i));
    families_->addButton(button, i);
    familyRow->addWidget(button);
  }
  // Must come before the first FillUnits: with no button checked, checkedId() would give -1 as the
  // family.
  families_->button(0)->setChecked(true);

  cmbJednostki1_ = new QComboBox(this);
  cmbJednostki1_->setObjectName(QStringLiteral("cmbJednostki1"));
  cmbJednostki2_ = new QComboBox(this);
  cmbJednostki2_->setObjectName(QStringLiteral("cmbJednostki2"));
  for (QComboBox* box : {cmbJednostki1_, cmbJednostki2_}) box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  edtLiczba_ = new QLineEdit(QStringLiteral("1"), this);
  edtLiczba_->setObjectName(QStringLiteral("edtLiczba"));
  lblRowne_ = new QLabel(QStringLiteral("="), this);
  edtWynik_ = new QLineEdit(this);
  edtWynik_->setObjectName(QStringLiteral("edtWynik"));
  edtWynik_->setReadOnly(true);
  lblCyfry_ = new QLabel(QStringLiteral("Cyfry po przecinku:"), this);
  lblCyfry_->setObjectName(QStringLiteral("lblCyfry"));
  updCyfry_ = new QSpinBox(this);
  updCyfry_->setObjectName(QStringLiteral("updCyfry"));
  updCyfry_->setRange(0, 9);
  updCyfry_->setValue(kDefaultDigits);
  lblCyfry_->setBuddy(updCyfry_);
  btnZamknij_ = new QPushButton(this);
  btnZamknij_->setObjectName(QStringLiteral("btnZamknij"));

  auto* grid = new QGridLayout;
  grid->addWidget(edtLiczba_, 0, 0);
  grid->addWidget(cmbJednostki1_, 0, 1);
  grid->addWidget(lblRowne_, 0, 2, Qt::AlignCenter);
  grid->addWidget(edtWynik_, 0, 3);
  grid->addWidget(cmbJednostki2_, 0, 4);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(3, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblCyfry_);
  bottom->addWidget(updCyfry_);
  bottom->addStretch(1);
  bottom->addWidget(btnZamknij_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(rgJedn_);
  layout->addLayout(grid);
  layout->addLayout(bottom);

  // idClicked comes from clicks, not from setChecked. Clicking the family that is already checked
  // also fires it, which puts both units back to the first.
  connect(families_, &QButtonGroup::idClicked, this, [this] { FamilyChosen(); });
  connect(edtLiczba_, &QLineEdit::textChanged, this, [this] { Compute(); });
  connect(cmbJednostki1_, &QComboBox::currentIndexChanged, this, [this] { Compute(); });
  connect(cmbJednostki2_, &QComboBox::currentIndexChanged, this, [this] { Compute(); });
  connect(updCyfry_, &QSpinBox::valueChanged, this, [this] { Compute(); });
  connect(btnZamknij_, &QPushButton::clicked, this, [this] { close(); });

  // The names start in Polish; a change of the interface language fills
  // them again in the new one.
  FillUnits(0);
  // Refilling for a new language also resets both boxes to their first unit, so the result has to
  // be computed again.
  AddLanguageObserverFor(this, [this] {
    ApplyTexts();
    FillUnits(Settings().JezykInterfejsu);
    Compute();
  });
  ApplyTexts();
}

void TfrmKonwJedn::ApplyTexts() {
  setFont(InterfaceFont());
  setWindowTitle(ViewerText(kCaptionText));
  rgJedn_->setTitle(ViewerText(kFamiliesText));
  for (int i = 0; i < static_cast<int>(UnitFamilies.size()); ++i)
    families_->button(i)->setText(ViewerText(UnitFamilies[static_cast<std::size_t>(i)].Text));
  btnZamknij_->setText(QString::fromStdU16String(Settings().TextsW.Text(kCloseText)));
}

// Row i of both boxes stands for units_[i]. Signals are blocked so that clearing and adding rows
// does not start conversions on half-filled boxes; a caller that wants a new result calls Compute
// itself.
void TfrmKonwJedn::FillUnits(int language) {
  const QSignalBlocker block1(cmbJednostki1_);
  const QSignalBlocker block2(cmbJednostki2_);
  units_ = UnitsOfFamily(families_->checkedId());
  cmbJednostki1_->clear();
  cmbJednostki2_->clear();
  for (int unit : units_) cmbJednostki1_->addItem(QString::fromStdU16String(UnitKindText(language, unit, false)));
  for (int i = 0; i < cmbJednostki1_->count(); ++i) cmbJednostki2_->addItem(cmbJednostki1_->itemText(i));
  // An empty family selects -1, which Compute treats as nothing to convert.
  cmbJednostki1_->setCurrentIndex(units_.empty() ? -1 : 0);
  cmbJednostki2_->setCurrentIndex(units_.empty() ? -1 : 0);
}

void TfrmKonwJedn::FamilyChosen() {
  FillUnits(Settings().JezykInterfejsu);
  edtWynik_->clear();
  if (isVisible()) Compute();
}

// The old result is cleared first, so each early return leaves the field blank rather than showing
// a stale value.
void TfrmKonwJedn::Compute() {
  edtWynik_->clear();
  const int from = cmbJednostki1_->currentIndex();
  const int to = cmbJednostki2_->currentIndex();
  const std::u16string number = edtLiczba_->text().toStdU16String();
  if (!isVisible() || from < 0 || to < 0 || number.empty()) return;
  // Indexing is in range because negative rows were rejected above and FillUnits gives each box
  // one row per entry of units_.
  const auto unit = [this](int index) { return units_[static_cast<std::size_t>(index)]; };
  edtWynik_->setText(QString::fromStdU16String(ConversionResultText(number, unit(from), unit(to), updCyfry_->value(),
                                                                    Settings().JezykInterfejsu, SystemSeparators())));
}

// Qt already reports the window as visible here, so Compute passes its visibility check and
// catches up on changes skipped while it was hidden.
void TfrmKonwJedn::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  edtLiczba_->setFocus();
  Compute();
}

}  // namespace vrk
