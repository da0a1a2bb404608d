// The desktop adapters of every Qt program, installed at start-up by one
// call: the clipboard and the selection of other programs (PRIMARY on X11),
// the keyboard, the fonts, the global hot key (on X11; none elsewhere) and
// the help viewer's messages. The opener of documents and addresses, help
// files among them, and the start at logon keep the engine's defaults
// (xdg-open, the XDG autostart folder); keyboard layouts are the desktop's,
// so none is installed and the layout lock does nothing.
//
// Also here: bringing a window to the front, as the hot key and the tray do.
//
//   QApplication application(argc, argv);
//   auto desktop = InstallDesktopAdapters();
//   connect(&desktop->HotKeys(), &HotKeyEvents::pressed, ...);
//
// GUI thread only; the adapters are removed again before the QApplication ends.
#pragma once

#include <memory>

#include "qt_hot_keys.h"

class QWidget;

namespace vrk {

// The installed adapters; freeing it removes them all.
class DesktopAdapters final {
 public:
  DesktopAdapters();
  ~DesktopAdapters();
  DesktopAdapters(const DesktopAdapters&) = delete;
  DesktopAdapters& operator=(const DesktopAdapters&) = delete;

  // Where the registered hot keys' presses arrive.
  HotKeyEvents& HotKeys() { return events_; }

 private:
  HotKeyEvents events_;
  std::shared_ptr<QtHotKeys> hotKeys_;
};

// Installs every adapter for the running QApplication.
[[nodiscard]] std::unique_ptr<DesktopAdapters> InstallDesktopAdapters();

// Shows the window, restored when minimised, raised above the others and
// active.
void BringToFront(QWidget* window);

}  // namespace vrk
