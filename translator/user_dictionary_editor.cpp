/*
 * Edits the user dictionary of a language pair: headwords on the left, the chosen one's meanings
 * on the right, and a second panel for adding entries as typed text. The model owns the
 * dictionary, the rows and both selections. Commands change the model or run a dialog found by
 * name, and the Show methods then copy the model into the widgets, from headwords to meanings to
 * the details of one meaning. While they do so guard_ keeps the widgets' signals from writing back
 * into the model. Pair 0 means that no pair has been set yet.
 */
#include "user_dictionary_editor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "input_box.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "user_dictionary_export_dialog.h"
#include "user_dicts_widgets.h"
#include "user_entry_dialog.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

constexpr int kHelpStandAlone = 2060;
constexpr int kHelpTranslator = 1080;
constexpr int kCaption = 661;
constexpr int kFastMode = 674;
constexpr int kStandardMode = 675;
constexpr int kQuickExplanation1 = 676;
constexpr int kQuickExplanation2 = 677;
constexpr int kTranslationColumn = 678;
constexpr int kPartOfSpeechColumn = 679;
constexpr int kProfilesLabel = 680;
constexpr int kAddTranslation = 681;
constexpr int kDeleteTranslation = 682;
constexpr int kEditTranslation = 684;
constexpr int kImportText = 692;
constexpr int kExportText = 693;
constexpr int kAddText = 26;
constexpr int kDeleteText = 27;
constexpr int kChangeText = 33;
constexpr int kCloseText = 25;
constexpr int kMinimumWidth = 685;
constexpr int kMinimumHeight = 350;

}  // namespace

// Both panels must exist before SetQuickMode, which shows one and hides the other. ApplyTexts
// comes last because it sets texts on widgets of both.
TfrmSU::TfrmSU(WindowFinder findWindow) : findWindow_(std::move(findWindow)) {
  setObjectName(QStringLiteral("TfrmSU"));
  // A window of its own that stays above the others and, unlike a modal dialog, leaves them
  // usable.
  setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  resize(760, 460);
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
  BuildStandardPanel();
  BuildQuickPanel();
  layout->addWidget(pnlDodajStandard_, 1);
  layout->addWidget(pnlDodajSzybko_, 1);
  SetQuickMode(false);

  connect(cmbDirection_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) SetDirection(cmbDirection_->itemData(index).toInt());
  });

  AddLoadObserverFor(this, [this] { LoadDirections(); });
  AddSaveObserverFor(this, [this] { StoreGeometry(); });
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  // This observer is registered without an owner, so it can outlive the window; the QPointer turns
  // null when the window is deleted and the call then does nothing. Before a pair is set there are
  // no rows to read again.
  QPointer<TfrmSU> self(this);
  Settings().AddUserDictionaryChangedObserver([self] {
    if (self && self->model_.Direction() != 0) self->Refresh();
  });
  ApplyTexts();
}

