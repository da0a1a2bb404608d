/*
 * Collects dictated phrases in an input pane and translates them into an output pane with a
 * translator thread. The shared recogniser, which may be absent, is hooked each time the window is
 * shown; its results are appended by Recognised, which can start Translate by itself. Translate
 * stays on the GUI thread and serves events until the run ends, so other handlers can run in the
 * middle of it. They communicate with it through busy_, stop_ and closeAfterRun_, and
 * translatedLength_ remembers how much of the input is already translated.
 */
#include "speech_recognition_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QThread>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/rich_edit.h"
#include "shared-ui/settings_observers.h"
#include "translator/model/dictation_layout.h"
#include "translator/translator_thread.h"

namespace vrk {
namespace {

constexpr int kStartText = 2163;
constexpr int kStopText = 2164;
constexpr int kTranslateText = 2167;
constexpr int kAbortText = 32;
constexpr int kStatusText = 2170;
constexpr int kInitialisationErrorText = 2181;
// 2182..2187: the interference warnings of kinds 1..6.
constexpr int kFirstWarningText = 2182;
constexpr int kRecognisedText = 2188;
constexpr int kNotRecognisedText = 2189;
// 2173..2179: the settings pages' buttons of kinds 0..6.
constexpr int kFirstPageText = 2173;

// Indexed by page kind, so the order must match the kinds and the captions: index 2, btnLexicon,
// opens page 2 and takes text 2175.
constexpr std::array<const char*, kRecogniserPageKinds> kPageButtonNames = {
    "btnEngineProps", "btnUserSettings", "btnLexicon", "btnTrainGeneral", "btnTrainMic", "btnAudioProps", "btnAudioVol"};

QPushButton* Button(QWidget* parent, const char* name) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

}  // namespace

TfrmSpeechRecognitionDialog::TfrmSpeechRecognitionDialog() {
  setObjectName(QStringLiteral("TfrmSpeechRecognitionDialog"));
  // Closing this window does not count towards ending the application when its last window closes.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(620, 520);
  auto* layout = new QVBoxLayout(this);
  redInput = new RichEdit(this);
  redInput->setObjectName(QStringLiteral("redInput"));
  redInput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  redOutput = new RichEdit(this);
  redOutput->setObjectName(QStringLiteral("redOutput"));
  redOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  layout->addWidget(redInput, 1);

  auto* buttons = new QHBoxLayout;
  btnStart = Button(this, "btnStart");
  btnUsunOstatnie = Button(this, "btnUsunOstatnie");
  btnCzysc = Button(this, "btnCzysc");
  btnTlumacz = Button(this, "btnTlumacz");
  btnDoSchowka = Button(this, "btnDoSchowka");
  for (QPushButton* button : {btnStart, btnUsunOstatnie, btnCzysc, btnTlumacz, btnDoSchowka}) buttons->addWidget(button);
  buttons->addStretch();
  layout->addLayout(buttons);
  chbAutoTlumacz = new QCheckBox(this);
  chbAutoTlumacz->setObjectName(QStringLiteral("chbAutoTlumacz"));
  layout->addWidget(chbAutoTlumacz);
  layout->addWidget(redOutput, 1);

  auto* status = new QHBoxLayout;
  lblInfo = new QLabel(this);
  lblInfo->setObjectName(QStringLiteral("lblInfo"));
  lblVolume = new QLabel(this);
  lblVolume->setObjectName(QStringLiteral("lblVolume"));
  prbVolume = new QProgressBar(this);
  prbVolume->setObjectName(QStringLiteral("prbVolume"));
  prbVolume->setRange(0, 100);
  prbVolume->setValue(0);
  prbVolume->setTextVisible(false);
  status->addWidget(lblInfo, 1);
  status->addWidget(lblVolume);
  status->addWidget(prbVolume);
  layout->addLayout(status);

  // The page buttons are placed by hand: only the supported ones share the row.
  gbxUI = new QGroupBox(this);
  gbxUI->setObjectName(QStringLiteral("gbxUI"));
  gbxUI->setMinimumHeight(64);
  for (int kind = 0; kind < kRecogniserPageKinds; ++kind) {
    QPushButton* button = Button(gbxUI, kPageButtonNames[static_cast<std::size_t>(kind)]);
    pageButtons[static_cast<std::size_t>(kind)] = button;
    // The kind is captured by value, so each button keeps its own page number after the loop has
    // moved on.
    connect(button, &QPushButton::clicked, this, [this, kind] { ShowSettingsPage(kind); });
  }
  layout->addWidget(gbxUI);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  btnClose = Button(this, "btnClose");
  bottom->addWidget(btnClose);
  layout->addLayout(bottom);

  // The state is read at the click, so one button both starts and stops dictation.
  connect(btnStart, &QPushButton::clicked, this, [this] { SetDictation(!dictating_); });
  connect(btnUsunOstatnie, &QPushButton::clicked, this, &TfrmSpeechRecognitionDialog::ClearLast);
  connect(btnCzysc, &QPushButton::clicked, this, &TfrmSpeechRecognitionDialog::ClearAll);
  connect(btnDoSchowka, &QPushButton::clicked, this, &TfrmSpeechRecognitionDialog::CopyToClipboard);
  connect(btnTlumacz, &QPushButton::clicked, this, &TfrmSpeechRecognitionDialog::Translate);
  connect(btnClose, &QPushButton::clicked, this, &TfrmSpeechRecognitionDialog::CloseWindow);

  // The window belongs to the translator: the viewer's kind observes nothing.
  if (ProgramKind() != kProgramDictionaryViewer) {
    AddLoadObserverFor(this, [this] { chbAutoTlumacz->setChecked(Settings().SpeechRecoAutoTranslate); });
    AddSaveObserverFor(this, [this] { Settings().SpeechRecoAutoTranslate = chbAutoTlumacz->isChecked(); });
    AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  }
  // The direct call also gives the viewer's kind its captions, as no language observer is added
  // there.
  ApplyTexts();
}

// The recogniser lives outside this window and its handlers hold a pointer to it. They are cleared
// before Stop, so that nothing reported while stopping reaches a window that is being destroyed.
TfrmSpeechRecognitionDialog::~TfrmSpeechRecognitionDialog() {
  if (TCzytanie* dictation = Dictation()) {
    dictation->OnAudioLevel = nullptr;
    dictation->OnHypothesis = nullptr;
    dictation->OnInterference = nullptr;
    dictation->OnRecognition = nullptr;
    if (dictating_) dictation->Stop();
  }
}

QString TfrmSpeechRecognitionDialog::Text(int number) const {
  return QString::fromStdU16String(GetInterfaceTextW(Settings().JezykInterfejsu, number, false));
}

// This can run in the middle of dictation or a translation, when the interface language changes,
// so the two switching buttons take their captions from dictating_ and busy_. The information line
// goes back to the general status text, replacing any warning or result.
void TfrmSpeechRecognitionDialog::ApplyTexts() {
  setFont(InterfaceFont());
  setWindowTitle(Text(2162));
  btnClose->setText(Text(25));
  btnStart->setText(Text(dictating_ ? kStopText : kStartText));
  btnUsunOstatnie->setText(Text(2165));
  btnCzysc->setText(Text(2166));
  btnTlumacz->setText(Text(busy_ ? kAbortText : kTranslateText));
  btnDoSchowka->setText(Text(2168));
  chbAutoTlumacz->setText(Text(2169));
  lblInfo->setText(Text(kStatusText));
  lblVolume->setText(Text(2171));
  gbxUI->setTitle(Text(2172));
  for (int kind = 0; kind < kRecogniserPageKinds; ++kind)
    pageButtons[static_cast<std::size_t>(kind)]->setText(Text(kFirstPageText + kind));
}

// Leaves the offsets into the input text alone; a caller has to reset translatedLength_ itself, or
// the next run would start beyond the end of the emptied pane.
void TfrmSpeechRecognitionDialog::EmptyPanes() {
  const TTransUstawienia& settings = Settings();
  const int source = PairSourceLanguage(direction_);
  const int target = PairTargetLanguage(direction_);
  redInput->SetText(u"");
  redOutput->SetText(u"");
  redInput->SetLanguage(source);
  redOutput->SetLanguage(target);
  redInput->setFont(ToQFont(settings.CzcionkaEdycji, source));
  redOutput->setFont(ToQFont(settings.CzcionkaEdycji, target));
  // The current font is set as well as the widget's font, so that text inserted into the emptied
  // pane takes it.
  redInput->setCurrentFont(redInput->font());
  redOutput->setCurrentFont(redOutput->font());
}

void TfrmSpeechRecognitionDialog::ShowForDirection(int pair) {
  direction_ = pair;
  redInput->setProperty("vrkLanguage", PairSourceLanguage(pair));
  redOutput->setProperty("vrkLanguage", PairTargetLanguage(pair));
  EmptyPanes();
  // Both offsets are positions in the input pane, which has just been emptied.
  lastPhraseStart_ = 0;
  translatedLength_ = 0;
  show();
  raise();
  activateWindow();
}

void TfrmSpeechRecognitionDialog::showEvent(QShowEvent* event) {
  // Hooking at each showing, not in the constructor, lets the handlers reach the recogniser that
  // exists at that moment.
  HookDictation();
  ArrangePageButtons();
  QDialog::showEvent(event);
}

void TfrmSpeechRecognitionDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ArrangePageButtons();
}

