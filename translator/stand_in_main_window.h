// The main window that stands in while a program kind's own main window is
// not built: a bare window with the program's title. Closing it ends the
// program as the real window's close does, saving the settings (the viewer's
// in kind 5).
#pragma once

#include <QMainWindow>

#include "shared-ui/startup_objects.h"

namespace vrk {

class StandInMainWindow final : public QMainWindow, public ProgramMainWindow {
  Q_OBJECT

 public:
  explicit StandInMainWindow(const QString& title);
  void CloseWithoutQuestions() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void SaveSettings();
  bool saved_ = false;
};

}  // namespace vrk
