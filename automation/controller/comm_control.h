// The automation server's job controller, TVarnakCommControl: it owns the
// translation engine of the process (started on first need), runs one job
// at a time for the automation objects (varnak_comm_lumo.h) and shows its
// progress through the program's windows.
//
// A job is opened by BeginJob (the progress window with its abort button)
// and closed by EndJob; RunDocumentJob translates a host document (a web
// page, a text document, a spreadsheet, a presentation, a mail) on a worker
// thread while the windows keep the event loop running, and the text jobs
// translate plain text and HTML. A request that comes while a job is open
// (from another client, during the event loop of the job) returns at once
// and changes nothing. The abort button asks the running thread to stop
// after its current sentence; what was written back stays.
//
// The controller knows no window toolkit and no bus: the program installs
// its windows (CommControlWindows) and the service that hands the requests
// in. Everything runs on the program's main thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/hosts/host_objects.h"

namespace vrk {

class TBaseThread;
class TCustomTransThread2;
class TCustomTransThreadOffice;
class LivePageTranslator;

// Job kinds (the AppId of the automation interface).
enum CommJobKind : int {
  kJobNone = 0,
  kJobWebPage = 1,
  kJobWord = 2,
  kJobExcel = 3,
  kJobPowerPoint = 4,
  kJobMail = 5,
  kJobTextExchange = 6,
};

// The windows of the process as the controller uses them: the question box
// (its "Please wait" and progress notices, the bar, the abort button), the
// options dialog, a report box, the application title and the event loop.
class CommControlWindows {
 public:
  virtual ~CommControlWindows() = default;
  // Makes the question box, the options dialog, the unit-conversion list and
  // the profile editor, those that do not exist yet.
  virtual void CreateDialogs() = 0;
  // The notice without buttons, text 134 "Please wait...".
  virtual void ShowWaitNotice() = 0;
  // The notice with the progress bar and the abort button, text 143
  // "Translation in progress..."; the button calls onAbort.
  virtual void ShowProgressNotice(std::function<void()> onAbort) = 0;
  // Detaches the abort callback and hides the notice.
  virtual void HideNotice() = 0;
  // The progress handlers of the box (a thread's first and per-item events).
  virtual void SetProgressRange(std::int32_t start, std::int32_t count, std::int32_t current) = 0;
  virtual void SetProgressPosition(std::int32_t start, std::int32_t count, std::int32_t current) = 0;
  // Processes the pending events.
  virtual void ProcessMessages() = 0;
  // Processes events until the thread has finished; asks it to stop
  // (Terminate) once `cancelRequested` says so.
  virtual void WaitForThread(TBaseThread& thread, const std::function<bool()>& cancelRequested) = 0;
  // Shows the translation options dialog modally; true when it was closed
  // by OK, with the interface language chosen in it (or -1).
  virtual bool ShowOptionsDialog(int& chosenLanguage) = 0;
  // Shows a plain message without waiting for it to be closed.
  virtual void ShowReport(const std::u16string& text) = 0;
  virtual void SetApplicationTitle(const std::u16string& title) = 0;
};

// The live translation of a browser's page as the controller drives it:
// TranslateDocument returns when the page is done or stopped; Stop, called
// from the event loop meanwhile, ends it at the next step.
class LivePageTranslator {
 public:
  using Progress = std::function<void(std::int32_t start, std::int32_t count, std::int32_t current)>;
  virtual ~LivePageTranslator() = default;
  virtual void TranslateDocument(const std::shared_ptr<HostObject>& document, int direction) = 0;
  virtual bool Running() const = 0;
  virtual void Stop() = 0;
  Progress OnProgressRange;
  Progress OnProgress;
};

// Makes the controller's page translator (once, when the engine starts).
using LivePageTranslatorFactory = std::function<std::unique_ptr<LivePageTranslator>(CommControlWindows&)>;

// The job controller.
class TVarnakCommControl {
 public:
  explicit TVarnakCommControl(CommControlWindows& windows, LivePageTranslatorFactory pageTranslator = {});
  ~TVarnakCommControl();
  TVarnakCommControl(const TVarnakCommControl&) = delete;
  TVarnakCommControl& operator=(const TVarnakCommControl&) = delete;

  // The AppId when it is 1 to 6, else 0.
  static int AppIdToJobKind(int appId);

  // Starts the engine once: the settings of the web-page translator's
  // kind, the dialogs, the settings and dictionaries loaded under the
  // "Please wait" notice, the page translator.
  void StartEngine();
  // Loads the dictionaries of the current direction (not quietly).
  void LoadDirectionDictionaries();
  // Opens a job of a kind; a direction of 0 keeps the current one.
  void BeginJob(int kind, int direction);
  void EndJob();
  // The abort button: sets the cancel flag while a job is open and stops a
  // running page translation.
  void RequestCancel();

  // Translates a host document in place (kinds 1 to 5; others nothing).
  // With withBeginEnd the job is opened and closed here, and nothing
  // happens while another job is open.
  void RunDocumentJob(int kind, const std::shared_ptr<HostObject>& host, bool selection, int direction,
                      bool withBeginEnd);
  // Translate plain text or HTML in place, in the direction of the open job
  // (or of a job opened here with withBeginEnd); unchanged while the engine
  // was never started, while another job is open (withBeginEnd) or while a
  // translation runs (the engine does one at a time).
  void TranslateTextJob(std::u16string& text, int direction, bool withBeginEnd, bool progress);
  void TranslateHTMLJob(std::u16string& text, int direction, bool withBeginEnd, bool progress);

  // The options dialog (nothing while a job is open); what OK changed is
  // saved at once, as the server has no window whose closing would save it.
  void ShowOptionsDialog();
  // Starts the engine, shows "Init: True; Dir: 1" in a report box and
  // returns that text.
  std::u16string ReportState();

  bool Started() const { return started_; }
  bool Busy() const { return busy_; }
  bool CancelRequested() const { return cancel_; }
  int Direction() const { return direction_; }
  int JobKind() const { return jobKind_; }
  CommControlWindows& Windows() { return windows_; }

 private:
  // Runs work when the engine is started, inside a job opened and closed
  // here with withBeginEnd (nothing while another job is open).
  void RunInJob(int kind, int direction, bool withBeginEnd, const std::function<void()>& work);
  void RunOfficeThread(TCustomTransThreadOffice& thread, const std::shared_ptr<HostObject>& host, bool selection);
  void RunPageTranslation(const std::shared_ptr<HostObject>& host);
  void TranslateMailItem(const std::shared_ptr<HostObject>& host);
  void TranslatePlainText(std::u16string& text, bool progress);
  void TranslateHTMLText(std::u16string& text, bool progress);
  // Routes a thread's progress events to the box (or nowhere), runs it and
  // waits for it with the cancel flag honoured.
  void RunThread(TCustomTransThread2& thread, bool progress);

  CommControlWindows& windows_;
  LivePageTranslatorFactory pageTranslatorFactory_;
  std::unique_ptr<LivePageTranslator> pageTranslator_;
  bool started_ = false;
  bool starting_ = false;
  // A worker thread of a job runs (the event loop of its wait may bring a
  // text request of another client, which then waits its turn unchanged).
  bool translating_ = false;
  int direction_ = 1;
  std::atomic<bool> cancel_{false};
  bool busy_ = false;
  int jobKind_ = kJobNone;
};

}  // namespace vrk
