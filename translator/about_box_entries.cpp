// The about box and its companion box in the program's start-up table; the
// about box finds its companion when it first needs it (it is made after).
#include "shared-ui/about_box.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmInfo) {
  auto box = std::make_unique<vrk::TfrmInfo>();
  box->FunBox = [&context] { return vrk::FindStartupObject<vrk::TfrmFun>(context, "TfrmFun"); };
  return vrk::MakeStartupObject(std::move(box));
}

VRK_TARVIK_WINDOW(TfrmFun) { return vrk::MakeStartupObject(std::make_unique<vrk::TfrmFun>()); }
