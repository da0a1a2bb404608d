/*
 * Shows a plain centred window with its title as the only content, and writes the program's
 * settings when it closes. The dictionary viewer can start hidden behind a tray icon, whose
 * commands open or close the window. Both ways of closing go through SaveSettings, which writes
 * once.
 */
#include "stand_in_main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "engine/foundations/interface_texts.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/desktop_adapters.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "shared-ui/tray_icon.h"

namespace vrk {

StandInMainWindow::StandInMainWindow(const QString& title) {
  setObjectName(QStringLiteral("frmStandIn"));
  setWindowTitle(title);
  auto* label = new QLabel(title, this);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(InterfaceFont());
  setCentralWidget(label);
  resize(640, 400);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // The area's own offset is added so that a panel at the left or top is respected: left 60,
    // width 1540 and a window of 640 give 60 + 450 = 510.
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }
  if (ProgramKind() == kProgramDictionaryViewer && Settings().StartedHidden) HideToTray();
}

StandInMainWindow::~StandInMainWindow() = default;

void StandInMainWindow::HideToTray() {
  tray_ = std::make_unique<TrayIcon>();
  // Run now and again at each language change, so tray_ must exist first; it is kept after the
  // window opens.
  auto texts = [this] {
    const int language = Settings().JezykInterfejsu;
    auto text = [language](int number) { return QString::fromStdU16String(GetInterfaceTextW(language, number, false)); };
    tray_->SetToolTip(windowTitle());
    tray_->SetCommandTexts(text(153), text(260));  // "Open", "E&xit"
  };
  texts();
  AddLanguageObserverFor(this, texts);
  connect(tray_.get(), &TrayIcon::openRequested, this, &StandInMainWindow::OpenFromTray);
  connect(tray_.get(), &TrayIcon::closeRequested, this, &QWidget::close);
  tray_->Show();
}

void StandInMainWindow::OpenFromTray() {
  tray_->Hide();
  BringToFront(this);
}

void StandInMainWindow::SaveSettings() {
  // Closing may follow CloseWithoutQuestions(), and the second call then writes nothing.
  if (saved_) return;
  saved_ = true;
  if (ProgramKind() == kProgramDictionaryViewer)
    Settings().SaveViewerSettings();
  else
    Settings().Save();
}

void StandInMainWindow::CloseWithoutQuestions() {
  SaveSettings();
  hide();
}

void StandInMainWindow::closeEvent(QCloseEvent* event) {
  SaveSettings();
  if (tray_) tray_->Hide();
  event->accept();
  // Hidden in the tray the window is closed without being visible, which
  // would not end the event loop by itself.
  if (!isVisible()) QCoreApplication::quit();
}

}  // namespace vrk
