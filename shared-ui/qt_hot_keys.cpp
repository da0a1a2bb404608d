/*
 * Connects X11 key grabs to the program's HotKeyEvents signal. The constructor creates x11_ and
 * installs the event filter together, or does neither, and a null x11_ is how the other methods
 * know that there are no hot keys.
 */
#include "qt_hot_keys.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "platform/x11/x11_display.h"
#include "platform/x11/x11_hot_keys.h"

namespace vrk {

// A missing application, a platform other than X11 or a null connection each ends here, with x11_
// left null.
QtHotKeys::QtHotKeys(HotKeyEvents* events) : events_(events) {
  auto* application = qGuiApp;
  auto* x11 = application ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  x11_ = std::make_unique<x11::X11HotKeys>(connection, x11::DefaultRootWindow(connection));
  application->installNativeEventFilter(this);
}

QtHotKeys::~QtHotKeys() {
  if (!x11_) return;
  // The filter goes first, so no event is passed to the grabs while they are being released.
  if (auto* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
  x11_.reset();
}

bool QtHotKeys::Register(int id, int key, int modifiers) { return x11_ && x11_->Register(id, key, modifiers); }

void QtHotKeys::Unregister(int id) {
  if (x11_) x11_->Unregister(id);
}

bool QtHotKeys::Available() const { return x11_ != nullptr; }

bool QtHotKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (!x11_ || eventType != "xcb_generic_event_t") return false;
  const std::optional<int> id = x11_->HotKeyOfEvent(message);
  if (!id) return false;
  // The receiver is also the context of the queued call, so Qt drops the call if the receiver is
  // destroyed before it runs.
  if (HotKeyEvents* events = events_.data())
    QMetaObject::invokeMethod(
        events, [events, hotKey = *id] { emit events->pressed(hotKey); }, Qt::QueuedConnection);
  // Stops Qt from handling the press any further, even when the receiver is already gone.
  return true;
}

}  // namespace vrk
