/*
 * Lists the user dictionaries of one language pair and runs the commands on them. The model holds
 * the pair and the rows; the window turns a click into a row number, calls the model and then
 * rebuilds the whole list with Refill. Whatever changes the selection ends in UpdateButtons, which
 * asks the model what is allowed. Adding, opening and changing share one path through a separate
 * dialog, looked up by name when needed, and the model makes the change after that dialog is
 * confirmed.
 */
#include "user_dictionaries_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engine/foundations/application_services.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "user_dictionary_add_dialog.h"
#include "user_dicts_widgets.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

constexpr int kFirstColumnText = 2012;  // 2012..2015
constexpr int kNewText = 2016;
constexpr int kOpenText = 2017;
constexpr int kChangeText = 2018;
constexpr int kDeleteText = 2019;
constexpr int kSetActiveText = 2020;
constexpr int kCloseText = 25;

}  // namespace

// The pair box stays empty until the settings are loaded or a pair is set, while the texts and
// button states are put in place at once.
TfrmSlownikiUzytkownika::TfrmSlownikiUzytkownika(WindowFinder findWindow) : findWindow_(std::move(findWindow)) {
  setObjectName(QStringLiteral("TfrmSlownikiUzytkownika"));
  setModal(true);
  resize(720, 320);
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
  auto* body = new QHBoxLayout;
  lsvSlowniki_ = new QTreeWidget(this);
  lsvSlowniki_->setObjectName(QStringLiteral("lsvSlowniki"));
  lsvSlowniki_->setRootIsDecorated(false);
  lsvSlowniki_->setColumnCount(4);
  // Several rows can be marked at a time, but the row commands need exactly one; SelectedRow and
  // the model's checks see to that.
  lsvSlowniki_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lsvSlowniki_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The column widths are worked out to fit the view, so there is no sideways scrolling and no
  // stretched last column.
  lsvSlowniki_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lsvSlowniki_->header()->setStretchLastSection(false);
  body->addWidget(lsvSlowniki_, 1);
  auto* buttons = new QVBoxLayout;
  btnDodaj_ = NamedButton(this, "btnDodaj");
  btnOtworz_ = NamedButton(this, "btnOtworz");
  btnEdytuj_ = NamedButton(this, "btnEdytuj");
  btnUsun_ = NamedButton(this, "btnUsun");
  btnUstawBiezacy_ = NamedButton(this, "btnUstawBiezacy");
  btnZamknij_ = NamedButton(this, "btnZamknij");
  for (QPushButton* b : {btnDodaj_, btnOtworz_, btnEdytuj_, btnUsun_, btnUstawBiezacy_}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(btnZamknij_);
  body->addLayout(buttons);
  layout->addLayout(body, 1);

  // An index of -1 means that the box has no choice, for instance while it is empty; it carries no
  // pair to switch to.
  connect(cmbDirection_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) SetDirection(cmbDirection_->itemData(index).toInt());
  });
  connect(lsvSlowniki_, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
  connect(lsvSlowniki_, &QTreeWidget::itemClicked, this, [this] { UpdateButtons(); });
  connect(btnDodaj_, &QPushButton::clicked, this, [this] {
    // A new or opened dictionary is looked for at the end of the model's rows: with 4 rows after
    // adding, row 3 is selected.
    if (RunAddDialog(AddDictionaryMode::New)) Refill(model_.Count() - 1);
  });
  connect(btnOtworz_, &QPushButton::clicked, this, [this] {
    if (RunAddDialog(AddDictionaryMode::Open)) Refill(model_.Count() - 1);
  });
  connect(btnEdytuj_, &QPushButton::clicked, this, [this] {
    // The row is noted before the dialog runs, so that the same one is selected again after the
    // refill.
    const int row = SelectedRow();
    if (RunAddDialog(AddDictionaryMode::Change)) Refill(row);
  });
  connect(btnUsun_, &QPushButton::clicked, this, [this] { DeleteSelected(); });
  connect(btnUstawBiezacy_, &QPushButton::clicked, this, [this] {
    const int row = SelectedRow();
    model_.SetActive(row);
    Refill(row);
  });
  connect(btnZamknij_, &QPushButton::clicked, this, &QDialog::accept);

  AddLoadObserverFor(this, [this] { FillDirectionBox(*cmbDirection_, model_.Direction()); });
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  ApplyTexts();
  UpdateButtons();
}

void TfrmSlownikiUzytkownika::ApplyTexts() {
  setFont(InterfaceFont());
  setWindowTitle(ViewerText(kTextUserDictionariesCaption));
  CaptionDirectionLabel(*lblSlownik_);
  // Refills the box for the new language when it already holds all directions. Before the first
  // fill it stays empty, and the load observer or SetDirection does the work.
  if (cmbDirection_->count() == static_cast<int>(DirectionItems().size()))
    FillDirectionBox(*cmbDirection_, model_.Direction());
  QStringList headers;
  // The four headings have consecutive text numbers: column 0 takes 2012, column 3 takes 2015.
  for (int i = 0; i < 4; ++i) headers << ViewerText(kFirstColumnText + i);
  lsvSlowniki_->setHeaderLabels(headers);
  btnDodaj_->setText(ViewerText(kNewText));
  btnOtworz_->setText(ViewerText(kOpenText));
  btnEdytuj_->setText(ViewerText(kChangeText));
  btnUsun_->setText(ViewerText(kDeleteText));
  btnUstawBiezacy_->setText(ViewerText(kSetActiveText));
  btnZamknij_->setText(CachedText(kCloseText));
}

