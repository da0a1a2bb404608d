// TfrmMain's application events and closing: the mouse-press filter for the
// translation windows' side panes, the dictionary-change broadcast, help,
// the bars kept at their widths, the run's stop and its end, and the close
// query, close and the close without questions.
//
// Closing right after a run was stopped: the stopped thread may still be
// finishing its last utterance and will reach the window through a
// synchronised call and its termination handler. The close therefore waits,
// processing events, until the run has ended (WaitForRunEnd), so the
// ending run never reaches a window that is being destroyed.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>

#include "engine/foundations/application_services.h"
#include "engine/foundations/context_help.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/thread_base.h"
#include "platform/broadcast/broadcast_channel.h"
#include "shared-ui/qt_broadcast_channel.h"
#include "translator/main_window.h"
#include "translator/model/main_window_rules.h"
#include "translator/translator_thread.h"

namespace vrk {

// --- Runs -------------------------------------------------------------------------------------

void TfrmMain::SetCurrentTranslatorThread(TBaseThread* thread) {
  currentThread_ = thread;
  running_ = thread != nullptr;
  paused_ = false;
  UpdateWindowActions();
  UpdateCaption();
}

void TfrmMain::SetPaused(bool paused) {
  paused_ = paused;
  if (activeWindow_) activeWindow_->SetPaused(paused);
}

bool TfrmMain::StopRunningTranslation() {
  if (!running_) return true;
  if (stopQuestion_) return stopQuestion_();
  // The run waits at its next stop check while the user answers.
  TBaseThread* thread = currentThread_;
  if (thread) thread->Suspend();
  const int answer = AskQuestion(DialogOwner::MainForm, GetInterfaceTextW(Settings().JezykInterfejsu, 112, false),
                                 false, false, kAlignCentre, kQuestionYesNo);
  if (thread) thread->Resume();
  if (answer != kModalYes) return false;
  if (auto* run = dynamic_cast<TTranslatorThread*>(thread)) run->StoppedByQuestion = true;
  if (thread) thread->Terminate();
  return true;
}

void TfrmMain::WaitForRunEnd() {
  // The run's termination handler clears the thread; a thread that has
  // finished without one ends the wait too.
  while (currentThread_ && !currentThread_->Finished()) {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

// --- Application events ------------------------------------------------------------------

void TfrmMain::ConnectBroadcasts() {
  if (QtBroadcastChannel* channel = InstalledQtBroadcastChannel())
    connect(channel, &QtBroadcastChannel::received, this,
            [this](const BroadcastMessage& message) { ApplicationMessage(message); });
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, [this] { Help(); });
}

void TfrmMain::ApplicationMessage(const BroadcastMessage& message) { DeliverDictionaryChange(message, Settings()); }

void TfrmMain::Help() {
  const TTransUstawienia& settings = Settings();
  const bool control = (QApplication::keyboardModifiers() & Qt::ControlModifier) != 0;
  // A ".hlp" file has no viewer of its own here: both go to ShowHelp.
  if (HelpRequestAction(control, 0, settings.HelpFileName) != HelpAction::None)
    ShowHelp(settings.HelpFileName, helpContext_, true);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (FilterTabSwitch(watched, event)) return true;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // A press travels up the widgets that do not take it; it is handed on
      // once.
      if (mouse->button() == Qt::LeftButton && watched->isWidgetType() && mouse->timestamp() != lastMousePress_) {
        lastMousePress_ = mouse->timestamp();
        if (activeWindow_) activeWindow_->MousePressed(watched, event->type() == QEvent::MouseButtonDblClick);
      }
      break;
    }
    case QEvent::WindowActivate:
      // The dictionary viewer, activated, is ready for a new word.
      if (findWindow_ && watched == findWindow_("TfrmSlownikZew"))
        if (auto* search = watched->findChild<QLineEdit*>(QStringLiteral("edtSzukajZew"))) {
          search->setFocus();
          search->selectAll();
        }
      ArmIdle();
      break;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
      ArmIdle();
      break;
    default: break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::CorrectBarWidths() {
  if (!tbrFormat->isHidden() && tbrFormat->width() < CorrectedFormatBarWidth(tbrFormat->width()))
    tbrFormat->setMinimumWidth(CorrectedFormatBarWidth(tbrFormat->width()));
  if (!tbrGadaj->isHidden() && tbrGadaj->width() < CorrectedSpeechBarWidth(tbrGadaj->width()))
    tbrGadaj->setMinimumWidth(CorrectedSpeechBarWidth(tbrGadaj->width()));
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  CorrectBarWidths();
  ArmIdle();
}

void TfrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    if (Settings().ZapisujPlikiTymczasowe) {
      CloseAllTabs(false, false);
      RestoreTemporaryDocuments();
    }
    // There is always a tab while the window is shown.
    if (TabCount() == 0) NewTab();
    // The files of the command line open once the window is on the screen,
    // so that a message about one of them has the window behind it.
    if (!commandLineDocuments_.empty())
      QTimer::singleShot(0, this, [this] {
        std::vector<std::string> documents;
        documents.swap(commandLineDocuments_);
        OpenFilesInNewTabs(documents);
      });
  }
  if (TabCount() == 0) NewTab();
  ArmIdle();
}

// --- Closing ---------------------------------------------------------------------------------------

bool TfrmMain::CloseQuery() {
  if (running_ && !StopRunningTranslation()) return false;
  WaitForRunEnd();
  busy_ = true;
  TTransUstawienia& settings = Settings();
  // Documents are kept for the next run when the options say so, and then
  // the close asks about them only when "PytajCzyZapisac" is on; documents
  // that nothing keeps are always asked about.
  const bool store = settings.ZapisujPlikiTymczasowe;
  const bool closes = CloseAllTabs(store, store && !settings.PytajCzyZapisac) >= 0;
  if (closes) {
    closing_ = true;
    SaveTemporaryDocumentList();
    settings.Save();
    if (settings.ClipboardImport) Toggle("mniNarzedziaImportuj");
  } else {
    ReopenDocumentsOfACancelledClose();
    if (TabCount() == 0) NewTab();
  }
  busy_ = false;
  return closes;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  if (closing_ || CloseQuery()) {
    setAcceptDrops(false);
    event->accept();
  } else {
    event->ignore();
  }
}

void TfrmMain::CloseWithoutQuestions() {
  if (closing_) return;
  closing_ = true;
  if (currentThread_) currentThread_->Terminate();
  WaitForRunEnd();
  TTransUstawienia& settings = Settings();
  CloseAllTabs(settings.ZapisujPlikiTymczasowe, true);
  SaveTemporaryDocumentList();
  settings.Save();
  if (settings.ClipboardImport) Toggle("mniNarzedziaImportuj");
  setAcceptDrops(false);
  hide();
}

}  // namespace vrk
