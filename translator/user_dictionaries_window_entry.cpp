// The list of a pair's user dictionaries in the program's start-up table;
// the translator's command opens it for its pair.
#include <QPointer>

#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"
#include "user_dictionaries_window.h"
#include "user_dicts_widgets.h"

VRK_TARVIK_WINDOW(TfrmSlownikiUzytkownika) {
  auto list = std::make_unique<vrk::TfrmSlownikiUzytkownika>(
      [&context](std::string_view name) { return vrk::StartupQObject(context, name); });
  QPointer<vrk::TfrmSlownikiUzytkownika> window(list.get());
  vrk::OnMainWindowCommand(context, "actSlownikiUzytkownika", [window](int pair) {
    if (window) window->ShowForDirection(pair);
  });
  return vrk::MakeStartupObject(std::move(list));
}
