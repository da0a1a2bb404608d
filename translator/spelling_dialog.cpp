/*
 * Runs an interactive spelling check of a rich edit in a modal dialog. ShowForEdit opens the
 * dialog, the show event starts the worker, and the worker's end accepts the dialog, after which
 * ShowForEdit disposes of worker and pane. In between, the check puts up a word and its
 * candidates, and WaitForAnswer keeps a nested event loop going until Answer passes on the user's
 * choice and wakes it. Once quitting_ is set, no further question or closing message appears. A
 * separate dialog edits the spelling options, and a small adapter turns the check's reads and
 * replacements into rich edit calls.
 */
#include "spelling_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/gui_wait.h"
#include "shared-ui/letter_line_edit.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/rich_edit.h"
#include "shared-ui/settings_observers.h"
#include "user_dicts_widgets.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

// Numbers of interface texts. kAddText, kCloseText and kCancelText are looked up with CachedText,
// the others with ViewerText, so a number must stay with its own lookup.
constexpr int kCaption = 409;
constexpr int kIgnoreText = 1072;
constexpr int kIgnoreAllText = 1073;
constexpr int kChangeText = 1074;
constexpr int kChangeAllText = 1075;
constexpr int kOptionsText = 1076;
constexpr int kAddText = 26;
constexpr int kCloseText = 25;
constexpr int kCancelText = 23;
constexpr int kOptionsCaption = 1081;
// The nested loop of a question ends with this code when an answer or a
// stop ended it, and with any other when the program is quitting.
constexpr int kAnswered = 0x5A17;

}  // namespace

// --- The pane ----------------------------------------------------------------------------------

int RichEditSpellingPane::TextLength() const { return edit_.TextLength(); }
int RichEditSpellingPane::SelStart() const { return edit_.SelStart(); }
int RichEditSpellingPane::SelLength() const { return edit_.SelLength(); }
void RichEditSpellingPane::Select(int start, int length) { edit_.Select(start, length); }

// Gives the end of the paragraph holding start, if it lies within count characters from there,
// else -1. With a paragraph ending at 5 and start 2, a count of 4 reaches position 5 and returns
// it, while a count of 3 stops at 4 and gives -1. A paragraph ending at the end of the text has no
// break and gives -1 too.
int RichEditSpellingPane::FindBreak(int start, int count) const {
  const int length = edit_.TextLength();
  if (start < 0 || count <= 0 || start >= length) return -1;
  int first = 0;
  int end = 0;
  edit_.ParagraphBounds(start, first, end);
  return end < length && end < start + count ? end : -1;
}

// A position outside the text yields the null character, so a caller may look one step past either
// end without testing the bounds first.
char16_t RichEditSpellingPane::CharAt(int position) const {
  if (position < 0 || position >= edit_.TextLength()) return u'\0';
  const std::u16string text = edit_.TextRange(position, 1);
  return text.empty() ? u'\0' : text[0];
}

// The end is exclusive: 4 and 7 fetch three characters. An empty or reversed range gives an empty
// string and never reaches the edit with a negative length.
std::u16string RichEditSpellingPane::TextRange(int start, int end) const {
  return end > start ? edit_.TextRange(start, end - start) : std::u16string();
}

// Works on the current selection, so the range to be replaced has to be set with Select()
// beforehand.
void RichEditSpellingPane::ReplaceSelection(std::u16string_view text) { edit_.ReplaceSelectionW(text); }

// --- The options dialog ----------------------------------------------------------------------------

