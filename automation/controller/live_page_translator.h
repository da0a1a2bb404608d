// The page translator the controller makes when its engine starts: the
// web-page translator's live translation (TTranslatorIE) in its build
// without the look-up. The page's title, its body unless that is a
// frameset, and its frames recursively are translated in place; its
// progress events go to the controller's two progress handlers, and Stop
// ends the run at the next step.
//
// MakeLivePageTranslator is the one place that chooses it.
#pragma once

#include <memory>

#include "automation/controller/comm_control.h"

namespace vrk {

std::unique_ptr<LivePageTranslator> MakeLivePageTranslator(CommControlWindows& windows);

}  // namespace vrk