void TfrmSpeechRecognitionDialog::HookDictation() {
  TCzytanie* dictation = Dictation();
  if (!dictation) return;
  // QProgressBar ignores a value outside its range, so a level beyond 0 to 100 leaves the bar
  // where it was.
  dictation->OnAudioLevel = [this](TCzytanie&, int level) { prbVolume->setValue(level); };
  dictation->OnHypothesis = nullptr;
  dictation->OnInterference = [this](TCzytanie&, int kind) { ShowInterference(kind); };
  dictation->OnRecognition = [this](TCzytanie&, const std::u16string& text, bool falseRecognition) {
    Recognised(text, falseRecognition);
  };
}

// Shows the buttons of the pages the recogniser supports. Without a recogniser no kind counts as
// supported. The places depend on the group box's width, so this runs again after each resize.
void TfrmSpeechRecognitionDialog::ArrangePageButtons() {
  const TCzytanie* dictation = Dictation();
  std::array<bool, kRecogniserPageKinds> supported{};
  for (int kind = 0; kind < kRecogniserPageKinds; ++kind)
    supported[static_cast<std::size_t>(kind)] = dictation && dictation->IsUISupported(kind);
  // The namespace is written out because the method of the same name would otherwise hide the free
  // function.
  const auto places = vrk::ArrangePageButtons(gbxUI->contentsRect().width(), supported);
  const int top = gbxUI->contentsRect().top() + 8;
  for (std::size_t kind = 0; kind < places.size(); ++kind) {
    QPushButton* button = pageButtons[kind];
    button->setVisible(places[kind].Shown);
    button->setEnabled(places[kind].Shown);
    if (places[kind].Shown) button->setGeometry(places[kind].Left, top, places[kind].Width, 28);
  }
}