TfrmPisowniaOpcje::TfrmPisowniaOpcje() {
  setObjectName(QStringLiteral("TfrmPisowniaOpcje"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  grpIgnoruj_ = new QGroupBox(this);
  auto* ignore = new QVBoxLayout(grpIgnoruj_);
  chbWielkimi_ = NamedCheckBox(grpIgnoruj_, "chbWielkimi");
  chbZCyframi_ = NamedCheckBox(grpIgnoruj_, "chbZCyframi");
  chbPowtorzone_ = NamedCheckBox(grpIgnoruj_, "chbPowtorzone");
  for (QCheckBox* box : {chbWielkimi_, chbZCyframi_, chbPowtorzone_}) ignore->addWidget(box);
  grpProponuj_ = new QGroupBox(this);
  auto* propose = new QVBoxLayout(grpProponuj_);
  chbZSG_ = NamedCheckBox(grpProponuj_, "chbZSG");
  chbZSO_ = NamedCheckBox(grpProponuj_, "chbZSO");
  chbZSU_ = NamedCheckBox(grpProponuj_, "chbZSU");
  for (QCheckBox* box : {chbZSG_, chbZSO_, chbZSU_}) propose->addWidget(box);
  layout->addWidget(grpIgnoruj_);
  layout->addWidget(grpProponuj_);
  // Both button members are null until this call fills them, so the connections and ApplyTexts()
  // have to come after it.
  layout->addLayout(OkCancelRow(this, btnOK_, btnAnuluj_));
  connect(btnOK_, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnAnuluj_, &QPushButton::clicked, this, &QDialog::reject);
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  ApplyTexts();
}

void TfrmPisowniaOpcje::ApplyTexts() {
  setFont(InterfaceFont());
  setWindowTitle(ViewerText(kOptionsCaption));
  grpIgnoruj_->setTitle(ViewerText(1082));
  chbWielkimi_->setText(ViewerText(1083));
  chbZCyframi_->setText(ViewerText(1084));
  chbPowtorzone_->setText(ViewerText(1085));
  grpProponuj_->setTitle(ViewerText(1086));
  chbZSG_->setText(ViewerText(1087));
  chbZSO_->setText(ViewerText(1088));
  chbZSU_->setText(ViewerText(1089));
  btnOK_->setText(QStringLiteral("OK"));
  btnAnuluj_->setText(CachedText(kCancelText));
}

// The boxes are refilled from the settings at each call, which discards ticks left over from an
// earlier cancelled showing.
int TfrmPisowniaOpcje::Execute() {
  const SpellingOptions options = SpellingOptions::FromSettings();
  chbWielkimi_->setChecked(options.IgnoreCapitals);
  chbZCyframi_->setChecked(options.IgnoreDigits);
  chbPowtorzone_->setChecked(options.IgnoreRepeated);
  chbZSG_->setChecked(options.ProposeMain);
  chbZSO_->setChecked(options.ProposeReferences);
  chbZSU_->setChecked(options.ProposeUser);
  CentreOnActiveWindow(*this);
  const int result = exec();
  // The values are matched to the fields of SpellingOptions by position, so their order here must
  // follow the declaration of that type. Cancelling stores nothing.
  if (result == QDialog::Accepted)
    SpellingOptions{chbWielkimi_->isChecked(), chbZCyframi_->isChecked(), chbPowtorzone_->isChecked(),
                    chbZSG_->isChecked(),      chbZSO_->isChecked(),      chbZSU_->isChecked()}
        .StoreInSettings();
  return result;
}

// --- The not-found dialog ----------------------------------------------------------------------------

TfrmPisownia2::TfrmPisownia2() {
  setObjectName(QStringLiteral("TfrmPisownia2"));
  setModal(true);
  resize(460, 300);
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  lblSlowo_ = new QLabel(this);
  lblSlowo_->setObjectName(QStringLiteral("lblSlowo"));
  lblSlowo_->setTextFormat(Qt::PlainText);
  QFont bold = lblSlowo_->font();
  bold.setBold(true);
  lblSlowo_->setFont(bold);
  edtZmien_ = new LetterLineEdit(this);
  edtZmien_->setObjectName(QStringLiteral("edtZmien"));
  lsbZmien_ = new QListWidget(this);
  lsbZmien_->setObjectName(QStringLiteral("lsbZmien"));
  left->addWidget(lblSlowo_);
  left->addWidget(edtZmien_);
  left->addWidget(lsbZmien_, 1);
  layout->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  btnIgnoruj_ = NamedButton(this, "btnIgnoruj");
  btnIgnorujAll_ = NamedButton(this, "btnIgnorujAll");
  btnZmien_ = NamedButton(this, "btnZmien");
  btnZmienAll_ = NamedButton(this, "btnZmienAll");
  btnDodaj_ = NamedButton(this, "btnDodaj");
  btnOpcje_ = NamedButton(this, "btnOpcje");
  btnZamknij_ = NamedButton(this, "btnZamknij");
  for (QPushButton* button : {btnIgnoruj_, btnIgnorujAll_, btnZmien_, btnZmienAll_, btnDodaj_, btnOpcje_}) {
    // Push buttons in a QDialog are auto-default, and Enter in the edit field would press one of
    // them. Switched off here and for the close button, so that Enter does not answer by accident.
    button->setAutoDefault(false);
    right->addWidget(button);
  }
  right->addStretch();
  btnZamknij_->setAutoDefault(false);
  right->addWidget(btnZamknij_);
  layout->addLayout(right);

  connect(edtZmien_, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
  connect(lsbZmien_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // Rows beginning with a parenthesis are shown in the list but are not taken over as a
    // replacement.
    if (item != nullptr && !item->text().startsWith(QLatin1Char('('))) edtZmien_->setText(item->text());
  });
  connect(lsbZmien_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (item != nullptr && !item->text().startsWith(QLatin1Char('('))) edtZmien_->setText(item->text());
    // Answer() reads the field, so the row has to be copied into it first. An empty field gives no
    // answer, in line with the disabled change buttons.
    if (!edtZmien_->text().isEmpty()) Answer(kSpellingChange);
  });
  connect(btnIgnoruj_, &QPushButton::clicked, this, [this] { Answer(kSpellingIgnore); });
  connect(btnIgnorujAll_, &QPushButton::clicked, this, [this] { Answer(kSpellingIgnoreAll); });
  connect(btnZmien_, &QPushButton::clicked, this, [this] { Answer(kSpellingChange); });
  connect(btnZmienAll_, &QPushButton::clicked, this, [this] { Answer(kSpellingChangeAll); });
  connect(btnZamknij_, &QPushButton::clicked, this, [this] { Answer(kSpellingStop); });
  connect(btnDodaj_, &QPushButton::clicked, this, [this] { AddWord(); });
  connect(btnOpcje_, &QPushButton::clicked, this, [this] { ShowOptions(); });

  AddLoadObserverFor(this, [this] { edtZmien_->SetLanguage(language_); });
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  ApplyTexts();
  UpdateButtons();
}

TfrmPisownia2::~TfrmPisownia2() {
  if (thread_) {
    thread_->Terminate();
    if (waitLoop_ != nullptr) waitLoop_->exit(kAnswered);
  }
}

void TfrmPisownia2::ApplyTexts() {
  setFont(InterfaceFont());
  setWindowTitle(ViewerText(kCaption));
  btnIgnoruj_->setText(ViewerText(kIgnoreText));
  btnIgnorujAll_->setText(ViewerText(kIgnoreAllText));
  btnZmien_->setText(ViewerText(kChangeText));
  btnZmienAll_->setText(ViewerText(kChangeAllText));
  btnDodaj_->setText(CachedText(kAddText));
  btnOpcje_->setText(ViewerText(kOptionsText));
  btnZamknij_->setText(CachedText(kCloseText));
  ApplyFonts();
}

// The fonts depend on the checked language as well as on the settings, so this runs both with the
// interface texts and when the pair changes. Bold has to be set again because the new font
// replaces the one made in the constructor.
void TfrmPisownia2::ApplyFonts() {
  const TFont& font = Settings().CzcionkaInterfejsu;
  QFont word = ToQFont(font, language_);
  word.setBold(true);
  lblSlowo_->setFont(word);
  edtZmien_->setFont(ToQFont(font, language_));
  lsbZmien_->setFont(ToQFont(font, language_));
}

// Keeps an empty replacement from being sent. It follows every change of the field, and the
// constructor calls it once because no change has been signalled by then.
void TfrmPisownia2::UpdateButtons() {
  const bool text = !edtZmien_->text().isEmpty();
  btnZmien_->setEnabled(text);
  btnZmienAll_->setEnabled(text);
}

void TfrmPisownia2::ShowForEdit(RichEdit& edit, int direction) {
  if (thread_) return;  // one check at a time
  // Must be set before exec(), since the show event starts a check only when there is an edit.
  edit_ = &edit;
  if (direction != direction_) {
    direction_ = direction;
    language_ = PairSourceLanguage(direction);
    edtZmien_->SetLanguage(language_);
    ApplyFonts();
  }
  // Removes the last word of an earlier check, which would otherwise stay visible until the first
  // ShowWord().
  lblSlowo_->clear();
  edtZmien_->clear();
  lsbZmien_->clear();
  CentreOnActiveWindow(*this);
  quitting_ = false;
  exec();
  // The worker object outlives exec() whichever way the dialog ended. If it has not finished,
  // quitting_ is set before the wait below, so that a late AskRest() or ShowFinished() puts up no
  // message while the wait lasts.
  if (thread_) {
    // Ended by the program quitting while the check still ran: the worker
    // stops at its next step, its last calls running meanwhile.
    if (!thread_->Finished()) quitting_ = true;
    thread_->Terminate();
    WaitForThreadEnd(*thread_);
    thread_.reset();
  }
  // The worker was given this pane, so the pane may go only after the worker has ended and been
  // destroyed.
  pane_.reset();
  edit_ = nullptr;
}

void TfrmPisownia2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Qt also sends show events when a minimised window is restored, and these must not start a
  // second check.
  if (thread_ || edit_ == nullptr) return;
  pane_ = std::make_unique<RichEditSpellingPane>(*edit_);
  thread_ = std::make_unique<TSprawdzPisownieThread>(*pane_, *this, direction_);
  QPointer<TfrmPisownia2> self(this);
  // Set before Start(), so that even a check that ends at once closes the dialog. accept() does
  // not pass through the overridden reject().
  thread_->OnTerminate = [self](TBaseThread&) {
    if (self) self->accept();
  };
  thread_->Start();
}

