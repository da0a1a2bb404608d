/*
 * Shows the stored sentences of one language pair a page at a time, with the translations of the
 * selected one, and edits them. SetDirection loads the pair, keeps its subset_ and registers for
 * the memory's change events; paging_ decides which lines are visible and selected, and ShowPage
 * and ShowTranslations copy them into the lists. Edits go to the memory, directly or through the
 * add dialog, and MemoryChanged brings the list of sentences up to date. While a search result is
 * shown those events are ignored, so the delete methods refill the list themselves. showing_ mutes
 * the list signals while code changes the rows.
 */
#include "sentence_archive_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/sentence_memory.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/registry_access.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/letter_line_edit.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "user_dicts_widgets.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

// Numbers of interface texts: the first four are read through CachedText, kErrorOpening through
// ViewerText.
constexpr int kAddText = 26;
constexpr int kDeleteText = 27;
constexpr int kCloseText = 25;
constexpr int kCancelText = 23;
constexpr int kErrorOpening = 130;

// Replaces the placeholder as plain text, so "Found: %d" with 12 gives "Found: 12", other percent
// signs stay as they are, and a text without %d comes back unchanged.
QString WithNumber(const QString& text, int number) {
  QString result = text;
  return result.replace(QStringLiteral("%d"), QString::number(number));
}

// Decides whether the two windows register observers. In other kinds of program the archive window
// has no load observer, so nothing here calls ApplySettings and its similarity panel stays hidden.
bool TranslatingProgram() {
  const int kind = ProgramKind();
  return kind == kProgramTranslator || kind == kProgramWebTranslator || kind == kProgramDocumentTranslator;
}

}  // namespace

// --- The add dialog ----------------------------------------------------------------------------------

TfrmArchiwumZdanDodaj::TfrmArchiwumZdanDodaj() {
  setObjectName(QStringLiteral("TfrmArchiwumZdanDodaj"));
  setModal(true);
  resize(520, 160);
  auto* layout = new QVBoxLayout(this);
  lblZdanie_ = new QLabel(this);
  edtZdanie_ = new LetterLineEdit(this);
  edtZdanie_->setObjectName(QStringLiteral("edtZdanie"));
  lblZdanie_->setBuddy(edtZdanie_);
  lblTlumaczenie_ = new QLabel(this);
  edtTlumaczenie_ = new LetterLineEdit(this);
  edtTlumaczenie_->setObjectName(QStringLiteral("edtTlumaczenie"));
  lblTlumaczenie_->setBuddy(edtTlumaczenie_);
  chbDodajDoOdwrotnego_ = NamedCheckBox(this, "chbDodajDoOdwrotnego");
  for (QWidget* widget : std::initializer_list<QWidget*>{lblZdanie_, edtZdanie_, lblTlumaczenie_, edtTlumaczenie_,
                                                         chbDodajDoOdwrotnego_})
    layout->addWidget(widget);
  layout->addLayout(OkCancelRow(this, btnOK_, btnAnuluj_));
  connect(edtZdanie_, &QLineEdit::textChanged, this, [this] { UpdateButton(); });
  connect(edtTlumaczenie_, &QLineEdit::textChanged, this, [this] { UpdateButton(); });
  connect(btnOK_, &QPushButton::clicked, this, [this] {
    // Stores before accepting, so that when exec() returns Accepted the caller can read the
    // changed memory at once.
    Store();
    accept();
  });
  connect(btnAnuluj_, &QPushButton::clicked, this, &QDialog::reject);
  if (TranslatingProgram()) AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  ApplyTexts();
  UpdateButton();
}

void TfrmArchiwumZdanDodaj::ApplyTexts() {
  setFont(InterfaceFont());
  // The title depends on mode_, as does the caption of the OK button, so Execute has to set the
  // mode before it calls this.
  setWindowTitle(ViewerText(mode_ == kAddTranslation ? 1982 : mode_ == kChangeTranslation ? 1983 : 1981));
  lblZdanie_->setText(ViewerText(1984));
  lblTlumaczenie_->setText(ViewerText(1985));
  chbDodajDoOdwrotnego_->setText(ViewerText(1986));
  btnOK_->setText(mode_ == kChangeTranslation ? QStringLiteral("OK") : CachedText(kAddText));
  btnAnuluj_->setText(CachedText(kCancelText));
}

void TfrmArchiwumZdanDodaj::UpdateButton() {
  // Keeps an empty sentence or an empty translation from being stored.
  btnOK_->setEnabled(!edtZdanie_->text().isEmpty() && !edtTlumaczenie_->text().isEmpty());
}

