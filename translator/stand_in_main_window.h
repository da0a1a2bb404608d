// The main window that stands in while a program kind's own main window is
// not built: a bare window with the program's title. Closing it ends the
// program as the real window's close does, saving the settings (the viewer's
// in kind 5). The viewer started hidden ("/m") waits in the tray (or its
// stand-in window) until it is opened.
#pragma once

#include <QMainWindow>
#include <memory>

#include "shared-ui/startup_objects.h"

namespace vrk {

class TrayIcon;

class StandInMainWindow final : public QMainWindow, public ProgramMainWindow {
  Q_OBJECT

 public:
  explicit StandInMainWindow(const QString& title);
  ~StandInMainWindow() override;
  void CloseWithoutQuestions() override;
  // The tray icon while the window waits there; null otherwise.
  TrayIcon* Tray() const { return tray_.get(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void SaveSettings();
  void HideToTray();
  void OpenFromTray();
  bool saved_ = false;
  std::unique_ptr<TrayIcon> tray_;
};

}  // namespace vrk
