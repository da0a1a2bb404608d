// TfrmMain's translation of an HTML or XML file into a new file: the file
// dialog asks for the files, the pair and the output encoding; the HTML
// thread translates the text between the tags while the question box shows
// a progress bar with an Abort button; the result is written to the output
// file, and the final message follows in every case.
//
// The run marks the window running without a translator thread: the
// translate actions and the stop questions then find no run to act on. The
// thread's progress reaches the box through queued calls (the box carries
// its handlers over to the UI thread); the UI thread keeps serving events
// while it waits, so Abort works.
#include <QAction>
#include <QCoreApplication>
#include <QThread>
#include <fstream>
#include <iterator>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/system_helpers.h"
#include "engine/sentence/html_translation.h"
#include "platform/converters/file_replace.h"
#include "shared-ui/encoding_dialogs.h"
#include "shared-ui/question_box.h"
#include "translator/main_window.h"

namespace vrk {

namespace {

constexpr int kTextTranslatingFile = 2250;  // "Translating file: %s ..."
constexpr int kTextFinished = 1385;         // "Translation process has finished"
constexpr int kTextSaveFailed = 131;        // "An error occured while saving file"

std::u16string Text(int number) { return GetInterfaceTextW(Settings().JezykInterfejsu, number, false); }

}  // namespace

bool IsXmlFileName(std::string_view name) { return EndsWith(name, ".xml", false); }

void TfrmMain::TranslateHtmlFile(TfrmTlumaczPlikHTML& dialog, TfrmPytanie& box) {
  if (running_) return;
  int charset = 0;
  bool change = false;
  if (!dialog.Execute(charset, change)) return;
  const std::string input = dialog.InputFile().toStdString();
  const std::string output = dialog.OutputFile().toStdString();
  const int pair = dialog.ChosenPair();
  running_ = true;
  cancelRequest_ = false;
  UpdateWindowActions();

  // A missing or unreadable input is an empty one.
  std::string bytes;
  if (std::ifstream in(input, std::ios::binary); in) bytes.assign(std::istreambuf_iterator<char>(in), {});
  int source = 0, target = 0;
  PairToLanguages(static_cast<std::uint8_t>(pair), source, target);
  TTransThreadHTML thread;
  thread.InputHtml = AnsiToWideText(bytes, source, true);
  thread.DocumentKind = IsXmlFileName(input) ? 1 : 0;
  // The text runs are read in the charset the document declares and
  // written back in it, or in the encoding chosen (its declaration then
  // rewritten): the output never declares a charset it is not in.
  thread.ConvertInput = true;
  thread.ConvertOutput = true;
  thread.KeepInputCharset = !change;
  thread.OutputCharset = change ? static_cast<std::uint8_t>(charset) : 0;
  thread.ReportWords = false;
  thread.UseSynchronize = false;
  box.CounterCaption = true;
  QPointer<TfrmPytanie> progress(&box);
  thread.OnProgress = [progress](TCustomTransThread2& sender, std::int32_t min, std::int32_t max, std::int32_t at) {
    if (progress) progress->SetProgressRange(sender, min, max, at);
  };
  thread.OnLineProgress = [progress](TCustomTransThread2& sender, std::int32_t min, std::int32_t max, std::int32_t at) {
    if (progress) progress->SetProgressPosition(sender, min, max, at);
  };
  Settings().LoadPairDictionaries(pair, false, false);
  thread.SetDirection(static_cast<std::uint8_t>(pair));
  box.OnYes = [this] { cancelRequest_ = true; };
  std::u16string asked = Text(kTextTranslatingFile);
  if (const std::size_t at = asked.find(u"%s"); at != std::u16string::npos)
    asked.replace(at, 2, dialog.InputFile().toStdU16String());
  box.Ask(this, asked, true, false, kAlignCentre, kQuestionNoticeButton);

  thread.Start();
  while (!thread.Finished) {
    if (cancelRequest_) thread.Terminate();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!thread.Finished) QThread::msleep(1);
  }
  thread.WaitFor();
  // Written through a temporary file: a failed write leaves no half file
  // and is told instead of success.
  const bool written = ReplaceFileContents(output, WideToAnsiText(thread.OutputHtml, target));

  running_ = false;
  cancelRequest_ = false;
  box.OnYes = nullptr;
  box.CounterCaption = false;
  box.HideNotice();
  UpdateWindowActions();
  std::u16string message = Text(kTextFinished);
  if (!written) message = Text(kTextSaveFailed) + u": " + dialog.OutputFile().toStdU16String();
  box.Ask(this, message, false, false, kAlignCentre, kQuestionOk);
  if (written && dialog.OpenAfterTranslation()) {
    if (openOutput)
      openOutput(output);
    else
      ShellOpen(output);
  }
}

}  // namespace vrk