// Prepares the one reusable dialog for a pair and a mode, then blocks in exec() until it is closed
// and returns the result. The storing is done by the OK button, not by the caller.
int TfrmArchiwumZdanDodaj::Execute(int pair, std::u16string_view sentence, int mode, std::u16string_view translation) {
  direction_ = pair;
  source_ = PairSourceLanguage(pair);
  target_ = PairTargetLanguage(pair);
  const TFont& font = Settings().CzcionkaInterfejsu;
  edtZdanie_->setFont(ToQFont(font, source_));
  edtZdanie_->SetLanguage(source_);
  edtTlumaczenie_->setFont(ToQFont(font, target_));
  edtTlumaczenie_->SetLanguage(target_);
  // Store later looks up the subset of this pair, so its dictionaries are loaded before the user
  // can press OK.
  Settings().LoadDictionaries(source_, target_, false, false);
  mode_ = mode;
  ApplyTexts();
  edtZdanie_->setText(QString::fromStdU16String(std::u16string(sentence)));
  edtTlumaczenie_->setText(QString::fromStdU16String(std::u16string(translation)));
  // Keeps the translation as it was passed in. The user then edits the field, and Store needs the
  // former text to tell the memory which translation to change.
  translation_ = std::u16string(translation);
  // In the other two modes the sentence names an existing entry, so it must stay as it is;
  // changing it would direct the translation to a different sentence.
  edtZdanie_->setReadOnly(mode != kAddSentence);
  // Store returns before it reads this box when a translation is changed, so the box is off in
  // that mode. Its tick is not reset here and carries over to the next use.
  chbDodajDoOdwrotnego_->setEnabled(mode != kChangeTranslation);
  if (mode == kAddSentence)
    edtZdanie_->setFocus();
  else
    edtTlumaczenie_->setFocus();
  UpdateButton();
  CentreOnActiveWindow(*this);
  return exec();
}

void TfrmArchiwumZdanDodaj::Store() {
  TPodZestawSlownikow* subset = DictionarySets().GetSubset(source_, target_, kSubsetKeyWindows);
  // A pair without a subset or without a sentence memory has nowhere to store, so nothing is
  // written.
  if (subset == nullptr || !subset->Sentences) return;
  // The memory works with text in each language's own encoding, so the two fields are converted
  // with different languages.
  const std::string sentence = WideToTextForLanguage(edtZdanie_->text().toStdU16String(), source_);
  const std::string translation = WideToTextForLanguage(edtTlumaczenie_->text().toStdU16String(), target_);
  if (mode_ == kChangeTranslation) {
    // The former translation comes from translation_ and the new one from the field; both go with
    // the unchanged sentence.
    subset->Sentences->AddTranslation(sentence, WideToTextForLanguage(translation_, target_), translation);
    return;
  }
  subset->Sentences->AddSentence(sentence, translation);
  // The reverse entry reuses the converted texts with their places swapped: "kot" with "cat" in
  // one direction becomes "cat" with "kot" in the other.
  if (!chbDodajDoOdwrotnego_->isChecked()) return;
  // The reverse pair's memory is read first, so that its stored sentences
  // are kept when it is saved.
  Settings().LoadDictionaries(target_, source_, false, false);
  TPodZestawSlownikow* reverse = DictionarySets().GetSubset(target_, source_, kSubsetKeyWindows);
  if (reverse != nullptr && reverse->Sentences) reverse->Sentences->AddSentence(translation, sentence);
}

// --- The archive window ---------------------------------------------------------------------------