// Returns when the user closes the window, since exec runs its own event loop. The pair is set
// first, so the rows are there when the window opens.
void TfrmSlownikiUzytkownika::ShowForDirection(int pair) {
  SetDirection(pair);
  CentreOnActiveWindow(*this);
  exec();
}

// Called from outside and from the pair box's signal. A pair the model already has is left alone,
// which keeps the selection and ends any repeated call.
void TfrmSlownikiUzytkownika::SetDirection(int pair) {
  if (pair == model_.Direction()) return;
  if (cmbDirection_->count() == 0) FillDirectionBox(*cmbDirection_, pair);
  SelectDirection(*cmbDirection_, pair);
  // The model must have the pair before Refill, which reads the model's rows.
  model_.SetDirection(pair);
  Refill(0);
}

// Rebuilds the list from the model and selects one row. A number with no row selects nothing:
// after deleting row 4 of 0 to 4, Refill(4) finds no item and the row buttons go grey. After
// deleting row 1 of 0 to 2, the former row 2 is selected.
void TfrmSlownikiUzytkownika::Refill(int select) {
  lsvSlowniki_->setUpdatesEnabled(false);
  lsvSlowniki_->clear();
  for (const UserDictionaryRow& row : model_.Rows())
    new QTreeWidgetItem(lsvSlowniki_, {QString::fromStdU16String(row.Location), QString::fromStdU16String(row.Description),
                                       QString::number(row.Entries), row.Active ? QStringLiteral("*") : QString()});
  lsvSlowniki_->setUpdatesEnabled(true);
  if (QTreeWidgetItem* item = lsvSlowniki_->topLevelItem(select)) {
    lsvSlowniki_->setCurrentItem(item);
    item->setSelected(true);
  }
  UpdateButtons();
}

int TfrmSlownikiUzytkownika::SelectedCount() const { return static_cast<int>(lsvSlowniki_->selectedItems().size()); }

// Gives -1 both for no selection and for several rows, so callers need one test for "not exactly
// one".
int TfrmSlownikiUzytkownika::SelectedRow() const {
  const QList<QTreeWidgetItem*> selected = lsvSlowniki_->selectedItems();
  return selected.size() == 1 ? lsvSlowniki_->indexOfTopLevelItem(selected.front()) : -1;
}

// Must run after each change of the selection or the rows. The model gets the count as well as the
// row, since -1 alone does not tell none from several.
void TfrmSlownikiUzytkownika::UpdateButtons() {
  const int count = SelectedCount();
  const int row = SelectedRow();
  btnEdytuj_->setEnabled(model_.CanChange(count, row));
  btnUsun_->setEnabled(model_.CanChange(count, row));
  btnUstawBiezacy_->setEnabled(model_.CanSetActive(count, row));
}

// The dialog gets copies of the row's texts, so cancelling leaves the model as it was. False
// covers a dialog that was not found, a change without a single selected row, a cancel, and a
// refusal by the model, whose message is shown. The caller refills the list on true.
bool TfrmSlownikiUzytkownika::RunAddDialog(AddDictionaryMode mode) {
  auto* dialog = findWindow_ ? qobject_cast<TfrmSlownikiUzytkownikaDodaj*>(findWindow_("TfrmSlownikiUzytkownikaDodaj"))
                             : nullptr;
  if (dialog == nullptr) return false;
  const int row = SelectedRow();
  if (mode == AddDictionaryMode::Change && row < 0) return false;
  std::u16string location = mode == AddDictionaryMode::Change ? model_.LocationOf(row) : std::u16string();
  std::u16string description = mode == AddDictionaryMode::Change ? model_.DescriptionOf(row) : std::u16string();
  if (!dialog->Run(mode, location, description)) return false;
  std::u16string error;
  if (model_.Apply(mode, row, location, description, error)) return true;
  AskQuestion(DialogOwner::ActiveForm, error, false, false, kAlignCentre, kQuestionOk);
  return false;
}

void TfrmSlownikiUzytkownika::DeleteSelected() {
  const int row = SelectedRow();
  // Tests again what the button state already shows, so that a call without a suitable row ends
  // before the question.
  if (!model_.CanChange(SelectedCount(), row)) return;
  if (AskQuestion(DialogOwner::ActiveForm, GetInterfaceTextW(Settings().JezykInterfejsu, kTextDeleteDictionaryQuestion, false),
                  false, false, kAlignCentre, kQuestionYesNo) != kModalYes)
    return;
  model_.Delete(row);
  Refill(row);
}

// Measures the viewport, not the window, because the frame, a vertical scroll bar and the buttons
// take part of the width.
void TfrmSlownikiUzytkownika::ArrangeColumns() {
  const std::array<int, 4> widths = UserDictionaryColumnWidths(lsvSlowniki_->viewport()->width());
  for (int i = 0; i < 4; ++i) lsvSlowniki_->setColumnWidth(i, widths[static_cast<std::size_t>(i)]);
}

void TfrmSlownikiUzytkownika::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Before the first showing the layout has not given the list its final width; showEvent arranges
  // the columns then.
  if (isVisible()) ArrangeColumns();
}

void TfrmSlownikiUzytkownika::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ArrangeColumns();
}

}  // namespace vrk
