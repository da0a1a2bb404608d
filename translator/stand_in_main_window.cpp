#include "stand_in_main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_fonts.h"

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
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }
}

void StandInMainWindow::SaveSettings() {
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
  event->accept();
}

}  // namespace vrk