TfrmArchiwumZdan::TfrmArchiwumZdan(TfrmArchiwumZdanDodaj* addDialog) : addDialog_(addDialog) {
  setObjectName(QStringLiteral("TfrmArchiwumZdan"));
  setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
  resize(640, 520);
  auto* layout = new QVBoxLayout(this);

  auto* direction = new QHBoxLayout;
  direction->setSpacing(0);
  lblKierunek_ = new QLabel(this);
  cmbDirection_ = new QComboBox(this);
  cmbDirection_->setObjectName(QStringLiteral("cmbDirection"));
  direction->addWidget(lblKierunek_);
  direction->addWidget(cmbDirection_);
  direction->addStretch();
  layout->addLayout(direction);

  auto* search = new QGridLayout;
  lblSzukaj_ = new QLabel(this);
  edtSzukaj_ = new LetterLineEdit(this);
  edtSzukaj_->setObjectName(QStringLiteral("edtSzukaj"));
  lblSzukaj_->setBuddy(edtSzukaj_);
  btnSzukaj_ = NamedButton(this, "btnSzukaj");
  chbCaleSlowa_ = NamedCheckBox(this, "chbCaleSlowa");
  chbMatchCase_ = NamedCheckBox(this, "chbMatchCase");
  btnPokazWszystkie_ = NamedButton(this, "btnPokazWszystkie");
  search->addWidget(lblSzukaj_, 0, 0);
  search->addWidget(edtSzukaj_, 0, 1);
  search->addWidget(btnSzukaj_, 0, 2);
  search->addWidget(chbCaleSlowa_, 1, 1);
  search->addWidget(btnPokazWszystkie_, 1, 2);
  search->addWidget(chbMatchCase_, 2, 1);
  search->setColumnStretch(1, 1);
  layout->addLayout(search);

  pnlZdania_ = new QWidget(this);
  auto* sentences = new QGridLayout(pnlZdania_);
  sentences->setContentsMargins(0, 0, 0, 0);
  lblZdania_ = new QLabel(pnlZdania_);
  lsbZdania_ = new QListWidget(pnlZdania_);
  lsbZdania_->setObjectName(QStringLiteral("lsbZdania"));
  // The list holds just the rows of the current page, so its own scroll bar would cover that page
  // alone. sbZdania_ stands beside it and runs over the lines of the whole memory.
  lsbZdania_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lsbZdania_->setUniformItemSizes(true);
  sbZdania_ = new QScrollBar(Qt::Vertical, pnlZdania_);
  sbZdania_->setObjectName(QStringLiteral("sbZdania"));
  btnDodaj_ = NamedButton(pnlZdania_, "btnDodaj");
  btnUsun_ = NamedButton(pnlZdania_, "btnUsun");
  auto* sentenceButtons = new QVBoxLayout;
  sentenceButtons->setContentsMargins(6, 0, 0, 0);
  sentenceButtons->addWidget(btnDodaj_);
  sentenceButtons->addWidget(btnUsun_);
  sentenceButtons->addStretch();
  sentences->addWidget(lblZdania_, 0, 0, 1, 2);
  sentences->addWidget(lsbZdania_, 1, 0);
  sentences->addWidget(sbZdania_, 1, 1);
  sentences->addLayout(sentenceButtons, 1, 2);
  sentences->setSpacing(0);
  sentences->setColumnStretch(0, 1);
  layout->addWidget(pnlZdania_, 3);

  auto* translations = new QGridLayout;
  lblTlumaczenia_ = new QLabel(this);
  lsbTlumaczenia_ = new QListWidget(this);
  lsbTlumaczenia_->setObjectName(QStringLiteral("lsbTlumaczenia"));
  btnDodajTlum_ = NamedButton(this, "btnDodajTlum");
  btnUsunTlum_ = NamedButton(this, "btnUsunTlum");
  btnEdytujTlum_ = NamedButton(this, "btnEdytujTlum");
  auto* translationButtons = new QVBoxLayout;
  for (QPushButton* button : {btnDodajTlum_, btnUsunTlum_, btnEdytujTlum_}) translationButtons->addWidget(button);
  translationButtons->addStretch();
  translations->addWidget(lblTlumaczenia_, 0, 0);
  translations->addWidget(lsbTlumaczenia_, 1, 0);
  translations->addLayout(translationButtons, 1, 1);
  translations->setColumnStretch(0, 1);
  layout->addLayout(translations, 2);

  chbUzywajArchiwum_ = NamedCheckBox(this, "chbUzywajArchiwum");
  chbTlumaczenieDoArchiwum_ = NamedCheckBox(this, "chbTlumaczenieDoArchiwum");
  layout->addWidget(chbUzywajArchiwum_);
  layout->addWidget(chbTlumaczenieDoArchiwum_);
  auto* bottom = new QHBoxLayout;
  pnlPodobienstwo_ = new QWidget(this);
  auto* similarity = new QHBoxLayout(pnlPodobienstwo_);
  similarity->setContentsMargins(0, 0, 0, 0);
  lblPodobienstwo_ = new QLabel(pnlPodobienstwo_);
  udPodobienstwo_ = new QSpinBox(pnlPodobienstwo_);
  udPodobienstwo_->setObjectName(QStringLiteral("udPodobienstwo"));
  // The box also limits what it is given: a stored 30 appears as 50. ShowForDirection blocks the
  // signal, so such a corrected value is not written back.
  udPodobienstwo_->setRange(50, 100);
  udPodobienstwo_->setSingleStep(10);
  udPodobienstwo_->setSuffix(QStringLiteral(" %"));
  similarity->addWidget(lblPodobienstwo_);
  similarity->addWidget(udPodobienstwo_);
  // Hidden and disabled until ApplySettings turns it on.
  pnlPodobienstwo_->setVisible(false);
  pnlPodobienstwo_->setEnabled(false);
  bottom->addWidget(pnlPodobienstwo_);
  bottom->addStretch();
  btnZamknij_ = NamedButton(this, "btnZamknij");
  bottom->addWidget(btnZamknij_);
  layout->addLayout(bottom);
  stbStatus_ = new QLabel(this);
  stbStatus_->setObjectName(QStringLiteral("stbStatus"));
  stbStatus_->setFrameShape(QFrame::StyledPanel);
  stbStatus_->setFrameShadow(QFrame::Sunken);
  layout->addWidget(stbStatus_);

  // The list is watched for keys that must move beyond the loaded page, the panel for changes of
  // size that alter the number of rows.
  lsbZdania_->installEventFilter(this);
  pnlZdania_->installEventFilter(this);
  connect(cmbDirection_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Clearing a combo box reports index -1, which stands for no pair and is skipped.
    if (index >= 0) SetDirection(cmbDirection_->itemData(index).toInt());
  });
  connect(edtSzukaj_, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
  connect(edtSzukaj_, &QLineEdit::returnPressed, this, [this] {
    // Return obeys the same condition as the button, so a blank search text starts nothing.
    if (btnSzukaj_->isEnabled()) btnSzukaj_->click();
  });
  connect(btnSzukaj_, &QPushButton::clicked, this, [this] { Search(); });
  connect(btnPokazWszystkie_, &QPushButton::clicked, this, [this] { ShowSearchResult(false); });
  // The value of the bar is the number of the first line to show. Scrolling leaves no row
  // selected, which kNoRow stands for.
  connect(sbZdania_, &QScrollBar::valueChanged, this, [this](int value) {
    if (showing_) return;
    Fill(value, SentenceArchivePaging::kNoRow);
  });
  connect(lsbZdania_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (showing_) return;
    paging_.Select(row);
    ShowTranslations(paging_.SelectedLine(), 0);
  });
  // A click on the row that is already current does not emit currentRowChanged, so it is handled
  // here in the same way.
  connect(lsbZdania_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (showing_ || item == nullptr) return;
    paging_.Select(lsbZdania_->row(item));
    ShowTranslations(paging_.SelectedLine(), 0);
  });
  connect(lsbTlumaczenia_, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
  connect(btnUsun_, &QPushButton::clicked, this, [this] { DeleteSentence(); });
  connect(btnDodaj_, &QPushButton::clicked, this, [this] { AddSentence(); });
  connect(btnDodajTlum_, &QPushButton::clicked, this, [this] { AddTranslation(); });
  connect(btnUsunTlum_, &QPushButton::clicked, this, [this] { DeleteTranslation(); });
  connect(btnEdytujTlum_, &QPushButton::clicked, this, [this] { EditTranslation(); });
  // The clicked signal comes from the user's action and not from setChecked, so loading the boxes
  // does not write the settings. The value goes both to the settings object, for the running
  // program, and to the registry.
  connect(chbUzywajArchiwum_, &QCheckBox::clicked, this, [this](bool on) {
    Settings().UzywajArchiwum = on;
    WriteSetting("UzywajArchiwum", on ? 1 : 0);
  });
  connect(chbTlumaczenieDoArchiwum_, &QCheckBox::clicked, this, [this](bool on) {
    Settings().TlumaczenieDoArchiwum = on;
    WriteSetting("TlumaczenieDoArchiwum", on ? 1 : 0);
  });
  // Unlike clicked, valueChanged is also emitted by setValue, so code that loads the box has to
  // block its signals.
  connect(udPodobienstwo_, &QSpinBox::valueChanged, this, [this](int value) {
    Settings().ArchiwumProcent = value;
    WriteSetting("ArchiwumProcent", value);
  });
  connect(btnZamknij_, &QPushButton::clicked, this, &QWidget::close);

  if (TranslatingProgram()) {
    AddLoadObserverFor(this, [this] { ApplySettings(); });
    AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  }
  ApplyTexts();
  UpdateButtons();
}