// Builds the panel for normal editing and connects its commands. The two list handlers are the way
// a user's selection gets into the model.
void TfrmSU::BuildStandardPanel() {
  pnlDodajStandard_ = new QWidget(this);
  pnlDodajStandard_->setObjectName(QStringLiteral("pnlDodajStandard"));
  auto* layout = new QVBoxLayout(pnlDodajStandard_);
  layout->setContentsMargins(0, 0, 0, 0);
  splSlownik_ = new QSplitter(Qt::Horizontal, pnlDodajStandard_);

  auto* words = new QWidget(splSlownik_);
  auto* wordsLayout = new QVBoxLayout(words);
  wordsLayout->setContentsMargins(0, 0, 0, 0);
  lsbSlownik_ = new QListWidget(words);
  lsbSlownik_->setObjectName(QStringLiteral("lsbSlownik"));
  wordsLayout->addWidget(lsbSlownik_, 1);
  auto* wordButtons = new QHBoxLayout;
  btnDodaj_ = NamedButton(words, "btnDodaj");
  btnUsun_ = NamedButton(words, "btnUsun");
  btnZmien_ = NamedButton(words, "btnZmien");
  for (QPushButton* b : {btnDodaj_, btnUsun_, btnZmien_}) wordButtons->addWidget(b);
  wordsLayout->addLayout(wordButtons);

  auto* meanings = new QWidget(splSlownik_);
  auto* meaningsLayout = new QVBoxLayout(meanings);
  meaningsLayout->setContentsMargins(0, 0, 0, 0);
  lsvZnaczenia_ = new QTreeWidget(meanings);
  lsvZnaczenia_->setObjectName(QStringLiteral("lsvZnaczenia"));
  lsvZnaczenia_->setRootIsDecorated(false);
  lsvZnaczenia_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lsvZnaczenia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lsvZnaczenia_->setColumnCount(2);
  lsvZnaczenia_->setColumnWidth(0, 110);
  meaningsLayout->addWidget(lsvZnaczenia_, 1);
  lblProfile_ = new QLabel(meanings);
  memProfile_ = new QPlainTextEdit(meanings);
  memProfile_->setObjectName(QStringLiteral("memProfile"));
  memProfile_->setReadOnly(true);
  memProfile_->setMaximumHeight(64);
  meaningsLayout->addWidget(lblProfile_);
  meaningsLayout->addWidget(memProfile_);
  auto* meaningButtons = new QHBoxLayout;
  btnDodajZnaczenie_ = NamedButton(meanings, "btnDodajZnaczenie");
  btnUsunZnaczenie_ = NamedButton(meanings, "btnUsunZnaczenie");
  btnEdytujZnaczenie_ = NamedButton(meanings, "btnEdytujZnaczenie");
  for (QPushButton* b : {btnDodajZnaczenie_, btnEdytujZnaczenie_, btnUsunZnaczenie_}) meaningButtons->addWidget(b);
  meaningsLayout->addLayout(meaningButtons);
  splSlownik_->addWidget(words);
  splSlownik_->addWidget(meanings);
  // The meanings get the extra width when the window grows; the headword list keeps its own.
  splSlownik_->setStretchFactor(1, 1);
  splSlownik_->setSizes({240, 500});
  layout->addWidget(splSlownik_, 1);

  auto* bottom = new QHBoxLayout;
  btnDodawanieSzybkie_ = NamedButton(pnlDodajStandard_, "btnDodawanieSzybkie");
  btnImport_ = NamedButton(pnlDodajStandard_, "btnImport");
  btnEksport_ = NamedButton(pnlDodajStandard_, "btnEksport");
  btnZamknij_ = NamedButton(pnlDodajStandard_, "btnZamknij");
  bottom->addWidget(btnDodawanieSzybkie_);
  bottom->addWidget(btnImport_);
  bottom->addWidget(btnEksport_);
  bottom->addStretch();
  bottom->addWidget(btnZamknij_);
  layout->addLayout(bottom);

  // Runs for the user's moves alone, as guard_ is set while the list is refilled. The model takes
  // the row first, because ShowMeanings reads the meanings from it.
  connect(lsbSlownik_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (guard_) return;
    model_.SelectHeadword(row);
    ShowMeanings();
  });
  connect(lsvZnaczenia_, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (guard_) return;
    QTreeWidgetItem* item = lsvZnaczenia_->currentItem();
    // The current item can remain current after being deselected, so both are tested; -1 tells the
    // model that no meaning is chosen.
    model_.SelectMeaning(item != nullptr && item->isSelected() ? lsvZnaczenia_->indexOfTopLevelItem(item) : -1);
    ShowMeaningSelection();
  });
  connect(btnDodaj_, &QPushButton::clicked, this, [this] { AddHeadword(); });
  connect(btnUsun_, &QPushButton::clicked, this, [this] { DeleteHeadword(); });
  connect(btnZmien_, &QPushButton::clicked, this, [this] { RenameHeadword(); });
  connect(btnDodajZnaczenie_, &QPushButton::clicked, this, [this] { AddTranslation(); });
  connect(btnUsunZnaczenie_, &QPushButton::clicked, this, [this] { DeleteTranslation(); });
  connect(btnEdytujZnaczenie_, &QPushButton::clicked, this, [this] { EditTranslation(); });
  connect(btnDodawanieSzybkie_, &QPushButton::clicked, this, [this] { SetQuickMode(true); });
  // The flag picks the direction: false exports, true imports.
  connect(btnEksport_, &QPushButton::clicked, this, [this] { ExportOrImport(false); });
  connect(btnImport_, &QPushButton::clicked, this, [this] { ExportOrImport(true); });
  connect(btnZamknij_, &QPushButton::clicked, this, &QWidget::close);
}

