// The do-not-translate words window in the program's start-up table; the
// translator's command opens it for its pair.
#include <QPointer>

#include "do_not_translate_window.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"
#include "user_dicts_widgets.h"

VRK_TARVIK_WINDOW(TfrmSlowaNietlumaczone) {
  auto words = std::make_unique<vrk::TfrmSlowaNietlumaczone>();
  QPointer<vrk::TfrmSlowaNietlumaczone> window(words.get());
  vrk::OnMainWindowCommand(context, "actSlowaNietlumaczone", [window](int pair) {
    if (window) window->ShowForDirection(pair);
  });
  return vrk::MakeStartupObject(std::move(words));
}