TfrmArchiwumZdan::~TfrmArchiwumZdan() {
  // The callback is held by the dictionary set, not by this window, so it is taken back here. A
  // direction of 0 means that no pair was set and none was registered.
  if (direction_ != 0) DictionarySets().GetSet(source_, target_).OnSentenceMemoryChanged = nullptr;
}

// Null until a pair is set, and also when the pair has no sentence memory; callers test for it.
TTransSlownikZdan* TfrmArchiwumZdan::Memory() const { return subset_ ? subset_->Sentences.get() : nullptr; }

void TfrmArchiwumZdan::ApplySettings() {
  pnlPodobienstwo_->setVisible(true);
  pnlPodobienstwo_->setEnabled(true);
  FillDirectionBox(*cmbDirection_, direction_);
}

void TfrmArchiwumZdan::ApplyTexts() {
  setFont(InterfaceFont());
  setWindowTitle(ViewerText(1961));
  CaptionDirectionLabel(*lblKierunek_);
  // An empty box is left empty, because SetDirection takes a count of 0 as the sign that it still
  // has to fill it.
  if (cmbDirection_->count() > 0) FillDirectionBox(*cmbDirection_, direction_);
  lblZdania_->setText(ViewerText(1962));
  lblTlumaczenia_->setText(ViewerText(1963));
  lblSzukaj_->setText(ViewerText(1975));
  chbUzywajArchiwum_->setText(ViewerText(1964));
  chbTlumaczenieDoArchiwum_->setText(ViewerText(1965));
  chbCaleSlowa_->setText(ViewerText(1765));
  chbMatchCase_->setText(ViewerText(1764));
  btnSzukaj_->setText(ViewerText(612));
  btnPokazWszystkie_->setText(ViewerText(1969));
  btnDodaj_->setText(CachedText(kAddText));
  btnUsun_->setText(CachedText(kDeleteText));
  btnDodajTlum_->setText(ViewerText(1972));
  btnUsunTlum_->setText(ViewerText(1973));
  btnEdytujTlum_->setText(ViewerText(1974));
  btnZamknij_->setText(CachedText(kCloseText));
  lblPodobienstwo_->setText(ViewerText(1976));
  // The status texts are kept as templates; those with a number get it through WithNumber when
  // they are shown.
  countText_ = ViewerText(1991);
  searchingText_ = ViewerText(1992);
  foundText_ = ViewerText(1993);
  notFoundText_ = ViewerText(1994);
  deleteOnlyText_ = ViewerText(1996);
}

