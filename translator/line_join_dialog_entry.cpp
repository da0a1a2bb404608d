// The line-joining progress window in the program's start-up table; the main
// window's joining command runs it over the source pane of its window.
#include "line_join_dialog.h"
#include "main_window.h"
#include "shared-ui/startup_objects.h"
#include "translation_window.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmPisownia) {
  auto dialog = std::make_unique<vrk::TfrmPisownia>();
  if (auto* main = vrk::FindStartupObject<vrk::TfrmMain>(context, "TfrmMain")) {
    main->WindowHooks().joinLines = [window = dialog.get()](vrk::TfraTranslationWindow& w) {
      if (vrk::RichEdit* source = w.Editor(vrk::kSourcePane)) window->JoinLines(*source, w.Pair());
    };
  }
  return vrk::MakeStartupObject(std::move(dialog));
}