// Builds the panel for adding entries as text. It is a sibling of the standard panel in the same
// layout, and SetQuickMode shows one of them at a time.
void TfrmSU::BuildQuickPanel() {
  pnlDodajSzybko_ = new QWidget(this);
  pnlDodajSzybko_->setObjectName(QStringLiteral("pnlDodajSzybko"));
  auto* layout = new QVBoxLayout(pnlDodajSzybko_);
  layout->setContentsMargins(0, 0, 0, 0);
  lblSzybko1_ = new QLabel(pnlDodajSzybko_);
  lblSzybko2_ = new QLabel(pnlDodajSzybko_);
  for (QLabel* label : {lblSzybko1_, lblSzybko2_}) {
    label->setWordWrap(true);
    layout->addWidget(label);
  }
  memDodajSzybko_ = new QPlainTextEdit(pnlDodajSzybko_);
  memDodajSzybko_->setObjectName(QStringLiteral("memDodajSzybko"));
  layout->addWidget(memDodajSzybko_, 1);
  auto* buttons = new QHBoxLayout;
  btnDodajSzybko_ = NamedButton(pnlDodajSzybko_, "btnDodajSzybko");
  btnDodawanieStandardowe_ = NamedButton(pnlDodajSzybko_, "btnDodawanieStandardowe");
  btnZamknijSzybko_ = NamedButton(pnlDodajSzybko_, "btnZamknijSzybko");
  buttons->addWidget(btnDodajSzybko_);
  buttons->addWidget(btnDodawanieStandardowe_);
  buttons->addStretch();
  buttons->addWidget(btnZamknijSzybko_);
  layout->addLayout(buttons);

  // The add button follows the text, so it also goes grey when QuickAdd leaves the box empty.
  connect(memDodajSzybko_, &QPlainTextEdit::textChanged, this,
          [this] { btnDodajSzybko_->setEnabled(!memDodajSzybko_->toPlainText().isEmpty()); });
  connect(btnDodajSzybko_, &QPushButton::clicked, this, [this] { QuickAdd(); });
  connect(btnDodawanieStandardowe_, &QPushButton::clicked, this, [this] { SetQuickMode(false); });
  connect(btnZamknijSzybko_, &QPushButton::clicked, this, &QWidget::close);
}

// --- Observers ---------------------------------------------------------------------

void TfrmSU::LoadDirections() {
  const TTransUstawienia& s = Settings();
  // A left edge of 0 or less counts as no stored position, and the window then keeps the size from
  // the constructor.
  if (s.SULeft > 0) setGeometry(s.SULeft, s.SUTop, s.SUWidth, s.SUHeight);
  // The stored list width has to leave room for the meanings: in a window 760 wide, 240 gives
  // panes of 240 and 520, while 760 or more is ignored.
  if (s.SUListaSlowWidth > 0 && s.SUListaSlowWidth < width())
    splSlownik_->setSizes({s.SUListaSlowWidth, width() - s.SUListaSlowWidth});
  FillDirectionBox(*cmbDirection_, model_.Direction());
}

