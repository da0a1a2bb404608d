#include "dokvik_application.h"

#include <QApplication>
#include <QWidget>
#include <memory>

#include "documents/main_window_plik.h"
#include "documents/model/dokvik_startup.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/product_value_codec.h"
#include "engine/english/english_engine.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/thread_base.h"
#include "engine/polish/polish_engine.h"
#include "platform/registry/sqlite_registry_store.h"
#include "shared-ui/application_shell.h"
#include "shared-ui/desktop_adapters.h"
#include "shared-ui/edit_helpers.h"
#include "shared-ui/gui_wait.h"
#include "shared-ui/intro_window.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "shared-ui/quit_signals.h"
#include "shared-ui/startup_objects.h"

namespace vrk {
namespace {

QWidget* WidgetOf(StartupObject& object) {
  const auto* qt = dynamic_cast<QtStartupObject*>(&object);
  return qt ? qobject_cast<QWidget*>(qt->Object()) : nullptr;
}

class DokvikQtHost final : public DokvikStartupHost {
 public:
  explicit DokvikQtHost(QtApplicationShell& shell) : shell_(shell) {}

  void Created(std::string_view, StartupObject& object, bool main) override {
    QWidget* widget = WidgetOf(object);
    if (!widget) return;
    widget->hide();
    // Closing the main window ends the program; closing any other does not.
    widget->setAttribute(Qt::WA_QuitOnClose, main);
    if (main) shell_.SetMainWindow(widget);
  }

  void ShowIntro(StartupObject& intro) override {
    if (auto* window = qobject_cast<TfrmIntro*>(WidgetOf(intro))) window->ShowNow();
  }

  void HideIntro(StartupObject& intro) override {
    if (QWidget* widget = WidgetOf(intro)) widget->hide();
  }

  bool QuitSignalled() override { return QuitSignalReceived(); }

  int RunEventLoop(StartupObject& mainWindow, const std::vector<std::string>& files) override {
    auto* window = qobject_cast<TfrmMainPlik*>(WidgetOf(mainWindow));
    if (!window) return 1;
    window->show();
    // A quit signal ends every event loop (a modal dialog's too) and stops
    // the run in hand; the program then closes as its window does, asking
    // nothing.
    QuitSignalWatcher watcher;
    bool bySignal = false;
    QObject::connect(&watcher, &QuitSignalWatcher::quitRequested, [&bySignal, window] {
      if (bySignal) return;
      bySignal = true;
      window->StopForQuit();
      QCoreApplication::exit(0);
    });
    window->AddFiles(files);
    const int code = QApplication::exec();
    if (!bySignal) return code;
    window->CloseWithoutQuestions();
    return 0;
  }

 private:
  QtApplicationShell& shell_;
};

}  // namespace

void InitialiseDokvikModules() {
  SetAppConst(ThisEditionConst());
  InstallDefaultRegistryStore();
  InstallProductValueCodec();
  InstallDictionarySetsForSettings();
  InstallEnglishEngine();
  InstallPolishEngine();
}

int RunDokvik(std::span<const std::string> arguments, const StartupTable& table) {
  auto shell = std::make_shared<QtApplicationShell>();
  auto synchronizer = std::make_shared<QtThreadSynchronizer>();
  InstallApplicationShell(shell);
  InstallThreadSynchronizer(synchronizer);
  InstallMessagePump(std::make_shared<QtMessagePump>());
  InstallEditorServices(std::make_shared<QtEditorServices>());
  const std::unique_ptr<DesktopAdapters> desktop = InstallDesktopAdapters();
  int code = 0;
  {
    StartupContext context;
    DokvikQtHost host(*shell);
    code = RunDokvikStartup(table, host, context, arguments);
    synchronizer->Shutdown();
    context.DestroyAll();
  }
  InstallQuestionDialog(nullptr);
  InstallEditorServices(nullptr);
  InstallMessagePump(nullptr);
  InstallThreadSynchronizer(nullptr);
  InstallApplicationShell(nullptr);
  return code;
}

}  // namespace vrk
