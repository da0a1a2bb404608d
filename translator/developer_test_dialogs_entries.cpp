// The developers' windows in the program's start-up table: made only in a
// test build.
#include "developer_test_dialogs.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"
#include "unknown_words_dialog.h"
#include "word_list_tool_dialog.h"

VRK_TARVIK_WINDOW(TfrmTesty) {
  return vrk::DeveloperToolsBuilt() ? vrk::MakeStartupObject(std::make_unique<vrk::TfrmTesty>()) : nullptr;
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
