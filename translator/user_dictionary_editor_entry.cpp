// The user-dictionary editor in the program's start-up table; the
// translator's add-to-dictionary command opens it.
#include <QPointer>

#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"
#include "user_dictionary_editor.h"
#include "user_dicts_widgets.h"

VRK_TARVIK_WINDOW(TfrmSU) {
  auto editor = std::make_unique<vrk::TfrmSU>(
      [&context](std::string_view name) { return vrk::StartupQObject(context, name); });
  QPointer<vrk::TfrmSU> window(editor.get());
  vrk::OnMainWindowCommand(context, "actDodaj", [window](int pair) {
    if (window) window->ShowForDirection(pair);
  });
  return vrk::MakeStartupObject(std::move(editor));
}
