/*
 * Turns a click on one of two buttons into a call on the waiting translation thread. ShowFor sets
 * the thread that the buttons act on and Release clears it; the box does not own the thread, so
 * Release must come before the thread is destroyed.
 */
#include "pause_box.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "translator/translator_thread.h"
#include "user_dicts_widgets.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

constexpr int kTextCaption = 406;  // "Sentence acception"
constexpr int kTextContinue = 29;  // "&Continue"
constexpr int kTextFinish = 30;    // "&Finish"

}  // namespace

TfrmPoZdaniu::TfrmPoZdaniu() {
  setObjectName(QStringLiteral("TfrmPoZdaniu"));
  // CustomizeWindowHint with the title hint alone leaves the close button out of the title bar.
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 4, 4, 4);
  btnKontynuuj = NamedButton(this, "btnKontynuuj");
  btnPrzerwij = NamedButton(this, "btnPrzerwij");
  btnKontynuuj->setDefault(true);
  row->addWidget(btnKontynuuj);
  row->addWidget(btnPrzerwij);
  resize(178, 41);
  connect(btnKontynuuj, &QPushButton::clicked, this, [this] {
    // The box is hidden before the run is let go, so nothing here touches the box once the run can
    // move on to its next pause.
    TTranslatorThread* run = thread_;
    hide();
    if (run) run->ContinueRun.Set(true);
  });
  connect(btnPrzerwij, &QPushButton::clicked, this, [this] {
    if (thread_) thread_->Terminate();
  });
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  ApplyTexts();
}

void TfrmPoZdaniu::ApplyTexts() {
  setFont(InterfaceFont());
  // A window title would show the accelerator's ampersand as a character; the buttons need theirs.
  setWindowTitle(WithoutAccelerator(ViewerText(kTextCaption)));
  btnKontynuuj->setText(ViewerText(kTextContinue));
  btnPrzerwij->setText(ViewerText(kTextFinish));
}

void TfrmPoZdaniu::ShowFor(TTranslatorThread& thread) {
  thread_ = &thread;
  btnKontynuuj->setEnabled(true);
  CentreOnActiveWindow(*this);
  show();
  raise();
  activateWindow();
}

void TfrmPoZdaniu::Release() {
  thread_ = nullptr;
  hide();
}

}  // namespace vrk
