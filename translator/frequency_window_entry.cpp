// The frequency analysis in the program's start-up table, made in test builds
// only; the main window's test menu item opens it over the active source
// pane.
#include <QAction>
#include <QMenu>

#include "engine/foundations/edition_record.h"
#include "frequency_window.h"
#include "main_window.h"
#include "shared-ui/startup_objects.h"
#include "translation_window.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmFrekwencja) {
  if (!vrk::AppConst().TestBuild) return nullptr;
  auto window = std::make_unique<vrk::TfrmFrekwencja>();
  auto* main = vrk::FindStartupObject<vrk::TfrmMain>(context, "TfrmMain");
  if (QMenu* tests = main != nullptr ? main->Menu("mniTesty") : nullptr) {
    for (QAction* item : tests->actions()) {
      if (item->text() != QString::fromUtf8("Analiza frekwencyjna ...")) continue;
      QObject::connect(item, &QAction::triggered, window.get(), [main, analysis = window.get()] {
        vrk::TfraTranslationWindow* frame = main->ActiveWindow();
        if (frame == nullptr) return;
        if (vrk::RichEdit* source = frame->Editor(vrk::kSourcePane)) analysis->ShowAnalysis(frame->Pair(), *source);
      });
    }
  }
  return vrk::MakeStartupObject(std::move(window));
}
