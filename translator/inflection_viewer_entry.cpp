// The inflection viewer in the program's start-up table; the translator's
// inflection-viewer command shows it for the active window's pair.
#include <QPointer>

#include "inflection_viewer_window.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"
#include "user_dicts_widgets.h"

VRK_TARVIK_WINDOW(TfrmOdmieniacz) {
  auto window = std::make_unique<vrk::TfrmOdmieniacz>();
  QPointer<vrk::TfrmOdmieniacz> viewer(window.get());
  vrk::OnMainWindowCommand(context, "mniPomocOdmieniacz", [viewer](int pair) {
    if (viewer) viewer->ShowForDirection(pair);
  });
  return vrk::MakeStartupObject(std::move(window));
}
