// TfrmMainPlik: a translation run over the marked files, the stop question,
// the quit signal and the closing.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QProgressBar>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "documents/editor_lines.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/html_translation.h"
#include "engine/sentence/item_translation_threads.h"
#include "main_window_plik.h"
#include "platform/converters/file_replace.h"
#include "shared-ui/gui_wait.h"
#include "shared-ui/rich_edit.h"
#include "shared-ui/rich_edit_document.h"

namespace vrk {

namespace {

QString InterfaceText(int number) {
  return QString::fromStdU16String(GetInterfaceTextW(Settings().JezykInterfejsu, number, false));
}

// A text with numbers or a name in it (the pattern unchanged when it does not fit).
std::u16string Formatted(int number, std::initializer_list<WideFormatArg> args) {
  const std::u16string pattern = GetInterfaceTextW(Settings().JezykInterfejsu, number, false);
  try {
    return WideFormat(pattern, args, Settings().JezykInterfejsu, false);
  } catch (const WideFormatError&) {
    return pattern;
  }
}

// "An error occured while opening file" (or saving) with the file's name.
QString FileFailure(int number, const std::string& file) {
  return InterfaceText(number) + QStringLiteral(": ") + QString::fromStdString(file);
}

bool ReadBytes(const std::string& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

}  // namespace

void TfrmMainPlik::TranslateFiles(int mode) {
  if (translating_) return;
  TListaPlikow& list = FileList();
  for (int i = 0; i < list.Count(); ++i) {
    const QTreeWidgetItem* row = lsvMain->topLevelItem(i);
    list.GetItem(i)->Zaznaczony = mode == kTranslateAll || (row && row->isSelected());
  }
  const bool proceed = ConfirmOverwrites(
      list, Action("actPytajCzyNadpisac")->isChecked(), &FileStateOf, [](const std::string& output) {
        const std::u16string question = Formatted(1383, {QString::fromStdString(output).toStdU16String()});
        const int answer =
            AskQuestion(DialogOwner::MainForm, question, false, false, kAlignCentre, kQuestionYesNoCancel);
        if (answer == kModalYes) return OverwriteAnswer::Yes;
        if (answer == kModalNo) return OverwriteAnswer::No;
        return OverwriteAnswer::Cancel;
      });
  int count = 0;
  for (int i = 0; i < list.Count(); ++i) count += list.GetItem(i)->Zaznaczony ? 1 : 0;
  if (!proceed || count == 0) return;

  translating_ = true;
  stopRequested_ = false;
  UpdateActions();
  QStringList failures;
  int number = 0;
  for (int i = 0; i < list.Count(); ++i) {
    TPlik* entry = list.GetItem(i);
    if (!entry->Zaznaczony) continue;
    entry->Zaznaczony = false;
    SetStatus(QString::fromStdU16String(Formatted(1384, {++number, count})));
    QString failure;
    const bool finished = TranslateEntry(*entry, failure);
    if (!finished) break;
    if (!failure.isEmpty()) {
      failures << failure;
      continue;
    }
    if (Action("actUsuwajPrzetlumaczone")->isChecked()) {
      list.Delete(i);
      delete lsvMain->takeTopLevelItem(i);
      --i;  // the next entry now has this index
    } else {
      entry->Przetlumaczony = true;
      RefreshListItem(i);
    }
  }
  for (int i = 0; i < list.Count(); ++i) list.GetItem(i)->Zaznaczony = false;
  QString status = InterfaceText(stopRequested_ ? 113 : 1385);
  for (const QString& failure : failures) status += QStringLiteral(". ") + failure;
  SetStatus(status);
  prbPostep->setValue(prbPostep->maximum());
  translating_ = false;
  stopRequested_ = false;
  UpdateActions();
  emit translationEnded();
  if (closeAfterRun_) QTimer::singleShot(0, this, [this] { close(); });
}

bool TfrmMainPlik::TranslateEntry(TPlik& entry, QString& failure) {
  std::string bytes;
  if (!ReadBytes(entry.Nazwa, bytes)) {
    failure = FileFailure(130, entry.Nazwa);
    return true;
  }
  Settings().LoadPairDictionaries(entry.Kierunek, false, false);
  int source = 0, target = 0;
  PairToLanguages(entry.Kierunek, source, target);
  RichEditDocument editor(*redIn);

  if (entry.IsHtmlFile()) {
    // The document's bytes as characters of the source language's code
    // page; the thread reads its text runs in the charset it declares and
    // writes them in the encoding asked for, or back in the declared one.
    TTransThreadHTML thread;
    thread.SetDirection(entry.Kierunek);
    thread.InputHtml = AnsiToWideText(bytes, source, true);
    thread.DocumentKind = entry.IsXmlFile() ? 1 : 0;
    thread.ConvertInput = true;
    thread.ConvertOutput = true;
    thread.KeepInputCharset = !entry.ZmienKodowanie;
    thread.OutputCharset = entry.ZmienKodowanie ? entry.Kodowanie : 0;
    thread.ReportWords = false;
    if (!RunThread(thread)) return false;
    if (SavesAsRichText(entry.NazwaZapisz)) {
      redIn->SetPlainTextMode(false);
      editor.SetPlainText(thread.OutputHtml);
      if (!SaveEditorFile(editor, entry.NazwaZapisz, kFileKindRichText, "", TextEncoding::EightBit, target))
        failure = FileFailure(131, entry.NazwaZapisz);
    } else if (!ReplaceFileContents(entry.NazwaZapisz, WideToAnsiText(thread.OutputHtml, target))) {
      failure = FileFailure(131, entry.NazwaZapisz);
    }
    return true;
  }

  redIn->SetPlainTextMode(false);
  DocumentResult loaded;
  if (entry.IsTextFile(false) && IsUnicodeTextFile(entry.Nazwa))
    loaded = LoadUnicodeTextFile(editor, entry.Nazwa, source);
  else
    loaded = LoadEditorFile(editor, entry.Nazwa, FileKindOfName(entry.Nazwa), source, true, "", source);
  if (loaded.Failure == DocumentFailure::NotText) {
    // A file that is no text still loads, byte for byte, in the source
    // language's code page.
    editor.SetPlainText(AnsiToWideText(bytes, source, true));
    loaded = DocumentResult{};
  }
  if (!loaded) {
    failure = FileFailure(130, entry.Nazwa);
    return true;
  }
  QCoreApplication::processEvents();
  EditorLines lines(*redIn);
  TTransThreadStringList thread;
  thread.SetDirection(entry.Kierunek);
  thread.Lines = &lines;
  thread.ReportWords = false;
  if (!RunThread(thread)) return false;
  const bool rich = SavesAsRichText(entry.NazwaZapisz);
  // A text read as UTF-8 or UTF-16 is written back so; 8-bit text in the
  // target language's code page.
  if (!SaveEditorFile(editor, entry.NazwaZapisz, rich ? kFileKindRichText : kFileKindText, "",
                      rich ? TextEncoding::EightBit : loaded.Encoding, target))
    failure = FileFailure(131, entry.NazwaZapisz);
  return true;
}

bool TfrmMainPlik::RunThread(TCustomTransThread2& thread) {
  thread.OnProgress = [this](TCustomTransThread2&, std::int32_t start, std::int32_t count, std::int32_t current) {
    prbPostep->setMinimum(start);
    prbPostep->setMaximum(std::max(start, count));
    prbPostep->setValue(current);
  };
  thread.OnLineProgress = [this](TCustomTransThread2&, std::int32_t, std::int32_t, std::int32_t current) {
    prbPostep->setValue(current);
  };
  runningThread_ = &thread;
  thread.Start();
  WaitForThreadEnd(thread, [this] { return stopRequested_; });
  runningThread_ = nullptr;
  return !stopRequested_;
}

bool TfrmMainPlik::AskStop() {
  if (!translating_) return true;
  // The translation is held at its next synchronised call or stop check
  // while the question is open.
  TCustomTransThread2* thread = runningThread_;
  if (thread) thread->Suspend();
  QCoreApplication::processEvents();
  const int answer = AskQuestion(DialogOwner::MainForm, GetInterfaceTextW(Settings().JezykInterfejsu, 112, false),
                                 false, false, kAlignCentre, kQuestionYesNo);
  // The run may have ended meanwhile (a quit signal); the thread then is gone.
  if (thread && thread == runningThread_) thread->Resume();
  if (answer != kModalYes) return false;
  if (!translating_) return true;
  stopRequested_ = true;
  if (runningThread_) runningThread_->Terminate();
  SetStatus(InterfaceText(1387));
  QCoreApplication::processEvents();
  return true;
}

void TfrmMainPlik::StopForQuit() {
  if (!translating_) return;
  stopRequested_ = true;
  if (runningThread_) runningThread_->Terminate();
}

void TfrmMainPlik::closeEvent(QCloseEvent* event) {
  if (closed_) {
    event->accept();
    return;
  }
  if (translating_) {
    // The run is deeper in the call stack: it ends first, then the window
    // closes (TranslateFiles closes it again).
    event->ignore();
    if (AskStop()) closeAfterRun_ = true;
    return;
  }
  closed_ = true;
  Settings().Save();
  setAcceptDrops(false);
  event->accept();
}

void TfrmMainPlik::CloseWithoutQuestions() {
  if (closed_) return;
  StopForQuit();
  closed_ = true;
  Settings().Save();
  setAcceptDrops(false);
  hide();
}

}  // namespace vrk