// Can be called for a hidden or a visible window. The pair is set first, but Fill does nothing
// while the window is hidden, so the list is counted and filled again after show().
void TfrmArchiwumZdan::ShowForDirection(int pair) {
  SetDirection(pair);
  const TTransUstawienia& s = Settings();
  {
    // Without the blockers, setting the similarity value would run its handler and write the
    // setting back to the registry.
    const QSignalBlocker a(chbUzywajArchiwum_), b(chbTlumaczenieDoArchiwum_), c(udPodobienstwo_);
    chbUzywajArchiwum_->setChecked(s.UzywajArchiwum);
    chbTlumaczenieDoArchiwum_->setChecked(s.TlumaczenieDoArchiwum);
    udPodobienstwo_->setValue(s.ArchiwumProcent);
  }
  ShowSearchResult(false);
  show();
  raise();
  activateWindow();
  // Lays the window out now, because PageRows measures the height of the list and would otherwise
  // work from the size before the layout.
  if (QLayout* top = layout()) top->activate();
  Recount();
  Fill(0, 0);
  // A damaged memory shows the lines before the damage; its file is kept
  // as it is.
  const TZestawSlownikow& set = DictionarySets().GetSet(source_, target_);
  if (set.IsUnreadableFile(set.SentenceList))
    AskQuestion(DialogOwner::ActiveForm,
                ViewerText(kErrorOpening).toStdU16String() + u"\n" + Utf8ToUtf16(set.SentenceList.FileName), false,
                false, kAlignCentre, kQuestionOk);
}

void TfrmArchiwumZdan::SetDirection(int pair) {
  // Also ends the nested call that comes when the direction box is changed from here, as
  // direction_ has its new value by then.
  if (pair == direction_) return;
  // The old pair is left while source_ and target_ still name it: GetSet would otherwise return
  // the new pair's set and the old one would keep its callback.
  if (direction_ != 0) {
    ShowSearchResult(false);
    DictionarySets().GetSet(source_, target_).OnSentenceMemoryChanged = nullptr;
  }
  direction_ = pair;
  source_ = PairSourceLanguage(pair);
  target_ = PairTargetLanguage(pair);
  if (cmbDirection_->count() == 0) FillDirectionBox(*cmbDirection_, pair);
  SelectDirection(*cmbDirection_, pair);
  const TFont& font = Settings().CzcionkaInterfejsu;
  edtSzukaj_->setFont(ToQFont(font, source_));
  lsbZdania_->setFont(ToQFont(font, source_));
  lsbTlumaczenia_->setFont(ToQFont(font, target_));
  edtSzukaj_->SetLanguage(source_);
  // Loaded before the subset is fetched below, so that Memory() refers to the sentences of the new
  // pair.
  Settings().LoadDictionaries(source_, target_, false, false);
  // A translation on a worker stores its sentences there too: the window
  // hears of it on the GUI thread.
  QPointer<TfrmArchiwumZdan> self(this);
  DictionarySets().GetSet(source_, target_).OnSentenceMemoryChanged = [self](TTransSlownikZdan&, int kind, int index) {
    if (!self) return;
    if (QThread::currentThread() == self->thread()) {
      self->MemoryChanged(kind, index);
    } else {
      // The queued call carries copies of kind and index. The window may be destroyed before the
      // call runs, so self is tested once more inside it.
      QMetaObject::invokeMethod(self.data(), [self, kind, index] {
        if (self) self->MemoryChanged(kind, index);
      }, Qt::QueuedConnection);
    }
  };
  subset_ = DictionarySets().GetSubset(source_, target_, kSubsetKeyWindows);
  Recount();
  Fill(0, 0);
}