// A failed start, or a missing recogniser, falls through to the same steps as switching off, so
// dictating_ and the caption never claim a dictation that did not begin. Only a failed attempt to
// switch on shows the initialisation error.
void TfrmSpeechRecognitionDialog::SetDictation(bool on) {
  dictating_ = on;
  TCzytanie* dictation = Dictation();
  if (on && dictation && dictation->Start()) {
    btnStart->setText(Text(kStopText));
    return;
  }
  dictating_ = false;
  if (dictation) dictation->Stop();
  btnStart->setText(Text(kStartText));
  if (on) lblInfo->setText(Text(kInitialisationErrorText));
}

void TfrmSpeechRecognitionDialog::ShowInterference(int kind) {
  // Kind 3 gives text 2184; a kind outside 1 to 6, such as 0, brings the general status back.
  lblInfo->setText(Text(kind >= 1 && kind <= 6 ? kFirstWarningText + kind - 1 : kStatusText));
}

// Text that arrives with the false-recognition flag is still inserted, but it does not start an
// automatic translation.
void TfrmSpeechRecognitionDialog::Recognised(const std::u16string& text, bool falseRecognition) {
  if (!text.empty()) {
    // The end is taken before the insertion, so it marks where the new phrase begins. The phrase
    // goes to the end even when the user's caret is elsewhere.
    const int end = redInput->TextLength();
    redInput->Select(end, 0);
    lastPhraseStart_ = end;
    redInput->insertPlainText(QString::fromStdU16String(WideCapitalizeFirst(text, false) + u". "));
  }
  if (falseRecognition) {
    lblInfo->setText(Text(kNotRecognisedText));
    return;
  }
  lblInfo->setText(Text(kRecognisedText));
  if (chbAutoTlumacz->isChecked()) Translate();
}

