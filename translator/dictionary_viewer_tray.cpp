// The viewer window's notification-area icon, its closing and exit, and
// the window's show, resize, minimise and close events.
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QTimer>

#include "dictionary_viewer_window.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/system_helpers.h"

namespace vrk {

std::function<bool()> TfrmSlownikZew::TrayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };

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

bool TfrmSlownikZew::InTray() const { return trayIcon_ != nullptr && trayIcon_->isVisible(); }

void TfrmSlownikZew::HideToTray() {
  if (trayIcon_ == nullptr) return;
  if (!TrayAvailable()) {
    // No notification area: a plain window, never an unreachable one.
    if (!isVisible()) show();
    return;
  }
  trayIcon_->setIcon(TrayPicture());
  trayIcon_->setToolTip(windowTitle());
  trayIcon_->show();
  hide();
}

void TfrmSlownikZew::RestoreFromTray() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
  if (trayIcon_) trayIcon_->hide();
}

void TfrmSlownikZew::Exit() {
  exiting_ = true;
  CloseWithoutQuestions();
  QApplication::processEvents();
  QApplication::quit();
}

void TfrmSlownikZew::CloseWithoutQuestions() {
  if (!settingsSaved_) {
    settingsSaved_ = true;
    if (role_ == ViewerRole::StandAlone) Settings().SaveViewerSettings();
  }
  if (trayIcon_) trayIcon_->hide();
}

void TfrmSlownikZew::closeEvent(QCloseEvent* event) {
  if (role_ == ViewerRole::Inner) {
    hide();
    event->ignore();
    return;
  }
  if (!exiting_ && Settings().MinimalizujDoTraya && TrayAvailable()) {
    HideToTray();
    event->ignore();
    return;
  }
  CloseWithoutQuestions();
  event->accept();
}

void TfrmSlownikZew::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || role_ != ViewerRole::StandAlone) return;
  // Minimising with minimise-to-tray on is a close (to the tray).
  if (isMinimized() && Settings().MinimalizujDoTraya && TrayAvailable())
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