int TfrmArchiwumZdan::PageRows() const {
  // Uses the same row height as ShowPage, text height plus 4, and the two must stay equal. With a
  // text height of 16 a row takes 20 pixels, so a viewport of 305 holds 15 whole rows. A viewport
  // lower than one row still counts as 1.
  const int itemHeight = lsbZdania_->fontMetrics().height() + 4;
  return std::max(1, lsbZdania_->viewport()->height() / itemHeight);
}

// Takes the number of lines and the page size anew and carries them to the scroll bar. The bar is
// muted meanwhile, or setting its value would call Fill and drop the selection. The status line is
// left alone during a search, since it then tells the number of hits.
void TfrmArchiwumZdan::Recount() {
  TTransSlownikZdan* memory = Memory();
  paging_.Recount(memory ? memory->Count() : 0, PageRows());
  const QSignalBlocker quiet(sbZdania_);
  sbZdania_->setRange(0, paging_.Maximum());
  sbZdania_->setPageStep(std::max(1, paging_.PageSize()));
  sbZdania_->setValue(paging_.Position());
  if (memory == nullptr || !memory->SearchShown) SetStatus(WithNumber(countText_, paging_.Count()));
}

void TfrmArchiwumZdan::Fill(int first, int rowToSelect) {
  // A hidden window is not filled; ShowForDirection does it once the window is visible.
  if (!isVisible()) return;
  paging_.Fill(first, rowToSelect);
  ShowPage();
}

void TfrmArchiwumZdan::ShowPage() {
  TTransSlownikZdan* memory = Memory();
  // Clearing the list and setting its current row both emit currentRowChanged. Without this flag
  // the handler would replace the selection in paging_ that is about to be shown.
  showing_ = true;
  const int itemHeight = lsbZdania_->fontMetrics().height() + 4;
  lsbZdania_->clear();
  for (int i = 0; memory != nullptr && i < paging_.RowsShown(); ++i) {
    const std::string text = memory->GetSentence(paging_.Position() + i).Form100;
    auto* item = new QListWidgetItem(QString::fromStdU16String(TextToWideForLanguage(text, source_, false)));
    item->setSizeHint(QSize(0, itemHeight));
    lsbZdania_->addItem(item);
  }
  {
    const QSignalBlocker quiet(sbZdania_);
    sbZdania_->setRange(0, paging_.Maximum());
    sbZdania_->setPageStep(std::max(1, paging_.PageSize()));
    sbZdania_->setValue(paging_.Position());
  }
  lsbTlumaczenia_->clear();
  // No translations are on show from here on; ShowTranslations sets the line again if a row is
  // selected.
  shownLine_ = -1;
  if (paging_.SelectedRow() >= 0)
    lsbZdania_->setCurrentRow(paging_.SelectedRow());
  else
    lsbZdania_->setCurrentRow(-1);
  showing_ = false;
  // Called directly because the handler that normally does it was muted above.
  if (paging_.SelectedRow() >= 0) ShowTranslations(paging_.SelectedLine(), 0);
  UpdateButtons();
}

// Takes a line of the memory, not a row of the page. A line out of range leaves the list empty and
// shownLine_ at -1, which DeleteTranslation and EditTranslation check before they act.
void TfrmArchiwumZdan::ShowTranslations(int line, int rowToSelect) {
  TTransSlownikZdan* memory = Memory();
  lsbTlumaczenia_->clear();
  shownLine_ = -1;
  if (memory != nullptr && line >= 0 && line < memory->Count()) {
    shownLine_ = line;
    const TTransSlownikZdanZdanie& entry = memory->GetSentence(line);
    for (int i = 0; i < entry.Translations.Count(); ++i)
      lsbTlumaczenia_->addItem(
          QString::fromStdU16String(TextToWideForLanguage(entry.Translations.GetItem(i)->Form100, target_, false)));
  }
  const int count = lsbTlumaczenia_->count();
  // A row past the end falls back to the last one. After the third of three translations is
  // deleted, row 2 is asked for, 2 are left and row 1 is selected. With an empty list count - 1 is
  // -1, which selects nothing.
  if (rowToSelect == SentenceArchivePaging::kLastRow || rowToSelect >= count)
    lsbTlumaczenia_->setCurrentRow(count - 1);
  else
    lsbTlumaczenia_->setCurrentRow(rowToSelect >= 0 ? rowToSelect : -1);
  UpdateButtons();
}

