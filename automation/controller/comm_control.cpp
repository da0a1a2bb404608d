/*
 * Runs translation jobs one at a time and keeps the windows alive meanwhile. A job passes through
 * RunInJob, which opens it, runs the work and closes it; the work ends in RunThread, which starts
 * a worker and waits for it, or in the page translator. As the event loop can bring in new
 * requests during all this, three flags guard re-entry: starting_ for the engine's start, busy_
 * for an open job and translating_ for a running translation. The abort button reaches
 * RequestCancel, which sets the cancel_ flag that the wait looks at.
 */
#include "automation/controller/comm_control.h"

#include <string>
#include <utility>
#include <vector>

#include "automation/controller/live_page_translator.h"
#include "automation/controller/office_document_threads.h"
#include "engine/foundations/flag_scope.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/html_translation.h"
#include "engine/sentence/item_translation_threads.h"
#include "platform/hosts/browser_host.h"
#include "platform/hosts/mail_application_host.h"

namespace vrk {
namespace {

// A text's lines, split at CR LF, LF or CR, and joined again with the first
// break the text used; a final break is kept only when the text had one.
class TextLines final : public WideLineList {
 public:
  // Example: "a\r\nb\n" gives the lines a and b, the break CR LF and a final break, so Text()
  // returns "a\r\nb\r\n": mixed breaks come back alike. An empty text gives one empty line without
  // a final break, and comes back empty.
  explicit TextLines(const std::u16string& text) {
    std::u16string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char16_t c = text[i];
      if (c != u'\r' && c != u'\n') {
        line += c;
        continue;
      }
      std::u16string lineBreak(1, c);
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') lineBreak += text[++i];
      if (break_.empty()) break_ = lineBreak;
      lines_.push_back(std::move(line));
      // A moved-from string has no certain content, so it is cleared before the next line is
      // gathered.
      line.clear();
    }
    finalBreak_ = line.empty() && !lines_.empty();
    if (!finalBreak_) lines_.push_back(std::move(line));
    if (break_.empty()) break_ = u"\n";
  }
  int Count() const override { return static_cast<int>(lines_.size()); }
  std::u16string Line(int index) const override { return lines_.at(static_cast<std::size_t>(index)); }
  void SetLine(int index, std::u16string_view text) override { lines_.at(static_cast<std::size_t>(index)) = text; }
  std::u16string Text() const {
    std::u16string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (i > 0) text += break_;
      text += lines_[i];
    }
    if (finalBreak_) text += break_;
    return text;
  }

 private:
  std::vector<std::u16string> lines_;
  std::u16string break_;
  bool finalBreak_ = false;
};

}  // namespace

TVarnakCommControl::TVarnakCommControl(CommControlWindows& windows, LivePageTranslatorFactory pageTranslator)
    : windows_(windows), pageTranslatorFactory_(std::move(pageTranslator)) {
  if (!pageTranslatorFactory_) pageTranslatorFactory_ = MakeLivePageTranslator;
}

TVarnakCommControl::~TVarnakCommControl() = default;

int TVarnakCommControl::AppIdToJobKind(int appId) { return appId >= 1 && appId <= 6 ? appId : kJobNone; }

void TVarnakCommControl::StartEngine() {
  // A request that comes in the event loop of the start finds the engine
  // not started yet.
  if (started_ || starting_) return;
  const FlagScope starting(starting_);
  jobKind_ = kJobNone;
  // The server shares the web-page translator's settings.
  Settings().SetDefaults(kProgramWebTranslator, {});
  windows_.CreateDialogs();
  windows_.ShowWaitNotice();
  Settings().Load(true);
  pageTranslator_ = pageTranslatorFactory_(windows_);
  windows_.HideNotice();
  windows_.ProcessMessages();
  // Set last: if a step above throws, the engine still counts as not started.
  started_ = true;
}

// HideNotice also drops the abort callback, so BeginJob shows its progress notice only after this
// call.
void TVarnakCommControl::LoadDirectionDictionaries() {
  windows_.CreateDialogs();
  Settings().LoadPairDictionaries(direction_, false, false);
  windows_.HideNotice();
}

