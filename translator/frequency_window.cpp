/*
 * Counts the words and phrases of a rich edit's text in a modal dialog and shows them in three
 * panes, each of which can be saved to a file. ShowAnalysis sets the languages, the dictionary
 * subset and the edit before the dialog runs; Analyse needs all of them. The analysis runs on the
 * GUI thread and processes events from its progress callback, which is how clicks, closing and the
 * one-second timer get through. They meet in two flags: running_ marks a run in progress, and
 * stop_ asks it to end.
 */
#include "frequency_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/rich_edit.h"
#include "translator/viewer_core/frequency_analysis.h"

namespace vrk {

namespace {

// The button id of "szybka": ids count from 0 in the order of the labels in the constructor.
constexpr int kKindFast = 2;

QString Polish(const char* utf8) { return QString::fromUtf8(utf8); }

// The width 2 is a minimum: 125 seconds give 02:05, 6000 give 100:00. The arg calls apply to the
// pattern alone, before it is joined to the label.
QString MinutesAndSeconds(const char* label, std::int64_t seconds) {
  return Polish(label) + QStringLiteral("%1:%2")
                             .arg(seconds / 60, 2, 10, QLatin1Char('0'))
                             .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QPlainTextEdit* ResultPane(QWidget* parent, const char* name) {
  auto* pane = new QPlainTextEdit(parent);
  pane->setObjectName(QLatin1String(name));
  pane->setReadOnly(true);
  pane->setLineWrapMode(QPlainTextEdit::NoWrap);
  return pane;
}

}  // namespace

TfrmFrekwencja::TfrmFrekwencja() {
  setObjectName(QStringLiteral("TfrmFrekwencja"));
  setWindowTitle(Polish("Analiza frekwencyjna"));
  rgRodzaj_ = new QGroupBox(Polish(" Rodzaj analizy: "), this);
  rgRodzaj_->setObjectName(QStringLiteral("rgRodzaj"));
  kinds_ = new QButtonGroup(this);
  auto* kindRow = new QHBoxLayout(rgRodzaj_);
  // Analyse casts these ids to FrequencyKind, so the order of the labels must match that
  // enumeration.
  int id = 0;
  for (const char* label : {"standardowa", "wszystkie formy os.", "szybka", "analiza kodów", "nazwowniik"}) {
    auto* button = new QRadioButton(Polish(label), rgRodzaj_);
    button->setObjectName(QStringLiteral("rgRodzaj%1").arg(id));
    kinds_->addButton(button, id++);
    kindRow->addWidget(button);
  }
  kinds_->button(0)->setChecked(true);
  const auto box = [this](const char* name, const char* text, bool checked) {
    auto* check = new QCheckBox(Polish(text), this);
    check->setObjectName(QLatin1String(name));
    check->setChecked(checked);
    return check;
  };
  chbZwroty_ = box("chbZwroty", "Szukaj zwrotów", true);
  chbZwrotyOsobno_ = box("chbZwrotyOsobno", "Pokaż zwroty osobno", true);
  chbApostrof_ = box("chbApostrof", "Nie rozdzielaj apostr.", false);
  chbLacz_ = box("chbLacz", "Łącz wielkie i małe litery (opcja szybka)", true);
  // The group's idClicked comes only from user clicks, not from setChecked, so the state for the
  // initial kind is set by hand.
  chbLacz_->setEnabled(false);
  btnAnalizuj_ = new QPushButton(Polish("&Analizuj"), this);
  btnAnalizuj_->setObjectName(QStringLiteral("btnAnalizuj"));
  lblKrok_ = new QLabel(this);
  lblKrok_->setObjectName(QStringLiteral("lblKrok"));
  lblCzasDzialania_ = new QLabel(this);
  lblCzasDzialania_->setObjectName(QStringLiteral("lblCzasDzialania"));
  lblCzasPozostaly_ = new QLabel(this);
  lblCzasPozostaly_->setObjectName(QStringLiteral("lblCzasPozostaly"));
  progressBar_ = new QProgressBar(this);
  progressBar_->setTextVisible(false);
  redZnalezione_ = ResultPane(this, "redZnalezione");
  redZwroty_ = ResultPane(this, "redZwroty");
  redNieZnalezione_ = ResultPane(this, "redNieZnalezione");
  timer_ = new QTimer(this);
  timer_->setInterval(1000);

  auto* options = new QGridLayout;
  options->addWidget(chbZwroty_, 0, 0);
  options->addWidget(chbZwrotyOsobno_, 0, 1);
  options->addWidget(chbApostrof_, 1, 0);
  options->addWidget(chbLacz_, 1, 1);
  options->addWidget(btnAnalizuj_, 0, 2, 2, 1);
  auto* times = new QHBoxLayout;
  times->addWidget(lblKrok_, 1);
  times->addWidget(lblCzasDzialania_);
  times->addWidget(lblCzasPozostaly_);
  auto* panes = new QGridLayout;
  int column = 0;
  for (auto [pane, text] : {std::pair{redZnalezione_, "Zapisz znalezione"}, std::pair{redZwroty_, "Zapisz zwroty"},
                            std::pair{redNieZnalezione_, "Zapisz nie znalezione"}}) {
    auto* save = new QPushButton(Polish(text), this);
    save->setObjectName(QStringLiteral("btnZapisz%1").arg(column));
    // The init capture is needed because a structured binding cannot be captured by name in C++17.
    connect(save, &QPushButton::clicked, this, [this, pane = pane] { Save(pane); });
    panes->addWidget(pane, 0, column);
    // The column advances only here, after the pane and its button have both been placed in it.
    panes->addWidget(save, 1, column++);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(rgRodzaj_);
  layout->addLayout(options);
  layout->addLayout(times);
  layout->addWidget(progressBar_);
  layout->addLayout(panes, 1);
  resize(760, 520);

  connect(kinds_, &QButtonGroup::idClicked, this, [this](int kind) { chbLacz_->setEnabled(kind == kKindFast); });
  connect(btnAnalizuj_, &QPushButton::clicked, this, [this] { Analyse(); });
  connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
}

// The edit is only borrowed: exec blocks until the dialog is finished, and the pointer is dropped
// straight afterwards.
void TfrmFrekwencja::ShowAnalysis(int direction, RichEdit& edit) {
  language_ = PairSourceLanguage(direction);
  const int target = PairTargetLanguage(direction);
  Settings().LoadDictionaries(language_, target, false, false);
  subset_ = DictionarySets().GetSubset(language_, target, kSubsetKeyWindows);
  edit_ = &edit;
  exec();
  edit_ = nullptr;
}

void TfrmFrekwencja::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  running_ = false;
  lblCzasDzialania_->setText(MinutesAndSeconds("Czas działania: ", 0));
  lblCzasPozostaly_->setText(MinutesAndSeconds("Czas pozostały: ", 0));
}

// During a run Analyse is still on the stack, waiting in processEvents, so closing only asks it to
// stop and the window stays open; it takes another close once the run has ended. A real close
// empties the panes, so old results do not show up at the next opening.
void TfrmFrekwencja::closeEvent(QCloseEvent* event) {
  if (running_) {  // the run ends first
    stop_ = true;
    event->ignore();
    return;
  }
  ClearResults();
  QDialog::closeEvent(event);
}

void TfrmFrekwencja::ClearResults() {
  redZnalezione_->clear();
  redZwroty_->clear();
  redNieZnalezione_->clear();
}

// One button starts and interrupts. A click during a run arrives through processEvents inside the
// running call, so this inner call just sets stop_ and returns to it. The steps after Scan do not
// look at stop_: an interrupted run still fills the panes with what the analysis has by then.
void TfrmFrekwencja::Analyse() {
  if (running_) {
    stop_ = true;
    return;
  }
  const int kind = kinds_->checkedId();
  running_ = true;
  stop_ = false;
  rgRodzaj_->setEnabled(false);
  btnAnalizuj_->setText(Polish("&Przerwij"));
  ClearResults();
  lblKrok_->setText(Polish("Krok 1 z 3: szukanie słów"));
  elapsed_ = 0;
  timer_->start();

  // The options are copied once, so boxes changed during the run take effect only in the next one.
  FrequencyOptions options;
  options.Kind = static_cast<FrequencyKind>(kind);
  options.Phrases = chbZwroty_->isChecked();
  options.PhrasesApart = chbZwrotyOsobno_->isChecked();
  options.KeepApostrophe = chbApostrof_->isChecked();
  options.MergeCase = chbLacz_->isChecked();
  FrequencyAnalysis analysis(subset_, language_, options);
  // The text is converted to the engine's encoding of the source language; the progress range
  // counts the bytes of this string, not the characters of the edit.
  const std::string text =
      edit_ != nullptr ? WideToTextForLanguage(edit_->Text(), language_) : std::string();
  if (edit_ != nullptr) edit_->SetSelStart(0);
  // At least 1, because QProgressBar shows a range of 0 to 0 as a busy indicator, which an empty
  // text would otherwise cause.
  progressBar_->setRange(0, std::max<int>(1, static_cast<int>(text.size())));
  analysis.Scan(
      text, [this] { return stop_; },
      [this](std::size_t position, std::size_t) {
        progressBar_->setValue(static_cast<int>(position));
        // Without this neither a click on the button nor a close could set stop_ during the scan,
        // and the timer would not tick.
        QApplication::processEvents();
      });

  // Only announces a step. Events are processed so that the text is painted before Finish, which
  // takes no progress callback.
  const auto sorting = [this](const char* label) {
    lblKrok_->setText(Polish(label));
    progressBar_->setValue(0);
    QApplication::processEvents();
  };
  if (kind == kKindFast) {
    // Without merging the fast kind goes from step 1 straight to step 3.
    if (options.MergeCase) sorting("Krok 2 z 3: łączenie liter");
    sorting("Krok 3 z 3: sortowanie znalezionych słów");
  } else {
    sorting("Krok 2 z 3: sortowanie znalezionych słów");
    sorting("Krok 3 z 3: sortowanie nie znalezionych słów");
  }
  analysis.Finish();
  progressBar_->setValue(progressBar_->maximum());

  const FrequencyReport report = analysis.Report();
  const auto fill = [this](QPlainTextEdit* pane, const std::vector<std::string>& lines) {
    QStringList shown;
    for (const std::string& line : lines) shown << QString::fromStdU16String(TextToWideForLanguage(line, language_, true));
    pane->setPlainText(shown.join(QLatin1Char('\n')));
  };
  fill(redZnalezione_, report.Found);
  fill(redZwroty_, report.Phrases);
  fill(redNieZnalezione_, report.NotFound);

  // Stopped before the final texts are set, since a later tick, in the question box's event loop,
  // would overwrite them.
  timer_->stop();
  lblCzasPozostaly_->setText(MinutesAndSeconds("Czas pozostały: ", 0));
  lblKrok_->setText(Polish("Koniec analizy"));
  btnAnalizuj_->setText(Polish("&Analizuj"));
  rgRodzaj_->setEnabled(true);
  // The dialog is back in its idle state before the question appears.
  running_ = false;
  AskQuestion(DialogOwner::ActiveForm, u"Analiza zakończona", false, false, kAlignCentre, kQuestionOk);
}

// Counts ticks, not clock time: Qt does not make up for missed timeouts, so a stretch of several
// seconds without event processing adds at most one.
void TfrmFrekwencja::Tick() {
  ++elapsed_;
  lblCzasDzialania_->setText(MinutesAndSeconds("Czas działania: ", elapsed_));
  lblCzasPozostaly_->setText(MinutesAndSeconds(
      "Czas pozostały: ", RemainingSeconds(elapsed_, progressBar_->value(), progressBar_->maximum())));
}

// A cancelled file dialog gives an empty name. Opening with WriteOnly empties an existing file
// first.
void TfrmFrekwencja::Save(QPlainTextEdit* pane) {
  const QString name = QFileDialog::getSaveFileName(this);
  if (name.isEmpty()) return;
  QFile file(name);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return;  // errors are ignored
  file.write(pane->toPlainText().toUtf8());
  // The pane's text has no line end after its last line, so one is added: lines a and b are
  // written as "a\nb\n". An empty pane gives an empty file.
  if (!pane->toPlainText().isEmpty()) file.write("\n");
}

}  // namespace vrk
