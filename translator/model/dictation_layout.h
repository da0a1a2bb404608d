// The dictation window's row of recogniser settings-page buttons: only the
// pages the recogniser supports are shown, side by side in kind order,
// sharing the group box's width with 8 pixels before, between and after
// them. No Qt.
#pragma once

#include <array>

#include "shared-ui/model/speech_objects.h"

namespace vrk {

struct PageButtonPlace {
  bool Shown = false;
  int Left = 0;
  int Width = 0;
};

// The place of each kind's button for the group box's client width.
std::array<PageButtonPlace, kRecogniserPageKinds> ArrangePageButtons(
    int clientWidth, const std::array<bool, kRecogniserPageKinds>& supported);

}  // namespace vrk