void TfrmPisownia2::reject() {
  // Escape and the window's close button stop the check; the thread's end
  // closes the dialog.
  if (thread_ && !thread_->Finished()) {
    Answer(kSpellingStop);
    return;
  }
  QDialog::reject();
}

// Each kind of answer carries the field's text. It is handed over before the loop is woken,
// because WaitForAnswer() tests done() again on waking and would go on waiting without it.
void TfrmPisownia2::Answer(int kind) {
  if (!thread_) return;
  thread_->AnswerW(kind, edtZmien_->text().toStdU16String());
  if (waitLoop_ != nullptr) waitLoop_->exit(kAnswered);
}

void TfrmPisownia2::AddWord() {
  if (!addEntry_ || !thread_ || !thread_->Waiting()) return;
  // The entry goes into the direction whose source is the checked language.
  int pair = direction_;
  if (PairSourceLanguage(pair) != language_) pair = LanguagesToPair(PairTargetLanguage(pair), PairSourceLanguage(pair));
  // What is added is the word as found, not the text edited in the field. Any line number from 0
  // up counts as added, and the word is then passed over; -1 leaves the question open.
  if (addEntry_(pair, lblSlowo_->text().toStdU16String()) >= 0) Answer(kSpellingIgnore);
}

void TfrmPisownia2::ShowOptions() {
  if (options_ != nullptr) options_->Execute();
}

