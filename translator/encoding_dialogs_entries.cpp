// The HTML file dialog and the output-encoding question in the program's
// start-up table; the main window's HTML file translation runs over the
// dialog and the question box (made before both).
#include <QPointer>

#include "shared-ui/encoding_dialogs.h"
#include "shared-ui/question_box.h"
#include "shared-ui/startup_objects.h"
#include "translator/main_window.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmKodowanie) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmKodowanie>()); }

VRK_TARVIK_WINDOW(TfrmTlumaczPlikHTML) {
  auto dialog = std::make_unique<vrk::TfrmTlumaczPlikHTML>();
  QPointer<vrk::TfrmTlumaczPlikHTML> files(dialog.get());
  QPointer<vrk::TfrmPytanie> box(vrk::FindStartupObject<vrk::TfrmPytanie>(context, "TfrmPytanie"));
  if (auto* main = vrk::FindStartupObject<vrk::TfrmMain>(context, vrk::kTranslatorWindow)) {
    QPointer<vrk::TfrmMain> owner(main);
    main->SetCommandHandler("actTlumaczPlikHTML", [owner, files, box] {
      if (owner && files && box) owner->TranslateHtmlFile(*files, *box);
    });
  }
  return vrk::MakeStartupObject(std::move(dialog));
}