void TfrmSU::StoreGeometry() {
  TTransUstawienia& s = Settings();
  // A maximized or minimized window is not stored, since its geometry would replace the normal
  // one. The user's setting can also turn storing off.
  if (!s.ZapamietujPolozenieOkna || windowState() != Qt::WindowNoState) return;
  const QRect g = geometry();
  s.SULeft = g.left();
  s.SUTop = g.top();
  s.SUWidth = g.width();
  s.SUHeight = g.height();
  // The first pane is the headword list; the width of the other follows from the window's.
  if (!splSlownik_->sizes().isEmpty()) s.SUListaSlowWidth = splSlownik_->sizes().front();
}

void TfrmSU::ApplyTexts() {
  // The same editor serves the separate dictionary viewer and the translator, and each has its own
  // help page.
  setProperty("vrkHelpContext", ProgramKind() == kProgramDictionaryViewer ? kHelpStandAlone : kHelpTranslator);
  setFont(InterfaceFont());
  setWindowTitle(ViewerText(kCaption));
  CaptionDirectionLabel(*lblSlownik_);
  // Redraws the pair names in the new language once the box has been filled; an empty box waits
  // for the load observer or SetDirection.
  if (cmbDirection_->count() > 0) FillDirectionBox(*cmbDirection_, model_.Direction());
  btnDodaj_->setText(CachedText(kAddText));
  btnUsun_->setText(CachedText(kDeleteText));
  btnZmien_->setText(CachedText(kChangeText));
  btnZamknij_->setText(CachedText(kCloseText));
  btnZamknijSzybko_->setText(CachedText(kCloseText));
  btnDodajSzybko_->setText(CachedText(kAddText));
  btnDodawanieSzybkie_->setText(ViewerText(kFastMode));
  btnDodawanieStandardowe_->setText(ViewerText(kStandardMode));
  // A label shows its text as it is: the accelerator marks of the parts of
  // speech go.
  lblSzybko1_->setText(WithoutAccelerator(ViewerText(kQuickExplanation1)));
  lblSzybko2_->setText(WithoutAccelerator(ViewerText(kQuickExplanation2)));
  lsvZnaczenia_->setHeaderLabels({ViewerText(kPartOfSpeechColumn), ViewerText(kTranslationColumn)});
  lblProfile_->setText(ViewerText(kProfilesLabel));
  btnDodajZnaczenie_->setText(ViewerText(kAddTranslation));
  btnUsunZnaczenie_->setText(ViewerText(kDeleteTranslation));
  btnEdytujZnaczenie_->setText(ViewerText(kEditTranslation));
  btnImport_->setText(ViewerText(kImportText));
  btnEksport_->setText(ViewerText(kExportText));
  if (model_.Direction() != 0) ShowMeanings();  // the part-of-speech labels
}

// --- The direction and the rows ----------------------------------------------------------

void TfrmSU::ShowForDirection(int pair) {
  // Each opening starts in the standard panel, whatever was on show before.
  SetQuickMode(false);
  SetDirection(pair);
  // SetDirection does nothing when the pair is unchanged, so the rows are read again here to pick
  // up changes made in the meantime.
  Refresh();
  show();
  raise();
  activateWindow();
}

// Serves both callers and the pair box's signal; a pair already set ends the call, so the
// selection is kept and nothing is reloaded.
void TfrmSU::SetDirection(int pair) {
  if (pair == model_.Direction()) return;
  if (cmbDirection_->count() == 0) FillDirectionBox(*cmbDirection_, pair);
  SelectDirection(*cmbDirection_, pair);
  // The model comes before the fonts and the rows, because the two languages and the headwords are
  // taken from it.
  model_.SetDirection(pair);
  ApplyDirectionFonts();
  ShowHeadwords();
}

// Headwords and the quick box use the source language's font, the meanings the target's. Call it
// after each change of pair.
void TfrmSU::ApplyDirectionFonts() {
  const TFont& font = Settings().CzcionkaInterfejsu;
  lsbSlownik_->setFont(ToQFont(font, model_.SourceLanguage()));
  memDodajSzybko_->setFont(ToQFont(font, model_.SourceLanguage()));
  memDodajSzybko_->setProperty("vrkLanguage", model_.SourceLanguage());
  lsvZnaczenia_->setFont(ToQFont(font, model_.TargetLanguage()));
}

