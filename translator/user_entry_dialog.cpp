/*
 * Builds the entry window and keeps its widgets and model_ in step. Changes made by the user pass
 * through the handlers connected in the constructor into the model; the Show methods copy the
 * model's lists and choices back with signals blocked, so that a refill is not taken for a choice.
 * AddEntry and EditMeaning each run one session: Begin on the model, fill the widgets, exec, and
 * Commit only after acceptance. One window can serve many sessions, so each must refresh what the
 * last one left behind.
 */
#include "user_entry_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "user_dicts_widgets.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

// The numbers down to kProfilesLabel are read through ViewerText, while kAddText and kCancelText
// go to CachedText, so a number has to stay with its own function.
constexpr int kTranslationLabel = 663;
constexpr int kPartOfSpeechLabel = 664;
constexpr int kGenderLabel = 689;
constexpr int kIncludeInflections = 690;
constexpr int kInflectionLabel = 691;
constexpr int kProfilesLabel = 680;
constexpr int kAddText = 26;
constexpr int kCancelText = 23;
constexpr int kProfileColumns = 4;

QComboBox* NewList(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(name));
  box->setMinimumWidth(200);
  return box;
}

}  // namespace

TfrmSUDodaj::TfrmSUDodaj() {
  setObjectName(QStringLiteral("TfrmSUDodaj"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  // Columns 0 and 1 hold the word's side, 3 and 4 the translation's; column 2 stays empty as a 16
  // pixel gap.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  grid->setColumnMinimumWidth(2, 16);
  lblWyraz_ = new QLabel(this);
  edtWyraz_ = new QLineEdit(this);
  edtWyraz_->setObjectName(QStringLiteral("edtWyraz"));
  lblWyraz_->setBuddy(edtWyraz_);
  lblTlumaczenie_ = new QLabel(this);
  edtTlumaczenie_ = new QLineEdit(this);
  edtTlumaczenie_->setObjectName(QStringLiteral("edtTlumaczenie"));
  lblTlumaczenie_->setBuddy(edtTlumaczenie_);
  grid->addWidget(lblWyraz_, 0, 0, 1, 2);
  grid->addWidget(edtWyraz_, 1, 0, 1, 2);
  grid->addWidget(lblTlumaczenie_, 0, 3, 1, 2);
  grid->addWidget(edtTlumaczenie_, 1, 3, 1, 2);

  lblCzescMowyWyraz_ = new QLabel(this);
  cmbCzescMowyWyraz_ = NewList(this, "cmbCzescMowyWyraz");
  lblRodzajWyraz_ = new QLabel(this);
  cmbRodzajWyraz_ = NewList(this, "cmbRodzajWyraz");
  lblCzescMowyTlum_ = new QLabel(this);
  cmbCzescMowyTlum_ = NewList(this, "cmbCzescMowyTlum");
  lblRodzajTlum_ = new QLabel(this);
  cmbRodzajTlum_ = NewList(this, "cmbRodzajTlum");
  lblOdmianaTlum_ = new QLabel(this);
  cmbOdmianaTlum_ = NewList(this, "cmbOdmianaTlum");
  chbUwzgledniajFormy_ = new QCheckBox(this);
  chbUwzgledniajFormy_->setObjectName(QStringLiteral("chbUwzgledniajFormy"));
  grid->addWidget(lblCzescMowyWyraz_, 2, 0);
  grid->addWidget(cmbCzescMowyWyraz_, 2, 1);
  grid->addWidget(lblRodzajWyraz_, 3, 0);
  grid->addWidget(cmbRodzajWyraz_, 3, 1);
  grid->addWidget(chbUwzgledniajFormy_, 4, 0, 1, 2);
  grid->addWidget(lblCzescMowyTlum_, 2, 3);
  grid->addWidget(cmbCzescMowyTlum_, 2, 4);
  grid->addWidget(lblRodzajTlum_, 3, 3);
  grid->addWidget(cmbRodzajTlum_, 3, 4);
  grid->addWidget(lblOdmianaTlum_, 4, 3);
  grid->addWidget(cmbOdmianaTlum_, 4, 4);
  layout->addLayout(grid);

  lblProfile_ = new QLabel(this);
  lsbProfile_ = new QListWidget(this);
  lsbProfile_->setObjectName(QStringLiteral("lsbProfile"));
  // Items run down a column and wrap into the next one. The cell size that makes the columns comes
  // from ArrangeProfileColumns.
  lsbProfile_->setFlow(QListView::TopToBottom);
  lsbProfile_->setWrapping(true);
  lsbProfile_->setResizeMode(QListView::Adjust);
  lsbProfile_->setUniformItemSizes(true);
  lsbProfile_->setMinimumHeight(140);
  lblProfile_->setBuddy(lsbProfile_);
  layout->addWidget(lblProfile_);
  layout->addWidget(lsbProfile_, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btnDodaj_ = new QPushButton(this);
  btnDodaj_->setObjectName(QStringLiteral("btnDodaj"));
  btnDodaj_->setDefault(true);
  btnAnuluj_ = new QPushButton(this);
  btnAnuluj_->setObjectName(QStringLiteral("btnAnuluj"));
  buttons->addWidget(btnDodaj_);
  buttons->addWidget(btnAnuluj_);
  layout->addLayout(buttons);
  resize(640, 460);

  connect(btnDodaj_, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnAnuluj_, &QPushButton::clicked, this, &QDialog::reject);
  // textChanged also fires for setText and clear, so text put in by AddEntry and EditMeaning
  // reaches the model by the same path as typed text.
  connect(edtWyraz_, &QLineEdit::textChanged, this, [this](const QString& text) {
    model_.Word = text.toStdU16String();
    UpdateButton();
  });
  connect(edtTlumaczenie_, &QLineEdit::textChanged, this, [this](const QString& text) {
    model_.Translation = text.toStdU16String();
    UpdateButton();
  });
  // The genders the model offers follow from the part of speech, so this side's gender list is
  // refilled right after the choice.
  connect(cmbCzescMowyWyraz_, &QComboBox::currentIndexChanged, this, [this](int index) {
    model_.SelectPartOfSpeech(EntrySide::Word, index);
    ShowGenders(EntrySide::Word);
  });
  connect(cmbCzescMowyTlum_, &QComboBox::currentIndexChanged, this, [this](int index) {
    model_.SelectPartOfSpeech(EntrySide::Translation, index);
    ShowGenders(EntrySide::Translation);
  });
  connect(cmbRodzajWyraz_, &QComboBox::currentIndexChanged, this,
          [this](int index) { model_.SelectGender(EntrySide::Word, index); });
  // Only the translation has an inflection list, so a change of its gender reloads that list too.
  connect(cmbRodzajTlum_, &QComboBox::currentIndexChanged, this, [this](int index) {
    model_.SelectGender(EntrySide::Translation, index);
    ShowModels();
  });
  connect(cmbOdmianaTlum_, &QComboBox::currentIndexChanged, this, [this](int index) { model_.SelectModel(index); });
  connect(chbUwzgledniajFormy_, &QCheckBox::toggled, this, [this](bool on) { model_.IncludeInflections = on; });
  // The row serves as the index into ProfileTicks, which holds because ShowProfiles adds the items
  // in the order of the model's names. The range test also covers the -1 that row() gives for an
  // item outside the list.
  connect(lsbProfile_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    const int row = lsbProfile_->row(item);
    if (row >= 0 && row < static_cast<int>(model_.ProfileTicks.size()))
      model_.ProfileTicks[static_cast<std::size_t>(row)] = item->checkState() == Qt::Checked;
  });

  AddLoadObserverFor(this, [this] { ApplySettings(); });
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  // These direct calls give the new window its first state. They stand after the connections, so
  // the changes they make to unblocked widgets reach the model.
  ApplySettings();
  ApplyTexts();
}

void TfrmSUDodaj::ApplySettings() {
  model_.ModelsVisible = UserEntryDialogModel::EditionShowsInflectionModels();
  // Cleared here directly, because setChecked(false) below emits toggled only when the box was
  // ticked; a flag set while the box is unticked would otherwise stay on.
  if (!model_.ModelsVisible) model_.IncludeInflections = false;
  for (QWidget* widget : {static_cast<QWidget*>(chbUwzgledniajFormy_), static_cast<QWidget*>(lblOdmianaTlum_),
                          static_cast<QWidget*>(cmbOdmianaTlum_)}) {
    widget->setVisible(model_.ModelsVisible);
    widget->setEnabled(model_.ModelsVisible);
  }
  if (!model_.ModelsVisible) chbUwzgledniajFormy_->setChecked(false);
}

void TfrmSUDodaj::ApplyTexts() {
  setFont(InterfaceFont());
  setWindowTitle(ViewerText(kTextEntryCaption));
  lblTlumaczenie_->setText(ViewerText(kTranslationLabel));
  for (QLabel* label : {lblCzescMowyWyraz_, lblCzescMowyTlum_}) label->setText(ViewerText(kPartOfSpeechLabel));
  for (QLabel* label : {lblRodzajWyraz_, lblRodzajTlum_}) label->setText(ViewerText(kGenderLabel));
  chbUwzgledniajFormy_->setText(ViewerText(kIncludeInflections));
  lblOdmianaTlum_->setText(ViewerText(kInflectionLabel));
  lblProfile_->setText(ViewerText(kProfilesLabel));
  btnAnuluj_->setText(CachedText(kCancelText));
  // Direction 0, also the starting value of shownDirection_, counts as none chosen yet, so there
  // are no two languages to take fonts and a caption from.
  if (model_.Direction() != 0) ApplyDirection();
  // The part-of-speech lists in the new language, both back at item 0.
  model_.FillPartOfSpeech();
  ShowLists();
}

void TfrmSUDodaj::ApplyDirection() {
  // Remembering the direction lets a session skip this method when its direction is the one
  // already shown. ApplyTexts calls it regardless, since the caption depends on the interface
  // language too.
  shownDirection_ = model_.Direction();
  const int source = model_.Language(EntrySide::Word);
  const int target = model_.Language(EntrySide::Translation);
  edtWyraz_->setFont(ToQFont(Settings().CzcionkaInterfejsu, source));
  edtWyraz_->setProperty("vrkLanguage", source);
  edtTlumaczenie_->setFont(ToQFont(Settings().CzcionkaInterfejsu, target));
  edtTlumaczenie_->setProperty("vrkLanguage", target);
  // "%s word:" begins with the language's name, "Słowo (język %s):" has it inside.
  const QString text = ViewerText(kTextEntryWordLabel);
  std::u16string name = Settings().TextsW.LanguageNames[static_cast<std::size_t>(source)];
  // Only a name that opens the caption is capitalised; one inside it stays as the table has it.
  if (text.startsWith(QStringLiteral("%s"))) name = WideCapitalizeFirst(name, false);
  lblWyraz_->setText(QString(text).replace(QStringLiteral("%s"), QString::fromStdU16String(name)));
}

void TfrmSUDodaj::ShowLists() {
  for (QComboBox* box : {cmbCzescMowyWyraz_, cmbCzescMowyTlum_}) {
    // The first addItem on an empty box moves the current index to 0 and would emit
    // currentIndexChanged, making the model select item 0 and lose the part of speech it holds.
    // ShowGenders sets the index from the model afterwards.
    const QSignalBlocker quiet(box);
    box->clear();
    for (const PartOfSpeechItem& item : kPartOfSpeechOrder) box->addItem(WithoutAccelerator(ViewerText(item.Text)));
  }
  ShowGenders(EntrySide::Word);
  ShowGenders(EntrySide::Translation);
}

// Shows the side's part of speech as well as its genders. For the translation it goes on to
// ShowModels, so one call refreshes everything that hangs on the part of speech.
void TfrmSUDodaj::ShowGenders(EntrySide side) {
  const UserEntryDialogModel::Side& s = model_.GetSide(side);
  QComboBox* partOfSpeech = side == EntrySide::Word ? cmbCzescMowyWyraz_ : cmbCzescMowyTlum_;
  QComboBox* genders = side == EntrySide::Word ? cmbRodzajWyraz_ : cmbRodzajTlum_;
  {
    const QSignalBlocker quiet(partOfSpeech);
    partOfSpeech->setCurrentIndex(s.PartOfSpeech);
  }
  {
    const QSignalBlocker quiet(genders);
    genders->clear();
    for (const TSlowoRodzajInfo& row : s.Genders) genders->addItem(QString::fromUtf8(row.Label.data(), row.Label.size()));
    genders->setCurrentIndex(s.Gender);
    genders->setEnabled(genders->count() > 0);
  }
  if (side == EntrySide::Translation) ShowModels();
}

void TfrmSUDodaj::ShowModels() {
  // Unblocked, clear and the first addItem would call SelectModel with their own indexes and
  // overwrite model_.Model before it is read below.
  const QSignalBlocker quiet(cmbOdmianaTlum_);
  cmbOdmianaTlum_->clear();
  for (const TSlowoOdmianaInfo& row : model_.Models)
    cmbOdmianaTlum_->addItem(QString::fromUtf8(row.Examples.data(), row.Examples.size()));
  cmbOdmianaTlum_->setCurrentIndex(model_.Model);
}

void TfrmSUDodaj::ShowProfiles() {
  // setFlags on an item already in the list emits itemChanged while the item is still unticked.
  // Unblocked, the handler would write false into ProfileTicks[i] just before setCheckState reads
  // it.
  const QSignalBlocker quiet(lsbProfile_);
  lsbProfile_->clear();
  for (std::size_t i = 0; i < model_.ProfileNames.size(); ++i) {
    // Passing the list to the constructor appends the item and makes the list its owner, so item i
    // stands in row i.
    auto* item = new QListWidgetItem(QString::fromStdU16String(model_.ProfileNames[i]), lsbProfile_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(model_.ProfileTicks[i] ? Qt::Checked : Qt::Unchecked);
  }
  ArrangeProfileColumns();
}

void TfrmSUDodaj::ArrangeProfileColumns() {
  // A quarter of the visible width: at 600 pixels each cell is 150 wide. Below 4 pixels the
  // division gives 0 and the grid size is left as it was.
  const int width = lsbProfile_->viewport()->width() / kProfileColumns;
  const int height = lsbProfile_->fontMetrics().height() + 6;
  if (width > 0) lsbProfile_->setGridSize(QSize(width, height));
}

void TfrmSUDodaj::UpdateButton() { btnDodaj_->setEnabled(model_.CanConfirm()); }

void TfrmSUDodaj::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // ShowProfiles runs before exec, when the viewport may not have its final width yet, so the
  // columns are measured again here.
  ArrangeProfileColumns();
  if (edtWyraz_->isReadOnly())
    edtTlumaczenie_->setFocus();
  else
    edtWyraz_->setFocus();
}

void TfrmSUDodaj::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ArrangeProfileColumns();
}

int TfrmSUDodaj::AddEntry(int pair, std::u16string_view word) {
  // This comes first because everything below copies what it has set in the model.
  model_.BeginAdd(pair, word);
  if (shownDirection_ != model_.Direction()) ApplyDirection();
  btnDodaj_->setText(CachedText(kAddText));
  edtWyraz_->setText(QString::fromStdU16String(model_.Word));
  edtWyraz_->setReadOnly(model_.WordReadOnly);
  // Through textChanged this also empties model_.Translation when text was left from an earlier
  // session.
  edtTlumaczenie_->clear();
  chbUwzgledniajFormy_->setChecked(model_.IncludeInflections);
  ShowLists();
  ShowProfiles();
  UpdateButton();
  CentreOnActiveWindow(*this);
  if (exec() != QDialog::Accepted) return -1;
  return model_.CommitAdd();
}

bool TfrmSUDodaj::EditMeaning(int pair, int entry, int meaning, int subrecord) {
  // A refusal ends the call before any window is shown; the caller gets the same false as for a
  // cancelled dialog or a failed commit.
  if (!model_.BeginEdit(pair, entry, meaning, subrecord)) return false;
  if (shownDirection_ != model_.Direction()) ApplyDirection();
  btnDodaj_->setText(QStringLiteral("OK"));
  edtWyraz_->setText(QString::fromStdU16String(model_.Word));
  edtWyraz_->setReadOnly(true);
  edtTlumaczenie_->setText(QString::fromStdU16String(model_.Translation));
  chbUwzgledniajFormy_->setChecked(model_.IncludeInflections);
  // The part-of-speech items do not depend on the entry and were filled by ApplyTexts, so only the
  // choices and the lists that follow from them are refreshed.
  ShowGenders(EntrySide::Word);
  ShowGenders(EntrySide::Translation);
  ShowProfiles();
  UpdateButton();
  CentreOnActiveWindow(*this);
  if (exec() != QDialog::Accepted) return false;
  return model_.CommitEdit();
}

}  // namespace vrk