// Removes everything from the start of the last phrase to the end, including text typed after it.
// With the phrase at 12 and a length of 30, it removes 12 to 30; a second press finds start and
// end both at 12 and removes nothing.
void TfrmSpeechRecognitionDialog::ClearLast() {
  const int end = redInput->TextLength();
  // The user may have shortened the text by hand since; the limit keeps the cursor position inside
  // it.
  const int start = std::min(lastPhraseStart_, end);
  QTextCursor cursor = redInput->textCursor();
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

void TfrmSpeechRecognitionDialog::ClearAll() {
  EmptyPanes();
  translatedLength_ = 0;
}

void TfrmSpeechRecognitionDialog::CopyToClipboard() {
  QApplication::clipboard()->setText(QString::fromStdU16String(redInput->Text()));
}

void TfrmSpeechRecognitionDialog::ShowSettingsPage(int kind) {
  // Dictation is stopped before the page opens and is not resumed afterwards.
  SetDictation(false);
  if (TCzytanie* dictation = Dictation()) dictation->DisplayUI(kind, windowTitle().toStdU16String());
}

// Translates the input from translatedLength_ to its present end and returns when the run is over.
// A call during a run comes from the events served below, and it only asks that run to stop.
void TfrmSpeechRecognitionDialog::Translate() {
  if (busy_) {
    stop_ = true;
    return;
  }
  busy_ = true;
  btnTlumacz->setText(Text(kAbortText));
  // Saved first, because SetDictation clears dictating_.
  const bool wasDictating = dictating_;
  SetDictation(false);
  btnStart->setEnabled(false);
  redOutput->Select(redOutput->TextLength(), 0);

  std::unique_ptr<TTranslatorThread> thread =
      makeTranslatorThread ? makeTranslatorThread() : std::make_unique<TTranslatorThread>();
  thread->SetDirection(static_cast<std::uint8_t>(direction_));
  thread->SourceEditor = redInput;
  thread->TargetEditor = redOutput;
  // Only the new part is translated: after a finished run over 40 characters, a text of 65 gives a
  // run from 40 to 65.
  thread->RunStart = translatedLength_;
  thread->RunEnd = redInput->TextLength();
  // Kept for translatedLength_, which moves on only after a run that was not stopped; after a
  // stopped one the next run covers the same part again.
  const int runEnd = thread->RunEnd;
  thread->TemporarySave = false;
  thread->CopyFormatting = false;
  // The reports are connected, and the fields above set, before Resume lets the run work with
  // them.
  if (connectReports) connectReports(*thread);
  thread->Resume();
  // The run writes through synchronised calls; they and the recogniser's
  // events are served here until it ends.
  const TBaseThread& run = *thread;  // its Finished also covers the end handler
  while (!run.Finished()) {
    // The request is checked on each pass, so a stop set by a handler during processEvents takes
    // effect on the next one.
    if (stop_) thread->Terminate();
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    // The short sleep keeps the loop from using a whole processor core while no events are
    // waiting.
    if (!run.Finished()) QThread::msleep(1);
  }
  thread->WaitFor();
  // Sentences recognised during the run lie beyond its end: the next
  // translation starts there, so none is left out.
  if (!stop_) translatedLength_ = runEnd;

  // busy_ has to be cleared before the postponed close below, since CloseWindow only records the
  // request while it is set. Clearing stop_ keeps this stop from ending the next run at once.
  busy_ = false;
  stop_ = false;
  if (wasDictating) SetDictation(true);
  btnStart->setEnabled(true);
  btnTlumacz->setText(Text(kTranslateText));
  if (closeAfterRun_) {
    closeAfterRun_ = false;
    CloseWindow();
  }
}

void TfrmSpeechRecognitionDialog::CloseWindow() {
  // A close during a run comes from inside the run's wait: the run is
  // stopped and the window closes once it has ended.
  if (busy_) {
    stop_ = true;
    closeAfterRun_ = true;
    return;
  }
  SetDictation(false);
  // Marks the close() below as this method's own; closeEvent ignores an event without the mark and
  // hands it to CloseWindow.
  closing_ = true;
  close();
  closing_ = false;
}

// During a run the window therefore stays open until Translate has finished and calls CloseWindow
// itself.
void TfrmSpeechRecognitionDialog::closeEvent(QCloseEvent* event) {
  // The title bar's close acts as the close button.
  if (!closing_) {
    event->ignore();
    CloseWindow();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace vrk
