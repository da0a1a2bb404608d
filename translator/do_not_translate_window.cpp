/*
 * Builds the window's controls and keeps the rows of its list in step with the lines of the model,
 * so a row number serves as the model's index. A change of pair goes through SetDirection, which
 * switches the model and rebuilds the list in Refill. AddWord and DeleteWord change the model
 * first and then touch only the one row concerned. UpdateButtons runs after these changes and on
 * typing, so that the two buttons follow the edit and the list.
 */
#include "do_not_translate_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "user_dicts_widgets.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

constexpr int kIgnoreCaseText = 2052;
constexpr int kIncludeInflections = 690;
constexpr int kAddText = 26;
constexpr int kDeleteText = 27;
constexpr int kCloseText = 25;

}  // namespace

TfrmSlowaNietlumaczone::TfrmSlowaNietlumaczone() {
  setObjectName(QStringLiteral("TfrmSlowaNietlumaczone"));
  setWindowFlags(Qt::Window);
  resize(420, 420);
  auto* layout = new QVBoxLayout(this);
  auto* direction = new QHBoxLayout;
  direction->setSpacing(0);
  lblSlownik_ = new QLabel(this);
  cmbDirection_ = new QComboBox(this);
  cmbDirection_->setObjectName(QStringLiteral("cmbDirection"));
  direction->addWidget(lblSlownik_);
  direction->addWidget(cmbDirection_);
  direction->addStretch();
  layout->addLayout(direction);
  auto* word = new QGridLayout;
  edtSlowo_ = new QLineEdit(this);
  edtSlowo_->setObjectName(QStringLiteral("edtSlowo"));
  btnDodaj_ = new QPushButton(this);
  btnDodaj_->setObjectName(QStringLiteral("btnDodaj"));
  btnDodaj_->setDefault(true);
  btnUsun_ = new QPushButton(this);
  btnUsun_->setObjectName(QStringLiteral("btnUsun"));
  chbIngorujWielkosc_ = new QCheckBox(this);
  chbIngorujWielkosc_->setObjectName(QStringLiteral("chbIngorujWielkosc"));
  chbUwzgledniajFormy_ = new QCheckBox(this);
  chbUwzgledniajFormy_->setObjectName(QStringLiteral("chbUwzgledniajFormy"));
  word->addWidget(edtSlowo_, 0, 0);
  word->addWidget(btnDodaj_, 0, 1);
  word->addWidget(chbIngorujWielkosc_, 1, 0);
  word->addWidget(chbUwzgledniajFormy_, 2, 0);
  layout->addLayout(word);
  auto* list = new QHBoxLayout;
  lsbNieTlum_ = new QListWidget(this);
  lsbNieTlum_->setObjectName(QStringLiteral("lsbNieTlum"));
  list->addWidget(lsbNieTlum_, 1);
  auto* listButtons = new QVBoxLayout;
  listButtons->addWidget(btnUsun_);
  listButtons->addStretch();
  list->addLayout(listButtons);
  layout->addLayout(list, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  btnZamknij_ = new QPushButton(this);
  btnZamknij_->setObjectName(QStringLiteral("btnZamknij"));
  bottom->addWidget(btnZamknij_);
  layout->addLayout(bottom);

  // The box reports index -1 when it has no current item, as when it is emptied, and there is no
  // pair to read then. Otherwise the item's data holds the pair.
  connect(cmbDirection_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0) return;
    SetDirection(cmbDirection_->itemData(index).toInt());
  });
  connect(edtSlowo_, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
  // The window is a plain QWidget, where Qt gives a default button no Enter handling, so the edit
  // does it itself, under the same condition as the button.
  connect(edtSlowo_, &QLineEdit::returnPressed, this, [this] {
    if (btnDodaj_->isEnabled()) AddWord();
  });
  connect(lsbNieTlum_, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
  connect(btnDodaj_, &QPushButton::clicked, this, [this] { AddWord(); });
  connect(btnUsun_, &QPushButton::clicked, this, [this] { DeleteWord(); });
  connect(btnZamknij_, &QPushButton::clicked, this, &QWidget::close);

  // Only the translating programs keep the list.
  const int kind = ProgramKind();
  if (kind == kProgramTranslator || kind == kProgramWebTranslator || kind == kProgramDocumentTranslator) {
    AddLoadObserverFor(this, [this] { FillDirectionBox(*cmbDirection_, model_.Direction()); });
    AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  }
  // Called directly as well as from the observer, so that the program kinds that register none
  // still get their texts.
  ApplyTexts();
  UpdateButtons();
}

// A box with no items is left alone here; the load observer or the first SetDirection fills it.
void TfrmSlowaNietlumaczone::ApplyTexts() {
  setFont(InterfaceFont());
  CaptionDirectionLabel(*lblSlownik_);
  if (cmbDirection_->count() > 0) FillDirectionBox(*cmbDirection_, model_.Direction());
  setWindowTitle(ViewerText(kTextDoNotTranslateCaption));
  btnDodaj_->setText(CachedText(kAddText));
  btnUsun_->setText(CachedText(kDeleteText));
  btnZamknij_->setText(CachedText(kCloseText));
  chbIngorujWielkosc_->setText(ViewerText(kIgnoreCaseText));
  chbUwzgledniajFormy_->setText(ViewerText(kIncludeInflections));
  // Direction 0 is taken as no pair chosen yet, so there is no list to show.
  if (model_.Direction() != 0) Refill();
}

// SetDirection returns at once when the pair is already the current one, so Refill is called here
// to show the model's present lines in that case too.
void TfrmSlowaNietlumaczone::ShowForDirection(int pair) {
  SetDirection(pair);
  Refill();
  show();
  raise();
  activateWindow();
  edtSlowo_->clear();
  edtSlowo_->setFocus();
}

// The early return leaves list and fonts untouched for the pair already set. If selecting the item
// fires the box's signal, this method is entered again; that inner call finds the item already
// current, QComboBox emits nothing more, and the recursion ends.
void TfrmSlowaNietlumaczone::SetDirection(int pair) {
  if (pair == model_.Direction()) return;
  if (cmbDirection_->count() == 0) FillDirectionBox(*cmbDirection_, pair);
  SelectDirection(*cmbDirection_, pair);
  // Must come before the fonts: the languages below are read from the model and belong to the pair
  // it holds. The edit takes the source language, the list the target language.
  model_.SetDirection(pair);
  const TFont& font = Settings().CzcionkaInterfejsu;
  edtSlowo_->setFont(ToQFont(font, model_.SourceLanguage()));
  edtSlowo_->setProperty("vrkLanguage", model_.SourceLanguage());
  lsbNieTlum_->setFont(ToQFont(font, model_.TargetLanguage()));
  Refill();
}

// Clearing the list loses the current row, so it is noted first and restored by position, not by
// word. With row 4 current and only 3 new lines, nothing is selected.
void TfrmSlowaNietlumaczone::Refill() {
  const int row = lsbNieTlum_->currentRow();
  lsbNieTlum_->clear();
  for (const std::u16string& line : model_.Lines()) lsbNieTlum_->addItem(QString::fromStdU16String(line));
  if (row >= 0 && row < lsbNieTlum_->count()) lsbNieTlum_->setCurrentRow(row);
  UpdateButtons();
}

void TfrmSlowaNietlumaczone::UpdateButtons() {
  btnDodaj_->setEnabled(DoNotTranslateModel::CanAdd(edtSlowo_->text().toStdU16String()));
  btnUsun_->setEnabled(lsbNieTlum_->currentRow() >= 0 && lsbNieTlum_->currentItem() != nullptr &&
                       lsbNieTlum_->currentItem()->isSelected());
}

void TfrmSlowaNietlumaczone::AddWord() {
  bool added = false;
  const int index = model_.Add(edtSlowo_->text().toStdU16String(), chbIngorujWielkosc_->isChecked(),
                               chbUwzgledniajFormy_->isChecked(), added);
  if (index < 0) return;
  if (added) {
    const std::vector<std::u16string> lines = model_.Lines();
    if (index < static_cast<int>(lines.size()))
      lsbNieTlum_->insertItem(index, QString::fromStdU16String(lines[static_cast<std::size_t>(index)]));
  }
  lsbNieTlum_->setCurrentRow(index);
  edtSlowo_->clear();
  UpdateButtons();
}

// The row goes only after the model has deleted its line, otherwise the later rows would point at
// the wrong words. takeItem hands the item over to the caller, hence the delete.
void TfrmSlowaNietlumaczone::DeleteWord() {
  const int row = lsbNieTlum_->currentRow();
  if (row < 0 || !model_.Delete(row)) return;
  delete lsbNieTlum_->takeItem(row);
  UpdateButtons();
}

}  // namespace vrk
