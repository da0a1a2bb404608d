// The about box and its companion box in the program's start-up table; the
// about box finds its companion when it first needs it (it is made after).
// The translator's information command shows the about box.
#include <QPointer>

#include "main_window.h"
#include "shared-ui/about_box.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmInfo) {
  auto box = std::make_unique<vrk::TfrmInfo>();
  box->FunBox = [&context] { return vrk::FindStartupObject<vrk::TfrmFun>(context, "TfrmFun"); };
  QPointer<vrk::TfrmInfo> about(box.get());
  if (auto* main = vrk::FindStartupObject<vrk::TfrmMain>(context, vrk::kTranslatorWindow))
    main->SetCommandHandler("mniPomocInformacje", [about] {
      if (about) about->exec();
    });
  return vrk::MakeStartupObject(std::move(box));
}

VRK_TARVIK_WINDOW(TfrmFun) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmFun>()); }