void TfrmArchiwumZdan::UpdateButtons() {
  TTransSlownikZdan* memory = Memory();
  btnSzukaj_->setEnabled(!edtSzukaj_->text().trimmed().isEmpty());
  btnPokazWszystkie_->setEnabled(memory != nullptr && memory->SearchShown);
  // Asks both the list and paging_, as the delete and add methods work from the selection in
  // paging_ while the text is read from the list.
  const bool sentence = lsbZdania_->currentRow() >= 0 && paging_.SelectedRow() >= 0;
  btnUsun_->setEnabled(sentence);
  btnDodajTlum_->setEnabled(sentence);
  const bool translation = sentence && lsbTlumaczenia_->currentRow() >= 0;
  btnUsunTlum_->setEnabled(translation);
  btnEdytujTlum_->setEnabled(translation);
}

// Takes over the movement keys of the list, which by itself could move just within the loaded
// rows. A handled key returns true, so the list does not move a second time; other keys, and those
// that paging_ declines, go on to the list.
bool TfrmArchiwumZdan::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lsbZdania_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    ArchiveKey which{};
    switch (key->key()) {
      case Qt::Key_PageUp: which = ArchiveKey::PageUp; break;
      case Qt::Key_PageDown: which = ArchiveKey::PageDown; break;
      case Qt::Key_End: which = ArchiveKey::End; break;
      case Qt::Key_Home: which = ArchiveKey::Home; break;
      case Qt::Key_Down: which = ArchiveKey::Down; break;
      case Qt::Key_Right: which = ArchiveKey::Right; break;
      case Qt::Key_Up: which = ArchiveKey::Up; break;
      case Qt::Key_Left: which = ArchiveKey::Left; break;
      default: return QWidget::eventFilter(watched, event);
    }
    // Brings paging_ in line with the list first, so that the key starts from the row the user
    // sees.
    paging_.Select(lsbZdania_->currentRow());
    const int before = paging_.Position();
    if (!paging_.Key(which, (key->modifiers() & Qt::ControlModifier) != 0)) return QWidget::eventFilter(watched, event);
    // A changed position means other lines, so the page is rebuilt. Otherwise it is enough to move
    // the current row, muted, and to show its translations.
    if (paging_.Position() != before) {
      ShowPage();
    } else {
      showing_ = true;
      lsbZdania_->setCurrentRow(paging_.SelectedRow());
      showing_ = false;
      ShowTranslations(paging_.SelectedLine(), 0);
    }
    return true;
  }
  if (watched == pnlZdania_ && event->type() == QEvent::Resize && isVisible() && Memory() != nullptr) {
    // The count is renewed with the old page size and the selection taken from the list before
    // Resize gets the new number of rows, so that it starts from the current state.
    paging_.Recount(Memory()->Count(), paging_.PageSize());
    paging_.Select(lsbZdania_->currentRow());
    paging_.Resize(PageRows());
    ShowPage();
  }
  return QWidget::eventFilter(watched, event);
}

void TfrmArchiwumZdan::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }

void TfrmArchiwumZdan::closeEvent(QCloseEvent* event) {
  // The search state is kept in the memory, not in the window, so it is ended here and does not
  // outlast the window's closing.
  ShowSearchResult(false);
  QWidget::closeEvent(event);
}

void TfrmArchiwumZdan::SetStatus(const QString& text) { stbStatus_->setText(text); }

void TfrmArchiwumZdan::Search() {
  TTransSlownikZdan* memory = Memory();
  if (memory == nullptr) return;
  // Returns to the full list first, so a second search does not start from the result of the one
  // before.
  ShowSearchResult(false);
  // Lets the restored list be painted before the search holds the GUI thread.
  QCoreApplication::processEvents();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SetStatus(searchingText_);
  const int hits = memory->SearchTextW(edtSzukaj_->text().toStdU16String(), chbCaleSlowa_->isChecked(),
                                       chbMatchCase_->isChecked());
  QApplication::restoreOverrideCursor();
  // Without hits the full list stays on show and just the status line tells the outcome.
  if (hits == 0) {
    SetStatus(notFoundText_);
    return;
  }
  ShowSearchResult(true);
  SetStatus(WithNumber(foundText_, hits));
}

void TfrmArchiwumZdan::ShowSearchResult(bool show) {
  TTransSlownikZdan* memory = Memory();
  // Returns when the wanted state is already there, so callers need not check it first.
  if (memory == nullptr || memory->SearchShown == show) return;
  memory->ShowSearchResults(show);
  Recount();
  Fill(0, 0);
  // Set here as well, because Fill returns early in a hidden window and then no button is updated.
  btnPokazWszystkie_->setEnabled(show);
}