// Has the model read the dictionary again and redraws everything; without a pair there is nothing
// to read.
void TfrmSU::Refresh() {
  if (model_.Direction() == 0) return;
  model_.Refresh();
  ShowHeadwords();
}

// Rebuilds the headwords in the model first and then on the screen, meanings included.
void TfrmSU::WyswietlSlowa() {
  model_.WyswietlSlowa();
  ShowHeadwords();
}

// Like WyswietlSlowa but for the meanings of the current headword, so the headword list is not
// refilled.
void TfrmSU::WyswietlZnaczenia() {
  model_.WyswietlZnaczenia();
  ShowMeanings();
}

void TfrmSU::ShowHeadwords() {
  // Clearing the list sends currentRowChanged, which would pass -1 to the model and lose the
  // selection that is restored below.
  guard_ = true;
  lsbSlownik_->setUpdatesEnabled(false);
  lsbSlownik_->clear();
  // Collected first and added in one call, which spares a long list an insertion per row.
  QStringList rows;
  rows.reserve(static_cast<qsizetype>(model_.Headwords.size()));
  for (const std::u16string& headword : model_.Headwords) rows << QString::fromStdU16String(headword);
  lsbSlownik_->addItems(rows);
  lsbSlownik_->setCurrentRow(model_.SelectedHeadword);
  lsbSlownik_->setUpdatesEnabled(true);
  // Lifted before ShowMeanings, which sets and clears the same flag itself. As a plain bool it
  // does not nest: a call made inside would drop the guard early.
  guard_ = false;
  ShowMeanings();
}

// Draws the meanings from the model and sets the buttons that need a headword. It does not ask the
// model to rebuild its rows, so callers do that beforehand.
void TfrmSU::ShowMeanings() {
  guard_ = true;
  lsvZnaczenia_->clear();
  for (const EditorMeaningRow& row : model_.Meanings)
    new QTreeWidgetItem(lsvZnaczenia_, {QString::fromStdU16String(row.PartOfSpeech), QString::fromStdU16String(row.Text)});
  // Brings the list back to the model's headword where the two differ, still under the guard so
  // that the move is not reported back.
  if (lsbSlownik_->currentRow() != model_.SelectedHeadword) lsbSlownik_->setCurrentRow(model_.SelectedHeadword);
  guard_ = false;
  const bool headword = model_.HasHeadword();
  btnUsun_->setEnabled(headword);
  btnZmien_->setEnabled(headword);
  btnDodajZnaczenie_->setEnabled(headword);
  ShowMeaningSelection();
}

// Shows the profiles of the chosen meaning and enables deleting and editing just when there is
// one. It is the last step of each redraw.
void TfrmSU::ShowMeaningSelection() {
  memProfile_->setPlainText(QString::fromStdU16String(model_.SelectedProfiles()));
  btnUsunZnaczenie_->setEnabled(model_.HasMeaning());
  btnEdytujZnaczenie_->setEnabled(model_.HasMeaning());
}

// The hidden panel is also disabled, and text left in the quick box survives a change of panel.
// The add button is set here because no textChanged has come if the box was not touched.
void TfrmSU::SetQuickMode(bool quick) {
  model_.QuickMode = quick;
  pnlDodajSzybko_->setVisible(quick);
  pnlDodajSzybko_->setEnabled(quick);
  pnlDodajStandard_->setVisible(!quick);
  pnlDodajStandard_->setEnabled(!quick);
  btnDodajSzybko_->setEnabled(!memDodajSzybko_->toPlainText().isEmpty());
  // The panel has to be visible and enabled by now, or the box could not take the keyboard.
  if (quick) memDodajSzybko_->setFocus();
}

// --- Commands ----------------------------------------------------------------------------

