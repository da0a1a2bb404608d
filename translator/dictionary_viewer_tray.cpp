// The viewer window's notification-area icon, its closing and exit, and
// the window's show, resize, minimise and close events.
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include "dictionary_viewer_window.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/system_helpers.h"
#include "shared-ui/desktop_adapters.h"
#include "shared-ui/tray_icon.h"
#include "viewer_texts.h"

namespace vrk {

// The icon of the notification area (the application's own when it has one).
QIcon TfrmSlownikZew::TrayPicture() {
  if (!QApplication::windowIcon().isNull()) return QApplication::windowIcon();
  QPixmap pixmap(32, 32);
  pixmap.fill(QColor(0, 85, 164));
  QPainter p(&pixmap);
  p.setPen(Qt::white);
  QFont font = p.font();
  font.setBold(true);
  font.setPixelSize(18);
  p.setFont(font);
  p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("S"));
  return QIcon(pixmap);
}

// --- The notification area, closing and the window's events -------------------------

bool TfrmSlownikZew::InTray() const { return tray_ != nullptr && tray_->Shown(); }

void TfrmSlownikZew::HideToTray() {
  if (tray_ == nullptr) return;
  tray_->SetIcon(TrayPicture());
  tray_->SetToolTip(windowTitle());
  tray_->SetCommandTexts(ViewerText(153), ViewerText(260));
  tray_->Show();
  hide();
}

void TfrmSlownikZew::RestoreFromTray() {
  if (tray_) tray_->Hide();
  BringToFront(this);
}

void TfrmSlownikZew::Exit() {
  exiting_ = true;
  close();
}

void TfrmSlownikZew::CloseWithoutQuestions() {
  if (!settingsSaved_) {
    settingsSaved_ = true;
    if (role_ == ViewerRole::StandAlone) Settings().SaveViewerSettings();
  }
  if (tray_) tray_->Hide();
}

void TfrmSlownikZew::closeEvent(QCloseEvent* event) {
  if (role_ == ViewerRole::Inner) {
    hide();
    event->ignore();
    return;
  }
  if (!exiting_ && Settings().MinimalizujDoTraya) {
    HideToTray();
    event->ignore();
    return;
  }
  CloseWithoutQuestions();
  event->accept();
  // A window hidden in the tray is closed without being visible, which does
  // not end the event loop by itself.
  if (!isVisible() || exiting_) QCoreApplication::quit();
}

void TfrmSlownikZew::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || role_ != ViewerRole::StandAlone) return;
  // Minimising with minimise-to-tray on is a close (to the tray).
  if (isMinimized() && Settings().MinimalizujDoTraya)
    QTimer::singleShot(0, this, [this] {
      showNormal();
      HideToTray();
    });
}

void TfrmSlownikZew::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (event->spontaneous()) return;
  if (model_->Pair() == 0) {
    const int pair = Settings().ViewerPair != 0 ? Settings().ViewerPair : AppConst().DefaultPair;
    SetPair(pair);
  }
  RecountPage();
  model_->ShowPage(model_->Page.Start);
  model_->ClearEntry();
  edtSzukajZew_->clear();
  edtSzukajZew_->setFocus();
}

void TfrmSlownikZew::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  RecountPage();
}

}  // namespace vrk
