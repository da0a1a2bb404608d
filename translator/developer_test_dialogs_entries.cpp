// The developers' windows in the program's start-up table: made only in a
// test build; the main window's test menu opens the test options.
#include <QAction>
#include <QMenu>

#include "developer_test_dialogs.h"
#include "main_window.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"
#include "unknown_words_dialog.h"
#include "word_list_tool_dialog.h"

VRK_TARVIK_WINDOW(TfrmTesty) {
  if (!vrk::DeveloperToolsBuilt()) return nullptr;
  auto window = std::make_unique<vrk::TfrmTesty>();
  // The main window's test menu opens it.
  auto* main = vrk::FindStartupObject<vrk::TfrmMain>(context, "TfrmMain");
  if (QMenu* tests = main != nullptr ? main->Menu("mniTesty") : nullptr)
    for (QAction* item : tests->actions())
      if (item->text() == QString::fromUtf8("Opcje testowe ..."))
        QObject::connect(item, &QAction::triggered, window.get(), [options = window.get()] { options->exec(); });
  return vrk::MakeStartupObject(std::move(window));
}

VRK_TARVIK_WINDOW(TfrmTester) {
  return vrk::DeveloperToolsBuilt() ? vrk::MakeStartupObject(std::make_unique<vrk::TfrmTester>()) : nullptr;
}

VRK_TARVIK_WINDOW(TfrmTestyFrekwencja) {
  return vrk::DeveloperToolsBuilt() ? vrk::MakeStartupObject(std::make_unique<vrk::TfrmTestyFrekwencja>()) : nullptr;
}

VRK_TARVIK_WINDOW(TfrmSlownikListaHasel) {
  return vrk::DeveloperToolsBuilt() ? vrk::MakeStartupObject(std::make_unique<vrk::TfrmSlownikListaHasel>()) : nullptr;
}
