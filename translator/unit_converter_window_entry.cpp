// The unit converter in the program's start-up table; the main window's
// command shows it.
#include "main_window.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"
#include "unit_converter_window.h"

VRK_TARVIK_WINDOW(TfrmKonwJedn) {
  auto window = std::make_unique<vrk::TfrmKonwJedn>();
  if (auto* main = vrk::FindStartupObject<vrk::TfrmMain>(context, "TfrmMain")) {
    main->SetCommandHandler("mniKonwerterJedn", [converter = window.get()] {
      converter->show();
      converter->raise();
      converter->activateWindow();
    });
  }
  return vrk::MakeStartupObject(std::move(window));
}
