// TfrmMain's translation runs: the translate actions, the checks before a
// run (the text's direction, hard-wrapped lines), the start of the
// translator thread, its stop and its end, and the run's display (status-bar
// progress, the clock with its estimate of the time left, the caption's per
// cent, the translate button's picture).
//
// The run's thread is owned here. It ends with its termination handler
// (TlumaczTerminate, on the UI thread while the worker waits in its last
// synchronised call), which clears CurrentTranslatorThread at once, so that
// nothing acts on a thread that has ended; the object itself is freed by
// the next pass of the event loop, once the worker has returned.
//
// An HTML file translation marks the window running without a thread: the
// translate actions and the stop questions then find no run to act on.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "engine/foundations/application_services.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/question_box.h"
#include "translator/developer_test_dialogs.h"
#include "translator/main_images.h"
#include "translator/main_window.h"
#include "translator/model/main_window_rules.h"
#include "translator/model/run_progress.h"
#include "translator/search_dialog.h"
#include "translator/translator_thread.h"
#include "translator/unknown_words_dialog.h"

namespace vrk {

namespace {

constexpr int kTextStopTranslation = 111;     // "Stop translation"
constexpr int kTextHardWrapped = 110;         // "There's a possibility of incorrect text formatting ..."
constexpr int kTextInterrupted = 113;         // "Translation process was interrupted by user"
constexpr int kTextStopForPairChange = 127;   // "In order to change direction of translation ..."
constexpr int kTextProbablyTarget = 145;      // "The text to translate is probably written in the destination ..."

std::u16string Text(int number) { return GetInterfaceTextW(Settings().JezykInterfejsu, number, false); }

// The test working modes the starter looks at.
constexpr int kModeMarkers = 14;
constexpr int kModeCounting = 15;
// The test options' bits that a run reads.
constexpr std::uint8_t kPrintCodes = 1u << 0;
constexpr std::uint8_t kShowTraces = 1u << 1;
constexpr std::uint8_t kTranslateSpecially = 1u << 3;

// A marker as a run takes it: engine text of the language.
std::string MarkerText(const QString& text, int language) { return WideToAnsiText(text.toStdU16String(), language); }

// The actions that show the pair's picture, the stop picture while a run goes.
constexpr const char* kTranslateActions[] = {"actTlumacz",           "actTlumaczOdKursora",  "actTlumaczDoKursora",
                                             "actTlumaczZaznaczenie", "actTlumaczPoZdaniu",   "actTlumaczPoAkapicie",
                                             "actTlumaczBiezaceZdanie"};

}  // namespace

void TfrmMain::ConnectTranslateCommands() {
  const auto source = [this]() -> RichEdit* { return activeWindow_ ? activeWindow_->Editor(kSourcePane) : nullptr; };
  const auto keep = [] { return Settings().ZachowujPrzeklad; };
  handlers_["actTlumacz"] = [this, keep] {
    // A second press stops the run at once, without a question.
    if (running_) {
      if (TBaseThread* thread = currentThread_) thread->Terminate();
      return;
    }
    StartTranslation(-1, -1, 0, false, keep());
  };
  handlers_["actTlumaczOdKursora"] = [this, source, keep] {
    if (RichEdit* edit = source(); edit && !running_) StartTranslation(edit->SelStart(), -1, 0, false, keep());
  };
  handlers_["actTlumaczDoKursora"] = [this, source, keep] {
    if (RichEdit* edit = source(); edit && !running_) StartTranslation(0, edit->SelStart(), 0, false, keep());
  };
  handlers_["actTlumaczZaznaczenie"] = [this, source, keep] {
    if (RichEdit* edit = source(); edit && !running_)
      StartTranslation(edit->SelStart(), edit->SelStart() + edit->SelLength(), 0, false, keep());
  };
  handlers_["actTlumaczPoZdaniu"] = [this, keep] {
    if (!running_) StartTranslation(-1, -1, 1, false, keep());
  };
  handlers_["actTlumaczPoAkapicie"] = [this, keep] {
    if (!running_) StartTranslation(-1, -1, 2, false, keep());
  };
  handlers_["actTlumaczBiezaceZdanie"] = [this] {
    if (running_ || !activeWindow_) return;
    activeWindow_->SelectSentence();
    RunCommand("actTlumaczZaznaczenie");
  };
  handlers_["actPonowniePrzetlumacz"] = [this, source, keep] {
    RichEdit* edit = source();
    if (!edit || running_ || activeWindow_->Pane(kSourcePane).TrackedSentence < 0) return;
    StartTranslation(edit->SelStart(), edit->SelStart() + edit->SelLength(), 0, true, keep());
  };
  connect(tmrTlumaczenie, &QTimer::timeout, this, [this] { TranslationClockTick(); });
}

int TfrmMain::AskWithCheckBox(int textNumber, int kind, bool& ticked) {
  const int answer = AskQuestion(DialogOwner::MainForm, Text(textNumber), false, true, kAlignCentre, kind);
  auto* box = findWindow_ ? qobject_cast<TfrmPytanie*>(findWindow_("TfrmPytanie")) : nullptr;
  ticked = box && box->DontAskAgainChecked();
  return answer;
}

void TfrmMain::StartTranslation(int start, int end, int pauseMode, bool retranslate, bool keepTranslation) {
  TfraTranslationWindow* window = activeWindow_;
  if (!window || running_) return;
  TTransUstawienia& settings = Settings();
  RichEdit* source = window->Editor(kSourcePane);
  RichEdit* target = window->Editor(kTranslationPane);

  StopSpeech();
  if (find_) find_->hide();
  if (replace_) replace_->hide();
  window->SetSentenceView(false);

  // A text that seems to be in the target language may be meant the other way.
  if (settings.SprawdzajKierunekTekstu && window->GuessDirection(kSourcePane) == window->State().TargetLanguage) {
    bool ticked = false;
    const int answer = AskWithCheckBox(kTextProbablyTarget, kQuestionYesNoCancel, ticked);
    if (ticked) settings.SprawdzajKierunekTekstu = false;
    if (answer != kModalYes && answer != kModalNo) return;
    if (answer == kModalYes) {
      const TTranslationWindowState& state = window->State();
      ChangePair(LanguagesToPair(state.TargetLanguage, state.SourceLanguage));
    }
  }
  if (!AskRunMarkers()) return;
  if (!keepTranslation && !retranslate) {
    window->Pane(kSourcePane).Map.Clear();
    window->Pane(kTranslationPane).Map.Clear();
  }

  runWindow_ = window;
  runPage_ = pgcTrans->currentWidget();
  SetRunning(true);

  if (start < 0) start = 0;
  if (!retranslate && window->IsHardWrapped() && hooks_.joinLinesInRange) {
    const int answer = AskQuestion(DialogOwner::MainForm, Text(kTextHardWrapped), false, false, kAlignCentre,
                                   kQuestionYesNo);
    if (answer == kModalYes) {
      // The range moves with the characters removed before its ends.
      int joinedEnd = end < 0 ? source->TextLength() : end;
      hooks_.joinLinesInRange(*window, start, joinedEnd);
      if (end >= 0) end = joinedEnd;
    }
  }
  if (!retranslate) {
    if (keepTranslation) {
      target->SetSelStart(target->TextLength());
    } else {
      target->SetText(u"");
      target->SetPlainTextMode(false);
    }
  }

  auto thread = makeTranslatorThread ? makeTranslatorThread() : std::make_unique<TTranslatorThread>();
  TTranslatorThread& run = *thread;
  run.SetDirection(static_cast<std::uint8_t>(window->Pair()));
  run.SourceEditor = source;
  run.TargetEditor = target;
  run.SourceMap = &window->Pane(kSourcePane).Map;
  run.TargetMap = &window->Pane(kTranslationPane).Map;
  source->raise();
  run.RunStart = start;
  run.RunEnd = end;
  if (retranslate) {
    run.ReplacedStart = target->SelStart();
    run.ReplacedEnd = target->SelStart() + target->SelLength();
  }
  run.PauseMode = pauseMode;
  run.Retranslate = retranslate;
  run.SourceSentence = window->Pane(kSourcePane).TrackedSentence;
  run.TargetSentence = window->Pane(kTranslationPane).TrackedSentence;
  run.CopyFormatting = true;
  SetTestSwitches(run);
  run.TemporarySave = run.AnalysisMode == 0;
  run.SourceCopyFile = window->TemporaryPaneFile(true);
  run.TargetCopyFile = window->TemporaryPaneFile(false);
  run.Dialogs = runDialogs_;
  ConnectRunReports(run);
  run.OnTerminate = [this](TBaseThread&) { TlumaczTerminate(); };

  if (settings.RodzajTekstuAuto) {
    const int domain = window->RecognizeSubjectDomain(kSourcePane);
    settings.Profiles.SelectByDomains(CharSet{static_cast<unsigned char>(domain)});
  }
  runThread_ = std::move(thread);
  SetCurrentTranslatorThread(runThread_.get());
  runThread_->Resume();
}

bool TfrmMain::AskRunMarkers() {
  if (!AppConst().TestBuild || Settings().TrybPracy != kModeMarkers) return true;
  auto* tester = findWindow_ ? qobject_cast<TfrmTester*>(findWindow_("TfrmTester")) : nullptr;
  return !tester || tester->exec() == QDialog::Accepted;
}

void TfrmMain::SetTestSwitches(TTranslatorThread& run) {
  if (!AppConst().TestBuild) return;
  const TTransUstawienia& settings = Settings();
  if ((EditionHasTestFeature(0) && (settings.TestFlags & kTranslateSpecially) != 0) ||
      settings.TrybPracy == kModeCounting)
    run.AnalysisMode = 1;
  run.PrintCodes = (settings.TestFlags & kPrintCodes) != 0;
  run.ShowTraces = (settings.TestFlags & kShowTraces) != 0;
  run.ShowPhrases = settings.TestowePokazZwroty;
  run.UnknownWordCounter = &UnknownWordFrequency();
  if (auto* options = findWindow_ ? qobject_cast<TfrmTesty*>(findWindow_("TfrmTesty")) : nullptr) {
    run.WordMarker = MarkerText(options->edtNieznane->text(), run.TargetLanguage);
    run.SymbolPrefixMarker = MarkerText(options->edtZaznaczSymPref->text(), run.TargetLanguage);
    run.OtherSymbolMarker = MarkerText(options->edtZaznaczSymInne->text(), run.TargetLanguage);
  }
  auto* tester = findWindow_ ? qobject_cast<TfrmTester*>(findWindow_("TfrmTester")) : nullptr;
  if (tester && settings.TrybPracy == kModeMarkers) {
    run.BeginMarker = MarkerText(tester->StartMarker(), run.SourceLanguage);
    run.EndMarker = MarkerText(tester->EndMarker(), run.SourceLanguage);
    run.UntranslatedMarker = MarkerText(tester->UntranslatedMarker(), run.TargetLanguage);
    run.EnterEndsMarkedSpan = tester->EnterEndsRange();
    run.ReinitializeTest = tester->Initialise();
  }
}

void TfrmMain::ConnectRunReports(TTranslatorThread& run) {
  QPointer<TfrmMain> self(this);
  run.Reports.ProgressMin = [self](int value) {
    if (self) self->SetProgressMin(value);
  };
  run.Reports.ProgressMax = [self](int value) {
    if (self) self->SetProgressMax(value);
  };
  run.Reports.ProgressPosition = [self](int value) {
    if (!self) return;
    self->SetProgressPosition(value);
    self->clock_.NewProgress = true;
  };
  run.Reports.Paused = [self](bool paused) {
    if (self) self->SetPaused(paused);
  };
  run.Reports.Error = [](int textNumber) {
    AskQuestion(DialogOwner::MainForm, Text(textNumber), false, false, kAlignCentre, kQuestionOk);
  };
}

bool TfrmMain::StopTranslationForPairChange() {
  if (!activeWindow_ || !activeWindow_->Translating() || !running_) return true;
  if (stopQuestion_) return stopQuestion_();
  TBaseThread* thread = currentThread_;
  if (!thread) return true;  // an HTML file translation: no run of ours
  thread->Suspend();
  const int answer =
      AskQuestion(DialogOwner::MainForm, Text(kTextStopForPairChange), false, false, kAlignCentre, kQuestionYesNo);
  thread->Resume();
  if (answer != kModalYes) return false;
  if (auto* run = dynamic_cast<TTranslatorThread*>(thread)) run->StoppedByQuestion = true;
  thread->Terminate();
  return true;
}

void TfrmMain::SetRunning(bool on) {
  running_ = on;
  paused_ = false;
  const QIcon picture = MainImage(on ? kImageStopRun : TranslateImageOfPair(runWindow_ ? runWindow_->Pair()
                                                                                      : rememberedPair_));
  Action("actTlumacz")->setIcon(picture);
  btnTlumacz->setIcon(picture);
  if (on) {
    btnTlumacz->setToolTip(QString::fromStdU16String(Text(kTextStopTranslation)));
    SetProgressPosition(progress_->Minimum());
    clock_.Reset();
    tmrTlumaczenie->start();
    stbElapsed->setText(QStringLiteral("00:00"));
  } else {
    for (const char* name : kTranslateActions) Action(name)->setIcon(picture);
    btnTlumacz->setToolTip(Action("actTlumacz")->toolTip());
    tmrTlumaczenie->stop();
    stbRemaining->clear();
  }
  if (runWindow_) runWindow_->SetTranslating(on);
  UpdateWindowActions();
  UpdateSpeechActions();
  UpdateCaption();
}

void TfrmMain::TlumaczTerminate() {
  auto* run = runThread_.get();
  const bool stopped = run && run->ErrorKind == TCustomTransThread2::kErrorNone && !run->ReachedEnd &&
                       !run->StoppedByQuestion;
  lastRunError_ = run ? run->ErrorKind.load() : 0;
  // Nothing acts on the thread once it has ended.
  currentThread_ = nullptr;
  if (runPage_ && pgcTrans->indexOf(runPage_) >= 0) pgcTrans->setCurrentWidget(runPage_);
  SetRunning(false);
  SetProgressPosition(progress_->Maximum());
  runPage_ = nullptr;
  runWindow_ = nullptr;
  UpdatePairDisplay();
  // The worker is still in its last synchronised call: it is freed, and the
  // message shown, once that call has returned.
  std::shared_ptr<TTranslatorThread> ended(runThread_.release());
  QTimer::singleShot(0, this, [this, ended, stopped] {
    ended->WaitFor();
    if (stopped && Settings().KomunikatKoniecTlumaczenia) {
      bool ticked = false;
      AskWithCheckBox(kTextInterrupted, kQuestionOk, ticked);
      if (ticked) Settings().KomunikatKoniecTlumaczenia = false;
    }
    emit translationEnded();
  });
}

void TfrmMain::TranslationClockTick() {
  if (!running_ || paused_) return;
  clock_.Tick(progress_->Minimum(), progress_->Maximum(), progress_->Position());
  stbElapsed->setText(QString::fromStdString(ClockText(clock_.Elapsed)));
  stbRemaining->setText(QString::fromStdString(ClockText(clock_.Remaining)));
  UpdateCaption();
}

}  // namespace vrk
