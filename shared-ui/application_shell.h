// The engine's application object (application_services.h) over the Qt
// application: the program's title (kept for the main window; Qt would add
// an application name to every window's caption), icon, busy cursor, screen fonts, the
// mouse position and the processing of pending events; and the program's
// main window, which questions "over the main form" are centred on.
//
// Made after the QApplication, GUI thread only.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "engine/foundations/application_services.h"

namespace vrk {

class QtApplicationShell final : public ApplicationShell {
 public:
  bool RunsAsLibrary() override { return false; }
  void SetTitle(std::u16string_view title) override;
  // Looks for ":/icons/<name>.png" among the program's resources.
  bool LoadIcon(std::string_view resourceName) override;
  void SetShowMainForm(bool show) override { showMainForm_ = show; }
  void UseUnicodeHints() override {}
  void ProcessMessages() override;
  void SetBusyCursor(bool busy) override;
  void ApplyScreenFonts(const TFont& font) override;
  void CursorPos(int& x, int& y) override;

  const QString& Title() const { return title_; }
  // Whether the start shows the main window (false when started hidden).
  bool ShowMainForm() const { return showMainForm_; }
  void SetMainWindow(QWidget* window) { mainWindow_ = window; }
  QWidget* MainWindow() const { return mainWindow_.data(); }

 private:
  QString title_;
  bool showMainForm_ = true;
  bool busy_ = false;
  QPointer<QWidget> mainWindow_;
};

}  // namespace vrk