void TVarnakCommControl::BeginJob(int kind, int direction) {
  StartEngine();
  if (!started_) return;
  if (direction != 0) direction_ = direction;
  // Busy from here: a message box of the dictionary load runs the event
  // loop, and a request that comes there must not open a job of its own.
  busy_ = true;
  LoadDirectionDictionaries();
  windows_.SetApplicationTitle(
      TTransUstawienia::GetProgramTitle(kProgramTranslator, Settings().JezykInterfejsu, direction_, false, false));
  cancel_ = false;
  // EndJob leaves this value standing, so busy_, not the kind, tells whether a job is open.
  jobKind_ = kind;
  windows_.ShowProgressNotice([this] { RequestCancel(); });
}

void TVarnakCommControl::EndJob() {
  cancel_ = false;
  windows_.HideNotice();
  windows_.ProcessMessages();
  // Cleared last, so that requests handled by ProcessMessages above still meet the busy state.
  busy_ = false;
}

void TVarnakCommControl::RequestCancel() {
  if (!busy_) return;
  cancel_ = true;
  // Thread jobs learn of cancel_ through the wait in RunThread; the page translator does not pass
  // through that wait and is told directly.
  if (jobKind_ == kJobWebPage && pageTranslator_ && pageTranslator_->Running()) pageTranslator_->Stop();
}

// Without withBeginEnd the work runs inside a job the caller has opened: busy_ is then no
// obstacle, and a failure leaves the job open for that caller to close. BeginJob can return with
// the engine not started, hence the check before work().
void TVarnakCommControl::RunInJob(int kind, int direction, bool withBeginEnd, const std::function<void()>& work) {
  if (withBeginEnd && busy_) return;
  // A failure closes the job it opened, so the next request finds the
  // controller idle.
  try {
    if (withBeginEnd) BeginJob(kind, direction);
    if (started_) work();
  } catch (...) {
    if (withBeginEnd) EndJob();
    throw;
  }
  if (withBeginEnd) EndJob();
}

void TVarnakCommControl::RunDocumentJob(int kind, const std::shared_ptr<HostObject>& host, bool selection,
                                        int direction, bool withBeginEnd) {
  RunInJob(kind, direction, withBeginEnd, [&] {
    switch (kind) {
      case kJobWebPage: RunPageTranslation(host); break;
      case kJobWord: {
        TTransThreadWord thread;
        RunOfficeThread(thread, host, selection);
        break;
      }
      case kJobExcel: {
        TTransThreadExcel thread;
        RunOfficeThread(thread, host, selection);
        break;
      }
      case kJobPowerPoint: {
        TTransThreadPowerPoint thread;
        RunOfficeThread(thread, host, selection);
        break;
      }
      case kJobMail: TranslateMailItem(host); break;
      // Kinds 0 and 6 do no work here, though with withBeginEnd the job is still opened and
      // closed.
      default: break;
    }
  });
}

void TVarnakCommControl::RunThread(TCustomTransThread2& thread, bool progress) {
  const FlagScope translating(translating_);
  thread.SetDirection(static_cast<std::uint8_t>(direction_));
  if (progress) {
    thread.OnProgress = [this](TCustomTransThread2&, std::int32_t start, std::int32_t count, std::int32_t current) {
      windows_.SetProgressRange(start, count, current);
    };
    thread.OnLineProgress = [this](TCustomTransThread2&, std::int32_t start, std::int32_t count,
                                   std::int32_t current) { windows_.SetProgressPosition(start, count, current); };
  }
  thread.Start();
  windows_.WaitForThread(thread, [this] { return cancel_.load(); });
  // The thread object lives on the stack of a calling method, so it must have ended before this
  // returns.
  thread.WaitFor();
}

void TVarnakCommControl::RunOfficeThread(TCustomTransThreadOffice& thread, const std::shared_ptr<HostObject>& host,
                                         bool selection) {
  thread.Host = host;
  thread.SelectionOnly = selection;
  thread.ReportWords = false;
  RunThread(thread, true);
}

