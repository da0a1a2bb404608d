/*
 * Runs long jobs over the dictionary behind a viewer window and gathers their output in a rich
 * text or in files. The looping jobs report through Advance, which also processes events, so
 * button clicks arrive while a job is still on the stack. Two shared flags keep this orderly:
 * running_ bars a second job and stop_ asks the current one to end at its next check. A viewer
 * must be set before the collecting, dumping and counting commands do anything.
 */
#include "word_list_tool_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/settings_object.h"
#include "platform/converters/file_replace.h"
#include "shared-ui/rich_edit.h"
#include "shared-ui/trans_data_module.h"
#include "translator/dictionary_viewer_window.h"
#include "translator/viewer_core/word_list_tool.h"
#include "viewer_text_pane.h"

namespace vrk {
namespace {

// The pronunciation display's "none".
constexpr std::uint8_t kPronunciationNone = 2;

QString Fixed(const char16_t* text) { return QString::fromStdU16String(text); }

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

void Say(const char16_t* text) { AskQuestion(DialogOwner::ActiveForm, text, false, false, kAlignCentre, kQuestionOk); }

// Appends a line of text at the end of the result.
void AppendLine(RichEdit& edit, const QString& line) {
  // A cursor of its own, so the user's caret and selection in the result stay where they are.
  QTextCursor cursor(edit.document());
  cursor.movePosition(QTextCursor::End);
  // An empty document already has one block, so a new one would leave a blank first line. For the
  // same reason an empty line appended to an empty result adds nothing.
  if (!edit.document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(line);
}

}  // namespace

TfrmSlownikListaHasel::TfrmSlownikListaHasel() {
  setObjectName(QStringLiteral("TfrmSlownikListaHasel"));
  setWindowTitle(Fixed(u"Lista haseł"));
  setModal(true);
  resize(760, 560);
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(Fixed(u"Lista słów:"), this), 0, 0);
  layout->addWidget(new QLabel(Fixed(u"Wynik:"), this), 0, 1);
  memLista = new QPlainTextEdit(this);
  memLista->setObjectName(QStringLiteral("memLista"));
  redLista = new RichEdit(this);
  redLista->setObjectName(QStringLiteral("redLista"));
  layout->addWidget(memLista, 1, 0);
  layout->addWidget(redLista, 1, 1);
  layout->setColumnStretch(1, 2);
  progress = new QProgressBar(this);
  progress->setObjectName(QStringLiteral("progress"));
  layout->addWidget(progress, 2, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  btnStart = Button(this, "btnStart", QStringLiteral("Start"));
  btnWszystkie = Button(this, "btnWszystkie", QStringLiteral("Wszystkie (RTF)"));
  btnWszystkieLinie = Button(this, "btnWszystkieLinie", QStringLiteral("Wszystkie (linie)"));
  btnLicz = Button(this, "btnLicz", QStringLiteral("Licz"));
  btnZapisz = Button(this, "btnZapisz", QStringLiteral("Zapisz"));
  btnKopiuj = Button(this, "btnKopiuj", QStringLiteral("Kopiuj"));
  btnZamknij = Button(this, "btnZamknij", QStringLiteral("Zamknij"));
  for (QPushButton* b : {btnStart, btnWszystkie, btnWszystkieLinie, btnLicz, btnZapisz, btnKopiuj}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(btnZamknij);
  layout->addLayout(buttons, 3, 0, 1, 2);
  dumpPane_ = new RichEdit(this);
  // A hidden edit takes the dump's rendering, so the entry on show in the viewer is not
  // overwritten.
  dumpPane_->hide();

  connect(btnStart, &QPushButton::clicked, this, &TfrmSlownikListaHasel::CollectEntries);
  connect(btnWszystkie, &QPushButton::clicked, this, &TfrmSlownikListaHasel::DumpRenderedEntries);
  connect(btnWszystkieLinie, &QPushButton::clicked, this, &TfrmSlownikListaHasel::DumpEntryLines);
  connect(btnLicz, &QPushButton::clicked, this, &TfrmSlownikListaHasel::CountEntries);
  connect(btnZapisz, &QPushButton::clicked, this, &TfrmSlownikListaHasel::SaveResult);
  connect(btnKopiuj, &QPushButton::clicked, this, &TfrmSlownikListaHasel::CopyResult);
  connect(btnZamknij, &QPushButton::clicked, this, [this] {
    // Set before closing, so that a job still looping below this click ends at its next check.
    stop_ = true;
    close();
  });
}

TfrmSlownikListaHasel::~TfrmSlownikListaHasel() = default;

// The viewer is kept by pointer and not owned; it must outlive its use here.
void TfrmSlownikListaHasel::UseViewer(TfrmSlownikZew& viewer) { viewer_ = &viewer; }

void TfrmSlownikListaHasel::ShowForViewer(TfrmSlownikZew& viewer) {
  UseViewer(viewer);
  exec();
}

bool TfrmSlownikListaHasel::ChooseFile(QString& file, const QString& extension, const QString& filter) {
  TransFileDialog dialog(TransFileDialog::Kind::Save, {.overwritePrompt = true});
  dialog.Title = Fixed(u"Zapisz jako:");
  dialog.Filter = filter;
  dialog.DefaultExt = extension;
  // A set runner replaces the shown dialog. On refusal the caller's file name is left untouched.
  if (runFileDialog ? !runFileDialog(dialog) : !dialog.Execute(this)) return false;
  file = dialog.FileName;
  return true;
}

void TfrmSlownikListaHasel::Advance(int index) {
  progress->setValue(index);
  // Without this the window would freeze during a job and a click on Stop would never be seen.
  QApplication::processEvents();
}

void TfrmSlownikListaHasel::Finished() { Say(u"Koniec !"); }

void TfrmSlownikListaHasel::CollectEntries() {
  // A second click during a job is ignored here; it does not stop the job as the dump and count
  // buttons do.
  if (!viewer_ || running_) return;
  running_ = true;
  stop_ = false;
  redLista->SetText(u"");
  const QStringList words = memLista->toPlainText().split(u'\n');
  // Splitting gives at least one item even for empty text, so the range never goes below 0 to 0.
  progress->setRange(0, static_cast<int>(words.size()) - 1);
  TTransUstawienia& settings = Settings();
  const bool phrases = settings.WyswietlajZwroty;
  // The renderer goes by the shared settings, so phrases are switched off for the whole run and
  // the former value is put back after the loop.
  settings.WyswietlajZwroty = false;
  DictionaryViewerModel& model = viewer_->Model();
  for (int i = 0; i < words.size() && !stop_; ++i) {
    const QString& word = words[i];
    // A hit moves the viewer itself to the entry, and the text is then copied out of its pane; the
    // viewer is left on the last word found.
    if (model.GoToExactHeadword(model.EngineTextOf(word.toStdU16String()))) {
      // The viewer's whole entry, with its formats, at the end of the result.
      QTextCursor source(viewer_->EntryPane().document());
      source.select(QTextCursor::Document);
      QTextCursor target(redLista->document());
      target.movePosition(QTextCursor::End);
      target.insertFragment(source.selection());
      // Starts a new paragraph, so the next entry does not run on from the last line of this one.
      target.insertBlock();
    } else {
      AppendLine(*redLista, QString());
      AppendLine(*redLista, Fixed(u"Uwaga: nie znaleziono \"") + word + u'"');
      AppendLine(*redLista, QString());
    }
    Advance(i);
  }
  settings.WyswietlajZwroty = phrases;
  running_ = false;
  Finished();
}

void TfrmSlownikListaHasel::DumpRenderedEntries() {
  if (running_) {
    // The button serves as Stop while a job runs. The flag is shared, so this click also ends a
    // count or a collection.
    stop_ = true;
    return;
  }
  TPodZestawSlownikow* subset = viewer_ ? viewer_->Model().Subset() : nullptr;
  QString file;
  // Asked before any state changes, so a cancelled dialog leaves the settings and captions as they
  // were.
  if (!subset || !subset->Main || !ChooseFile(file, QStringLiteral("rtf"), Fixed(u"Pliki RTF|*.rtf"))) return;
  running_ = true;
  stop_ = false;
  btnWszystkie->setText(QStringLiteral("Stop"));
  TTransSlownikGlowny& main = *subset->Main;
  progress->setRange(0, main.Count() - 1);
  // Phrases shown and no pronunciation, as the dump is made; both stay so.
  Settings().WyswietlajZwroty = true;
  Settings().WyswietlajWymowe = kPronunciationNone;
  RichEditViewerPane pane(*dumpPane_);
  const DictionaryViewerModel& model = viewer_->Model();
  // The first callback saves what the hidden edit holds as the file of the given part; the second
  // reports progress and ends the dump by returning false.
  DumpEntries(
      main, subset, {model.SourceLanguage(), model.TargetLanguage(), Settings().JezykInterfejsu}, pane,
      [&](int part) { ReplaceFileContents(DumpPartFileName(file.toStdString(), part), dumpPane_->SaveRtf()); },
      [&](int index) {
        // Events are processed at entries 0, 50, 100 and so on, so a click on Stop may wait up to
        // 50 entries while the bar costs little time.
        if (index % 50 == 0) Advance(index);
        return !stop_;
      });
  // Releases the last part's text, which the hidden edit would otherwise keep until the window
  // goes.
  dumpPane_->SetText(u"");
  running_ = false;
  Finished();
  btnWszystkie->setText(QStringLiteral("Wszystkie (RTF)"));
}

void TfrmSlownikListaHasel::DumpEntryLines() {
  TPodZestawSlownikow* subset = viewer_ ? viewer_->Model().Subset() : nullptr;
  QString file;
  if (running_ || !subset || !subset->Main || !ChooseFile(file, QStringLiteral("txt"), Fixed(u"Pliki tekstowe|*.txt")))
    return;
  // Runs in one go: no progress callback is passed and running_ is not set, so Stop has no effect
  // on it.
  WriteEntryLines(*subset->Main, file.toStdString());
  Finished();
}

void TfrmSlownikListaHasel::CountEntries() {
  if (running_) {
    stop_ = true;
    return;
  }
  TPodZestawSlownikow* subset = viewer_ ? viewer_->Model().Subset() : nullptr;
  if (!subset || !subset->Main) return;
  running_ = true;
  stop_ = false;
  btnLicz->setText(QStringLiteral("Stop"));
  progress->setRange(0, subset->Main->Count() - 1);
  // The qualifier is needed because the member of the same name hides the free function.
  const DictionaryCounts counts = vrk::CountEntries(*subset->Main, [this](int index) {
    if (index % 100 == 0) Advance(index);
    return !stop_;
  });
  // The report is added below what the result already holds, and it is written after a stop as
  // well.
  for (const std::string& line : CountReport(counts))
    AppendLine(*redLista, QString::fromStdU16String(EngineToWide(line, 0, true)));
  running_ = false;
  Finished();
  btnLicz->setText(QStringLiteral("Licz"));
}

void TfrmSlownikListaHasel::SaveResult() {
  QString file;
  if (ChooseFile(file, QStringLiteral("rtf"), Fixed(u"Pliki RTF|*.rtf")))
    ReplaceFileContents(file.toStdString(), redLista->SaveRtf());
}

void TfrmSlownikListaHasel::CopyResult() {
  auto* mime = new QMimeData;
  // The HTML carries the formats; the plain text beside it serves programs that take no rich text.
  mime->setHtml(redLista->toHtml());
  mime->setText(redLista->toPlainText());
  // The clipboard takes ownership of the data, so it is not deleted here.
  QApplication::clipboard()->setMimeData(mime);
}

}  // namespace vrk
