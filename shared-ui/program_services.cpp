/*
 * Puts concrete implementations behind the engine's service interfaces in two stages.
 * InitialiseTranslatingModules sets up what needs no QApplication; the QtProgramServices
 * constructor then installs the Qt services, and its destructor takes them out again by installing
 * null.
 */
#include "program_services.h"

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/product_value_codec.h"
#include "engine/english/english_engine.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/desktop_services.h"
#include "engine/foundations/editor_services.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/thread_base.h"
#include "engine/polish/polish_engine.h"
#include "platform/registry/sqlite_registry_store.h"
#include "shared-ui/application_shell.h"
#include "shared-ui/desktop_adapters.h"
#include "shared-ui/edit_helpers.h"
#include "shared-ui/gui_wait.h"
#include "shared-ui/qt_thread_synchronizer.h"

namespace vrk {

void InitialiseTranslatingModules() {
  SetAppConst(ThisEditionConst());
  InstallDefaultRegistryStore();
  InstallProductValueCodec();
  InstallDictionarySetsForSettings();
  // The source languages' analyses, as the driver has them.
  InstallEnglishEngine();
  InstallPolishEngine();
}

// The shell and the synchroniser are shared with the places they are installed in; the members
// keep them alive for the accessors, whatever is installed later.
QtProgramServices::QtProgramServices()
    : shell_(std::make_shared<QtApplicationShell>()), synchronizer_(std::make_shared<QtThreadSynchronizer>()) {
  InstallApplicationShell(shell_);
  InstallThreadSynchronizer(synchronizer_);
  InstallMessagePump(std::make_shared<QtMessagePump>());
  InstallEditorServices(std::make_shared<QtEditorServices>());
  desktop_ = InstallDesktopAdapters();
}

// Undoes the constructor's first four installations in reverse order, after removing the question
// dialog.
QtProgramServices::~QtProgramServices() {
  InstallQuestionDialog(nullptr);
  InstallEditorServices(nullptr);
  InstallMessagePump(nullptr);
  InstallThreadSynchronizer(nullptr);
  InstallApplicationShell(nullptr);
  // The explicit reset frees the adapters while the shell_ and synchronizer_ members still hold
  // their objects; those are released after this body.
  desktop_.reset();
}

}  // namespace vrk