void TVarnakCommControl::RunPageTranslation(const std::shared_ptr<HostObject>& host) {
  // A host that is no HTML document is passed over without an error.
  if (!TryQueryHost<HtmlDocument>(host) || !pageTranslator_) return;
  pageTranslator_->OnProgressRange = [this](std::int32_t start, std::int32_t count, std::int32_t current) {
    windows_.SetProgressRange(start, count, current);
  };
  pageTranslator_->OnProgress = [this](std::int32_t start, std::int32_t count, std::int32_t current) {
    windows_.SetProgressPosition(start, count, current);
  };
  // The translator runs the event loop itself; the abort button stops it
  // (RequestCancel).
  const FlagScope translating(translating_);
  pageTranslator_->TranslateDocument(host, direction_);
}

// Subject and body are two separate runs. A stop during the subject still writes the subject back
// but leaves the body unread; a stop during the body still writes the body back.
void TVarnakCommControl::TranslateMailItem(const std::shared_ptr<HostObject>& host) {
  auto mail = TryQueryHost<MailItem>(host);
  if (!mail) return;
  std::u16string subject = mail->Subject();
  TranslatePlainText(subject, true);
  mail->SetSubject(subject);
  if (cancel_) return;
  std::u16string body = mail->Body();
  TranslatePlainText(body, true);
  mail->SetBody(body);
}

// The text is replaced even after a stop, so it may come back partly translated, unlike in
// TranslateHTMLText. The thread holds just a pointer to lines, which must outlive the run.
void TVarnakCommControl::TranslatePlainText(std::u16string& text, bool progress) {
  TextLines lines(text);
  TTransThreadStringList thread;
  thread.Lines = &lines;
  thread.ReportWords = false;
  RunThread(thread, progress);
  text = lines.Text();
}

void TVarnakCommControl::TranslateHTMLText(std::u16string& text, bool progress) {
  TTransThreadHTML thread;
  // The text comes as Unicode already: its runs are not read again as bytes
  // of a charset it declares.
  thread.ReportWords = false;
  thread.MarkTranslated = true;
  thread.InputHtml = text;
  RunThread(thread, progress);
  // A failed or stopped run gives the text back as it came.
  if (thread.ErrorKind == TCustomTransThread2::kErrorNone && !thread.Terminated()) text = thread.OutputHtml;
}

void TVarnakCommControl::TranslateTextJob(std::u16string& text, int direction, bool withBeginEnd, bool progress) {
  // busy_ cannot serve here: a call without withBeginEnd comes while its own job is open, so a
  // running translation needs a flag of its own.
  if (translating_) return;
  RunInJob(kJobTextExchange, direction, withBeginEnd, [&] { TranslatePlainText(text, progress); });
}

void TVarnakCommControl::TranslateHTMLJob(std::u16string& text, int direction, bool withBeginEnd, bool progress) {
  if (translating_) return;
  RunInJob(kJobTextExchange, direction, withBeginEnd, [&] { TranslateHTMLText(text, progress); });
}

void TVarnakCommControl::ShowOptionsDialog() {
  if (busy_) return;
  StartEngine();
  if (!started_) return;
  int language = -1;
  if (!windows_.ShowOptionsDialog(language)) return;
  // Languages count from 0, and -1 means that none was chosen; the other settings are saved after
  // OK in either case.
  if (language >= 0) Settings().SetInterfaceLanguage(language);
  Settings().Save();
}

std::u16string TVarnakCommControl::ReportState() {
  StartEngine();
  const std::string text = std::string("Init: ") + (started_ ? "True" : "False") + "; Dir: " + std::to_string(direction_);
  // Widening char by char is enough because the text is plain ASCII. A call that comes during the
  // engine's start reports "Init: False", as StartEngine then returns at once.
  std::u16string report(text.begin(), text.end());
  windows_.ShowReport(report);
  return report;
}

}  // namespace vrk
