/*
 * Carries out the engine's application requests through Qt's application-wide functions, keeping
 * only the title and the busy state here. ProcessMessages runs pending event handlers inside the
 * call, so its caller must expect state to change.
 */
#include "application_shell.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QIcon>
#include <QToolTip>
#include <string>

#include "engine/foundations/settings_object.h"
#include "qt_fonts.h"

namespace vrk {

void QtApplicationShell::SetTitle(std::u16string_view title) { title_ = QString::fromStdU16String(std::u16string(title)); }

bool QtApplicationShell::LoadIcon(std::string_view resourceName) {
  const QString path = QStringLiteral(":/icons/%1.png").arg(QString::fromUtf8(resourceName.data(),
                                                                             static_cast<qsizetype>(resourceName.size())));
  // Checked first because QIcon accepts a missing path silently and the window icon would be
  // replaced by an empty one.
  if (!QFile::exists(path)) return false;
  QGuiApplication::setWindowIcon(QIcon(path));
  return true;
}

void QtApplicationShell::ProcessMessages() { QCoreApplication::processEvents(); }

void QtApplicationShell::SetBusyCursor(bool busy) {
  // Qt stacks override cursors. This test keeps pushes and pops paired: true, true, false pushes
  // once and pops once, so nested busy sections are not counted.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy)
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QGuiApplication::restoreOverrideCursor();
}

void QtApplicationShell::ApplyScreenFonts(const TFont& font) {
  QToolTip::setFont(ToQFont(font, Settings().JezykInterfejsu));
}

void QtApplicationShell::CursorPos(int& x, int& y) {
  const QPoint at = QCursor::pos();
  x = at.x();
  y = at.y();
}

}  // namespace vrk