void TfrmArchiwumZdan::MemoryChanged(int kind, int index) {
  TTransSlownikZdan* memory = Memory();
  // A hidden window needs no update, as ShowForDirection counts anew. During a search the list
  // shows the result, which is left as it is.
  if (!isVisible() || memory == nullptr || memory->SearchShown) return;
  paging_.Select(lsbZdania_->currentRow());
  // paging_ works out whether the change calls for a new page. If not, the rows stay and just the
  // scroll bar and the count follow.
  const bool refilled = paging_.Changed(kind, index, memory->Count());
  if (refilled) ShowPage();
  const QSignalBlocker quiet(sbZdania_);
  sbZdania_->setRange(0, paging_.Maximum());
  sbZdania_->setValue(paging_.Position());
  SetStatus(WithNumber(countText_, paging_.Count()));
}

std::u16string TfrmArchiwumZdan::SelectedSentence() const {
  const QListWidgetItem* item = lsbZdania_->currentItem();
  return item ? item->text().toStdU16String() : std::u16string();
}

std::u16string TfrmArchiwumZdan::SelectedTranslation() const {
  const QListWidgetItem* item = lsbTlumaczenia_->currentItem();
  return item ? item->text().toStdU16String() : std::u16string();
}

void TfrmArchiwumZdan::DeleteSentence() {
  TTransSlownikZdan* memory = Memory();
  if (memory == nullptr || paging_.SelectedRow() < 0) return;
  // Read before the deletion, which might itself alter the state.
  const bool searching = memory->SearchShown;
  // The memory finds the sentence by its text, not by its line, so the shown text is converted
  // back to the encoding of the source language. A failed deletion leaves the view as it is.
  if (!memory->DeleteSentence(WideToTextForLanguage(SelectedSentence(), source_))) return;
  // The change event is not acted on while a search result is shown.
  if (searching) {
    Recount();
    // Asks for the same position and row again, so the user stays at the same place in the result.
    Fill(paging_.Position(), paging_.SelectedRow());
  }
}

void TfrmArchiwumZdan::AddSentence() {
  if (addDialog_ != nullptr) addDialog_->Execute(direction_, u"", TfrmArchiwumZdanDodaj::kAddSentence, u"");
}

void TfrmArchiwumZdan::AddTranslation() {
  if (addDialog_ == nullptr || paging_.SelectedRow() < 0) return;
  // Kept before the dialog opens: changes to the memory can still arrive while it is open and move
  // the selection.
  const int line = paging_.SelectedLine();
  if (addDialog_->Execute(direction_, SelectedSentence(), TfrmArchiwumZdanDodaj::kAddTranslation, u"") ==
      QDialog::Accepted)
    ShowTranslations(line, SentenceArchivePaging::kLastRow);
}

void TfrmArchiwumZdan::DeleteTranslation() {
  TTransSlownikZdan* memory = Memory();
  if (memory == nullptr || shownLine_ < 0 || lsbTlumaczenia_->currentRow() < 0) return;
  // Line and row are kept here because refilling the list resets both shownLine_ and the current
  // row.
  const int line = shownLine_;
  const int row = lsbTlumaczenia_->currentRow();
  const std::string sentence = WideToTextForLanguage(SelectedSentence(), source_);
  // The last translation is deleted together with its sentence, so the user is asked first; any
  // answer but yes leaves both.
  if (lsbTlumaczenia_->count() < 2) {
    if (AskQuestion(DialogOwner::ActiveForm, deleteOnlyText_.toStdU16String(), false, false, kAlignCentre,
                    kQuestionYesNo) != kModalYes)
      return;
    const bool searching = memory->SearchShown;
    if (memory->DeleteSentence(sentence) && searching) {
      // Outside a search the change event does this refresh.
      Recount();
      Fill(paging_.Position(), paging_.SelectedRow());
    }
    return;
  }
  if (memory->DeleteTranslation(sentence, WideToTextForLanguage(SelectedTranslation(), target_)))
    ShowTranslations(line, row);
}

void TfrmArchiwumZdan::EditTranslation() {
  if (addDialog_ == nullptr || shownLine_ < 0 || lsbTlumaczenia_->currentRow() < 0) return;
  const int line = shownLine_;
  const int row = lsbTlumaczenia_->currentRow();
  // The selected translation serves twice: it fills the field and it tells the memory which one to
  // change. After OK the same row is read again and selected.
  if (addDialog_->Execute(direction_, SelectedSentence(), TfrmArchiwumZdanDodaj::kChangeTranslation,
                          SelectedTranslation()) == QDialog::Accepted)
    ShowTranslations(line, row);
}

// Writes one value under the registry key of the running kind of program. If the key cannot be
// opened nothing is written, and the value that the caller has already put into the settings
// object stays in force.
void TfrmArchiwumZdan::WriteSetting(const char* name, int value) {
  try {
    Registry registry;
    if (registry.OpenKey("\\" + AppFunctions().GetProgramRegistryKey(ProgramKind()), true))
      registry.WriteInteger(name, value);
  } catch (const std::exception&) {
    // The store cannot be written: the setting holds for this run.
  }
}

}  // namespace vrk
