#include "desktop_adapters.h"

#include <QGuiApplication>
#include <QWidget>
#include <string>

#include "engine/foundations/context_help.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/settings_object.h"
#include "qt_clipboard.h"
#include "qt_font_catalogue.h"
#include "qt_keys.h"

namespace vrk {
namespace {

// Help files open with the desktop's opener (the engine's default); a
// missing one is told in the question box rather than on standard error.
class QtHelpServices final : public HelpServices {
 public:
  void ReportMissingHelp(const std::string& file, int) override {
    const int language = Settings().JezykInterfejsu;
    AskQuestion(DialogOwner::ActiveForm, Utf8ToUtf16(MissingHelpText(file, language)), false, false, kAlignCentre,
                kQuestionOk);
  }
};

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

DesktopAdapters::DesktopAdapters() : hotKeys_(std::make_shared<QtHotKeys>(&events_)) {
  InstallClipboardService(std::make_shared<QtClipboardService>());
  InstallSelectionService(std::make_shared<QtSelectionService>());
  InstallKeyboardService(std::make_shared<QtKeyboardService>(X11Connection()));
  InstallFontCatalogue(std::make_shared<QtFontCatalogue>());
  InstallHotKeyService(hotKeys_);
  InstallHelpServices(std::make_shared<QtHelpServices>());
}

DesktopAdapters::~DesktopAdapters() {
  InstallHelpServices(nullptr);
  // The settings release their hot key at the process's end, when Qt's
  // connection is gone: from now on they find no service to call.
  InstallHotKeyService(nullptr);
  InstallFontCatalogue(nullptr);
  InstallKeyboardService(nullptr);
  InstallSelectionService(nullptr);
  InstallClipboardService(nullptr);
  hotKeys_.reset();
}

std::unique_ptr<DesktopAdapters> InstallDesktopAdapters() { return std::make_unique<DesktopAdapters>(); }

void BringToFront(QWidget* window) {
  if (!window) return;
  if (window->isMinimized())
    window->showNormal();
  else
    window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace vrk
