// The global hot key of a Qt program (the engine's HotKeyService). On X11 it
// is a key grab on the root window through Qt's own xcb connection
// (platform/x11), and a native event filter picks the grabbed presses out of
// Qt's events. A desktop without X11 (Wayland, offscreen) has no global hot
// keys: every registration fails and Available says so, so the options
// dialogs show text 2278 rather than "used by another application" (133).
//
// A press reaches the program as HotKeyEvents::pressed, queued on the GUI
// thread, so its handler never runs inside Qt's event dispatch. Made after
// the QApplication and freed before it (the grabs are released on Qt's
// connection); GUI thread only.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <memory>

#include "engine/foundations/application_services.h"

namespace vrk {

namespace x11 {
class X11HotKeys;
}

// Where the presses of the registered hot keys reach the program.
class HotKeyEvents final : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 signals:
  // The hot key registered under this id was pressed.
  void pressed(int id);
};

class QtHotKeys final : public HotKeyService, public QAbstractNativeEventFilter {
 public:
  // The hot keys of the running application; presses go to `events`.
  explicit QtHotKeys(HotKeyEvents* events);
  ~QtHotKeys() override;
  QtHotKeys(const QtHotKeys&) = delete;
  QtHotKeys& operator=(const QtHotKeys&) = delete;

  // Grabs the key with its Caps Lock and Num Lock variants; false when
  // another program holds it, the key has no key on this keyboard, or there
  // are no global hot keys here.
  bool Register(int id, int key, int modifiers) override;
  void Unregister(int id) override;
  // True on X11.
  bool Available() const override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QPointer<HotKeyEvents> events_;
  std::unique_ptr<x11::X11HotKeys> x11_;
};

}  // namespace vrk
