// The Qt side of a program's start-up table (shared-ui/model/startup_table.h):
// a window or module kept as a QObject, found again by name and class, and
// what the start-up needs of a program's main window.
//
//   VRK_TARVIK_WINDOW(TfrmSU) {
//     return MakeStartupObject(std::make_unique<TfrmSU>(FindStartupObject<TdmTrans>(context, "TdmTrans")));
//   }
//
// A window is made hidden and stays so until something shows it. GUI thread
// only.
#pragma once

#include <QObject>
#include <QWidget>
#include <memory>
#include <string_view>

#include "shared-ui/model/startup_table.h"

namespace vrk {

// A QObject (a window or a module) kept by the start-up.
class QtStartupObject final : public StartupObject {
 public:
  explicit QtStartupObject(std::unique_ptr<QObject> object) : object_(std::move(object)) {}
  QObject* Object() const { return object_.get(); }

 private:
  std::unique_ptr<QObject> object_;
};

template <class T>
std::unique_ptr<StartupObject> MakeStartupObject(std::unique_ptr<T> object) {
  return std::make_unique<QtStartupObject>(std::unique_ptr<QObject>(std::move(object)));
}

// The QObject kept under a name; null when none was made.
QObject* StartupQObject(const StartupContext& context, std::string_view name);

// The object kept under a name as a T; null when none was made or it is no T.
template <class T>
T* FindStartupObject(const StartupContext& context, std::string_view name) {
  return qobject_cast<T*>(StartupQObject(context, name));
}

// The widget a start-up object holds; null when it holds none.
QWidget* StartupWidget(StartupObject& object);

// The widget of the program's main window; null before it exists.
QWidget* StartupMainWindow(const StartupContext& context);

// What a program's main window offers besides being a window.
class ProgramMainWindow {
 public:
  virtual ~ProgramMainWindow() = default;
  // Ends the program as closing the window does, asking nothing: a running
  // translation is stopped, documents are kept as the options say and the
  // settings are saved. The program's event loop is over when it is called.
  virtual void CloseWithoutQuestions() = 0;
  // The global hot key registered under this id was pressed (the desktop
  // adapters' HotKeyEvents, queued on the GUI thread).
  virtual void HotKeyPressed(int /*id*/) {}
};

}  // namespace vrk
