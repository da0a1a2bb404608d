// The page translator the controller makes when its engine starts.
//
// MakeLivePageTranslator is the one place that chooses it. Until the
// web-page translator's own live translation is linked into this program,
// it is a plain one: the page's title and its body's inner HTML translated
// as HTML text and written back, with the box's progress bar following the
// body's lines.
#pragma once

#include <memory>

#include "automation/controller/comm_control.h"

namespace vrk {

std::unique_ptr<LivePageTranslator> MakeLivePageTranslator(CommControlWindows& windows);

}  // namespace vrk