// --- What the check asks of the dialog ----------------------------------------------------------------

void TfrmPisownia2::ShowWord(std::u16string_view word, int /*start*/) {
  const QString text = QString::fromStdU16String(std::u16string(word));
  lblSlowo_->setText(text);
  edtZmien_->setText(text);
  lsbZmien_->clear();
}

void TfrmPisownia2::AddCandidate(std::u16string_view line) {
  lsbZmien_->addItem(QString::fromStdU16String(std::u16string(line)));
}

void TfrmPisownia2::ProcessMessages() { QCoreApplication::processEvents(); }

// Returns at once if done() already holds. Otherwise each pass runs one nested loop, and waking
// without a finished answer simply starts another. The text is selected so that typing replaces
// the word.
void TfrmPisownia2::WaitForAnswer(const std::function<bool()>& done) {
  edtZmien_->setFocus();
  edtZmien_->selectAll();
  while (!done()) {
    QEventLoop loop;
    waitLoop_ = &loop;
    // A stop from elsewhere ends the wait too.
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
      if (done()) loop.exit(kAnswered);
    });
    // Every 50 ms done() is tested, so a stop that does not come through Answer() is noticed after
    // about that time.
    poll.start(50);
    const int code = loop.exec();
    // The loop is a local object, so the pointer must be cleared before it goes;
    // WaitingForAnswer() reads the same pointer.
    waitLoop_ = nullptr;
    // Quitting the application ends nested loops with its own exit code, normally 0, which differs
    // from kAnswered.
    if (code != kAnswered) {
      // The program is quitting: the check ends here.
      quitting_ = true;
      if (thread_) thread_->Terminate();
      return;
    }
  }
}

// While quitting the reply is no, without asking. Otherwise only an explicit yes counts.
bool TfrmPisownia2::AskRest() {
  if (quitting_) return false;
  return AskQuestion(DialogOwner::ActiveForm, ViewerText(kTextCheckRest).toStdU16String(), false, false, kAlignCentre,
                     kQuestionYesNo) == kModalYes;
}

void TfrmPisownia2::ShowFinished() {
  if (quitting_) return;
  AskQuestion(DialogOwner::ActiveForm, ViewerText(kTextSpellingFinished).toStdU16String(), false, false, kAlignCentre,
              kQuestionOk);
}

}  // namespace vrk
