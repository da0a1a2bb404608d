// The Qt services of a program's main block, installed for as long as the
// object lives: the application object (shell), the synchroniser of the
// worker threads, the message pump, the editor services and the desktop
// adapters. Freed, it uninstalls them (and the question dialog that the
// program's question box installed), the desktop adapters last. Made after
// the QApplication, on the GUI thread.
#pragma once

#include <memory>

namespace vrk {

class DesktopAdapters;
class QtApplicationShell;
class QtThreadSynchronizer;

// The modules of a translating program, before the QApplication: this
// edition's record, the registry store (VRK_REGISTRY_DIR picks a private
// one), the product-value codec, the dictionary sets as the settings'
// loader, the English and Polish analyses.
void InitialiseTranslatingModules();

class QtProgramServices final {
 public:
  QtProgramServices();
  ~QtProgramServices();
  QtProgramServices(const QtProgramServices&) = delete;
  QtProgramServices& operator=(const QtProgramServices&) = delete;

  QtApplicationShell& Shell() { return *shell_; }
  QtThreadSynchronizer& Synchronizer() { return *synchronizer_; }
  DesktopAdapters& Desktop() { return *desktop_; }

 private:
  std::shared_ptr<QtApplicationShell> shell_;
  std::shared_ptr<QtThreadSynchronizer> synchronizer_;
  std::unique_ptr<DesktopAdapters> desktop_;
};

}  // namespace vrk
