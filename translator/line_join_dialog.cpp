/*
 * Runs one line joining at a time, with thread_ set for as long as a run is on. JoinLinesInRange
 * creates the worker and enters exec, showEvent starts it, and its end is queued to ThreadEnded,
 * which applies the edits and accepts the dialog. Control then returns to JoinLinesInRange, which
 * uses the same edits to move the caller's positions.
 */
#include "line_join_dialog.h"

#include <QHBoxLayout>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QThread>
#include <QVBoxLayout>

#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/rich_edit.h"
#include "shared-ui/settings_observers.h"
#include "translator/model/line_joining.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

constexpr int kCaptionText = 1062;
constexpr int kAbortText = 32;

}  // namespace

TfrmPisownia::TfrmPisownia() {
  setObjectName(QStringLiteral("TfrmPisownia"));
  setModal(true);
  progressBar_ = new QProgressBar(this);
  progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
  progressBar_->setTextVisible(false);
  pnlBottom_ = new QWidget(this);
  pnlBottom_->setObjectName(QStringLiteral("pnlBottom"));
  btnPrzerwij_ = new QPushButton(pnlBottom_);
  btnPrzerwij_->setObjectName(QStringLiteral("btnPrzerwij"));

  auto* bottom = new QHBoxLayout(pnlBottom_);
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->addStretch(1);
  bottom->addWidget(btnPrzerwij_);
  bottom->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(progressBar_);
  layout->addWidget(pnlBottom_);
  setMinimumWidth(380);

  connect(btnPrzerwij_, &QPushButton::clicked, this, [this] {
    if (thread_) thread_->Terminate();
  });
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  ApplyTexts();
}

TfrmPisownia::~TfrmPisownia() = default;

void TfrmPisownia::ApplyTexts() {
  setFont(InterfaceFont());
  setWindowTitle(ViewerText(kCaptionText));
  btnPrzerwij_->setText(QString::fromStdU16String(Settings().TextsW.Text(kAbortText)));
}

void TfrmPisownia::JoinLines(RichEdit& edit, int direction) {
  int start = 0;
  int end = 0;
  JoinLinesInRange(edit, direction, start, end);
}

void TfrmPisownia::JoinLinesInRange(RichEdit& edit, int direction, int& start, int& end) {
  // The caller's start and end stay unchanged in this case.
  if (thread_) return;  // a run is on
  edit_ = &edit;
  edits_.clear();
  thread_ = std::make_unique<TUsunZnakiThread>(edit.Text(), PairSourceLanguage(direction));
  // A range of 0 to 0 would turn the bar into a busy indicator, so an empty text gets a maximum of
  // 1.
  progressBar_->setRange(0, std::max(1, edit.TextLength()));
  progressBar_->setValue(0);
  // The handlers run in the GUI thread through the synchroniser; without
  // one (on the worker) they queue their work for the GUI thread.
  thread_->OnProgress = [this](int position, int) {
    if (QThread::currentThread() == thread())
      progressBar_->setValue(position);
    else
      QMetaObject::invokeMethod(this, [this, position] { progressBar_->setValue(position); }, Qt::QueuedConnection);
  };
  // The end is queued even if it is reported in the GUI thread, because ThreadEnded destroys the
  // thread object and must not do so from inside that object's own callback.
  thread_->OnTerminate = [this](TBaseThread&) {
    QMetaObject::invokeMethod(this, [this] { ThreadEnded(); }, Qt::QueuedConnection);
  };
  exec();
  if (thread_) {  // closed from outside the run's end: stop and wait
    thread_->Terminate();
    thread_->WaitFor();
    thread_.reset();
  }
  // ThreadEnded left the applied edits in edits_. If it never ran, the list is still empty from
  // the start of the run and the editor was not changed.
  start = MovedPosition(start, edits_);
  end = MovedPosition(end, edits_);
  edit_ = nullptr;
}

void TfrmPisownia::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The worker starts once the dialog is being shown; the Started check keeps a second show event
  // from starting it again.
  if (thread_ && !thread_->Started()) thread_->Start();
}

void TfrmPisownia::reject() {
  if (thread_) {
    thread_->Terminate();
    return;
  }
  QDialog::reject();
}

void TfrmPisownia::ThreadEnded() {
  // A queued call can arrive after JoinLinesInRange has already dropped the thread.
  if (!thread_) return;
  // The wait comes before the result is read, and the edits are copied out before the thread that
  // owns them is destroyed.
  thread_->WaitFor();
  edits_ = thread_->Result().Edits;
  thread_.reset();
  if (edit_ != nullptr) {
    ApplyEdits(*edit_, edits_);
    edit_->SetSelStart(0);
  }
  progressBar_->setValue(progressBar_->maximum());
  accept();
}

void TfrmPisownia::ApplyEdits(RichEdit& edit, const std::vector<LineBreakEdit>& edits) {
  if (edits.empty()) return;
  edit.BeginUpdate();
  QTextCursor cursor(edit.document());
  cursor.beginEditBlock();
  // Positions refer to the text before any edit, so the work goes from the last edit to the first
  // and needs the list in ascending order. With one-character breaks removed at 10 and 30, taking
  // 10 first would shift the second break to 29.
  for (auto e = edits.rbegin(); e != edits.rend(); ++e) {
    cursor.setPosition(e->Position);
    cursor.setPosition(e->Position + e->Length, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // The space takes the format of the line it follows.
    if (e->Space) cursor.insertText(QStringLiteral(" "));
  }
  cursor.endEditBlock();
  edit.EndUpdate();
}

}  // namespace vrk
