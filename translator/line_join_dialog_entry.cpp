// The line-joining progress window in the program's start-up table; the main
// window's joining command runs it over the source pane of its window, and
// a run over a hard-wrapped text runs it over the range to be translated.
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
    // A translation of a hard-wrapped text joins its lines first (question 110).
    main->WindowHooks().joinLinesInRange = [window = dialog.get()](vrk::TfraTranslationWindow& w, int& start,
                                                                   int& end) {
      if (vrk::RichEdit* source = w.Editor(vrk::kSourcePane)) window->JoinLinesInRange(*source, w.Pair(), start, end);
    };
  }
  return vrk::MakeStartupObject(std::move(dialog));
}