void TfrmSU::AddHeadword() {
  auto* dialog = findWindow_ ? qobject_cast<TfrmSUDodaj*>(findWindow_("TfrmSUDodaj")) : nullptr;
  if (dialog == nullptr || model_.Direction() == 0) return;
  // The empty headword asks for a new entry. A negative result means that nothing was added;
  // otherwise the model is told the index before the list is drawn.
  const int index = dialog->AddEntry(model_.Direction(), {});
  if (index < 0) return;
  model_.Added(index);
  ShowHeadwords();
}

void TfrmSU::DeleteHeadword() {
  // The list is redrawn just when the model reports a deletion.
  if (model_.DeleteSelected()) ShowHeadwords();
}

void TfrmSU::RenameHeadword() {
  auto* box = findWindow_ ? qobject_cast<TfrmVRKInputBox*>(findWindow_("TfrmVRKInputBox")) : nullptr;
  if (box == nullptr || !model_.HasHeadword()) return;
  std::u16string text = model_.SelectedHeadwordText();
  // The text goes in as the present headword and comes back as typed. Rename runs after a
  // confirmed box, and a refused name leaves the list as it is.
  if (box->Ask(model_.Direction(), text) && model_.Rename(text)) ShowHeadwords();
}

void TfrmSU::AddTranslation() {
  auto* dialog = findWindow_ ? qobject_cast<TfrmSUDodaj*>(findWindow_("TfrmSUDodaj")) : nullptr;
  if (dialog == nullptr || !model_.HasHeadword()) return;
  // The headword is already in the list, so its meanings alone are rebuilt.
  if (dialog->AddEntry(model_.Direction(), model_.SelectedHeadwordText()) >= 0) WyswietlZnaczenia();
}

void TfrmSU::DeleteTranslation() {
  // Redraws from the headwords down, unlike adding and editing a translation, which redraw the
  // meanings alone.
  if (model_.DeleteSelectedMeaning()) ShowHeadwords();
}

void TfrmSU::EditTranslation() {
  auto* dialog = findWindow_ ? qobject_cast<TfrmSUDodaj*>(findWindow_("TfrmSUDodaj")) : nullptr;
  // HasMeaning is tested before the row is fetched: with no selection the model is given -1, which
  // cast to an unsigned index would lie far outside the rows.
  if (dialog == nullptr || !model_.HasHeadword() || !model_.HasMeaning()) return;
  // A copy, because a dictionary-changed notice arriving while the dialog is open can rebuild the
  // model's rows.
  const EditorMeaningRow row = model_.Meanings[static_cast<std::size_t>(model_.SelectedMeaning)];
  if (dialog->EditMeaning(model_.Direction(), model_.SelectedHeadword, row.Meaning, row.Subrecord))
    WyswietlZnaczenia();
}

// The model gets the text to work on, and the box then shows what it left there. The headwords are
// redrawn if at least one entry was added.
void TfrmSU::QuickAdd() {
  std::u16string text = memDodajSzybko_->toPlainText().toStdU16String();
  const int added = model_.QuickAdd(text, Settings().JezykInterfejsu);
  memDodajSzybko_->setPlainText(QString::fromStdU16String(text));
  if (added > 0) ShowHeadwords();
}

void TfrmSU::ExportOrImport(bool import) {
  auto* dialog = findWindow_ ? qobject_cast<TfrmSUEksportImport*>(findWindow_("TfrmSUEksportImport")) : nullptr;
  // The pair may have no dictionary, and then neither dialog can run, since both take it by
  // reference.
  TTransSlownikGlowny* dictionary = model_.Dictionary();
  if (dialog == nullptr || dictionary == nullptr) return;
  if (import)
    dialog->ShowImport(*dictionary);
  else
    dialog->ShowExport(*dictionary);
  // Runs after an export as well as an import; the dialog's outcome is not asked for, so the rows
  // are simply read again.
  Refresh();
}

}  // namespace vrk
